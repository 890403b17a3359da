/*
 * Tests of the main window built by the fixture: its start-up texts, its size on a 1024 x 768
 * screen, its status bar panels, which menus show, its toolbar tips, switching between English and
 * Chinese, the small-screen check, the menu shortcuts and pictures of it. Most tests read the
 * fixture's window, its recorded prompts and its shared program state. The two ScreenCheck tests
 * build their own window or call the static check directly.
 */
#include "support/main_window_fixture.h"

#include <QDir>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace zepha::test {
namespace {

// Titles keep their double spaces and trailing space because window titles are compared exactly.
const QString English_Title = "VOLTARK  QEX-1 ZEPHA  Series Program Software. ";
const QString Chinese_Title = "VOLTARK  QEX-1 ZEPHA  系列编程软件 ";

// Panels are numbered from 1, so element 0 of the result holds panel 1; a whole status bar can
// then be compared against one vector.
std::vector<QString> panels(const MDImain& m) {
    std::vector<QString> texts;
    for (int p = 1; p <= MDImain::Panel_Count; ++p)
        texts.push_back(m.panelText(p));
    return texts;
}

TEST_F(MainWindowTest, StartUpTexts) {
    EXPECT_EQ(main->windowTitle(), English_Title);
    const std::vector<QString> expected = {
        "State",          "", "COM1", "Version", "Ver13.04.11", "Band", "VHF:130-180MHZ",
        "UHF:400-520MHZ", "", "",     ""};
    EXPECT_EQ(panels(*main), expected);
    EXPECT_TRUE(prompts.shown().empty()) << "a 1024 x 768 screen is big enough";
    EXPECT_TRUE(action("Language_eng")->isChecked());
    EXPECT_FALSE(action("Language_chn")->isChecked());
    EXPECT_EQ(action("Channel_edit")->text(), "Channel Information ");
    EXPECT_EQ(action("Prog_read")->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(state->Comm_Port, 1);
    EXPECT_EQ(state->Mem_Image(228, 14), 128);
}

// The window takes the screen with its frame, not its inside.
TEST_F(MainWindowTest, WindowFitsTheScreenFrameIncluded) {
    EXPECT_EQ(main->frameGeometry().size(), QSize(1024, 768));
    // Width and Height count fifteen units per pixel: 1024 pixels give 15360 and 768 give 11520.
    EXPECT_DOUBLE_EQ(main->Width(), 1024 * 15);
    EXPECT_DOUBLE_EQ(main->Height(), 768 * 15);
}

// Panels grow to show the longest texts the windows write into them, in both languages, and the
// bar stays within the window.
TEST_F(MainWindowTest, PanelsShowTheirWholeTexts) {
    const std::pair<int, const char*> texts[] = {
        {2, "Connect well with radio."},
        {2, "与对讲机数据通讯正常"},
        {2, "Communication fault."},
        {3, "COM8"},
        {8, " 136-- 174 MHZ"},
        {10, " 400-- 480 MHZ"},
        {7, "136--174 MHZ"},
        {4, "Connect well with radio."},
    };
    // English runs first; the Chinese pass switches once and never switches back.
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        for (const auto& [p, text] : texts)
            main->setPanelText(p, QString::fromUtf8(text));
        // Lets pending layout run so the labels have their new geometry before it is measured.
        QApplication::processEvents();
        for (int p = 1; p <= MDImain::Panel_Count; ++p) {
            auto* label = main->findChild<QLabel*>(QStringLiteral("Panel%1").arg(p));
            // The width needed is the horizontal advance of the label's own text in the label's
            // own font.
            const int need = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_GE(label->contentsRect().width(), need)
                << "panel " << p << " cuts \"" << label->text().toStdString() << '"';
            EXPECT_LE(label->geometry().right(), main->statusBar()->width()) << "panel " << p;
        }
    }
}

TEST_F(MainWindowTest, PanelWidthsFollowTheScreen) {
    // 1024 pixels: panel 1 takes five per cent, panel 2 fifteen; the last panel takes the rest.
    auto* p1 = main->findChild<QLabel*>("Panel1");
    auto* p2 = main->findChild<QLabel*>("Panel2");
    auto* p11 = main->findChild<QLabel*>("Panel11");
    ASSERT_TRUE(p1 && p2 && p11);
    EXPECT_NEAR(p1->width(), 1024 * 0.05, 5);
    EXPECT_NEAR(p2->width(), 1024 * 0.15, 5);
    // The last panel takes what is left, so only a lower bound is checked.
    EXPECT_GT(p11->width(), 1024 * 0.10);
}

TEST_F(MainWindowTest, MenuBarOffersNeitherAdjustNorAbout) {
    QStringList visible;
    for (QAction* a : main->menuBar()->actions())
        if (a->isVisible())
            visible << a->objectName();
    EXPECT_EQ(visible, QStringList({"File", "Edit", "Program", "proc_setup", "Language_Setup",
                                    "Menu_Exit"}));
    // Each entry must be both hidden and disabled.
    for (const char* name : {"Adj", "Adj_Edit", "Adj_Online", "about"}) {
        EXPECT_FALSE(action(name)->isVisible()) << name;
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    }
}

TEST_F(MainWindowTest, ToolbarTooltipsStayChinese) {
    const std::pair<const char*, const char*> tips[] = {
        {"Toolbar1_open", "打开参数文件"},       {"Toolbar1_save", "保存参数"},
        {"Toolbar1_edit_chann", "信道参数编辑"}, {"Toolbar1_read", "从对讲机读取数据"},
        {"Toolbar1_write", "将参数写入对讲机"},  {"Toolbar1_exit", "退出"},
    };
    // Switching to Chinese and back to English shows the tips do not follow the language.
    main->Language_chn_Click();
    main->Language_eng_Click();
    for (const auto& [name, tip] : tips)
        EXPECT_EQ(action(name)->toolTip(), QString::fromUtf8(tip)) << name;
    main->Toolbar1_ButtonClick("Open"); // keys are case-sensitive: nothing happens
    // The window is still visible, so the unmatched key closed nothing.
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowTest, LanguageSwitch) {
    // Panels 2 and 3 should keep these texts across the switch; panel 8 should be replaced by its
    // band text.
    main->setPanelText(2, "Connect well with radio.");
    main->setPanelText(3, "COM5");
    main->setPanelText(8, "400--480 MHZ");

    action("Language_chn")->trigger();
    // Lang_Chn holds -1 while Chinese is active and 0 after English is chosen.
    EXPECT_EQ(state->Lang_Chn, -1);
    EXPECT_EQ(state->About_Ok_Caption, "确定");
    EXPECT_EQ(main->windowTitle(), Chinese_Title);
    EXPECT_TRUE(action("Language_chn")->isChecked());
    EXPECT_FALSE(action("Language_eng")->isChecked());
    EXPECT_EQ(main->findChild<QMenu*>("File")->title(), "文件");
    EXPECT_EQ(action("Dtmf_edit")->text(), "DTMF(双音多频)");
    const std::vector<QString> chinese = {
        "状态",     "Connect well with radio.", "COM5",           "版本", "Ver13.04.11",
        "工作频段", "VHF:136-174MHZ",           "UHF:400-479MHZ", "",     "",
        ""};
    // Panel 8 now shows "UHF:400-479MHZ", not the "400--480 MHZ" set above, so the switch rewrote
    // it.
    EXPECT_EQ(panels(*main), chinese);

    // Choosing the active language again rewrites captions and panels, but not the shared texts.
    state->About_Ok_Caption = "untouched";
    main->setPanelText(10, "136--174 MHZ");
    action("Language_chn")->trigger();
    EXPECT_EQ(state->About_Ok_Caption, "untouched");
    // Triggering the active language again still clears panel 10.
    EXPECT_EQ(panel(10), "");
    EXPECT_TRUE(action("Language_chn")->isChecked());

    action("Language_eng")->trigger();
    EXPECT_EQ(state->Lang_Chn, 0);
    EXPECT_EQ(state->About_Ok_Caption, "Confirm");
    EXPECT_EQ(main->windowTitle(), English_Title);
    EXPECT_EQ(action("Channel_edit")->text(), "Channel Information ");
    const std::vector<QString> english = {
        "State", "Connect well with radio.", "COM5",           "Version", "Ver13.04.11",
        "Band",  "VHF:136-174MHZ",           "UHF:400-479MHZ", "",        "",
        ""};
    EXPECT_EQ(panels(*main), english);
    // These captions stay Chinese even in English.
    EXPECT_EQ(action("Adj")->text(), "调试");
    EXPECT_EQ(action("Language_chn")->text(), "中文");
}

// 15300 x 11500 is the smallest size that passes: one unit less in either dimension, as in 15299 x
// 11500 or 15300 x 11499, counts as too small.
TEST(ScreenCheck, Threshold) {
    const struct {
        double w, h;
        bool tooSmall;
    } cases[] = {
        {15360, 11520, false}, {15300, 11500, false}, {15299, 11500, true},
        {15300, 11499, true},  {12000, 9000, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MDImain::screenTooSmall(c.w, c.h), c.tooSmall) << c.w << " x " << c.h;
}

// The window is built outside the fixture so it can start on an 800 x 600 screen.
TEST(ScreenCheck, SmallScreenAdviceIsChinese) {
    PromptRecorder prompts;
    ProgramState state;
    {
        // The inner scope destroys this window before deleteClosedWindows runs.
        MDImain main(state, prompts);
        main.startUp(QSize(800, 600));
        // Exactly one prompt is recorded, and start-up still finishes after it.
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0], (Prompt{"建议将计算机的显示模式设置为 1024 X 768 ",
                                              "操作提示", PromptIcon::Warning}));
        // Start-up went on after the advice.
        EXPECT_EQ(main.panelText(3), "COM1");
        EXPECT_EQ(state.Comm_Port, 1);
    }
    deleteClosedWindows();
}

