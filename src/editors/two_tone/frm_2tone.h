#pragma once

#include "editors/tones/signal_editor.h"
#include "editors/two_tone/two_tone_block.h"
#include "platform/bilingual_text.h"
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
#include <string>
#include <vector>

class QStackedLayout;

namespace zepha {

class ProgramFrame;

// The two-tone editor: the encode codes and their times on one page, the decode codes, their
// tones and the reset time on the other. The window stages the rows it sends (what the last read
// or file load gave, its defaults before either); every accepted edit is stored into them at
// once, and Write and Save send them as they stand.
class frm_2tone : public Form {
    Q_OBJECT

public:
    frm_2tone(FormHost& host, ProgramFrame& main);
    ~frm_2tone() override;

    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

    void TabStrip1_Click();
    void Edit_Enc_Cell();
    void MSF_Encode_DblClick();
    void Edit_Dec_Cell();
    void MSF_Decode_DblClick();
    void Command_def_Click();
    void Default_2tone();

    bool busy() const { return link_->busy(); }
    int Cur_Dec_Code() const { return Cur_Dec_Code_; }
    // What a Write or a Save sends, once it has taken an edit still open in a grid.
    const two_tone::Tone2Stage& stage() const { return fields_.stage(); }
    tones::SignalEditor& signal() { return *link_; }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }
    // The window's own data shown afresh, as a read or a file load shows it.
    void showData() const override { fields_.show(); }

    TabStrip* TabStrip1;
    Frame* Frame_encode;
    Grid* MSF_Encode;
    TextBox* Text_Encode;
    Label* Label_1st;
    ComboBox* Combo_Enc_ys1;
    Label* Label_2nd;
    ComboBox* Combo_Enc_ys2;
    Label* Label_gap;
    ComboBox* Combo_enc_ys3;

    Frame* Frame_Decode;
    Grid* MSF_Decode;
    ComboBox* Combo_Decode;
    Frame* Frame_Dec_xx;
    Label* Label_A_tone;
    TextBox* Text_A;
    Label* Label_B_Tone;
    TextBox* Text_B;
    Label* Label_C_Tone;
    TextBox* Text_C;
    Label* Label_D_Tone;
    TextBox* Text_D;
    Label* Label_Reset;
    ComboBox* Combo_Dec_Res_Time;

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
    void rangeMessage();
    void commitEncode(int row, int col);
    void commitDecode(int row, int col);
    void toneBoxLeft(int i);
    // The four tone boxes show decode code `code`'s tones.
    void Show_Dec_Tones(int code);
    void showCode(int code);
    // The four boxes' texts as decode code `code`'s tones.
    void storeTones(int code, const std::array<std::string, 4>& texts);

    // What the fields show from and store into: the staged rows, with the program state for the
    // response texts and the decode code whose tones the boxes show.
    struct View {
        const ProgramState& s;
        const two_tone::Tone2Stage& rows;
        int code;
    };
    struct Sink {
        two_tone::Tone2Stage& rows;
        int code;
        double tickMs;
    };
    // What they read beside the rows.
    struct Context {
        const ProgramState& s;
        const int& code;
    };
    static View viewOf(const two_tone::Tone2Stage& rows, const Context& c) {
        return {c.s, rows, c.code};
    }
    static Sink sinkOf(two_tone::Tone2Stage& rows, const Context& c) {
        return {rows, c.code, c.s.Tone2_Ratio};
    }
    void bindFields();
    // New staged rows from a read or a file, every control showing them, code 1 the current.
    void replaceStage(const two_tone::Tone2Stage& rows);
    std::optional<std::vector<Int16>> stageToSend();

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    std::array<TextBox*, 4> toneBoxes_{};
    QStackedLayout* pages_ = nullptr;
    std::array<ComboBox*, 3> encTimes_{};
    int Cur_Dec_Code_ = 0;
    const Context context_{*s_, Cur_Dec_Code_};
    // The staged rows, and every control and grid cell bound once to its field of them.
    StagedFields<two_tone::Tone2Stage, View, Sink, Context> fields_;
    // The text a read-only list puts back when its text part is typed into.
    QString Combo_Saved_Text;

    Owned<tones::SignalEditor> link_;
};

} // namespace zepha
