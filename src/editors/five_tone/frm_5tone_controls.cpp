/*
 * Builds, lays out, captions and sizes the five-tone window's controls on three page frames: the
 * standards grid with its sixteen tone labels, the encode grid with four delay pickers, and the
 * decode grid with a per-frame action panel and reset and reply settings. buildControls must run
 * first, since every other method uses the pointers it fills. captionControls sets the grids'
 * format strings and the tab list, and sizeGrids measures the columns those formats create, so
 * captioning must come before sizing. Each method reads and writes only the shared pointer fields,
 * and the window that inherits them supplies the program state and main frame.
 */
#include "editors/five_tone/frm_5tone_controls.h"

#include "editors/five_tone/five_tone_block.h"
#include "editors/tones/signal_window.h"
#include "platform/bilingual_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace zepha {

using namespace five_tone;

namespace {

// Each bar-separated field heads one grid column; the English and Chinese texts must keep the same
// count.
constexpr Bilingual Std_Format = {.en = "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone ",
                                  .cn = "^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 "};
// Column 0 is the code and column 5 the standard, which is why Enc_Std_Col is 5; columns 1 to 4
// hold code texts.
constexpr Bilingual Enc_Format = {
    .en = "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Transpond |^ Standard ",
    .cn = "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^ 确 认 码 |^使用标准"};
// Nine fields: code, standard, then a code and function pair for each of the three frames, then
// the reply code; decField in sizeGrids relies on this order.
constexpr Bilingual Dec_Format = {
    .en = "^Code|^Standard|^Frame1|^          Function       |^Frame2|^     Function    "
          "|^Frame3|^    Function   |^Transpond",
    .cn = "^信息码|^使用标准|^ 第1帧解码 |^ 功    能 |^ 第2帧解码 |^ 功 "
          "   能 |^ 第3帧解码 |^ 功    能 |^ 回复码 "};

// One fixed header row above one row per code, matching setFixedRows(1) in buildControls.
constexpr int Grid_Rows = Codes + 1;

using tones::qs;

// Converts each string with qs and keeps the input order; an empty vector gives an empty list.
QStringList qsl(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << qs(item);
    return list;
}

} // namespace

// ---- Controls ----

