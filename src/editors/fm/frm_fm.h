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
#include "platform/staged_fields.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"
#include "shell/data_ref.h"

#include <array>
#include <memory>
#include <vector>

namespace zepha {

class ProgramFrame;

// The FM radio editor: sixteen broadcast channels (frequency and station name) in a grid, and
// the band limits the radio keeps beside them. The window's staging rows hold what the last read
// or file load gave (the default stations and the program's bands before either); each committed
// cell and each band-limit box left is stored into them at once, and the write and the file take
// them as they stand.
class frm_FM : public Form {
    Q_OBJECT

public:
    frm_FM(FormHost& host, ProgramFrame& main);
    ~frm_FM() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

    // In-cell editing.
    void MSF_Chann_Click() { Show_Edit(); }
    void Show_Edit();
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

    // Shows the staging row of grid row `row` (1..16) in Label_chann: the row last encoded.
    void Save_FM_Row(int row);

    // What a Write or a Save sends.
    const fm::FmStage& stage() const { return fields_.stage(); }
    bool busy() const { return link_->busy(); }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }
    // The window's own data shown afresh, as a read or a file load shows it.
    void showData() const override { fields_.show(); }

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
    // What each box shows, as the limit rules take it.
    fm::LimitShows limitShows() const;
    fm::FmCells cells(int row) const;
    void readCompleted();
    void writeCompleted();

    // Every grid cell and band-limit box bound once to its field of the staging rows.
    void bindFields();
    // New staging rows from a read or a file, shown: the grid, and with `limits` the boxes. A
    // limit a file holds as 0 MHz is none: the box shows nothing and holds no data.
    void replaceRows(const fm::FmStage& rows, bool limits, bool fromFile);

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    // The staging rows, and every grid cell and band-limit box bound once to its field of them.
    StagedFields<fm::FmStage> fields_;

    Owned<EditorLink> link_;
};

} // namespace zepha