// The menu shortcuts reach their entries with the channel editor open, as it is from start-up on
// (every child window's own menu once also claimed Ctrl+W, so neither of the two ran).
TEST_F(MainWindowTest, MenuShortcutsOpenTheirWindows) {
    ASSERT_TRUE(showActive(*main));
    // The channel editor must already be open, since the check is that shortcuts work while it is.
    ASSERT_TRUE(main->host().isLoaded(forms::frm_chann));
    const struct {
        QKeySequence key;
        const QString& window;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_R), forms::Form_Comm_Read},
        {QKeySequence(Qt::CTRL | Qt::Key_W), forms::Form_Comm_Write},
        {QKeySequence(Qt::CTRL | Qt::Key_O), forms::Form_open_chann},
        {QKeySequence(Qt::CTRL | Qt::Key_S), forms::Form_save_chann},
    };
    for (const auto& c : cases) {
        // Unloading first means isLoaded afterwards can only be true if the shortcut opened the
        // window again.
        main->host().Unload(c.window);
        deleteClosedWindows();
        // The main window has to be active again before the key goes out, or the key reaches
        // another window.
        main->activateWindow();
        ASSERT_TRUE(waitActive(*main));
        // Keys go to the focused widget, as a user's keys would; if nothing has focus they go to
        // the main window.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main.get();
        QTest::keySequence(target, c.key);
        EXPECT_TRUE(main->host().isLoaded(c.window))
            << c.key.toString().toStdString() << " did not open " << c.window.toStdString();
    }
}

// Pictures of the main window for people to look at.
TEST_F(MainWindowTest, GrabInBothLanguages) {
    // Pictures go into a folder named by ZEPHA_TEST_OUTPUT; mkpath creates it if it is missing.
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(dir);
    // The size is fixed so both pictures are taken at 1024 x 768.
    main->resize(1024, 768);
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        // Lets the language switch finish repainting before the window is grabbed.
        QApplication::processEvents();
        const QPixmap shot = main->grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(shot.width(), 0);
        EXPECT_TRUE(shot.save(dir + (chinese ? "/main-window-zh.png" : "/main-window-en.png")));
    }
}

} // namespace
} // namespace zepha::test
