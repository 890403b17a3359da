#pragma once

// The alternative option window's controls: the pointers, how they are built, laid out and
// captioned. The window (AltOptionForm) takes them in; what they do is in alt_option_form.cpp.

#include "editors/options/option_block.h"
#include "editors/options_alt/alt_codec.h"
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

struct AltOptionControls {
    // Builds the controls as children of the window, in tab order.
    void buildControls(Form& form);
    void layOutControls(Form& form);
    // The window's caption and every control's, in the language the program shows.
    void captionControls(Form& form, bool chinese);

    Frame* Frame1 = nullptr;
    Label* Label_Tot = nullptr;
    ComboBox* Combo_tot = nullptr;
    Label* Label_Sql = nullptr;
    ComboBox* Combo_sql_le = nullptr;
    Label* Label_voice = nullptr;
    ComboBox* Combo_voice = nullptr;

    Frame* Frame_Mode = nullptr;
    OptionButton* Option_freq = nullptr;
    OptionButton* Option_chann = nullptr;
    Label* Label_Cht = nullptr;
    TextBox* Text_chann_total = nullptr;

    Frame* Frame_band = nullptr;
    OptionButton* Option_band_a = nullptr;
    OptionButton* Option_band_b = nullptr;
    CheckBox* Check_tdr = nullptr;

    Frame* Frame_Chann = nullptr;
    CheckBox* Check_chann_menu = nullptr;
    CheckBox* Check_chann_init = nullptr;
    CheckBox* Check_chann_syn = nullptr;
    Label* Label_MDF_A = nullptr;
    ComboBox* Combo_MDF_A = nullptr;
    Label* Label_MDF_B = nullptr;
    ComboBox* Combo_MDF_B = nullptr;

    Frame* Frame5 = nullptr;
    Label* Label_Stdtmf = nullptr;
    ComboBox* Combo_dtmfst = nullptr;
    Label* Label_Vox = nullptr;
    ComboBox* Combo_vox = nullptr;
    CheckBox* Check_Lock = nullptr;
    Label* Label_Abr = nullptr;
    ComboBox* Combo_abr = nullptr;
    CheckBox* Check_Autolk = nullptr;
    Label* Label_Ring = nullptr;
    ComboBox* Combo_ring = nullptr;
    CheckBox* Check_bcl = nullptr;
    Label* Label_Scan_rev = nullptr;
    ComboBox* Combo_sc_rev = nullptr;
    CheckBox* Check_Beep = nullptr;
    Label* Label_ptt_id = nullptr;
    ComboBox* Combo_ptt_id = nullptr;
    CheckBox* Check_comp = nullptr;
    Label* Label_Ptt_Lt = nullptr;
    ComboBox* Combo_ptt_lt = nullptr;
    Label* Label_save = nullptr;
    ComboBox* Combo_save = nullptr;

    Frame* Frame4 = nullptr;
    Label* Label_TX_Band = nullptr;
    ComboBox* Combo_Tdr_ab = nullptr;
    Label* Label_PF1 = nullptr;
    ComboBox* Combo_pf1 = nullptr;
    Label* Label_PF2 = nullptr;
    ComboBox* Combo_pf2 = nullptr;
    Label* Label_WT_LED = nullptr;
    ComboBox* Combo_wt_led = nullptr;
    Label* Label_RX_LED = nullptr;
    ComboBox* Combo_rx_led = nullptr;
    Label* Label_TX_LED = nullptr;
    ComboBox* Combo_tx_led = nullptr;
    Label* Label_MODE_PASS = nullptr;
    TextBox* Text_menu_pwd = nullptr;

    Frame* Frame6 = nullptr;
    CheckBox* Check_ANI = nullptr;
    CheckBox* Check_Alarm_Sound = nullptr;
    CheckBox* Check_radio = nullptr;
    CheckBox* Check_alarm_TQ7old = nullptr;

