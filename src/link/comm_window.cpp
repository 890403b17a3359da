#include "link/comm_window.h"

#include "link/link_messages.h"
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
      actionButtonSlot_(new QWidget(this)) {
    // No file dialogs; the bar a failure hid comes back with the first block.
    link_ = std::make_unique<EditorLink>(
        *this, main, std::move(profile), *ProgressBar1, *Label_tr_count, EditorLink::Files{},
        EditorLink::Done{.read = [this] { completed(); },
                         .write = [this] { completed(); },
                         .failed = [this] { failed(); }},
        PortErrorText{link::Msg_Port_Error, Title_Operate_Small_Prompt},
        EditorLink::BarAtStart::AsItWas);

    Label_tr_count->setAlignment(Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(actionButtonSlot_);
    buttons->addWidget(Command_Cancel);
    buttons->addWidget(Command_Help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label_tr_count);
    layout->addLayout(buttons);
    new QHBoxLayout(actionButtonSlot_);
    actionButtonSlot_->layout()->setContentsMargins(0, 0, 0, 0);

    Command_Cancel->Click = [this] { Command_Cancel_Click(); };
}

CommWindow::~CommWindow() = default;

void CommWindow::loadCommon() {
    setOwnLoadedFlag(True_Flag);
    setWidth(main_.Width() / 2.5);
    setHeight(main_.Height() / 4);
    setLeft((main_.Width() - Width()) / 2);
    setTop((main_.Height() - Height()) / 1.45);
    Command_Cancel->setCaption(pick({.en = "Cancel", .cn = "取消"}));
    Command_Help->setCaption(pick({.en = "Help", .cn = "帮助"}));
}

void CommWindow::Command_Cancel_Click() {
    link_->close(link::Msg_Cancel_Refused);
}

void CommWindow::Form_Unload(bool& cancel) {
    // A running transfer is never cut off half-way: the radio would be left half-written.
    link_->unload(cancel);
    if (!cancel)
        setOwnLoadedFlag(False_Flag);
}

void CommWindow::failed() {
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(false);
    Label_tr_count->setCaption(QString());
    warn(link::Msg_Fail_Connect, Title_Operate_Small_Prompt);
    Label_tr_count->setCaption(pick(link::Label_Comm_Fault));
    main_.setPanelText(2, pick(link::Link_Fault));
}

} // namespace zepha
