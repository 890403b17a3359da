// The two-tone editor's own transfer against the emulated radio, under the virtual clock.
#include "two_tone_window_fixture.h"

#include "link/file_dialog.h"

#include <QProgressBar>

namespace zepha::test {
namespace {

// Adds to the window fixture a record of the progress bar's values, so that each test can check
// the order of the percentages a transfer reports.
class TwoToneTransfer : public TwoToneWindowTest {
protected:
    void SetUp() override {
        TwoToneWindowTest::SetUp();
        // The handler is connected after the base SetUp, so the record holds only values set after
        // the window is open.
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                         [this](int v) { percents.push_back(v); });
    }

    // Each value the progress bar took, in the order it took them.
    std::vector<int> percents;
};

TEST_F(TwoToneTransfer, ReadFillsTheWindowAndTheStatusBar) {
    // Zeroes the 48 sixteen-byte rows of the two-tone area, 0x2D00 to 0x3000, so only the bytes
    // put below are non-zero.
    std::fill(radio.memory().begin() + 0x2D00, radio.memory().begin() + 0x3000, 0);
    // Tones are little-endian hertz: 0xDC, 0x05 is 0x05DC, which is 1500; 0xC4, 0x09 is 0x09C4,
    // which is 2500.
    putRadio(0x2D00, {0xDC, 0x05, 0, 0, 0, 0, 0, 0, 0xC4, 0x09}); // code 1: 1500 and 2500 Hz
    putRadio(0x2DE0, {0x2B, 0x01});                               // code 15: 299 Hz, shown empty
    putRadio(0x2DF0, {10, 150, 2});                               // times: 100, 1000 (last), 20
    // Decode entries are three bytes each: pair, response and alert. Pair 12 and alert 17 lie past
    // their lists, so the window shows those cells empty.
    putRadio(0x2E10,
             {3, 1, 0, 12, 2, 17}); // code 2: B-A Alert 0; no pair; then two entries of zeros
    putRadio(0x2F00, {0xE8, 0x03, 0xB8, 0x0B}); // code 1: A 1000, B 3000
    putRadio(0x2FF0, {200});                    // reset: last item
    // The channel image is copied here so that the end of the test can show a read never touches
    // it.
    const MemImage image = state->Mem_Image;
    // Leaves decode code 7 current, so the later check proves that a read makes code 1 current
    // again.
    clickTab(w->TabStrip1, 2);
    clickCode(w->MSF_Decode, 7);

    click(w->Command_read);
    // The transfer runs on the virtual clock. Until the clock runs, only the starting caption and
    // the progress bar are in place.
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    EXPECT_TRUE(w->ProgressBar1->Visible());
    ASSERT_TRUE(clock.runUntilIdle());

    EXPECT_EQ(encRow(1), (std::vector<QString>{"1500.0", "2500.0"}));
    EXPECT_EQ(encRow(15), (std::vector<QString>{"", ""}));
    EXPECT_EQ(encRow(2), (std::vector<QString>{"", ""}));
    EXPECT_EQ((std::vector<QString>{w->Combo_Enc_ys1->Text(), w->Combo_Enc_ys2->Text(),
                                    w->Combo_enc_ys3->Text(), w->Combo_Dec_Res_Time->Text()}),
              (std::vector<QString>{"100", "1000", "20", "8000"}));
    EXPECT_EQ(decRow(2), (std::vector<QString>{"B-A", "1.Alert", "0", "", "2.Transpond", "", "A-B",
                                               "0.None", "0", "A-B", "0.None", "0"}));
    // Code 1 is current again, its tones in the boxes.
    EXPECT_EQ(w->Cur_Dec_Code(), 0);
    EXPECT_EQ(boxes(), (std::vector<QString>{"1000.0", "3000.0", "", ""}));
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "1 Decode 2 Tone Frequency");

