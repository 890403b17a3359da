// The window that matters is in front: a window that closes gives the activation back to the one
// the user left for it, and an action that a check stops brings the window whose check spoke in
// front, with the keyboard in the box that holds what it left. And a box's commit shows what it
// stored.
#include "support/close_box.h"
#include "support/focus_window_fixture.h"
#include "support/grid_clicks.h"
#include "support/untouched.h"

#include "app/form_setup.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/options/frm_option.h"
#include "link/form_comm_read.h"

#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <utility>
#include <vector>

namespace zepha::test {
namespace {

// Option byte 46, the channel count: radio 0x0E4E.
constexpr int Count_Address = 0x0E20 + 46;

class InFront : public FocusWindowTest {
protected:
    frm_option* options() const { return main->host().form<frm_option>(forms::frm_option); }
    frm_chann* channels() const { return main->host().form<frm_chann>(forms::frm_chann); }
    frm_dtmf* dtmf() const { return main->host().form<frm_dtmf>(forms::frm_dtmf); }
    Form* active() const { return main->host().activeForm(); }
    // The window the keyboard is in: the one that holds the focus widget.
    const Form* keyboardIn() const {
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
            if (auto* form = qobject_cast<Form*>(w))
                return form;
        return nullptr;
    }
    void entry(const char* name) { main->findChild<QAction*>(name)->trigger(); }

    // The DTMF editor's ID code typed too short and left with Tab: its check refuses it.
    static inline const QString tooShort = " The Group Digits range is 3 - 5 Bits.";
    void refuseDtmfId() {
        entry("Dtmf_edit");
        ASSERT_TRUE(QTest::qWaitFor([&] { return active() == dtmf(); }));
        ASSERT_TRUE(typeInto(dtmf()->Text_Ani, "12"));
        keyHere(Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        EXPECT_EQ(boxes.shown.back(), tooShort);
    }
};

// Closing the port dialog, or the read window, gives the activation back to the options
// editor, which the user left for it, not to the channel editor opened first.
TEST_F(InFront, AClosedWindowGivesTheKeyboardBackToTheEditorLeftForIt) {
    entry("Optional_edit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == options(); }));

    entry("proc_setup");
    auto* port = main->host().form<Form_setup>(forms::Form_setup);
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == port; }));
    QTest::mouseClick(port->Command1, Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_TRUE(QTest::qWaitFor([&] { return active() == options(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return keyboardIn() == options(); }, 2000));

    shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R));
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    ASSERT_NE(reader, nullptr);
    QTest::mouseClick(reader->Command_Cancel, Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_TRUE(QTest::qWaitFor([&] { return active() == options(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return keyboardIn() == options(); }, 2000));
}

// A refused ID code in the DTMF editor stops Exit and a whole-radio read begun in the channel
// editor: the DTMF editor comes in front with the keyboard in its box, and nothing closes.
TEST_F(InFront, TheWindowWhoseCheckStoppedTheActionComesInFront) {
    ASSERT_NO_FATAL_FAILURE(refuseDtmfId());

    for (const char* action : {"Ctrl+R", "Exit"}) {
        SCOPED_TRACE(action);
        backToEditor(channels());
        ASSERT_TRUE(waitActive(*main));
        boxes.shown.clear();
        if (std::string(action) == "Exit")
            entry("Menu_Exit");
        else
            shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        EXPECT_EQ(boxes.shown.back(), tooShort);
        EXPECT_FALSE(main->host().isLoaded(forms::Form_Comm_Read));
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return active() == dtmf(); }, 2000));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == dtmf()->Text_Ani; }, 2000));
        EXPECT_EQ(dtmf()->Text_Ani->Text(), "12");
    }
}

