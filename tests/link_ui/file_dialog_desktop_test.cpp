// The file dialogs on a desktop with a window manager (see zepha_add_xvfb_test WINDOW_MANAGER):
// each is a small window of its own, framed, with its caption in its title bar.
#include "support/main_window_fixture.h"

#include "link/file_dialog.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace zepha::test {
namespace {

const char* const Dialogs[] = {"Form_open_chann", "Form_save_chann", "Form_open_menu",
                               "Form_save_menu",  "Form_open_sig",   "Form_save_sig",
                               "Form_open_adj",   "Form_save_adj"};

TEST_F(MainWindowTest, FileDialogsAreFramedWindowsWithTheirCaption) {
    ASSERT_TRUE(showActive(*main));
    const QString out = qEnvironmentVariable("ZEPHA_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(out);
    for (const char* name : Dialogs) {
        SCOPED_TRACE(name);
        FileDialog* d = showFileDialog(main->host(), QString::fromLatin1(name), "frm_opener");
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(waitActive(*d));
        // The window manager's frame arrives a little after the window.
        const bool framed = QTest::qWaitFor(
            [d] { return d->frameGeometry().height() - d->geometry().height() >= 12; });
        EXPECT_TRUE(framed) << "no title bar: frame " << d->frameGeometry().height() << ", inside "
                            << d->geometry().height();
        EXPECT_EQ(d->windowHandle()->title(), d->Caption());
        EXPECT_FALSE(d->Caption().isEmpty());
        // Outside the main window's work area: it can be moved anywhere on the screen.
        EXPECT_EQ(d->parentWidget(), main.get());
        EXPECT_TRUE(d->isWindow());
        if (QLatin1String(name) == QLatin1String("Form_open_chann")) {
            QTest::qWait(100);
            EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
                out + "/file-dialog-on-desktop.png"));
        }
        d->Command_close_Click();
        deleteClosedWindows();
    }
}

} // namespace
} // namespace zepha::test
