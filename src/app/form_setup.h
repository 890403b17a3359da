#pragma once

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/option_button.h"

#include <array>

namespace zepha {

class MDImain;

// The port dialog: chooses COM1..COM8 for every later transfer.
class Form_setup : public Form {
    Q_OBJECT

public:
    Form_setup(FormHost& host, MDImain& main);

    void Form_Load() override;
    void Command_ok_Click();
    void Command1_Click();

    Frame* Frame1;
    std::array<OptionButton*, 8> Option{}; // Option1 .. Option8
    CommandButton* Command_ok;
    CommandButton* Command1;

private:
    MDImain& main_;
};

// Places a small dialog of the main window: a third of its inside, centred, 500 twips high.
void placeSmallDialog(Form& form, double scaleWidth, double scaleHeight);

} // namespace zepha
