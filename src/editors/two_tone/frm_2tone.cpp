#include "editors/two_tone/frm_2tone.h"

#include "editors/tones/signal_window.h"
#include "editors/two_tone/two_tone_default.h"
#include "link/form_names.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <QStackedLayout>

#include <string>
#include <vector>

namespace zepha {

using namespace two_tone;

using tones::ss;

frm_2tone::frm_2tone(FormHost& host, ProgramFrame& main)
    : SignalShell(forms::frm_2tone, host, main,
                  tones::SignalArea{Base_Address, Read_Blocks, Base_Address, Stage_Rows}, 1.2) {
    build();
}

frm_2tone::~frm_2tone() = default;

// ---- Controls ----

void frm_2tone::buildPages() {
    buildControls(*this);
    addPage(Frame_encode);
    addPage(Frame_Decode);
    addGrid(MSF_Encode);
    addGrid(MSF_Decode);
    toneBoxes_ = {Text_A, Text_B, Text_C, Text_D};
    encTimes_ = {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3};
}

void frm_2tone::arrangePages() {
    layOutControls();
}

void frm_2tone::setCaptions() {
    captionControls(*this, *TabStrip1);
    sizeGrids(*main_);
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
    warn(
        {.en = "Frequency range 300Hz to 3000Hz", .cn = "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"},
        Title_Operate_Quoted_Prompt);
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
