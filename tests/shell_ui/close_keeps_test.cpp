// A value the user types and then closes its window on, however he closes it (the close box in
// its title bar, its Close button, Ctrl+F4), goes with the next Write to the radio: real keys and
// clicks on a desktop (Xvfb with a window manager).
#include "support/focus_window_fixture.h"

#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/options/frm_option.h"
#include "emulator/sample_memory.h"
#include "support/close_box.h"
#include "support/grid_clicks.h"
#include "support/untouched.h"

#include <QAction>

#include <functional>
#include <vector>

namespace zepha::test {
namespace {

enum class CloseBy { CloseBox, CloseButton, CtrlF4 };

struct Way {
    const char* name;
    CloseBy by;
};

constexpr Way Ways[] = {
    {"the close box", CloseBy::CloseBox},
    {"the Close button", CloseBy::CloseButton},
    {"Ctrl+F4", CloseBy::CtrlF4},
};

constexpr int FF = 0xFF;

class CloseKeeps : public FocusWindowTest {
protected:
    // The editor's window, closed as the user closes it; the focus stays where he typed until
    // then.
    void closeBy(CloseBy by, Form* w, CommandButton* closeButton) {
        const QString name = w->objectName();
        switch (by) {
        case CloseBy::CloseBox:
            ASSERT_TRUE(clickCloseBox(w));
            break;
        case CloseBy::CloseButton:
            QTest::mouseClick(closeButton, Qt::LeftButton);
            break;
        case CloseBy::CtrlF4:
            shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_F4));
            break;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main->host().isLoaded(name); }))
            << "the window is still open";
        deleteClosedWindows();
        ASSERT_TRUE(waitActive(*main));
    }
};

TEST_F(CloseKeeps, ATypedValueReachesTheNextWriteHoweverItsWindowIsClosed) {
    const struct {
        const char* name;
        // Opens the editor, types into it and says how it is closed.
        std::function<Form*(CommandButton*&)> typeInto;
        int address;
        std::vector<int> bytes; // what the radio holds there after the write
    } edits[] = {
        // VFO A: one decimal digit a byte, hundreds of MHz first.
        {"the options editor's A-band frequency",
         [this](CommandButton*& close) -> Form* {
             main->findChild<QAction*>("Optional_edit")->trigger();
             auto* w = main->host().form<frm_option>(forms::frm_option);
             if (w == nullptr || !waitActive(*main) || !focusInto(w->Text_Freq_a))
                 return nullptr;
             keyHere(Qt::Key_Home);
             QTest::keyClick(w->Text_Freq_a, Qt::Key_End, Qt::ShiftModifier);
             keyHere(Qt::Key_Backspace);
             typeHere("149.000");
             close = w->Command_close;
             return w;
         },
         0x0F08,
         {1, 4, 9, 0, 0, 0, 0, 0}},
        // Encode group 1 ("12345" in the radio): its characters, then 0xFF to the row's end.
        {"a DTMF encode group",
         [this](CommandButton*& close) -> Form* {
             main->findChild<QAction*>("Dtmf_edit")->trigger();
             auto* w = main->host().form<frm_dtmf>(forms::frm_dtmf);
             if (w == nullptr || !waitActive(*main) || !focusInto(w->Text_tx_Encode[0]))
                 return nullptr;
             shortcutHere(QKeySequence::SelectAll);
             typeHere("159");
             close = w->Command_close;
             return w;
         },
         0x0B00,
         {1, 5, 9, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF}},
        // Channel 1's name, typed in its cell: upper case, 0xFF after it.
        {"a channel name in its cell",
         [this](CommandButton*& close) -> Form* {
             auto* w = main->host().form<frm_chann>(forms::frm_chann);
             if (w == nullptr)
                 return nullptr;
             clickCell(w->MSF_Chann, 1, chann::Col_Name);
             if (!QTest::qWaitFor([w] { return w->Text_Edit->hasFocus(); }))
                 return nullptr;
             typeHere("call");
             close = w->Command_close;
             return w;
         },
         0x1000,
         {'C', 'A', 'L', 'L', FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF}},
    };
    for (const auto& e : edits) {
        for (const Way& way : Ways) {
            SCOPED_TRACE(std::string(e.name) + ", closed by " + way.name);
            radio.memory() = emulator::sampleMemory();
            const emulator::Memory before = radio.memory();
            ASSERT_TRUE(wholeRadio(*main, clock, false));
            ASSERT_TRUE(waitActive(*main));

            CommandButton* close = nullptr;
            Form* w = e.typeInto(close);
            ASSERT_NE(w, nullptr);
            closeBy(way.by, w, close);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(wholeRadio(*main, clock, true));

            emulator::Memory want = untouchedAfterWrite(before);
            std::copy(e.bytes.begin(), e.bytes.end(), want.begin() + e.address);
            EXPECT_TRUE(sameRadio(radio.memory(), want));
            EXPECT_EQ(boxes.shown,
                      (std::vector<QString>{"Complete reading the data from transceiver.",
                                            "Complete writing parameters to the transceiver."}));
            boxes.shown.clear();
            // The channel editor closed by the user comes back for the next round.
            if (!main->host().isLoaded(forms::frm_chann))
                main->findChild<QAction*>("Channel_edit")->trigger();
        }
    }
}

// Ctrl+F4 closes the active editor only: the others stay open, and with none open it does
// nothing.
TEST_F(CloseKeeps, CtrlF4ClosesTheActiveEditorOnly) {
    main->findChild<QAction*>("Optional_edit")->trigger();
    main->findChild<QAction*>("Dtmf_edit")->trigger();
    ASSERT_TRUE(waitActive(*main));
    ASSERT_EQ(main->host().activeChild()->objectName(), forms::frm_dtmf);

    for (int open = 3; open > 0; --open) {
        ASSERT_EQ(main->host().loadedNames().size(), open);
        ASSERT_NE(main->host().activeChild(), nullptr);
        const QString name = main->host().activeChild()->objectName();
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_F4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main->host().isLoaded(name); }))
            << name.toStdString();
        deleteClosedWindows();
        EXPECT_EQ(main->host().loadedNames().size(), open - 1)
            << "only " << name.toStdString() << " closed";
        ASSERT_TRUE(waitActive(*main));
    }
    EXPECT_TRUE(main->host().loadedNames().isEmpty());
    QTest::keySequence(main.get(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace zepha::test
