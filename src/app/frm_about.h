#pragma once

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"

namespace zepha {

class MDImain;

// The about box.
class frmAbout : public Form {
    Q_OBJECT

public:
    frmAbout(FormHost& host, MDImain& main);

    void Form_Load() override;
    void cmdOk_Click();
    void cmdSysInfo_Click();
    // There is no system information tool on this platform: the box says so.
    void StartSysInfo();

    QLabel* picIcon;
    Label* lblTitle;
    Label* lblVersion;
    Label* lblDescription;
    Label* lblDisclaimer;
    CommandButton* cmdOk;
    CommandButton* cmdSysInfo;

private:
    MDImain& main_;
};

} // namespace zepha
