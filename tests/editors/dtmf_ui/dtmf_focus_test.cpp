// The DTMF editor with a real window system and real message boxes (run on Xvfb): the menu
// opens it, the keyboard moves through it, and its boxes' leave rules run on real focus moves;
// what the user only looks at goes back to the radio and the file as it came.
#include "support/focus_window_fixture.h"
#include "support/untouched.h"

#include "app/mdi_main.h"
#include "editors/dtmf/frm_dtmf.h"
#include "emulator/sample_memory.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"
#include "support/file_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>

namespace zepha::test {
namespace {

constexpr int FF = 0xFF;
const QString Chars_Message = QStringLiteral("Groupdigits only by 0 to 9 and* # A B C D.");
const QString Range_Message = QStringLiteral(" The Group Digits range is 3 - 5 Bits.");

class DtmfWindowFocus : public FocusWindowTest {
protected:
    // Through the Edit menu with the mouse, as the user opens it.
    frm_dtmf* openFromTheMenu() {
        QMenuBar* bar = main->menuBar();
        auto* edit = main->findChild<QMenu*>("Edit");
        auto* entry = main->findChild<QAction*>("Dtmf_edit");
        if (edit == nullptr || entry == nullptr)
            return nullptr;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(edit->menuAction()).center());
        if (!QTest::qWaitFor([edit] { return edit->isVisible(); }))
            return nullptr;
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(entry).center());
        auto* w = main->host().form<frm_dtmf>(forms::frm_dtmf);
        if (w == nullptr || !waitActive(*main))
            return nullptr;
        return w;
    }
    static bool focusIn(QWidget* w) {
        return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; });
    }
    std::vector<int> bytes(int r, int c, int n) const {
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(state.Mem_Image(r, c + i));
        return out;
    }
    // Looks through the window along the keyboard: from the first group, Tab through every
    // control the user reaches, round to the first group again.
    static void tabAround(frm_dtmf* w) {
        ASSERT_TRUE(focusInto(w->Text_tx_Encode[0]));
        std::set<QWidget*> seen;
        do {
            seen.insert(QApplication::focusWidget());
            keyHere(Qt::Key_Tab);
        } while (QApplication::focusWidget() != w->Text_tx_Encode[0] && seen.size() < 40);
        EXPECT_EQ(QApplication::focusWidget(), w->Text_tx_Encode[0]);
        for (QWidget* box : w->Text_tx_Encode)
            EXPECT_TRUE(seen.count(box)) << box->objectName().toStdString();
        for (QWidget* c : std::initializer_list<QWidget*>{w->Combo_Enc_ys1, w->Combo_Enc_ys2,
                                                          w->Text_Ani, w->Check_Ptt_S})
            EXPECT_TRUE(seen.count(c)) << c->objectName().toStdString();
    }
};

// ---- Bytes a radio may hold go back as they came ----

void put(emulator::Memory& m, int address, std::initializer_list<int> bytes) {
    for (int b : bytes)
        m[static_cast<std::size_t>(address++)] = static_cast<std::uint8_t>(b);
}