void FrmTone5Controls::buildControls(QWidget& form) {
    // Created in tab order.
    Frame_std = new Frame("Frame_std", &form);
    MSF_Chann = new Grid("MSF_Chann", Frame_std);
    Combo_edit = new ComboBox("Combo_edit", Frame_std);
    Label_std_name = new Label("Label_std_name", Frame_std);
    Combo_stxh = new ComboBox("Combo_stxh", Frame_std);
    // Sixteen code and frequency label pairs, indexed 0 to 15, which layOutControls puts into two
    // columns of eight.
    for (int i = 0; i < 16; ++i) {
        Label_code[static_cast<std::size_t>(i)] =
            new Label(QStringLiteral("Label_code(%1)").arg(i), Frame_std);
        Label_freq[static_cast<std::size_t>(i)] =
            new Label(QStringLiteral("Label_freq(%1)").arg(i), Frame_std);
    }

    Frame_encode = new Frame("Frame_encode", &form);
    MSF_Encode = new Grid("MSF_Encode", Frame_encode);
    Text_Encode = new TextBox("Text_Encode", Frame_encode);
    Combo_Encode = new ComboBox("Combo_Encode", Frame_encode);
    Label_enc_ys1 = new Label("Label_enc_ys1", Frame_encode);
    Combo_Enc_ys1 = new ComboBox("Combo_Enc_ys1", Frame_encode);
    Label_enc_ys2 = new Label("Label_enc_ys2", Frame_encode);
    Combo_Enc_ys2 = new ComboBox("Combo_Enc_ys2", Frame_encode);
    Label_enc_ys3 = new Label("Label_enc_ys3", Frame_encode);
    Combo_enc_ys3 = new ComboBox("Combo_enc_ys3", Frame_encode);
    Label_enc_ys4 = new Label("Label_enc_ys4", Frame_encode);
    Combo_Enc_ys4 = new ComboBox("Combo_Enc_ys4", Frame_encode);

    Frame_Decode = new Frame("Frame_Decode", &form);
    MSF_Decode = new Grid("MSF_Decode", Frame_Decode);
    Text_Decode = new TextBox("Text_Decode", Frame_Decode);
    Combo_Decode = new ComboBox("Combo_Decode", Frame_Decode);
    Frame_Dec_xx = new Frame("Frame_Dec_xx", Frame_Decode);
    Label_Disp = new Label("Label_Disp", Frame_Dec_xx);
    Label_led = new Label("Label_led", Frame_Dec_xx);
    Label_ctrl = new Label("Label_ctrl", Frame_Dec_xx);
    Label_Tishi = new Label("Label_Tishi", Frame_Dec_xx);
    Label9 = new Label("Label9", Frame_Dec_xx);
    // The group-call column headers are named Label16 to Label20, the k in their name offset by
    // 16.
    for (int k = 0; k < 5; ++k)
        Label_zh[static_cast<std::size_t>(k)] =
            new Label(QStringLiteral("Label%1").arg(16 + k), Frame_Dec_xx);
    // Builds one column of checkboxes per frame, and each checkbox name carries its frame index in
    // parentheses.
    for (std::size_t f = 0; f < 3; ++f) {
        Label_F[f] = new Label(QStringLiteral("Label_F%1").arg(f + 1), Frame_Dec_xx);
        auto box = [&](const char* name) {
            return new CheckBox(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(f),
                                Frame_Dec_xx);
        };
        Check_Disp[f] = box("Check_Disp");
        Check_Led[f] = box("Check_Led");
        Check_Kz[f] = box("Check_Kz");
        Check_Ts[f] = box("Check_Ts");
        for (std::size_t k = 0; k < 5; ++k)
            Check_zh[k][f] = box(QStringLiteral("Check_zh%1").arg(k).toLatin1().constData());
    }
    Label_Reset_time = new Label("Label_Reset_time", Frame_Decode);
    Combo_Dec_Res_Time = new ComboBox("Combo_Dec_Res_Time", Frame_Decode);
    Check_Dec_back = new CheckBox("Check_Dec_back", Frame_Decode);
    Check_Dec_Bcl = new CheckBox("Check_Dec_Bcl", Frame_Decode);
    Label8 = new Label("Label8", Frame_Decode);
    Combo_Dec_Back_Time = new ComboBox("Combo_Dec_Back_Time", Frame_Decode);

    // The in-cell editors show only while a cell is edited; the reply settings never show, and
    // those that follow the reply box start disabled, as the box starts clear.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Combo_edit, Text_Encode, Combo_Encode, Text_Decode, Combo_Decode, Label9,
             Check_Dec_back, Check_Dec_Bcl, Label8, Combo_Dec_Back_Time})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Check_Dec_Bcl, Label8, Combo_Dec_Back_Time})
        w->setEnabled(false);

    // Each grid fixes one header row and one header column, the code column, before its rows are
    // set.
    for (Grid* g : {MSF_Chann, MSF_Encode, MSF_Decode}) {
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setRows(Grid_Rows);
    }
}

