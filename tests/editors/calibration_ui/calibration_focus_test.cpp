// The calibration window with a real window system and real message boxes: run on Xvfb (see
// zepha_add_xvfb_test). The band limits are checked and stored when their box is left.
#include "../../shell_ui/focus_window_fixture.h"

#include "editors/calibration/frm_adj_txp.h"
#include "link/form_comm_read.h"
#include "shell/mdi_main.h"
#include "shell/named_openers.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zepha::test {
namespace {

const QString Low_Below_Min = QStringLiteral(
    "Receive frequency of lower limit can't less than the lowest of work frequency. ");
const QString Above_Max = QStringLiteral(
    "Receive frequency of upper limit can't more than the highest of work frequency. ");
const QString Low_Above_High = QStringLiteral(
    "Receive frequency of lower limit can't more than receive frequency of upper limit.");

class CalibrationWindowFocus : public FocusWindowTest {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        openNamed(*main, {QStringLiteral("calibration")});
        w = main->host().form<frm_Adj_Txp>(forms::frm_Adj_Txp);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(3).center());
        ASSERT_TRUE(w->Frame_Other->isVisible());
    }
    // Clicks into a box, waits until it holds the focus and types over what it holds.
    static bool typeInto(TextBox* box, const char* text) {
        QTest::mouseClick(box, Qt::LeftButton);
        if (!QTest::qWaitFor([box] { return box->hasFocus(); }))
            return false;
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        return true;
    }
    // Ctrl+V as the window system delivers it: with the control character 0x16 as its text.
    static void pressPaste(QWidget* box) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
            QApplication::sendEvent(box, &key);
        }
    }
    std::vector<int> limits(int row) const {
        return {state.Adj_Data(row, 11), state.Adj_Data(row, 12), state.Adj_Data(row, 13),
                state.Adj_Data(row, 14)};
    }

    frm_Adj_Txp* w = nullptr;
};

TEST_F(CalibrationWindowFocus, LeavingALimitBoxChecksAndStoresIt) {
    const struct {
        TextBox* box;
        const char* typed;
        QString message; // empty: accepted
        const char* shown;
        std::vector<int> vhf, uhf;
    } cases[] = {
        {w->Text_Freq_L[0], "140", "", "140", {1, 0x40, 1, 0x73}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_L[0], "129", Low_Below_Min, "130", {1, 0x30, 1, 0x73}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[0], "190", Above_Max, "180", {1, 0x30, 1, 0x80}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[0], "140", "", "140", {1, 0x30, 1, 0x40}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_L[0], "150", Low_Above_High, "130", {1, 0x30, 1, 0x40}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[1], "52", Low_Above_High, "520", {1, 0x30, 1, 0x40}, {4, 0x00, 5, 0x20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed);
        boxes.shown.clear();
        ASSERT_TRUE(typeInto(c.box, c.typed));
        QTest::keyClick(c.box, Qt::Key_Tab);
        if (!c.message.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
            EXPECT_EQ(boxes.shown, std::vector<QString>{c.message});
            // The box gets the band's bound and the focus back.
            EXPECT_TRUE(QTest::qWaitFor([&] { return c.box->hasFocus(); }));
        } else {
            QTest::qWait(20);
            EXPECT_TRUE(boxes.shown.empty());
        }
        EXPECT_EQ(c.box->Text(), c.shown);
        EXPECT_EQ(limits(12), c.vhf);
        EXPECT_EQ(limits(13), c.uhf);
    }
}

// A paste is not held to the three digits typing allows: the box's leading number is the limit,
// checked, stored and shown as such.
TEST_F(CalibrationWindowFocus, PastedLimitIsTakenByItsLeadingNumber) {
    const struct {
        TextBox* box;
        const char* pasted;
        QString message; // empty: accepted
        const char* shown;
        std::vector<int> vhf, uhf;
    } cases[] = {
        {w->Text_Freq_L[0], "0150", "", "150", {1, 0x50, 1, 0x73}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[0], "170x", "", "170", {1, 0x50, 1, 0x70}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[1], " 0470 MHz", "", "470", {1, 0x50, 1, 0x70}, {4, 0x00, 4, 0x70}},
        {w->Text_Freq_L[1], "4105", Low_Above_High, "400", {1, 0x50, 1, 0x70}, {4, 0x00, 4, 0x70}},
        {w->Text_Freq_L[0], "0129", Low_Below_Min, "130", {1, 0x30, 1, 0x70}, {4, 0x00, 4, 0x70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.pasted);
        boxes.shown.clear();
        QTest::mouseClick(c.box, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.box->hasFocus(); }));
        c.box->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        pressPaste(c.box);
        ASSERT_EQ(c.box->Text(), QString::fromUtf8(c.pasted));
        QTest::keyClick(c.box, Qt::Key_Tab);
        if (!c.message.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
            EXPECT_EQ(boxes.shown, std::vector<QString>{c.message});
            EXPECT_TRUE(QTest::qWaitFor([&] { return c.box->hasFocus(); }));
        } else {
            QTest::qWait(20);
            EXPECT_TRUE(boxes.shown.empty());
        }
        EXPECT_EQ(c.box->Text(), c.shown);
        EXPECT_EQ(limits(12), c.vhf);
        EXPECT_EQ(limits(13), c.uhf);
    }
}

TEST_F(CalibrationWindowFocus, LimitBoxTakesThreeDigitsAndAlwaysBackspace) {
    TextBox* box = w->Text_Freq_L[1];
    ASSERT_TRUE(typeInto(box, "41x05"));
    EXPECT_EQ(box->Text(), "410");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "41");
    QTest::keyClick(box, '2');
    EXPECT_EQ(box->Text(), "412");
    // A selection is replaced, so it does not count against the three.
    box->selectAll();
    QTest::keyClick(box, '4');
    EXPECT_EQ(box->Text(), "4");
}

// What the user typed goes with the Write he presses next, and is kept when he goes to another
// window at once.
TEST_F(CalibrationWindowFocus, TypedLimitGoesWithTheWriteAndStaysWhenTheWindowIsLeft) {
    ASSERT_TRUE(typeInto(w->Text_Freq_L[0], "150"));
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    EXPECT_EQ(boxes.shown.back(), "Complete writing optional parameters to the transceiver.");
    EXPECT_EQ(radio.memory()[0x1FCB], 1);
    EXPECT_EQ(radio.memory()[0x1FCC], 0x50);
    ASSERT_TRUE(waitActive(*main));

    ASSERT_TRUE(typeInto(w->Text_Freq_H[1], "470"));
    QTest::keySequence(w->Text_Freq_H[1], QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_NE(main->host().form<Form_Comm_Read>(forms::Form_Comm_Read), nullptr);
    EXPECT_EQ(limits(13), (std::vector<int>{4, 0x00, 4, 0x70}));

    // A refused limit is reported as the window is left; its bound is what the block keeps.
    w->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == w; }));
    boxes.shown.clear();
    ASSERT_TRUE(typeInto(w->Text_Freq_L[1], "39"));
    QTest::keySequence(w->Text_Freq_L[1], QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    EXPECT_EQ(boxes.shown.back(), Low_Below_Min);
    EXPECT_EQ(limits(13), (std::vector<int>{4, 0x00, 4, 0x70}));
    EXPECT_EQ(w->Text_Freq_L[1]->Text(), "400");
}

} // namespace
} // namespace zepha::test
