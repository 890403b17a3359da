// The calibration window with a real window system and real message boxes: run on Xvfb (see
// zepha_add_xvfb_test). The band limits are checked and stored when their box is left; what the
// window only shows, however the user moves about in it, goes back to the radio and the file as
// it came.
#include "support/focus_window_fixture.h"

#include "app/mdi_main.h"
#include "app/named_openers.h"
#include "editors/calibration/adj_link.h"
#include "editors/calibration/frm_adj_txp.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"
#include "support/close_box.h"
#include "support/file_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string>

namespace zepha::test {
namespace {

const QString Low_Below_Min = QStringLiteral(
    "Receive frequency of lower limit can't less than the lowest of work frequency. ");
const QString Above_Max = QStringLiteral(
    "Receive frequency of upper limit can't more than the highest of work frequency. ");
const QString Low_Above_High = QStringLiteral(
    "Receive frequency of lower limit can't more than receive frequency of upper limit.");
const QString Low_Above_Max = QStringLiteral(
    "Receive frequency of lower limit can't more than the highest of work frequency. ");

using Block = std::array<int, 256>;

// A calibration block a radio may hold, with every kind of value the window cannot show as it
// is. Byte 16 * row + col is at radio 0x1F00 + 16 * row + col.
Block fieldCaseBlock() {
    Block b{};
    for (int i = 0; i < 256; ++i)
        b[static_cast<std::size_t>(i)] = (i * 37 + 11) % 256; // points, register table: anything
    auto put = [&b](int row, int col, std::initializer_list<int> bytes) {
        for (int v : bytes)
            b[static_cast<std::size_t>(16 * row + col++)] = v;
    };
    // Both audio sets. Set 0: byte 15 = 0x9E, one high-pass bit (1), one low-pass bit (4),
    // emphasis, bits 2 and 7. Set 1: a deviation of 200 and a DCS deviation of 70 (no such
    // items), a bandwidth index of 19, byte 15 = 0x61: high-pass bit 0, low-pass bit 5, bit 6.
    put(10, 10, {60, 22, 13, 0x9F, 2, 0x9E});
    put(11, 10, {200, 22, 70, 0xFF, 9, 0x61});
    // Opening values 0..7 and three that no item shows; a transmit permission of 7; limits:
    // VHF 1312 (a units nibble of 12) to 200 (outside the band), UHF 350 (below the band) to
    // 5109 (a tens nibble of 10).
    put(12, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 7, 0x01, 0x3C, 0x02, 0x00, 0x5A});
    put(13, 0, {7, 6, 5, 4, 3, 2, 1, 0, 255, 0, 1, 0x03, 0x50, 0x05, 0xA9, 0xC3});
    // A left-aligned first line; a second with codes outside the set (11, a lower-case q).
    put(14, 0, {'A', 'B', 'C', ' ', ' ', ' ', 'A', 11, 'B', ' ', 0x71, ' ', 1, 2, 3, 4});
    put(15, 0, {'v', '1', '.', '0', 0, 0xFF});
    return b;
}

Block erasedBlock() {
    Block b;
    b.fill(0xFF);
    return b;
}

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
    // A click on a list opens it; Escape closes it again with nothing chosen.
    static bool openAndClose(ComboBox* list) {
        QTest::mouseClick(list, Qt::LeftButton);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            return false;
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        return QTest::qWaitFor(
            [list] { return QApplication::activePopupWidget() == nullptr && list->hasFocus(); });
    }
    // A click on a list, then the arrow keys to one of its items and Return.
    static bool pick(ComboBox* list, const QString& item) {
        const int row = list->findText(item);
        QTest::mouseClick(list, Qt::LeftButton);
        if (row < 0 || !QTest::qWaitFor([list] { return list->view()->isVisible(); }))
            return false;
        QAbstractItemView* view = list->view();
        for (int i = 0; i < list->count() && view->currentIndex().row() != row; ++i)
            QTest::keyClick(view, view->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        return QTest::qWaitFor([list] { return !list->view()->isVisible(); });
    }
    void clickTab(int index) const {
        QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(index).center());
        QTest::qWait(20); // the layout follows the page shown
    }
    // A button, and the message box it leads to answered.
    bool pressAndAnswer(CommandButton* button) {
        const std::size_t before = boxes.shown.size();
        QTest::mouseClick(button, Qt::LeftButton);
        return clock.runUntilIdle() &&
               QTest::qWaitFor([&] { return boxes.shown.size() > before; }) && waitActive(*main);
    }
    void plant(const Block& block) {
        for (int i = 0; i < 256; ++i)
            radio.memory()[static_cast<std::size_t>(0x1F00 + i)] =
                static_cast<std::uint8_t>(block[static_cast<std::size_t>(i)]);
    }
    void expectBlock(const Block& expected) const {
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(state.Adj_Data(i / 16, i % 16), expected[static_cast<std::size_t>(i)])
                << "row " << i / 16 << ", byte " << i % 16;
    }
    // The radio as it was, with the prelude the write sends before the block.
    static emulator::Memory withPrelude(emulator::Memory m) {
        const std::array<Byte, 16> prelude = adj::Adj_Prelude();
        std::copy(prelude.begin(), prelude.end(), m.begin() + 0x0CF0);
        return m;
    }
    static void expectSameMemory(const emulator::Memory& got, const emulator::Memory& expected) {
        for (std::size_t a = 0; a < got.size(); ++a)
            ASSERT_EQ(got[a], expected[a]) << "address 0x" << std::hex << a;
    }
    void backToTheWindow() {
        auto* area = main->findChild<QMdiArea*>("MDIArea");
        ASSERT_NE(area, nullptr);
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == w; }));
    }
    // A value put into a limit box, the box left with Tab: refused with its message and the
    // focus kept, or accepted in silence; then what the box shows and both bands' limit bytes
    // (the lower limit's two, the upper's two).
    struct LimitCase {
        TextBox* box;
        const char* value;
        QString message; // empty: accepted
        const char* shown;
        std::vector<int> vhf, uhf;
    };
    enum class Entry { Typed, Pasted };
    void leaveLimitBoxes(std::span<const LimitCase> cases, Entry entry) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.value);
            boxes.shown.clear();
            if (entry == Entry::Typed) {
                ASSERT_TRUE(typeInto(c.box, c.value));
            } else {
                QTest::mouseClick(c.box, Qt::LeftButton);
                ASSERT_TRUE(QTest::qWaitFor([&] { return c.box->hasFocus(); }));
                c.box->selectAll();
                QApplication::clipboard()->setText(QString::fromUtf8(c.value));
                pressPaste(c.box);
                ASSERT_EQ(c.box->Text(), QString::fromUtf8(c.value));
            }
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
    // Everything a user does who only looks: every page, each from both sides, the keyboard's
    // focus through every control on it, then another window and back with the focus left in
    // a limit box and in a list.
    void lookEverywhere() {
        const struct {
            int tab;
            QWidget* first;
        } pages[] = {{0, w->Text1[0]},       {1, w->Text2[0]},       {2, w->Text3[0]},
                     {3, w->Text_Freq_L[0]}, {2, w->Combo_V_hpf[1]}, {1, w->Text1[5]},
                     {0, w->Text2[12]},      {3, w->Text_PON_MSG_D}};
        for (const auto& p : pages) {
            SCOPED_TRACE(p.tab);
            clickTab(p.tab);
            if (auto* list = qobject_cast<ComboBox*>(p.first))
                ASSERT_TRUE(openAndClose(list));
            else
                ASSERT_TRUE(focusInto(p.first));
            for (int i = 0; i < 60; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        }
        for (int tab : {3, 2}) {
            clickTab(tab);
            if (tab == 3)
                ASSERT_TRUE(focusInto(w->Text_Freq_H[1]));
            else
                ASSERT_TRUE(openAndClose(w->Combo_dev_dcs[0]));
            shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R));
            ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
            backToTheWindow();
        }
        EXPECT_TRUE(boxes.shown.empty()) << "nothing was typed, so nothing is refused";
    }

    frm_Adj_Txp* w = nullptr;
};

