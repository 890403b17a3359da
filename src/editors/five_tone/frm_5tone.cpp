#include "editors/five_tone/frm_5tone.h"

#include "editors/five_tone/five_tone_default.h"
#include "link/form_names.h"
#include "link/program_frame.h"
#include "platform/prompt.h"
#include "platform/twips.h"
#include "shell/five_tone.h"

#include <QStackedLayout>

#include <algorithm>

namespace zepha {

using namespace five_tone;

namespace {

constexpr int Dec_Std_Col = 1;
constexpr int Key_Col = 1; // a code row holds something only while this cell does

// The grid warnings' English title ends in a double quote.
constexpr Bilingual Grid_Warning_Title = {.en = "Operate Prompt\"", .cn = "操作提示"};

using tones::qs;
using tones::ss;

void fill(ComboBox* c, const std::vector<std::string>& items) {
    c->Clear();
    for (const std::string& item : items)
        c->AddItem(qs(item));
}

} // namespace

frm_5tone::frm_5tone(FormHost& host, ProgramFrame& main)
    : SignalShell(forms::frm_5tone, host, main,
                  tones::SignalArea{Read_Base, Read_Blocks, Write_Base, Stage_Rows}, 1.3) {
    build();
}

frm_5tone::~frm_5tone() = default;

// ---- Controls ----

void frm_5tone::buildPages() {
    buildControls(*this);
    for (Frame* page : {Frame_std, Frame_encode, Frame_Decode})
        addPage(page);
    for (Grid* g : {MSF_Chann, MSF_Encode, MSF_Decode})
        addGrid(g);
    encTimes_ = {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3, Combo_Enc_ys4};
}

void frm_5tone::arrangePages() {
    layOutControls();
}

void frm_5tone::setCaptions() {
    captionControls(*this, *TabStrip1, s_->chinese());
    sizeGrids(*s_, *main_);
}

// ---- Lists ----

void frm_5tone::fillLists() {
    for (ComboBox* c : {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3, Combo_Enc_ys4})
        fill(c, Delay_List());
    // Fill_Dec_Lists
    fill(Combo_Dec_Res_Time, Reset_List());
    fill(Combo_Dec_Back_Time, Back_List());
}

// ---- Handlers ----

void frm_5tone::wireHandlers() {
    MSF_Chann->Click = [this] { MSF_Chann_Click(); };
    MSF_Chann->OverlayCommit = [this](int row, int col) {
        if (commitPicker(MSF_Chann, Combo_edit, row, col))
            fields_.storeCells(MSF_Chann, row, {col});
    };
    wireGrid(MSF_Encode, &frm_5tone::Edit_5t_Enc_Cell, &frm_5tone::MSF_Encode_DblClick,
             &frm_5tone::commitEncode);
    wireGrid(MSF_Decode, &frm_5tone::Edit_5t_Dec_Cell, &frm_5tone::MSF_Decode_DblClick,
             &frm_5tone::commitDecode);

    Text_Encode->Change = [this] {
        codeChecked(Check_Enc_Text(ss(Text_Encode->Text())),
                    {.en = "Encode Digit is 5 Bits.", .cn = "编码位数为 5 位 ！"});
    };
    Text_Decode->Change = [this] {
        codeChecked(Check_Dec_Text(ss(Text_Decode->Text())),
                    {.en = "Decode Digit is 5 Bits.", .cn = "解码位数为 5 位 ！"});
    };

    // Read-only pickers: only a choice from the list changes their text.
    tones::guardPicker(Combo_stxh, Combo_Saved_Text, true);
    Combo_stxh->Click = [this] {
        Combo_Saved_Text = Combo_stxh->Text();
        Show_Std_Freq();
    };
    tones::guardPicker(Combo_edit, Combo_Saved_Text, true);
    // The cell's text is remembered when the list opens on it; typing undone only while open.
    Combo_edit->Click = nullptr;
    Combo_edit->GotFocus = nullptr;
    Combo_edit->Change = [this, restore = Combo_edit->Change] {
        if (Combo_edit->Visible())
            restore();
    };
    // An item chosen in a bound list is stored at once.
    guardEncTimes();
    for (ComboBox* list : {Combo_Dec_Res_Time, Combo_Dec_Back_Time})
        tones::guardPicker(list, Combo_Saved_Text, false, [this, list] { fields_.store(list); });
    for (ComboBox* list : {Combo_Encode, Combo_Decode})
        tones::guardPicker(list, Combo_Saved_Text, false);

    // A click on an action box stores its own bit into the current code's masks.
    for (int f = 0; f < Frames; ++f) {
        for (CheckBox* box : actionBoxes(f))
            box->Click = [this, box] { fields_.store(box); };
        for (CheckBox* box : groupBoxes(f))
            box->Click = [this, box] { fields_.store(box); };
    }
    Check_Dec_back->Click = [this] {
        fields_.store(Check_Dec_back);
        Check_Dec_back_Click();
    };
    Check_Dec_Bcl->Click = [this] { fields_.store(Check_Dec_Bcl); };
}

std::vector<CheckBox*> frm_5tone::actionBoxes(int frame) const {
    const auto f = static_cast<std::size_t>(frame);
    return {Check_Disp[f], Check_Led[f], Check_Kz[f], Check_Ts[f]};
}

std::vector<CheckBox*> frm_5tone::groupBoxes(int frame) const {
    std::vector<CheckBox*> boxes;
    for (const auto& column : Check_zh)
        boxes.push_back(column[static_cast<std::size_t>(frame)]);
    return boxes;
}

void frm_5tone::gridWarning(const Bilingual& text) {
    prompt().MsgBox(pick(text), PromptIcon::Warning, pick(Grid_Warning_Title));
}

void frm_5tone::codeChecked(const CodeCheck& check, const Bilingual& lengthWarning) {
    if (check.tooLong)
        gridWarning(lengthWarning);
    for (int i = 0; i < check.badChars; ++i)
        gridWarning({.en = "Group Digits only by 0 to 9 and A to F.",
                     .cn = "码组字符只能是 0 - 9 或 A - F  ！"});
}

void frm_5tone::TabStrip1_Click() {
    // An edit left open on the page being left is taken now, not later and unseen; a code its
    // box refuses keeps the user on its page.
    if (!commitEdits()) {
        TabStrip1->fillSelectedItem(pageTab());
        return;
    }
    switch (TabStrip1->SelectedItem()) {
    case 1:
        pages_->setCurrentWidget(Frame_std);
        break;
    case 2:
        pages_->setCurrentWidget(Frame_encode);
        break;
    default:
        pages_->setCurrentWidget(Frame_Decode);
        // Code 1 is the current code now: the frame says so.
        showCode(0);
        Show_Dec_Action(0);
        break;
    }
}

int frm_5tone::pageTab() const {
    const QWidget* page = pages_->currentWidget();
    return page == Frame_std ? 1 : page == Frame_encode ? 2 : 3;
}

// ---- Standard page ----

void frm_5tone::MSF_Chann_Click() {
    const int r = MSF_Chann->MouseRow();
    const int c = MSF_Chann->MouseCol();
    if (r >= 1 && r <= Standards)
        Combo_stxh->setListIndex(r - 1);
    if (r >= 1 && c >= 1) {
        Edit_Std_Cell();
        return;
    }
    // A title cell: the cell being edited is left, nothing opens.
    MSF_Chann->commitOverlay();
}

void frm_5tone::Edit_Std_Cell() {
    const int c = MSF_Chann->Col();
    const QString cell = MSF_Chann->Text();
    Combo_Saved_Text = cell;
    MSF_Chann->openOverlay(*Combo_edit);
    Combo_edit->Clear();
    for (const std::string& item : c == 1 ? Period_List() : Digit_List())
        Combo_edit->AddItem(qs(item));
    // It shows the cell's text; only an item the user then chooses is taken.
    const int index = Combo_edit->findText(cell, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        Combo_edit->fill(index);
    else
        Combo_edit->fillText(cell);
    Combo_edit->setFocus();
}

void frm_5tone::Show_Std_Freq() {
    const int st = std::max(0, Combo_stxh->ListIndex());
    for (int i = 0; i < 16; ++i) {
        const std::string& f = s_->Tone5_Freq(st, i);
        Label_freq[static_cast<std::size_t>(i)]->setCaption(qs(f).trimmed());
    }
}

// ---- Encode page ----

void frm_5tone::openPicker(Grid* grid, ComboBox* picker, const std::vector<std::string>& items) {
    grid->openOverlay(*picker);
    const QString cell = grid->Text();
    Combo_Saved_Text = cell;
    fill(picker, items);
    // It opens on the cell's text, chosen in the list where the list has it; only an item the
    // user then chooses is taken.
    const int index = picker->findText(cell, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        picker->fill(index);
    else
        picker->fillText(cell);
    Combo_Saved_Text = picker->Text();
    picker->setFocus();
}

void frm_5tone::openCodeBox(Grid* grid, TextBox* box) {
    grid->openOverlay(*box);
    box->setFocus();
    // The cell's text as it stands: the checks are for what the user types.
    box->fill(grid->Text());
    box->selectAll();
}

void frm_5tone::Edit_5t_Enc_Cell() {
    if (titleCellClicked(MSF_Encode))
        return;
    const int r = MSF_Encode->MouseRow();
    const int c = MSF_Encode->MouseCol();
    // A code box kept open by its length check stays the one being edited.
    if (MSF_Encode->overlayOpen())
        return;
    // Frames 2 and 3, the transpond code and the standard follow frame 1.
    if (c > Key_Col && MSF_Encode->TextMatrix(r, Key_Col).isEmpty())
        return;
    if (c == Enc_Std_Col)
        openPicker(MSF_Encode, Combo_Encode, Std_Names());
    else
        openCodeBox(MSF_Encode, Text_Encode);
}

frm_5tone::CodeCommit frm_5tone::commitCode(Grid* grid, TextBox* box, int row, int col,
                                            const Bilingual& lengthWarning) {
    // A box the user did not type into still shows the cell as it was.
    if (!box->edited())
        return CodeCommit::Unchanged;
    const QString typed = box->Text();
    switch (Code_Leave(ss(typed))) {
    case CodeLeave::Store:
        grid->setTextMatrix(row, col, typed);
        return CodeCommit::Stored;
    case CodeLeave::Keep:
        return CodeCommit::Unchanged;
    case CodeLeave::Length_Fault:
        break;
    }
    // The box stays over its own cell with what was typed, refused, and that cell keeps its code:
    // every action waits for it. Left for another window, it says why once and lets the user go.
    gridWarning(lengthWarning);
    grid->keepOverlay();
    return CodeCommit::Refused;
}

bool frm_5tone::commitPicker(Grid* grid, ComboBox* picker, int row, int col) {
    if (!picker->edited() || picker->ListIndex() < 0)
        return false;
    grid->setTextMatrix(row, col, picker->Text());
    return true;
}

void frm_5tone::commitEncode(int row, int col) {
    CodeCommit result = CodeCommit::Unchanged;
    if (col == Enc_Std_Col) {
        if (commitPicker(MSF_Encode, Combo_Encode, row, col))
            result = CodeCommit::Stored;
    } else {
        result = commitCode(MSF_Encode, Text_Encode, row, col,
                            {.en = "Encode Digit is 5 Bits.", .cn = "编码位数为 5 位 ！"});
    }
    if (result == CodeCommit::Refused)
        return; // the box stays with what was typed
    // The row's rule follows the user's change, not a look at the cell.
    if (result == CodeCommit::Stored) {
        if (encodeLeft(row))
            fields_.storeRow(MSF_Encode, row);
        else
            fields_.storeCells(MSF_Encode, row, {col});
    }
    Text_Encode->fill(QString());
}

bool frm_5tone::encodeLeft(int row) {
    if (!MSF_Encode->TextMatrix(row, Key_Col).trimmed().isEmpty())
        return false;
    Clear_Enc_Row(row);
    return true;
}

void frm_5tone::Clear_Enc_Row(int row) {
    for (int c = 1; c <= Enc_Std_Col; ++c)
        MSF_Encode->setTextMatrix(row, c, QString());
    Text_Encode->fill(QString());
    Combo_Encode->Clear();
}

void frm_5tone::MSF_Encode_DblClick() {
    const int r = MSF_Encode->MouseRow();
    if (MSF_Encode->MouseCol() != 0 || r < 1 || r > Codes)
        return;
    for (int c = 1; c <= Enc_Std_Col; ++c)
        MSF_Encode->setTextMatrix(r, c, QString());
    fields_.storeRow(MSF_Encode, r);
}

// ---- Decode page ----

void frm_5tone::showCode(int code) {
    Frame_Dec_xx->setCaption(qs(Dec_Frame_Caption(code, s_->chinese())));
    Cur_Dec_Code_ = code;
}

void frm_5tone::Edit_5t_Dec_Cell() {
    const int r = MSF_Decode->MouseRow();
    const int c = MSF_Decode->MouseCol();
    if (r < 1 || c < 1)
        MSF_Decode->commitOverlay();
    // A code box kept open by its length check stays the one being edited, and its code the
    // current one.
    if (MSF_Decode->overlayOpen() || r < 1 || r > Codes)
        return;
    showCode(r - 1);
    const bool open = c >= 1 && !(c > Key_Col && MSF_Decode->TextMatrix(r, Key_Col).isEmpty());
    if (open) {
        if (decField(c) == DecField::Code)
            openCodeBox(MSF_Decode, Text_Decode);
        else
            openPicker(MSF_Decode, Combo_Decode, Dec_Picker_Items(s_, c));
    }
    Show_Dec_Action(Cur_Dec_Code_);
}

void frm_5tone::commitDecode(int row, int col) {
    CodeCommit result = CodeCommit::Unchanged;
    if (decField(col) != DecField::Code) {
        if (commitPicker(MSF_Decode, Combo_Decode, row, col))
            result = CodeCommit::Stored;
    } else {
        result = commitCode(MSF_Decode, Text_Decode, row, col,
                            {.en = "Decode Digit is 5 Bits.", .cn = "解码位数为 5 位 ！"});
    }
    if (result == CodeCommit::Refused)
        return; // the box stays with what was typed
    // The row's rules follow the user's change, not a look at the cell.
    if (result == CodeCommit::Stored) {
        if (decodeLeft(row, col))
            fields_.storeRow(MSF_Decode, row);
        else
            fields_.storeCells(MSF_Decode, row, {col});
    }
    Text_Decode->fill(QString());
}

bool frm_5tone::decodeLeft(int row, int col) {
    // A function stays only beside a frame code.
    if (decField(col) == DecField::Function && MSF_Decode->TextMatrix(row, col - 1).isEmpty())
        MSF_Decode->setTextMatrix(row, col, QString());
    if (!MSF_Decode->TextMatrix(row, Dec_Std_Col).trimmed().isEmpty())
        return false;
    Clear_Dec_Row(row);
    return true;
}

void frm_5tone::Clear_Dec_Row(int row) {
    // Its masks stay.
    for (int c = 1; c < MSF_Decode->Cols(); ++c)
        MSF_Decode->setTextMatrix(row, c, QString());
    Text_Decode->fill(QString());
    Combo_Decode->Clear();
}

void frm_5tone::MSF_Decode_DblClick() {
    const int r = MSF_Decode->MouseRow();
    if (MSF_Decode->MouseCol() != 0 || r < 1 || r > Codes)
        return;
    for (int c = 1; c < MSF_Decode->Cols(); ++c)
        MSF_Decode->setTextMatrix(r, c, QString());
    fields_.storeRow(MSF_Decode, r);
    // Its actions go with it: every box of the code cleared.
    showCode(r - 1);
    for (int f = 0; f < Frames; ++f)
        for (const std::vector<CheckBox*>& boxes : {actionBoxes(f), groupBoxes(f)})
            for (CheckBox* box : boxes) {
                box->setValue(0);
                fields_.store(box);
            }
    Show_Dec_Action(r - 1);
}

void frm_5tone::Show_Dec_Action(int code) {
    Cur_Dec_Code_ = code;
    for (int f = 0; f < Frames; ++f)
        for (const std::vector<CheckBox*>& boxes : {actionBoxes(f), groupBoxes(f)})
            for (CheckBox* box : boxes)
                fields_.show({box});
}

void frm_5tone::Check_Dec_back_Click() {
    const bool on = Check_Dec_back->Value() != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Check_Dec_Bcl, Combo_Dec_Back_Time, Label8})
        w->setEnabled(on);
}

// ---- Defaults ----

void frm_5tone::Default_5tone() {
    Combo_stxh->Clear();
    for (const std::string& name : Std_Names())
        Combo_stxh->AddItem(qs(name));
    Combo_stxh->setListIndex(0);
    Init_5Tone_Table(s_);
    Show_Std_Freq();
    fillLists();
    for (int n = 1; n <= Codes; ++n) {
        MSF_Chann->setTextMatrix(n, 0, qs(Get_5Tone_Std_Name(n - 1)));
        MSF_Encode->setTextMatrix(n, 0, QString::number(n));
        MSF_Decode->setTextMatrix(n, 0, QString::number(n));
    }
    // The defaults in place of the staged rows, with the program's tone tables; codes without one
    // keep theirs.
    fields_.replace(five_tone::Default_5tone(s_, stage()));
    // What the reply box's Click does beside storing: the settings that follow it.
    Check_Dec_back_Click();
    // Code 1 is the current code; a frame that named another says so now.
    if (Cur_Dec_Code_ != 0)
        showCode(0);
    Show_Dec_Action(0);
    ProgressBar1->hide();
}

// ---- Data ----

void frm_5tone::bindFields() {
    auto& fields = fields_.bindings();
    fields.bindCells(
        MSF_Chann, {1, Standards}, {1, Std_Cols},
        [](const View& v, int r, int c) { return qs(Std_Cell(v.rows, r - 1, c)); },
        [](Sink& p, int r, int c, const QString& t) { Store_Std_Cell(p.rows, r - 1, c, ss(t)); });
    fields.bindCells(
        MSF_Encode, {1, Codes}, {1, Enc_Cols},
        [](const View& v, int r, int c) { return qs(Enc_Cell(v.rows, r - 1, c)); },
        [](Sink& p, int r, int c, const QString& t) { Store_Enc_Cell(p.rows, r - 1, c, ss(t)); });
    bindEncTimes<&Enc_Time_Item, &Store_Enc_Time>();
    bindDecodeGrid<&Dec_Cell, &Store_Dec_Cell>(MSF_Decode, Codes, Dec_Cols);
    // The action boxes show and store the current decode code's masks: box j of frame f is bit j
    // of mask 2 f (actions) or 2 f + 1 (group-call positions).
    auto bindBoxes = [&fields](const std::vector<CheckBox*>& boxes, int column) {
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            const int bit = 1 << j;
            fields.bind(
                boxes[j], {column, bit},
                [](const View& v, FieldKey k) { return Action_Box(v.rows, v.code, k.a, k.b); },
                [](Sink& p, FieldKey k, const int& value) {
                    Store_Action_Box(p.rows, p.code, k.a, k.b, value);
                });
        }
    };
    for (int f = 0; f < Frames; ++f) {
        bindBoxes(actionBoxes(f), 2 * f);
        bindBoxes(groupBoxes(f), 2 * f + 1);
    }
    fields.bindItem(
        Combo_Dec_Res_Time, [](const View& v) { return Reset_Item(v.rows); },
        [](Sink& p, const int& item) { Store_Reset(p.rows, item); });
    fields.bind(
        Check_Dec_back, [](const View& v) { return Back_Value(v.rows); },
        [](Sink& p, const int& value) { Store_Back(p.rows, value); });
    fields.bind(
        Check_Dec_Bcl, [](const View& v) { return Bcl_Value(v.rows); },
        [](Sink& p, const int& value) { Store_Bcl(p.rows, value); });
    fields.bindItem(
        Combo_Dec_Back_Time, [](const View& v) { return Back_Time_Item(v.rows); },
        [](Sink& p, const int& item) { Store_Back_Time(p.rows, item); });
}

void frm_5tone::replaceFromFile(Tone5Stage rows, int /*given*/) {
    Store_Tone_Tables(s_, rows);
    replaceStage(std::move(rows));
}

// The tone tables are not read, and stay the program's.
void frm_5tone::replaceFromRead(const RxTable& replies) {
    Tone5Stage rows = stage();
    Rows_From_Replies(s_, replies, rows);
    replaceStage(std::move(rows));
}

void frm_5tone::stageReplaced() {
    // What the reply box's Click does beside storing: the settings that follow it.
    Check_Dec_back_Click();
    showCode(0);
    Show_Dec_Action(0);
}

} // namespace zepha
