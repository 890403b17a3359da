#include "editors/two_tone/frm_2tone.h"

#include "editors/two_tone/two_tone_default.h"
#include "link/form_names.h"
#include "link/program_frame.h"
#include "platform/prompt.h"
#include "platform/twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace zepha {

using namespace two_tone;

namespace {

constexpr Bilingual Enc_Format = {.en = "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)",
                                  .cn = "^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) "};
constexpr Bilingual Dec_Format = {
    .en = "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|^Dec_3"
          "|^   Response   |^Alert|^Dec_4|^   Response   |^Alert",
    .cn = "^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示"
          "|^解码3|^   响 应 方 式  |^提示|^解码4|^   响 应 方 式  |^提示"};

constexpr int Grid_Rows = Codes + 1;
constexpr int Cell_Padding = 12;

} // namespace

using tones::qs;
using tones::ss;

frm_2tone::frm_2tone(FormHost& host, ProgramFrame& main)
    : SignalShell(forms::frm_2tone, host, main,
                  tones::SignalArea{Base_Address, Read_Blocks, Base_Address, Stage_Rows}, 1.2) {
    build();
}

frm_2tone::~frm_2tone() = default;

// ---- Controls ----

void frm_2tone::buildPages() {
    // Created in tab order.
    Frame_encode = new Frame("Frame_encode", this);
    MSF_Encode = new Grid("MSF_Encode", Frame_encode);
    Text_Encode = new TextBox("Text_Encode", Frame_encode);
    Label_1st = new Label("Label_1st", Frame_encode);
    Combo_Enc_ys1 = new ComboBox("Combo_Enc_ys1", Frame_encode);
    Label_2nd = new Label("Label_2nd", Frame_encode);
    Combo_Enc_ys2 = new ComboBox("Combo_Enc_ys2", Frame_encode);
    Label_gap = new Label("Label_gap", Frame_encode);
    Combo_enc_ys3 = new ComboBox("Combo_enc_ys3", Frame_encode);

    Frame_Decode = new Frame("Frame_Decode", this);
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

    addPage(Frame_encode);
    addPage(Frame_Decode);
    addGrid(MSF_Encode);
    addGrid(MSF_Decode);
    toneBoxes_ = {Text_A, Text_B, Text_C, Text_D};
    encTimes_ = {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3};
    Text_Encode->hide();
    Combo_Decode->hide();

    for (Grid* g : {MSF_Encode, MSF_Decode}) {
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setRows(Grid_Rows);
    }
}

void frm_2tone::arrangePages() {
    // Encode page: the grid, and the three times beside it.
    auto* times = new QGridLayout;
    int r = 0;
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
    for (TextBox* box : toneBoxes_)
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
    decode->addWidget(MSF_Decode, 1);
    decode->addLayout(below);
}

void frm_2tone::setCaptions() {
    auto cap = [this](auto* control, const Bilingual& text) { control->setCaption(pick(text)); };
    cap(this, {.en = "2 TONE", .cn = "2 TONE 编解码参数编辑"});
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
    TabStrip1->Clear();
    TabStrip1->Add(pick({.en = "Encode", .cn = "编码"}));
    TabStrip1->Add(pick({.en = "Decode", .cn = "解码"}));
    MSF_Encode->setFormatString(pick(Enc_Format));
    MSF_Decode->setFormatString(pick(Dec_Format));
    sizeGrids();
}

void frm_2tone::sizeGrids() {
    // A response column is as wide as its title, and as its widest text in either language.
    const QFontMetrics fm = MSF_Decode->fontMetrics();
    int widest = 0;
    for (const char* t :
         {"3.Alert+Transpond", "2.Transpond", "3.提醒并回", "1.Alert", "0.None", "1.提醒"})
        widest = std::max(widest, fm.horizontalAdvance(QString::fromUtf8(t)));
    for (int c = 1; c < MSF_Decode->Cols(); ++c)
        if (decField(c) == DecField::Response)
            MSF_Decode->setColWidth(
                c, std::max(MSF_Decode->ColWidth(c), pixelsToTwips(widest + Cell_Padding)));
    tones::fitGrid(MSF_Encode);
    tones::fitGrid(MSF_Decode);
    tones::scrollWithinMain(MSF_Decode, main_);
}

void frm_2tone::fillLists() {
    auto fill = [](ComboBox* c, const std::vector<std::string>& items) {
        c->Clear();
        for (const std::string& item : items)
            c->AddItem(qs(item));
    };
    for (ComboBox* c : {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3})
        fill(c, Duration_List());
    fill(Combo_Dec_Res_Time, Reset_List());
}

