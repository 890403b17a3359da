#pragma once

// The options window's controls: the pointers, how they are built, laid out and captioned.
// The window (frm_option) takes them in; what they do is in frm_option.cpp. The controls the
// alternative option window has too are declared once, in option_rows.h.

#include "editors/options/option_block.h"
#include "editors/options/option_rows.h"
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

struct FrmOptionControls : option_rows::SharedControls {
    // Builds the controls as children of the window, in tab order.
    void buildControls(Form& form);
    void layOutControls(Form& form);
    // The window's caption and every control's, in the language the program shows.
    void captionControls(Form& form, bool chinese);

    // The controls of this window alone.
    ComboBox* Combo_sql = nullptr;
    Label* Label_alarm_mode = nullptr;
    ComboBox* Combo_AL_Mode = nullptr;
    Label* Label_Band_A = nullptr;
    ComboBox* Combo_Band_A = nullptr;
    Label* Label_Range_A = nullptr;
    TextBox* Text_Range_A = nullptr;
    Label* Label_Offset_A = nullptr;
    Label* Label_Band_B = nullptr;
    ComboBox* Combo_Band_B = nullptr;
    Label* Label_Range_B = nullptr;
    TextBox* Text_Range_B = nullptr;
    Label* Label_Offset_B = nullptr;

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
