/*
 * The main window builds the menus, a toolbar and an eleven-panel status bar, and hosts the
 * editors in an MDI area through a FormHost. Menu and toolbar actions are routed to that host.
 * startUp must follow construction: it initialises the program state, sizes the panels from the
 * screen width, writes English captions, fills the screen and opens the channel editor. A language
 * switch rewrites captions and panel texts and installs or removes Qt's Chinese translator. Exit
 * and window close both go through unloadAll, which lets busy windows refuse, runs the commit gate
 * and then unloads.
 */
#include "app/mdi_main.h"

#include "app/startup.h"
#include "app/window_registry.h"
#include "editors/options/vfo_rules.h"
#include "platform/bilingual_text.h"
#include "platform/prompt.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "platform/twips.h"
#include "shell/language_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTranslator>

#include <algorithm>

namespace zepha {

namespace {

// Share of the screen width of each status bar panel, in per cent.
constexpr int Panel_Percent[MDImain::Panel_Count] = {5, 15, 5, 6, 8, 6, 10, 11, 5, 5, 24};

// Width and height are checked on their own, so a screen short in just one of them still gets the
// start-up warning.
constexpr double Min_Screen_Width_Twips = 15300;
constexpr double Min_Screen_Height_Twips = 11500;

constexpr Bilingual Title = {.en = "VOLTARK  QEX-1 ZEPHA  Series Program Software. ",
                             .cn = "VOLTARK  QEX-1 ZEPHA  系列编程软件 "};

// Panel texts after a language switch, panels 1 and 4 to 11 (2 and 3 are left alone).
struct PanelTexts {
    Bilingual state;
    Bilingual version;
    Bilingual band;
    const char* vhf;
    const char* uhf;
};
// The band panels after a switch show other ranges than the ones written at start-up (VHF 130-180,
// UHF 400-520). The band strings are the same in both languages.
constexpr PanelTexts Switched = {.state = {.en = "State", .cn = "状态"},
                                 .version = {.en = "Version", .cn = "版本"},
                                 .band = {.en = "Band", .cn = "工作频段"},
                                 .vhf = "VHF:136-174MHZ",
                                 .uhf = "UHF:400-479MHZ"};

} // namespace

MDImain::MDImain(ProgramState& state, PromptService& prompt)
    : state_(state), prompt_(prompt), area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDImain"));
    area_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(area_);
    // The language is asked for through a lambda, so each call reads state_ as it is then, not a
    // value fixed at construction.
    host_ = std::make_unique<FormHost>(
        *area_, Services{.prompt = prompt_, .chinese = [this] { return state_.chinese(); }});
    // linkServices_ gets a raw pointer to these timers. qtTimers_ is declared before
    // linkServices_, so it is destroyed after it.
    qtTimers_ = std::make_unique<platform::QtTimerSource>();
    // The factory makes a new serial line on each call.
    linkServices_ = {[] { return std::make_unique<platform::QtSerialLine>(); }, qtTimers_.get()};
    buildMenus();
    buildToolbar();
    buildStatusBar();
    registerProgramWindows(*this);
}

MDImain::~MDImain() = default;