// ---- Handlers ----

void frm_2tone::wireHandlers() {
    wireGrid(MSF_Encode, &frm_2tone::Edit_Enc_Cell, &frm_2tone::MSF_Encode_DblClick,
             &frm_2tone::commitEncode);
    wireGrid(MSF_Decode, &frm_2tone::Edit_Dec_Cell, &frm_2tone::MSF_Decode_DblClick,
             &frm_2tone::commitDecode);

    for (std::size_t i = 0; i < toneBoxes_.size(); ++i)
        toneBoxes_[i]->LostFocus = [this, i] { toneBoxLeft(static_cast<int>(i)); };

    // Read-only lists; an item chosen in one of the bound ones is stored at once.
    guardEncTimes();
    tones::guardPicker(Combo_Dec_Res_Time, Combo_Saved_Text, false,
                       [this] { fields_.store(Combo_Dec_Res_Time); });
    tones::guardPicker(Combo_Decode, Combo_Saved_Text, false);
}

void frm_2tone::rangeMessage() {
    prompt().MsgBox(pick({.en = "Frequency range 300Hz to 3000Hz",
                          .cn = "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"}),
                    PromptIcon::Warning, pick({.en = "Operate Prompt\"", .cn = "操作提示"}));
}

void frm_2tone::TabStrip1_Click() {
    // An edit left open on the page being left is taken now, not later and unseen.
    MSF_Encode->commitOverlay();
    if (TabStrip1->SelectedItem() == 1) {
        pages_->setCurrentWidget(Frame_encode);
        return;
    }
    pages_->setCurrentWidget(Frame_Decode);
    // Code 1 is the current code now: the frame says so.
    showCode(0);
}

void frm_2tone::showCode(int code) {
    Frame_Dec_xx->setCaption(qs(Dec_Frame_Caption(code, s_->chinese())));
    Cur_Dec_Code_ = code;
    Show_Dec_Tones(code);
}

void frm_2tone::Edit_Enc_Cell() {
    if (titleCellClicked(MSF_Encode))
        return;
    const int r = MSF_Encode->MouseRow();
    const int c = MSF_Encode->MouseCol();
    MSF_Encode->openOverlay(*Text_Encode);
    // The cell's text as it stands: only what the user types into it is taken.
    Text_Encode->fill(MSF_Encode->TextMatrix(r, c));
    Text_Encode->setFocus();
    Text_Encode->selectAll();
}

void frm_2tone::commitEncode(int row, int col) {
    if (Text_Encode->edited()) {
        const ToneEntry e = Enc_Tone_Entry(ss(Text_Encode->Text()));
        if (e.result == ToneEntry::Result::Store) {
            MSF_Encode->setTextMatrix(row, col, qs(e.text));
            fields_.storeCells(MSF_Encode, row, {col});
        } else if (e.result == ToneEntry::Result::Range_Fault) {
            rangeMessage();
        }
    }
    Text_Encode->fill(QString());
}

void frm_2tone::MSF_Encode_DblClick() {
    const int r = MSF_Encode->MouseRow();
    if (MSF_Encode->MouseCol() != 0 || r < 1 || r > Codes)
        return;
    MSF_Encode->setTextMatrix(r, 1, QString());
    MSF_Encode->setTextMatrix(r, 2, QString());
    fields_.storeCells(MSF_Encode, r, {1, 2});
}

void frm_2tone::Edit_Dec_Cell() {
    const int r = MSF_Decode->MouseRow();
    const int c = MSF_Decode->MouseCol();
    if (r < 1 || c < 1)
        MSF_Decode->commitOverlay();
    if (r >= 1 && r <= Codes)
        showCode(r - 1);
    if (r < 1 || c < 1)
        return;

    // The picker opens on what the cell holds; only an item the user then chooses is taken.
    MSF_Decode->openOverlay(*Combo_Decode);
    Combo_Decode->Clear();
    for (const std::string& item : Dec_Picker_Items(s_, c))
        Combo_Decode->AddItem(qs(item));
    const QString cell = MSF_Decode->TextMatrix(r, c);
    const int index = Dec_Picker_Index(c, ss(cell));
    if (index >= 0)
        Combo_Decode->fill(index);
    else
        Combo_Decode->fillText(cell);
    Combo_Saved_Text = Combo_Decode->Text();
    Combo_Decode->setFocus();
}

