#pragma once

#include "editors/options/option_block.h"
#include "editors/options/option_rules.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/bindings.h"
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
#include "shell/data_ref.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zepha {

class ProgramFrame;

// The optional features editor: the option block and the two VFO records of the image. Each
// control is bound once to its field of the image (fields_): the display fills every control from
// the image and changes none of it; every accepted edit of the user stores its control through
// that table at once, into its own field's bytes only.
class frm_option : public Form {
    Q_OBJECT

public:
    frm_option(FormHost& host, ProgramFrame& main);
    ~frm_option() override;

    void Form_Load() override;
    void Form_Activate() override;
    void showData() const override;
    void Form_Unload(bool& cancel) override;

    // Shows the image in every field. Showing stores nothing and runs no check: the bytes stay
    // as they are until the user changes the field that shows them.
    // With keepRefused, a value a check refused stays as the user typed it (see showAllButRefused).
    void Disp_Option(const ProgramState& s, bool keepRefused = false) const;

    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }

    void Command_def_Click();
    void Command_close_Click();

    // The editor's own transfer and option file, which the window carries as designed but no
    // control offers and nothing calls: its Read and Write buttons stay hidden, nothing opens
    // its file dialogs, and Timer4, which would serve their requests, is never started.
    void Command_read_Click();
    void Command_Write_Click();
    void Show_Open_Dialog();
    void Show_Save_Dialog();
    void Timer4_Timer();
    void Load_From_File();
    void Save_To_File();

    bool busy() const { return link_->busy(); }

    Frame* Frame1;
    Label* Label_Tot;
    ComboBox* Combo_tot;
    Label* Label_Sql;
    ComboBox* Combo_sql;
    Label* Label_voice;
    ComboBox* Combo_voice;
    Label* Label_Vox;
    ComboBox* Combo_vox;
    Label* Label_Abr;
    ComboBox* Combo_abr;

    Frame* Frame_Mode;
    OptionButton* Option_freq;
    OptionButton* Option_chann;
    Label* Label_Cht;
    TextBox* Text_chann_total;

    Frame* Frame_band;
    OptionButton* Option_band_a;
    OptionButton* Option_band_b;
    CheckBox* Check_tdr;
    Label* Label_TX_Band;
    ComboBox* Combo_Tdr_ab;

    Frame* Frame_Chann;
    CheckBox* Check_chann_menu;
    CheckBox* Check_chann_init;
    CheckBox* Check_chann_syn;
    Label* Label_MDF_A;
    ComboBox* Combo_MDF_A;
    Label* Label_MDF_B;
    ComboBox* Combo_MDF_B;

    Frame* Frame5;
    CheckBox* Check_Beep;
    CheckBox* Check_Autolk;
    CheckBox* Check_bcl;
    CheckBox* Check_Lock;
    Label* Label_Stdtmf;
    ComboBox* Combo_dtmfst;
    Label* Label_Scan_rev;
    ComboBox* Combo_sc_rev;
    Label* Label_ptt_id;
    ComboBox* Combo_ptt_id;
    Label* Label_Ptt_Lt;
    ComboBox* Combo_ptt_lt;
    Label* Label_save;
    ComboBox* Combo_save;

    Frame* Frame6;
    Label* Label_alarm_mode;
    ComboBox* Combo_AL_Mode;
    Label* Label_MODE_PASS;
    TextBox* Text_menu_pwd;
    CheckBox* Check_Alarm_Sound;
    CheckBox* Check_radio;

    Frame* Frame_A;
    Label* Label_Freq_a;
    TextBox* Text_Freq_a;
    Label* Label_Band_A;
    ComboBox* Combo_Band_A;
    Label* Label_Range_A;
    TextBox* Text_Range_A;
    Label* Label_Offset_A;
    ComboBox* Combo_Offset_A;
    Label* Label_r_ctdcs_a;
    ComboBox* Combo_r_ctdcs_a;
    Label* Label_t_ctdcs_a;
    ComboBox* Combo_t_ctdcs_a;
    Label* Label_Txp_a;
    ComboBox* Combo_txp_a;
    Label* Label_wn_a;
    ComboBox* Combo_wn_a;
    Label* Label_sft_d_a;
    ComboBox* Combo_sft_d_a;
    Label* Label_step_a;
    ComboBox* Combo_step_a;
    Label* Label_S_info_a;
    ComboBox* Combo_S_info_a;
    Label* Label_Spmute_a;
    ComboBox* Combo_Spmute_a;
    Label* Label_Optsig_a;
    ComboBox* Combo_Optsig_a;

    Frame* Frame_B;
    Label* Label_Freq_b;
    TextBox* Text_Freq_b;
    Label* Label_Band_B;
    ComboBox* Combo_Band_B;
    Label* Label_Range_B;
    TextBox* Text_Range_B;
    Label* Label_Offset_B;
    ComboBox* Combo_offset_b;
    Label* Label_r_ctdcs_b;
    ComboBox* Combo_r_ctdcs_b;
    Label* Label_t_ctdcs_b;
    ComboBox* Combo_t_ctdcs_b;
    Label* Label_txp_b;
    ComboBox* Combo_txp_b;
    Label* Label_wn_b;
    ComboBox* Combo_wn_b;
    Label* Label_sft_d_b;
    ComboBox* Combo_sft_d_b;
    Label* Label_step_b;
    ComboBox* Combo_step_b;
    Label* Label_S_info_b;
    ComboBox* Combo_S_info_b;
    Label* Label_Spmute_b;
    ComboBox* Combo_Spmute_b;
    Label* Label_OptSig_b;
    ComboBox* Combo_OptSig_b;

    CommandButton* Command_def;
    CommandButton* Command_close;
    CommandButton* Command_read;
    CommandButton* Command_Write;
    ProgressBar* ProgressBar1;
    Label* Label_tr_count;
    TimerControl* Timer4;

private:
    // The controls of one VFO side, for the code both sides share.
    struct VfoSideControls {
        VfoSide side;
        TextBox* freq;
        ComboBox* band;
        TextBox* range;
        std::array<std::pair<VfoList, ComboBox*>, 10> lists; // every list but the band's
        ComboBox* list(VfoList l) const;
    };

    void buildControls();
    void layOut();
    void setCaptions();
    void Init_Option_Lists();
    void wireHandlers();
    void wireSide(const VfoSideControls& v);

    void bindFields();
    void bindSide(const VfoSideControls& v);
    void showImage() const;
    void bandClick(const VfoSideControls& v);
    void freqCheck(const VfoSideControls& v);
    void toneLookup(ComboBox* tone);
    void channTotalRefused();

    void readCompleted();
    void writeCompleted();

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    std::array<std::pair<OptionList, ComboBox*>, 14> optionLists_{};
    std::array<std::pair<OptionCheck, CheckBox*>, 5> optionChecks_{};
    std::array<std::pair<OptionFlag, CheckBox*>, 4> optionFlags_{};
    VfoSideControls sideA_{};
    VfoSideControls sideB_{};
    // Every control that shows a field, bound to it once.
    Bindings<ProgramState> fields_;

    Owned<EditorLink> link_;
};

} // namespace zepha
