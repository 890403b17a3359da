/*
 * Edits the DTMF block of the image through one window. The constructor builds the widgets, lays
 * them out, and binds each control to its field in `fields_`. A binding pairs a show routine with
 * a store routine, keyed by a `FieldKey`. The constructor then wires the event handlers and hands
 * transfer, progress and closing to an `EditorLink`. Check boxes and lists store on click, while
 * text boxes are checked on key press and when left, and store only when that check passes.
 * `Form_Load` fills captions and lists before the first `Disp_Dtmf`, and `Dtmf_Loaded` in the
 * shared state is set on load and cleared on an uncancelled unload.
 */
#include "editors/dtmf/frm_dtmf.h"

#include "editors/dtmf/dtmf_code.h"
#include "editors/dtmf/dtmf_default.h"
#include "editors/dtmf/dtmf_link.h"
#include "link/editor_buttons.h"
#include "link/form_names.h"
#include "link/link_messages.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace zepha {

namespace {

using namespace dtmf;

// Wide enough for five of the widest DTMF character, whatever the font.
void fitCode(TextBox* box) {
    // Measures each DTMF character in the box's own font and keeps the largest advance. For
    // example, a widest advance of 8 px with `Code_Len` of 5 and text margins of 1 and 1 gives a
    // minimum width of 40 + 2 + 14 = 56 px.
    int widest = 0;
    for (QChar ch : QStringLiteral("0123456789*#ABCD"))
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(ch));
    const QMargins m = box->textMargins();
    // The frame and the inner margins of a line edit, and room for the cursor.
    constexpr int Frame_And_Cursor = 14;
    box->setMinimumWidth(widest * Code_Len + m.left() + m.right() + Frame_And_Cursor);
}

} // namespace

// The order of the four steps matters. `layOut` places the widgets `buildControls` created, and
// `bindFields` and `wireHandlers` rely on `codeBoxes_` and `flagBoxes_` being filled there. The
// link is made last because it takes `ProgressBar1` and `Label_tr_count`.
frm_dtmf::frm_dtmf(FormHost& host, ProgramFrame& main)
    : Form(forms::frm_dtmf, host), main_(main), s_(main.state()) {
    buildControls();
    layOut();
    bindFields();
    wireHandlers();
    // The editor has no file of its own, but the option file dialogs go with it on Close.
    link_ = std::make_unique<EditorLink>(
        *this, main, dtmfLinkProfile(), *ProgressBar1, *Label_tr_count,
        EditorLink::Files{forms::Form_open_menu, forms::Form_save_menu, FileRequest::Open,
                          FileRequest::Save, EditorLink::Dialogs::All},
        EditorLink::Done{.read = [this] { readCompleted(); },
                         .write = [this] { writeCompleted(); }});
}

frm_dtmf::~frm_dtmf() = default;

// ---- Controls ----