void FrmTone5Controls::layOutControls() {
    // Standard page: the grid; beside it the standard picker and its sixteen tones, 0-7 and 8-F.
    auto* tones = new QGridLayout;
    tones->setHorizontalSpacing(12);
    // Tones 0 to 7 fill columns 0 and 1 and tones 8 to F fill columns 3 and 4. For example, i = 10
    // gives row 2, code label in column 3 and frequency in column 4.
    for (int i = 0; i < 16; ++i) {
        const int r = i % 8;
        const int c = i < 8 ? 0 : 3;
        tones->addWidget(Label_code[static_cast<std::size_t>(i)], r, c);
        tones->addWidget(Label_freq[static_cast<std::size_t>(i)], r, c + 1);
    }
    // Column 2 stays empty and only holds at least 12 pixels between the two halves.
    tones->setColumnMinimumWidth(2, 12);
    auto* right = new QVBoxLayout;
    right->addWidget(Label_std_name);
    right->addWidget(Combo_stxh, 0, Qt::AlignLeft);
    right->addSpacing(12);
    right->addLayout(tones);
    right->addStretch(1);
    auto* standard = new QHBoxLayout(Frame_std);
    standard->addWidget(MSF_Chann, 0, Qt::AlignTop);
    standard->addSpacing(24);
    standard->addLayout(right);
    standard->addStretch(1);

    // Encode page: the grid, and the four delays beside it.
    auto* times = new QVBoxLayout;
    // Each delay label sits above its picker, and the four pairs are stacked with 6 pixels between
    // them.
    for (auto [label, list] :
         {std::pair{Label_enc_ys1, Combo_Enc_ys1}, std::pair{Label_enc_ys2, Combo_Enc_ys2},
          std::pair{Label_enc_ys3, Combo_enc_ys3}, std::pair{Label_enc_ys4, Combo_Enc_ys4}}) {
        times->addWidget(label);
        times->addWidget(list, 0, Qt::AlignLeft);
        times->addSpacing(6);
    }
    times->addStretch(1);
    auto* encode = new QHBoxLayout(Frame_encode);
    encode->addWidget(MSF_Encode, 0, Qt::AlignTop);
    encode->addSpacing(24);
    encode->addLayout(times);
    encode->addStretch(1);

    // Decode page: the grid; below it the actions of the current code, frame by frame, and the
    // reset time.
    auto* actions = new QGridLayout(Frame_Dec_xx);
    // Grid rows: row 0 holds the group-call heading, row 1 the column heads, and rows 2 to 4
    // frames 1 to 3. Column 0 holds the frame labels and columns 1 to 4 the four actions.
    const std::array<Label*, 4> heads = {Label_Disp, Label_led, Label_ctrl, Label_Tishi};
    constexpr int Group_Col = 6; // the group-call columns start here, after a gap
    for (int j = 0; j < 4; ++j)
        actions->addWidget(heads[static_cast<std::size_t>(j)], 1, 1 + j, Qt::AlignHCenter);
    // The group-call heading spans the five group columns, Group_Col to Group_Col + 4.
    actions->addWidget(Label9, 0, Group_Col, 1, 5, Qt::AlignHCenter);
    for (int k = 0; k < 5; ++k)
        actions->addWidget(Label_zh[static_cast<std::size_t>(k)], 1, Group_Col + k,
                           Qt::AlignHCenter);
    for (std::size_t f = 0; f < 3; ++f) {
        const int r = 2 + static_cast<int>(f);
        actions->addWidget(Label_F[f], r, 0);
        const std::array<CheckBox*, 4> acts = {Check_Disp[f], Check_Led[f], Check_Kz[f],
                                               Check_Ts[f]};
        for (int j = 0; j < 4; ++j)
            actions->addWidget(acts[static_cast<std::size_t>(j)], r, 1 + j, Qt::AlignHCenter);
        for (int k = 0; k < 5; ++k)
            actions->addWidget(Check_zh[static_cast<std::size_t>(k)][f], r, Group_Col + k,
                               Qt::AlignHCenter);
    }
    // Column 5 is left empty and kept at least 24 pixels wide to separate actions from group
    // positions.
    actions->setColumnMinimumWidth(Group_Col - 1, 24);
    actions->setHorizontalSpacing(10);
    auto* settings = new QVBoxLayout;
    settings->addWidget(Label_Reset_time);
    settings->addWidget(Combo_Dec_Res_Time, 0, Qt::AlignLeft);
    settings->addWidget(Check_Dec_back);
    settings->addWidget(Check_Dec_Bcl);
    settings->addWidget(Label8);
    settings->addWidget(Combo_Dec_Back_Time, 0, Qt::AlignLeft);
    settings->addStretch(1);
    auto* below = new QHBoxLayout;
    below->addWidget(Frame_Dec_xx);
    below->addSpacing(24);
    below->addLayout(settings);
    below->addStretch(1);
    auto* decode = new QVBoxLayout(Frame_Decode);
    // Stretch factor 1 gives the decode grid the page's spare height, and the actions panel keeps
    // its own height below it.
    decode->addWidget(MSF_Decode, 1);
    decode->addLayout(below);
}

