/*
 * Checks ProgramState right after initStartupState. The image must be blank apart from the
 * defaulted rows, and the memory-map constants must tie image rows to the right radio addresses.
 * The scalar settings and tables must hold their start values, and running start-up again must
 * give the same state.
 */
#include "app/startup.h"
#include "shell/handshake.h"
#include "shell/memory_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace zepha {
namespace {

class StartupState : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }
    ProgramState s;
};

TEST_F(StartupState, ImageIsBlankExceptTheDefaults) {
    // Rows that some default routine writes. The blank check below skips them.
    auto defaulted = [](int r) {
        return memmap::Option_Rows.contains(r) || memmap::Vfo_Rows.contains(r) ||
               memmap::Dtmf_Default_Rows.contains(r);
    };
    // The scan runs past the radio area. Rows 0..495, columns 0..15 start as 255, and every cell
    // beyond those limits starts as 0.
    for (int r = 0; r <= 600; ++r) {
        for (int c = 0; c <= 50; ++c) {
            if (r <= 495 && c <= 15 && defaulted(r))
                continue;
            const int expected = (r <= 495 && c <= 15) ? 255 : 0;
            ASSERT_EQ(s.Mem_Image(r, c), expected) << "row " << r << " col " << c;
        }
    }
    // Option bytes without a default are 0; VFO bytes the defaults do not write stay blank.
    for (int i : {33, 34, 35, 36, 37, 38, 39, 40, 41, 57, 58, 59, 60, 61, 62, 63})
        EXPECT_EQ(s.Mem_Image(226 + i / 16, i % 16), 0) << "option byte " << i;
    // Unlike option bytes without a default, which start at 0, the first eight bytes of each VFO
    // record and record byte 27 keep the blank 255.
    for (int row : {240, 242})
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(s.Mem_Image(row, c), 255) << row << "," << c;
    EXPECT_EQ(s.Mem_Image(241, 11), 255);
    EXPECT_EQ(s.Mem_Image(243, 11), 255);
    // Radio address 0x0E4E, option byte 46: the channel total.
    EXPECT_EQ(s.Mem_Image(memmap::rowOf(0x0E4E), memmap::colOf(0x0E4E)), 128);
    // 0x0E4E / 16 is row 228 with remainder 14, so this is the same byte, and it also matches
    // Chann_Total.
    EXPECT_EQ(s.Mem_Image(228, 14), s.Chann_Total);
}

// Where each area of the radio sits in the image, by its radio addresses.
TEST(MemoryMap, AreasSitAtTheirRadioAddresses) {
    // An area of rows first..last covers radio addresses first * 16 to last * 16 + 15. For
    // example, option rows 226..229 give 0x0E20..0x0E5F.
    const struct {
        const char* area;
        memmap::RowRange rows;
        int firstAddress, lastAddress;
    } areas[] = {
        {"channels", memmap::Chann_Rows, 0x0000, 0x07FF},
        {"DTMF block", memmap::Dtmf_Rows, 0x0B00, 0x0CBF},
        {"DTMF defaults", memmap::Dtmf_Default_Rows, 0x0B00, 0x0CFF},
        {"calibration prelude", {memmap::Prelude_Row, memmap::Prelude_Row}, 0x0CF0, 0x0CFF},
        {"option block", memmap::Option_Rows, 0x0E20, 0x0E5F},
        {"current channels", {memmap::Cur_Chann_Row, memmap::Cur_Chann_Row}, 0x0E70, 0x0E7F},
        {"VFO records", memmap::Vfo_Rows, 0x0F00, 0x0F3F},
        {"VFO A", {memmap::Vfo_A_Row, memmap::Vfo_A_Row + 1}, 0x0F00, 0x0F1F},
        {"VFO B", {memmap::Vfo_B_Row, memmap::Vfo_B_Row + 1}, 0x0F20, 0x0F3F},
        {"channel names", memmap::Name_Rows, 0x1000, 0x17FF},
        {"radio rows", memmap::Image_Radio_Rows, 0x0000, 0x1EFF},
        {"whole-radio read", memmap::Whole_Read_Rows, 0x0000, 0x17FF},
    };
    for (const auto& a : areas) {
        SCOPED_TRACE(a.area);
        EXPECT_EQ(a.rows.first * 16, a.firstAddress);
        EXPECT_EQ(a.rows.last * 16 + 15, a.lastAddress);
    }
    EXPECT_EQ(memmap::Chann_Count, 128);
    EXPECT_EQ(memmap::Option_Address, 0x0E20);
    EXPECT_EQ(memmap::Option_Bytes, 64);
    EXPECT_EQ(memmap::Adj_Address, 0x1F00);
    // 0x1800 bytes are rows 0..383, the same span as the whole-radio read rows.
    EXPECT_EQ(memmap::Whole_Read_Blocks * 64, 0x1800);
    // Rows that travel: the whole-radio write in its order, and the two data files.
    const std::pair<int, int> write[] = {{0, 128}, {160, 206}, {224, 232}, {240, 244}, {256, 384}};
    // Both the count and the order of the write ranges are checked, entry by entry.
    ASSERT_EQ(std::size(memmap::Whole_Write_Ranges), std::size(write));
    for (std::size_t i = 0; i < std::size(write); ++i) {
        EXPECT_EQ(memmap::Whole_Write_Ranges[i].first, write[i].first) << i;
        EXPECT_EQ(memmap::Whole_Write_Ranges[i].last, write[i].second) << i;
    }
    EXPECT_EQ(memmap::Chann_File_Rows, 481);
    EXPECT_EQ(memmap::Menu_File_Rows, 496);
}

