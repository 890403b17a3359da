#include "editors/calibration/frm_adj_txp.h"

#include "editors/calibration/adj_link.h"
#include "link/file_request.h"
#include "link/form_names.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <QPalette>

#include <algorithm>

namespace zepha {

namespace {

using namespace adj;
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr const char* Range_Message = " 输入数字范围为 0 - 255 ！";

} // namespace

frm_Adj_Txp::frm_Adj_Txp(FormHost& host, ProgramFrame& main)
    : Form(forms::frm_Adj_Txp, host), main_(main), s_(main.state()) {
    buildControls(*this);
    layOutControls(*this);
    bindFields();
    wireHandlers();
    link::LinkProfile profile = adjLinkProfile();
    // No calibration file dialog stays open without its editor.
    link_ = std::make_unique<EditorLink>(
        *this, main, std::move(profile), *ProgressBar1, *Label_tr_count,
        EditorLink::Files{forms::Form_open_adj, forms::Form_save_adj, FileRequest::AdjOpen,
                          FileRequest::AdjSave, EditorLink::Dialogs::All},
        EditorLink::Done{.read = [this] { readCompleted(); },
                         .write = [this] { writeCompleted(); }});
}

frm_Adj_Txp::~frm_Adj_Txp() = default;

QString frm_Adj_Txp::pick(const Bilingual& text) const {
    return textIn(text, s_->chinese());
}

void frm_Adj_Txp::tell(const Bilingual& text) {
    prompt().MsgBox(pick(text), PromptIcon::Warning, pick(Title_Operate_Prompt));
}

// ---- Handlers ----

void frm_Adj_Txp::wireHandlers() {
    for (int band : {Vhf, Uhf}) {
        for (int k = 0; k < Point_Boxes; ++k) {
            const auto i = static_cast<std::size_t>(k);
            (band == Vhf ? Text1 : Text2)[i]->Change = [this, band, k] { powerBoxChange(band, k); };
            (band == Vhf ? Text3 : Text4)[i]->Change = [this, band, k] {
                thresholdBoxChange(band, k);
            };
            for (TextBox* box :
                 {(band == Vhf ? Text1 : Text2)[i], (band == Vhf ? Text3 : Text4)[i]})
                box->LostFocus = [this, box] { showStored(box); };
        }
        for (int k = 0; k < Squelch_Levels; ++k) {
            ComboBox* c = (band == Vhf ? Combo_SQL_VX : Combo_SQL_UX)[static_cast<std::size_t>(k)];
            c->Click = [this, c] { store(c); };
            c->chooseOnly();
        }

        const auto b = static_cast<std::size_t>(band);
        for (TextBox* box : {Text_Freq_L[b], Text_Freq_H[b]}) {
            box->KeyPress = [box](int& key) {
                const int after = static_cast<int>(box->textKeptByTyping().size()) + 1;
                if (!Limit_Key_Accepted(key, after))
                    key = 0;
            };
        }
        Text_Freq_L[b]->LostFocus = [this, band] { limitLeft(band, false); };
        Text_Freq_H[b]->LostFocus = [this, band] { limitLeft(band, true); };
    }
    for (const AudioControl& a : audio_) {
        a.combo->Click = [this, combo = a.combo] { store(combo); };
        a.combo->chooseOnly();
    }
    for (TextBox* line : {Text_PON_MSG_U, Text_PON_MSG_D}) {
        line->Change = [this, line] { store(line); };
        // Each keystroke stored the line; leaving it shows the line as its bytes hold it (in
        // capitals, a character no byte holds left out), which is what a Write sends.
        line->LostFocus = [this, line] { fields_.showCommitted(View{s_->Adj_Data, page_}, line); };
    }

    TabStrip1->Click = [this] { TabStrip1_Click(); };
    Command_read->Click = [this] { Command_read_Click(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
    Command_def->Click = [this] { Command_def_Click(); };
    Command_save->Click = [this] { Command_save_Click(); };
    Command_open->Click = [this] { Command_open_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
    Timer4->Timer = [this] { Timer4_Timer(); };
}

namespace {

// A power or threshold box stores a whole number 0..255; its handler refuses any other text.
void storeNumber(Int16& byte, const QString& t) {
    if (const std::optional<int> v = Box_Value(t.toStdString()))
        byte = static_cast<Int16>(*v);
}

} // namespace

void frm_Adj_Txp::bindFields() {
    // Each routine is told which field by its key: a band and a point, a set and a list.
    for (int band : {Vhf, Uhf}) {
        const auto& power = band == Vhf ? Text1 : Text2;
        const auto& thresholds = band == Vhf ? Text3 : Text4;
        const auto& opening = band == Vhf ? Combo_SQL_VX : Combo_SQL_UX;
        for (int k = 0; k < Point_Boxes; ++k)
            fields_.bind(
                power[static_cast<std::size_t>(k)], {band, k},
                [](const View& v, FieldKey key) {
                    return qs(Box_Text(v.a(Power_Row(v.page, key.a), key.b)));
                },
                [](Sink& into, FieldKey key, const QString& t) {
                    if (const int row = Power_Row(into.page, key.a); row >= 0)
                        storeNumber(into.a(row, key.b), t);
                });
        for (int k = 0; k < Squelch_Levels; ++k) {
            fields_.bind(
                thresholds[static_cast<std::size_t>(k)], {band, k},
                [](const View& v, FieldKey key) {
                    return qs(Box_Text(v.a(Threshold_Row(key.a), key.b)));
                },
                [](Sink& into, FieldKey key, const QString& t) {
                    storeNumber(into.a(Threshold_Row(key.a), key.b), t);
                });
            fields_.bindItem(
                opening[static_cast<std::size_t>(k)], {band, k},
                [](const View& v, FieldKey key) { return Squelch_Open_Item(v.a, key.a, key.b); },
                [](Sink& into, FieldKey key, const int& item) {
                    Squelch_Open_Store(into.a, key.a, key.b, item);
                });
        }
    }
    for (const AudioControl& c : audio_)
        fields_.bindItem(
            c.combo, {c.set, static_cast<int>(c.list)},
            [](const View& v, FieldKey k) {
                return Audio_Item(v.a, k.a, static_cast<AudioList>(k.b));
            },
            [](Sink& into, FieldKey k, const int& item) {
                Audio_Store(into.a, k.a, static_cast<AudioList>(k.b), item);
            });
    for (int band : {Vhf, Uhf}) {
        const auto b = static_cast<std::size_t>(band);
        for (const bool upper : {false, true})
            fields_.bind(
                upper ? Text_Freq_H[b] : Text_Freq_L[b], {band, upper ? 1 : 0},
                [](const View& v, FieldKey k) {
                    const int row = Squelch_Vhf_Row + k.a;
                    const int col = k.b != 0 ? Limit_High_Col : Limit_Low_Col;
                    return qs(Band_Lim_Text(v.a(row, col), v.a(row, col + 1)));
                },
                [](Sink& into, FieldKey k, const QString& t) {
                    Store_Limit(into.a, k.a, k.b != 0, t.toStdString());
                });
        // Shown only: the user cannot change it, so nothing is ever stored from it.
        fields_.bind(
            Check_Tx[b], {band},
            [](const View& v, FieldKey k) { return Tx_Allowed_Value(v.a, k.a); },
            [](Sink&, FieldKey, const int&) {});
    }
    for (const int firstCol : {0, Pon_Line2_Col})
        fields_.bind(
            firstCol == 0 ? Text_PON_MSG_U : Text_PON_MSG_D, {firstCol},
            [](const View& v, FieldKey k) { return qs(Pon_Text(v.a, Pon_Row, k.a)); },
            [](Sink& into, FieldKey k, const QString& t) {
                Pon_Store_Line(into.a, k.a, t.toStdString());
            });
}

void frm_Adj_Txp::store(const QWidget* control) {
    Sink into{s_->Adj_Data, page_};
    fields_.store(control, into);
}

void frm_Adj_Txp::powerBoxChange(int band, int k) {
    const int row = Power_Row(page_, band);
    if (row < 0)
        return;
    TextBox* box = (band == Vhf ? Text1 : Text2)[static_cast<std::size_t>(k)];
    if (!Box_Value(box->Text().toStdString())) {
        refuseBoxValue(box, row, k);
        return;
    }
    store(box);
}

void frm_Adj_Txp::thresholdBoxChange(int band, int k) {
    if (page_ != Page::Squelch || k >= Squelch_Levels)
        return;
    TextBox* box = (band == Vhf ? Text3 : Text4)[static_cast<std::size_t>(k)];
    if (!Box_Value(box->Text().toStdString())) {
        refuseBoxValue(box, Threshold_Row(band), k);
        return;
    }
    store(box);
}

void frm_Adj_Txp::showStored(TextBox* box) {
    // Each keystroke has stored the box's number already; leaving it shows that number as the
    // byte holds it (an empty box stored 0, "007" stored 7), so the box shows what is sent. A
    // box left by turning the page is filled again when its page is turned to.
    if (onPage(box, page_))
        fields_.showOnly(View{s_->Adj_Data, page_}, {box});
}

void frm_Adj_Txp::refuseBoxValue(TextBox* box, int row, int col) {
    // In Chinese whatever the language.
    prompt().MsgBox(u8(Range_Message), PromptIcon::Information, u8("操作提示"));
    box->setFocus();
    // The default value takes the box's place, and this change stores it.
    box->setText(qs(Box_Text(s_->Adj_Def(row, col))));
}

LimitTexts frm_Adj_Txp::limitTexts() const {
    LimitTexts t;
    for (std::size_t b = 0; b < 2; ++b) {
        t.low[b] = Text_Freq_L[b]->Text().toStdString();
        t.high[b] = Text_Freq_H[b]->Text().toStdString();
    }
    return t;
}

void frm_Adj_Txp::limitLeft(int band, bool upper) {
    // Runs only for a box the user changed: one still showing its bytes is checked for nothing.
    const auto b = static_cast<std::size_t>(band);
    TextBox* box = upper ? Text_Freq_H[b] : Text_Freq_L[b];
    auto check = [this, band, upper, b] {
        const LimitTexts t = limitTexts();
        return upper ? Check_High(band, t.low[b], t.high[b]) : Check_Low(band, t.low[b], t.high[b]);
    };
    if (const LimitFault fault = check(); fault != LimitFault::None) {
        prompt().MsgBox(qs(Limit_Fault_Text(fault, s_->chinese())), PromptIcon::Warning,
                        pick(Title_Operate_Prompt));
        box->setText(qs(Limit_Fallback(band, upper)));
        if (check() != LimitFault::None) {
            // The other box shows a limit from the radio that not even the band's bound suits:
            // this box shows its own bytes again, so that the user is free to mend the other.
            fields_.showOnly(View{s_->Adj_Data, page_}, {box});
        }
        box->setFocus();
    } else {
        // The box shows the limit as it is stored.
        const QString stored = qs(Limit_Stored_Text(box->Text().toStdString()));
        if (box->Text() != stored)
            box->setText(stored);
    }
    // This box alone reaches the block, and only with a limit its check accepts: the fallback of
    // a refused entry too.
    if (!box->holdsData() && check() == LimitFault::None)
        store(box);
}

// ---- Pages ----

void frm_Adj_Txp::Adj_UI_Init() {
    Frame_B0[0]->setCaption(
        QStringLiteral(" %1 - %2 MHZ ").arg(Adj_Freq_Min[0]).arg(Adj_Freq_Max[0]));
    Frame_B0[1]->setCaption(
        QStringLiteral(" %1 - %2 MHZ ").arg(Adj_Freq_Min[1]).arg(Adj_Freq_Max[1]));
    const QPalette::ColorRole topRole = QPalette::HighlightedText;
    for (int band : {Vhf, Uhf}) {
        const auto b = static_cast<std::size_t>(band);
        const int step = band == Vhf ? Vhf_Step(Adj_Freq_Min[b], Adj_Freq_Max[b])
                                     : Uhf_Step(Adj_Freq_Min[b], Adj_Freq_Max[b]);
        const PointLayout points = Point_Layout(Adj_Freq_Min[b], Adj_Freq_Max[b], step);
        auto& labels = band == Vhf ? Label1 : Label2;
        auto& boxes = band == Vhf ? Text1 : Text2;
        for (int k = 0; k < Point_Boxes; ++k) {
            const auto i = static_cast<std::size_t>(k);
            labels[i]->setCaption(qs(points.labels[i]));
            labels[i]->setVisible(true);
            if (k < points.boxes) {
                boxes[i]->setEnabled(true);
                if (points.topReached && k == points.boxes - 1) {
                    QPalette p = boxes[i]->palette();
                    p.setColor(QPalette::Base, p.color(topRole));
                    boxes[i]->setPalette(p);
                }
                continue;
            }
            // Points past the top: nothing to adjust there.
            boxes[i]->fill(QString());
            boxes[i]->setEnabled(false);
            QPalette p = boxes[i]->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Button));
            boxes[i]->setPalette(p);
        }
    }
    for (int band : {Vhf, Uhf}) {
        for (ComboBox* c : band == Vhf ? Combo_SQL_VX : Combo_SQL_UX) {
            c->Clear();
            for (int v = 0; v < Squelch_Open_Items; ++v)
                c->AddItem(QString::number(v));
        }
    }
    for (const AudioControl& a : audio_) {
        a.combo->Clear();
        for (const std::string& item : Audio_List_Items(a.list))
            a.combo->AddItem(qs(item));
    }
}

void frm_Adj_Txp::TabStrip1_Click() {
    const int tab = TabStrip1->SelectedItem() - 1;
    if (tab < 0 || tab >= static_cast<int>(std::size(Tabs)))
        return;
    const QString key = QLatin1String(Tabs[tab].key);
    if (key == QLatin1String("Adj_Txp_High"))
        showPage(Page::High_Power);
    else if (key == QLatin1String("Adj_Txp_Low"))
        showPage(Page::Low_Power);
    else if (key == QLatin1String("Adj_Rece_Tune"))
        showPage(Page::Squelch);
    else
        showPage(Page::Range);
    Adj_Show(s_);
}

void frm_Adj_Txp::showPage(Page page) {
    page_ = page;
    captionPage(*this, page);
    if (page == Page::Range) {
        Frame_Frame->setVisible(false);
        Frame_Other->setVisible(true);
        return;
    }
    const bool power = page != Page::Squelch;
    Frame_Other->setVisible(false);
    Frame_B0[2]->setVisible(!power);
    Frame_B0[3]->setVisible(!power);
    Frame_dev[0]->setVisible(!power);
    Frame_dev[1]->setVisible(!power);
    Frame_B0[0]->setVisible(power);
    Frame_B0[1]->setVisible(power);
    // Coming back from the range page, the frame around the pages shows again.
    Frame_Frame->setVisible(true);
    if (!power) {
        Frame_B0[2]->setEnabled(true);
        Frame_B0[3]->setEnabled(true);
        for (int k = Squelch_Levels; k < Point_Boxes; ++k) {
            const auto i = static_cast<std::size_t>(k);
            for (QWidget* w : {static_cast<QWidget*>(Label3[i]), static_cast<QWidget*>(Label4[i]),
                               static_cast<QWidget*>(Text3[i]), static_cast<QWidget*>(Text4[i])})
                w->setVisible(false);
        }
    }
}

bool frm_Adj_Txp::onPage(const QWidget* control, Page page) const {
    std::vector<const QWidget*> frames;
    switch (page) {
    case Page::High_Power:
    case Page::Low_Power:
        frames = {Frame_B0[0], Frame_B0[1]};
        break;
    case Page::Squelch:
        frames = {Frame_B0[2], Frame_B0[3], Frame_dev[0], Frame_dev[1]};
        break;
    case Page::Range:
        frames = {Frame_Other};
        break;
    }
    return std::any_of(frames.begin(), frames.end(),
                       [control](const QWidget* f) { return f->isAncestorOf(control); });
}

void frm_Adj_Txp::showData() const {
    Adj_Show(*s_);
}

void frm_Adj_Txp::Adj_Show(const ProgramState& s) const {
    // Shows without storing: a value stands in Adj_Data as it came until the user changes the
    // control that shows it, also where the control shows it otherwise (one filter bit as ON, a
    // message line centred) or not at all (a list item that does not exist). The controls of the
    // other pages are filled when their page is turned to.
    const View v{s.Adj_Data, page_};
    for (QWidget* control : fields_.controls())
        if (onPage(control, page_))
            fields_.showOnly(v, {control});
    if (page_ == Page::Range)
        Label_version->setCaption(qs(Pon_Text(s.Adj_Data, Version_Row, 0)));
}

// ---- Window ----

void frm_Adj_Txp::Form_Load() {
    page_ = Page::High_Power;
    setWidth(main_->Width() / 1.48);
    setHeight(main_->Height() / 1.2);
    setTop((main_->ScaleHeight() - Height()) / 2);
    setLeft((main_->ScaleWidth() - Width()) / 2);
    Show();
    ProgressBar1->setVisible(false);
    Adj_UI_Init();
    fitEveryPage();
    for (QWidget* w : {static_cast<QWidget*>(Frame_Other), static_cast<QWidget*>(Frame_B0[2]),
                       static_cast<QWidget*>(Frame_B0[3]), static_cast<QWidget*>(Frame_dev[0]),
                       static_cast<QWidget*>(Frame_dev[1])})
        w->setVisible(false);
    captionPage(*this, Page::High_Power);
    TabStrip1->setSelectedItem(1);
    Adj_Show(s_);
    Timer4->setInterval(500);
}

void frm_Adj_Txp::Form_Unload(bool& cancel) {
    link_->unload(cancel);
}

void frm_Adj_Txp::Command_def_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->resetProgress();
    Restore_Defaults(s_);
    Adj_Show(s_);
}

void frm_Adj_Txp::Command_close_Click() {
    link_->close();
}

// ---- Transfer ----

void frm_Adj_Txp::Command_read_Click() {
    link_->read();
}

void frm_Adj_Txp::Command_Write_Click() {
    // The rows go out as they are now, also when the transfer has to start again.
    link_->write(adjWritePlan(s_->Adj_Data));
}

void frm_Adj_Txp::readCompleted() {
    // The engine has put the block into Adj_Data.
    Adj_Show(s_);
    link_->showReadComplete(
        {.en = "Read optional parameters in gear. ", .cn = "调整参数读出正常 ！"},
        {.en = "Complete reading the data from transceiver.",
         .cn = "从对讲机中读取调整数据完毕 ！"});
}

void frm_Adj_Txp::writeCompleted() {
    link_->showWriteComplete(
        {.en = "Complete writing optional parameters to the transceiver.",
         .cn = "调整参数写入完毕 ！"},
        {.en = "Complete writing optional parameters ", .cn = "调整参数写入完毕 ！"});
}

// ---- Calibration file ----

void frm_Adj_Txp::Command_open_Click() {
    link_->showOpenDialog();
}

void frm_Adj_Txp::Command_save_Click() {
    link_->showSaveDialog();
}

void frm_Adj_Txp::Timer4_Timer() {
    link_->serveFileRequests([this] { Load_From_File(); }, [this] { Save_To_File(); });
}

void frm_Adj_Txp::Load_From_File() {
    if (const auto error = loadAdjFile(s_, s_->File_Name)) {
        prompt().MsgBox(qs(dataFileErrorText(*error, s_->chinese())), PromptIcon::Warning,
                        pick(Title_Operate_Prompt));
        return;
    }
    Adj_Show(s_);
    tell({.en = "Succeed fold the optional parameters from file.",
          .cn = "调整参数从文件调入成功 ！"});
    link_->resetProgress();
}

void frm_Adj_Txp::Save_To_File() {
    if (const auto error = saveAdjFile(s_, s_->File_Name)) {
        prompt().MsgBox(qs(dataFileErrorText(*error, s_->chinese())), PromptIcon::Warning,
                        pick(Title_Operate_Prompt));
        return;
    }
    tell({.en = "Complete storing optional parameters.", .cn = "调整参数保存完毕 ！"});
}

} // namespace zepha
