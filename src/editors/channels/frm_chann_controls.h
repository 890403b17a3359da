#pragma once

// The channel window's controls: the pointers, how they are built, captioned and placed, and how
// wide the grid's columns are. The window (frm_chann) takes them in; what they do is in
// frm_chann.cpp.

#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/text_box.h"
#include "shell/program_state.h"

namespace zepha {

struct FrmChannControls {
    // Builds the controls as children of the window, in tab order.
    void buildControls(Form& form);
    // The window's caption, the buttons' and the grid's title row, in the language the program
    // shows.
    void captionControls(Form& form, bool chinese);
    // Each column at least as wide as the widest text its cells can show.
    void fitColumns(const ProgramState& s);
    // Every control in its place in a window of this size.
    void placeControls(int width, int height);

    Grid* MSF_Chann = nullptr;
    TextBox* Text_Edit = nullptr;
    ComboBox* Combo_edit = nullptr;
    CommandButton* Command_Clear = nullptr;
    CommandButton* Command_close = nullptr;
    CommandButton* Command_read = nullptr;
    CommandButton* Command_Write = nullptr;
    ProgressBar* ProgressBar1 = nullptr;
    Label* Label_tr_count = nullptr;
    Label* Label_chann = nullptr;
};

} // namespace zepha
