#include "editors/fm/frm_fm.h"

#include "editors/fm/fm_link.h"
#include "editors/fm/fm_rules.h"
#include "link/editor_buttons.h"
#include "link/file_dialog.h"
#include "link/file_request.h"
#include "link/form_names.h"
#include "link/link_messages.h"
#include "link/program_frame.h"
#include "platform/prompt.h"
#include "platform/twips.h"
#include "shell/check_messages.h"
#include "shell/text.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace zepha {

using fm::LimitBox;

namespace {

constexpr Bilingual Format = {
    .en = "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  ",
    .cn = "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    "};

constexpr int Col_Freq = 1;
constexpr int Col_Name = 2;
constexpr int Grid_Rows = fm::Channel_Count + 1;

constexpr int File_Poll_Ms = 500;

constexpr LimitBox All_Boxes[] = {LimitBox::A_Low, LimitBox::A_High, LimitBox::B_Low,
                                  LimitBox::B_High};

} // namespace

frm_FM::frm_FM(FormHost& host, ProgramFrame& main)
    : Form(forms::frm_FM, host), main_(main), s_(main.state()), fields_(fm::defaultStage()) {
    buildControls();
    layOut();
    bindFields();

    link::LinkProfile profile = fm::fmLinkProfile([this](const std::string& bands) {
        // One range for both bands.
        main_->setPanelText(8, qs(bands));
        main_->setPanelText(10, qs(bands));
    });
    // The calibration file dialogs serve this editor's file; those it opened go with it.
    link_ = std::make_unique<EditorLink>(
        *this, main, std::move(profile), *ProgressBar1, *Label_tr_count,
        EditorLink::Files{forms::Form_open_adj, forms::Form_save_adj, FileRequest::AdjOpen,
                          FileRequest::AdjSave, EditorLink::Dialogs::OpenedHere},
        EditorLink::Done{.read = [this] { readCompleted(); },
                         .write = [this] { writeCompleted(); },
                         // A transfer that gave up is no longer connecting: the window says
                         // nothing of it.
                         .failed = [this] { link_->resetProgress(); }},
        PortErrorText{link::Msg_Port_Error, Title_Operate_Small_Prompt});
}

frm_FM::~frm_FM() = default;

// ---- Controls ----

