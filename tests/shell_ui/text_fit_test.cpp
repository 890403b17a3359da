#include "support/main_window_fixture.h"

#include "shell_ui/window_captions.h"
#include "support/text_fit.h"

#include "platform/tab_strip.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

namespace zepha::test {
namespace {

// Every window the main window can open, in both languages, on a 1024 x 768 main window, on each
// page of its tab strip: every caption of its table shows, no control cuts its caption, text or
// list items, each control lies inside its frame and covers none beside it, and the window and
// every control lie where the user sees them. Windows registered later are covered as they come.
// Built twice: on the offscreen platform and on an X server with a window manager and the fonts the
// program runs with.
using EveryWindow = MainWindowTest;

QString pictureName(const QString& window, const QString& when) {
    const QString dir =
        QStringLiteral(ZEPHA_TEST_OUTPUT "/windows-") + QGuiApplication::platformName();
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + window + QLatin1Char('-') + when + QStringLiteral(".png");
}

// The program's main window takes the whole screen: what lies outside it, the user cannot see.
QRect screenOf(const MDImain& main) {
    return main.frameGeometry();
}

// A window manager puts its frame around the main window a moment after it shows; the main
// window then shrinks to keep within the screen, and its MDI area with it.
void waitForTheFrame(const MDImain& main) {
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        qEnvironmentVariableIsSet("ZEPHA_XVFB_WM")) {
        EXPECT_TRUE(QTest::qWaitFor([&main] {
            return main.frameGeometry().size() != main.size() &&
                   main.frameGeometry().size() == QSize(1024, 768);
        }));
    }
    QTest::qWait(50);
}

// The window's texts, where it stands and where its controls lie, with a picture of the main window
// (or of the window itself when it has its own) for people to look at.
void expectWholeAndInView(MDImain& main, Form& window, const QString& picture) {
    const bool child = window.kind() == FormKind::MdiChild;
    const QPixmap shot = child ? main.grab() : window.grab();
    EXPECT_TRUE(shot.save(pictureName(window.objectName(), picture)));
    const std::vector<CutText> cuts = cutTexts(window, main.frameGeometry().size());
    EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
    const std::vector<CutText> hidden = outOfView(window, screenOf(main));
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
    const std::vector<Misplaced> misplaced = misplacedControls(window);
    EXPECT_TRUE(misplaced.empty()) << ::testing::PrintToString(misplaced);
}

const std::vector<Caption>& captionsOf(const QString& window) {
    static const std::vector<Caption> none;
    for (const WindowCaptions& w : windowCaptions())
        if (w.window == window)
            return w.captions;
    ADD_FAILURE() << "no captions for " << window.toStdString();
    return none;
}

// The window's captions and the controls it places side by side, on the page shown (tab 0: as the
// window opened).
void expectCaptionsInPlace(const QString& name, const Form& window, bool chinese, int tab) {
    const std::vector<QString> wrong = wrongCaptions(window, captionsOf(name), chinese, tab);
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    const std::vector<QString> apart = notBeside(window, besidePairs(name, tab));
    EXPECT_TRUE(apart.empty()) << ::testing::PrintToString(apart);
}

TEST_F(EveryWindow, ShowsEveryCaptionWholeAndInPlace) {
    FormHost& host = main->host();
    const QStringList names = host.registeredNames();
    ASSERT_TRUE(names.contains(forms::frm_option));
    waitForTheFrame(*main);
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        const QString language = chinese ? QStringLiteral("zh") : QStringLiteral("en");
        for (const QString& name : names) {
            SCOPED_TRACE((name + (chinese ? " in Chinese" : " in English")).toStdString());
            Form* window = host.Reopen_Form(name);
            ASSERT_NE(window, nullptr);
            // Some windows are shown by whoever opens them.
            window->Show();
            QCoreApplication::processEvents();
            expectWholeAndInView(*main, *window, language);
            expectCaptionsInPlace(name, *window, chinese, 0);
            // Each page of its tab strip, as the user picks its tab.
            if (auto* tabs = window->findChild<TabStrip*>()) {
                for (int tab = 1; tab <= tabs->Count(); ++tab) {
                    SCOPED_TRACE("tab " + std::to_string(tab));
                    tabs->setSelectedItem(tab);
                    QCoreApplication::processEvents();
                    expectWholeAndInView(*main, *window,
                                         language + QStringLiteral("-tab%1").arg(tab));
                    expectCaptionsInPlace(name, *window, chinese, tab);
                }
            }
            ASSERT_TRUE(host.Unload(name));
            deleteClosedWindows();
        }
    }
}

// Every window as it opens from the command line: at once as the program starts, before the
// window manager has framed the main window, and then kept open while the user switches to
// Chinese (whose menu bar is taller). The main window's inside shrinks both times under the
// open window.
void expectInViewOpenedAtStartUp(const QString& name) {
    PromptRecorder prompts;
    ProgramState state;
    MDImain main(state, prompts);
    main.startUp(QSize(1024, 768));
    Form* window = main.host().Reopen_Form(name);
    ASSERT_NE(window, nullptr);
    window->Show();
    waitForTheFrame(main);
    {
        SCOPED_TRACE("once the main window is framed");
        expectWholeAndInView(main, *window, QStringLiteral("start"));
    }
    main.Language_chn_Click();
    QTest::qWait(50);
    SCOPED_TRACE("after the switch to Chinese");
    expectWholeAndInView(main, *window, QStringLiteral("start-zh"));
}

TEST_F(EveryWindow, OpenedAtStartUpStaysInViewWhileTheMainWindowSettles) {
    const QStringList names = main->host().registeredNames();
    main.reset();
    deleteClosedWindows();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        expectInViewOpenedAtStartUp(name);
        deleteClosedWindows();
    }
}

} // namespace
} // namespace zepha::test