void MDImain::buildMenus() {
    // The title stays empty here; setCaptions fills it. The object name goes on both the menu and
    // its menu-bar action.
    auto menu = [this](QMenu*& m, const char* name) {
        m = menuBar()->addMenu(QString());
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
    };
    auto entry = [this](QMenu* parent, QAction*& a, const char* name, void (MDImain::*handler)(),
                        QKeySequence key = {}) {
        // A null parent puts the action straight on the menu bar, as with proc_setup, about and
        // Menu_Exit.
        a = parent != nullptr ? parent->addAction(QString()) : menuBar()->addAction(QString());
        a->setObjectName(name);
        a->setShortcut(key);
        // A null handler leaves the entry unconnected, as with Adj_Online.
        if (handler != nullptr)
            connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };

    menu(File, "File");
    entry(File, File_New, "File_New", &MDImain::File_New_Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    entry(File, File_Open, "File_Open", &MDImain::File_Open_Click,
          QKeySequence(Qt::CTRL | Qt::Key_O));
    entry(File, File_save, "File_save", &MDImain::File_save_Click,
          QKeySequence(Qt::CTRL | Qt::Key_S));
    entry(File, File_saveas, "File_saveas", &MDImain::File_saveas_Click);
    entry(File, File_exit, "File_exit", &MDImain::File_exit_Click);

    menu(Edit, "Edit");
    entry(Edit, Channel_edit, "Channel_edit", &MDImain::Channel_edit_Click);
    entry(Edit, Optional_edit, "Optional_edit", &MDImain::Optional_edit_Click);
    entry(Edit, Dtmf_edit, "Dtmf_edit", &MDImain::Dtmf_edit_Click);

    menu(Program, "Program");
    entry(Program, Prog_read, "Prog_read", &MDImain::Prog_read_Click,
          QKeySequence(Qt::CTRL | Qt::Key_R));
    entry(Program, Prog_write, "Prog_write", &MDImain::Prog_write_Click,
          QKeySequence(Qt::CTRL | Qt::Key_W));

    // The adjust menu is kept hidden and disabled: it is not offered to the user.
    menu(Adj, "Adj");
    // These Chinese titles are set only here; setCaptions never touches the adjust menu.
    Adj->setTitle(QStringLiteral("调试"));
    entry(Adj, Adj_Edit, "Adj_Edit", &MDImain::Adj_Edit_Click);
    Adj_Edit->setText(QStringLiteral("参数编辑"));
    entry(Adj, Adj_Online, "Adj_Online", nullptr);
    Adj_Online->setText(QStringLiteral("在线测试"));
    for (QAction* a : {Adj->menuAction(), Adj_Edit, Adj_Online}) {
        a->setVisible(false);
        a->setEnabled(false);
    }

    entry(nullptr, proc_setup, "proc_setup", &MDImain::proc_setup_Click);

    menu(Language_Setup, "Language_Setup");
    entry(Language_Setup, Language_chn, "Language_chn", &MDImain::Language_chn_Click);
    entry(Language_Setup, Language_eng, "Language_eng", &MDImain::Language_eng_Click);
    Language_chn->setText(QStringLiteral("中文"));
    Language_eng->setText(QStringLiteral("English"));
    Language_chn->setCheckable(true);
    Language_eng->setCheckable(true);

    entry(nullptr, about, "about", &MDImain::about_Click);
    // The about entry is hidden and disabled like the adjust menu, though setCaptions still gives
    // it its text.
    about->setVisible(false);
    about->setEnabled(false);

    entry(nullptr, Menu_Exit, "Menu_Exit", &MDImain::Menu_Exit_Click);

    // Ctrl+F4 closes the active editor, as the user's close of it; in no menu.
    Close_Child = new QAction(this);
    Close_Child->setObjectName(QStringLiteral("Close_Child"));
    Close_Child->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // The shortcut works while the main window or any widget inside it has focus.
    Close_Child->setShortcutContext(Qt::WindowShortcut);
    addAction(Close_Child);
    connect(Close_Child, &QAction::triggered, this, [this] { closeActiveChild(); });
}

void MDImain::closeActiveChild() {
    // With no active editor, nothing happens.
    if (const Form* child = host_->activeChild())
        host_->Close(child->objectName());
}

void MDImain::buildToolbar() {
    Toolbar1 = addToolBar(QString());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    const struct {
        const char* key;
        QStyle::StandardPixmap icon;
        const char* tip;
    } buttons[] = {
        {"open", QStyle::SP_DialogOpenButton, "打开参数文件"},
        {"save", QStyle::SP_DialogSaveButton, "保存参数"},
        {"edit_chann", QStyle::SP_FileDialogDetailedView, "信道参数编辑"},
        {"read", QStyle::SP_ArrowDown, "从对讲机读取数据"},
        {"write", QStyle::SP_ArrowUp, "将参数写入对讲机"},
        {"exit", QStyle::SP_DialogCloseButton, "退出"},
    };
    for (const auto& b : buttons) {
        QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), QString());
        a->setObjectName(QStringLiteral("Toolbar1_") + b.key);
        // The tips are fixed Chinese texts; neither setCaptions nor switchLanguage changes them.
        a->setToolTip(qs(b.tip));
        const QString key = QString::fromLatin1(b.key);
        // The key is captured by value, and Toolbar1_ButtonClick dispatches on it.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

void MDImain::buildStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int p = 0; p < Panel_Count; ++p) {
        auto* label = new QLabel(StatusBar1);
        label->setObjectName(QStringLiteral("Panel%1").arg(p + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        // Every panel but the last has a fixed size. The last ignores its size hint and, with
        // stretch 1, takes whatever width is left.
        const bool last = p + 1 == Panel_Count;
        label->setSizePolicy(last ? QSizePolicy::Ignored : QSizePolicy::Fixed,
                             QSizePolicy::Preferred);
        StatusBar1->addWidget(label, last ? 1 : 0);
        // panels_[p] is panel p + 1 in the numbering used by panelText and setPanelText.
        panels_[static_cast<std::size_t>(p)] = label;
    }
}

QString MDImain::panelText(int panel) const {
    // at() throws std::out_of_range for a panel number outside 1 to 11.
    return panels_.at(static_cast<std::size_t>(panel - 1))->text();
}

void MDImain::setPanelText(int panel, const QString& text) {
    panels_.at(static_cast<std::size_t>(panel - 1))->setText(text);
}

double MDImain::Width() const {
    // Width and Height include the window frame; ScaleWidth and ScaleHeight measure only the MDI
    // area.
    return pixelsToTwips(frameGeometry().width());
}
double MDImain::Height() const {
    return pixelsToTwips(frameGeometry().height());
}
double MDImain::ScaleWidth() const {
    return pixelsToTwips(area_->width());
}
double MDImain::ScaleHeight() const {
    return pixelsToTwips(area_->height());
}

bool MDImain::screenTooSmall(double widthTwips, double heightTwips) {
    // The comparison is strict, so a screen of exactly the minimum size passes.
    return heightTwips < Min_Screen_Height_Twips || widthTwips < Min_Screen_Width_Twips;
}

void MDImain::startUp() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 by 768 screen is assumed.
    startUp(screen != nullptr ? screen->size() : QSize(1024, 768));
}