// A DTMF block (radio 0x0B00, image row 176) with what the editor cannot show as it is.
void plantOddBlock(emulator::Memory& m) {
    put(m, 0x0B00, {1, FF, 3, FF, FF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); // group 1 "13", a gap
    put(m, 0x0B10, {10, 4, 5, FF, FF, 0x12, 0x34, 0x56}); // group 2: no character first
    put(m, 0x0B20, {FF, 1, 2, FF, FF, 7});                // group 3: empty, digits after
    put(m, 0x0B30, {17, 200, 16, 0, 11});                 // group 4: bytes above 16 among them
    for (int a = 0x0BF0; a < 0x0C80; ++a)                 // rows no control shows
        m[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a * 7);
    // Remote codes with gaps and bytes that are no character; flag bits no box shows.
    put(m, 0x0C80, {1, FF, 3, FF, FF, FF, 1, 2, FF, FF, 10, 4, 17, 5, 200, 0xFC});
    put(m, 0x0C9F, {7});                        // the ID control flag
    put(m, 0x0CAA, {9, FF, 8, 7, FF, 0xF6});    // own ID "987"; sending flags with more bits
    put(m, 0x0CB0, {0xE5, 0x40, 200, 255, 16}); // rights bits 5-7, times past 2000 ms, group D
    put(m, 0x0CB5, {0x33, 0, 0x44});
}

void eraseBlock(emulator::Memory& m) {
    std::fill(m.begin() + 0x0B00, m.begin() + 0x0D00, 0xFF);
}

TEST_F(DtmfWindowFocus, EncodeGroupsAlongTheKeyboard) {
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(focusIn(w->Text_tx_Encode[0])) << "the window opens in its first group";

    ASSERT_TRUE(focusInto(w->Text_tx_Encode[2]));
    typeHere("a5");
    keyHere(Qt::Key_Tab);
    ASSERT_TRUE(focusIn(w->Text_tx_Encode[3]));
    EXPECT_EQ(w->Text_tx_Encode[2]->Text(), "A5");
    EXPECT_EQ(bytes(178, 0, 6), (std::vector<int>{13, 5, FF, FF, FF, FF}));

    // A character that is no DTMF character keeps the focus in its box, and stores nothing.
    typeHere("1x3");
    keyHere(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{Chars_Message});
    ASSERT_TRUE(waitActive(*main));
    EXPECT_TRUE(focusIn(w->Text_tx_Encode[3]));
    EXPECT_EQ(bytes(179, 0, 5), std::vector<int>(5, FF));
    w->Text_tx_Encode[3]->selectAll();
    typeHere("1*3");
    keyHere(Qt::Key_Tab);
    ASSERT_TRUE(focusIn(w->Text_tx_Encode[4]));
    EXPECT_EQ(bytes(179, 0, 5), (std::vector<int>{1, 11, 3, FF, FF}));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(DtmfWindowFocus, OwnIdBoxIsLeftOnlyWithACode) {
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(focusInto(w->Text_Ani));
    w->Text_Ani->selectAll();
    keyHere(Qt::Key_Backspace);
    keyHere(Qt::Key_Tab);
    QTest::qWait(50);
    EXPECT_TRUE(focusIn(w->Text_Ani)) << "an empty box keeps the focus";
    EXPECT_TRUE(boxes.shown.empty()) << "without a word";
    EXPECT_EQ(bytes(202, 10, 5), std::vector<int>(5, FF));

    typeHere("12");
    keyHere(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{Range_Message});
    ASSERT_TRUE(waitActive(*main));
    EXPECT_TRUE(focusIn(w->Text_Ani));
    EXPECT_EQ(w->Text_Ani->Text(), "12");
    EXPECT_EQ(bytes(202, 10, 5), std::vector<int>(5, FF)) << "refused: the field keeps its bytes";

    typeHere("3");
    keyHere(Qt::Key_Tab);
    EXPECT_TRUE(focusIn(w->Check_Ptt_P));
    EXPECT_EQ(bytes(202, 10, 5), (std::vector<int>{1, 2, 3, FF, FF}));
    EXPECT_EQ(boxes.shown.size(), 1u);
    keyHere(Qt::Key_Space);
    EXPECT_EQ(state.Mem_Image(202, 15), 3) << "the box ticked from the keyboard";
}

// Coming back to the window shows what changed in the image meanwhile.
TEST_F(DtmfWindowFocus, ActivationShowsTheBlockAsItIsNow) {
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    main->proc_setup_Click(); // another child window becomes the active one
    auto* area = main->findChild<QMdiArea*>("MDIArea");
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->activeSubWindow()->widget() != w; }));
    for (int c = 10; c < 15; ++c)
        state.Mem_Image(202, c) = static_cast<Int16>(c - 5);
    state.Mem_Image(203, 3) = 250;

    QTest::mouseClick(w->Text_tx_Encode[6], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == w; }));
    EXPECT_EQ(w->Text_Ani->Text(), "56789");
    EXPECT_EQ(w->Combo_Enc_ys2->Text(), "2000");
    EXPECT_EQ(state.Mem_Image(203, 3), 250) << "shown as the last item, kept as it came";
    EXPECT_TRUE(focusIn(w->Text_tx_Encode[6]));
    EXPECT_TRUE(boxes.shown.empty());
}

