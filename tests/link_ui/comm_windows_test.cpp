/*
 * Drives the main window's Read and Write windows against an emulated radio under a virtual clock,
 * and checks the memory image, progress bar, captions, status panel and prompts. The fixture opens
 * a window through its menu action and fetches it from the form host. `imageMatchesRadio` compares
 * image rows with the emulated radio's memory. Each test presses a command, then advances the
 * clock or runs it until idle so that the timed exchange takes place, and only then inspects the
 * outcome. Fault cases set `radio.faults` before the command so that the emulated radio misbehaves
 * during that exchange.
 */
#include "support/radio_window_fixture.h"

#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/form_comm_read.h"
#include "shell/memory_map.h"

namespace zepha::test {
namespace {

// The main window with the emulated radio on its serial port, under a virtual clock.
class CommWindows : public RadioWindowTest {
protected:
    void SetUp() override { RadioWindowTest::SetUp(); }

    // The caller gets null if the action did not load the window, which the tests check with
    // ASSERT_NE.
    Form_Comm_Read* openRead() {
        action("Prog_read")->trigger();
        return main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    }
    Form_Comm_Write* openWrite() {
        action("Prog_write")->trigger();
        return main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
    }
    // Row r, column c maps to radio address r * 16 + c, so row 207, column 3 is address 3315. The
    // method returns false at the first mismatch.
    bool imageMatchesRadio(int firstRow, int lastRow) const {
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = 0; c < 16; ++c)
                if (state->Mem_Image(r, c) != radio.memory()[static_cast<std::size_t>(r * 16 + c)])
                    return false;
        return true;
    }
};

TEST_F(CommWindows, ReadFillsTheImage) {
    Form_Comm_Read* w = openRead();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Read Data From Radio");
    // -1 is the loaded flag while the window is open; the busy test sees it return to 0 after the
    // window unloads.
    EXPECT_EQ(state->Comm_Read_Loaded, -1);
    const MemImage before = state->Mem_Image;

    w->Command_read_Click();
    // The caption changes at once, before any virtual time passes, so nothing has been exchanged
    // yet.
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    // The whole exchange runs inside this call. The ASSERT stops the test if the clock does not
    // report idle.
    ASSERT_TRUE(clock.runUntilIdle());

    // Row 207 is left out of the comparison; the prelude row is checked separately below.
    EXPECT_TRUE(imageMatchesRadio(0, 206));
    EXPECT_TRUE(imageMatchesRadio(208, 383));
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(state->Mem_Image(memmap::Prelude_Row, c), 255);
    // Rows 384 to 600, over all 51 columns, lie outside what the read brings and must keep their
    // earlier values.
    for (int r = 384; r <= 600; ++r)
        for (int c = 0; c < 51; ++c)
            ASSERT_EQ(state->Mem_Image(r, c), before(r, c));
    EXPECT_EQ(w->ProgressBar1->Value(), 100);
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read Signal parameters in gear. ");
    EXPECT_EQ(panel(2), "Connect well with radio.");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    // The serial line opened for this read must be closed again once it completes.
    EXPECT_FALSE(lines.back()->isOpen());
    EXPECT_TRUE(main->host().isLoaded(forms::Form_Comm_Read)) << "the window stays open";
}

TEST_F(CommWindows, BusyWindowRefusesEverythingThatWouldDisturbIt) {
    Form_Comm_Read* w = openRead();
    w->Command_read_Click();
    clock.advance(500); // well inside the read
    ASSERT_TRUE(w->busy());
    const MemImage before = state->Mem_Image;

    // Each attempt to disturb the running read is refused with a prompt, and the read keeps going.
    // Reopening from the menu returns the same window, and exit returns false.
    w->Command_read_Click();
    w->Command_Cancel_Click();
    EXPECT_EQ(openRead(), w) << "re-opening from the menu leaves the running window";
    EXPECT_FALSE(main->exitProgram());
    EXPECT_EQ(promptTexts(),
              (std::vector<QString>{"Read-write operating with transceiver .",
                                    "Read-write operating，don't close the window. ,",
                                    "Read-write operating，don't close the window.,",
                                    "Read-write operating，don't close the window.,"}));
    EXPECT_EQ(state->Mem_Image, before) << "nothing reaches the image before the last block";

    // Prompts are cleared so that the check below sees only the completion prompt.
    prompts.clear();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_TRUE(imageMatchesRadio(0, 206));
    EXPECT_EQ(promptTexts(), (std::vector<QString>{"Complete reading the data from transceiver."}));
    // Once the read is idle, Cancel is accepted: the window unloads and the loaded flag goes back
    // to 0.
    w->Command_Cancel_Click();
    EXPECT_FALSE(main->host().isLoaded(forms::Form_Comm_Read));
    EXPECT_EQ(state->Comm_Read_Loaded, 0);
}

TEST_F(CommWindows, FailuresLeaveTheImageAndReportD) {
    const struct {
        const char* name;
        emulator::Faults faults;
    } cases[] = {
        {"silent radio", {.silent = true}},
        {"stops after block 50", {.stopAfter = 50}},
        {"long reply echoing the wrong address",
         {.replyLength = 70, .wrongAddress = true, .at = 3}},
        {"wrong address", {.wrongAddress = true, .at = 10}},
    };
    // The image is copied after the window opens, so any change made by the failed read would show
    // in the comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // Faults are set before the command, so they apply to this read from its start.
        radio.faults = c.faults;
        Form_Comm_Read* w = openRead();
        const MemImage before = state->Mem_Image;
        w->Command_read_Click();
        ASSERT_TRUE(clock.runUntilIdle());
        EXPECT_EQ(state->Mem_Image, before);
        EXPECT_FALSE(w->busy());
        // The bar hidden here stays hidden into the next read, as the following test checks.
        EXPECT_FALSE(w->ProgressBar1->Visible());
        EXPECT_EQ(w->Label_tr_count->Caption(), "Communication fault.");
        EXPECT_EQ(panel(2), "Communication fault.");
        EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Fail connect with transceiver.",
                                                         "Operate prompt", PromptIcon::Warning}}));
    }
}