void MDImain::startUp(QSize screenPixels) {
    // This runs first, because Soft_Ver and Comm_Port are read from the state below.
    initStartupState(state_);

    const double screenWidth = pixelsToTwips(screenPixels.width());
    const double screenHeight = pixelsToTwips(screenPixels.height());
    for (int p = 0; p < Panel_Count; ++p) {
        // The Panel_Percent shares sum to 100. For a 15300-twip-wide screen, panel 2 (15%) gets
        // 2295 twips. Its minimum is that in pixels less 4, but at least 1.
        const double twips = Panel_Percent[p] / 100.0 * screenWidth;
        // The panels share the bar with its frame and spacing. A panel is never narrower than
        // its share, and wider when its text needs it; the last one gives way.
        panels_[static_cast<std::size_t>(p)]->setMinimumWidth(
            p + 1 < Panel_Count ? std::max(1, twipsToPixels(twips) - 4) : 0);
    }

    // Start-up is always in English, with Language_eng checked, whatever Lang_Chn holds.
    setCaptions(false);
    setPanelText(1, QStringLiteral("State"));
    setPanelText(4, QStringLiteral("Version"));
    setPanelText(5, qs(state_.Soft_Ver));
    setPanelText(6, QStringLiteral("Band"));
    setPanelText(7, QStringLiteral("VHF:130-180MHZ"));
    setPanelText(8, QStringLiteral("UHF:400-520MHZ"));
    for (int p : {9, 10, 11})
        setPanelText(p, QString());

    // The window takes the whole screen, frame included.
    screenSize_ = screenPixels;
    // The window first takes the screen size as its inside; fitFrameToScreen then takes off the
    // frame once it is known.
    resize(screenPixels);
    show();
    fitFrameToScreen();

    if (screenTooSmall(screenWidth, screenHeight))
        prompt_.MsgBox(QStringLiteral("建议将计算机的显示模式设置为 1024 X 768 "),
                       PromptIcon::Warning, QStringLiteral("操作提示"));

    setPanelText(3, QStringLiteral("COM%1").arg(state_.Comm_Port));
    // The channel editor opens last, after the window is shown and sized.
    host_->Load(forms::frm_chann);
}

void MDImain::fitFrameToScreen() {
    // The frame is the outer size less the inside, e.g. 1024x768 outside and 1016x738 inside give
    // 8x30. For a 1024x768 screen the window is then resized to 1016x738. Recording the fitted
    // frame means the window's own Resize events cause no further resize until the frame changes.
    const QSize frame = frameGeometry().size() - size();
    // screenSize_ is invalid until startUp, so earlier move and resize events do nothing.
    if (!screenSize_.isValid() || frame == fittedFrame_)
        return;
    fittedFrame_ = frame;
    resize(screenSize_ - frame);
}

bool MDImain::event(QEvent* event) {
    // Qt handles the event first; the frame is re-fitted afterwards.
    const bool done = QMainWindow::event(event);
    // A window manager may tell the frame's size only once the window is on the screen.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        fitFrameToScreen();
    return done;
}