void frm_FM::buildControls() {
    MSF_Chann = new Grid("MSF_Chann", this);
    Text_Edit = new TextBox("Text_Edit", this);
    Combo_edit = new ComboBox("Combo_edit", this);
    Lb_range = new Label("Lb_range", this);
    Text_pvfo1_FM = new TextBox("Text_pvfo1_FM", this);
    Lb_TO_FM = new Label("Lb_TO_FM", this);
    Text_pvfo2_FM = new TextBox("Text_pvfo2_FM", this);
    Label1 = new Label("Label1", this);
    Label_A = new Label("Label_A", this);
    Text_pvfo1_A = new TextBox("Text_pvfo1_A", this);
    LB_TO_A = new Label("LB_TO_A", this);
    Text_pvfo2_A = new TextBox("Text_pvfo2_A", this);
    Label2 = new Label("Label2", this);
    Label_B = new Label("Label_B", this);
    Text_pvfo1_B = new TextBox("Text_pvfo1_B", this);
    LB_TO_B = new Label("LB_TO_B", this);
    Text_pvfo2_B = new TextBox("Text_pvfo2_B", this);
    Label3 = new Label("Label3", this);
    Label_tr_count = new Label("Label_tr_count", this);
    ProgressBar1 = new ProgressBar("ProgressBar1", this);
    Command_read = new CommandButton("Command_read", this);
    Command_Write = new CommandButton("Command_Write", this);
    Command_Clear = new CommandButton("Command_Clear", this);
    Command_save = new CommandButton("Command_save", this);
    Command_open = new CommandButton("Command_open", this);
    Command_close = new CommandButton("Command_close", this);
    Label_chann = new Label("Label_chann", this);
    Timer4 = new TimerControl("Timer4", this);

    // The in-cell editors float over the grid; the list is never shown.
    Text_Edit->hide();
    Combo_edit->hide();
    Text_pvfo1_FM->setEnabled(false);
    Text_pvfo2_FM->setEnabled(false);
    for (Label* l : {Label1, Label2, Label3})
        l->setCaption(QStringLiteral("MHZ"));

    MSF_Chann->Click = [this] { MSF_Chann_Click(); };
    MSF_Chann->LostFocus = [this] { MSF_Chann_LostFocus(); };
    MSF_Chann->OverlayCommit = [this](int row, int col) { MSF_Chann_LeaveCell(row, col); };
    // What is typed is taken when the cell is left; Enter does nothing of its own.
    Text_Edit->KeyPress = [](int&) {};
    for (LimitBox box : All_Boxes) {
        limitBox(box)->Change = [this, box] { Limit_Change(box); };
        limitBox(box)->LostFocus = [this, box] { Limit_LostFocus(box); };
    }
    Command_read->Click = [this] { Command_read_Click(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
    Command_Clear->Click = [this] { Command_Clear_Click(); };
    Command_save->Click = [this] { Command_save_Click(); };
    Command_open->Click = [this] { Command_open_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
    Timer4->Timer = [this] { Timer4_Timer(); };
}

void frm_FM::layOut() {
    // The grid on the left; on its right the FM range and the two band lines, the band
    // captions above their lines; below them the button row with the progress bar above it and
    // the row label under it, both as wide as the row.
    auto* limits = new QVBoxLayout;
    limits->setSpacing(4);
    auto line = [&](Label* caption, TextBox* low, Label* to, TextBox* high, Label* unit,
                    bool captionAbove) {
        auto* row = new QHBoxLayout;
        if (captionAbove)
            limits->addWidget(caption);
        else
            row->addWidget(caption);
        row->addWidget(low);
        row->addWidget(to);
        row->addWidget(high);
        row->addWidget(unit);
        row->addStretch(1);
        limits->addLayout(row);
        limits->addSpacing(12);
    };
    // The FM range has its caption in front; the bands have theirs above.
    line(Lb_range, Text_pvfo1_FM, Lb_TO_FM, Text_pvfo2_FM, Label1, false);
    line(Label_A, Text_pvfo1_A, LB_TO_A, Text_pvfo2_A, Label2, true);
    line(Label_B, Text_pvfo1_B, LB_TO_B, Text_pvfo2_B, Label3, true);
    limits->addWidget(Label_tr_count);
    limits->addStretch(1);

    // A limit box is as wide as the longest text it shows, a whole MHz with five decimals.
    for (TextBox* box :
         {Text_pvfo1_FM, Text_pvfo2_FM, Text_pvfo1_A, Text_pvfo2_A, Text_pvfo1_B, Text_pvfo2_B}) {
        box->setLongestTexts({QStringLiteral("000.00000"), QStringLiteral("-1.00000")});
        box->setFixedWidth(box->minimumSizeHint().width());
    }

    auto* top = new QHBoxLayout;
    top->addWidget(MSF_Chann, 1);
    top->addSpacing(12);
    top->addLayout(limits);

    auto* buttons = new QHBoxLayout;
    for (CommandButton* b :
         {Command_read, Command_Write, Command_Clear, Command_save, Command_open, Command_close})
        buttons->addWidget(b);
    auto* bottom = new QVBoxLayout;
    bottom->addWidget(ProgressBar1);
    bottom->addLayout(buttons);
    bottom->addWidget(Label_chann);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addLayout(bottom);
    bottomRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottomRow);
}

void frm_FM::setCaptions() {
    setCaption(pick({.en = "FM Radio Information", .cn = "FM 收音机频道编辑"}));
    Lb_range->setCaption(pick({.en = "the range of FM Frequency", .cn = " FM 收音频率范围"}));
    for (Label* to : {Lb_TO_FM, LB_TO_A, LB_TO_B})
        to->setCaption(pick({.en = "TO", .cn = "到"}));
    Label_A->setCaption(pick({.en = "the range of A band Frequency ", .cn = " A 段频率范围 "}));
    Label_B->setCaption(pick({.en = "the range of B band Frequency ", .cn = " B 段频率范围 "}));
    Command_read->setCaption(pick(link::Caption_Read));
    Command_Write->setCaption(pick(link::Caption_Write));
    Command_Clear->setCaption(pick({.en = "Clear", .cn = "清  除"}));
    Command_save->setCaption(pick(link::Caption_Save));
    Command_open->setCaption(pick(link::Caption_Open));
    Command_close->setCaption(pick(link::Caption_Close));
    MSF_Chann->setFixedRows(1);
    MSF_Chann->setFixedCols(1);
    MSF_Chann->setFormatString(pick(Format));

    // The whole width of the three columns is in view; the rows scroll.
    int width = 2 * MSF_Chann->frameWidth() + MSF_Chann->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < MSF_Chann->Cols(); ++c)
        width += twipsToPixels(MSF_Chann->ColWidth(c));
    MSF_Chann->setMinimumWidth(width);
    MSF_Chann->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void frm_FM::numberRows() {
    MSF_Chann->setRows(Grid_Rows);
    for (int r = 1; r < Grid_Rows; ++r)
        MSF_Chann->setTextMatrix(r, 0, QString::number(r));
}

// ---- Window ----

void frm_FM::Form_Load() {
    setCaptions();

    // A share of the main window, but never less than the controls need; the frame is measured
    // once it is shown.
    Show();
    const double borderW = Width() - ScaleWidth();
    const double borderH = Height() - ScaleHeight();
    const QSize need = minimumSizeHint();
    setWidth(std::max(main_->Width() / 1.7, pixelsToTwips(need.width()) + borderW));
    setHeight(std::max(main_->Height() / 1.8, pixelsToTwips(need.height()) + borderH));
    setTop(std::max(0.0, (main_->ScaleHeight() - Height()) / 2));
    setLeft(std::max(0.0, (main_->ScaleWidth() - Width()) / 2));

    Text_Edit->hide();
    numberRows();
    link_->resetProgress();

    Text_pvfo1_FM->fill(QString::fromLatin1(fm::FM_Low_Text));
    Text_pvfo2_FM->fill(QString::fromLatin1(fm::FM_High_Text));
    // Nothing read or loaded yet: the staging rows hold the default stations and the program's
    // bands as limits, shown as they go out.
    fields_.replace(fm::FM_Load_Stage(s_));

    Timer4->setInterval(File_Poll_Ms);
}

void frm_FM::Form_Activate() {
    numberRows();
    // The current cell goes to the last channel's number. An editor open now would be committed
    // by the move; leaving the window committed it already.
    if (!MSF_Chann->overlayOpen()) {
        MSF_Chann->setRow(fm::Channel_Count);
        MSF_Chann->setCol(0);
    }
}

void frm_FM::Form_Unload(bool& cancel) {
    link_->unload(cancel);
}

// ---- Grid ----

fm::FmCells frm_FM::cells(int row) const {
    return {MSF_Chann->TextMatrix(row, Col_Freq).toStdString(),
            MSF_Chann->TextMatrix(row, Col_Name).toStdString()};
}

void frm_FM::Show_Edit() {
    const int r = MSF_Chann->Row();
    const int c = MSF_Chann->Col();
    // A click on a title or a number leaves the current cell alone, and opens nothing.
    if (MSF_Chann->MouseRow() != r || MSF_Chann->MouseCol() != c)
        return;
    if (c != Col_Freq && c != Col_Name)
        return;
    Combo_edit->hide();
    MSF_Chann->openOverlay(*Text_Edit);
    // The cell's text, not yet the user's: leaving it as it is changes nothing.
    Text_Edit->fill(MSF_Chann->Text());
    Text_Edit->setFocus();
    // What the user types replaces the text the editor opened with.
    Text_Edit->selectAll();
}

void frm_FM::MSF_Chann_LostFocus() {
    Save_FM_Row(MSF_Chann->Row());
}

void frm_FM::MSF_Chann_LeaveCell(int row, int col) {
    const std::string e = Text_Edit->Text().toStdString();
    const bool typed = Text_Edit->edited();
    Text_Edit->hide();
    // An editor opened and left as it was changes nothing: the cell keeps its text, unchecked.
    if (typed && col == Col_Freq) {
        const fm::FreqEntry entry = fm::FM_Freq_Entry(e);
        switch (entry.kind) {
        case fm::FreqEntry::Kind::Accepted:
            MSF_Chann->setTextMatrix(row, Col_Freq, qs(entry.cell));
            break;
        case fm::FreqEntry::Kind::OutOfRange:
            warn(Msg_Rx_Out_Of_Range);
            MSF_Chann->setTextMatrix(row, Col_Freq, qs(entry.cell));
            break;
        case fm::FreqEntry::Kind::Deleted:
            // The frequency's change alone deletes the channel, its name with it.
            MSF_Chann->setTextMatrix(row, Col_Freq, QString());
            MSF_Chann->setTextMatrix(row, Col_Name, QString());
            break;
        }
        // The name's bytes stay as they are while the channel lasts; a channel made in an empty
        // row takes the name its row shows, none after a deletion.
        fields_.storeCell(MSF_Chann, row, Col_Freq);
    } else if (typed && col == Col_Name) {
        const bool haveFreq = !trimBlanks(cells(row).freq).empty();
        const fm::NameEntry entry = fm::FM_Name_Entry(e, haveFreq);
        if (entry.tooLong)
            warn(Msg_Name_Too_Long, Title_Operate_Capital_Prompt);
        // A name typed for no channel is dropped, and stores nothing.
        MSF_Chann->setTextMatrix(row, Col_Name, haveFreq ? qs(entry.cell) : QString());
        fields_.storeCell(MSF_Chann, row, Col_Name);
    }
    Save_FM_Row(row);
    Text_Edit->hide();
    Combo_edit->hide();
    Text_Edit->fill(QString());
    Combo_edit->setText(QString());
}

void frm_FM::Save_FM_Row(int row) {
    if (row < 1 || row > fm::Channel_Count)
        return;
    // The row was stored as its cell was committed, or came with a read or a file; the label
    // shows what it holds.
    Label_chann->setCaption(qs(fm::stageRowText(stage(), row - 1)));
}

// ---- Data ----

void frm_FM::bindFields() {
    auto& fields = fields_.bindings();
    fields.bindCells(
        MSF_Chann, {1, fm::Channel_Count}, {Col_Freq, Col_Name},
        [](const fm::FmStage& rows, int r, int c) {
            return qs(c == Col_Freq ? fm::Freq_Cell(rows, r - 1) : fm::Name_Cell(rows, r - 1));
        },
        [](fm::FmStage& rows, int r, int c, const QString& t) {
            // A channel made in a row that held none starts without a name: the window keeps
            // no name in a row without channel.
            if (c == Col_Freq)
                fm::Store_Freq(rows, r - 1, t.toStdString(), {});
            else
                fm::Store_Name(rows, r - 1, t.toStdString());
        });
    for (LimitBox box : All_Boxes)
        fields.bind(
            limitBox(box), {static_cast<int>(box)},
            [](const fm::FmStage& rows, FieldKey k) {
                return qs(fm::Limit_Box(rows, static_cast<LimitBox>(k.a)));
            },
            [](fm::FmStage& rows, FieldKey k, const QString& t) {
                fm::Store_Limit(rows, static_cast<LimitBox>(k.a), t.toStdString());
            });
}

void frm_FM::replaceRows(const fm::FmStage& rows, bool limits, bool fromFile) {
    if (!limits) {
        fields_.replace(rows, {MSF_Chann});
        return;
    }
    // The whole limit row goes back as it came, the radio's own bytes beside the limits
    // included; a box shows nothing where the radio held no limit.
    fields_.replace(rows);
    // A file's limit of 0 MHz is what a save made before any read once held: shown as none, and
    // no write sends it unless the user types one there.
    if (fromFile)
        for (LimitBox box : All_Boxes)
            if (fm::Limit_Is_Zero(rows, box))
                limitBox(box)->showNoData(QString());
}

// ---- Band limits ----

TextBox* frm_FM::limitBox(LimitBox box) const {
    switch (box) {
    case LimitBox::A_Low:
        return Text_pvfo1_A;
    case LimitBox::A_High:
        return Text_pvfo2_A;
    case LimitBox::B_Low:
        return Text_pvfo1_B;
    case LimitBox::B_High:
        break;
    }
    return Text_pvfo2_B;
}

fm::LimitTexts frm_FM::limitTexts() const {
    fm::LimitTexts t;
    for (LimitBox box : All_Boxes)
        t[static_cast<std::size_t>(box)] = limitBox(box)->Text().toStdString();
    return t;
}

fm::LimitShows frm_FM::limitShows() const {
    fm::LimitShows shows{};
    for (LimitBox box : All_Boxes) {
        const TextBox* t = limitBox(box);
        shows[static_cast<std::size_t>(box)] = t->edited()      ? fm::BoxShows::UsersChange
                                               : t->holdsData() ? fm::BoxShows::Given
                                                                : fm::BoxShows::NoLimit;
    }
    return shows;
}

void frm_FM::Limit_Change(LimitBox box) {
    TextBox* t = limitBox(box);
    if (!fm::FM_Limit_Too_Long(t->Text().toStdString()))
        return;
    warn(qs(fm::FM_Limit_Range_Text(s_, box, s_->chinese())));
    // The text stays for the user to mend; leaving the box puts the band's limit in its place.
    refuse(*t);
}

void frm_FM::Limit_LostFocus(LimitBox box) {
    // Only a box the user changed is checked: a limit the radio or a file gave stays as it is,
    // even one the identification's range would refuse (the form runs nothing for it), and so
    // does the program's band the window opened with.
    if (!limitBox(box)->edited())
        return;
    const fm::LimitLeave leave = fm::FM_Limit_Leave(s_, box, limitTexts());
    if (leave.fault != fm::LimitFault::None)
        warn(qs(fm::FM_Limit_Fault_Text(box, leave.fault, s_->chinese())));
    // The band's own limit in place of a refused one; then what went into the bytes, which for
    // 0 MHz (no limit) is the empty box.
    limitBox(box)->setText(qs(leave.text));
    fields_.store(limitBox(box));
    fields_.showCommitted(limitBox(box));
}

// ---- Buttons ----

void frm_FM::Command_Clear_Click() {
    if (busy()) {
        warn(link::Msg_Clear_Refused);
        return;
    }
    // The user's own change of every cell and box, stored as such: every channel goes out
    // empty, and a write asks for the limits. An editor still open stays open: it commits into
    // the cleared row when its cell is left.
    link_->resetProgress();
    Text_Edit->setText(QString());
    for (int r = 1; r <= fm::Channel_Count; ++r)
        for (int c : {Col_Freq, Col_Name})
            MSF_Chann->setTextMatrix(r, c, QString());
    for (LimitBox box : All_Boxes)
        limitBox(box)->setTextByUser(QString());
    fields_.storeAll();
}

void frm_FM::Command_close_Click() {
    if (busy()) {
        warn(link::Msg_Cancel_Refused);
        return;
    }
    // No file dialog stays open for an editor that is gone.
    link_->closeWindow();
}

void frm_FM::Command_read_Click() {
    link_->read();
}

void frm_FM::Command_Write_Click() {
    Save_FM_Row(fm::Channel_Count);
    if (link_->refuseWhileBusy())
        return;
    // The radio never gets a limit the user emptied or typed wrong, one it never held, or a pair
    // the user inverted.
    if (const auto problem = fm::FM_Limits_Unwritable(s_, limitTexts(), limitShows())) {
        warn(qs(fm::FM_Limit_Fault_Text(problem->box, problem->fault, s_->chinese())));
        return;
    }
    link_->write(fm::fmWritePlan(stage()));
}

void frm_FM::readCompleted() {
    // An editor still open holds text from before the read: it is dropped, not committed.
    MSF_Chann->discardOverlay();
    const fm::FmRead read = fm::fmUnpack(link_->engine().replies());
    // The bytes read are what every later write and save sends, but for what the user changes.
    fm::FmStage rows = stage();
    for (int r = 1; r <= fm::Channel_Count; ++r)
        if (const auto& rec = read.records[static_cast<std::size_t>(r - 1)])
            for (int c = 0; c < fm::Row_Bytes; ++c)
                rows(r - 1, c) = (*rec)[static_cast<std::size_t>(c)];
    for (int c = 0; c < fm::Row_Bytes; ++c)
        rows(fm::Limit_Row, c) = read.limitRow[static_cast<std::size_t>(c)];
    replaceRows(rows, true, false);
    Save_FM_Row(MSF_Chann->Row());

    link_->showReadComplete(
        {.en = "Read FM Radio parameters in gear. ", .cn = " FM 收音机参数读出正常 ！"});
}

void frm_FM::writeCompleted() {
    link_->showWriteComplete(
        {.en = "Complete writing FM Radio parameters to the transceiver.",
         .cn = "向对讲机写入 FM 收音机参数完毕 ！"},
        {.en = "Complete writing FM Radio parameters ", .cn = " FM 收音机参数写入完毕 ！"});
}

// ---- File ----

void frm_FM::Command_open_Click() {
    link_->showOpenDialog();
}

void frm_FM::Command_save_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->showSaveDialog();
}

void frm_FM::Timer4_Timer() {
    link_->serveFileRequests([this] { Load_From_File(); }, [this] { Save_To_File(); });
}

void frm_FM::Save_To_File() {
    Label_tr_count->setCaption(
        pick({.en = "Storing channel parameter parameter...", .cn = "正在保存信道参数。。。"}));
    Save_FM_Row(fm::Channel_Count);
    if (const auto error = fm::saveFmFile(stage(), s_->File_Name)) {
        warn(qs(dataFileErrorText(*error, s_->chinese())));
        link_->resetProgress();
        return;
    }
    Label_tr_count->setCaption(
        pick({.en = "Store channel parameter in gear.", .cn = "保存信道参数正常 ！"}));
    warn({.en = "Complete storing channel parameter.", .cn = "信道参数保存完毕 ！"});
    link_->resetProgress();
}

void frm_FM::Load_From_File() {
    // The file is read whole first: a bad one changes nothing.
    const fm::FmFileRead read = fm::loadFmFile(s_->File_Name);
    if (read.error) {
        warn(qs(dataFileErrorText(*read.error, s_->chinese())));
        return;
    }
    MSF_Chann->discardOverlay();
    // A file of the channels alone leaves the band limits as they are, and their bytes.
    fm::FmStage rows = stage();
    for (int r = 0; r < (read.withLimits ? fm::Limit_Row + 1 : fm::Channel_Count); ++r)
        for (int c = 0; c < fm::Row_Bytes; ++c)
            rows(r, c) = read.stage(r, c);
    replaceRows(rows, read.withLimits, true);
    Save_FM_Row(MSF_Chann->Row());
    warn(
        {.en = "Succeed fold the channel parameter from file.", .cn = "信道参数从文件调入成功 ！"});
    link_->resetProgress();
}

} // namespace zepha
