#pragma once

#include "editors/options_alt/alt_checks.h"
#include "editors/options_alt/alt_codec.h"
#include "editors/options_alt/alt_layout.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/progress_bar.h"
#include "platform/staged_fields.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"
#include "shell/data_ref.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zepha {

class ProgramFrame;

// The alternative option editor: the radio's option block and its two VFO records, with the
// receive and transmit limits, side keys and backlight colours the options editor does not
// show. One design serves two windows (frm_Adj_Mod and frm_Adj_Tune), each with its own
// controls, transfer, staging rows and file requests.
//
// The window keeps its own stage: the bytes the last read or file load gave, in the layout a
// write and the file take, or the window's defaults before either. One table binds each control
// to its field of them; a read or a load shows them without running any control rule. Each
// accepted edit is stored at once (a pick, a click, a box left with a value its check accepts,
// and every control a rule changes with it), and Write and Save send the stage as it stands: what
// the window shows is what goes out, and what the user left alone goes back as it came.
class AltOptionForm : public Form {
    Q_OBJECT

public:
    AltOptionForm(FormHost& host, ProgramFrame& main, const QString& name);
    ~AltOptionForm() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

    // Fills every list, sets every control to its default and stores them all.
    void Load_Defaults();

    void Command_def_Click();
    void Command_close_Click();
    void Command_read_Click();
    void Command_Write_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Timer4_Timer();
    void Load_From_File();
    void Save_To_File();

    // What a Write or a Save sends.
    const alt::AltStage& stage() const { return fields_.stage(); }
    bool busy() const { return link_->busy(); }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }
    // The window's own data shown afresh, as a read or a file load shows it.
    void showData() const override { fields_.show(); }

    Frame* Frame1;
    Label* Label_Tot;
    ComboBox* Combo_tot;
    Label* Label_Sql;
    ComboBox* Combo_sql_le;
    Label* Label_voice;
    ComboBox* Combo_voice;

    Frame* Frame_Mode;
    OptionButton* Option_freq;
    OptionButton* Option_chann;
    Label* Label_Cht;
    TextBox* Text_chann_total;

    Frame* Frame_band;
    OptionButton* Option_band_a;
    OptionButton* Option_band_b;
    CheckBox* Check_tdr;

    Frame* Frame_Chann;
    CheckBox* Check_chann_menu;
    CheckBox* Check_chann_init;
    CheckBox* Check_chann_syn;
    Label* Label_MDF_A;
    ComboBox* Combo_MDF_A;
    Label* Label_MDF_B;
    ComboBox* Combo_MDF_B;

    Frame* Frame5;
    Label* Label_Stdtmf;
    ComboBox* Combo_dtmfst;
    Label* Label_Vox;
    ComboBox* Combo_vox;
    CheckBox* Check_Lock;
    Label* Label_Abr;
    ComboBox* Combo_abr;
    CheckBox* Check_Autolk;
    Label* Label_Ring;
    ComboBox* Combo_ring;
    CheckBox* Check_bcl;
    Label* Label_Scan_rev;
    ComboBox* Combo_sc_rev;
    CheckBox* Check_Beep;
    Label* Label_ptt_id;
    ComboBox* Combo_ptt_id;
    CheckBox* Check_comp;
    Label* Label_Ptt_Lt;
    ComboBox* Combo_ptt_lt;
    Label* Label_save;
    ComboBox* Combo_save;

    Frame* Frame4;
    Label* Label_TX_Band;
    ComboBox* Combo_Tdr_ab;
    Label* Label_PF1;
    ComboBox* Combo_pf1;
    Label* Label_PF2;
    ComboBox* Combo_pf2;
    Label* Label_WT_LED;
    ComboBox* Combo_wt_led;
    Label* Label_RX_LED;
    ComboBox* Combo_rx_led;
    Label* Label_TX_LED;
    ComboBox* Combo_tx_led;
    Label* Label_MODE_PASS;
    TextBox* Text_menu_pwd;

    Frame* Frame6;
    CheckBox* Check_ANI;
    CheckBox* Check_Alarm_Sound;
    CheckBox* Check_radio;
    CheckBox* Check_alarm_TQ7old;

    Frame* Frame2;
    Label* Label_rf;
    TextBox* Text_pvfo_d0;
    Label* Label_rt;
    TextBox* Text_pvfo_d1;
    Label* Label4;
    Label* Label_tf;
    TextBox* Text_pvfo_t0;
    Label* Label_tt;
    TextBox* Text_pvfo_t1;
    Label* Label8;

    Frame* Frame_A;
    Label* Label_Freq_a;
    TextBox* Text_Freq_a;
    Label* Label28;
    Label* Label_Txp_a;
    ComboBox* Combo_txp_a;
    Label* Label_r_ctdcs_a;
    ComboBox* Combo_r_ctdcs_a;
    Label* Label_t_ctdcs_a;
    ComboBox* Combo_t_ctdcs_a;
    Label* Label_wn_a;
    ComboBox* Combo_wn_a;
    Label* Label_step_a;
    ComboBox* Combo_step_a;
    Label* Label_scr_a;
    ComboBox* Combo_scr_a;
    Label* Label_sft_d_a;
    ComboBox* Combo_sft_d_a;
    ComboBox* Combo_Offset_A;
    Label* Label_Optsig_a;
    ComboBox* Combo_Optsig_a;
    Label* Label_Spmute_a;
    ComboBox* Combo_Spmute_a;
    Label* Label_S_info_a;
    ComboBox* Combo_S_info_a;

    Frame* Frame_B;
    Label* Label_Freq_b;
    TextBox* Text_Freq_b;
    Label* Label33;
    Label* Label_txp_b;
    ComboBox* Combo_txp_b;
    Label* Label_r_ctdcs_b;
    ComboBox* Combo_r_ctdcs_b;
    Label* Label_t_ctdcs_b;
    ComboBox* Combo_t_ctdcs_b;
    Label* Label_wn_b;
    ComboBox* Combo_wn_b;
    Label* Label_step_b;
    ComboBox* Combo_step_b;
    Label* Label_scr_b;
    ComboBox* Combo_scr_b;
    Label* Label_sft_d_b;
    ComboBox* Combo_sft_d_b;
    ComboBox* Combo_offset_b;
    Label* Label_OptSig_b;
    ComboBox* Combo_OptSig_b;
    Label* Label_Spmute_b;
    ComboBox* Combo_Spmute_b;
    Label* Label_S_info_b;
    ComboBox* Combo_S_info_b;

    CommandButton* Command_read;
    CommandButton* Command_Write;
    CommandButton* Command_def;
    CommandButton* Command_save;
    CommandButton* Command_open;
    CommandButton* Command_close;
    ProgressBar* ProgressBar1;
    Label* Label_tr_count;
    TimerControl* Timer4;