void MDImain::setCaptions(bool chinese) {
    Language_chn->setChecked(chinese);
    Language_eng->setChecked(!chinese);
    about->setText(textIn({.en = "About", .cn = "关于"}, chinese));
    Menu_Exit->setText(textIn({.en = "Exit", .cn = "退出"}, chinese));
    Language_Setup->setTitle(textIn({.en = "Language", .cn = "语言"}, chinese));
    proc_setup->setText(textIn({.en = "Communication", .cn = "端口"}, chinese));
    Edit->setTitle(textIn({.en = "Edit", .cn = "编辑"}, chinese));
    Channel_edit->setText(textIn({.en = "Channel Information ", .cn = "信道信息"}, chinese));
    Optional_edit->setText(textIn({.en = "Optional Features", .cn = "可选功能"}, chinese));
    Dtmf_edit->setText(textIn({.en = "DTMF", .cn = "DTMF(双音多频)"}, chinese));
    Program->setTitle(textIn({.en = "Program", .cn = "编程"}, chinese));
    Prog_read->setText(textIn({.en = "Read from radio", .cn = "从对讲机读取数据"}, chinese));
    Prog_write->setText(textIn({.en = "Write to radio", .cn = "向对讲机写入数据"}, chinese));
    File->setTitle(textIn({.en = "File", .cn = "文件"}, chinese));
    File_New->setText(textIn({.en = "New", .cn = "新建"}, chinese));
    File_Open->setText(textIn({.en = "Open", .cn = "打开"}, chinese));
    File_save->setText(textIn({.en = "Save", .cn = "保存"}, chinese));
    File_saveas->setText(textIn({.en = "Save As", .cn = "另存为"}, chinese));
    File_exit->setText(textIn({.en = "Exit", .cn = "退出"}, chinese));
    setWindowTitle(textIn(Title, chinese));
}

void MDImain::Language_chn_Click() {
    switchLanguage(true);
}
void MDImain::Language_eng_Click() {
    switchLanguage(false);
}

void MDImain::switchLanguage(bool chinese) {
    // The shared texts are rebuilt only on a change; captions and panels are rewritten anyway.
    const Int16 lang = chinese ? -1 : 0;
    if (state_.Lang_Chn != lang) {
        state_.Lang_Chn = lang;
        Set_Language_Text(state_);
    }
    useQtTexts(chinese);
    setCaptions(chinese);
    setPanelText(1, textIn(Switched.state, chinese));
    setPanelText(4, textIn(Switched.version, chinese));
    setPanelText(5, qs(state_.Soft_Ver));
    setPanelText(6, textIn(Switched.band, chinese));
    setPanelText(7, qs(Switched.vhf));
    setPanelText(8, qs(Switched.uhf));
    for (int p : {9, 10, 11})
        setPanelText(p, QString());
}

