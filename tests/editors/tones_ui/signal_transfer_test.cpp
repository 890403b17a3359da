// The transfer of both signalling editors against the emulated radio, under the virtual clock.
#include "signal_editors.h"

#include "link/form_names.h"

#include <algorithm>

namespace zepha::test {
namespace {

// Adds nothing, so the typed suite runs each editor's own window fixture as it is.
template <class Editor> class SignalEditorTransfer : public Editor {};
TYPED_TEST_SUITE(SignalEditorTransfer, SignalEditors, SignalEditorNames);

// What the window does not show goes back to the radio as the read found it.
TYPED_TEST(SignalEditorTransfer, AReadThenAWriteGivesTheRadioItsOwnBytesBack) {
    constexpr int Area = TypeParam::Area;
    constexpr int Rows = TypeParam::Rows;
    SignalRows area = TypeParam::defaultRows();
    // Bytes that no field shows get marked values, so a write that rebuilt them from the fields
    // would differ.
    TypeParam::markUnused(area);
    putRows(this->radio.memory(), Area, area);

    this->click(this->w->Command_read);
    ASSERT_TRUE(this->clock.runUntilIdle());
    auto first = this->radio.memory().begin() + Area;
    // The area is overwritten after the read, so only the write can bring the bytes back; a row it
    // skipped would stay 0x5A.
    std::fill(first, first + 16 * Rows, 0x5A);
    this->click(this->w->Command_Write);
    ASSERT_TRUE(this->clock.runUntilIdle());
    ASSERT_EQ(this->promptTexts().back(), "Complete writing Signal parameters to the transceiver.");
    const SignalRows got = radioRows(this->radio.memory(), Area, Rows);
    for (std::size_t r = 0; r < area.size(); ++r)
        EXPECT_EQ(got[r], area[r]) << "row " << r;
}

TYPED_TEST(SignalEditorTransfer, NothingDisturbsARunningTransfer) {
    this->editADefaultCode();
    // A silent radio keeps the read in its attempts and pauses, so the window stays busy for the
    // rest of the test.
    this->radio.faults.silent = true;
    this->click(this->w->Command_read);
    this->clock.advance(100);
    ASSERT_TRUE(this->w->busy());
    const SignalRows staged = this->stageRows();
    auto* w = this->w;
    // While busy, each button shows only the busy warning and starts nothing.
    for (CommandButton* b : {w->Command_read, w->Command_Write, w->Command_def, w->Command_open,
                             w->Command_save, w->Command_close}) {
        this->prompts.clear();
        this->click(b);
        EXPECT_EQ(this->prompts.shown(),
                  (std::vector<Prompt>{{Busy_Message, "Operate prompt", PromptIcon::Warning}}))
            << b->objectName().toStdString();
    }
    EXPECT_EQ(this->stageRows(), staged) << "no defaults, and nothing sent or loaded";
    EXPECT_FALSE(this->main->host().isLoaded(forms::Form_open_sig));
    EXPECT_FALSE(this->main->host().isLoaded(forms::Form_save_sig));

    // The close box, also in the pause before a retry.
    this->clock.advance(1500);
    ASSERT_TRUE(w->busy());
    this->prompts.clear();
    // Unload returns false: the close box is refused while the transfer runs.
    EXPECT_FALSE(this->main->host().Unload(w->objectName()));
    EXPECT_EQ(this->promptTexts(), std::vector<QString>{Busy_Message});
    EXPECT_TRUE(this->main->host().isLoaded(w->objectName()));

    ASSERT_TRUE(this->clock.runUntilIdle());
    EXPECT_EQ(w->Label_tr_count->Caption(), "Communication fault.");
    EXPECT_EQ(this->stageRows(), staged);
    this->prompts.clear();
    this->click(w->Command_close);
    deleteClosedWindows();
    // Both names are checked because the fixture may be either editor.
    EXPECT_FALSE(this->main->host().isLoaded(forms::frm_2tone));
    EXPECT_FALSE(this->main->host().isLoaded(forms::frm_5tone));
    EXPECT_TRUE(this->prompts.shown().empty());
}

} // namespace
} // namespace zepha::test
