/*
 * Shows a transfer's progress and owns the line and link engine that carry it out. The constructor
 * connects the engine's events to the window: status goes to the main frame's panel 2, progress to
 * the bar and label, and completion and failure to completed and failed. While the engine is busy,
 * Cancel and closing the window are both refused with a warning. The destructor clears the busy
 * source, stops the engine and closes the line.
 */
#include "link/comm_window.h"

#include "link/link_messages.h"
#include "link/port_error_box.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zepha {

CommWindow::CommWindow(const QString& name, FormHost& host, ProgramFrame& main,
                       link::LinkProfile profile)
    : Form(name, host), ProgressBar1(new ProgressBar("ProgressBar1", this)),
      Label_tr_count(new Label("Label_tr_count", this)),
      Command_Cancel(new CommandButton("Command_Cancel", this)),
      Command_Help(new CommandButton("Command_Help", this)), main_(main),
      actionButtonSlot_(new QWidget(this)), line_(main.linkServices().makeLine()) {
    link::LinkEngine::Events events;
    events.status = [this](const std::string& text) {
        main_.setPanelText(2, QString::fromStdString(text));
    };
    events.progress = [this](int percent, const std::string& label) {
        ProgressBar1->setVisible(true);
        ProgressBar1->setValue(percent);
        Label_tr_count->setCaption(QString::fromStdString(label));
    };
    events.completed = [this] { completed(); };
    events.failed = [this](link::FailReport) { failed(); };
    events.portError = [this] {
        showPortError(prompt(), link::Msg_Port_Error, line_->openFault(), main_.state().chinese());
    };
    // The engine is built only here in the body, after line_ and the member events it captures
    // exist, because it takes the line by reference.
    engine_ = std::make_unique<link::LinkEngine>(main.state(), *line_, *main.linkServices().timers,
                                                 std::move(profile), std::move(events));

    Label_tr_count->setAlignment(Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(actionButtonSlot_);
    buttons->addWidget(Command_Cancel);
    buttons->addWidget(Command_Help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label_tr_count);
    layout->addLayout(buttons);
    // The slot gets its own margin-free horizontal layout, so a widget added to it sits in the
    // button row beside Cancel and Help.
    new QHBoxLayout(actionButtonSlot_);
    actionButtonSlot_->layout()->setContentsMargins(0, 0, 0, 0);

    Command_Cancel->Click = [this] { Command_Cancel_Click(); };
    setBusySource(engine_.get());
}

CommWindow::~CommWindow() {
    // The busy source is cleared before the engine is stopped and destroyed along with the
    // members.
    setBusySource(nullptr);
    // The transfer ends with its window.
    engine_->stop();
    line_->close();
}

QString CommWindow::pick(const Bilingual& text) const {
    return textIn(text, main_.state().chinese());
}

void CommWindow::loadCommon() {
    setOwnLoadedFlag(True_Flag);
    // With a 1000 x 800 main window this gives a 400 x 200 window at left 300 and top 600 / 1.45,
    // about 414.
    setWidth(main_.Width() / 2.5);
    setHeight(main_.Height() / 4);
    setLeft((main_.Width() - Width()) / 2);
    setTop((main_.Height() - Height()) / 1.45);
    Command_Cancel->setCaption(pick({.en = "Cancel", .cn = "取消"}));
    Command_Help->setCaption(pick({.en = "Help", .cn = "帮助"}));
}

bool CommWindow::refuseWhileBusy() {
    if (!busy())
        return false;
    prompt().MsgBox(pick(link::Msg_Busy), PromptIcon::Warning, pick(Title_Operate_prompt));
    // Returning true after the warning lets callers stop whatever would have started another
    // transfer.
    return true;
}

void CommWindow::showConnecting() {
    main_.state().Blk_Toggle = False_Flag;
    ProgressBar1->setValue(0);
    Label_tr_count->setCaption(
        pick({.en = "Connecting with transceiver. ", .cn = "正在与对讲机联络 ！"}));
}

void CommWindow::Command_Cancel_Click() {
    if (busy()) {
        prompt().MsgBox(pick(link::Msg_Cancel_Refused), PromptIcon::Warning,
                        pick(Title_Operate_prompt));
        return;
    }
    // Cancel is allowed only while idle; it closes the line before unloading.
    line_->close();
    Unload();
}

void CommWindow::Form_Unload(bool& cancel) {
    // A running transfer is never cut off half-way: the radio would be left half-written.
    if (busy()) {
        prompt().MsgBox(pick(link::Msg_Close_Refused), PromptIcon::Warning,
                        pick(Title_Operate_prompt));
        cancel = true;
        return;
    }
    // The loaded flag is cleared only when the unload goes ahead.
    setOwnLoadedFlag(False_Flag);
}

void CommWindow::failed() {
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(false);
    // The label is emptied before the modal message appears and only then gets the fault caption.
    Label_tr_count->setCaption(QString());
    prompt().MsgBox(pick(link::Msg_Fail_Connect), PromptIcon::Warning, pick(Title_Operate_prompt));
    Label_tr_count->setCaption(pick({.en = "Communication fault.", .cn = "与对讲机通讯故障 ！"}));
    main_.setPanelText(2, pick(link::Link_Fault));
}

} // namespace zepha