void frm_dtmf::buildControls() {
    // Created in tab order: the window opens with the focus in the first encode group.
    Frame_encode = new Frame("Frame_encode", this);
    Frame_encode->setVisible(false); // until the load shows it
    Label_encode_xh = new Label("Label_encode_xh", Frame_encode);
    Label_tx_encode = new Label("Label_tx_encode", Frame_encode);
    for (int g = 0; g < Groups; ++g) {
        const auto i = static_cast<std::size_t>(g);
        // Each control's name carries its index in parentheses, e.g. "Label_xh(3)" for the fourth
        // group.
        Label_xh[i] = new Label(QStringLiteral("Label_xh(%1)").arg(g), Frame_encode);
        Text_tx_Encode[i] = new TextBox(QStringLiteral("Text_tx_Encode(%1)").arg(g), Frame_encode);
    }
    Label_dtmf_ontime = new Label("Label_dtmf_ontime", Frame_encode);
    // The time lists take no typed text: only a choice from the list is ever stored.
    Combo_Enc_ys1 = new ComboBox("Combo_Enc_ys1", Frame_encode, ComboStyle::DropdownList);
    Label_dtmf_offtime = new Label("Label_dtmf_offtime", Frame_encode);
    Combo_Enc_ys2 = new ComboBox("Combo_Enc_ys2", Frame_encode, ComboStyle::DropdownList);
    Label_Group_code = new Label("Label_Group_code", Frame_encode);
    // Shown only: it must also show a code its list does not offer (D).
    Combo_Enc_qh = new ComboBox("Combo_Enc_qh", Frame_encode);
    Combo_Enc_qh->setEnabled(false);

    Frame_ANI_Code = new Frame("Frame_ANI_Code", Frame_encode);
    Text_Ani = new TextBox("Text_Ani", Frame_ANI_Code);
    Check_Ptt_P = new CheckBox("Check_Ptt_P", Frame_ANI_Code);
    Check_Ptt_S = new CheckBox("Check_Ptt_S", Frame_ANI_Code);

    Frame_State = new Frame("Frame_State", Frame_encode);
    Check_RX = new CheckBox("Check_RX", Frame_State);
    Check_Tx = new CheckBox("Check_Tx", Frame_State);
    // The inhibit flags stay hidden, yet they are bound below, so they are still shown from the
    // image and stored through their bindings.
    Frame_State->setVisible(false);

    Frame_Decode = new Frame("Frame_Decode", this);
    // `l` and `t` are references to the members, so each call fills the member pointers named in
    // it.
    auto codeRow = [this](const char* label, Label*& l, const char* box, TextBox*& t) {
        l = new Label(label, Frame_Decode);
        t = new TextBox(box, Frame_Decode);
    };
    codeRow("Label_xc", Label_xc, "Text_XC", Text_XC);
    codeRow("Label_jt", Label_jt, "Text_JT", Text_JT);
    codeRow("Label_bj", Label_bj, "Text_BJ", Text_BJ);
    codeRow("Label_yy", Label_yy, "Text_YY", Text_YY);
    codeRow("Label_yb", Label_yb, "Text_YB", Text_YB);
    codeRow("Label_kj", Label_kj, "Text_KJ", Text_KJ);
    // Hidden like `Frame_State`: its codes are decoded and restored by the defaults, but the user
    // does not edit them here.
    Frame_Decode->setVisible(false);

    Frame_Ctrl = new Frame("Frame_Ctrl", this);
    Check_Ctrl_En = new CheckBox("Check_Ctrl_En", Frame_Ctrl);
    Label_PID = new Label("Label_PID", Frame_Ctrl);
    Text_MID = new TextBox("Text_MID", Frame_Ctrl);
    Label_SID = new Label("Label_SID", Frame_Ctrl);
    Text_SID = new TextBox("Text_SID", Frame_Ctrl);
    Label_xcjtyyybkj_1 = new Label("Label_xcjtyyybkj_1", Frame_Ctrl);
    Label_xcjtyyybkj_2 = new Label("Label_xcjtyyybkj_2", Frame_Ctrl);
    for (int k = 0; k < Rights_Count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Check_M[i] = new CheckBox(QStringLiteral("Check_M(%1)").arg(k), Frame_Ctrl);
        Check_S[i] = new CheckBox(QStringLiteral("Check_S(%1)").arg(k), Frame_Ctrl);
    }
    Frame_Ctrl->setVisible(false);

    ProgressBar1 = new ProgressBar("ProgressBar1", this);
    ProgressBar1->setVisible(false);
    Label_tr_count = new Label("Label_tr_count", this);
    Command_read = new CommandButton("Command_read", this);
    Command_Write = new CommandButton("Command_Write", this);
    // The own read and write run through `link_`, so these buttons stay hidden but keep their
    // handlers.
    Command_read->setVisible(false);
    Command_Write->setVisible(false);
    Command_def = new CommandButton("Command_def", this);
    Command_close = new CommandButton("Command_close", this);

    // The order must follow the `CodeBox` enum, because `codeBox()` indexes this array by the enum
    // value and `bindFields` binds box b to field b.
    codeBoxes_ = {Text_XC, Text_JT,  Text_BJ,  Text_YY, Text_YB,
                  Text_KJ, Text_MID, Text_SID, Text_Ani};
    // The order must follow `FlagBox`, since binding b of the flags uses `flagBoxes_[b]`.
    flagBoxes_ = {Check_RX, Check_Tx, Check_Ptt_P, Check_Ptt_S};
    for (TextBox* box : codeBoxes_)
        fitCode(box);
    for (TextBox* box : Text_tx_Encode)
        fitCode(box);
}

