// A value whose check speaks up (a refused or corrected value) when the user closes its window
// stops the close, however he closes it: the window stays, shows what the check left, and that
// is what goes out next. Real keys, clicks and message boxes on a desktop (Xvfb with a window
// manager).
#include "support/focus_window_fixture.h"

#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/options_alt/alt_option_form.h"
#include "editors/two_tone/frm_2tone.h"
#include "emulator/sample_memory.h"
#include "support/close_box.h"
#include "support/grid_clicks.h"
#include "support/untouched.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>
#include <vector>

namespace zepha::test {
namespace {

enum class CloseBy { CloseBox, CloseButton, CtrlF4 };

class CloseStops : public FocusWindowTest {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        radio.memory() = emulator::sampleMemory();
    }

    void closeBy(CloseBy by, Form* w, CommandButton* button) {
        switch (by) {
        case CloseBy::CloseBox:
            ASSERT_TRUE(clickCloseBox(w));
            break;
        case CloseBy::CloseButton:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case CloseBy::CtrlF4:
            shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_F4));
            break;
        }
        // Time for a close that should not come.
        QTest::qWait(100);
        deleteClosedWindows();
    }

    // The window's own Read, to its end; its message answered.
    void readHere(CommandButton* read) {
        press(read);
        boxes.shown.clear();
    }

    // What the radio holds from an address on.
    std::vector<int> radioBytes(int address, std::size_t n) const {
        std::vector<int> out;
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(radio.memory()[static_cast<std::size_t>(address) + i]);
        return out;
    }
};

// One editor: how it opens, the box whose check speaks, what that check leaves, and where the
// window sends it.
struct Checked {
    const char* name;
    QString form;
    // Opens the editor with the radio's data in it.
    std::function<void()> open;
    std::function<TextBox*(Form*)> box;
    std::function<CommandButton*(Form*)> closeButton;
    const char* typed;
    QString message;
    QString left; // what the box shows after its check
    // Sends what the window holds to the radio.
    std::function<void(Form*)> send;
    int address;
    std::vector<int> bytes; // what the radio holds there after the send
};

TEST_F(CloseStops, ACheckThatSpeaksKeepsTheWindowOpenAndWhatItShowsIsSent) {
    const Checked editors[] = {
        // 200 MHz is above band A's top; the check leaves the band's highest frequency. VFO A:
        // one decimal digit a byte, hundreds of MHz first.
        {"the options editor's A-band frequency", forms::frm_option,
         [this] {
             ASSERT_TRUE(wholeRadio(*main, clock, false));
             ASSERT_TRUE(waitActive(*main));
             main->findChild<QAction*>("Optional_edit")->trigger();
         },
         [](Form* w) { return static_cast<frm_option*>(w)->Text_Freq_a; },
         [](Form* w) { return static_cast<frm_option*>(w)->Command_close; }, "200",
         QStringLiteral("当前工作频率超出范围 ！"), "179.62500",
         [this](Form*) { ASSERT_TRUE(wholeRadio(*main, clock, true)); }, 0x0F08,
         std::vector<int>{1, 7, 9, 6, 2, 5, 0, 0}},
        // The alternative editor after its read (one band, 136-174 MHz) corrects 200 as the
        // options editor does; its VFO A record at 0x0F00, the frequency digits from byte 8.
        {"the alternative option editor's A-band frequency", forms::frm_Adj_Mod,
         [this] {
             radio.altIdent = emulator::AltIdent::Ident2;
             main->Open_Adj_Mod_Editor();
             auto* w = main->host().form<AltOptionForm>(forms::frm_Adj_Mod);
             ASSERT_NE(w, nullptr);
             ASSERT_TRUE(waitActive(*main));
             readHere(w->Command_read);
         },
         [](Form* w) { return static_cast<AltOptionForm*>(w)->Text_Freq_a; },
         [](Form* w) { return static_cast<AltOptionForm*>(w)->Command_close; }, "200",
         QStringLiteral("当前工作频率超出范围 ！"), "174.62500",
         [this](Form* w) { press(static_cast<AltOptionForm*>(w)->Command_Write); }, 0x0F08,
         std::vector<int>{1, 7, 4, 6, 2, 5, 0, 0}},
        // Band A's upper limit (136-174 MHz from the identification) typed as 999: it falls back
        // to 174, three digit bytes at 0x3F83.
        {"the FM editor's band A upper limit", forms::frm_FM,
         [this] {
             main->Open_FM_Editor();
             auto* w = main->host().form<frm_FM>(forms::frm_FM);
             ASSERT_NE(w, nullptr);
             ASSERT_TRUE(waitActive(*main));
             readHere(w->Command_read);
         },
         [](Form* w) { return static_cast<frm_FM*>(w)->Text_pvfo2_A; },
         [](Form* w) { return static_cast<frm_FM*>(w)->Command_close; }, "999",
         "Over the range of A band upper limit frequency .", "174.00000",
         [this](Form* w) { press(static_cast<frm_FM*>(w)->Command_Write); }, 0x3F80,
         std::vector<int>{1, 3, 6, 1, 7, 4}},
        // Decode code 1's tone B typed as 5000 Hz: refused, and the box shows again the tone the
        // code keeps, the radio's erased 0xFFFF (65535 Hz); code 1's record at 0x2F00 goes out as
        // the erased block held it, every byte 0xFF.
        {"a two-tone decode tone", forms::frm_2tone,
         [this] {
             // The identification that gives the signalling editors their tone ratio.
             radio.altIdent = emulator::AltIdent::Ident50;
             main->Open_2Tone_Editor();
             auto* w = main->host().form<frm_2tone>(forms::frm_2tone);
             ASSERT_NE(w, nullptr);
             ASSERT_TRUE(waitActive(*main));
             readHere(w->Command_read);
             clickTab(w->TabStrip1, 2);
         },
         [](Form* w) { return static_cast<frm_2tone*>(w)->Text_B; },
         [](Form* w) { return static_cast<frm_2tone*>(w)->Command_close; }, "5000",
         "Frequency range 300Hz to 3000Hz", "65535.0",
         [this](Form* w) { press(static_cast<frm_2tone*>(w)->Command_Write); }, 0x2F00,
         std::vector<int>(16, 0xFF)},
    };
    const struct {
        const char* name;
        CloseBy by;
    } ways[] = {{"the close box", CloseBy::CloseBox}, {"the Close button", CloseBy::CloseButton}};

    for (const Checked& e : editors) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(e.name) + ", closed by " + way.name);
            radio.memory() = emulator::sampleMemory();
            e.open();
            ASSERT_FALSE(HasFatalFailure());
            Form* w = main->host().form(e.form);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(waitActive(*main));
            boxes.shown.clear();

            TextBox* box = e.box(w);
            ASSERT_TRUE(typeInto(box, e.typed));
            closeBy(way.by, w, e.closeButton(w));
            ASSERT_TRUE(main->host().isLoaded(e.form)) << "the window closed";
            EXPECT_EQ(boxes.shown, std::vector<QString>{e.message});
            EXPECT_EQ(box->Text(), e.left);
            boxes.shown.clear();

            // What it shows goes out.
            e.send(w);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(radioBytes(e.address, e.bytes.size()), e.bytes);
            EXPECT_EQ(boxes.shown.size(), 1u) << "only the transfer's own message";

            // Closed again, with nothing left to check, it goes.
            boxes.shown.clear();
            ASSERT_TRUE(waitActive(*main));
            backToEditor(w);
            closeBy(way.by, w, e.closeButton(w));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !main->host().isLoaded(e.form); }));
            EXPECT_TRUE(boxes.shown.empty());
            deleteClosedWindows();
        }
    }
}

