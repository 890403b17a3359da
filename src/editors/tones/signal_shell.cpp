#include "editors/tones/signal_shell.h"

#include "link/program_frame.h"

#include <QLayout>
#include <QStackedLayout>

#include <memory>

namespace zepha::tones {

SignalForm::SignalForm(const QString& name, FormHost& host, ProgramFrame& main,
                       const SignalArea& area, double widthDivisor)
    : Form(name, host), main_(main), s_(main.state()), area_(area), widthDivisor_(widthDivisor) {}

SignalForm::~SignalForm() = default;

QString SignalForm::pick(const Bilingual& text) const {
    return textIn(text, s_->chinese());
}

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
    buildButtons();
    arrangePages();
    layOutWindow();
    wireHandlers();
    bindFields();
    startLink();
}

void SignalForm::buildButtons() {
    Command_read = new CommandButton("Command_read", this);
    Command_Write = new CommandButton("Command_Write", this);
    Command_def = new CommandButton("Command_def", this);
    Command_save = new CommandButton("Command_save", this);
    Command_open = new CommandButton("Command_open", this);
    Command_close = new CommandButton("Command_close", this);
    ProgressBar1 = new ProgressBar("ProgressBar1", this);
    Label_tr_count = new Label("Label_tr_count", this);
    Timer4 = new TimerControl("Timer4", this);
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
    Command_read->setCaption(pick({.en = "Read", .cn = "读 取"}));
    Command_Write->setCaption(pick({.en = "Write", .cn = "写  入"}));
    Command_def->setCaption(pick({.en = "Default", .cn = "默 认"}));
    Command_save->setCaption(pick({.en = "Save", .cn = "保  存"}));
    Command_open->setCaption(pick({.en = "Open", .cn = "打  开"}));
    Command_close->setCaption(pick({.en = "Close", .cn = "关  闭"}));
}

void SignalForm::startLink() {
    TabStrip1->Click = [this] { TabStrip1_Click(); };
    Command_def->Click = [this] { Command_def_Click(); };

    SignalEditor::Hooks hooks;
    hooks.stage = [this] { return stageToSend(); };
    hooks.replaceFromFile = [this](const std::vector<Int16>& values) { fileLoaded(values); };
    // What the window does not show, or cannot show as it is, goes back with a Write as it came.
    hooks.replaceFromRead = [this](const RxTable& replies) { replaceFromRead(replies); };
    link_ = std::make_unique<SignalEditor>(*this, main_, area_, *ProgressBar1, *Label_tr_count,
                                           std::move(hooks));
    // The other buttons and the file request poll are the signalling editor's.
    link_->wireButtons(*this);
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
    setDefaults();
    // Nothing read or loaded yet: what the window shows now is what a Write or a Save sends.
    storeAll();

    setWidth(main_->Width() / widthDivisor_);
    setHeight(main_->Height() / 1.25);
    Show();
    growAndCentre(*this, main_);
}

void SignalForm::Form_Deactivate() {
    leaving_ = true;
    commitEdits();
    leaving_ = false;
}

void SignalForm::Form_Unload(bool& cancel) {
    link_->Form_Unload(cancel);
}

} // namespace zepha::tones
