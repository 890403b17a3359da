/*
 * An about box with an icon and a bold title, version and description in a column, two sunken
 * rules, then the disclaimer beside OK and system-info buttons. Form_Load rebuilds the shared
 * language texts and then copies the About_ strings from the program state into the captions. Each
 * load therefore shows the current language. It gives the box a fixed size in twips and centres it
 * over the main window's inside, raised by 500 twips.
 */
#include "app/frm_about.h"

#include "app/mdi_main.h"
#include "platform/prompt.h"
#include "shell/language_text.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace zepha {

namespace {
// The box keeps its own size.
constexpr double About_Width = 5730;
constexpr double About_Height = 3900;
} // namespace

frmAbout::frmAbout(FormHost& host, MDImain& main)
    : Form(QStringLiteral("frmAbout"), host), picIcon(new QLabel(this)),
      lblTitle(new Label("lblTitle", this)), lblVersion(new Label("lblVersion", this)),
      lblDescription(new Label("lblDescription", this)),
      lblDisclaimer(new Label("lblDisclaimer", this)), cmdOk(new CommandButton("cmdOk", this)),
      cmdSysInfo(new CommandButton("cmdSysInfo", this)), main_(main) {
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The icon comes from the current style's standard computer icon, at 32 by 32 pixels.
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    for (Label* l : {lblTitle, lblDescription, lblDisclaimer})
        l->setWordWrap(true);
    // Copying the label's own font means only the weight changes.
    QFont big = lblTitle->font();
    big.setBold(true);
    lblTitle->setFont(big);

    // Each call makes a new frame, because one widget can sit in a layout only once. The two calls
    // below give two separate rules.
    auto line = [this] {
        auto* l = new QFrame(this);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line());
    layout->addWidget(line());
    layout->addLayout(bottom);

    cmdOk->Click = [this] { cmdOk_Click(); };
    cmdSysInfo->Click = [this] { cmdSysInfo_Click(); };
}

void frmAbout::Form_Load() {
    ProgramState& s = main_.state();
    // The shared texts are rebuilt before the About_ strings are copied out of the state.
    Set_Language_Text(s);
    setWidth(About_Width);
    setHeight(About_Height);
    setLeft((main_.ScaleWidth() - Width()) / 2);
    // For an inside of 12000 by 9000 twips: left = (12000 - 5730) / 2 = 3135, and top = (9000 -
    // 3900) / 2 - 500 = 2050.
    setTop((main_.ScaleHeight() - Height()) / 2 - 500);
    lblTitle->setCaption(qs(s.About_Title));
    lblVersion->setCaption(qs(s.About_Version));
    lblDescription->setCaption(qs(s.About_Desc));
    lblDisclaimer->setCaption(qs(s.About_Disclaimer));
    cmdOk->setCaption(qs(s.About_Ok_Caption));
    cmdSysInfo->setCaption(qs(s.About_SysInfo_Caption));
}

void frmAbout::cmdOk_Click() {
    Unload();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    // The message is a fixed Chinese text, whatever the language setting, shown with no icon and
    // an empty title.
    prompt().MsgBox(QStringLiteral("此时系统信息不可用"), PromptIcon::None, QString());
}

} // namespace zepha
