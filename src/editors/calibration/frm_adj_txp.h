#pragma once

#include "editors/calibration/adj_rules.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/bindings.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "platform/timer_control.h"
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
class frm_Adj_Txp : public Form {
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

    template <class T, std::size_t N> using Array = std::array<T*, N>;

    TabStrip* TabStrip1;
    Frame* Frame_Frame;
    Array<Frame, 4> Frame_B0{};
    Array<Label, 15> Label1{}, Label2{}, Label3{}, Label4{};
    Array<TextBox, 15> Text1{}, Text2{}, Text3{}, Text4{};
    Array<ComboBox, 10> Combo_SQL_VX{}, Combo_SQL_UX{};
    Array<Frame, 2> Frame_dev{};
    Array<ComboBox, 2> Combo_dev_voice{}, Combo_dev_ctcss{}, Combo_dev_dcs{}, Combo_RX_VH{},
        Combo_RX_VL{}, Combo_CTDCS_CKBW{}, Combo_Pre{}, Combo_V_hpf{}, Combo_V_lpf{};

    Frame* Frame_Other;
    Array<TextBox, 2> Text_Freq_L{}, Text_Freq_H{};
    Array<CheckBox, 2> Check_Tx{};
    TextBox* Text_PON_MSG_U;
    TextBox* Text_PON_MSG_D;
    Label* Label_version;

    ProgressBar* ProgressBar1;
    Label* Label_tr_count;
    CommandButton* Command_read;
    CommandButton* Command_Write;
    CommandButton* Command_def;
    CommandButton* Command_save;
    CommandButton* Command_open;
    CommandButton* Command_close;
    TimerControl* Timer4;

private:
    // A list of an audio settings set, with its setting.
    struct AudioControl {
        adj::AudioList list;
        int set;
        ComboBox* combo;
    };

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

    void buildControls();
    void buildPowerFrame(int band);
    void buildSquelchFrame(int band);
    void buildAudioFrames();
    void buildRangeFrame();
    void layOut();
    void wireHandlers();
    void bindFields();
    // The control's value into its field of Adj_Data.
    void store(const QWidget* control);
    void Adj_UI_Init();
    void fitEveryPage();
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

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    adj::Page page_ = adj::Page::High_Power;
    std::vector<AudioControl> audio_;
    // Every control that shows a field of the block, bound to it once: showing a page fills its
    // controls, and each accepted entry stores its control into Adj_Data.
    Bindings<View, Sink> fields_;
    Owned<EditorLink> link_;
};

} // namespace zepha
