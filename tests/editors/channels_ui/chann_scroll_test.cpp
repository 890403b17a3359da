// An editor open over a cell of the channel grid never stands over another cell: it moves with
// its cell as the grid scrolls (the scroll bars' arrows, the mouse wheel), hides while the cell
// is out of view and comes back with it, and what it holds goes only into its own cell. On a
// real window system (Xvfb), where focus and activation are the windows' own.
#include "chann_window_fixture.h"

#include "support/close_box.h"
#include "support/list_clicks.h"
#include "support/scroll_clicks.h"

#include <QApplication>

#include <functional>

namespace zepha::test {
namespace {

using namespace chann;

// Row 5 (channel 4): a UHF channel on 446.09375 MHz, receive only, no tones, HIGH.
constexpr Record Talk_Channel = {0x75, 0x93, 0x60, 0x44, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x00, 0x44};
constexpr int Talk = 4;
constexpr int Talk_Row = Talk + 1;

class ChannScroll : public ChannWindowTest {
protected:
    void SetUp() override {
        ChannWindowTest::SetUp();
        putRecord(Talk, Talk_Channel);
        putName(Talk, "TALK");
        reopen();
        ASSERT_TRUE(showActive(*main));
        prompts.clear();
        before = state->Mem_Image;
    }

    // The image as it was, but for channel 4's record bytes given.
    MemImage talkWith(std::initializer_list<std::pair<int, int>> bytes) const {
        MemImage m = before;
        for (const auto& [b, v] : bytes)
            m(Talk, b) = static_cast<Int16>(v);
        return m;
    }