// Enter to confirm, Escape to back out and Tab to go on type no character: a full code stays as
// it is, and the editor's next Write sends it byte for byte. A digit still starts it afresh.
TEST_F(DtmfWindowFocus, KeysThatTypeNothingKeepAFullCode) {
    const std::vector<int> group1 = {1,    2,    3,    4,    5,    0x12, 0x34, 0x56,
                                     0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0,    7,    16};
    std::copy(group1.begin(), group1.end(), radio.memory().begin() + 0x0B00);
    put(radio.memory(), 0x0CAA, {9, 8, 7, 6, 5});
    const auto radioBytes = [&](int address, int n) {
        const auto& m = radio.memory();
        return std::vector<int>(m.begin() + address, m.begin() + address + n);
    };
    const auto writeFromTheEditor = [&](frm_dtmf* w) {
        boxes.shown.clear();
        radio.memory()[0x0B00] = 0x0A; // the Write has to bring group 1 back
        QTest::mouseClick(w->Command_Write, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        EXPECT_EQ(boxes.shown,
                  std::vector<QString>{"Complete writing Signal parameters to the transceiver."});
        ASSERT_TRUE(waitActive(*main));
    };
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    ASSERT_TRUE(waitActive(*main));

    const struct {
        TextBox* box;
        QString code;
    } full[] = {{w->Text_tx_Encode[0], "12345"}, {w->Text_Ani, "98765"}};
    for (const auto& f : full) {
        SCOPED_TRACE(f.box->objectName().toStdString());
        ASSERT_TRUE(focusInto(f.box));
        ASSERT_EQ(f.box->Text(), f.code);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            keyHere(key);
            EXPECT_EQ(f.box->Text(), f.code) << QKeySequence(key).toString().toStdString();
        }
        EXPECT_TRUE(f.box->hasFocus());
        keyHere(Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.box->hasFocus(); }));
        EXPECT_EQ(f.box->Text(), f.code);
    }
    writeFromTheEditor(w);
    EXPECT_EQ(radioBytes(0x0B00, 16), group1);
    EXPECT_EQ(radioBytes(0x0CAA, 5), (std::vector<int>{9, 8, 7, 6, 5}));

    // Group 1 gets a new code of one digit, the own ID one of three.
    ASSERT_TRUE(focusInto(w->Text_tx_Encode[0]));
    typeHere("7");
    EXPECT_EQ(w->Text_tx_Encode[0]->Text(), "7");
    ASSERT_TRUE(focusInto(w->Text_Ani));
    typeHere("3");
    EXPECT_EQ(w->Text_Ani->Text(), "3");
    typeHere("21");
    keyHere(Qt::Key_Return);
    EXPECT_EQ(w->Text_Ani->Text(), "321");
    keyHere(Qt::Key_Tab); // its check takes the code
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Text_Ani->hasFocus(); }));
    writeFromTheEditor(w);
    EXPECT_EQ(radioBytes(0x0B00, 16),
              (std::vector<int>{7, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF}));
    EXPECT_EQ(radioBytes(0x0CAA, 5), (std::vector<int>{3, 2, 1, FF, FF}));
}

