#include "support/main_window_fixture.h"

#include "support/text_fit.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

namespace zepha::test {
namespace {

// Every window the main window can open, in both languages, on a 1024 x 768 main window: no
// control cuts its caption, text or list items, and the window and every control lie where the
// user sees them. Windows registered later are covered as they come. Built twice: on the
// offscreen platform and on an X server with a window manager and the fonts the program runs
// with.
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

// The window's texts and where it stands, with a picture of the main window (or of the window
// itself when it has its own) for people to look at.
void expectWholeAndInView(MDImain& main, Form& window, const QString& picture) {
    const bool child = window.kind() == FormKind::MdiChild;
    const QPixmap shot = child ? main.grab() : window.grab();
    EXPECT_TRUE(shot.save(pictureName(window.objectName(), picture)));
    const std::vector<CutText> cuts = cutTexts(window, main.frameGeometry().size());
    EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
    const std::vector<CutText> hidden = outOfView(window, screenOf(main));
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
}

TEST_F(EveryWindow, ShowsItsWholeText) {
    FormHost& host = main->host();
    const QStringList names = host.registeredNames();
    ASSERT_TRUE(names.contains(forms::frm_option));
    waitForTheFrame(*main);
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        for (const QString& name : names) {
            SCOPED_TRACE((name + (chinese ? " in Chinese" : " in English")).toStdString());
            Form* window = host.Reopen_Form(name);
            ASSERT_NE(window, nullptr);
            // Some windows are shown by whoever opens them.
            window->Show();
            QCoreApplication::processEvents();
            expectWholeAndInView(*main, *window,
                                 chinese ? QStringLiteral("zh") : QStringLiteral("en"));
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
