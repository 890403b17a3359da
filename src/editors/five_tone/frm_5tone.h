#pragma once

#include "editors/five_tone/five_tone_block.h"
#include "editors/tones/signal_editor.h"
#include "platform/bilingual_text.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/staged_fields.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"
#include "shell/data_ref.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QStackedLayout;

namespace zepha {

class ProgramFrame;

// The five-tone editor: the standards with their tone frequencies, the encode codes with their
// delays, and the decode codes with their functions, actions and reset time, one page each. The
// window stages the rows it sends (what the last read or file load gave, its defaults before
// either, the program's tone tables always); each control is bound once to its field of them,
// every accepted edit is stored at once, and Write and Save send the rows as they stand.
class frm_5tone : public Form {
    Q_OBJECT

public:
    frm_5tone(FormHost& host, ProgramFrame& main);
    ~frm_5tone() override;

    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

    void TabStrip1_Click();
    void MSF_Chann_Click();
    void Edit_5t_Enc_Cell();
    void MSF_Encode_DblClick();
    void Edit_5t_Dec_Cell();
    void MSF_Decode_DblClick();
    void Command_def_Click();
    void Default_5tone();
    void Show_Dec_Action(int code);

    bool busy() const { return link_->busy(); }
    int Cur_Dec_Code() const { return Cur_Dec_Code_; }
    // What a Write or a Save sends, once it has taken the edits still open in the grids.
    const five_tone::Tone5Stage& stage() const { return fields_.stage(); }
    tones::SignalEditor& signal() { return *link_; }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }
    // The window's own data shown afresh, as a read or a file load shows it.
    void showData() const override { fields_.show(); }

    TabStrip* TabStrip1;

    // Standard page.
    Frame* Frame_std;
    Grid* MSF_Chann;
    ComboBox* Combo_edit;
    Label* Label_std_name;
    ComboBox* Combo_stxh;
    std::array<Label*, 16> Label_code{};
    std::array<Label*, 16> Label_freq{};

    // Encode page.
    Frame* Frame_encode;
    Grid* MSF_Encode;
    TextBox* Text_Encode;
    ComboBox* Combo_Encode;
    Label* Label_enc_ys1;
    ComboBox* Combo_Enc_ys1;
    Label* Label_enc_ys2;
    ComboBox* Combo_Enc_ys2;
    Label* Label_enc_ys3;
    ComboBox* Combo_enc_ys3;
    Label* Label_enc_ys4;
    ComboBox* Combo_Enc_ys4;

    // Decode page.
    Frame* Frame_Decode;
    Grid* MSF_Decode;
    TextBox* Text_Decode;
    ComboBox* Combo_Decode;
    Frame* Frame_Dec_xx;
    Label* Label_Disp;
    Label* Label_led;
    Label* Label_ctrl;
    Label* Label_Tishi;
    Label* Label9;
    std::array<Label*, 5> Label_zh{}; // Label16 .. Label20
    std::array<Label*, 3> Label_F{};  // Label_F1 .. Label_F3
    std::array<CheckBox*, 3> Check_Disp{};
    std::array<CheckBox*, 3> Check_Led{};
    std::array<CheckBox*, 3> Check_Kz{};
    std::array<CheckBox*, 3> Check_Ts{};
    std::array<std::array<CheckBox*, 3>, 5> Check_zh{}; // Check_zh0 .. Check_zh4
    Label* Label_Reset_time;
    ComboBox* Combo_Dec_Res_Time;
    CheckBox* Check_Dec_back;
    CheckBox* Check_Dec_Bcl;
    Label* Label8;
    ComboBox* Combo_Dec_Back_Time;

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
    void buildControls();
    void layOut();
    void setCaptions();
    void wireHandlers();
    void fillLists();
    void sizeGrids();

    QString pick(const Bilingual& text) const;
    void gridWarning(const Bilingual& text);
    void codeChecked(const five_tone::CodeCheck& check, const Bilingual& lengthWarning);
    // The code typed into the box into its cell. Stored: a code the user typed and the cell took;
    // refused: a length fault that keeps the box open.
    enum class CodeCommit { Stored, Unchanged, Refused };
    CodeCommit commitCode(Grid* grid, TextBox* box, int row, int col,
                          const Bilingual& lengthWarning);
    void openPicker(Grid* grid, ComboBox* picker, const std::vector<std::string>& items);
    void openCodeBox(Grid* grid, TextBox* box);
    void Edit_Std_Cell();
    void Show_Std_Freq();
    // A picker's choice into its cell; false when the user chose nothing.
    bool commitPicker(Grid* grid, ComboBox* picker, int row, int col);
    void commitEncode(int row, int col);
    // The row's rule after a change of a cell; true when it emptied the row.
    bool encodeLeft(int row);
    void Clear_Enc_Row(int row);
    void commitDecode(int row, int col);
    bool decodeLeft(int row, int col);
    void Clear_Dec_Row(int row);
    void showCode(int code);
    void Check_Dec_back_Click();
    // Commits the open cell editors; false when a code box refused its code and stays open.
    bool commitEdits();
    // The tab of the page shown.
    int pageTab() const;

    // What the fields show from and store into: the staged rows, with the program state for the
    // call type texts and the decode code whose masks the action boxes show.
    struct View {
        const ProgramState& s;
        const five_tone::Tone5Stage& rows;
        int code;
    };
    struct Sink {
        five_tone::Tone5Stage& rows;
        int code;
    };
    // What they read beside the rows.
    struct Context {
        const ProgramState& s;
        const int& code;
    };
    static View viewOf(const five_tone::Tone5Stage& rows, const Context& c) {
        return {c.s, rows, c.code};
    }
    static Sink sinkOf(five_tone::Tone5Stage& rows, const Context& c) { return {rows, c.code}; }
    void bindFields();
    // New staged rows from a read or a file, every control showing them, code 1 the current.
    void replaceStage(five_tone::Tone5Stage rows);
    std::optional<std::vector<Int16>> stageToSend();
    // The program's tone tables into the staged rows, whatever they held.
    void stageToneTables();
    std::vector<CheckBox*> actionBoxes(int frame) const;
    std::vector<CheckBox*> groupBoxes(int frame) const;

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    QStackedLayout* pages_ = nullptr;

    std::array<ComboBox*, 4> encTimes_{};
    int Cur_Dec_Code_ = 0;
    const Context context_{*s_, Cur_Dec_Code_};
    // The staged rows, and every control and grid cell bound once to its field of them.
    StagedFields<five_tone::Tone5Stage, View, Sink, Context> fields_;
    // The tab strip is being put back on the page shown.
    bool restoringTab_ = false;
    // The window is being left for another: a refused code is kept without a word.
    bool leaving_ = false;
    // The text a read-only picker puts back when its text part is changed.
    QString Combo_Saved_Text;

    Owned<tones::SignalEditor> link_;
};

} // namespace zepha