// Ctrl+F4 and File > Exit stop at the same message; after it, the corrected value goes to the
// radio with every other byte as it came.
TEST_F(CloseStops, CtrlF4AndExitStopAtTheMessageToo) {
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    ASSERT_TRUE(waitActive(*main));
    boxes.shown.clear();
    const emulator::Memory before = radio.memory();
    main->findChild<QAction*>("Optional_edit")->trigger();
    auto* w = main->host().form<frm_option>(forms::frm_option);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitActive(*main));

    ASSERT_TRUE(typeInto(w->Text_Freq_a, "200"));
    closeBy(CloseBy::CtrlF4, w, nullptr);
    ASSERT_TRUE(main->host().isLoaded(forms::frm_option));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"当前工作频率超出范围 ！"});
    EXPECT_EQ(w->Text_Freq_a->Text(), "179.62500");

    // File > Exit with the mouse, as the user chooses it.
    boxes.shown.clear();
    ASSERT_TRUE(typeInto(w->Text_Freq_a, "200"));
    QMenuBar* bar = main->menuBar();
    auto* file = main->findChild<QMenu*>("File");
    auto* exit = main->findChild<QAction*>("File_exit");
    ASSERT_TRUE(file && exit);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(exit).center());
    QTest::qWait(100);
    deleteClosedWindows();
    EXPECT_TRUE(main->isVisible()) << "the program stays";
    ASSERT_TRUE(main->host().isLoaded(forms::frm_option));
    EXPECT_TRUE(main->host().isLoaded(forms::frm_chann));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"当前工作频率超出范围 ！"});
    EXPECT_EQ(w->Text_Freq_a->Text(), "179.62500");

    boxes.shown.clear();
    ASSERT_TRUE(waitActive(*main));
    ASSERT_TRUE(wholeRadio(*main, clock, true));
    emulator::Memory want = untouchedAfterWrite(before);
    const std::vector<int> digits = {1, 7, 9, 6, 2, 5, 0, 0};
    std::copy(digits.begin(), digits.end(), want.begin() + 0x0F08);
    EXPECT_TRUE(sameRadio(radio.memory(), want));
}

} // namespace
} // namespace zepha::test
