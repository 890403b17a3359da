// The options editor's own transfer and option file, which no control offers: driven directly.
#include "link/file_request.h"
#include "option_window_fixture.h"

#include "shell/handshake.h"
#include "support/file_requests.h"
#include "support/file_text.h"

#include <QProgressBar>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zepha::test {
namespace {

using Wire = std::vector<std::uint8_t>;

class OptionTransfer : public OptionWindowTest {
protected:
    void SetUp() override {
        OptionWindowTest::SetUp();
        w = open();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                         [this](int v) { percents.push_back(v); });
    }
    Wire entry() const {
        return Wire(state->Comm_Handshake.begin(), state->Comm_Handshake.begin() + 8);
    }
    bool imageMatchesRadio(int firstRow, int lastRow) const {
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = 0; c < 16; ++c)
                if (state->Mem_Image(r, c) != radio.memory()[static_cast<std::size_t>(r * 16 + c)])
                    return false;
        return true;
    }

    frm_option* w = nullptr;
    std::vector<int> percents;
};

TEST_F(OptionTransfer, ReadBringsTheOptionAreaIntoTheWindow) {
    w->Command_read_Click();
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    EXPECT_TRUE(w->ProgressBar1->Visible());
    ASSERT_TRUE(clock.runUntilIdle());

    // No 0x06 goes out in front of the first request: the radio answers it in that place.
    Wire wire = entry();
    for (int a = 0x0E00; a <= 0x0F00; a += 0x40)
        wire.insert(wire.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    EXPECT_EQ(lines.back()->sentBytes(), wire);
    EXPECT_FALSE(lines.back()->isOpen());

    EXPECT_TRUE(imageMatchesRadio(224, 243));
    EXPECT_EQ(w->Text_Freq_a->Text(), "146.52000");
    EXPECT_EQ(w->Combo_t_ctdcs_a->Text(), "88.5");
    EXPECT_EQ(w->Combo_Offset_A->Text(), "00.600MHZ");
    EXPECT_EQ(w->Text_Freq_b->Text(), "433.50000");
    EXPECT_TRUE(w->Option_chann->Value());

    // The identification frame (136 to 174 MHz) gives band A's limits, one above its last
    // MHz, the channel limits and panel 7; band B's limits are those of the band its record
    // names (UHF).
    EXPECT_EQ((std::vector<double>{state->vfoBandA.low, state->vfoBandA.high, state->Freq_Low,
                                   state->Freq_High, state->vfoBandB.low, state->vfoBandB.high}),
              (std::vector<double>{136, 175, 136, 175, 400, 520}));
    EXPECT_EQ(panel(7), " 136-- 174 MHZ");
    EXPECT_EQ(panel(2), "Connect well with radio.");
    EXPECT_EQ(percents, (std::vector<int>{50, 66, 83, 100}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read optional parameters in gear. ");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
}

// A VFO frequency the radio holds outside its band, or not as digits, is put right as it comes
// in; everything else of the read stays as the radio sent it.
TEST_F(OptionTransfer, ReadPutsTheRadiosOwnVfoFrequencyIntoItsBand) {
    putRadio(0x0F08, {1, 8, 5, 0, 0, 0, 0, 0}); // side A, VHF: 185 MHz
    putRadio(0x0F1A, {0});
    putRadio(0x0F28, {4, 3, 3, 0xFF, 5, 0, 0, 0}); // side B, UHF: no frequency
    putRadio(0x0F3A, {1});
    std::vector<int> expected;
    for (int a = 0x0F00; a < 0x0F40; ++a)
        expected.push_back(radio.memory()[static_cast<std::size_t>(a)]);
    const std::vector<int> a = {1, 7, 9, 6, 2, 5, 0, 0}; // the band's top: 179.625 MHz
    const std::vector<int> b = {4, 0, 0, 0, 2, 5, 0, 0}; // the band's default: 400.025 MHz
    std::copy(a.begin(), a.end(), expected.begin() + 8);
    std::copy(b.begin(), b.end(), expected.begin() + 32 + 8);

    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(rowBytes(240, 243), expected);
    EXPECT_TRUE(imageMatchesRadio(224, 239));
    EXPECT_EQ(w->Text_Freq_a->Text(), "179.62500");
    EXPECT_EQ(w->Text_Freq_b->Text(), "400.02500");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete reading the data from transceiver."});
}

// Band A's limits are the range the identification gives, whatever band the radio's record A
// names; band B's follow the band its record names.
TEST_F(OptionTransfer, ReadGivesBandATheIdentificationsRange) {
    radio.faults.identFrame = {0xAA, 1, 0x44, 1, 0x48, 0x00, 0x00, 0xDD}; // 144 to 148 MHz
    putRadio(0x0F00 + 26, {1});                                           // record A: UHF
    putRadio(0x0F08, {4, 3, 5, 0, 0, 0, 0, 0});                           // 435 MHz
    putRadio(0x0F20 + 26, {0});                                           // record B: VHF
    putRadio(0x0F28, {1, 4, 5, 0, 0, 0, 0, 0});                           // 145 MHz
    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(w->Combo_Band_A->Text(), "UHF");
    EXPECT_EQ((std::vector<double>{state->vfoBandA.low, state->vfoBandA.high, state->Freq_Low,
                                   state->Freq_High, state->vfoBandB.low, state->vfoBandB.high}),
              (std::vector<double>{144, 149, 144, 149, 130, 180}));
    EXPECT_EQ(panel(7), " 144-- 148 MHZ");
}

TEST_F(OptionTransfer, WriteSendsEachRowToItsOwnAddress) {
    for (int r = 224; r <= 244; ++r)
        for (int c = 0; c < 16; ++c)
            state->Mem_Image(r, c) = static_cast<Int16>((r * 7 + c) & 0xFF);
    const MemImage sent = state->Mem_Image;

    w->Command_Write_Click();
    clock.advance(300);
    state->Mem_Image(244, 0) = 0x99; // an edit during the write is not mixed in
    ASSERT_TRUE(clock.runUntilIdle());

    Wire wire = entry();
    for (int r = 224; r <= 244; ++r) {
        const int a = r * 16;
        wire.insert(wire.end(), {0x58, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x10});
        for (int c = 0; c < 16; ++c)
            wire.push_back(static_cast<std::uint8_t>(sent(r, c)));
    }
    EXPECT_EQ(lines.back()->sentBytes(), wire);
    // The current-channel row lands at 0x0E70 and leaves the VFO record at 0x0F00 alone.
    for (int r : {231, 240, 244})
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(radio.memory()[static_cast<std::size_t>(r * 16 + c)], sent(r, c))
                << "row " << r;

    std::vector<int> fives;
    for (int p = 5; p <= 100; p += 5)
        fives.push_back(p);
    EXPECT_EQ(percents, fives);
    EXPECT_EQ(w->Label_tr_count->Caption(), "Complete writing optional parameters ");
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"Complete writing optional parameters to the transceiver.",
                                    "Operate Prompt", PromptIcon::Warning}}));
}

