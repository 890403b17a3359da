#pragma once

#include "editors/tones/signal_shell.h"
#include "editors/two_tone/two_tone_block.h"
#include "platform/bilingual_text.h"
#include "platform/combo_box.h"
#include "platform/frame.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/text_box.h"

#include <array>
#include <string>
#include <vector>

namespace zepha {

class ProgramFrame;

// The two-tone editor: the encode codes and their times on one page, the decode codes, their
// tones and the reset time on the other. The window stages the rows it sends (what the last read
// or file load gave, its defaults before either); every accepted edit is stored into them at
// once, and Write and Save send them as they stand.
class frm_2tone : public tones::SignalShell<two_tone::Tone2Stage> {
    Q_OBJECT

public:
    frm_2tone(FormHost& host, ProgramFrame& main);
    ~frm_2tone() override;

    void TabStrip1_Click() override;
    void Edit_Enc_Cell();
    void MSF_Encode_DblClick();
    void Edit_Dec_Cell();
    void MSF_Decode_DblClick();
    void Default_2tone();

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

private:
    void buildPages() override;
    void arrangePages() override;
    void setCaptions() override;
    void wireHandlers() override;
    void bindFields() override;
    void setDefaults() override { Default_2tone(); }
    void replaceFromRead(const RxTable& replies) override;
    void replaceFromFile(two_tone::Tone2Stage rows, int given) override;
    // Code 1 is the current code.
    void stageReplaced() override { showCode(0); }
    void fillLists();
    void sizeGrids();

    void rangeMessage();
    void commitEncode(int row, int col);
    void commitDecode(int row, int col);
    void toneBoxLeft(int i);
    // The four tone boxes show decode code `code`'s tones.
    void Show_Dec_Tones(int code);
    void showCode(int code);

    std::array<TextBox*, 4> toneBoxes_{};
};

} // namespace zepha