// Read, look at everything, write with no edit: the radio holds what it held, byte for byte,
// but for the prelude the write sends to 0x0CF0 first.
TEST_F(CalibrationWindowFocus, ReadLookEverywhereAndWriteChangesNoByte) {
    const struct {
        const char* name;
        Block block;
    } blocks[] = {{"field cases", fieldCaseBlock()}, {"erased", erasedBlock()}};
    for (const auto& c : blocks) {
        SCOPED_TRACE(c.name);
        plant(c.block);
        const emulator::Memory before = radio.memory();
        ASSERT_TRUE(pressAndAnswer(w->Command_read));
        ASSERT_EQ(boxes.shown.back(), "Complete reading the data from transceiver.");
        expectBlock(c.block);
        ASSERT_FALSE(HasFatalFailure());
        boxes.shown.clear();

        lookEverywhere();
        ASSERT_FALSE(HasFatalFailure());
        expectBlock(c.block);

        ASSERT_TRUE(pressAndAnswer(w->Command_Write));
        ASSERT_EQ(boxes.shown.back(), "Complete writing optional parameters to the transceiver.");
        expectSameMemory(radio.memory(), withPrelude(before));
        boxes.shown.clear();
    }
}

// The same for a calibration file: open a file made by hand, look at everything, save; the
// saved file holds the same 256 values.
TEST_F(CalibrationWindowFocus, OpenLookEverywhereAndSaveKeepsEveryValue) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto choose = [&](const QString& dialog, CommandButton* button, const char* name) {
        QTest::mouseClick(button, Qt::LeftButton);
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(dir.path());
        d->Text1->setText(QString::fromLatin1(name));
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
        ASSERT_FALSE(main->host().isLoaded(dialog));
    };
    const auto numbers = [](const std::string& text) {
        std::vector<int> v;
        std::istringstream in(text);
        for (int n; in >> n;)
            v.push_back(n);
        return v;
    };
    for (const Block& block : {fieldCaseBlock(), erasedBlock()}) {
        // Sixteen lines of sixteen numbers, each with a blank before and after it.
        std::string text;
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 16; ++c)
                text += " " + std::to_string(block[static_cast<std::size_t>(16 * r + c)]) + " ";
            text += "\r\n";
        }
        writeAll(dir.filePath("hand.adj").toStdString(), text);
        boxes.shown.clear();
        choose(forms::Form_open_adj, w->Command_open, "hand.adj");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 3000));
        ASSERT_EQ(boxes.shown.back(), "Succeed fold the optional parameters from file.");
        ASSERT_TRUE(waitActive(*main));
        boxes.shown.clear();

        lookEverywhere();
        ASSERT_FALSE(HasFatalFailure());

        const std::string saved = dir.filePath("saved.adj").toStdString();
        choose(forms::Form_save_adj, w->Command_save, "saved.adj");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 3000));
        ASSERT_EQ(boxes.shown.back(), "Complete storing optional parameters.");
        ASSERT_TRUE(waitActive(*main));
        const std::vector<int> values = numbers(readAll(saved));
        ASSERT_EQ(values.size(), 256u);
        for (std::size_t i = 0; i < 256; ++i)
            ASSERT_EQ(values[i], block[i]) << "row " << i / 16 << ", value " << i % 16;
    }
}