void frm_dtmf::layOut() {
    // Shared spacing for the decode and control frames; the encode grids set their own spacing.
    auto grid = [](QWidget* parent) {
        auto* g = new QGridLayout(parent);
        g->setContentsMargins(8, 4, 8, 4);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(2);
        return g;
    };

    // The encode groups: a column of numbers and a column of codes under their headings.
    auto* groups = new QGridLayout;
    groups->setHorizontalSpacing(6);
    groups->setVerticalSpacing(2);
    groups->addWidget(Label_encode_xh, 0, 0);
    groups->addWidget(Label_tx_encode, 0, 1);
    for (int g = 0; g < Groups; ++g) {
        const auto i = static_cast<std::size_t>(g);
        Label_xh[i]->setAlignment(Qt::AlignCenter);
        groups->addWidget(Label_xh[i], g + 1, 0);
        groups->addWidget(Text_tx_Encode[i], g + 1, 1);
    }
    // A stretching row below the last group keeps the groups packed at the top.
    groups->setRowStretch(Groups + 1, 1);

    auto* ani = new QVBoxLayout(Frame_ANI_Code);
    ani->setContentsMargins(8, 4, 8, 4);
    ani->addWidget(Text_Ani, 0, Qt::AlignLeft);
    ani->addWidget(Check_Ptt_P);
    ani->addWidget(Check_Ptt_S);

    auto* state = new QVBoxLayout(Frame_State);
    state->addWidget(Check_RX);
    state->addWidget(Check_Tx);

    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(6);
    lists->addWidget(Label_dtmf_ontime, 0, 0);
    lists->addWidget(Combo_Enc_ys1, 0, 1, Qt::AlignLeft);
    lists->addWidget(Label_dtmf_offtime, 1, 0);
    lists->addWidget(Combo_Enc_ys2, 1, 1, Qt::AlignLeft);
    lists->addWidget(Label_Group_code, 2, 0);
    lists->addWidget(Combo_Enc_qh, 2, 1, Qt::AlignLeft);
    // A stretching third column keeps the lists at their natural width.
    lists->setColumnStretch(2, 1);

    auto* right = new QVBoxLayout;
    right->addLayout(lists);
    right->addSpacing(12);
    right->addWidget(Frame_ANI_Code, 0, Qt::AlignLeft);
    right->addWidget(Frame_State, 0, Qt::AlignLeft);
    right->addStretch(1);

    auto* encode = new QHBoxLayout(Frame_encode);
    encode->setContentsMargins(8, 4, 8, 4);
    encode->addLayout(groups);
    encode->addSpacing(24);
    encode->addLayout(right, 1);

    QGridLayout* decode = grid(Frame_Decode);
    const std::pair<Label*, TextBox*> codes[] = {{Label_xc, Text_XC}, {Label_jt, Text_JT},
                                                 {Label_bj, Text_BJ}, {Label_yy, Text_YY},
                                                 {Label_yb, Text_YB}, {Label_kj, Text_KJ}};
    int r = 0;
    for (const auto& [label, box] : codes) {
        decode->addWidget(label, r, 0);
        decode->addWidget(box, r, 1);
        ++r;
    }

    QGridLayout* ctrl = grid(Frame_Ctrl);
    // The control frame is a seven-column grid. The enable box spans the top, two heading rows sit
    // over columns 1..5, and the master and vice rows hold the five rights boxes in columns 1..5
    // with the ID box in column 6.
    ctrl->addWidget(Check_Ctrl_En, 0, 0, 1, 6);
    // The English headings alternate between these two rows: row 1 names rights 0, 2 and 4, and
    // row 2 names rights 1 and 3. In Chinese, row 2 carries all five and row 1 is empty.
    ctrl->addWidget(Label_xcjtyyybkj_2, 1, 1, 1, 5);
    ctrl->addWidget(Label_xcjtyyybkj_1, 2, 1, 1, 5);
    ctrl->addWidget(Label_PID, 3, 0);
    ctrl->addWidget(Label_SID, 4, 0);
    for (int k = 0; k < Rights_Count; ++k) {
        ctrl->addWidget(Check_M[static_cast<std::size_t>(k)], 3, k + 1);
        ctrl->addWidget(Check_S[static_cast<std::size_t>(k)], 4, k + 1);
    }
    ctrl->addWidget(Text_MID, 3, 6);
    ctrl->addWidget(Text_SID, 4, 6);

    auto* frames = new QHBoxLayout;
    // Only the encode frame takes spare width; the decode and control frames are hidden anyway.
    frames->addWidget(Frame_encode, 1);
    frames->addWidget(Frame_Decode);
    frames->addWidget(Frame_Ctrl);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ProgressBar1, 1);
    bottom->addWidget(Label_tr_count, 1);
    for (CommandButton* b : {Command_read, Command_Write, Command_def, Command_close})
        bottom->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames, 1);
    layout->addLayout(bottom);
}

