#pragma once

#include "editors/tones/signal_editor.h"
#include "editors/two_tone/two_tone_block.h"
#include "platform/bilingual_text.h"
#include "platform/bindings.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"

#include <array>
#include <memory>

class QStackedLayout;

namespace zepha {

class ProgramFrame;

// The two-tone editor: the encode codes and their times on one page, the decode codes, their
// tones and the reset time on the other. The data lives in the controls and the decode tone
// table; it is packed into the staged rows only to be written or saved.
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
    const ByteTable16& Dec_Tone_Table() const { return Dec_Tone_Table_; }
    // Packs the window into the staged rows, as Write and Save do: over the rows the last read
    // or file load gave, the fields the user changed.
    const two_tone::Tone2Stage& Pack_2tone();
    // The staged rows as the last pack, read or file load left them.
    const two_tone::Tone2Stage& Stage() const { return Tone2_Stage; }
    tones::SignalEditor& signal() { return *link_; }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }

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
    void Show_Dec_Tones(int code);
    void showCode(int code);
    void readOnlyList(ComboBox* list, bool takeFocusBack);

    // What the fields show from: the rows last read or loaded, the decode tone table and the
    // decode code the tone boxes show. What they store into: the rows of a pack, the table.
    struct View {
        const ProgramState& s;
        const two_tone::Tone2Stage& rows;
        const ByteTable16& tones;
        int code;
    };
    struct Sink {
        two_tone::Tone2Stage& rows;
        ByteTable16& tones;
        int code;
        double tickMs;
    };
    void bindFields();
    View view() const;
    void showFields();
    void unpacked();
    two_tone::Tone2Stage packed();

    ProgramFrame& main_;
    ProgramState& s_;
    std::array<TextBox*, 4> toneBoxes_{};
    QStackedLayout* pages_ = nullptr;

    // The rows the last read or file load gave (0 before either): every pack starts from them.
    two_tone::Tone2Stage base_;
    two_tone::Tone2Stage Tone2_Stage;
    ByteTable16 Dec_Tone_Table_;
    std::array<ComboBox*, 3> encTimes_{};
    // Every control and grid cell that shows a field, bound to it once.
    Bindings<View, Sink> fields_;
    int Cur_Dec_Code_ = 0;
    // The text a read-only list puts back when its text part is typed into.
    QString Combo_Saved_Text;

    std::unique_ptr<tones::SignalEditor> link_;
};

} // namespace zepha
