#pragma once

#include "editors/five_tone/five_tone_block.h"
#include "editors/five_tone/frm_5tone_controls.h"
#include "editors/tones/signal_shell.h"
#include "platform/bilingual_text.h"

#include <array>
#include <string>
#include <vector>

namespace zepha {

class ProgramFrame;

// The five-tone editor: the standards with their tone frequencies, the encode codes with their
// delays, and the decode codes with their functions, actions and reset time, one page each. The
// window stages the rows it sends (what the last read or file load gave, its defaults before
// either, the program's tone tables always); each control is bound once to its field of them,
// every accepted edit is stored at once, and Write and Save send the rows as they stand.
class frm_5tone : public tones::SignalShell<five_tone::Tone5Stage>, public FrmTone5Controls {
    Q_OBJECT

public:
    frm_5tone(FormHost& host, ProgramFrame& main);
    ~frm_5tone() override;

    void TabStrip1_Click() override;
    void MSF_Chann_Click();
    void Edit_5t_Enc_Cell();
    void MSF_Encode_DblClick();
    void Edit_5t_Dec_Cell();
    void MSF_Decode_DblClick();
    void Default_5tone();
    void Show_Dec_Action(int code);

private:
    void buildPages() override;
    void arrangePages() override;
    void setCaptions() override;
    void wireHandlers() override;
    void bindFields() override;
    void setDefaults() override { Default_5tone(); }
    void replaceFromRead(const RxTable& replies) override;
    // The tone tables are the program's own, whatever the file held.
    void replaceFromFile(five_tone::Tone5Stage rows, int given) override;
    // Code 1 is the current code, and the settings that follow the reply box follow it.
    void stageReplaced() override;
    void fillLists();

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
    // The tab of the page shown.
    int pageTab() const;

    std::vector<CheckBox*> actionBoxes(int frame) const;
    std::vector<CheckBox*> groupBoxes(int frame) const;
};

} // namespace zepha