void frm_dtmf::setCaptions() {
    // The language is read once for the label alignment; every caption itself goes through `pick`.
    const bool zh = s_->chinese();
    // A generic lambda, so the window itself, frames, labels, boxes and buttons all take the same
    // call.
    auto cap = [this](auto* control, const Bilingual& text) { control->setCaption(pick(text)); };
    cap(this, {.en = "DTMF Encode/Decode ", .cn = "DTMF 编解码参数编辑"});
    cap(Frame_encode, {.en = "DTMF Encode", .cn = "DTMF 编码"});
    cap(Label_encode_xh, {.en = "Number", .cn = "编码码组"});
    cap(Label_tx_encode, {.en = " Code ", .cn = "发送编码"});
    cap(Label_dtmf_ontime, {.en = "DTMF Speed (On Time)", .cn = "发送DTMF码时码持续时间（MS）"});
    cap(Label_dtmf_offtime, {.en = "DTMF Speed (Off Time)", .cn = "发送DTMF码时码间断时间（MS）"});
    cap(Label_Group_code, {.en = "Group Code", .cn = "群呼码"});
    cap(Command_read, link::Caption_Read);
    cap(Command_Write, link::Caption_Write);
    cap(Command_def, link::Caption_Default);
    cap(Command_close, link::Caption_Close);
    cap(Frame_ANI_Code, {.en = "ANI Code", .cn = "本机 ID 码"});
    cap(Check_Ptt_P, {.en = "Press PTT to Send", .cn = "PTT按下发送"});
    cap(Check_Ptt_S, {.en = "Release PTT to Send", .cn = "PTT松开发送"});
    cap(Frame_State, {.en = "State", .cn = "本机状态"});
    cap(Check_RX, {.en = "RX Disable", .cn = "接收禁止"});
    cap(Check_Tx, {.en = "TX Disable", .cn = "发射禁止"});
    cap(Frame_Decode, {.en = "DTMF Decode", .cn = "DTMF 解码"});
    cap(Label_xc, {.en = "Inspection", .cn = "巡 查 码"});
    cap(Label_jt, {.en = "Monitor", .cn = "监 听 码"});
    cap(Label_bj, {.en = "Alarm", .cn = "报 警 码"});
    cap(Label_yy, {.en = "Stun", .cn = "遥 晕 码"});
    cap(Label_yb, {.en = "Kill", .cn = "遥 毙 码"});
    cap(Label_kj, {.en = "Revive", .cn = "开 机 码"});
    cap(Frame_Ctrl, {.en = "Control ID code and control right", .cn = "控制ID码及控制权限"});
    cap(Label_xcjtyyybkj_2,
        {.en = "Inspection             Stun                 Revive ", .cn = ""});
    cap(Label_xcjtyyybkj_1, {.en = "            Monitor                  Kill      ",
                             .cn = " 巡查      监听     遥晕     遥毙      开机 "});
    cap(Check_Ctrl_En,
        {.en = "Function Control by master and vice ID code", .cn = "接受主副ID控制"});
    cap(Label_PID, {.en = "Master Control ID", .cn = "主控ID码"});
    cap(Label_SID, {.en = "Vice Control ID", .cn = "副控ID码"});
    // Chinese ID labels are centred, and English ones are right-aligned against their boxes.
    const Qt::Alignment idAlign = (zh ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
    Label_PID->setAlignment(idAlign);
    Label_SID->setAlignment(idAlign);
}

// Clearing first lets this run again without doubling the items. It must run before `Disp_Dtmf`,
// because `Time_Item` returns a position in these lists.
void frm_dtmf::Init_Dtmf_Lists() {
    for (ComboBox* list : {Combo_Enc_ys1, Combo_Enc_ys2}) {
        list->Clear();
        for (const std::string& item : Dtmf_Time_Items())
            list->AddItem(qs(item));
    }
    Combo_Enc_qh->Clear();
    for (const std::string& item : Group_Code_Items())
        Combo_Enc_qh->AddItem(qs(item));
    // The group numbers are shown from 1: group g = 0 shows "1".
    for (int g = 0; g < Groups; ++g)
        Label_xh[static_cast<std::size_t>(g)]->setCaption(QString::number(g + 1));
}

// Every show and store lambda captures nothing; the `FieldKey` given at binding is passed back to
// say which field is meant.
void frm_dtmf::bindFields() {
    // Each routine is told which field by its key.
    for (int g = 0; g < Groups; ++g)
        fields_.bind(
            Text_tx_Encode[static_cast<std::size_t>(g)], {g},
            [](const ProgramState& s, FieldKey k) { return qs(Encode_Text(s.Mem_Image, k.a)); },
            [](ProgramState& s, FieldKey k, const QString& t) {
                Store_Encode_Group(s.Mem_Image, k.a, t.toStdU32String());
            });
    for (int b = 0; b < Code_Box_Count; ++b)
        fields_.bind(
            codeBox(static_cast<CodeBox>(b)), {b},
            [](const ProgramState& s, FieldKey k) {
                return qs(Code_Text(s.Mem_Image, static_cast<CodeBox>(k.a)));
            },
            [](ProgramState& s, FieldKey k, const QString& t) {
                Store_Code(s.Mem_Image, static_cast<CodeBox>(k.a), t.toStdU32String());
            });
    // The bound `int` is 1 or 0; only 1 stores the flag as set.
    for (int b = 0; b < 4; ++b)
        fields_.bind(
            flagBoxes_[static_cast<std::size_t>(b)], {b},
            [](const ProgramState& s, FieldKey k) {
                return Flag_Ticked(s.Mem_Image, static_cast<FlagBox>(k.a)) ? 1 : 0;
            },
            [](ProgramState& s, FieldKey k, const int& v) {
                Store_Flag(s.Mem_Image, static_cast<FlagBox>(k.a), v == 1);
            });
    // A single field, so it is bound without a key.
    fields_.bind(
        Check_Ctrl_En, [](const ProgramState& s) { return Ctrl_En_Ticked(s.Mem_Image) ? 1 : 0; },
        [](ProgramState& s, const int& v) { Store_Ctrl_En(s.Mem_Image, v == 1); });
    for (const RightsOf who : {RightsOf::Master, RightsOf::Vice}) {
        // The reference picks the master or vice array; each box's key holds {who, k}, e.g. vice
        // right 3 gets {1, 3}.
        const auto& boxes = who == RightsOf::Master ? Check_M : Check_S;
        for (int k = 0; k < Rights_Count; ++k)
            fields_.bind(
                boxes[static_cast<std::size_t>(k)], {static_cast<int>(who), k},
                [](const ProgramState& s, FieldKey key) {
                    return Right_Ticked(s.Mem_Image, static_cast<RightsOf>(key.a), key.b) ? 1 : 0;
                },
                [](ProgramState& s, FieldKey key, const int& v) {
                    Store_Right(s.Mem_Image, static_cast<RightsOf>(key.a), key.b, v == 1);
                });
    }
    // The time lists are bound by item position, not by text; `Time_Item` supplies the position
    // and `Store_Time` takes the chosen one.
    for (const ToneTime which : {ToneTime::On, ToneTime::Off})
        fields_.bindItem(
            which == ToneTime::On ? Combo_Enc_ys1 : Combo_Enc_ys2, {static_cast<int>(which)},
            [](const ProgramState& s, FieldKey k) {
                return Time_Item(s.Mem_Image, static_cast<ToneTime>(k.a));
            },
            [](ProgramState& s, FieldKey k, const int& item) {
                Store_Time(s.Mem_Image, static_cast<ToneTime>(k.a), item);
            });
    // Shown by its text: a code the list does not offer (D) shows too.
    fields_.bind(
        Combo_Enc_qh,
        [](const ProgramState& s) {
            // The position -1 makes the list show by `text`, so a byte that no list item names
            // still shows.
            return ListShows{-1, qs(Group_Code_Text(s.Mem_Image))};
        },
        [](ProgramState& s, const ListShows& shown) {
            Store_Group_Code(s.Mem_Image, shown.text.toStdU32String());
        });
}

void frm_dtmf::wireHandlers() {
    // A code box stores when it is left with a code its check takes; a check box or a list goes
    // into the image at once.
    for (int b = 0; b < Code_Box_Count; ++b) {
        // `box` and `g` are captured by value, so each handler keeps its own field after the loop
        // moves on.
        const auto box = static_cast<CodeBox>(b);
        TextBox* t = codeBox(box);
        // The key arrives by reference; the handler may replace it before the box takes it.
        t->KeyPress = [this, box](int& key) { codeBoxKeyPress(box, key); };
        t->LostFocus = [this, box] { codeBoxLostFocus(box); };
    }
    for (int g = 0; g < Groups; ++g) {
        TextBox* t = Text_tx_Encode[static_cast<std::size_t>(g)];
        t->KeyPress = [this, g](int& key) { encodeKeyPress(g, key); };
        t->LostFocus = [this, g] { encodeLostFocus(g); };
    }
    // The 4 flag boxes and the 2 × 5 rights boxes all store the same way: one click stores the box
    // into its field.
    std::vector<CheckBox*> ticks(flagBoxes_.begin(), flagBoxes_.end());
    ticks.insert(ticks.end(), Check_M.begin(), Check_M.end());
    ticks.insert(ticks.end(), Check_S.begin(), Check_S.end());
    for (CheckBox* c : ticks)
        c->Click = [this, c] { fields_.store(c, s_); };
    // The ID controls follow the box's new value first, and then the flag is stored.
    Check_Ctrl_En->Click = [this] {
        enableIdControls(Check_Ctrl_En->Value() == 1);
        fields_.store(Check_Ctrl_En, s_);
    };
    // `Combo_Enc_qh` is disabled, but it is given the same handler as the time lists.
    for (ComboBox* list : {Combo_Enc_ys1, Combo_Enc_ys2, Combo_Enc_qh})
        list->Click = [this, list] { fields_.store(list, s_); };

    Command_def->Click = [this] { Command_def_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
    Command_read->Click = [this] { Command_read_Click(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
}

// Only the two ID boxes and the ten rights boxes follow the flag; `Check_Ctrl_En` itself stays
// enabled.
void frm_dtmf::enableIdControls(bool on) const {
    Text_MID->setEnabled(on);
    Text_SID->setEnabled(on);
    for (int k = 0; k < Rights_Count; ++k) {
        Check_M[static_cast<std::size_t>(k)]->setEnabled(on);
        Check_S[static_cast<std::size_t>(k)]->setEnabled(on);
    }
}

// ---- Display ----

void frm_dtmf::Disp_Dtmf(const ProgramState& s) const {
    // Filled, not set: showing the block stores nothing, so every byte stays as it came until
    // the user changes the control that shows it.
    fields_.show(s);
    // This must come after `show`, because `Check_Ctrl_En` holds the image's flag only once it has
    // been filled.
    enableIdControls(Check_Ctrl_En->Value() == 1);
}

// ---- Code boxes ----

void frm_dtmf::codeBoxKeyPress(CodeBox box, int& key) {
    TextBox* t = codeBox(box);
    // `Code_Box_Key` judges the key against the text typing would keep; the own ID box is flagged
    // to it separately.
    const CodeKey rule =
        Code_Box_Key(t->textKeptByTyping().toStdU32String(), key, box == CodeBox::Ani);
    // The rule may ask for the box to be emptied before the key is taken.
    if (rule.clearText)
        t->setText(QString());
    // The key the rule returns replaces the pressed one.
    key = rule.key;
}

void frm_dtmf::codeBoxLostFocus(CodeBox box) {
    TextBox* t = codeBox(box);
    const std::u32string text = t->Text().toStdU32String();
    // The checks run in order: too long, then a bad character, then a non-empty text of fewer than
    // three characters after trimming. For example, "12" and a text of two blanks both get the
    // range warning, while "" is stored.
    const CodeFault fault = Check_Dtmf_Code(text);
    if (fault == CodeFault::TooLong)
        warn({.en = "Group Digits Max 5 Bits.", .cn = "码组位数最大为 5 位 ！"},
             Title_Operate_Quoted_Prompt);
    else if (fault == CodeFault::BadChar)
        warn({.en = "Groupdigits only by 0 to 9 and* # A B C D.",
              .cn = "码组字符只能是 0 - 9 或 * # A B C D  ！"},
             Title_Operate_Quoted_Prompt);
    else if (!text.empty() && Trim_Blanks(text).size() < 3)
        warn({.en = " The Group Digits range is 3 - 5 Bits.",
              .cn = "该码组位数的有效范围为 3 - 5 位 ！"},
             Title_Operate_Capital_Prompt);
    else {
        fields_.store(t, s_);
        // An empty box clears its field, and keeps the focus until a code is entered.
        if (text.empty())
            t->setFocus();
        else
            fields_.showOnly(s_, {t});
        return;
    }
    // Refused: the text stays as typed for the user to mend, and the field keeps its bytes, so
    // that the next leave, or a Write, checks it again and says why.
    refuse(*t);
}

// ---- Encode boxes ----

void frm_dtmf::encodeKeyPress(int g, int& key) {
    TextBox* t = Text_tx_Encode[static_cast<std::size_t>(g)];
    // Only emptying is decided here; unlike the code boxes, the key itself passes unchanged.
    if (Encode_Box_Key_Clears(t->textKeptByTyping().toStdU32String(), key))
        t->setText(QString());
}

void frm_dtmf::encodeLostFocus(int g) {
    TextBox* t = Text_tx_Encode[static_cast<std::size_t>(g)];
    const std::u32string text = t->Text().toStdU32String();
    // A group holds only what it shows: a text with other characters is not stored.
    if (Check_Encode_Group(text) != CodeFault::None) {
        warn({.en = "Groupdigits only by 0 to 9 and* # A B C D.",
              .cn = "码组字符只能是 0 - 9 或 * # A B C D  ！"},
             Title_Operate_Quoted_Prompt);
        refuse(*t);
        return;
    }
    fields_.store(t, s_);
    // After the store, the whole block is shown again, not just this box.
    Disp_Dtmf(s_);
}

// ---- Window ----

void frm_dtmf::Form_Load() {
    // The flag in the shared state marks the editor as open until an uncancelled unload clears it.
    s_->Dtmf_Loaded = True_Flag;
    // The window takes a share of the main window and is centred in its scale area. For example, a
    // 1300 × 850 main window gives 1000 × 500, with top = (`ScaleHeight` − 500) / 2.
    setWidth(main_->Width() / 1.3);
    setHeight(main_->Height() / 1.7);
    setTop((main_->ScaleHeight() - Height()) / 2);
    setLeft((main_->ScaleWidth() - Width()) / 2);
    // The encode frame is made visible only after `Show`.
    Show();
    Frame_encode->setVisible(true);
    // Captions and list items come before the display, so the time lists have items for their
    // positions.
    setCaptions();
    Init_Dtmf_Lists();
    Disp_Dtmf(s_);
}

void frm_dtmf::Form_Activate() {
    // What changed in the image meanwhile shows; a code its check refused stays in its box as
    // the user typed it.
    fields_.showAllButRefused(s_);
    // The flag may have changed while the window was inactive, so enabling follows the freshly
    // shown box.
    enableIdControls(Check_Ctrl_En->Value() == 1);
}

void frm_dtmf::showData() const {
    Disp_Dtmf(s_);
}

void frm_dtmf::Form_Unload(bool& cancel) {
    // The link may set `cancel`; the loaded flag is cleared only when the unload goes on.
    link_->unload(cancel);
    if (!cancel)
        s_->Dtmf_Loaded = False_Flag;
}

void frm_dtmf::Command_def_Click() {
    // While `refuseWhileBusy` returns true, the defaults are not written.
    if (link_->refuseWhileBusy())
        return;
    // The defaults are written into the image, then shown; showing stores nothing back.
    Dtmf_Default(s_);
    Disp_Dtmf(s_);
}

void frm_dtmf::Command_close_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->closeWindow();
}

// ---- Own transfer ----

void frm_dtmf::Command_read_Click() {
    link_->read();
}

void frm_dtmf::Command_Write_Click() {
    // The write plan is built from the image as it stands at the click.
    link_->write(dtmfWritePlan(s_->Mem_Image));
}

void frm_dtmf::readCompleted() {
    // The engine has put the blocks into the image.
    Disp_Dtmf(s_);
    link_->showReadComplete(link::Label_Signal_Read);
}

void frm_dtmf::writeCompleted() {
    // Nothing is shown again after a write, since writing does not change the image.
    link_->showWriteComplete(link::Msg_Signal_Written, link::Label_Signal_Written);
}

} // namespace zepha