// The buttons of message boxes and the other texts Qt itself gives, in the program's language.
// Without Qt's translation on the system they stay English.
void MDImain::useQtTexts(bool chinese) {
    // The translator is loaded only once. If loading fails, qtTexts_ stays empty, and a later
    // switch to Chinese tries again.
    if (chinese && !qtTexts_) {
        auto texts = std::make_unique<QTranslator>();
        if (!texts->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return;
        QCoreApplication::installTranslator(texts.get());
        qtTexts_ = std::move(texts);
    } else if (!chinese && qtTexts_) {
        // The translator is removed from the application before it is destroyed, so the
        // application never keeps a pointer to a deleted translator.
        QCoreApplication::removeTranslator(qtTexts_.get());
        qtTexts_.reset();
    }
}

void MDImain::File_Open_Click() {
    // A file load replaces, and a save sends, what the image editors hold: what they still hold
    // of the user's typing passes the commit gate first.
    if (host_->commitPending(forms::Image_Editors))
        host_->Reopen_Form(forms::Form_open_chann);
}
void MDImain::File_save_Click() {
    if (host_->commitPending(forms::Image_Editors))
        host_->Reopen_Form(forms::Form_save_chann);
}
// Opening an editor passes no commit gate, unlike load, save, read and write.
void MDImain::Channel_edit_Click() {
    host_->Reopen_Form(forms::frm_chann);
}
void MDImain::Optional_edit_Click() {
    host_->Reopen_Form(forms::frm_option);
}
void MDImain::Dtmf_edit_Click() {
    host_->Reopen_Form(forms::frm_dtmf);
}
void MDImain::Prog_read_Click() {
    if (host_->commitPending(forms::Image_Editors))
        host_->Reopen_Form(forms::Form_Comm_Read);
}
void MDImain::Prog_write_Click() {
    if (host_->commitPending(forms::Image_Editors))
        host_->Reopen_Form(forms::Form_Comm_Write);
}
void MDImain::Adj_Edit_Click() {
    host_->Load(forms::frm_Adj_Txp);
}
void MDImain::proc_setup_Click() {
    host_->Load(forms::Form_setup);
}
void MDImain::about_Click() {
    // Load may give null, and the box is shown only when it loaded.
    if (Form* box = host_->Load(forms::frmAbout))
        box->Show();
}

void MDImain::Toolbar1_ButtonClick(const QString& key) {
    // An unknown key does nothing.
    if (key == QLatin1String("open"))
        File_Open_Click();
    else if (key == QLatin1String("save"))
        File_save_Click();
    else if (key == QLatin1String("edit_chann"))
        Channel_edit_Click();
    else if (key == QLatin1String("read"))
        Prog_read_Click();
    else if (key == QLatin1String("write"))
        Prog_write_Click();
    else if (key == QLatin1String("exit"))
        File_exit_Click();
}

void MDImain::Open_FM_Editor() {
    // The channel editor goes as the user's close would: what was typed into it is kept first.
    if (host_->Close(forms::frm_chann))
        host_->Reopen_Form(forms::frm_FM);
}
void MDImain::Open_Model_Dialog() {
    host_->Load(forms::Form_type);
}
void MDImain::Open_2Tone_Editor() {
    host_->Load(forms::frm_2tone);
}
void MDImain::Open_5Tone_Editor() {
    host_->Load(forms::frm_5tone);
}
void MDImain::Open_Option_Editor() {
    host_->Load(forms::frm_option);
}
void MDImain::Open_Adj_Mod_Editor() {
    host_->Reopen_Form(forms::frm_Adj_Mod);
}
void MDImain::Open_Adj_Tune_Editor() {
    host_->Reopen_Form(forms::frm_Adj_Tune);
}

void MDImain::imageReplaced() {
    // Set here, not by a show, so that the frequency checks and the radio's bands answer the
    // same whichever editors are open.
    Vfo_Records_Replaced(state_, VfoRecordsFrom::Data);
    // The options first: the channel editor's rows follow the channel count. Showing stores
    // nothing: the image keeps what was read or loaded.
    for (const QString& name : forms::Image_Editors)
        if (Form* editor = host_->form(name))
            editor->showData();
}

void MDImain::File_exit_Click() {
    exitProgram();
}

bool MDImain::unloadAll() {
    // A window whose transfer runs refuses (with its own message) before any window closes:
    // the editors that keep their data in their controls would lose it.
    for (const QString& name : host_->loadedNames())
        if (const Form* window = host_->form(name); window != nullptr && window->Busy())
            if (!host_->Unload(name))
                return false;
    // Then every open window passes the commit gate, the active one first, before any closes:
    // a check that speaks stops the exit with every window as it was.
    QStringList order;
    // The active form comes first, then the active child, skipping nulls and duplicates. For
    // example, with frm_dtmf active the order starts frm_dtmf, Form_type, frm_chann, frm_option,
    // frmAbout, followed by any other loaded names.
    for (const Form* first : {host_->activeForm(), host_->activeChild()})
        if (first != nullptr && !order.contains(first->objectName()))
            order << first->objectName();
    for (const QString& name :
         {forms::Form_type, forms::frm_chann, forms::frm_option, forms::frmAbout})
        if (!order.contains(name))
            order << name;
    for (const QString& name : host_->loadedNames())
        if (!order.contains(name))
            order << name;
    // One refusal at the gate returns false before anything is unloaded.
    if (!host_->commitPending(order))
        return false;
    // Unloading stops at the first refusal; windows earlier in the order are already unloaded by
    // then.
    for (const QString& name : order)
        if (!host_->Unload(name))
            return false;
    return true;
}

bool MDImain::exitProgram() {
    if (!unloadAll())
        return false;
    // The flag is set before close() so that closeEvent does not run unloadAll a second time.
    exiting_ = true;
    close();
    return true;
}

void MDImain::closeEvent(QCloseEvent* event) {
    // A close from the window system runs the same unload path. Ignoring the event keeps the
    // window open.
    if (!exiting_ && !unloadAll()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace zepha
