#pragma once

#include "../../shell_ui/radio_window_fixture.h"

#include "editors/channels/frm_chann.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "shell/memory_map.h"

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

    MemImage startImage; // the image as start-up leaves it

    frm_chann* w = nullptr;
    Grid* grid = nullptr;
    TextBox* text = nullptr;
    ComboBox* combo = nullptr;
};

} // namespace zepha::test