    MemImage before;
};

TEST_F(ChannScroll, AListFollowsItsCellAcrossTheColumnsAndAPickGoesIntoIt) {
    QScrollBar* across = grid->horizontalScrollBar();
    click(Talk_Row, Col_Rx_Tone);
    ASSERT_TRUE(combo->isVisible());
    // The user narrows the window by its frame: the grid shrinks, and the list stays on its cell.
    QMdiSubWindow* frame = mdiFrameOf(w);
    ASSERT_NE(frame, nullptr);
    frame->resize(520, frame->height());
    EXPECT_TRUE(overItsCellOrHidden(grid, combo));
    ASSERT_TRUE(combo->isVisible());
    ASSERT_TRUE(across->isVisible()) << "the grid is wider than its window";

    // Ten clicks on the right arrow: the list goes with its cell, out of view at the end.
    bool hid = false;
    for (int i = 0; i < 10; ++i) {
        clickScrollArrow(across, true);
        EXPECT_TRUE(overItsCellOrHidden(grid, combo)) << "after click " << i + 1;
        hid = hid || combo->isHidden();
    }
    EXPECT_TRUE(hid) << "the receive tone column went out of view";
    EXPECT_EQ(grid->overlayRow(), Talk_Row);
    EXPECT_EQ(grid->overlayCol(), Col_Rx_Tone);

    // Back again: the list is on its cell, and a pick there sets the receive tone only.
    for (int i = 0; i < 10; ++i) {
        clickScrollArrow(across, false);
        EXPECT_TRUE(overItsCellOrHidden(grid, combo)) << "after click back " << i + 1;
    }
    ASSERT_TRUE(combo->isVisible());
    choose("88.5");
    EXPECT_EQ(grid->TextMatrix(Talk_Row, Col_Rx_Tone), "88.5");
    EXPECT_EQ(grid->TextMatrix(Talk_Row, Col_Power), "HIGH");
    // 88.5 Hz in tenths, low byte first.
    EXPECT_EQ(state->Mem_Image, talkWith({{8, 0x75}, {9, 0x03}}));
}

// A list's drop-down open while the grid scrolls closes, and the list goes with its cell; the
// list itself holds no change.
TEST_F(ChannScroll, AnOpenDropDownClosesWhenTheGridScrolls) {
    click(Talk_Row, Col_Power);
    ASSERT_TRUE(openByItsArrow(combo));
    // The wheel goes to the open list; only the window's code scrolls the grid now.
    grid->setTopRow(3);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_TRUE(overItsCellOrHidden(grid, combo));
    grid->setTopRow(Talk_Row + 1);
    EXPECT_TRUE(combo->isHidden());
    wheel(grid, -3);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_TRUE(overItsCellOrHidden(grid, combo));
    EXPECT_EQ(state->Mem_Image, before);
}

// The user's own case: 446.5 typed, three notches down and back up. The editor shows again on
// its cell with what he typed, and Write stores what he then sees.
TEST_F(ChannScroll, ATypedFrequencyScrolledAwayAndBackIsShownAndWritten) {
    typeInto(Talk_Row, Col_Rx_Freq, "446.");
    ASSERT_EQ(QApplication::focusWidget(), text);
    // A click on the down arrow: the row stays in view, the editor on it, and the typing goes on
    // into it.
    clickScrollArrow(grid->verticalScrollBar(), true);
    ASSERT_EQ(grid->TopRow(), 2);
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(overItsCellOrHidden(grid, text));
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(text->Text(), "446.5");

    wheel(grid, 3);
    EXPECT_GT(grid->TopRow(), Talk_Row) << "row 5 is out of view";
    EXPECT_TRUE(text->isHidden());
    EXPECT_EQ(grid->TextMatrix(Talk_Row, Col_Rx_Freq), "446.09375") << "nothing committed";

    wheel(grid, -3);
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(overItsCellOrHidden(grid, text));
    EXPECT_EQ(text->Text(), "446.5");
    EXPECT_EQ(QApplication::focusWidget(), text) << "the focus comes back into the editor";
    EXPECT_EQ(state->Mem_Image, before);

    QTest::keySequence(text, QKeySequence(Qt::CTRL | Qt::Key_W));
    ASSERT_NE(main->host().form(forms::Form_Comm_Write), nullptr);
    EXPECT_EQ(grid->TextMatrix(Talk_Row, Col_Rx_Freq), "446.50000");
    // 446.50000 MHz is 44650000 in tens of hertz: BCD, low byte first.
    EXPECT_EQ(state->Mem_Image, talkWith({{0, 0x00}, {1, 0x00}, {2, 0x65}, {3, 0x44}}));
    EXPECT_TRUE(prompts.shown().empty());
}

// An editor out of view is still open over its cell: whatever commits it puts what it holds
// into that cell and no other.
TEST_F(ChannScroll, AnEditorOutOfViewCommitsOnlyIntoItsOwnCell) {
    const struct {
        const char* name;
        std::function<void()> commit;
    } ways[] = {
        {"Write", [this] { QTest::keySequence(grid, Qt::CTRL | Qt::Key_W); }},
        {"Save",
         [this] {
             QTest::keySequence(grid, Qt::CTRL | Qt::Key_S);
             Form* dialog = main->host().form(forms::Form_save_chann);
             ASSERT_NE(dialog, nullptr);
             ASSERT_TRUE(waitActive(*dialog));
         }},
        {"another window", [this] { action("Optional_edit")->trigger(); }},
        {"the Close button", [this] { QTest::mouseClick(w->Command_close, Qt::LeftButton); }},
        {"Ctrl+F4", [this] { QTest::keySequence(grid, Qt::CTRL | Qt::Key_F4); }},
        {"a click on another cell", [this] { click(30, Col_Name); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        state->Mem_Image = before;
        reopen();
        ASSERT_TRUE(showActive(*main));
        typeInto(Talk_Row, Col_Rx_Freq, "446.5");
        QScrollBar* down = grid->verticalScrollBar();
        for (int i = 0; i < 10; ++i)
            clickScrollArrow(down, true);
        ASSERT_TRUE(text->isHidden());
        ASSERT_EQ(grid->overlayRow(), Talk_Row);

        way.commit();
        EXPECT_EQ(state->Mem_Image, talkWith({{0, 0x00}, {1, 0x00}, {2, 0x65}, {3, 0x44}}));
        EXPECT_TRUE(prompts.shown().empty());
        for (const QString& name : main->host().loadedNames())
            if (name != forms::frm_chann)
                main->host().Unload(name);
    }
}

} // namespace
} // namespace zepha::test
