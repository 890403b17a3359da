#pragma once

// The options window's controls: the pointers, how they are built, laid out and captioned.
// The window (frm_option) takes them in; what they do is in frm_option.cpp.

#include "editors/options/option_block.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/progress_bar.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"

#include <array>
#include <utility>

namespace zepha {

struct FrmOptionControls {
    // Builds the controls as children of the window, in tab order.
    void buildControls(Form& form);
    void layOutControls(Form& form);
    // The window's caption and every control's, in the language the program shows.
    void captionControls(Form& form, bool chinese);

    Frame* Frame1 = nullptr;
    Label* Label_Tot = nullptr;
    ComboBox* Combo_tot = nullptr;
    Label* Label_Sql = nullptr;
    ComboBox* Combo_sql = nullptr;
    Label* Label_voice = nullptr;
    ComboBox* Combo_voice = nullptr;
    Label* Label_Vox = nullptr;
    ComboBox* Combo_vox = nullptr;
    Label* Label_Abr = nullptr;
    ComboBox* Combo_abr = nullptr;

    Frame* Frame_Mode = nullptr;
    OptionButton* Option_freq = nullptr;
    OptionButton* Option_chann = nullptr;
    Label* Label_Cht = nullptr;
    TextBox* Text_chann_total = nullptr;

    Frame* Frame_band = nullptr;
    OptionButton* Option_band_a = nullptr;
    OptionButton* Option_band_b = nullptr;
    CheckBox* Check_tdr = nullptr;
    Label* Label_TX_Band = nullptr;
    ComboBox* Combo_Tdr_ab = nullptr;

    Frame* Frame_Chann = nullptr;
    CheckBox* Check_chann_menu = nullptr;
    CheckBox* Check_chann_init = nullptr;
    CheckBox* Check_chann_syn = nullptr;
    Label* Label_MDF_A = nullptr;
    ComboBox* Combo_MDF_A = nullptr;
    Label* Label_MDF_B = nullptr;
    ComboBox* Combo_MDF_B = nullptr;

    Frame* Frame5 = nullptr;
    CheckBox* Check_Beep = nullptr;
    CheckBox* Check_Autolk = nullptr;
    CheckBox* Check_bcl = nullptr;
    CheckBox* Check_Lock = nullptr;
    Label* Label_Stdtmf = nullptr;
    ComboBox* Combo_dtmfst = nullptr;
    Label* Label_Scan_rev = nullptr;
    ComboBox* Combo_sc_rev = nullptr;
    Label* Label_ptt_id = nullptr;
    ComboBox* Combo_ptt_id = nullptr;
    Label* Label_Ptt_Lt = nullptr;
    ComboBox* Combo_ptt_lt = nullptr;
    Label* Label_save = nullptr;
    ComboBox* Combo_save = nullptr;

    Frame* Frame6 = nullptr;
    Label* Label_alarm_mode = nullptr;
    ComboBox* Combo_AL_Mode = nullptr;
    Label* Label_MODE_PASS = nullptr;
    TextBox* Text_menu_pwd = nullptr;
    CheckBox* Check_Alarm_Sound = nullptr;
    CheckBox* Check_radio = nullptr;

    Frame* Frame_A = nullptr;
    Label* Label_Freq_a = nullptr;
    TextBox* Text_Freq_a = nullptr;
    Label* Label_Band_A = nullptr;
    ComboBox* Combo_Band_A = nullptr;
    Label* Label_Range_A = nullptr;
    TextBox* Text_Range_A = nullptr;
    Label* Label_Offset_A = nullptr;
    ComboBox* Combo_Offset_A = nullptr;
    Label* Label_r_ctdcs_a = nullptr;
    ComboBox* Combo_r_ctdcs_a = nullptr;
    Label* Label_t_ctdcs_a = nullptr;
    ComboBox* Combo_t_ctdcs_a = nullptr;
    Label* Label_Txp_a = nullptr;
    ComboBox* Combo_txp_a = nullptr;
    Label* Label_wn_a = nullptr;
    ComboBox* Combo_wn_a = nullptr;
    Label* Label_sft_d_a = nullptr;
    ComboBox* Combo_sft_d_a = nullptr;
    Label* Label_step_a = nullptr;
    ComboBox* Combo_step_a = nullptr;
    Label* Label_S_info_a = nullptr;
    ComboBox* Combo_S_info_a = nullptr;
    Label* Label_Spmute_a = nullptr;
    ComboBox* Combo_Spmute_a = nullptr;
    Label* Label_Optsig_a = nullptr;
    ComboBox* Combo_Optsig_a = nullptr;

    Frame* Frame_B = nullptr;
    Label* Label_Freq_b = nullptr;
    TextBox* Text_Freq_b = nullptr;
    Label* Label_Band_B = nullptr;
    ComboBox* Combo_Band_B = nullptr;
    Label* Label_Range_B = nullptr;
    TextBox* Text_Range_B = nullptr;
    Label* Label_Offset_B = nullptr;
    ComboBox* Combo_offset_b = nullptr;
    Label* Label_r_ctdcs_b = nullptr;
    ComboBox* Combo_r_ctdcs_b = nullptr;
    Label* Label_t_ctdcs_b = nullptr;
    ComboBox* Combo_t_ctdcs_b = nullptr;
    Label* Label_txp_b = nullptr;
    ComboBox* Combo_txp_b = nullptr;
    Label* Label_wn_b = nullptr;
    ComboBox* Combo_wn_b = nullptr;
    Label* Label_sft_d_b = nullptr;
    ComboBox* Combo_sft_d_b = nullptr;
    Label* Label_step_b = nullptr;
    ComboBox* Combo_step_b = nullptr;
    Label* Label_S_info_b = nullptr;
    ComboBox* Combo_S_info_b = nullptr;
    Label* Label_Spmute_b = nullptr;
    ComboBox* Combo_Spmute_b = nullptr;
    Label* Label_OptSig_b = nullptr;
    ComboBox* Combo_OptSig_b = nullptr;

    CommandButton* Command_def = nullptr;
    CommandButton* Command_close = nullptr;
    CommandButton* Command_read = nullptr;
    CommandButton* Command_Write = nullptr;
    ProgressBar* ProgressBar1 = nullptr;
    Label* Label_tr_count = nullptr;
    TimerControl* Timer4 = nullptr;

    // The controls of one VFO side, for the code both sides share.
    struct VfoSideControls {
        VfoSide side;
        TextBox* freq;
        ComboBox* band;
        TextBox* range;
        std::array<std::pair<VfoList, ComboBox*>, 10> lists; // every list but the band's
        ComboBox* list(VfoList l) const;
    };

    // The controls each key of the option block names, for the code they share.
    std::array<std::pair<OptionList, ComboBox*>, 14> optionLists_{};
    std::array<std::pair<OptionCheck, CheckBox*>, 5> optionChecks_{};
    std::array<std::pair<OptionFlag, CheckBox*>, 4> optionFlags_{};
    VfoSideControls sideA_{};
    VfoSideControls sideB_{};
};

} // namespace zepha
