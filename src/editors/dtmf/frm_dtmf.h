#pragma once

#include "editors/dtmf/dtmf_rules.h"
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
#include "platform/text_box.h"
#include "shell/data_ref.h"

#include <array>
#include <memory>
#include <vector>

namespace zepha {

class ProgramFrame;

// The DTMF editor: the encode code groups, the tone times, the group-call code (shown only) and
// the own ID with its sending on PTT, of the DTMF block of the image. The remote-control codes,
// the control IDs with their rights and the inhibit flags sit in frames the user never sees:
// they are decoded and restored to defaults, but never stored otherwise, so they go back as they
// came. Every edit goes into the image as soon as it is taken (a text box's when its check takes
// it as the box is left, never a refused one); every display starts from the image and stores
// nothing.
class frm_dtmf : public Form {
    Q_OBJECT

public:
    frm_dtmf(FormHost& host, ProgramFrame& main);
    ~frm_dtmf() override;

    void Form_Load() override;
    void Form_Activate() override;
    void showData() const override;
    void Form_Unload(bool& cancel) override;

    // Shows the whole block; changes none of it.
    void Disp_Dtmf(const ProgramState& s) const;

    void Command_def_Click();
    void Command_close_Click();
    // The editor's own transfer, behind buttons that stay hidden.
    void Command_read_Click();
    void Command_Write_Click();

    bool busy() const { return link_->busy(); }

    static constexpr int Groups = dtmf::Encode_Groups;

    Frame* Frame_encode;
    Label* Label_encode_xh;
    Label* Label_tx_encode;
    std::array<Label*, Groups> Label_xh{};
    std::array<TextBox*, Groups> Text_tx_Encode{};
    Label* Label_dtmf_ontime;
    ComboBox* Combo_Enc_ys1;
    Label* Label_dtmf_offtime;
    ComboBox* Combo_Enc_ys2;
    Label* Label_Group_code;
    ComboBox* Combo_Enc_qh;
    Frame* Frame_ANI_Code;
    TextBox* Text_Ani;
    CheckBox* Check_Ptt_P;
    CheckBox* Check_Ptt_S;
    Frame* Frame_State;
    CheckBox* Check_RX;
    CheckBox* Check_Tx;

    Frame* Frame_Decode;
    Label* Label_xc;
    TextBox* Text_XC;
    Label* Label_jt;
    TextBox* Text_JT;
    Label* Label_bj;
    TextBox* Text_BJ;
    Label* Label_yy;
    TextBox* Text_YY;
    Label* Label_yb;
    TextBox* Text_YB;
    Label* Label_kj;
    TextBox* Text_KJ;

    Frame* Frame_Ctrl;
    CheckBox* Check_Ctrl_En;
    Label* Label_PID;
    TextBox* Text_MID;
    Label* Label_SID;
    TextBox* Text_SID;
    Label* Label_xcjtyyybkj_1;
    Label* Label_xcjtyyybkj_2;
    std::array<CheckBox*, dtmf::Rights_Count> Check_M{};
    std::array<CheckBox*, dtmf::Rights_Count> Check_S{};

    CommandButton* Command_read;
    CommandButton* Command_Write;
    CommandButton* Command_def;
    CommandButton* Command_close;
    ProgressBar* ProgressBar1;
    Label* Label_tr_count;

    // The code boxes in the order of dtmf::CodeBox.
    TextBox* codeBox(dtmf::CodeBox box) const { return codeBoxes_[static_cast<std::size_t>(box)]; }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }

private:
    void buildControls();
    void layOut();
    void setCaptions();
    void Init_Dtmf_Lists();
    void wireHandlers();
    void bindFields();

    void codeBoxKeyPress(dtmf::CodeBox box, int& key);
    void codeBoxLostFocus(dtmf::CodeBox box);
    void encodeKeyPress(int g, int& key);
    void encodeLostFocus(int g);
    void enableIdControls(bool on) const;
    void readCompleted();
    void writeCompleted();

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    std::array<TextBox*, dtmf::Code_Box_Count> codeBoxes_{};
    std::array<CheckBox*, 4> flagBoxes_{}; // by dtmf::FlagBox
    // Every control that shows a field of the block, bound to it once: the display fills them
    // from the image, and each accepted edit stores its control into the image.
    Bindings<ProgramState> fields_;
    Owned<EditorLink> link_;
};

} // namespace zepha