// A code the check refused never reaches the radio, however the user goes on: after a read he
// types it and leaves the box (the check says why); Program > Write says so again and sends
// nothing; he cancels, makes the channel editor active and closes it, so that this window is
// active again, and Program > Write still says why and sends nothing. His text stays in its box
// throughout. Mended, and the window left, the code goes out.
TEST_F(DtmfWindowFocus, ARefusedCodeNeverReachesTheRadio) {
    const struct {
        const char* name;
        TextBox* (*box)(frm_dtmf*);
        const char* refused;
        QString message;
        int address;             // of the field in the radio
        std::vector<int> asRead; // what the radio holds there
        const char* mended;
        std::vector<int> sent;
    } cases[] = {
        {"own ID",
         [](frm_dtmf* w) { return w->Text_Ani; },
         "12",
         Range_Message,
         0x0CAA,
         {9, 8, 7, 6, 5},
         "345",
         {3, 4, 5, FF, FF}},
        {"group 5",
         [](frm_dtmf* w) { return w->Text_tx_Encode[4]; },
         "1x",
         Chars_Message,
         0x0B40,
         {1, 2, 3, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF},
         "*0d",
         {11, 0, 16, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto field = [&] {
            const auto& m = radio.memory();
            return std::vector<int>(m.begin() + c.address,
                                    m.begin() + c.address + static_cast<int>(c.asRead.size()));
        };
        radio.memory() = emulator::sampleMemory();
        std::copy(c.asRead.begin(), c.asRead.end(), radio.memory().begin() + c.address);
        frm_dtmf* w = openFromTheMenu();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        TextBox* box = c.box(w);
        ASSERT_TRUE(focusInto(box));
        selectLast(static_cast<int>(box->Text().size()));
        typeHere(c.refused);
        boxes.shown.clear();
        keyHere(Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        EXPECT_EQ(boxes.shown, std::vector<QString>{c.message});
        ASSERT_TRUE(waitActive(*main));
        EXPECT_TRUE(focusIn(box));

        writeRefused(c.message);
        throughTheChannelEditor(w);
        EXPECT_EQ(box->Text(), c.refused) << "the window's return shows the code he typed";
        writeRefused(c.message);
        EXPECT_EQ(field(), c.asRead);
        EXPECT_EQ(box->Text(), c.refused);

        ASSERT_TRUE(focusIn(box));
        selectLast(static_cast<int>(box->Text().size()));
        typeHere(c.mended);
        main->Channel_edit_Click(); // another window: the check takes the code
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
        ASSERT_TRUE(wholeRadio(*main, clock, true));
        EXPECT_EQ(field(), c.sent);
    }
}

// Tab into a box selects its code, and the code typed then takes its place; a selection made
// with the keys is typed over as well, and a full box does not start afresh where the selection
// makes room. The codes the boxes show go to the radio.
TEST_F(DtmfWindowFocus, TypingOverASelectedCodeReplacesIt) {
    put(radio.memory(), 0x0CAA, {9, 8, 7, 6, 5});
    put(radio.memory(), 0x0B00, {1, 2, 3, 4, 5});
    put(radio.memory(), 0x0B10, {1, 2, 3, 4, 5});
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    const struct {
        TextBox* box;
        int selected; // characters selected back from the end; -1: Tab into the box
        const char* typed;
        const char* shown;
        int address;
        std::vector<int> sent;
    } cases[] = {
        {w->Text_Ani, -1, "345", "345", 0x0CAA, {3, 4, 5, FF, FF}},
        {w->Text_tx_Encode[0], -1, "*0d", "*0D", 0x0B00, {11, 0, 16, FF, FF, FF}},
        {w->Text_tx_Encode[1], 1, "#", "1234#", 0x0B10, {1, 2, 3, 4, 12, FF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        typeOverSelection(c.box, c.selected, c.typed);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(c.box->Text(), c.shown);
    }
    EXPECT_EQ(boxes.shown.size(), 1u) << "only the read's message";

    ASSERT_TRUE(wholeRadio(*main, clock, true));
    const auto& m = radio.memory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        const std::vector<int> got(m.begin() + c.address,
                                   m.begin() + c.address + static_cast<int>(c.sent.size()));
        EXPECT_EQ(got, c.sent);
    }
}

// What the user typed last goes with a write he starts from another window at once: leaving the
// window leaves the box, as a tab would.
TEST_F(DtmfWindowFocus, TypedGroupGoesWithAWholeRadioWrite) {
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    TextBox* box = w->Text_tx_Encode[4];
    ASSERT_TRUE(focusInto(box));
    typeHere("*0d");

    QTest::keySequence(box, QKeySequence(Qt::CTRL | Qt::Key_W));
    auto* write = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
    ASSERT_NE(write, nullptr) << "Ctrl+W opened no write window";
    EXPECT_EQ(bytes(180, 0, 6), (std::vector<int>{11, 0, 16, FF, FF, FF}));
    QTest::mouseClick(write->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !write->busy(); }));
    const auto& m = radio.memory();
    EXPECT_EQ((std::vector<int>(m.begin() + 0x0B40, m.begin() + 0x0B46)),
              (std::vector<int>{11, 0, 16, FF, FF, FF}));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"Complete writing parameters to the transceiver."});
}