TEST_F(OptionTransfer, SilentRadioIsTriedOnceMoreThenReported) {
    radio.faults.silent = true;
    std::int64_t reportedAt = -1;
    prompts.whileShown = [&](const Prompt&) { reportedAt = clock.now(); };
    const MemImage before = state->Mem_Image;
    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());

    // Eight bytes 20 ms apart from 15 ms on, a second after the last the port closes; 1500 ms
    // later the same again, from the entry code.
    const auto& sent = lines.back()->sent();
    ASSERT_EQ(sent.size(), 16u);
    EXPECT_EQ(sent[0].at, 15);
    EXPECT_EQ(sent[7].at, 155);
    EXPECT_EQ(sent[8].at, 1155 + 1500 + 15);
    EXPECT_EQ(lines.back()->sentBytes(), [&] {
        Wire twice = entry();
        const Wire once = entry();
        twice.insert(twice.end(), once.begin(), once.end());
        return twice;
    }());
    EXPECT_EQ(lines.back()->closedAt(), (std::vector<std::int64_t>{1155, 3810}));

    EXPECT_EQ(reportedAt, 3810 + 1500);
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Fail connect with transceiver.",
                                                     "Operate prompt", PromptIcon::Warning}}));
    EXPECT_EQ(panel(2), "Communication fault.");
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(state->Mem_Image, before);
}

