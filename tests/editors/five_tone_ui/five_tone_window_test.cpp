// The five-tone editor's pages, grids, pickers, action boxes and lists, driven with the mouse and
// the keyboard. Focus moves are stood in for; the window-system tests move the focus for real.
#include "five_tone_window_fixture.h"

#include "support/text_fit.h"

#include <QDir>

namespace zepha::test {
namespace {

using FiveToneWindow = FiveToneWindowTest;

// Every page in both languages on a 1024 x 768 main window: nothing cuts its text, and the
// pictures are there for people to look at.
TEST_F(FiveToneWindow, EveryPageShowsItsWholeText) {
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(dir);
    main->resize(1024, 768);
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        main->host().Unload(forms::frm_5tone);
        deleteClosedWindows();
        w = open();
        ASSERT_NE(w, nullptr);
        for (int tab : {1, 2, 3}) {
            SCOPED_TRACE((chinese ? "Chinese, tab " : "English, tab ") + std::to_string(tab));
            clickTab(tab);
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