TEST_F(StartupState, SettingsAndTables) {
    EXPECT_EQ(s.Soft_Ver, "Ver13.04.11");
    EXPECT_EQ(s.Lang_Chn, 0);
    EXPECT_EQ(s.Model_Index, 3);
    EXPECT_EQ(s.Chann_Total, 128);
    EXPECT_EQ(s.Comm_Port, 1);
    EXPECT_EQ(s.Freq_Low, 400);
    EXPECT_EQ(s.Freq_High, 471);
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place.
    EXPECT_DOUBLE_EQ(s.Tone2_Ratio, 0.000434028);
    // The working calibration starts equal to its defaults.
    EXPECT_EQ(s.Adj_Data, s.Adj_Def);
    EXPECT_EQ(s.Adj_Def(4, 0), 26);
    // Item 2210 is the last item of the pick list, the last inverted DCS code.
    EXPECT_EQ(s.Tone_List[2210], "D754I");
    EXPECT_EQ(s.About_Ok_Caption, "Confirm");
    EXPECT_EQ(s.Opt_Offset_chann_total, 46);
    // The handshake starts with the seven entry bytes, followed by 0x02 and two zeros.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.Comm_Handshake[static_cast<std::size_t>(i)],
                  Comm_Entry_Code[static_cast<std::size_t>(i)]);
    EXPECT_EQ(s.Comm_Handshake[7], 0x02);
    EXPECT_EQ(s.Comm_Handshake[8], 0);
    EXPECT_EQ(s.Comm_Handshake[9], 0);
    EXPECT_NE(Comm_Entry_Code, Alt_Entry_Code);
    EXPECT_EQ(Alt_Handshake[7], 0x02);
    // Everything nothing at start-up writes stays clear.
    EXPECT_EQ(s.File_Open_Req, 0);
    EXPECT_EQ(s.Chann_Loaded, 0);
    // The band limits of the bands the default VFO records name: side A VHF, side B UHF.
    EXPECT_EQ(
        (std::vector<double>{s.vfoBandA.low, s.vfoBandA.high, s.vfoBandB.low, s.vfoBandB.high}),
        (std::vector<double>{130, 180, 400, 520}));
}

// One run on the fixture and two runs on a fresh state must agree, so start-up does not build on
// what is already there.
TEST_F(StartupState, RunningItAgainGivesTheSameState) {
    ProgramState again;
    initStartupState(again);
    initStartupState(again);
    EXPECT_EQ(again.Mem_Image, s.Mem_Image);
    EXPECT_EQ(again.Adj_Data, s.Adj_Data);
    EXPECT_EQ(again.Tone_Name, s.Tone_Name);
}

} // namespace
} // namespace zepha
