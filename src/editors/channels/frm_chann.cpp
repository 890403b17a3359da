#include "editors/channels/frm_chann.h"

#include "editors/channels/chann_link.h"
#include "link/data_file.h"
#include "link/file_dialog.h"
#include "link/file_kind.h"
#include "link/file_request.h"
#include "link/form_names.h"
#include "link/link_messages.h"
#include "link/port_error_box.h"
#include "link/program_frame.h"
#include "link/whole_radio.h"
#include "platform/form_host.h"
#include "platform/prompt.h"
#include "shell/frequency.h"
#include "shell/frequency_messages.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"
#include "shell/tone_tables.h"
#include "shell/val.h"

#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace zepha {

using namespace chann;

namespace {

// The range in which a typed tone is read as a CTCSS frequency in hertz.
constexpr double Ctcss_Low = 60;
constexpr double Ctcss_High = 259.9;

constexpr int Key_Enter = 13;

// A typed transmit frequency outside the row's band; the band's lower end takes its place.
constexpr Bilingual Msg_Tx_Out_Of_Range = {.en = "Over the range of transmit frequency .",
                                           .cn = "发射频率超出范围 ！"};

// The own file: the option data file layout; a load takes its first 495 rows.
constexpr int Own_File_Load_Last = memmap::Menu_File_Rows - 2;
constexpr int Own_File_Save_Last = memmap::Menu_File_Rows - 1;
static_assert(fileKindRows(kindsOpenedIn("frm_chann").front()) == Own_File_Save_Last + 1);

// Blanks only, as the cells and lists hold them.
QString strip(const QString& t) {
    qsizetype b = 0;
    qsizetype e = t.size();
    while (b < e && t[b] == QLatin1Char(' '))
        ++b;
    while (e > b && t[e - 1] == QLatin1Char(' '))
        --e;
    return t.mid(b, e - b);
}

// Up to 15 significant digits, no trailing zeros: 67, 88.5, 130.
QString decimalText(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return QString::fromLatin1(buf);
}

// A typed frequency in its nine-character form (eight below 100 MHz), from its value:
// "0145" and "145" both give 145.00000.
QString typedFreqText(const QString& typed) {
    const auto units = Val_Scaled(typed.toStdString(), 5).value_or(0);
    return QStringLiteral("%1.%2")
        .arg(units / 100000)
        .arg(static_cast<int>(units % 100000), 5, 10, QLatin1Char('0'));
}

} // namespace

