/*
 * Builds, lays out, captions and sizes the two-tone window's controls for the window class that
 * inherits these members. buildControls creates every control, parented to the encode or decode
 * page frame, and must run first, since the other three methods work through the pointers it sets.
 * In the window, layOutControls arranges both pages, and captionControls sets the texts in the
 * chosen language and gives each grid its titles. sizeGrids follows captionControls, so it
 * measures grids whose titles are already set.
 */
#include "editors/two_tone/frm_2tone_controls.h"

#include "editors/tones/signal_window.h"
#include "editors/two_tone/two_tone_block.h"
#include "platform/bilingual_text.h"
#include "platform/twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zepha {

using namespace two_tone;

namespace {

// One title per column, separated by '|'. The decode grid's titles repeat a decode, response and
// alert column for each of the four decodes, and decField tells these apart by column number.
constexpr Bilingual Enc_Format = {.en = "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)",
                                  .cn = "^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) "};
constexpr Bilingual Dec_Format = {
    .en = "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|^Dec_3"
          "|^   Response   |^Alert|^Dec_4|^   Response   |^Alert",
    .cn = "^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示"
          "|^解码3|^   响 应 方 式  |^提示|^解码4|^   响 应 方 式  |^提示"};

// One title row above one row per code: row 0 holds the titles and row n holds code n, which the
// bindings read as index n - 1.
constexpr int Grid_Rows = Codes + 1;
constexpr int Cell_Padding = 12;

} // namespace

// Creation order is the tab order. Frame_encode and Frame_Decode become the pages, and the tone
// boxes sit inside Frame_Dec_xx, whose caption names the current decode code.
void FrmTone2Controls::buildControls(QWidget& form) {
    // Created in tab order.
    Frame_encode = new Frame("Frame_encode", &form);
    MSF_Encode = new Grid("MSF_Encode", Frame_encode);
    Text_Encode = new TextBox("Text_Encode", Frame_encode);
    Label_1st = new Label("Label_1st", Frame_encode);
    Combo_Enc_ys1 = new ComboBox("Combo_Enc_ys1", Frame_encode);
    Label_2nd = new Label("Label_2nd", Frame_encode);
    Combo_Enc_ys2 = new ComboBox("Combo_Enc_ys2", Frame_encode);
    Label_gap = new Label("Label_gap", Frame_encode);
    Combo_enc_ys3 = new ComboBox("Combo_enc_ys3", Frame_encode);

    Frame_Decode = new Frame("Frame_Decode", &form);
    MSF_Decode = new Grid("MSF_Decode", Frame_Decode);
    Combo_Decode = new ComboBox("Combo_Decode", Frame_Decode);
    Frame_Dec_xx = new Frame("Frame_Dec_xx", Frame_Decode);
    Label_A_tone = new Label("Label_A_tone", Frame_Dec_xx);
    Text_A = new TextBox("Text_A", Frame_Dec_xx);
    Label_C_Tone = new Label("Label_C_Tone", Frame_Dec_xx);
    Text_C = new TextBox("Text_C", Frame_Dec_xx);
    Label_B_Tone = new Label("Label_B_Tone", Frame_Dec_xx);
    Text_B = new TextBox("Text_B", Frame_Dec_xx);
    Label_D_Tone = new Label("Label_D_Tone", Frame_Dec_xx);
    Text_D = new TextBox("Text_D", Frame_Dec_xx);
    Label_Reset = new Label("Label_Reset", Frame_Decode);
    Combo_Dec_Res_Time = new ComboBox("Combo_Dec_Res_Time", Frame_Decode);

    // The in-cell editors show only while a cell is edited.
    Text_Encode->hide();
    Combo_Decode->hide();

    // The fixed row holds the column titles and the fixed column holds the code numbers, so the
    // cells that can be edited start at row 1 and column 1.
    for (Grid* g : {MSF_Encode, MSF_Decode}) {
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setRows(Grid_Rows);
    }
}

