// Exit while a window's transfer runs, by each of the ways the user has.
#include "support/radio_window_fixture.h"

#include "editors/fm/frm_fm.h"
#include "editors/two_tone/frm_2tone.h"

#include <QPointer>

#include <functional>

namespace zepha::test {
namespace {

using ExitWhileBusy = RadioWindowTest;

// The FM editor reads from the radio; the two-tone editor holds an entry the user typed, which
// lives only in its grid. Exit refuses before it closes any window, so nothing is lost.
TEST_F(ExitWhileBusy, RefusesBeforeAnyWindowCloses) {
    main->Open_2Tone_Editor();
    const QPointer<frm_2tone> twoTone = main->host().form<frm_2tone>(forms::frm_2tone);
    ASSERT_NE(twoTone, nullptr);
    twoTone->MSF_Encode->setTextMatrix(1, 1, "1000.0");
    main->Open_FM_Editor();
    main->Optional_edit_Click();
    auto* fm = main->host().form<frm_FM>(forms::frm_FM);
    ASSERT_NE(fm, nullptr);
    fm->Command_read->click();
    clock.advance(100); // the entry code on its way
    ASSERT_TRUE(fm->Busy());
    const QStringList open = main->host().loadedNames();
    prompts.clear();

    const struct {
        const char* how;
        std::function<void()> exit;
    } ways[] = {
        {"File > Exit", [this] { action("File_exit")->trigger(); }},
        {"Exit on the menu bar", [this] { action("Menu_Exit")->trigger(); }},
        {"toolbar", [this] { action("Toolbar1_exit")->trigger(); }},
        {"close box", [this] { main->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        prompts.clear();
        way.exit();
        deleteClosedWindows();

        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(main->host().loadedNames(), open);
        ASSERT_TRUE(twoTone);
        EXPECT_EQ(twoTone->MSF_Encode->TextMatrix(1, 1), "1000.0");
        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{{"Read-write operating，don't close the window.,",
                                        "Operate prompt", PromptIcon::Warning}}));
    }

    // Once the transfer is over, Exit closes everything.
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_FALSE(fm->Busy());
    action("File_exit")->trigger();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->host().loadedNames().isEmpty());
}

} // namespace
} // namespace zepha::test