TEST_F(OptionTransfer, MissingPortStartsNothing) {
    portPresent = false;
    main->Language_chn_Click();
    w = open(); // a fresh window, on a port that is not there
    prompts.clear();
    w->Label_tr_count->setCaption("before");
    w->Command_Write_Click();
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"通讯端口打开错误，请正确设置通讯端口 ！",
                                                     "操作提示", PromptIcon::Warning}}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "before");
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(state->Port_Err, -1);

    main->Language_eng_Click();
    prompts.clear();
    w->Command_read_Click();
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Communication Port Open Error ！",
                                                     "Operate Prompt", PromptIcon::Warning}}));
}

// ---- Option file ----

class OptionFile : public OptionTransfer {
protected:
    void SetUp() override {
        OptionTransfer::SetUp();
        // A folder of each test's own: the tests run side by side.
        ASSERT_TRUE(temp.isValid());
        dir = temp.path().toStdString();
        path = (dir / "options.dat").string();
    }
    // Image rows 0..495 as the file holds them, written out by hand.
    std::string expectedText() const {
        std::string t;
        for (int r = 0; r < 496; ++r) {
            for (int c = 0; c < 16; ++c)
                t += " " + std::to_string(state->Mem_Image(r, c)) + " ";
            t += "\r\n";
        }
        return t;
    }

    QTemporaryDir temp;
    std::filesystem::path dir;
    std::string path;
};

TEST_F(OptionFile, SaveWritesRowsZeroTo495AndLoadBringsThemBack) {
    for (int r : {0, 100, 231, 495})
        for (int c = 0; c < 16; ++c)
            state->Mem_Image(r, c) = static_cast<Int16>((r + c * 13) & 0xFF);
    state->Mem_Image(496, 0) = 7; // beyond the file
    state->File_Name = path;
    w->Save_To_File();
    EXPECT_EQ(readAll(path), expectedText());
    EXPECT_EQ(w->Label_tr_count->Caption(), "Store  parameter in gear.");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete storing  parameter.",
                                                     "Operate prompt", PromptIcon::Warning}}));

    const MemImage saved = state->Mem_Image;
    for (int r : {0, 231, 495})
        state->Mem_Image(r, 5) = 1;
    vfoA(8) = 2;
    w->Disp_Option(*state);
    ASSERT_EQ(w->Text_Freq_a->Text(), "236.02500");
    prompts.clear();
    w->Load_From_File();
    EXPECT_EQ(state->Mem_Image, saved);
    EXPECT_EQ(w->Text_Freq_a->Text(), "136.02500");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Succeed fold the parameter from file.",
                                                     "Operate prompt", PromptIcon::Warning}}));
}

// A bad file is refused through the Open dialog, changing nothing (BadFilesInWindows); a save
// that cannot be written says so, and not that it is done.
TEST_F(OptionFile, ASaveThatCannotBeWrittenSaysSo) {
    state->File_Name = dir.string();
    prompts.clear();
    w->Label_tr_count->setCaption("");
    w->Save_To_File();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_NE(prompts.shown()[0].text, "Complete storing  parameter.");
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
}

// A request is served only by the window whose dialog raised it, and not while its transfer
// runs.
TEST_F(OptionFile, RequestsAreServedOnlyForTheWindowsOwnDialog) {
    EXPECT_EQ(w->Timer4->Interval(), 0) << "the poll never runs by itself";

    test::raiseForAnother(*state, FileRequest::Save, path, "frm_2tone"); // another editor's dialog
    w->Timer4_Timer();
    EXPECT_EQ(state->File_Save_Req, -1);
    EXPECT_FALSE(std::filesystem::exists(path));

    w->Show_Save_Dialog();
    ASSERT_TRUE(main->host().isLoaded(forms::Form_save_menu));
    test::raiseFor(*state, FileRequest::Save, path, w);
    w->Command_read_Click();
    w->Timer4_Timer();
    EXPECT_EQ(state->File_Save_Req, -1) << "not while the transfer runs";
    ASSERT_TRUE(clock.runUntilIdle());
    prompts.clear();

    w->Timer4_Timer();
    EXPECT_EQ(state->File_Save_Req, -1) << "the two-tone editor's request still waits";
    EXPECT_EQ(readAll(path), expectedText());
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing  parameter."});

    test::raiseFor(*state, FileRequest::Open, path, w);
    w->Timer4_Timer();
    EXPECT_EQ(state->File_Open_Req, 0);
    EXPECT_EQ(promptTexts().back(), "Succeed fold the parameter from file.");
}

} // namespace
} // namespace zepha::test