void FrmTone2Controls::layOutControls() {
    // Encode page: the grid, and the three times beside it.
    auto* times = new QGridLayout;
    int r = 0;
    // Each label goes above its list, two grid rows per time, so r ends at 6. Stretching row 6
    // keeps the three times at the top beside the grid.
    for (auto [label, list] :
         {std::pair{Label_1st, Combo_Enc_ys1}, std::pair{Label_2nd, Combo_Enc_ys2},
          std::pair{Label_gap, Combo_enc_ys3}}) {
        times->addWidget(label, r++, 0);
        times->addWidget(list, r++, 0, Qt::AlignLeft);
    }
    times->setRowStretch(r, 1);
    auto* encode = new QHBoxLayout(Frame_encode);
    encode->addWidget(MSF_Encode);
    encode->addSpacing(24);
    encode->addLayout(times);
    encode->addStretch(1);

    // Decode page: the grid, below it the four tones (A and C on the first line, B and D on the
    // second) and the reset time.
    auto* tonesGrid = new QGridLayout(Frame_Dec_xx);
    tonesGrid->addWidget(Label_A_tone, 0, 0);
    tonesGrid->addWidget(Text_A, 0, 1);
    tonesGrid->addWidget(Label_C_Tone, 0, 2);
    tonesGrid->addWidget(Text_C, 0, 3);
    tonesGrid->addWidget(Label_B_Tone, 1, 0);
    tonesGrid->addWidget(Text_B, 1, 1);
    tonesGrid->addWidget(Label_D_Tone, 1, 2);
    tonesGrid->addWidget(Text_D, 1, 3);
    tonesGrid->setColumnMinimumWidth(2, 0);
    for (TextBox* box : {Text_A, Text_B, Text_C, Text_D})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral(" 3000.0")) + 16);
    auto* reset = new QVBoxLayout;
    reset->addStretch(1);
    reset->addWidget(Label_Reset);
    reset->addWidget(Combo_Dec_Res_Time, 0, Qt::AlignLeft);
    auto* below = new QHBoxLayout;
    below->addWidget(Frame_Dec_xx);
    below->addSpacing(24);
    below->addLayout(reset);
    below->addStretch(1);
    auto* decode = new QVBoxLayout(Frame_Decode);
    // The decode grid takes all spare height; the tone boxes and reset time keep their natural
    // size below it.
    decode->addWidget(MSF_Decode, 1);
    decode->addLayout(below);
}

void FrmTone2Controls::captionControls(Form& form, TabStrip& tabs) {
    auto cap = [&](auto* control, const Bilingual& text) { control->setCaption(form.pick(text)); };
    cap(&form, {.en = "2 TONE", .cn = "2 TONE 编解码参数编辑"});
    cap(Frame_encode, {.en = "2 TONE Encode", .cn = "2 TONE 编码"});
    cap(Label_1st, {.en = "1st Tone Duration(MS)", .cn = "发送第 1 个频率时间长度（MS）"});
    cap(Label_2nd, {.en = "2nd Tone Duration(MS)", .cn = "发送第 2 个频率时间长度（MS）"});
    cap(Label_gap, {.en = "Gap of Tone (MS)", .cn = "前后两个频率的间隔时长 （MS）"});
    cap(Frame_Decode, {.en = "2 TONE Decode", .cn = "2 TONE 解码"});
    cap(Label_A_tone, {.en = "A Tone( HZ )", .cn = "A 音（HZ）"});
    cap(Label_B_Tone, {.en = "B Tone( HZ )", .cn = "B 音（HZ）"});
    cap(Label_C_Tone, {.en = "C Tone( HZ )", .cn = "C 音（HZ）"});
    cap(Label_D_Tone, {.en = "D Tone( HZ )", .cn = "D 音（HZ）"});
    cap(Label_Reset, {.en = "Reset_Time (MS)", .cn = "复位时间（MS）"});
    cap(Frame_Dec_xx, {.en = " 1 Decode 2 Tone Frequency", .cn = " 1 解码信息两音频率"});
    tabs.Clear();
    tabs.Add(form.pick(tones::Tab_Encode));
    tabs.Add(form.pick(tones::Tab_Decode));
    MSF_Encode->setFormatString(form.pick(Enc_Format));
    MSF_Decode->setFormatString(form.pick(Dec_Format));
}

void FrmTone2Controls::sizeGrids(const ProgramFrame& main) {
    // A response column is as wide as its title, and as its widest text in either language.
    const QFontMetrics fm = MSF_Decode->fontMetrics();
    int widest = 0;
    // The response texts of both languages are measured, so a column sized once fits either
    // language.
    for (const char* t :
         {"3.Alert+Transpond", "2.Transpond", "3.提醒并回", "1.Alert", "0.None", "1.提醒"})
        widest = std::max(widest, fm.horizontalAdvance(qs(t)));
    // Column widths are in twips. A response column keeps its current width when that is already
    // wider than the widest text plus Cell_Padding pixels.
    for (int c = 1; c < MSF_Decode->Cols(); ++c)
        if (decField(c) == DecField::Response)
            MSF_Decode->setColWidth(
                c, std::max(MSF_Decode->ColWidth(c), pixelsToTwips(widest + Cell_Padding)));
    // fitGrid sets each grid's minimum size to show every cell. scrollWithinMain then caps only
    // the decode grid's minimum width at the main window's width less a margin, so that grid
    // scrolls when the main window is too narrow.
    tones::fitGrid(MSF_Encode);
    tones::fitGrid(MSF_Decode);
    tones::scrollWithinMain(MSF_Decode, main);
}

} // namespace zepha
