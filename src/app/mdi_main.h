#pragma once

#include "link/form_names.h"
#include "link/link_services.h"
#include "link/program_frame.h"
#include "platform/form_host.h"
#include "shell/program_state.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>

#include <array>
#include <memory>

class QAction;
class QMenu;
class QToolBar;
class QStatusBar;
class QTranslator;

namespace zepha {

class PromptService;

// The main window: menus, toolbar, status bar and the MDI area in which the editors open.
// It opens every other window through its form host and switches the interface language.
class MDImain : public QMainWindow, public ProgramFrame {
    Q_OBJECT

public:
    static constexpr int Panel_Count = 11;

    MDImain(ProgramState& state, PromptService& prompt);
    ~MDImain() override;

    // Start-up: gives the program state its start values, sets up the window in English for a
    // screen of the given size (pixels), shows it and opens the channel editor.
    void startUp(QSize screenPixels);
    void startUp();

    ProgramState& state() override { return state_; }
    const ProgramState& state() const override { return state_; }
    FormHost& host() { return *host_; }
    PromptService& prompt() { return prompt_; }
    // The serial line and timers of the windows that talk to the radio.
    const link::LinkServices& linkServices() override { return linkServices_; }
    void setLinkServices(link::LinkServices services) { linkServices_ = std::move(services); }

    // Status bar panels, numbered from 1.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text) override;

    // Outer size of the window and the size of its inside, in twips.
    double Width() const override;
    double Height() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    // Menu handlers.
    void File_New_Click() {}
    void File_Open_Click();
    void File_save_Click();
    void File_saveas_Click() {}
    void File_exit_Click();
    void Channel_edit_Click();
    void Optional_edit_Click();
    void Dtmf_edit_Click();
    void Prog_read_Click();
    void Prog_write_Click();
    void Adj_Edit_Click();
    void proc_setup_Click();
    void about_Click();
    void Language_chn_Click();
    void Language_eng_Click();
    void Menu_Exit_Click() { File_exit_Click(); }
    // Ctrl+F4: the user's close of the active editor.
    void closeActiveChild();
    void Toolbar1_ButtonClick(const QString& key);

    // Openers that no menu entry or button calls.
    void Open_FM_Editor();
    void Open_Model_Dialog();
    void Open_2Tone_Editor();
    void Open_5Tone_Editor();
    void Open_Option_Editor();
    void Open_Adj_Mod_Editor();
    void Open_Adj_Tune_Editor();

    // After a whole-radio read or a file load: the band limits from the new image, then the
    // open editors that show Mem_Image show it afresh, as their activation would, without
    // waiting for the user to go to them.
    void imageReplaced() override;

    // Exits the program unless a window with a running transfer refuses to close (before any
    // window closes); false then.
    bool exitProgram();

    // Whether a screen of this size (twips) is too small for the windows.
    static bool screenTooSmall(double widthTwips, double heightTwips);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void setCaptions(bool chinese);
    void switchLanguage(bool chinese);
    void useQtTexts(bool chinese);
    bool unloadAll();
    void fitFrameToScreen();

    ProgramState& state_;
    PromptService& prompt_;
    QMdiArea* area_;
    std::unique_ptr<FormHost> host_;
    // The real serial port and timers unless a test plugs in others.
    std::unique_ptr<link::TimerSource> qtTimers_;
    link::LinkServices linkServices_;
    bool exiting_ = false;
    // The screen the window was fitted to at start-up, and the frame it was fitted with.
    QSize screenSize_;
    QSize fittedFrame_{0, 0};
    // Qt's Chinese texts (standard buttons, window menus) while the language is Chinese.
    std::unique_ptr<QTranslator> qtTexts_;

    QMenu* File = nullptr;
    QMenu* Edit = nullptr;
    QMenu* Program = nullptr;
    QMenu* Adj = nullptr;
    QMenu* Language_Setup = nullptr;
    QAction* File_New = nullptr;
    QAction* File_Open = nullptr;
    QAction* File_save = nullptr;
    QAction* File_saveas = nullptr;
    QAction* File_exit = nullptr;
    QAction* Channel_edit = nullptr;
    QAction* Optional_edit = nullptr;
    QAction* Dtmf_edit = nullptr;
    QAction* Prog_read = nullptr;
    QAction* Prog_write = nullptr;
    QAction* Adj_Edit = nullptr;
    QAction* Adj_Online = nullptr;
    QAction* proc_setup = nullptr;
    QAction* Language_chn = nullptr;
    QAction* Language_eng = nullptr;
    QAction* about = nullptr;
    QAction* Menu_Exit = nullptr;
    QAction* Close_Child = nullptr; // Ctrl+F4, in no menu
    QToolBar* Toolbar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, Panel_Count> panels_{};
};

} // namespace zepha
