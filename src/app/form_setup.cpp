/*
 * Shows a port dialog with eight option buttons, COM1 to COM8, in a framed grid above a Confirm
 * and a Cancel button. Form_Load sets the captions in the chosen language, sizes and places the
 * dialog from the main window's scale, and ticks the button of the current Comm_Port. Confirm
 * writes the ticked port into the program state and status panel 3, then unloads. Cancel unloads
 * without storing anything.
 */
#include "app/form_setup.h"

#include "app/dialog_buttons.h"
#include "app/mdi_main.h"
#include "platform/bilingual_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zepha {

// The dialog takes a third of each scale dimension and is centred, then raised by 500. For
// example, a 9000 by 6000 area gives width 3000 and left 3000, and height 2000 with top 2000 - 500
// = 1500.
void placeSmallDialog(Form& form, double scaleWidth, double scaleHeight) {
    form.setWidth(scaleWidth / 3);
    form.setHeight(scaleHeight / 3);
    form.setLeft((scaleWidth - form.Width()) / 2);
    form.setTop((scaleHeight - form.Height()) / 2 - 500);
}

Form_setup::Form_setup(FormHost& host, MDImain& main)
    : Form(QStringLiteral("Form_setup"), host), Frame1(new Frame("Frame1", this)),
      Command_ok(new CommandButton("Command_ok", this)),
      Command1(new CommandButton("Command1", this)), main_(main) {
    auto* grid = new QGridLayout(Frame1);
    for (int i = 0; i < 8; ++i) {
        auto* option = new OptionButton(QStringLiteral("Option%1").arg(i + 1), Frame1);
        option->setCaption(QStringLiteral("COM%1").arg(i + 1));
        // Two columns of four: i % 4 picks the row and i / 4 the column. So COM1 to COM4 fill the
        // left column, and COM6 (i = 5) sits at row 1, column 1.
        grid->addWidget(option, i % 4, i / 4);
        Option[static_cast<std::size_t>(i)] = option;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_ok);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    Command_ok->Click = [this] { Command_ok_Click(); };
    Command1->Click = [this] { Command1_Click(); };
}

void Form_setup::Form_Load() {
    setCaption(pick({.en = "Communication Port Setup", .cn = "通讯端口设置"}));
    Frame1->setCaption(pick({.en = "Port Setup", .cn = "端口设置"}));
    Command_ok->setCaption(pick(Caption_Confirm));
    Command1->setCaption(pick(Caption_Cancel));
    placeSmallDialog(*this, main_.ScaleWidth(), main_.ScaleHeight());

    for (OptionButton* option : Option)
        option->setValue(false);
    // A port outside 1..8 leaves every button unticked.
    const int port = main_.state().Comm_Port;
    if (port >= 1 && port <= 8)
        Option[static_cast<std::size_t>(port - 1)]->setValue(true);
}

void Form_setup::Command_ok_Click() {
    ProgramState& s = main_.state();
    // If no button is ticked, Comm_Port keeps its value. If several are ticked, the highest one
    // wins.
    for (int i = 0; i < 8; ++i)
        if (Option[static_cast<std::size_t>(i)]->Value())
            s.Comm_Port = static_cast<Int16>(i + 1);
    main_.setPanelText(3, QStringLiteral("COM%1").arg(s.Comm_Port));
    Unload();
}

void Form_setup::Command1_Click() {
    Unload();
}

} // namespace zepha
