// The two-tone editor with a real window system and real message boxes: run on Xvfb (see
// zepha_add_xvfb_test). The tone boxes store when the focus leaves them, into the decode code
// that was current then; an edit left open goes with whatever another window does next.
#include "support/focus_window_fixture.h"
#include "support/grid_clicks.h"

#include "app/mdi_main.h"
#include "editors/two_tone/frm_2tone.h"
#include "link/form_comm_read.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zepha::test {
namespace {

class TwoToneFocus : public FocusWindowTest {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        radio.altIdent = emulator::AltIdent::Ident50;
        main->Open_2Tone_Editor();
        w = main->host().form<frm_2tone>(forms::frm_2tone);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
    }
    // Decode code `code`'s tone i in hertz, as a Write would send it.
    int tone(int code, int i) const {
        const two_tone::Tone2Stage& t = w->stage();
        return t(32 + code, 2 * i) + 256 * t(32 + code, 2 * i + 1);
    }

    frm_2tone* w = nullptr;
};

TEST_F(TwoToneFocus, ToneStoresIntoTheCodeItWasTypedFor) {
    clickTab(w->TabStrip1, 2);
    ASSERT_TRUE(typeInto(w->Text_A, "2500"));
    clickCode(w->MSF_Decode, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Cur_Dec_Code() == 2; }));
    EXPECT_EQ(tone(0, 0), 2500);
    EXPECT_EQ(tone(2, 0), 0);
    EXPECT_EQ(w->Text_A->Text(), "");
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "3 Decode 2 Tone Frequency");

    // Out of range: the message, the focus kept there, and the box shows the tone the code
    // keeps, which is none.
    ASSERT_TRUE(typeInto(w->Text_B, "5000"));
    QTest::keyClick(w->Text_B, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    ASSERT_TRUE(waitActive(*main));
    EXPECT_EQ(boxes.shown.back(), "Frequency range 300Hz to 3000Hz");
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Text_B->hasFocus(); }));
    EXPECT_EQ(w->Text_B->Text(), "");
    EXPECT_EQ(tone(2, 1), 0);

    ASSERT_TRUE(typeInto(w->Text_B, "1800.5"));
    QTest::keyClick(w->Text_B, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tone(2, 1) == 1800; }));
    EXPECT_EQ(w->Text_B->Text(), "1800.0");
}

// Edits still open when the user goes to another window go with what that window does.
TEST_F(TwoToneFocus, OpenEditsAreKeptWhenTheWindowIsLeft) {
    clickCell(w->MSF_Encode, 4, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Text_Encode->hasFocus(); }));
    QTest::keyClicks(w->Text_Encode, "1111");
    QTest::keySequence(w->Text_Encode, QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_NE(main->host().form<Form_Comm_Read>(forms::Form_Comm_Read), nullptr);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(4, 1), "1111.0");
    EXPECT_FALSE(w->Text_Encode->isVisible());

    // Back in the editor, a tone typed and left for the menu's next window.
    auto* area = main->findChild<QMdiArea*>("MDIArea");
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == w; }));
    clickTab(w->TabStrip1, 2);
    ASSERT_TRUE(typeInto(w->Text_D, "2222"));
    QTest::keySequence(w->Text_D, QKeySequence(Qt::CTRL | Qt::Key_W));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
    EXPECT_EQ(tone(0, 3), 2222);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace zepha::test
