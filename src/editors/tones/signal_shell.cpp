#include "editors/tones/signal_shell.h"

#include "editors/tones/sig_file.h"
#include "link/editor_buttons.h"
#include "link/file_request.h"
#include "link/form_names.h"
#include "link/link_messages.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <QLayout>
#include <QStackedLayout>

#include <memory>

namespace zepha::tones {

namespace {

// An accepted identification's texts in the main window's status panels.
link::LinkProfile profileOf(const SignalArea& area, ProgramFrame& main) {
    link::LinkProfile profile = signalLinkProfile(area);
    profile.identified = [&main](std::span<const Byte> ident, ProgramState& s) {
        const IdentTexts t = signalIdentified(ident, s);
        main.setPanelText(8, qs(t.panel8));
        main.setPanelText(10, qs(t.panel10));
        main.setPanelText(2, qs(t.panel2));
        main.setPanelText(4, qs(t.panel4));
        main.setPanelText(6, qs(t.panel6));
    };
    return profile;
}

} // namespace

SignalForm::SignalForm(const QString& name, FormHost& host, ProgramFrame& main,
                       const SignalArea& area, double widthDivisor)
    : Form(name, host), main_(main), s_(main.state()), area_(area), widthDivisor_(widthDivisor) {}

SignalForm::~SignalForm() = default;

bool SignalForm::titleCellClicked(Grid* grid) {
    if (grid->MouseRow() >= 1 && grid->MouseCol() >= 1)
        return false;
    grid->commitOverlay();
    return true;
}

void SignalForm::build() {
    // Created in tab order: the tab strip, the pages, the buttons.
    TabStrip1 = new TabStrip("TabStrip1", this);
    buildPages();
    buildFileEditorControls(*this);
    arrangePages();
    layOutWindow();
    wireHandlers();
    bindFields();
    startLink();
}

void SignalForm::layOutWindow() {
    pages_ = new QStackedLayout;
    for (QWidget* page : pageList_) {
        pages_->addWidget(page);
        page->layout()->setContentsMargins(6, 6, 6, 6);
    }
    layOutPages(this, TabStrip1, pages_,
                buttonRow({Command_read, Command_Write, Command_def, Command_save, Command_open,
                           Command_close},
                          ProgressBar1, Label_tr_count));
}

void SignalForm::captionButtons() {
    Command_read->setCaption(pick(link::Caption_Read));
    Command_Write->setCaption(pick(link::Caption_Write));
    Command_def->setCaption(pick(link::Caption_Default));
    Command_save->setCaption(pick(link::Caption_Save));
    Command_open->setCaption(pick(link::Caption_Open));
    Command_close->setCaption(pick(link::Caption_Close));
}

void SignalForm::startLink() {
    // The file dialogs this window opened go with it; another editor's stay.
    link_ = std::make_unique<EditorLink>(
        *this, main_, profileOf(area_, main_), *ProgressBar1, *Label_tr_count,
        EditorLink::Files{forms::Form_open_sig, forms::Form_save_sig, FileRequest::Open,
                          FileRequest::Save, EditorLink::Dialogs::OpenedHere},
        EditorLink::Done{.read = [this] { readCompleted(); },
                         .write = [this] { writeCompleted(); },
                         .failed = [this] { failed(); }});
    TabStrip1->Click = [this] { TabStrip1_Click(); };
    Command_read->Click = [this] { link_->read(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
    Command_def->Click = [this] { Command_def_Click(); };
    Command_save->Click = [this] { link_->showSaveDialog(); };
    Command_open->Click = [this] { link_->showOpenDialog(); };
    Command_close->Click = [this] { link_->close(link::Msg_Busy); };
    Timer4->Timer = [this] { Timer4_Timer(); };
}

bool SignalForm::commitEdits() {
    bool taken = true;
    for (Grid* g : grids_) {
        g->commitOverlay();
        // A refused cell editor is still open over its cell.
        taken = taken && !g->overlayOpen();
    }
    return taken;
}

void SignalForm::discardEdits() {
    for (Grid* g : grids_)
        g->discardOverlay();
}

void SignalForm::Command_def_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->resetProgress();
    setDefaults();
}

void SignalForm::Form_Load() {
    pages_->setCurrentIndex(0);
    captionButtons();
    setCaptions();
    Timer4->setInterval(500);
    // Nothing read or loaded yet: what the empty window shows is what a Write or a Save sends,
    // with the defaults over it.
    storeAll();
    setDefaults();

    setWidth(main_->Width() / widthDivisor_);
    setHeight(main_->Height() / 1.25);
    Show();
    growAndCentre(*this, main_);
}

// The close box says that the transfer runs with the busy message, as Close does.
void SignalForm::Form_Unload(bool& cancel) {
    link_->unload(cancel, link::Msg_Busy);
}

// ---- Transfer ----

void SignalForm::Command_Write_Click() {
    // Taken even when the port then fails; a retry sends these rows again.
    link_->write(signalWritePlan(area_, stageToSend()));
}

void SignalForm::readCompleted() {
    replaceFromRead(link_->engine().replies());
    link_->showReadComplete(link::Label_Signal_Read);
}

void SignalForm::writeCompleted() {
    link_->showWriteComplete(link::Msg_Signal_Written, link::Label_Signal_Written);
}

void SignalForm::failed() {
    // Reported in the window only; the status bar keeps what the identification put there.
    warn(link::Msg_Fail_Connect, Title_Operate_Small_Prompt);
    ProgressBar1->setValue(0);
    Label_tr_count->setCaption(pick(link::Label_Comm_Fault));
}

// ---- File ----

void SignalForm::Timer4_Timer() {
    link_->serveFileRequests([this] { Load_From_File(); }, [this] { Save_To_File(); });
}

void SignalForm::fileRefused(const DataFileError& error) {
    warn(qs(dataFileErrorText(error, s_->chinese())), Title_Operate_Capital_Prompt);
}

void SignalForm::Load_From_File() {
    const SigFileRead read = loadSigFile(s_->File_Name, area_.writeRows);
    if (read.error) {
        fileRefused(*read.error);
        return;
    }
    fileLoaded(read.values);
    warn({.en = "Succeed fold the Signal parameters from file.", .cn = "信令参数从文件调入成功 ！"},
         Title_Operate_Capital_Prompt);
    link_->resetProgress();
}

void SignalForm::Save_To_File() {
    if (const auto error = saveSigFile(s_->File_Name, stageToSend())) {
        fileRefused(*error);
        return;
    }
    warn({.en = "Complete storing Signal parameters.", .cn = "信令参数保存完毕 ！"},
         Title_Operate_Capital_Prompt);
}

} // namespace zepha::tones
