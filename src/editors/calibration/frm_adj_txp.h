#pragma once

#include "editors/calibration/adj_rules.h"
#include "editors/calibration/frm_adj_txp_controls.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/bindings.h"
#include "platform/form.h"
#include "shell/data_ref.h"

#include <array>
#include <memory>
#include <vector>

namespace zepha {

class ProgramFrame;

// The RF calibration editor: the calibration block (Adj_Data) page by page, its own transfer
// with the radio and its calibration file. Every accepted entry goes into Adj_Data at once, each
// control storing its own field only; showing a page stores nothing. Its texts are the same in
// both languages; only its message boxes follow the language.
class frm_Adj_Txp : public Form, public AdjTxpControls {
    Q_OBJECT

public:
    frm_Adj_Txp(FormHost& host, ProgramFrame& main);
    ~frm_Adj_Txp() override;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // Fills the controls of the page on show from the calibration block; stores nothing.
    void Adj_Show(const ProgramState& s) const;
    void TabStrip1_Click();

    void Command_read_Click();
    void Command_Write_Click();
    void Command_def_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();
    void Timer4_Timer();
    void Load_From_File();
    void Save_To_File();

    bool busy() const { return link_->busy(); }
    adj::Page Adj_Page() const { return page_; }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }
    // The block shown afresh on the page in view, as a read or a file load shows it.
    void showData() const override;

private:
    // What the fields show from and store into: the calibration block, and the page on show (the
    // power boxes show the row of the power page on show).
    struct View {
        const AdjTable& a;
        adj::Page page;
    };
    struct Sink {
        AdjTable& a;
        adj::Page page;
    };

    void wireHandlers();
    void bindFields();
    // The control's value into its field of Adj_Data.
    void store(const QWidget* control);
    void Adj_UI_Init();
    void showPage(adj::Page page);

    void powerBoxChange(int band, int k);
    void thresholdBoxChange(int band, int k);
    void showStored(TextBox* box);
    void refuseBoxValue(TextBox* box, int row, int col);
    bool onPage(const QWidget* control, adj::Page page) const;
    void limitLeft(int band, bool upper);
    adj::LimitTexts limitTexts() const;

    void readCompleted();
    void writeCompleted();
    QString pick(const Bilingual& text) const;
    void tell(const Bilingual& text);

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    adj::Page page_ = adj::Page::High_Power;
    // Every control that shows a field of the block, bound to it once: showing a page fills its
    // controls, and each accepted entry stores its control into Adj_Data.
    Bindings<View, Sink> fields_;
    Owned<EditorLink> link_;
};

} // namespace zepha