    Frame* Frame2 = nullptr;
    Label* Label_rf = nullptr;
    TextBox* Text_pvfo_d0 = nullptr;
    Label* Label_rt = nullptr;
    TextBox* Text_pvfo_d1 = nullptr;
    Label* Label4 = nullptr;
    Label* Label_tf = nullptr;
    TextBox* Text_pvfo_t0 = nullptr;
    Label* Label_tt = nullptr;
    TextBox* Text_pvfo_t1 = nullptr;
    Label* Label8 = nullptr;

    Frame* Frame_A = nullptr;
    Label* Label_Freq_a = nullptr;
    TextBox* Text_Freq_a = nullptr;
    Label* Label28 = nullptr;
    Label* Label_Txp_a = nullptr;
    ComboBox* Combo_txp_a = nullptr;
    Label* Label_r_ctdcs_a = nullptr;
    ComboBox* Combo_r_ctdcs_a = nullptr;
    Label* Label_t_ctdcs_a = nullptr;
    ComboBox* Combo_t_ctdcs_a = nullptr;
    Label* Label_wn_a = nullptr;
    ComboBox* Combo_wn_a = nullptr;
    Label* Label_step_a = nullptr;
    ComboBox* Combo_step_a = nullptr;
    Label* Label_scr_a = nullptr;
    ComboBox* Combo_scr_a = nullptr;
    Label* Label_sft_d_a = nullptr;
    ComboBox* Combo_sft_d_a = nullptr;
    ComboBox* Combo_Offset_A = nullptr;
    Label* Label_Optsig_a = nullptr;
    ComboBox* Combo_Optsig_a = nullptr;
    Label* Label_Spmute_a = nullptr;
    ComboBox* Combo_Spmute_a = nullptr;
    Label* Label_S_info_a = nullptr;
    ComboBox* Combo_S_info_a = nullptr;

    Frame* Frame_B = nullptr;
    Label* Label_Freq_b = nullptr;
    TextBox* Text_Freq_b = nullptr;
    Label* Label33 = nullptr;
    Label* Label_txp_b = nullptr;
    ComboBox* Combo_txp_b = nullptr;
    Label* Label_r_ctdcs_b = nullptr;
    ComboBox* Combo_r_ctdcs_b = nullptr;
    Label* Label_t_ctdcs_b = nullptr;
    ComboBox* Combo_t_ctdcs_b = nullptr;
    Label* Label_wn_b = nullptr;
    ComboBox* Combo_wn_b = nullptr;
    Label* Label_step_b = nullptr;
    ComboBox* Combo_step_b = nullptr;
    Label* Label_scr_b = nullptr;
    ComboBox* Combo_scr_b = nullptr;
    Label* Label_sft_d_b = nullptr;
    ComboBox* Combo_sft_d_b = nullptr;
    ComboBox* Combo_offset_b = nullptr;
    Label* Label_OptSig_b = nullptr;
    ComboBox* Combo_OptSig_b = nullptr;
    Label* Label_Spmute_b = nullptr;
    ComboBox* Combo_Spmute_b = nullptr;
    Label* Label_S_info_b = nullptr;
    ComboBox* Combo_S_info_b = nullptr;

    CommandButton* Command_read = nullptr;
    CommandButton* Command_Write = nullptr;
    CommandButton* Command_def = nullptr;
    CommandButton* Command_save = nullptr;
    CommandButton* Command_open = nullptr;
    CommandButton* Command_close = nullptr;
    ProgressBar* ProgressBar1 = nullptr;
    Label* Label_tr_count = nullptr;
    TimerControl* Timer4 = nullptr;

    // The controls of one VFO side, by list.
    struct VfoControls {
        VfoSide side;
        TextBox* freq;
        std::array<std::pair<alt::AltList, ComboBox*>, alt::Vfo_List_Count> lists;
        ComboBox* list(alt::AltList l) const;
    };

    // The controls each key of the option block names, for the code they share.
    std::array<std::pair<alt::AltList, ComboBox*>, alt::Option_List_Count> optionLists_{};
    std::array<std::pair<alt::AltCheck, CheckBox*>, alt::Check_Count> optionChecks_{};
    VfoControls sideA_{};
    VfoControls sideB_{};
};

} // namespace zepha