// A group the check refused stays in its box as typed, and the image keeps the group it had: a
// whole-radio Write or a File > Save checks the box again, says why, and sends nothing until the
// user mends it; the menu opens no window for them meanwhile, and the write window open from
// before writes nothing. Then the group he sees goes out.
TEST_F(DtmfWindowFocus, ARefusedGroupStillShownStopsAWriteAndASave) {
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    // The write window, open from before the group was typed.
    main->findChild<QAction*>("Prog_write")->trigger();
    QPointer<Form_Comm_Write> write = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
    ASSERT_NE(write, nullptr);
    main->activateWindow();
    TextBox* box = w->Text_tx_Encode[4];
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->isActiveWindow(); }));
    backToEditor(w);
    ASSERT_TRUE(focusInto(box));
    box->selectAll();
    typeHere("12 34");
    keyHere(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    EXPECT_EQ(boxes.shown.back(), Chars_Message);
    EXPECT_EQ(box->Text(), "12 34");
    const std::vector<int> before = bytes(180, 0, 6);
    const emulator::Memory radioBefore = radio.memory();

    // Program > Write says why and opens no write window afresh.
    boxes.shown.clear();
    QTest::keySequence(box, QKeySequence(Qt::CTRL | Qt::Key_W));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{Chars_Message});
    ASSERT_FALSE(write.isNull()) << "the write window closed";
    EXPECT_EQ(main->host().form(forms::Form_Comm_Write), write);

    // File > Save: the same, no dialog.
    boxes.shown.clear();
    shortcutHere(QKeySequence::Save);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{Chars_Message});
    EXPECT_FALSE(main->host().isLoaded(forms::Form_save_chann));
    EXPECT_EQ(box->Text(), "12 34");

    // The write window's own Write: the same, and nothing goes out.
    boxes.shown.clear();
    QTest::mouseClick(write->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown.back(), Chars_Message);
    EXPECT_FALSE(write->busy()) << "no write started";
    EXPECT_EQ(radio.memory(), radioBefore);
    EXPECT_EQ(box->Text(), "12 34");
    EXPECT_EQ(bytes(180, 0, 6), before);

    // Mended, the group the box shows is what the radio gets.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->isActiveWindow(); }));
    backToEditor(w);
    ASSERT_TRUE(focusInto(box));
    box->selectAll();
    typeHere("1234");
    boxes.shown.clear();
    QTest::keySequence(box, QKeySequence(Qt::CTRL | Qt::Key_W));
    write = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
    ASSERT_NE(write, nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    QTest::mouseClick(write->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !write->busy() && !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"Complete writing parameters to the transceiver."});
    const auto& m = radio.memory();
    EXPECT_EQ((std::vector<int>(m.begin() + 0x0B40, m.begin() + 0x0B46)),
              (std::vector<int>{1, 2, 3, 4, FF, FF}));
}

// A group holds five characters: what a paste brings after them is dropped, not held against
// the five; a wrong character among the five is refused.
TEST_F(DtmfWindowFocus, PastedGroupIsJudgedByTheFiveCharactersStored) {
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    const struct {
        const char* pasted;
        QString message; // empty: taken
        const char* shown;
        std::vector<int> row;
    } cases[] = {
        {"12345x", "", "12345", {1, 2, 3, 4, 5, FF}},
        {"*0d#9 long tail", "", "*0D#9", {11, 0, 16, 12, 9, FF}},
        {"1234x5", Chars_Message, "1234x5", {11, 0, 16, 12, 9, FF}}, // the group as it was
    };
    TextBox* box = w->Text_tx_Encode[3];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        boxes.shown.clear();
        ASSERT_TRUE(focusInto(box));
        box->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keySequence(box, QKeySequence::Paste);
        ASSERT_EQ(box->Text(), QString::fromUtf8(c.pasted));
        keyHere(Qt::Key_Tab);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(focusIn(w->Text_tx_Encode[4]));
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
            EXPECT_EQ(boxes.shown, std::vector<QString>{c.message});
            EXPECT_TRUE(focusIn(box));
        }
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_EQ(bytes(179, 0, 6), c.row);
    }
}

