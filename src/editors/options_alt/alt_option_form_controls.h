#pragma once

// The alternative option window's controls: the pointers, how they are built, laid out and
// captioned. The window (AltOptionForm) takes them in; what they do is in alt_option_form.cpp.
// The controls the options window has too are declared once, in option_rows.h.

#include "editors/options/option_block.h"
#include "editors/options/option_rows.h"
#include "editors/options_alt/alt_codec.h"
#include "link/file_editor_controls.h"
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

struct AltOptionControls : option_rows::SharedControls, FileEditorControls {
    // Builds the controls as children of the window, in tab order.
    void buildControls(Form& form);
    void layOutControls(Form& form);
    // The window's caption and every control's, in the language the program shows.
    void captionControls(Form& form, bool chinese);

    // The controls of this window alone.
    ComboBox* Combo_sql_le = nullptr;
    Label* Label_Ring = nullptr;
    ComboBox* Combo_ring = nullptr;
    CheckBox* Check_comp = nullptr;

    Frame* Frame4 = nullptr;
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
    CheckBox* Check_ANI = nullptr;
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

    Label* Label28 = nullptr;
    Label* Label_scr_a = nullptr;
    ComboBox* Combo_scr_a = nullptr;
    Label* Label33 = nullptr;
    Label* Label_scr_b = nullptr;
    ComboBox* Combo_scr_b = nullptr;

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