private:
    // The controls of one VFO side, by list.
    struct VfoControls {
        VfoSide side;
        TextBox* freq;
        std::array<std::pair<alt::AltList, ComboBox*>, alt::Vfo_List_Count> lists;
        ComboBox* list(alt::AltList l) const;
    };

    void buildControls();
    void layOut();
    void setCaptions();
    void wireHandlers();
    void placeWindow();

    ComboBox* optionList(alt::AltList l) const;
    void setDefaultList(ComboBox* combo, alt::AltList l);
    void setDefaultSide(const VfoControls& v);

    // What the fields show from: the stage. What they store into: the stage.
    struct View {
        const ProgramState& s;
        const alt::AltStage& rows;
    };
    struct Sink {
        const ProgramState& s;
        alt::AltStage& rows;
    };
    // What they read beside the rows: the program state, for the option offsets.
    static View viewOf(const alt::AltStage& rows, const ProgramState& s) { return {s, rows}; }
    static Sink sinkOf(alt::AltStage& rows, const ProgramState& s) { return {s, rows}; }
    void bindFields();
    // New bytes from a read or a file, shown.
    void replaceStage(alt::AltStage rows);
    void takeChannTotal();
    // Stores what the control shows at once, as the user's edit.
    void store(const QWidget* control);
    // The box shows again what its field now holds: what was stored of what the user typed.
    void showStored(TextBox* box);
    // A list left with typed text and no item: its field stores that, and the list shows what
    // was stored.
    void listLeave(ComboBox* list);

    void channTotalRefused();
    void freqLeave(const VfoControls& v);
    void pwdLeave();
    void limitLeave(alt::LimitField field);
    alt::LimitTexts limitTexts() const;
    void showLimits(const alt::LimitTexts& t);
    TextBox* limitBox(alt::LimitField field) const;

    void readCompleted();
    void writeCompleted();
    QString pick(const Bilingual& text) const;
    void warn(const QString& text, const QString& title);
    void warn(const Bilingual& text, const Bilingual& title);

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;

    std::array<std::pair<alt::AltList, ComboBox*>, alt::Option_List_Count> optionLists_{};
    std::array<std::pair<alt::AltCheck, CheckBox*>, alt::Check_Count> optionChecks_{};
    VfoControls sideA_{};
    VfoControls sideB_{};
    // The stage, and every control that shows a field of it, bound once.
    StagedFields<alt::AltStage, View, Sink, ProgramState> fields_;

    Owned<EditorLink> link_;
};

} // namespace zepha