void frm_2tone::commitDecode(int row, int col) {
    if (!Combo_Decode->edited() || Combo_Decode->ListIndex() < 0)
        return;
    MSF_Decode->setTextMatrix(row, col, Combo_Decode->Text());
    // A response or an alert needs the entry's tone pair.
    if (decField(col) != DecField::Pair &&
        MSF_Decode->TextMatrix(row, pairColumn(col)).trimmed().isEmpty())
        MSF_Decode->setTextMatrix(row, col, QString());
    fields_.storeCells(MSF_Decode, row, {col});
}

void frm_2tone::MSF_Decode_DblClick() {
    const int r = MSF_Decode->MouseRow();
    if (MSF_Decode->MouseCol() != 0 || r < 1 || r > Codes)
        return;
    for (int c = 1; c <= Dec_Cols; ++c)
        MSF_Decode->setTextMatrix(r, c, QString());
    fields_.storeRow(MSF_Decode, r);
    // Its tones go with it, and the boxes show that it has none.
    Tone2Stage rows = stage();
    Clear_Dec_Tones(rows, r - 1);
    fields_.replace(std::move(rows), {});
    Show_Dec_Tones(r - 1);
}

void frm_2tone::toneBoxLeft(int i) {
    TextBox* box = toneBoxes_[static_cast<std::size_t>(i)];
    // A box left as it was shown is neither checked nor stored.
    if (!box->edited())
        return;
    const ToneEntry e = Dec_Tone_Entry(ss(box->Text()));
    if (e.result == ToneEntry::Result::Store) {
        // The box's own tone and period; the other boxes keep theirs.
        box->setText(qs(e.text));
        fields_.store(box);
    } else if (e.result == ToneEntry::Result::Range_Fault) {
        rangeMessage();
        box->setFocus();
    }
    // What the code holds now, shown at once: the tone just stored, or the tone kept for a box
    // refused or emptied.
    fields_.show({box});
}

void frm_2tone::Show_Dec_Tones(int code) {
    Cur_Dec_Code_ = code;
    fields_.show({Text_A, Text_B, Text_C, Text_D});
}

void frm_2tone::Default_2tone() {
    fillLists();
    for (int n = 1; n <= Codes; ++n) {
        MSF_Encode->setTextMatrix(n, 0, QString::number(n));
        MSF_Decode->setTextMatrix(n, 0, QString::number(n));
    }
    // The defaults in place of the staged rows, codes without one keeping theirs; the tone boxes
    // show the current code's tones.
    fields_.replace(two_tone::Default_2tone(s_, stage()));
    ProgressBar1->hide();
}

// ---- Data ----

void frm_2tone::bindFields() {
    auto& fields = fields_.bindings();
    fields.bindCells(
        MSF_Encode, {1, Codes}, {1, 2},
        [](const View& v, int r, int c) { return qs(Enc_Cell(v.rows, r - 1, c - 1)); },
        [](Sink& p, int r, int c, const QString& t) {
            Store_Enc_Cell(p.rows, r - 1, c - 1, ss(t));
        });
    bindEncTimes<&Enc_Time_Item, &Store_Enc_Time>();
    bindDecodeGrid<&Dec_Cell, &Store_Dec_Cell>(MSF_Decode, Codes, Dec_Cols);
    // The tone boxes show and store the current decode code's tones.
    for (int i = 0; i < 4; ++i)
        fields.bind(
            toneBoxes_[static_cast<std::size_t>(i)], {i},
            [](const View& v, FieldKey k) { return qs(Dec_Tone_Box(v.rows, v.code, k.a)); },
            [](Sink& p, FieldKey k, const QString& t) {
                Store_Dec_Tone_Box(p.rows, p.code, k.a, ss(t), p.s.Tone2_Ratio);
            });
    fields.bindItem(
        Combo_Dec_Res_Time, [](const View& v) { return Reset_Item(v.rows); },
        [](Sink& p, const int& item) { Store_Reset(p.rows, item); });
}

void frm_2tone::replaceFromFile(Tone2Stage rows, int given) {
    if (given < Stage_Rows) {
        // An older file gives the first encode codes only: they show, and everything else stays
        // as the window holds it. An edit open over one of them would come back over it.
        if (MSF_Encode->overlayOpen() && MSF_Encode->overlayRow() <= given)
            MSF_Encode->discardOverlay();
        fields_.replace(std::move(rows), {MSF_Encode});
        return;
    }
    replaceStage(std::move(rows));
}

void frm_2tone::replaceFromRead(const RxTable& replies) {
    replaceStage(Rows_From_Replies(s_, replies));
}

} // namespace zepha