// One control changed as the user changes it: the write carries that field's bytes, worked out
// here by hand, and every other byte as the radio gave it.
TEST_F(CalibrationWindowFocus, OneChangedControlWritesOnlyItsOwnBytes) {
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<std::pair<int, int>> bytes; // radio address, value after the write
    } cases[] = {
        {"de-emphasis on: bit 3 of 0x61, the single filter bits kept",
         [&] {
             clickTab(2);
             ASSERT_EQ(w->Combo_Pre[1]->Text(), "OFF");
             ASSERT_TRUE(pick(w->Combo_Pre[1], "ON"));
         },
         {{0x1FBF, 0x69}}},
        {"transmit high-pass filter off: bits 0 and 1 of 0x9E",
         [&] {
             clickTab(2);
             ASSERT_EQ(w->Combo_V_hpf[0]->Text(), "ON");
             ASSERT_TRUE(pick(w->Combo_V_hpf[0], "OFF"));
         },
         {{0x1FAF, 0x9C}}},
        {"low-power UHF point 4 typed as 123",
         [&] {
             clickTab(1);
             ASSERT_TRUE(typeInto(w->Text2[4], "123"));
             QTest::keyClick(w->Text2[4], Qt::Key_Tab);
         },
         {{0x1F34, 123}}},
        {"VHF lower limit 190, beside the radio's upper limit of 200",
         [&] {
             clickTab(3);
             ASSERT_TRUE(typeInto(w->Text_Freq_L[0], "190"));
             QTest::keyClick(w->Text_Freq_L[0], Qt::Key_Tab);
         },
         {{0x1FCB, 0x01}, {0x1FCC, 0x90}}},
        {"first message line typed as X, centred",
         [&] {
             clickTab(3);
             ASSERT_TRUE(typeInto(w->Text_PON_MSG_U, "X"));
         },
         {{0x1FE0, 32}, {0x1FE1, 32}, {0x1FE2, 'X'}, {0x1FE3, 32}, {0x1FE4, 32}, {0x1FE5, 32}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plant(fieldCaseBlock());
        const emulator::Memory before = radio.memory();
        ASSERT_TRUE(pressAndAnswer(w->Command_read));
        boxes.shown.clear();
        c.change();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(pressAndAnswer(w->Command_Write));
        EXPECT_EQ(boxes.shown,
                  std::vector<QString>{"Complete writing optional parameters to the transceiver."});
        emulator::Memory expected = withPrelude(before);
        for (const auto& [address, value] : c.bytes)
            expected[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(value);
        expectSameMemory(radio.memory(), expected);
        boxes.shown.clear();
    }
}

// Each keystroke into a point box stores its number; leaving the box shows that number as the
// byte holds it, so that the box shows what a Write sends: an empty box stored 0, "007" 7.
TEST_F(CalibrationWindowFocus, LeavingAPointBoxShowsTheByteItStored) {
    const struct {
        int tab;
        TextBox* box;
        int row, col;
        const char* typed;
        const char* shown;
        int byte;
    } cases[] = {
        {0, w->Text1[3], 0, 3, "", "0", 0},          {0, w->Text2[5], 1, 5, "007", "7", 7},
        {1, w->Text1[0], 2, 0, " 12 ", "12", 12},    {2, w->Text4[9], 11, 9, "", "0", 0},
        {2, w->Text3[2], 10, 2, "0255", "255", 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " \"" + c.typed + "\"");
        clickTab(c.tab);
        ASSERT_TRUE(typeInto(c.box, c.typed));
        EXPECT_EQ(c.box->Text(), c.typed) << "as typed while the box has the focus";
        EXPECT_EQ(state.Adj_Data(c.row, c.col), c.byte);
        QTest::keyClick(c.box, Qt::Key_Tab);
        EXPECT_EQ(c.box->Text(), c.shown);
        EXPECT_EQ(state.Adj_Data(c.row, c.col), c.byte);
    }
    EXPECT_TRUE(boxes.shown.empty());

    // Left for the Write button: the radio gets the byte the box then shows.
    clickTab(0);
    ASSERT_TRUE(typeInto(w->Text1[7], "08"));
    ASSERT_TRUE(pressAndAnswer(w->Command_Write));
    EXPECT_EQ(w->Text1[7]->Text(), "8");
    EXPECT_EQ(radio.memory()[0x1F07], 8);
}

// Each keystroke into a power-on line stores it, centred in its six bytes in capitals; leaving
// the line shows it as the bytes hold it, which is what a Write sends.
TEST_F(CalibrationWindowFocus, LeavingAPowerOnLineShowsItAsStored) {
    const struct {
        TextBox* box;
        int col;
        const char* typed;
        const char* shown;
        std::vector<int> bytes;
    } cases[] = {
        {w->Text_PON_MSG_U, 0, "abc", "ABC ", {' ', 'A', 'B', 'C', ' ', ' '}},
        {w->Text_PON_MSG_D, 6, "x1", "X1 ", {' ', ' ', 'X', '1', ' ', ' '}},
    };
    clickTab(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " \"" + c.typed + "\"");
        ASSERT_TRUE(typeInto(c.box, c.typed));
        EXPECT_EQ(c.box->Text(), c.typed) << "as typed while the box has the focus";
        QTest::keyClick(c.box, Qt::Key_Tab);
        EXPECT_EQ(c.box->Text(), c.shown);
        std::vector<int> bytes;
        for (int i = 0; i < 6; ++i)
            bytes.push_back(state.Adj_Data(14, c.col + i));
        EXPECT_EQ(bytes, c.bytes);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// A point typed and the window closed at once, whichever way (its close box, its Close button,
// Ctrl+F4), is kept: the window opened again writes it.
TEST_F(CalibrationWindowFocus, ATypedPointIsKeptHoweverTheWindowIsClosed) {
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"the close box", [&] { ASSERT_TRUE(clickCloseBox(w)); }},
        {"the Close button", [&] { QTest::mouseClick(w->Command_close, Qt::LeftButton); }},
        {"Ctrl+F4", [&] { shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_F4)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        plant(fieldCaseBlock());
        const emulator::Memory before = radio.memory();
        ASSERT_TRUE(pressAndAnswer(w->Command_read));
        clickTab(1);
        ASSERT_TRUE(typeInto(w->Text2[4], "123")); // low-power UHF point 4, at 0x1F34
        way.close();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main->host().isLoaded(forms::frm_Adj_Txp); }));
        deleteClosedWindows();

        openNamed(*main, {QStringLiteral("calibration")});
        w = main->host().form<frm_Adj_Txp>(forms::frm_Adj_Txp);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
        ASSERT_TRUE(pressAndAnswer(w->Command_Write));
        emulator::Memory expected = withPrelude(before);
        expected[0x1F34] = 123;
        expectSameMemory(radio.memory(), expected);
        EXPECT_EQ(boxes.shown, (std::vector<QString>{
                                   "Complete reading the data from transceiver.",
                                   "Complete writing optional parameters to the transceiver."}));
        boxes.shown.clear();
    }
}