// The bar a failure hid stays hidden while the next read connects, and comes back with its first
// block.
TEST_F(CommWindows, TheBarAFailureHidComesBackWithTheFirstBlock) {
    radio.faults = {.silent = true};
    Form_Comm_Read* w = openRead();
    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_FALSE(w->ProgressBar1->Visible());

    // With no faults, the second read runs to the end.
    radio.faults = {};
    w->Command_read_Click();
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    // Until the first block arrives, the bar stays hidden at 0. At 500 ms of virtual time the
    // first block has come, but the read has not ended.
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->ProgressBar1->Value(), 0);
    clock.advance(500); // well inside the read
    ASSERT_TRUE(w->busy());
    EXPECT_TRUE(w->ProgressBar1->Visible());
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_TRUE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->ProgressBar1->Value(), 100);
}

TEST_F(CommWindows, MissingPortSaysSoAndStartsNothing) {
    // Without a port, pressing Read only shows the prompt; the port error flag is set to -1.
    portPresent = false;
    // Switching to Chinese checks the caption and the refusal in that language.
    main->Language_chn_Click();
    Form_Comm_Read* w = openRead();
    EXPECT_EQ(w->Caption(), "从对讲机读取数据");
    // The marker caption shows that the label is left untouched when the port cannot be opened.
    w->Label_tr_count->setCaption("before");
    w->Command_read_Click();
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"通讯端口打开错误，请正确设置通讯端口 ！",
                                                     "操作提示", PromptIcon::Warning}}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "before");
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(state->Port_Err, -1);
}

TEST_F(CommWindows, WriteSendsTheImageAsItWasWhenPressed) {
    // Two channels, current channels pointing at an empty one and beyond the last.
    for (int r : {3, 9})
        for (int c = 0; c < 16; ++c)
            state->Mem_Image(r, c) = static_cast<Int16>(0x10 + c);
    // Current channel 5 is an empty row, and 200 lies past the last channel. Pressing Write must
    // rewrite both to 3, one of the two filled rows.
    state->Mem_Image(231, 6) = 5;
    state->Mem_Image(231, 7) = 200;

    Form_Comm_Write* w = openWrite();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Write Data to Radio");
    w->Command_Write_Click();
    EXPECT_EQ(state->Mem_Image(231, 6), 3) << "current channels repaired before the write";
    EXPECT_EQ(state->Mem_Image(231, 7), 3);
    // This snapshot, taken after the press, is the reference for what reaches the radio.
    const MemImage sent = state->Mem_Image;
    const emulator::Memory radioBefore = radio.memory();

    // At 300 ms the write is under way. Row 300 is edited then, and the radio must not get that
    // edit, because the write sends the image as it was when pressed.
    clock.advance(300);
    state->Mem_Image(300, 0) = 0x41; // an edit during the write is not mixed in
    ASSERT_TRUE(clock.runUntilIdle());

    for (const auto& range : memmap::Whole_Write_Ranges)
        for (int r = range.first; r <= range.last; ++r) {
            // A row counts as short when it is in 1..127 or at 257 and above, and its byte 0 in
            // the sent image is 255.
            const bool shortFrame = ((r >= 1 && r <= 127) || r >= 257) && sent(r, 0) == 255;
            // A short frame writes byte 0 as 255 and leaves the radio's other 15 bytes of the row
            // as they were before the write.
            for (int c = 0; c < 16; ++c)
                ASSERT_EQ(radio.memory()[static_cast<std::size_t>(r * 16 + c)],
                          !shortFrame ? sent(r, c)
                          : c == 0    ? 255
                                      : radioBefore[static_cast<std::size_t>(r * 16 + c)])
                    << "row " << r << " col " << c;
        }
    EXPECT_EQ(w->Label_tr_count->Caption(), "Complete writing parameters ");
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"Complete writing parameters to the transceiver.",
                                    "Operate Prompt", PromptIcon::Warning}}));
}

TEST_F(CommWindows, WriteFailureReportsD) {
    // The emulated radio answers with a wrong acknowledgement at point 40 of the write, which must
    // end the write in a communication fault.
    radio.faults = {.wrongAck = true, .at = 40};
    Form_Comm_Write* w = openWrite();
    w->Command_Write_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(w->Label_tr_count->Caption(), "Communication fault.");
    EXPECT_EQ(panel(2), "Communication fault.");
    // Exactly one prompt is shown, so the fault is not reported twice.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Fail connect with transceiver.");
}

} // namespace
} // namespace zepha::test