    EXPECT_EQ((std::vector<QString>{panel(2), panel(4), panel(6), panel(8), panel(10)}),
              (std::vector<QString>{"EMU-01", "250101--000001--0001", "21.07.3.5", " 136-- 174 MHZ",
                                    " 400-- 479 MHZ"}));
    EXPECT_EQ((std::vector<double>{state->Band_A_Low, state->Band_A_High, state->Band_B_Low,
                                   state->Band_B_High, state->Freq_Low, state->Freq_High}),
              (std::vector<double>{136, 175, 400, 480, 136, 175}));
    // The read reports eleven steps and ends at 100.
    EXPECT_EQ(percents, (std::vector<int>{23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read Signal parameters in gear. ");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    // The serial line is closed once the read is over.
    EXPECT_FALSE(lines.back()->isOpen());
    EXPECT_EQ(state->Mem_Image, image) << "the channels' image is not the editor's";
}

TEST_F(TwoToneTransfer, WriteSendsTheRowsAsTheyWereWhenPressed) {
    typeEncode(4, 1, "1234");
    // Clicking another cell commits 1234 into cell (4,1). The editor is then left open over cell
    // (4,2).
    clickCell(w->MSF_Encode, 4, 2);           // leaves the cell: taken
    QTest::keyClicks(w->Text_Encode, "2222"); // open, not yet taken: goes with the write
    const MemImage image = state->Mem_Image;
    const auto before = radio.memory();

    click(w->Command_Write);
    // Pressing Write commits the edit that was still open before anything is sent.
    EXPECT_EQ(encRow(4), (std::vector<QString>{"1234.0", "2222.0"}));
    // 300 ms into the write, the transfer is still running, so the edits below happen
    // mid-transfer.
    clock.advance(300);
    // Edits during the write do not reach the radio.
    typeEncode(4, 1, "2999");
    clickCell(w->MSF_Encode, 5, 1);
    ASSERT_TRUE(clock.runUntilIdle());

    SignalRows want = twoToneDefaultRows();
    // 1234 is 0x04D2 and 2222 is 0x08AE, each little-endian at bytes 0-1 and 8-9 of row 3.
    want[3] = {0xD2, 0x04, 0, 0, 0, 0, 0, 0, 0xAE, 0x08, 0, 0, 0, 0, 0, 0}; // 1234, 2222
    const SignalRows got = radioRows(radio.memory(), 0x2D00, 48);
    for (std::size_t r = 0; r < want.size(); ++r)
        EXPECT_EQ(got[r], want[r]) << "row " << r;
    // Bytes outside the two-tone area are left as they were.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x2D00, radio.memory().begin()));
    EXPECT_TRUE(std::equal(before.begin() + 0x3000, before.end(), radio.memory().begin() + 0x3000));
    EXPECT_EQ(percents.front(), 2);
    EXPECT_EQ(percents.back(), 97);
    // The write ends at 97 and the bar stays there; unlike the read, it never reaches 100.
    EXPECT_EQ(w->ProgressBar1->Value(), 97);
    EXPECT_EQ(w->Label_tr_count->Caption(), "Complete writing Signal parameters ");
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"Complete writing Signal parameters to the transceiver.",
                                    "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_EQ(state->Mem_Image, image);
}

TEST_F(TwoToneTransfer, FailureIsReportedInTheWindowOnly) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        // -1 selects Chinese, 0 English.
        state->Lang_Chn = chinese ? -1 : 0;
        prompts.clear();
        radio.faults.silent = true;
        // A panel text set beforehand shows that a failed read leaves the main window's status bar
        // alone.
        main->setPanelText(2, "kept");
        const std::size_t closes = lines.back()->closedAt().size();
        click(w->Command_read);
        ASSERT_TRUE(clock.runUntilIdle());
        // A failed read closes the line four more times.
        EXPECT_EQ(lines.back()->closedAt().size(), closes + 4);
        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{
                      {chinese ? "与对讲机联络失败 ！" : "Fail connect with transceiver.",
                       chinese ? "操作提示" : "Operate prompt", PromptIcon::Warning}}));
        EXPECT_EQ(w->ProgressBar1->Value(), 0);
        EXPECT_EQ(w->Label_tr_count->Caption(),
                  chinese ? "与对讲机通讯故障 ！" : "Communication fault.");
        EXPECT_EQ(panel(2), "kept");
        EXPECT_FALSE(w->busy());
    }
}

TEST_F(TwoToneTransfer, WithoutAPortTheWriteHasStillTakenTheEdit) {
    portPresent = false;
    // The window is unloaded and opened again so that it is built without a port.
    main->host().Unload(forms::frm_2tone);
    w = open();
    ASSERT_NE(w, nullptr);
    typeEncode(6, 2, "777");
    click(w->Command_Write);
    // Stage row 5, bytes 8-9, is encode code 6's second tone. 777 is 0x0309, stored little-endian,
    // so the edit was committed even though the write failed.
    EXPECT_EQ(std::vector<int>({w->stage()(5, 8), w->stage()(5, 9)}),
              std::vector<int>({0x09, 0x03}));
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Communication Port Open Error ！",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    // The progress bar is never shown when the port cannot be opened.
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_FALSE(w->busy());
}

} // namespace
} // namespace zepha::test
