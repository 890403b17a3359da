#pragma once

// The two-tone window's controls: the pointers of its two pages, how they are built, laid out,
// captioned and sized. The window (frm_2tone) takes them in; what they do is in frm_2tone.cpp.

#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"

namespace zepha {

class ProgramFrame;

struct FrmTone2Controls {
    // Builds the pages' controls as children of the window, in tab order.
    void buildControls(QWidget& form);
    // Each page's layout, on its frame.
    void layOutControls();
    // The window's caption, its tabs' and every control's, in the language the program shows.
    void captionControls(Form& form, TabStrip& tabs);
    // Each grid's columns as wide as the widest text their cells take, in either language; the
    // decode grid within the main window.
    void sizeGrids(const ProgramFrame& main);

    // Encode page.
    Frame* Frame_encode = nullptr;
    Grid* MSF_Encode = nullptr;
    TextBox* Text_Encode = nullptr;
    Label* Label_1st = nullptr;
    ComboBox* Combo_Enc_ys1 = nullptr;
    Label* Label_2nd = nullptr;
    ComboBox* Combo_Enc_ys2 = nullptr;
    Label* Label_gap = nullptr;
    ComboBox* Combo_enc_ys3 = nullptr;

    // Decode page.
    Frame* Frame_Decode = nullptr;
    Grid* MSF_Decode = nullptr;
    ComboBox* Combo_Decode = nullptr;
    Frame* Frame_Dec_xx = nullptr;
    Label* Label_A_tone = nullptr;
    TextBox* Text_A = nullptr;
    Label* Label_B_Tone = nullptr;
    TextBox* Text_B = nullptr;
    Label* Label_C_Tone = nullptr;
    TextBox* Text_C = nullptr;
    Label* Label_D_Tone = nullptr;
    TextBox* Text_D = nullptr;
    Label* Label_Reset = nullptr;
    ComboBox* Combo_Dec_Res_Time = nullptr;
};

} // namespace zepha
