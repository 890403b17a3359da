#pragma once

#include "editors/fm/fm_block.h"
#include "editors/fm/fm_rules.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/bindings.h"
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
#include <vector>

namespace zepha {

class ProgramFrame;

// The FM radio editor: sixteen broadcast channels (frequency and station name) in a grid, and
// the band limits the radio keeps beside them. The grid and the boxes are the working copy; each
// committed cell packs its row into the editor's own staging rows, from which the write and the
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

    // Packs grid row `row` (1..16) and the band-limit boxes into the staging rows.
    void Save_FM_Row(int row);

    // Packs every row and the limits, as Write and Save do: over the rows the last read or file
    // load gave, the fields the user changed.
    const fm::FmStage& packAll();
    const fm::FmStage& stage() const { return stage_; }
    bool busy() const { return link_->busy(); }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }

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
    // Sets a row's cells as the user's.
    void showCells(int row, const fm::FmCells& cells);
    // Empties a channel's name cell as the channel goes or has none: the name's bytes are not
    // changed by it (a frequency typed again finds them as the record holds them).
    void emptyNameCell(int row);
    void readCompleted();
    void writeCompleted();

    // Every grid cell and band-limit box bound once to its field of the staging rows. The show
    // reads the rows last read or loaded; a pack stores into a copy of them.
    void bindFields();
    // Fills the grid (and, with `limits`, the boxes) from base_. A limit a file holds as 0 MHz
    // is none: the box shows nothing and holds no data.
    void showFields(bool limits, bool fromFile);
    // The rows a Write or a Save sends: base_ with every field the user changed stored over it.
    fm::FmStage packed() const;

    ProgramFrame& main_;
    ProgramState& s_;
    fm::FmStage stage_;
    // The bytes the last read or file load gave (0 before either): every pack starts from them,
    // and only what the user changed is written over them.
    fm::FmStage base_{};
    // Every grid cell and band-limit box that shows a field, bound to it once.
    Bindings<fm::FmStage> fields_;

    std::unique_ptr<EditorLink> link_;
};

} // namespace zepha
