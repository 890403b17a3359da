#pragma once

#include "editors/channels/channel_record.h"
#include "editors/channels/frm_chann_controls.h"
#include "link/link_engine.h"
#include "platform/bilingual_text.h"
#include "platform/bindings.h"
#include "platform/form.h"
#include "shell/data_ref.h"

#include <memory>

namespace zepha {

class ProgramFrame;

// The channel editor: one grid row per channel, decoded from the image and written back into
// it cell by cell as the user edits.
class frm_chann : public Form, public FrmChannControls {
    Q_OBJECT

public:
    frm_chann(FormHost& host, ProgramFrame& main);
    ~frm_chann() override;

    void Form_Load() override;
    void Form_Activate() override;
    void showData() const override;
    void Form_Unload(bool& cancel) override;

    void Command_Clear_Click();
    void Command_close_Click();

    // In-cell editing.
    void MSF_Chann_Click() { Cell_Edit_Start(); }
    void Cell_Edit_Start();
    void Combo_edit_Click();
    void Combo_edit_Change();
    void Combo_edit_GotFocus();
    void Combo_edit_KeyPress(int& keyAscii);
    void Text_Edit_KeyPress(int& keyAscii);
    // Commits the editor that was open over (row, col) into that cell.
    void MSF_Chann_LeaveCell(int row, int col);

    // The window's own transfer; its buttons are never shown.
    void Command_read_Click();
    void Command_Write_Click();
    bool busy() const { return engine_ && engine_->busy(); }

    // The grid, every cell of it bound to its field of the image.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }

    // The window's own file requests, which the window carries as designed: nothing in the
    // program opens its dialogs. A request is the window's only when the dialog it opened
    // raised it.
    void Show_Open_Dialog();
    void Show_Save_Dialog();
    void Poll_File_Req();
    void Load_From_File();
    void Save_To_File();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgramState& state();
    const ProgramState& state() const;
    int channTotal() const;
    QString pick(const Bilingual& text) const;
    void warn(const Bilingual& text, const Bilingual& title = Title_Operate_prompt);

    // What the grid shows comes from the image alone.
    void bindFields();
    void showGrid() const;
    void showRow(int r) const;
    // A cell the user changed: its text, then its field in the image.
    void storeCell(int r, int col, const QString& text);
    // After a commit: the row as the image holds it, the band chosen for a new channel kept.
    void showStoredRow(int r);

    ChannCells rowCells(int r) const;
    void showCells(int r, const ChannCells& cells);
    QString cell(int col) const;
    void setCell(int col, const QString& text);
    void shapeGrid() const;
    void resetProgress();

    void leaveBand();
    void leaveRxFreq(const QString& t);
    void leaveTxFreq(const QString& t);
    void leaveTone();
    void leaveName(const QString& t);
    void enterTxFreq();
    void checkTxFreqOnEnter();
    bool inLimits(double mhz) const;
    QString lowerLimitText() const;

    void startTransfer(bool write);
    void transferDone();
    void openFileDialog(const QString& name);

    DataRef<ProgramFrame> main_;

    // The editing state: the cell being edited and its text when its editor opened (then
    // the list's text after each choice).
    int Edit_Row = 0;
    int Edit_Col = 0;
    QString Cell_Text;
    // The range a frequency typed into the row is accepted in, set as each cell editor opens.
    MhzRange typedRange_ = Chann_Typed_Range("");

    Owned<link::SerialLine> line_;
    Owned<link::LinkEngine> engine_;
    bool writing_ = false;

    Bindings<ProgramState> fields_;
};

} // namespace zepha
