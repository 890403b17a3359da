#pragma once

// The five-tone window's controls: the pointers of its three pages, how they are built, laid
// out, captioned and sized. The window (frm_5tone) takes them in; what they do is in
// frm_5tone.cpp.

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "shell/program_state.h"

#include <array>

namespace zepha {

class ProgramFrame;

struct FrmTone5Controls {
    // The encode grid's column that names a row's standard.
    static constexpr int Enc_Std_Col = 5;

    // Builds the pages' controls as children of the window, in tab order.
    void buildControls(QWidget& form);
    // Each page's layout, on its frame.
    void layOutControls();
    // The window's caption, its tabs' and every control's, in the language the program shows.
    void captionControls(Form& form, TabStrip& tabs, bool chinese);
    // Each grid's columns as wide as the widest text their cells take, in either language (the
    // call type names among them); the decode grid within the main window.
    void sizeGrids(const ProgramState& s, const ProgramFrame& main);

    // Standard page.
    Frame* Frame_std = nullptr;
    Grid* MSF_Chann = nullptr;
    ComboBox* Combo_edit = nullptr;
    Label* Label_std_name = nullptr;
    ComboBox* Combo_stxh = nullptr;
    std::array<Label*, 16> Label_code{};
    std::array<Label*, 16> Label_freq{};

    // Encode page.
    Frame* Frame_encode = nullptr;
    Grid* MSF_Encode = nullptr;
    TextBox* Text_Encode = nullptr;
    ComboBox* Combo_Encode = nullptr;
    Label* Label_enc_ys1 = nullptr;
    ComboBox* Combo_Enc_ys1 = nullptr;
    Label* Label_enc_ys2 = nullptr;
    ComboBox* Combo_Enc_ys2 = nullptr;
    Label* Label_enc_ys3 = nullptr;
    ComboBox* Combo_enc_ys3 = nullptr;
    Label* Label_enc_ys4 = nullptr;
    ComboBox* Combo_Enc_ys4 = nullptr;

    // Decode page.
    Frame* Frame_Decode = nullptr;
    Grid* MSF_Decode = nullptr;
    TextBox* Text_Decode = nullptr;
    ComboBox* Combo_Decode = nullptr;
    Frame* Frame_Dec_xx = nullptr;
    Label* Label_Disp = nullptr;
    Label* Label_led = nullptr;
    Label* Label_ctrl = nullptr;
    Label* Label_Tishi = nullptr;
    Label* Label9 = nullptr;
    std::array<Label*, 5> Label_zh{}; // Label16 .. Label20
    std::array<Label*, 3> Label_F{};  // Label_F1 .. Label_F3
    std::array<CheckBox*, 3> Check_Disp{};
    std::array<CheckBox*, 3> Check_Led{};
    std::array<CheckBox*, 3> Check_Kz{};
    std::array<CheckBox*, 3> Check_Ts{};
    std::array<std::array<CheckBox*, 3>, 5> Check_zh{}; // Check_zh0 .. Check_zh4
    Label* Label_Reset_time = nullptr;
    ComboBox* Combo_Dec_Res_Time = nullptr;
    CheckBox* Check_Dec_back = nullptr;
    CheckBox* Check_Dec_Bcl = nullptr;
    Label* Label8 = nullptr;
    ComboBox* Combo_Dec_Back_Time = nullptr;
};

} // namespace zepha
