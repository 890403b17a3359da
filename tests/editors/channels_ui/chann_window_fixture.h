#pragma once

#include "support/radio_window_fixture.h"

#include "editors/channels/frm_chann.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "shell/memory_map.h"

#include <QScrollBar>
#include <QTest>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace zepha::test {

using Record = std::array<int, 16>;

// Two channels as the radio keeps them: a VHF one with tones, flags and a name, and a UHF one.
//   145.00000, tx 145.60000, rx 88.5, tx D023N, VHF code 3, LOW, N, BOT, busy lock, scan off
inline constexpr Record Vhf_Channel = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14,
                                       0x75, 0x03, 0x01, 0x00, 0x02, 0x00, 0x01, 0x09};
//   435.00000, no tx, rx OFF, UHF code 1, HIGH, W, scan add
inline constexpr Record Uhf_Channel = {0x00, 0x00, 0x50, 0x43, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x00, 0x44};

// Channels a radio may hold that the grid cannot show as they are, on channels 8 to 11 and 127
// of a memory laid out as the radio's (records at 0x0000, names at 0x1000).
inline void plantOddChannels(emulator::Memory& m) {
    auto put = [&m](int address, std::initializer_list<int> bytes) {
        for (int b : bytes)
            m[static_cast<std::size_t>(address++)] = static_cast<std::uint8_t>(b);
    };
    // Receive frequency with a digit above 9; transmit 435 MHz on a VHF row; receive tone 0 0
    // (OFF), transmit tone 0x9034 (no item of the list); signalling code nibble 15; reserved
    // byte 0x5A; power 0xF6 (HIGH); flags 0xB5 (bits 4, 5 and 7, BOT, scan, narrow). The name
    // holds small letters, a blank and a gap, and bytes after the sixth.
    put(0x0080, {0x3A, 0x12, 0x50, 0x14, 0x00, 0x00, 0x50, 0x43, 0x00, 0x00, 0x34, 0x90, 0x0F, 0x5A,
                 0xF6, 0xB5});
    put(0x1080, {0x41, 0x61, 0x20, 0x42, 0xFF, 0x43, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Band nibble 2 (no band shown); DCS number 211 (no code); a transmit tone with one 0xFF. No
    // name, though letters follow the 0xFF.
    put(0x0090, {0x00, 0x00, 0x50, 0x43, 0x00, 0x00, 0x50, 0x43, 0xD3, 0x00, 0x05, 0xFF, 0x2E, 0x00,
                 0x01, 0x44});
    put(0x1090, {0xFF, 'A', 'B'});
    // An empty channel with the rest of an old one behind its 0xFF, and its old name.
    put(0x00A0, {0xFF, 0x12, 0x34, 0x56, 0x00, 0x00, 0x50, 0x14, 0x9E, 0x02, 0xFF, 0xFF, 0x01, 0x00,
                 0x00, 0x44});
    put(0x10A0, {'G', 'H', 'O', 'S', 'T'});
    // 100 MHz on a VHF row (outside its limits); no transmit frequency, but tone bytes behind it;
    // power's high nibble 1.
    put(0x00B0, {0x00, 0x00, 0x00, 0x10, 0xFF, 0x11, 0x22, 0x33, 0x9E, 0x02, 0x12, 0x34, 0x00, 0x00,
                 0x10, 0x4C});
    // The last channel: UHF off the raster, transmit 145 MHz (outside UHF), a tone whose high
    // byte is 0x85, every flag bit set.
    put(0x07F0, {0x13, 0x00, 0x50, 0x43, 0x00, 0x00, 0x50, 0x14, 0x10, 0x85, 0x9E, 0x02, 0x13, 0x00,
                 0x01, 0xFF});
    put(0x17F0, {'L', 'A', 'S', 'T', '9', '9'});
}

// Every channel and name erased.
inline void eraseChannels(emulator::Memory& m) {
    std::fill(m.begin(), m.begin() + 0x0800, 0xFF);
    std::fill(m.begin() + 0x1000, m.begin() + 0x1800, 0xFF);
}

// The grid rows of the channels planted by plantOddChannels.
inline constexpr int Odd_Rows[] = {9, 10, 11, 12, 128};

// The started main window with its channel editor, driven through the editor's controls. The
// serial lines of its windows lead to the emulated radio, under a virtual clock.
class ChannWindowTest : public RadioWindowTest {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        startImage = state->Mem_Image;
        reopen();
    }

public:
    // Opens the editor afresh, as the Channel Information menu entry does.
    void reopen() {
        main->Channel_edit_Click();
        attach();
    }
    // Takes the editor that is open now, as another window opened it.
    void attach() {
        deleteClosedWindows();
        w = main->host().form<frm_chann>(forms::frm_chann);
        ASSERT_NE(w, nullptr);
        grid = w->findChild<Grid*>("MSF_Chann");
        text = w->findChild<TextBox*>("Text_Edit");
        combo = w->findChild<ComboBox*>("Combo_edit");
        ASSERT_TRUE(grid && text && combo);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }

    void putRecord(int n, const Record& bytes) {
        for (int c = 0; c < 16; ++c)
            state->Mem_Image(n, c) = static_cast<Int16>(bytes[static_cast<std::size_t>(c)]);
    }
    void putName(int n, const std::string& name) {
        for (int c = 0; c < 16; ++c)
            state->Mem_Image(memmap::Name_Rows.first + n, c) =
                static_cast<Int16>(c < static_cast<int>(name.size()) ? name[c] : 0xFF);
    }
    static Record nameBytes(const std::string& name) {
        Record r{};
        for (std::size_t c = 0; c < r.size(); ++c)
            r[c] = c < name.size() ? name[c] : 0xFF;
        return r;
    }
    Record record(int n) const { return rowOf(n); }
    Record nameRow(int n) const { return rowOf(memmap::Name_Rows.first + n); }
    Record rowOf(int row) const {
        Record r{};
        for (int c = 0; c < 16; ++c)
            r[static_cast<std::size_t>(c)] = state->Mem_Image(row, c);
        return r;
    }

    // Cells 1..12 of a grid row.
    std::vector<QString> cells(int r) const {
        std::vector<QString> out;
        for (int c = 1; c <= 12; ++c)
            out.push_back(grid->TextMatrix(r, c));
        return out;
    }

    // A mouse click on a cell, scrolled into view first.
    void click(int r, int c) {
        const QModelIndex index = grid->model()->index(r - 1, c);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    // Opens the text box over a cell and types into it, in place of the cell's text.
    void typeInto(int r, int c, const QString& typed) {
        click(r, c);
        ASSERT_TRUE(text->isVisible()) << "no text box over " << r << "," << c;
        if (typed.isEmpty())
            QTest::keyClick(text, Qt::Key_Backspace);
        else
            QTest::keyClicks(text, typed);
    }
    // A choice in the open list, as the user makes it.
    void choose(const QString& item) {
        ASSERT_TRUE(combo->isVisible());
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    void enter(QWidget* editor) { QTest::keyClick(editor, Qt::Key_Return); }

    // Looks at the channels as a user does: page by page to the last one and back; on each of
    // `rows`, every cell opened in its editor and left with no change (a click on the next one),
    // then Enter along the row from the receive frequency as far as it goes, and the keyboard
    // along the row; last, an editor scrolled out of view and then left.
    template <class Rows> void visitGrid(const Rows& rows) {
        click(1, 0);
        for (int i = 0; i < 40 && grid->Row() < grid->Rows() - 1; ++i)
            QTest::keyClick(grid, Qt::Key_PageDown);
        EXPECT_EQ(grid->Row(), grid->Rows() - 1) << "paged to the last channel";
        for (int i = 0; i < 40 && grid->Row() > 1; ++i)
            QTest::keyClick(grid, Qt::Key_PageUp);
        for (int r : rows) {
            for (int c = 1; c <= 12; ++c)
                click(r, c);
            click(r, 2);
            for (int i = 0; i < 12 && (text->isVisible() || combo->isVisible()); ++i)
                enter(text->isVisible() ? static_cast<QWidget*>(text) : combo);
            click(r, 0);
            for (int c = 0; c < 12; ++c)
                QTest::keyClick(grid, Qt::Key_Right);
        }
        click(*std::begin(rows), 12);
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        EXPECT_FALSE(text->isVisible());
        click(grid->Rows() - 1, 0);
    }

    MemImage startImage; // the image as start-up leaves it

    frm_chann* w = nullptr;
    Grid* grid = nullptr;
    TextBox* text = nullptr;
    ComboBox* combo = nullptr;
};

} // namespace zepha::test