// Beside a limit the radio holds outside the band, a typed limit is checked against it as it
// stands: accepted where it lies on its side of it, else refused for the fault it has.
TEST_F(CalibrationWindowFocus, LimitBesideTheRadiosOutOfBandLimitGetsTheRightReason) {
    state.Adj_Data(12, 13) = 2; // VHF upper limit 200
    state.Adj_Data(12, 14) = 0;
    state.Adj_Data(13, 11) = 3; // UHF lower limit 350
    state.Adj_Data(13, 12) = 0x50;
    clickTab(2);
    clickTab(3);
    ASSERT_EQ(w->Text_Freq_H[0]->Text(), "200");
    const LimitCase cases[] = {
        {w->Text_Freq_L[0], "190", "", "190", {1, 0x90, 2, 0x00}, {3, 0x50, 4, 0x79}},
        {w->Text_Freq_L[0], "201", Low_Above_High, "130", {1, 0x30, 2, 0x00}, {3, 0x50, 4, 0x79}},
        {w->Text_Freq_H[1], "380", "", "380", {1, 0x30, 2, 0x00}, {3, 0x50, 3, 0x80}},
        {w->Text_Freq_H[1], "340", Low_Above_High, "520", {1, 0x30, 2, 0x00}, {3, 0x50, 5, 0x20}},
    };
    leaveLimitBoxes(cases, Entry::Typed);
    ASSERT_FALSE(HasFatalFailure());

    // Beside an upper limit below the band, not even the band's minimum suits as the lower one:
    // the box shows its bytes again and lets the user go to mend the upper one.
    state.Adj_Data(12, 11) = 1; // 136 to 100
    state.Adj_Data(12, 12) = 0x36;
    state.Adj_Data(12, 13) = 1;
    state.Adj_Data(12, 14) = 0;
    clickTab(2);
    clickTab(3);
    boxes.shown.clear();
    ASSERT_TRUE(typeInto(w->Text_Freq_L[0], "150"));
    QTest::keyClick(w->Text_Freq_L[0], Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{Low_Above_High});
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Text_Freq_L[0]->hasFocus(); }));
    EXPECT_EQ(w->Text_Freq_L[0]->Text(), "136");
    EXPECT_EQ(limits(12), (std::vector<int>{1, 0x36, 1, 0x00}));
    ASSERT_TRUE(typeInto(w->Text_Freq_H[0], "170"));
    QTest::keyClick(w->Text_Freq_H[0], Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(boxes.shown.size(), 1u) << "the lower box, left again, says nothing";
    EXPECT_EQ(limits(12), (std::vector<int>{1, 0x36, 1, 0x70}));

    // Beside an upper limit that is no limit ("1312": a units nibble of 12), a pasted lower one
    // of four digits is more than two bytes hold: above the band's highest frequency.
    state.Adj_Data(12, 13) = 1;
    state.Adj_Data(12, 14) = 0x3C;
    clickTab(2);
    clickTab(3);
    ASSERT_EQ(w->Text_Freq_H[0]->Text(), "1312");
    boxes.shown.clear();
    ASSERT_TRUE(focusInto(w->Text_Freq_L[0]));
    w->Text_Freq_L[0]->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1200"));
    pressPaste(w->Text_Freq_L[0]);
    ASSERT_EQ(w->Text_Freq_L[0]->Text(), "1200");
    QTest::keyClick(w->Text_Freq_L[0], Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{Low_Above_Max});
    EXPECT_EQ(w->Text_Freq_L[0]->Text(), "130");
    EXPECT_EQ(limits(12), (std::vector<int>{1, 0x30, 1, 0x3C}));
}

