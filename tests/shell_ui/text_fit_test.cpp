#include "main_window_fixture.h"

#include "support/text_fit.h"

#include <QDir>
#include <QGuiApplication>

namespace zepha::test {
namespace {

// Every window the main window can open, in both languages, on a 1024 x 768 main window: no
// control cuts its caption, text or list items, and the window fits. Windows registered later
// are covered as they come. Built twice: on the offscreen platform and on an X server with the
// fonts the program runs with.
using EveryWindow = MainWindowTest;

QString pictureName(const QString& window, bool chinese) {
    const QString dir =
        QStringLiteral(ZEPHA_TEST_OUTPUT "/windows-") + QGuiApplication::platformName();
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + window + (chinese ? "-zh.png" : "-en.png");
}

TEST_F(EveryWindow, ShowsItsWholeText) {
    FormHost& host = main->host();
    const QStringList names = host.registeredNames();
    ASSERT_TRUE(names.contains(forms::frm_option));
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

            const bool child = window->kind() == FormKind::MdiChild;
            const QPixmap shot = child ? main->grab() : window->grab();
            EXPECT_TRUE(shot.save(pictureName(name, chinese)));
            const std::vector<CutText> cuts = cutTexts(*window, main->frameGeometry().size());
            EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);

            ASSERT_TRUE(host.Unload(name));
            deleteClosedWindows();
        }
    }
}

} // namespace
} // namespace zepha::test