// A refused value in a window the user then minimised: every action that would send or leave it
// says why, and brings the window back from its minimised state, active, with the keyboard in the
// box, so that what the user types next goes there; nothing reaches the radio, no window opens
// and the program stays. The value mended there is what a Write then sends.
TEST_F(InFront, ARefusedValueInAMinimisedWindowComesBackWithItsMessage) {
    auto menuEntry = [this](const char* menu, const char* name) {
        QMenuBar* bar = main->menuBar();
        auto* m = main->findChild<QMenu*>(menu);
        auto* a = main->findChild<QAction*>(name);
        ASSERT_TRUE(m && a);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([m] { return m->isVisible(); }));
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    };
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Ctrl+W", [this] { shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_W)); }},
        {"Program > Write", [&] { menuEntry("Program", "Prog_write"); }},
        {"Ctrl+S", [this] { shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_S)); }},
        {"Ctrl+R", [this] { shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R)); }},
        {"File > Exit", [&] { menuEntry("File", "File_exit"); }},
        // What the window manager's close box and Alt+F4 ask of the main window.
        {"the main window closed", [this] { main->close(); }},
    };
    const struct {
        const char* editor;
        std::function<void()> refuse;
        std::function<TextBox*()> box;
        QString message;
        const char* mended; // typed after the refused text
        QString shown;
        int address;
        std::vector<int> sent;
    } editors[] = {
        // The own ID code, row 202 bytes 10 to 14; unused places 0xFF.
        {"DTMF",
         [this] { refuseDtmfId(); },
         [this] { return dtmf()->Text_Ani; },
         tooShort,
         "3",
         "123",
         202 * 16 + 10,
         {1, 2, 3, 0xFF, 0xFF}},
        // The mode-change password, option bytes 47 to 52, a digit a byte.
        {"options",
         [this] {
             entry("Optional_edit");
             ASSERT_TRUE(QTest::qWaitFor([&] { return active() == options(); }));
             ASSERT_TRUE(typeInto(options()->Text_menu_pwd, "12"));
             keyHere(Qt::Key_Tab);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
         },
         [this] { return options()->Text_menu_pwd; },
         "Password length is 6 digit.",
         "3456",
         "123456",
         0x0E20 + 47,
         {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.editor);
        boxes.shown.clear();
        ASSERT_NO_FATAL_FAILURE(e.refuse());
        TextBox* box = e.box();
        Form* window = active();
        QMdiSubWindow* frame = mdiFrameOf(window);
        const emulator::Memory before = radio.memory();
        for (const auto& [how, action] : actions) {
            SCOPED_TRACE(how);
            ASSERT_TRUE(clickTitleButton(window, QStyle::SC_TitleBarMinButton));
            ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isMinimized(); }));
            boxes.shown.clear();
            action();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
            EXPECT_EQ(boxes.shown, std::vector<QString>{e.message});
            EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isMinimized(); }));
            EXPECT_TRUE(QTest::qWaitFor([&] { return active() == window; }));
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }));
            EXPECT_TRUE(main->isVisible());
            const QStringList open = main->host().loadedNames();
            for (const QString& name :
                 {forms::Form_Comm_Read, forms::Form_Comm_Write, QString(forms::Form_save_chann)})
                EXPECT_FALSE(open.contains(name)) << name.toStdString();
            EXPECT_EQ(radio.memory(), before);
            EXPECT_EQ(box->Text(), "12");
        }

        // The keyboard is in the box: the user mends the value there, and the Write sends it.
        boxes.shown.clear();
        typeHere(e.mended);
        keyHere(Qt::Key_Tab);
        EXPECT_EQ(box->Text(), e.shown);
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_TRUE(wholeRadio(*main, clock, true));
        deleteClosedWindows();
        const auto at = radio.memory().begin() + e.address;
        EXPECT_EQ(std::vector<int>(at, at + static_cast<int>(e.sent.size())), e.sent);
    }
}

// Two editors each with a value their checks refused: the user goes from the options editor,
// where he typed a short password, to a box of the DTMF editor, whose ID code stands refused.
// Each check says its message once (the options editor's as it is left, the DTMF editor's as the
// keyboard leaves its box), the user stays in the window he went to with the keyboard back in
// its refused box, and then nothing more comes: no window takes him back to the other, whose
// check would speak again, and so on for as long as he answers.
TEST_F(InFront, GoingBetweenTwoRefusedValuesSaysEachOnceAndStays) {
    ASSERT_NO_FATAL_FAILURE(refuseDtmfId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dtmf()->Text_Ani; }));

    entry("Optional_edit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == options(); }));
    ASSERT_TRUE(typeInto(options()->Text_menu_pwd, "12"));
    // The user moves the options editor aside, to see the DTMF editor beside it.
    QWidget* frame = options()->parentWidget();
    frame->move(dtmf()->parentWidget()->geometry().right() - 40, frame->y());
    QTest::qWait(200);
    boxes.shown.clear();
    // A box of the DTMF editor that the options editor does not cover, clicked where it is.
    TextBox* other = nullptr;
    for (TextBox* box : dtmf()->findChildren<TextBox*>())
        if (box != dtmf()->Text_Ani && box->isVisible() && box->isEnabled() &&
            QApplication::widgetAt(box->mapToGlobal(box->rect().center())) == box) {
            other = box;
            break;
        }
    ASSERT_NE(other, nullptr);
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() >= 2; }, 10000));
    // Both answered, the user is in the DTMF editor's box, however long the window manager
    // takes; then a second more in which nothing may take him elsewhere.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return QApplication::activeModalWidget() == nullptr && active() == dtmf() &&
                   QApplication::focusWidget() == dtmf()->Text_Ani;
        },
        10000));
    QTest::qWait(1000);
    EXPECT_EQ(boxes.shown, (std::vector<QString>{"Password length is 6 digit.", tooShort}));
    EXPECT_EQ(active(), dtmf());
    EXPECT_EQ(QApplication::focusWidget(), dtmf()->Text_Ani);
    EXPECT_EQ(options()->Text_menu_pwd->Text(), "12");
    EXPECT_EQ(dtmf()->Text_Ani->Text(), "12");
}

