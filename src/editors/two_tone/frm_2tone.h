#pragma once

#include "editors/tones/signal_shell.h"
#include "editors/two_tone/frm_2tone_controls.h"
#include "editors/two_tone/two_tone_block.h"
#include "platform/text_box.h"

#include <array>

namespace zepha {

class ProgramFrame;

// The two-tone editor: the encode codes and their times on one page, the decode codes, their
// tones and the reset time on the other. The window stages the rows it sends (what the last read
// or file load gave, its defaults before either); every accepted edit is stored into them at
// once, and Write and Save send them as they stand.
class frm_2tone : public tones::SignalShell<two_tone::Tone2Stage>, public FrmTone2Controls {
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
