#pragma once

// The calibration window's controls: the pointers, how they are built, laid out and captioned.
// The window (frm_Adj_Txp) takes them in; what they do is in frm_adj_txp.cpp. Their texts are
// the same in both languages.

#include "editors/calibration/adj_rules.h"
#include "link/file_editor_controls.h"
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

#include <QString>

#include <array>
#include <vector>

namespace zepha {

struct AdjTxpControls : FileEditorControls {
    // The tabs: caption, key, window caption and caption of the frame around the page.
    struct TabText {
        const char* caption;
        const char* key;
        const char* window;
        const char* frame;
    };
    static constexpr TabText Tabs[] = {
        {"发射功率（高）", "Adj_Txp_High", "发射功率调整（高功率）", "发射功率调整（高功率）"},
        {"发射功率（低）", "Adj_Txp_Low", "发射功率调整（低功率）", "发射功率调整（低功率）"},
        {"静噪调制", "Adj_Rece_Tune", "静噪、调制等参数编辑", "静噪调制"},
        {"频率范围", "Adj_Other", "频率范围", ""},
    };

    // A list of an audio settings set, with its setting.
    struct AudioControl {
        adj::AudioList list;
        int set;
        ComboBox* combo;
    };

    // Builds the controls as children of the window, in tab order, with their captions.
    void buildControls(Form& form);
    void layOutControls(Form& form);
    // The window's caption and the page's frames' and labels' for the page shown.
    void captionPage(Form& form, adj::Page page);
    // Room for the largest page, so that no page is cut when the window opens.
    void fitEveryPage();

    template <class T, std::size_t N> using Array = std::array<T*, N>;

    TabStrip* TabStrip1 = nullptr;
    Frame* Frame_Frame = nullptr;
    Array<Frame, 4> Frame_B0{};
    Array<Label, 15> Label1{}, Label2{}, Label3{}, Label4{};
    Array<TextBox, 15> Text1{}, Text2{}, Text3{}, Text4{};
    Array<ComboBox, 10> Combo_SQL_VX{}, Combo_SQL_UX{};
    Array<Frame, 2> Frame_dev{};
    Array<ComboBox, 2> Combo_dev_voice{}, Combo_dev_ctcss{}, Combo_dev_dcs{}, Combo_RX_VH{},
        Combo_RX_VL{}, Combo_CTDCS_CKBW{}, Combo_Pre{}, Combo_V_hpf{}, Combo_V_lpf{};

    Frame* Frame_Other = nullptr;
    Array<TextBox, 2> Text_Freq_L{}, Text_Freq_H{};
    Array<CheckBox, 2> Check_Tx{};
    TextBox* Text_PON_MSG_U = nullptr;
    TextBox* Text_PON_MSG_D = nullptr;
    Label* Label_version = nullptr;

    // Every list of the audio settings, in the order built.
    std::vector<AudioControl> audio_;

private:
    void buildPowerFrame(int band);
    void buildSquelchFrame(int band);
    void buildAudioFrames();
    void buildRangeFrame(Form& form);
};

} // namespace zepha