TEST_F(CalibrationWindowFocus, LeavingALimitBoxChecksAndStoresIt) {
    const LimitCase cases[] = {
        {w->Text_Freq_L[0], "140", "", "140", {1, 0x40, 1, 0x73}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_L[0], "129", Low_Below_Min, "130", {1, 0x30, 1, 0x73}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[0], "190", Above_Max, "180", {1, 0x30, 1, 0x80}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[0], "140", "", "140", {1, 0x30, 1, 0x40}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_L[0], "150", Low_Above_High, "130", {1, 0x30, 1, 0x40}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[1], "52", Low_Above_High, "520", {1, 0x30, 1, 0x40}, {4, 0x00, 5, 0x20}},
    };
    leaveLimitBoxes(cases, Entry::Typed);
}

// A paste is not held to the three digits typing allows: the box's leading number is the limit,
// checked, stored and shown as such.
TEST_F(CalibrationWindowFocus, PastedLimitIsTakenByItsLeadingNumber) {
    const LimitCase cases[] = {
        {w->Text_Freq_L[0], "0150", "", "150", {1, 0x50, 1, 0x73}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[0], "170x", "", "170", {1, 0x50, 1, 0x70}, {4, 0x00, 4, 0x79}},
        {w->Text_Freq_H[1], " 0470 MHz", "", "470", {1, 0x50, 1, 0x70}, {4, 0x00, 4, 0x70}},
        {w->Text_Freq_L[1], "4105", Low_Above_High, "400", {1, 0x50, 1, 0x70}, {4, 0x00, 4, 0x70}},
        {w->Text_Freq_L[0], "0129", Low_Below_Min, "130", {1, 0x30, 1, 0x70}, {4, 0x00, 4, 0x70}},
    };
    leaveLimitBoxes(cases, Entry::Pasted);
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

// Tab into a box selects its text, and what the user types then takes its place: the limit
// boxes' three digits and the power-on lines' six characters are counted as the key leaves the
// text. A selection made with the keys is typed over as well. The Write sends what the boxes
// show: the limits as two bytes each (radio 0x1FCB for VHF, 0x1FDB for UHF) and the first
// power-on line as six character codes (0x1FE0).
TEST_F(CalibrationWindowFocus, TypingOverASelectedValueReplacesIt) {
    const struct {
        TextBox* box;
        int selected; // characters selected back from the end; -1: Tab into the box
        const char* typed;
        const char* shown;
    } cases[] = {
        {w->Text_Freq_L[0], -1, "140", "140"},
        {w->Text_Freq_H[1], 1, "0", "470"},
        {w->Text_PON_MSG_U, -1, "QWERTY", "QWERTY"},
    };
    ASSERT_EQ(w->Text_Freq_H[1]->Text(), "479");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        typeOverSelection(c.box, c.selected, c.typed);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(c.box->Text(), c.shown);
    }
    EXPECT_TRUE(boxes.shown.empty());

    ASSERT_TRUE(pressAndAnswer(w->Command_Write));
    EXPECT_EQ(boxes.shown.back(), "Complete writing optional parameters to the transceiver.");
    const auto& m = radio.memory();
    EXPECT_EQ((std::vector<int>(m.begin() + 0x1FCB, m.begin() + 0x1FCD)),
              (std::vector<int>{1, 0x40}));
    EXPECT_EQ((std::vector<int>(m.begin() + 0x1FDB, m.begin() + 0x1FDF)),
              (std::vector<int>{4, 0x00, 4, 0x70}));
    EXPECT_EQ((std::vector<int>(m.begin() + 0x1FE0, m.begin() + 0x1FE6)),
              (std::vector<int>{'Q', 'W', 'E', 'R', 'T', 'Y'}));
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
