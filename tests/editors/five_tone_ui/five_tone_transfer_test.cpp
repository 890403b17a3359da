// The five-tone editor's own transfer against the emulated radio, under the virtual clock.
#include "five_tone_window_fixture.h"

#include <QProgressBar>

namespace zepha::test {
namespace {

// Fixture for the editor's own read and write against the emulated radio: it records every value
// the progress bar takes, and framesSent picks out the addresses of the frames that went out on
// the newest line.
class FiveToneTransfer : public FiveToneWindowTest {
protected:
    void SetUp() override {
        FiveToneWindowTest::SetUp();
        // Connected after the base SetUp, which supplies `w`; percents therefore holds every step
        // of a transfer in order, which the tests check through its first and last values.
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                         [this](int v) { percents.push_back(v); });
    }
    // The addresses of the frames the editor sent with the given letter and length byte.
    std::vector<int> framesSent(std::uint8_t letter, std::uint8_t length, std::size_t size) const {
        // Reads only the last `size` bytes of each frame: the letter, the address high and low
        // bytes, then the length. For example, a frame ending 'S', 0x24, 0x40, 0x40 matches letter
        // 'S' and length 0x40, and yields 0x2440. Frames shorter than `size` are skipped.
        std::vector<int> at;
        for (const auto& sent : lines.back()->sent()) {
            const auto& b = sent.bytes;
            if (b.size() >= size && b[b.size() - size] == letter &&
                b[b.size() - size + 3] == length)
                at.push_back(b[b.size() - size + 1] << 8 | b[b.size() - size + 2]);
        }
        // The addresses come back in the order they were sent, repeats included, so a comparison
        // checks both the order and the count.
        return at;
    }

    std::vector<int> percents;
};

TEST_F(FiveToneTransfer, ReadAsksFrom2400AndFillsTheWindow) {
    // The whole area starts as 0xFF, so every byte the test does not set shows up as no digit or
    // as a list position past its end.
    std::fill(radio.memory().begin() + 0x2000, radio.memory().begin() + 0x2900, 0xFF);
    putRadio(0x2410, {255, 16, 3}); // CCIR2: 2550 ms, no group digit, repeat 3
    putRadio(0x2500,
             {1, 2, 3, 255, 255, 10, 11, 12, 13, 14, 255, 255, 255, 255, 255, 12}); // code 1
    putRadio(0x2600, {9, 8, 7, 6, 5});  // its transpond code
    putRadio(0x26F0, {150, 40, 20, 0}); // delays: last item, 400, 200, 0
    putRadio(0x2710,
             {1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 14}); // code 2
    putRadio(0x2810,
             {0, 0, 0, 0, 0, 3, 9, 255, 9, 31, 0, 0, 4, 1}); // functions and masks of code 2
    putRadio(0x2800, {255, 255, 255, 255, 255, 255, 255, 255, 6, 0, 0, 0, 0, 0}); // masks of code 1
    putRadio(0x28F0, {90, 7, 1, 30}); // reset last, replies on, reply delay last
    // Copied so that the test can show the read leaves the channels' memory image alone.
    const MemImage image = state->Mem_Image;
    clickTab(w->TabStrip1, 3);
    clickCode(w->MSF_Decode, 7);
    // Snapshot of the staged rows before the read; rows 0-63, the tone tables, must still match it
    // afterwards.
    const five_tone::Tone5Stage stage = w->stage();

    click(w->Command_read);
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    // Drives the virtual clock until the whole transfer and its closing prompt have finished.
    ASSERT_TRUE(clock.runUntilIdle());

    std::vector<int> blocks;
    // Twenty 64-byte blocks from 0x2400 to 0x28C0 make 1280 bytes, which is rows 64 to 143 (0x2400
    // = 0x2000 + 16 * 64).
    for (int k = 0; k < 20; ++k)
        blocks.push_back(0x2400 + 64 * k);
    EXPECT_EQ(framesSent('S', 0x40, 4), blocks);
    EXPECT_EQ(row(w->MSF_Chann, 2), (std::vector<QString>{"2550", " ", "3"}));
    EXPECT_EQ(w->MSF_Chann->TextMatrix(2, 0), "CCIR2") << "the names stay";
    EXPECT_EQ(row(w->MSF_Encode, 1),
              (std::vector<QString>{"123  ", "ABCDE", "", "98765", "CCITT"}));
    EXPECT_EQ(row(w->MSF_Encode, 15)[4], "");
    EXPECT_EQ((std::vector<QString>{w->Combo_Enc_ys1->Text(), w->Combo_Enc_ys2->Text(),
                                    w->Combo_enc_ys3->Text(), w->Combo_Enc_ys4->Text(),
                                    w->Combo_Dec_Res_Time->Text(), w->Combo_Dec_Back_Time->Text()}),
              (std::vector<QString>{"1000", "400", "200", "0", "8000", "2500"}));
    EXPECT_EQ(row(w->MSF_Decode, 2),
              (std::vector<QString>{"MODAT", "12345", "3.Monitor", "", "", "", "", "00000"}));
    EXPECT_EQ(w->Check_Dec_back->Value(), 1);
    EXPECT_EQ(w->Check_Dec_Bcl->Value(), 1);
    EXPECT_TRUE(w->Check_Dec_Bcl->isEnabled()) << "follows the reply box";
    EXPECT_EQ(stagedMasks(1), (std::vector<int>{9, 31, 0, 0, 4, 1}));
    // Code 1 is current again, its actions in the boxes.
    EXPECT_EQ(w->Cur_Dec_Code(), 0);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "Execute after Code 1 Decode Succeeded ");
    // Mask 6 at 0x2808 is the action mask of frame 1 of code 1. It has bits 2 and 4 set, so only
    // LED and CTRL of frame 1 are ticked.
    std::vector<int> code1(27, 0);
    code1[1] = code1[2] = 1;
    EXPECT_EQ(boxes(), code1);

