#pragma once

#include "support/grid_clicks.h"
#include "support/radio_window_fixture.h"

#include "editors/fm/frm_fm.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"

#include <QTest>

#include <string>
#include <vector>

namespace zepha::test {

// The started main window with the FM editor opened through the main window's FM opener, the
// emulated radio on its serial port under a virtual clock.
class FmWindowTest : public RadioWindowTest {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        reopen();
    }

public:
    void reopen() {
        main->Open_FM_Editor();
        deleteClosedWindows();
        w = main->host().form<frm_FM>(forms::frm_FM);
        ASSERT_NE(w, nullptr);
        grid = w->MSF_Chann;
        text = w->Text_Edit;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }

    // The frequency and name cells of grid row r.
    std::vector<QString> cells(int r) const {
        return {grid->TextMatrix(r, 1), grid->TextMatrix(r, 2)};
    }
    std::vector<QString> limits() const {
        return {w->Text_pvfo1_A->Text(), w->Text_pvfo2_A->Text(), w->Text_pvfo1_B->Text(),
                w->Text_pvfo2_B->Text()};
    }

    // A mouse click on a cell, scrolled into view first.
    void click(int r, int c) { clickCell(grid, r, c); }
    // Opens the text box over a cell and types into it, in place of the cell's text.
    void typeInto(int r, int c, const QString& typed) {
        click(r, c);
        ASSERT_TRUE(text->isVisible()) << "no text box over " << r << "," << c;
        if (typed.isEmpty())
            QTest::keyClick(text, Qt::Key_Backspace);
        else
            QTest::keyClicks(text, typed);
    }

    // The identification an FM read brings: 136 to 174 MHz for both bands.
    void identify() {
        state->Band_A_Low = state->Band_B_Low = state->Freq_Low = 136;
        state->Band_A_High = state->Band_B_High = state->Freq_High = 175;
    }

    frm_FM* w = nullptr;
    Grid* grid = nullptr;
    TextBox* text = nullptr;
};

} // namespace zepha::test