frm_chann::frm_chann(FormHost& host, ProgramFrame& main)
    : Form(forms::frm_chann, host), main_(main) {
    buildControls(*this);
    MSF_Chann->Click = [this] { MSF_Chann_Click(); };
    MSF_Chann->OverlayCommit = [this](int row, int col) { MSF_Chann_LeaveCell(row, col); };
    Combo_edit->Click = [this] { Combo_edit_Click(); };
    Combo_edit->Change = [this] { Combo_edit_Change(); };
    Combo_edit->GotFocus = [this] { Combo_edit_GotFocus(); };
    Combo_edit->KeyPress = [this](int& key) { Combo_edit_KeyPress(key); };
    Text_Edit->KeyPress = [this](int& key) { Text_Edit_KeyPress(key); };
    Command_Clear->Click = [this] { Command_Clear_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
    Command_read->Click = [this] { Command_read_Click(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
    bindFields();
}

frm_chann::~frm_chann() {
    setBusySource(nullptr);
    // A transfer ends with its window.
    if (engine_)
        engine_->stop();
}

ProgramState& frm_chann::state() {
    return main_->state();
}

const ProgramState& frm_chann::state() const {
    return main_->state();
}

int frm_chann::channTotal() const {
    return std::clamp<int>(state().Chann_Total, 1, memmap::Chann_Count);
}

QString frm_chann::pick(const Bilingual& text) const {
    return textIn(text, state().chinese());
}

void frm_chann::warn(const Bilingual& text, const Bilingual& title) {
    prompt().MsgBox(pick(text), PromptIcon::Warning, pick(title));
}

// --- Window ---

void frm_chann::Form_Load() {
    ProgramState& s = state();
    s.Chann_Loaded = True_Flag;

    captionControls(*this, s.chinese());
    fitColumns(s);

    setWidth(main_->Width() / 1.24);
    setHeight(main_->Height() / 1.26);
    setTop((main_->ScaleHeight() - Height()) / 2);
    setLeft((main_->ScaleWidth() - Width()) / 2);
    placeControls(width(), height());

    Text_Edit->hide();
    shapeGrid();
    resetProgress();
    showGrid();
}

void frm_chann::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    placeControls(width(), height());
}

void frm_chann::Form_Activate() {
    // What changed the image meanwhile (the channel total in the option editor, say) shows now.
    showData();
}

void frm_chann::showData() const {
    // An editor still open would hold text from before the change: it is dropped, not committed.
    MSF_Chann->discardOverlay();
    shapeGrid();
    showGrid();
}

void frm_chann::Form_Unload(bool& cancel) {
    if (busy()) {
        warn(link::Msg_Close_Refused);
        cancel = true;
        return;
    }
    if (line_ && line_->isOpen())
        line_->close();
    state().Chann_Loaded = False_Flag;
}

void frm_chann::Command_Clear_Click() {
    if (busy()) {
        warn({.en = "Read-write operating，don't clear operate .,",
              .cn = "正在进行读写操作,请勿进行清除操作 ！,"});
        return;
    }
    resetProgress();
    for (int r = 1; r <= channTotal(); ++r) {
        ChannCells cells = rowCells(r);
        cells[Col_Rx_Freq].clear();
        cells[Col_Tx_Freq].clear();
        cells[Col_Name].clear();
        Chann_Clear(state(), r, cells);
        showCells(r, cells);
    }
}

void frm_chann::Command_close_Click() {
    if (busy()) {
        warn(link::Msg_Cancel_Refused);
        return;
    }
    if (line_ && line_->isOpen())
        line_->close();
    FormHost& windows = host();
    if (!Close())
        return;
    windows.Unload(forms::Form_open_chann);
    windows.Unload(forms::Form_save_chann);
}

void frm_chann::resetProgress() {
    ProgressBar1->setValue(0);
    Label_tr_count->setCaption(QString());
    ProgressBar1->hide();
}

// --- Grid rows ---

ChannCells frm_chann::rowCells(int r) const {
    ChannCells cells;
    for (int c = 0; c < Col_Count; ++c)
        cells[static_cast<std::size_t>(c)] = MSF_Chann->TextMatrix(r, c).toStdString();
    return cells;
}

void frm_chann::showCells(int r, const ChannCells& cells) {
    // Column 0 is the window's own numbering.
    for (int c = Col_Band; c < Col_Count; ++c)
        MSF_Chann->setTextMatrix(r, c, QString::fromStdString(cells[static_cast<std::size_t>(c)]));
}

QString frm_chann::cell(int col) const {
    return MSF_Chann->TextMatrix(Edit_Row, col);
}

void frm_chann::setCell(int col, const QString& text) {
    MSF_Chann->setTextMatrix(Edit_Row, col, text);
}

void frm_chann::bindFields() {
    // Column 0 numbers the channels; it stores nothing.
    fields_.bindCells(
        MSF_Chann, {1, memmap::Chann_Count}, {Col_Number, Col_Count - 1},
        [](const ProgramState& s, int r, int c) {
            if (c == Col_Number)
                return QString::number(r - 1);
            return QString::fromStdString(Chann_Cell(s, r, c));
        },
        [](ProgramState& s, int r, int c, const QString& text) {
            Store_Chann_Cell(s, r, c, text.toStdString());
        });
}

void frm_chann::showGrid() const {
    // 128 rows of cells: the grid repaints once, after the last.
    const Grid::Batch batch(*MSF_Chann);
    fields_.show(state());
}

void frm_chann::showRow(int r) const {
    fields_.showRow(MSF_Chann, r, state());
}

void frm_chann::storeCell(int r, int col, const QString& text) {
    MSF_Chann->setTextMatrix(r, col, text);
    fields_.storeCell(MSF_Chann, r, col, state());
}

void frm_chann::showStoredRow(int r) {
    // An empty record shows no band, but the band the user chose for a channel still to be
    // made stays: the new channel takes it.
    const bool chosenBand = MSF_Chann->cellShows(r, Col_Band) == Shows::UsersChange;
    const QString band = MSF_Chann->TextMatrix(r, Col_Band);
    showRow(r);
    if (chosenBand && Chann_Is_Empty(state(), r))
        MSF_Chann->setTextMatrix(r, Col_Band, band);
}

void frm_chann::shapeGrid() const {
    // The channel numbers come with the show of the rows; the current cell ends on the last
    // row's number.
    MSF_Chann->setRows(channTotal() + 1);
    MSF_Chann->setCol(Col_Number);
    MSF_Chann->setRow(channTotal());
}

// --- In-cell editing ---

void frm_chann::Cell_Edit_Start() {
    ProgramState& s = state();
    Edit_Row = MSF_Chann->Row();
    Edit_Col = MSF_Chann->Col();
    const QString text = MSF_Chann->Text();
    Cell_Text = text;

    // Every frequency typed into this row's cells is checked against the row's band, which is
    // also the program's range of a typed frequency from now on.
    const QString band = strip(cell(Col_Band));
    typedRange_ = Chann_Typed_Range(band.toStdString());
    setRowBandRange(s, typedRange_);

    // The editors are filled with what the cell shows: opening and leaving one without a change
    // stores nothing (see MSF_Chann_LeaveCell).
    auto openList = [&] {
        Text_Edit->hide();
        MSF_Chann->openOverlay(*Combo_edit);
        Combo_edit->fillText(text);
        Combo_edit->setFocus();
        Combo_edit->Clear();
        for (const std::string& item : Chann_Col_List(s, Edit_Col))
            Combo_edit->AddItem(QString::fromStdString(item));
    };

    switch (Edit_Col) {
    case Col_Band:
        openList();
        Combo_edit->fillText(text);
        break;
    case Col_Rx_Freq:
    case Col_Tx_Freq:
    case Col_Name:
        Combo_edit->hide();
        MSF_Chann->openOverlay(*Text_Edit);
        Text_Edit->fill(text);
        Text_Edit->setFocus();
        Text_Edit->selectAll();
        break;
    case Col_Rx_Tone:
    case Col_Tx_Tone:
        if (band.isEmpty())
            break;
        openList();
        if (Edit_Col == Col_Tx_Tone && strip(cell(Col_Rx_Freq)).isEmpty()) {
            // No transmit tone without a channel.
            Text_Edit->hide();
            MSF_Chann->discardOverlay();
            Combo_edit->hide();
            break;
        }
        // The list opens on the item the cell names. A tone no item names is shown as the cell
        // shows it, with no item chosen, so that any choice, OFF too, stores; its bytes stay as
        // they are until the user picks or types a tone.
        {
            const auto item =
                std::find(s.Tone_List.begin(), s.Tone_List.begin() + Tone_List_Last + 1,
                          strip(text).toStdString());
            if (item != s.Tone_List.begin() + Tone_List_Last + 1)
                Combo_edit->fill(static_cast<int>(item - s.Tone_List.begin()));
            else
                Combo_edit->fillText(text);
        }
        break;
    case Col_Power:
    case Col_Bandwidth:
    case Col_Ptt_Id:
    case Col_Busy_Lock:
    case Col_Scan_Add:
    case Col_Sig_Code:
        if (band.isEmpty())
            break;
        openList();
        Combo_edit->fillText(text);
        break;
    default:
        break;
    }
    // What the user types replaces the text the editor opened with.
    if (MSF_Chann->overlay() == Combo_edit)
        Combo_edit->lineEdit()->selectAll();
}

void frm_chann::Combo_edit_Click() {
    const int k = Combo_edit->ListIndex();
    if (k < 0)
        return;
    Cell_Text = Combo_edit->Text();
    if (Edit_Col == Col_Band && strip(cell(Col_Band)) != strip(Combo_edit->Text())) {
        // Another band empties the channel.
        ChannCells cells = rowCells(Edit_Row);
        Chann_Clear_Keep_Band(state(), Edit_Row, cells);
        showCells(Edit_Row, cells);
    }
    // Only the band goes into a record that holds no channel: a new channel starts from its
    // defaults, so nothing else chosen there would ever show.
    if (Edit_Col != Col_Band && Chann_Is_Empty(state(), Edit_Row)) {
        showStoredRow(Edit_Row);
        return;
    }
    // The record changes at once, and the row under the list shows what it holds.
    storeCell(Edit_Row, Edit_Col, Combo_edit->Text());
    showStoredRow(Edit_Row);
}

void frm_chann::Combo_edit_Change() {
    // Only the tone lists take typed text; the others put back what they showed, which a
    // refused key has not changed.
    if (Combo_edit->Visible() && Edit_Col != Col_Rx_Tone && Edit_Col != Col_Tx_Tone) {
        Combo_edit->setFocus();
        Combo_edit->fillText(Cell_Text);
    }
}

void frm_chann::Combo_edit_GotFocus() {
    Cell_Text = Combo_edit->Text();
}

void frm_chann::Combo_edit_KeyPress(int& keyAscii) {
    if (keyAscii == Key_Enter) {
        keyAscii = 0;
        if (Edit_Col >= Col_Rx_Tone && Edit_Col <= Col_Sig_Code) {
            MSF_Chann->setCol(Edit_Col + 1);
            Cell_Edit_Start();
        }
        return;
    }
    if (Edit_Col != Col_Rx_Tone && Edit_Col != Col_Tx_Tone)
        return;
    if (keyAscii == 'd' || keyAscii == 'n' || keyAscii == 'i')
        keyAscii -= 'a' - 'A';
    const bool tone = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == 'D' ||
                      keyAscii == 'N' || keyAscii == 'I';
    if (!tone)
        keyAscii = 0;
}

void frm_chann::Text_Edit_KeyPress(int& keyAscii) {
    if (keyAscii != Key_Enter)
        return;
    keyAscii = 0;
    Text_Edit->hide();
    if (Edit_Col == Col_Rx_Freq) {
        // Moving on commits the receive frequency by the rules of leaving its cell.
        MSF_Chann->setCol(Col_Tx_Freq);
        Cell_Edit_Start();
    } else if (Edit_Col == Col_Tx_Freq) {
        enterTxFreq();
    }
}

void frm_chann::enterTxFreq() {
    // A box the user did not change only moves on.
    if (Text_Edit->edited())
        checkTxFreqOnEnter();

    if (strip(cell(Col_Rx_Freq)).isEmpty() && strip(cell(Col_Tx_Freq)).isEmpty()) {
        // Nothing on this row: on to the next row's band.
        const int row = Edit_Row;
        MSF_Chann->setCol(Col_Band);
        if (row < channTotal())
            MSF_Chann->setRow(row + 1);
    } else {
        MSF_Chann->setCol(Col_Rx_Tone);
    }
    Cell_Edit_Start();
}

void frm_chann::checkTxFreqOnEnter() {
    const QString t = Text_Edit->Text();
    const double f = Val(t.toStdString());
    if (strip(cell(Col_Rx_Freq)).isEmpty() && !strip(t).isEmpty()) {
        warn({.en = "Please input the receive frequency in advance.", .cn = "请先输入接收频率 ！"});
        Text_Edit->setText(QString());
    } else if (inLimits(f)) {
        setCell(Col_Tx_Freq, typedFreqText(t));
    } else if (!strip(t).isEmpty()) {
        // The lower limit goes in; the transmit tone stays as stored.
        warn(Msg_Tx_Out_Of_Range);
        setCell(Col_Tx_Freq, lowerLimitText());
    } else {
        setCell(Col_Tx_Freq, QString());
        setCell(Col_Tx_Tone, QString());
    }
    Text_Edit->setText(cell(Col_Tx_Freq));
}

void frm_chann::MSF_Chann_LeaveCell(int row, int col) {
    Edit_Row = row;
    Edit_Col = col;
    const QString t = Text_Edit->Text();
    // An editor that still shows what it opened with checks and stores nothing: the channel's
    // bytes stay as they came, also where the cell cannot show them as they are.
    const bool typed = Text_Edit->edited();
    const bool changed = Combo_edit->edited();
    Text_Edit->hide();
    switch (col) {
    case Col_Band:
        if (changed)
            leaveBand();
        break;
    case Col_Rx_Freq:
        if (typed)
            leaveRxFreq(t);
        break;
    case Col_Tx_Freq:
        if (typed)
            leaveTxFreq(t);
        break;
    case Col_Rx_Tone:
    case Col_Tx_Tone:
        if (changed)
            leaveTone();
        break;
    case Col_Power:
    case Col_Bandwidth:
    case Col_Ptt_Id:
    case Col_Busy_Lock:
    case Col_Scan_Add:
    case Col_Sig_Code:
        // The item chosen was stored, and its row shown, as it was chosen.
        break;
    case Col_Name:
        if (typed)
            leaveName(t);
        break;
    default:
        break;
    }
    // The row shows what went into the record, as a fresh show would.
    if (typed || changed)
        showStoredRow(row);
    Text_Edit->hide();
    Combo_edit->hide();
    Text_Edit->setText(QString());
    Combo_edit->setText(QString());
}

void frm_chann::leaveBand() {
    const QString chosen = Combo_edit->Text();
    ChannCells cells = rowCells(Edit_Row);
    if (strip(QString::fromStdString(cells[Col_Band])) != strip(chosen))
        Chann_Clear_Keep_Band(state(), Edit_Row, cells);
    cells[Col_Band] = chosen.toStdString();
    if (strip(chosen).isEmpty())
        Chann_Clear_Keep_Band(state(), Edit_Row, cells);
    showCells(Edit_Row, cells);
}

void frm_chann::leaveRxFreq(const QString& t) {
    ProgramState& s = state();
    ChannCells cells = rowCells(Edit_Row);
    if (inLimits(Val(t.toStdString()))) {
        if (Chann_Is_Empty(s, Edit_Row))
            Chann_New(s, Edit_Row, cells);
        storeCell(Edit_Row, Col_Rx_Freq, t);
    } else if (strip(t).isEmpty()) {
        // No receive frequency, no channel.
        storeCell(Edit_Row, Col_Rx_Freq, QString());
    } else {
        warn(Msg_Rx_Out_Of_Range);
        const QString low = lowerLimitText();
        Text_Edit->setText(low);
        // Only a new channel gets the defaults; an existing one keeps its settings.
        if (Chann_Is_Empty(s, Edit_Row))
            Chann_New(s, Edit_Row, cells);
        storeCell(Edit_Row, Col_Rx_Freq, low);
    }
}

void frm_chann::leaveTxFreq(const QString& t) {
    ProgramState& s = state();
    if (strip(cell(Col_Rx_Freq)).isEmpty() && !strip(t).isEmpty()) {
        warn({.en = "Please input the receive frequency in advance.", .cn = "请先输入接收频率 ！"});
        Text_Edit->setText(QString());
        return;
    }
    const QString off = QStringLiteral("OFF");
    if (inLimits(Val(t.toStdString()))) {
        storeCell(Edit_Row, Col_Tx_Freq, t);
    } else if (strip(t).isEmpty()) {
        storeCell(Edit_Row, Col_Tx_Freq, QString());
        storeCell(Edit_Row, Col_Tx_Tone, off);
    } else {
        warn(Msg_Tx_Out_Of_Range);
        const QString low = lowerLimitText();
        Text_Edit->setText(low);
        storeCell(Edit_Row, Col_Tx_Freq, low);
        storeCell(Edit_Row, Col_Tx_Tone, off);
    }
    if (Chann_Is_Empty(s, Edit_Row)) {
        // A row without receive frequency is no channel: it goes empty, its name too.
        ChannCells cells = rowCells(Edit_Row);
        Chann_Clear(s, Edit_Row, cells);
    }
}

void frm_chann::leaveTone() {
    const ProgramState& s = state();
    QString typed = strip(Combo_edit->Text());
    // A frequency typed in any form (67, 067, 67.00) is looked up as the list writes it.
    const double v = Val(typed.toStdString());
    if (v >= Ctcss_Low && v <= Ctcss_High) {
        typed = decimalText(v);
        if (v == std::floor(v))
            typed += QStringLiteral(".0");
    }
    for (int k = 0; k <= Tone_List_Last; ++k) {
        if (QString::fromStdString(s.Tone_List[static_cast<std::size_t>(k)]) == typed) {
            Combo_edit->setListIndex(k);
            setCell(Edit_Col, Combo_edit->Text());
        }
    }
}

void frm_chann::leaveName(const QString& t) {
    if (Chann_Name_Too_Long(t.toStdString()))
        warn({.en = "The letter of channel name max 6 bit . ",
              .cn = "信道名称的字符个数最大为 6 位 ！"},
             Title_Operate_Prompt);
    // A record without channel takes no name: a new channel starts without one.
    if (Chann_Is_Empty(state(), Edit_Row))
        return;
    // A row without band gets no name.
    const std::string typed = strip(cell(Col_Band)).isEmpty() ? std::string() : t.toStdString();
    storeCell(Edit_Row, Col_Name, QString::fromStdString(Chann_Name_Cell(typed)));
}

bool frm_chann::inLimits(double mhz) const {
    return mhz >= typedRange_.low && mhz <= typedRange_.high;
}

QString frm_chann::lowerLimitText() const {
    QString t = decimalText(typedRange_.low);
    if (t.size() == 3) {
        t += QStringLiteral(".0");
        t = t.leftJustified(9, QLatin1Char('0'));
    } else if (t.size() == 2) {
        t += QStringLiteral(".0");
        t = t.leftJustified(8, QLatin1Char('0'));
    }
    return t;
}

// --- Own transfer ---

void frm_chann::Command_read_Click() {
    startTransfer(false);
}

void frm_chann::Command_Write_Click() {
    startTransfer(true);
}

void frm_chann::startTransfer(bool write) {
    if (busy()) {
        warn(link::Msg_Busy);
        return;
    }
    ProgramState& s = state();
    const link::LinkServices& services = main_->linkServices();
    if (!services.makeLine || services.timers == nullptr) {
        s.Port_Err = True_Flag;
        warn(link::Msg_Port_Error);
        return;
    }
    // A fresh engine for each transfer: the blocks it reads follow the channel total now.
    setBusySource(nullptr);
    engine_.reset();
    line_ = std::make_unique<SenderlessLine>(services.makeLine());

    link::LinkEngine::Events events;
    events.status = [this](const std::string& text) {
        main_->setPanelText(2, QString::fromStdString(text));
    };
    events.progress = [this](int percent, const std::string& label) {
        ProgressBar1->show();
        ProgressBar1->setValue(percent);
        Label_tr_count->setCaption(QString::fromStdString(label));
    };
    events.completed = [this] { transferDone(); };
    events.failed = [this](link::FailReport) { warn(link::Msg_Fail_Connect); };
    events.portError = [this] {
        showPortError(prompt(), link::Msg_Port_Error, line_->openFault(), state().chinese());
    };
    engine_ = std::make_unique<link::LinkEngine>(s, *line_, *services.timers,
                                                 linkProfile(channTotal()), std::move(events));
    setBusySource(engine_.get());
    writing_ = write;
    if (write)
        Clear_Empty_Channs(s); // what the grid shows as empty goes out empty
    const bool started =
        write ? engine_->startWrite(writePlan(s.Mem_Image, channTotal())) : engine_->startRead();
    if (!started)
        return;
    s.Blk_Toggle = False_Flag;
    ProgressBar1->show();
    ProgressBar1->setValue(0);
    Label_tr_count->setCaption(
        pick({.en = "Connecting with transceiver. ", .cn = "正在与对讲机联络 ！"}));
}

void frm_chann::transferDone() {
    if (writing_) {
        warn({.en = "Complete writing the data to transceiver.", .cn = "向对讲机写入数据完毕 ！"});
        Label_tr_count->setCaption(
            pick({.en = "Channel Data Writed ！", .cn = "信道数据写入完毕 ！"}));
        return;
    }
    // The engine has put the blocks into the image.
    MSF_Chann->discardOverlay();
    showGrid();
    warn({.en = "Complete reading data from the transceiver.", .cn = "从对讲机中读取数据完毕 ！"});
    Label_tr_count->setCaption(
        pick({.en = "Read Channel Data is Ok ！", .cn = "信道数据读出正常 ！"}));
}

// --- Own file requests ---

void frm_chann::Show_Open_Dialog() {
    openFileDialog(forms::Form_open_chann);
}

void frm_chann::Show_Save_Dialog() {
    openFileDialog(forms::Form_save_chann);
}

void frm_chann::openFileDialog(const QString& name) {
    if (busy()) {
        warn(link::Msg_Busy);
        return;
    }
    showFileDialog(host(), name, objectName());
}

void frm_chann::Poll_File_Req() {
    // Only a request this window's dialog raised, and it waits while the transfer runs.
    if (busy())
        return;
    serveFileRequestsOf(
        *this, state(), FileRequest::AdjOpen, FileRequest::AdjSave, [this] { Load_From_File(); },
        [this] { Save_To_File(); });
}

void frm_chann::Load_From_File() {
    ProgramState& s = state();
    // The option data file: every row but the last goes into the image.
    const KindedRead read = readFileOfKind(s.File_Name, kindsOpenedIn("frm_chann"));
    if (read.error) {
        prompt().MsgBox(QString::fromStdString(dataFileErrorText(*read.error, s.chinese())),
                        PromptIcon::Warning, pick(Title_Operate_prompt));
        return;
    }
    putImageRows(s, 0, Own_File_Load_Last, read.values);
    Chann_Total_From_Image(s);
    Clear_Empty_Channs(s); // what the grid shows as empty is empty from now on
    // The band limits follow the file, and every open editor shows it, this one too.
    main_->imageReplaced();
    warn({.en = "Succeed fold the parameter from file.", .cn = "参数从文件调入成功 ！"});
    resetProgress();
}

void frm_chann::Save_To_File() {
    const ProgramState& s = state();
    Label_tr_count->setCaption(
        pick({.en = "Storing parameter parameter...", .cn = "正在保存参数。。。"}));
    if (const auto error = writeDataFile(s.File_Name, imageRowsText(s, 0, Own_File_Save_Last))) {
        prompt().MsgBox(QString::fromStdString(dataFileErrorText(*error, s.chinese())),
                        PromptIcon::Warning, pick(Title_Operate_prompt));
        resetProgress();
        return;
    }
    Label_tr_count->setCaption(pick({.en = "Store  parameter in gear.", .cn = "保存参数正常 ！"}));
    warn({.en = "Complete storing  parameter.", .cn = "参数保存完毕 ！"});
    resetProgress();
}

} // namespace zepha
