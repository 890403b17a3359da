#pragma once

#include "editors/fm/fm_block.h"
#include "editors/fm/fm_rules.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"

#include <array>
#include <memory>

namespace zepha {

class ProgramFrame;

// The FM radio editor: sixteen broadcast channels (frequency and station name) in a grid, and
// the band limits the radio keeps beside them. The grid is the working copy; each committed
// cell is encoded at once into the editor's own staging rows, from which the write and the
// file take their bytes.
class frm_FM : public Form {
    Q_OBJECT

public:
    frm_FM(FormHost& host, ProgramFrame& main);
    ~frm_FM() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool& cancel) override;

    // In-cell editing.
    void MSF_Chann_Click() { Show_Edit(); }
    void Show_Edit();
    void MSF_Chann_Scroll();
    void MSF_Chann_LostFocus();
    // Commits the text box that was open over (row, col) into that cell.
    void MSF_Chann_LeaveCell(int row, int col);

    // The band-limit boxes.
    void Limit_Change(fm::LimitBox box);
    void Limit_LostFocus(fm::LimitBox box);

    void Command_Clear_Click();
    void Command_close_Click();
    void Command_read_Click();
    void Command_Write_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Timer4_Timer();
    void Load_From_File();
    void Save_To_File();

    // Encodes grid row `row` (1..16) and the band-limit boxes into the staging rows.
    void Save_FM_Row(int row);

    const fm::FmStage& stage() const { return stage_; }
    bool busy() const { return link_->busy(); }

    Grid* MSF_Chann;
    TextBox* Text_Edit;
    ComboBox* Combo_edit;
    Label* Lb_range;
    TextBox* Text_pvfo1_FM;
    Label* Lb_TO_FM;
    TextBox* Text_pvfo2_FM;
    Label* Label1;
    Label* Label_A;
    TextBox* Text_pvfo1_A;
    Label* LB_TO_A;
    TextBox* Text_pvfo2_A;
    Label* Label2;
    Label* Label_B;
    TextBox* Text_pvfo1_B;
    Label* LB_TO_B;
    TextBox* Text_pvfo2_B;
    Label* Label3;
    Label* Label_tr_count;
    ProgressBar* ProgressBar1;
    CommandButton* Command_read;
    CommandButton* Command_Write;
    CommandButton* Command_Clear;
    CommandButton* Command_save;
    CommandButton* Command_open;
    CommandButton* Command_close;
    Label* Label_chann;
    TimerControl* Timer4;

private:
    void buildControls();
    void layOut();
    void setCaptions();
    void numberRows();
    QString pick(const Bilingual& text) const;
    void warn(const QString& text, const Bilingual& title = Title_Operate_prompt);
    void warn(const Bilingual& text, const Bilingual& title = Title_Operate_prompt);

    TextBox* limitBox(fm::LimitBox box) const;
    fm::LimitTexts limitTexts() const;
    fm::LimitEdits limitEdits() const;
    // The limits a read or a file gave, as the bytes that go back while the boxes stay untouched.
    // fromFile: a file's limit of 0 MHz is no limit (a save made before any read holds it).
    void showLimits(const fm::StageRow& limitRow, bool fromFile);
    fm::FmCells cells(int row) const;
    void showCells(int row, const fm::FmCells& cells);
    // A channel a read or a file gave: shown, and its bytes kept as they came.
    void showRecord(int row, const fm::StageRow& record);
    void readCompleted();
    void writeCompleted();
    // Packs every row for a write or a file.
    void packAll();

    ProgramFrame& main_;
    ProgramState& s_;
    fm::FmStage stage_;
    // The bytes the last read or file load gave (0 before either): every pack starts from them,
    // and only what the user changed is written over them.
    fm::FmStage base_{};
    // Per grid row 1..16 (index 0..15): the cells the user changed by committing an editor over
    // them since the row was last shown from data.
    std::array<fm::RowEdits, fm::Channel_Count> rowEdits_{};
    // Whether a read or a file gave the band limits in base_.
    fm::LimitEdits limitsKnown_{}; // the boxes whose limit a read or a file gave

    std::unique_ptr<EditorLink> link_;
};

} // namespace zepha