// A five-tone code cell whose code is too short, left for another window the user clicks: its
// check says why once, as a box's does, and the user stays where he went. The cell's editor
// stays open over it with what he typed, and an action (Exit) says why again and brings the
// editor in front with the keyboard in the code's box; mended there, the code goes into its cell
// as the user leaves the window again, without a word.
TEST_F(InFront, ARefusedCodeCellSaysWhyOnceAsTheUserGoesAndWaitsForHim) {
    main->Open_5Tone_Editor();
    auto* five = main->host().form<frm_5tone>(forms::frm_5tone);
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == five; }));
    clickTab(five->TabStrip1, 2);
    clickCell(five->MSF_Encode, 6, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return five->Text_Encode->hasFocus(); }));
    typeHere("123");

    // The user moves the editor down, below the channel editor's title bar, and clicks that.
    QMdiSubWindow* chann = mdiFrameOf(channels());
    QMdiSubWindow* frame = mdiFrameOf(five);
    const QRect title = titleButtonRect(chann, QStyle::SC_TitleBarLabel);
    frame->move(frame->x(), chann->y() + title.bottom() + 20);
    QTest::qWait(200);
    ASSERT_EQ(QApplication::widgetAt(chann->mapToGlobal(title.center())), chann);
    const auto goToTheChannelEditor = [&] {
        ASSERT_TRUE(clickTitleButton(channels(), QStyle::SC_TitleBarLabel));
        // Any message answered and the main window active again, however long the window
        // manager takes; then a second more, in which whatever is to come has come.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return QApplication::activeModalWidget() == nullptr &&
                       QApplication::activeWindow() == main.get() && active() == channels();
            },
            10000));
        QTest::qWait(1000);
    };
    const QString tooShortCode = "Encode Digit is 5 Bits.";
    boxes.shown.clear();
    ASSERT_NO_FATAL_FAILURE(goToTheChannelEditor());
    EXPECT_EQ(boxes.shown, std::vector<QString>{tooShortCode});
    EXPECT_EQ(active(), channels());
    EXPECT_EQ(keyboardIn(), channels());
    EXPECT_TRUE(five->MSF_Encode->overlayOpen());
    EXPECT_EQ(five->Text_Encode->Text(), "123");
    EXPECT_EQ(five->MSF_Encode->TextMatrix(6, 1), "");

    boxes.shown.clear();
    entry("File_exit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{tooShortCode});
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return active() == five; }, 2000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == five->Text_Encode; }, 2000));

    boxes.shown.clear();
    typeHere("45");
    ASSERT_NO_FATAL_FAILURE(goToTheChannelEditor());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(five->MSF_Encode->overlayOpen());
    EXPECT_EQ(five->MSF_Encode->TextMatrix(6, 1), "12345");
}

// The channel count typed as 12.6 stores 13 and shows 13, 1e2 stores and shows 100: the channel
// editor gets that many rows, a Write sends that count, and a read shows it again.
TEST_F(InFront, TheChannelCountShowsTheCountStored) {
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    deleteClosedWindows();
    entry("Optional_edit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == options(); }));
    const std::pair<const char*, int> counts[] = {{"12.6", 13}, {"1e2", 100}};
    for (const auto& [typed, count] : counts) {
        SCOPED_TRACE(typed);
        typeOverSelection(options()->Text_chann_total, -1, typed);
        EXPECT_EQ(options()->Text_chann_total->Text(), QString::number(count));
        EXPECT_EQ(state.Chann_Total, count);
        // The channel editor shows that many channels, and the options editor's next
        // activation shows the same count.
        backToEditor(channels());
        EXPECT_EQ(channels()->MSF_Chann->Rows() - 1, count);
        backToEditor(options());
        EXPECT_EQ(options()->Text_chann_total->Text(), QString::number(count));
        ASSERT_TRUE(wholeRadio(*main, clock, true));
        deleteClosedWindows();
        EXPECT_EQ(radio.memory()[Count_Address], count);
        radio.memory()[Count_Address] = 64;
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        deleteClosedWindows();
        radio.memory()[Count_Address] = static_cast<std::uint8_t>(count);
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        deleteClosedWindows();
        backToEditor(options());
        EXPECT_EQ(options()->Text_chann_total->Text(), QString::number(count));
    }
}

} // namespace
} // namespace zepha::test