void FrmTone5Controls::captionControls(Form& form, TabStrip& tabs, bool chinese) {
    // Each text is chosen in the program's language once, when it is captioned.
    auto pick = [chinese](const Bilingual& text) { return textIn(text, chinese); };
    auto cap = [&](auto* control, const Bilingual& text) { control->setCaption(pick(text)); };
    cap(&form, {.en = "5 Tone Encode/Decode ", .cn = "5音信令编解码参数编辑"});
    cap(Frame_std, {.en = "5 TONE Standard Frequency", .cn = "5 TONE 标准频率"});
    cap(Label_std_name, {.en = "Standard Name", .cn = "标准名称"});
    cap(Frame_encode, {.en = "5 Tone Encode", .cn = "5 TONE 编码"});
    cap(Label_enc_ys1, {.en = "Delay 1 (MS) ", .cn = "发送第1组码前的延迟时间（MS）"});
    cap(Label_enc_ys2, {.en = "Delay 2 (MS) ", .cn = "发送第2组码前的延迟时间（MS）"});
    cap(Label_enc_ys3, {.en = "Delay 3 (MS) ", .cn = "发送第3组码前的延迟时间（MS）"});
    cap(Label_enc_ys4,
        {.en = "First Digit Extend Length (MS)", .cn = "各组码第1个音的拓展时长（MS）"});
    cap(Frame_Decode, {.en = "5 Tone Decode", .cn = "5 TONE 解码"});
    cap(Frame_Dec_xx, {.en = "Execute after Code 1 Decode Succeeded   ",
                       .cn = " 1 信息码各组编码成功解码后执行操作  "});
    cap(Label_F[0], {.en = "Frame 1", .cn = "帧 1"});
    cap(Label_F[1], {.en = "Frame 2", .cn = "帧 2"});
    cap(Label_F[2], {.en = "Frame 3", .cn = "帧 3"});
    cap(Label_Disp, {.en = "DISP", .cn = "屏幕显示"});
    cap(Label_led, {.en = "LED", .cn = "指示灯"});
    cap(Label_ctrl, {.en = "CTRL", .cn = "控制输出"});
    cap(Label_Tishi, {.en = "ALERT", .cn = "提示音"});
    cap(Label_Reset_time, {.en = "Reset Time(ms)", .cn = "复位时间（MS）"});
    // The tabs are cleared before the three are added, so captioning again after a language change
    // does not duplicate them.
    tabs.Clear();
    tabs.Add(pick({.en = "Standard", .cn = "标准"}));
    tabs.Add(pick({.en = "Encode", .cn = "编码"}));
    tabs.Add(pick({.en = "Decode", .cn = "解码"}));

    // The design's own texts, the same in both languages.
    Label9->setCaption(QStringLiteral("组呼位"));
    Label8->setCaption(QStringLiteral("回复延迟时间（MS）"));
    Check_Dec_back->setCaption(QStringLiteral("所有帧成功解码后回复"));
    Check_Dec_Bcl->setCaption(QStringLiteral("信道空闲时回复"));
    for (int k = 0; k < 5; ++k)
        Label_zh[static_cast<std::size_t>(k)]->setCaption(QString::number(k + 1));
    // Digit_List must give at least sixteen entries, one for each code label, indexed 0 to 15.
    const std::vector<std::string> digits = Digit_List();
    for (std::size_t i = 0; i < 16; ++i)
        Label_code[i]->setCaption(qs(digits[i]));

    // The grids take their column set from these format strings, so sizeGrids must run after this.
    MSF_Chann->setFormatString(pick(Std_Format));
    MSF_Encode->setFormatString(pick(Enc_Format));
    MSF_Decode->setFormatString(pick(Dec_Format));
}

// Widths come from the longest sample text in each column's list, in either language.
void FrmTone5Controls::sizeGrids(const ProgramState& s, const ProgramFrame& main) {
    // Each column as wide as the widest text its cells can take, in either language.
    const QStringList codes = {QStringLiteral("88888"), QStringLiteral("DDDDD"),
                               QStringLiteral("WWWWW")};
    const QStringList names = qsl(Std_Names());
    // A function cell keeps the language it was written in.
    QStringList functions = {QStringLiteral("2.Secondary Caller ID"),
                             QStringLiteral("1.Primary Caller ID"), QStringLiteral("4.Inspection "),
                             QStringLiteral("2.被叫")};
    // The call type names from the program state join the function samples, so a function column
    // fits the longest of them too.
    for (const std::string& name : s.Call_Type_Name)
        functions << qs(name);
    MSF_Chann->fitColWidth(0, names);
    // The period column is sized to this sample text alone.
    MSF_Chann->fitColWidth(1, {QStringLiteral("2550")});
    // Encode columns 1 to 4 are frames 1 to 3 and the reply code, all sized to code samples.
    for (int c = 1; c <= 4; ++c)
        MSF_Encode->fitColWidth(c, codes);
    MSF_Encode->fitColWidth(Enc_Std_Col, names);
    // Column 0, the code header column, is skipped. Each other decode column is sized by its field
    // type, so a format change is followed as long as decField matches it.
    for (int c = 1; c < MSF_Decode->Cols(); ++c) {
        switch (decField(c)) {
        case DecField::Standard:
            MSF_Decode->fitColWidth(c, names);
            break;
        case DecField::Code:
            MSF_Decode->fitColWidth(c, codes);
            break;
        case DecField::Function:
            MSF_Decode->fitColWidth(c, functions);
            break;
        }
    }
    for (Grid* g : {MSF_Chann, MSF_Encode, MSF_Decode})
        tones::fitGrid(g);
    // These two need no more room than their rows; the page's spare room stays below them.
    for (Grid* g : {MSF_Chann, MSF_Encode})
        g->setMaximumHeight(g->minimumHeight());
    // The decode grid's height is bounded by the main window, and it scrolls when its rows need
    // more room.
    tones::scrollWithinMain(MSF_Decode, main);
}

} // namespace zepha
