#pragma once

#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"

namespace zepha {

class MDImain;

// The model dialog: chooses the model variant and with it the range of channel frequencies.
class Form_type : public Form {
    Q_OBJECT

public:
    Form_type(FormHost& host, MDImain& main);

    void Form_Load() override;
    void Combo_type_Click();
    void Combo_type_Change();
    void Command_enter_Click();
    void Command_Cancel_Click();

    // " 400 --  471" style text of a variant's band.
    static QString bandText(int low, int high);

    Frame* Frame1;
    ComboBox* Combo_type;
    Label* Label_band;
    Label* Label1;
    Label* Label2;
    CommandButton* Command_enter;
    CommandButton* Command_Cancel;

private:
    void setLimits(int variant);

    MDImain& main_;
    QString chosenText_;
    int chosen_ = -1;
};

} // namespace zepha
