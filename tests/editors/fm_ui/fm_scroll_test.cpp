// The FM grid's cell editor moves with its cell as the grid scrolls, hides while the cell is out
// of view, and what it holds goes only into its own cell: clicks on the scroll bar's arrows on a
// real window system (Xvfb).
#include "fm_window_fixture.h"

#include "emulator/sample_memory.h"
#include "support/scroll_clicks.h"

#include <QApplication>
#include <QScrollBar>

#include <string>
#include <vector>

namespace zepha::test {
namespace {

class FmScroll : public FmWindowTest {
protected:
    // A fresh window on the radio's FM channels, read with its Read button.
    void readSample() {
        radio.memory() = emulator::sampleMemory();
        reopen();
        ASSERT_TRUE(showActive(*main));
        QTest::mouseClick(w->Command_read, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_EQ(promptTexts(),
                  std::vector<QString>{"Complete reading the data from transceiver."});
        prompts.clear();
    }

    // Clicks on the down arrow until row 1 is out of view; the editor on its cell or hidden
    // after each.
    void scrollRowOneAway() {
        QScrollBar* bar = grid->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        for (int i = 0; i < 16 && grid->TopRow() <= 1; ++i) {
            clickScrollArrow(bar, true);
            ASSERT_TRUE(overItsCellOrHidden(grid, text)) << "after click " << i + 1;
        }
        ASSERT_GT(grid->TopRow(), 1);
        ASSERT_TRUE(text->isHidden());
    }
};

TEST_F(FmScroll, AnEditorScrolledAwayWritesIntoItsOwnCellOnly) {
    const struct {
        const char* name;
        bool back; // scrolled back into view before Write
    } cases[] = {{"scrolled back first", true}, {"still out of view", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        readSample();
        ASSERT_FALSE(HasFatalFailure());
        const emulator::Memory before = radio.memory();
        typeInto(1, 2, "rock");
        ASSERT_EQ(QApplication::focusWidget(), text);
        scrollRowOneAway();
        EXPECT_EQ(cells(1), (std::vector<QString>{"89.50000", "CITY1"})) << "nothing committed";

        if (c.back) {
            QScrollBar* bar = grid->verticalScrollBar();
            while (grid->TopRow() > 1) {
                clickScrollArrow(bar, false);
                ASSERT_TRUE(overItsCellOrHidden(grid, text));
            }
            EXPECT_TRUE(text->isVisible());
            EXPECT_EQ(text->Text(), "rock");
            EXPECT_EQ(QApplication::focusWidget(), text)
                << "the focus comes back with it, not on "
                << QApplication::focusWidget()->objectName().toStdString()
                << QApplication::focusWidget()->metaObject()->className();
        }

        QTest::mouseClick(w->Command_Write, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        EXPECT_EQ(promptTexts(),
                  std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
        prompts.clear();
        EXPECT_EQ(cells(1), (std::vector<QString>{"89.50000", "ROCK"}));
        // Channel 1's name: upper case, a four-letter name placed from byte 10 of its record.
        emulator::Memory want = before;
        const std::vector<int> name = {0xFF, 0xFF, 'R', 'O', 'C', 'K', 0xFF, 0xFF};
        std::copy(name.begin(), name.end(), want.begin() + 0x3008);
        for (std::size_t a = 0; a < want.size(); ++a)
            ASSERT_EQ(radio.memory()[a], want[a]) << "radio address " << a;
    }
}

} // namespace
} // namespace zepha::test