// A group the check refuses is reported as usual when the user goes to another window, and
// nothing of it is stored; the user is not taken back to the box he left.
TEST_F(DtmfWindowFocus, RefusedGroupIsReportedWhenTheWindowIsLeft) {
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    TextBox* box = w->Text_tx_Encode[0];
    ASSERT_TRUE(focusInto(box));
    box->selectAll();
    typeHere("1x");

    main->findChild<QAction*>("proc_setup")->trigger();
    Form* read = main->host().form(forms::Form_setup);
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    EXPECT_EQ(boxes.shown.back(), Chars_Message);
    EXPECT_EQ(bytes(176, 0, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(waitActive(*main));
    QTest::qWait(50);
    EXPECT_EQ(main->host().activeForm(), read);
}

// Read, look through the window, go to other windows and back, write: the radio holds what it
// held. The window opens with the keyboard in group 1 and is left from there, as when the user
// opens it and goes on: a box he did not change stores nothing.
TEST_F(DtmfWindowFocus, UntouchedBlockGoesBackAsItCame) {
    for (auto plant : {plantOddBlock, eraseBlock}) {
        radio.memory() = emulator::sampleMemory();
        plant(radio.memory());
        const emulator::Memory before = radio.memory();
        frm_dtmf* w = openFromTheMenu();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(focusIn(w->Text_tx_Encode[0]));

        ASSERT_TRUE(wholeRadio(*main, clock, false));
        ASSERT_TRUE(focusInto(w->Text_tx_Encode[0])); // back to the editor
        ASSERT_EQ(main->host().activeForm(), w);
        EXPECT_EQ(w->Text_tx_Encode[0]->Text(), plant == plantOddBlock ? "13" : "");
        tabAround(w);
        main->findChild<QAction*>("Channel_edit")->trigger(); // another window, and back
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
        ASSERT_TRUE(focusInto(w->Text_tx_Encode[0]));
        ASSERT_EQ(main->host().activeForm(), w);
        for (int r = 176; r <= 207; ++r)
            for (int c = 0; c < 16; ++c)
                ASSERT_EQ(state.Mem_Image(r, c), before[static_cast<std::size_t>(16 * r + c)])
                    << r << "," << c;

        ASSERT_TRUE(wholeRadio(*main, clock, true));
        EXPECT_TRUE(sameRadio(radio.memory(), untouchedAfterWrite(before)));
    }
    EXPECT_EQ(boxes.shown,
              (std::vector<QString>{"Complete reading the data from transceiver.",
                                    "Complete writing parameters to the transceiver.",
                                    "Complete reading the data from transceiver.",
                                    "Complete writing parameters to the transceiver."}));
}

// The one group the user types into is stored as an encode group is: its five characters, then
// 0xFF to the end of its row. Nothing else changes.
TEST_F(DtmfWindowFocus, ATypedGroupChangesItsRowOnly) {
    plantOddBlock(radio.memory());
    const emulator::Memory before = radio.memory();
    frm_dtmf* w = openFromTheMenu();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    ASSERT_TRUE(focusInto(w->Text_tx_Encode[0]));
    const MemImage read = state.Mem_Image;

    shortcutHere(QKeySequence::SelectAll);
    typeHere("*0d");
    keyHere(Qt::Key_Tab);
    ASSERT_TRUE(focusIn(w->Text_tx_Encode[1]));
    EXPECT_EQ(w->Text_tx_Encode[0]->Text(), "*0D");
    const std::vector<int> group1 = {11, 0, 16, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF};
    EXPECT_EQ(bytes(176, 0, 16), group1);
    for (int r = 0; r < MemImage::rows; ++r)
        for (int c = 0; c < 16 && r != 176; ++c)
            ASSERT_EQ(state.Mem_Image(r, c), read(r, c)) << r << "," << c;

    ASSERT_TRUE(wholeRadio(*main, clock, true));
    emulator::Memory want = untouchedAfterWrite(before);
    std::copy(group1.begin(), group1.end(), want.begin() + 0x0B00);
    EXPECT_TRUE(sameRadio(radio.memory(), want));
}

// The whole-image file: loaded with the editor open, looked through, saved again: the same
// values.
TEST_F(DtmfWindowFocus, UntouchedBlockGoesFromFileToFileAsItCame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    emulator::Memory image = emulator::sampleMemory();
    plantOddBlock(image);
    const std::string file = dataFileText(image, 481);
    writeAll(dir.filePath("radio.dat").toStdString(), file);
    ASSERT_NE(openFromTheMenu(), nullptr);

    auto chooseFile = [&](const QKeySequence& keys, const QString& dialog, const char* name) {
        shortcutHere(keys);
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(dir.path());
        ASSERT_TRUE(focusInto(d->Text1));
        shortcutHere(QKeySequence::SelectAll); // in place of "*.dat"
        typeHere(name);
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main->host().isLoaded(dialog); }));
        deleteClosedWindows();
        ASSERT_TRUE(showActive(*main)); // as a window manager would, once the dialog is gone
    };
    chooseFile(QKeySequence::Open, forms::Form_open_chann, "radio.dat");
    auto* w = main->host().form<frm_dtmf>(forms::frm_dtmf);
    ASSERT_NE(w, nullptr) << "opened again on the file";
    ASSERT_TRUE(focusInto(w->Text_tx_Encode[0]));
    EXPECT_EQ(w->Text_Ani->Text(), "987");
    tabAround(w);
    chooseFile(QKeySequence::Save, forms::Form_save_chann, "saved.dat");

    EXPECT_EQ(dataFileValues(readAll(dir.filePath("saved.dat").toStdString())),
              dataFileValues(file));
    EXPECT_EQ(boxes.shown, (std::vector<QString>{"Succeed fold the parameter from file.",
                                                 "Complete storing  parameter."}));
}

} // namespace
} // namespace zepha::test
