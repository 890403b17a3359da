// The five-tone editor's pages as the user sees them.
#include "five_tone_window_fixture.h"

#include "support/text_fit.h"

#include <QDir>
#include <QGuiApplication>

namespace zepha::test {
namespace {

using FiveTonePages = FiveToneWindowTest;

// Every page in both languages on a 1024 x 768 main window: nothing cuts its text, and the
// pictures are there for people to look at. Built twice: on the offscreen platform and on an X
// server with the fonts the program runs with.
TEST_F(FiveTonePages, ShowTheirWholeText) {
    const QString dir =
        QStringLiteral(ZEPHA_TEST_OUTPUT "/windows-") + QGuiApplication::platformName();
    QDir().mkpath(dir);
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        main->host().Unload(forms::frm_5tone);
        deleteClosedWindows();
        w = open();
        ASSERT_NE(w, nullptr);
        for (int tab : {1, 2, 3}) {
            SCOPED_TRACE((chinese ? "Chinese, tab " : "English, tab ") + std::to_string(tab));
            clickTab(w->TabStrip1, tab);
            QCoreApplication::processEvents();
            const std::vector<CutText> cuts = cutTexts(*w, main->frameGeometry().size());
            EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
            const QPixmap shot = main->grab();
            ASSERT_FALSE(shot.isNull());
            EXPECT_TRUE(shot.save(
                dir + QStringLiteral("/five-tone-%1-%2.png").arg(chinese ? "zh" : "en").arg(tab)));
        }
    }
}

} // namespace
} // namespace zepha::test