    EXPECT_EQ(panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(percents.front(), 14);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read Signal parameters in gear. ");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_EQ(state->Mem_Image, image) << "the channels' image is not the editor's";
    // What was read stays staged for the next Write; the tone tables are never read.
    for (int r = 0; r < 144; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(w->stage()(r, c),
                      r < 64 ? stage(r, c)
                             : radio.memory()[static_cast<std::size_t>(0x2000 + 16 * r + c)])
                << r << "," << c;
}

TEST_F(FiveToneTransfer, WriteSends144RowsAsTheyWereWhenPressed) {
    clickTab(w->TabStrip1, 2);
    typeEncode(3, 1, "1F2E3");
    clickCell(w->MSF_Encode, 3, 4);
    // Left open in the box, this edit must still reach the radio with the Write.
    QTest::keyClicks(w->Text_Encode, "00001"); // open, not yet taken: goes with the write
    const MemImage image = state->Mem_Image;
    const auto before = radio.memory();

    click(w->Command_Write);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(3, 4), "00001");
    // Partway through the transfer; the edits after this point must not change what is sent.
    clock.advance(300);
    // Edits during the write do not reach the radio.
    typeEncode(3, 1, "77777");
    clickCell(w->MSF_Encode, 4, 1);
    ASSERT_TRUE(clock.runUntilIdle());

    std::vector<int> rows;
    for (int r = 0; r < 144; ++r)
        rows.push_back(0x2000 + 16 * r);
    // Each of the 144 rows goes out once, 16 bytes at 0x2000 + 16 * r, ending at 0x28F0.
    EXPECT_EQ(framesSent('X', 0x10, 20), rows);
    SignalRows want = fiveToneDefaultRows();
    // Encode code 3: frame 1 1F2E3, no standard; its transpond code 00001.
    want[82] = {1, 15, 2, 14, 3, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    want[98] = {0, 0, 0, 0, 1, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    const SignalRows got = radioRows(radio.memory(), 0x2000, 144);
    for (std::size_t r = 0; r < want.size(); ++r)
        EXPECT_EQ(got[r], want[r]) << "row " << r;
    // Bytes before 0x2000 and from 0x2900 on are compared with the copy taken before the Write.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x2000, radio.memory().begin()));
    EXPECT_TRUE(std::equal(before.begin() + 0x2900, before.end(), radio.memory().begin() + 0x2900));
    // The write's bar stops at 99, whereas the read's bar reaches 100.
    EXPECT_EQ(percents.back(), 99);
    EXPECT_EQ(w->ProgressBar1->Value(), 99);
    EXPECT_EQ(w->Label_tr_count->Caption(), "Complete writing Signal parameters ");
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"Complete writing Signal parameters to the transceiver.",
                                    "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_EQ(state->Mem_Image, image);
}

} // namespace
} // namespace zepha::test
