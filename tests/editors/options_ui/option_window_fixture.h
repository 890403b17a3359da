#pragma once

#include "support/radio_window_fixture.h"

#include "editors/options/frm_option.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"

#include <memory>
#include <vector>

namespace zepha::test {

// The main window on the start-up image with the emulated radio on its serial port, under a
// virtual clock; the options window opens from the Edit menu.
class OptionWindowTest : public RadioWindowTest {
protected:
    void SetUp() override { RadioWindowTest::SetUp(); }

    frm_option* open() {
        action("Optional_edit")->trigger();
        return main->host().form<frm_option>(forms::frm_option);
    }

    // Option byte i, and byte j of a VFO record (side A at row 240, side B at row 242).
    Int16& opt(int i) { return state->Mem_Image(226 + i / 16, i % 16); }
    Int16& vfoA(int j) { return state->Mem_Image(240 + j / 16, j % 16); }
    Int16& vfoB(int j) { return state->Mem_Image(242 + j / 16, j % 16); }
    std::vector<int> optionBytes() const { return rowBytes(226, 229); }
    std::vector<int> vfoBytes(int firstRow) const { return rowBytes(firstRow, firstRow + 1); }
    std::vector<int> rowBytes(int first, int last) const {
        std::vector<int> v;
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 16; ++c)
                v.push_back(state->Mem_Image(r, c));
        return v;
    }
    void fillRows(int first, int last, Int16 value) {
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 16; ++c)
                state->Mem_Image(r, c) = value;
    }

    int promptCount(const QString& text) const {
        int n = 0;
        for (const Prompt& p : prompts.shown())
            n += p.text == text ? 1 : 0;
        return n;
    }
};

inline const QString Chann_Total_Warning = QStringLiteral("Channel select from 1 to 128 .");
inline const QString Out_Of_Range_Warning = QStringLiteral("当前工作频率超出范围 ！");

} // namespace zepha::test
