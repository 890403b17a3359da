/*
 * Checks the bytes that initStartupState and the separate default routines put into ProgramState's
 * image, where Mem_Image(row, col) addresses one byte of a 16-byte row. Each Defaults test starts
 * from a fresh initStartupState in SetUp. Several tests then fill an area with a marker such as
 * 0xA5, run one routine, and check which bytes it rewrote and which it kept. The option block, VFO
 * records, DTMF rows, calibration defaults and current-channel repair are covered this way. The
 * PowerOnChars tests check the character codes for power-on text in both directions.
 */
#include "app/startup.h"
#include "editors/calibration/adj_default.h"
#include "editors/dtmf/dtmf_default.h"
#include "editors/options/option_default.h"
#include "link/whole_radio.h"
#include "shell/option_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace zepha {
namespace {

class Defaults : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }
    // Option byte i lives at row 226 + i / 16, column i % 16, so option(46) reads row 228, column
    // 14.
    int option(int i) const { return s.Mem_Image(226 + i / 16, i % 16); }
    ProgramState s;
};

TEST_F(Defaults, OptionOffsetsAndValues) {
    // Every named option byte with its offset and default, in block order.
    const struct {
        // A member pointer lets one table check both the offset field stored in the state and the
        // default found at that offset.
        Int16 ProgramState::*offset;
        int byte, value;
    } cases[] = {
        {&ProgramState::Opt_Offset_tdr, 0, 0},
        {&ProgramState::Opt_Offset_01, 1, 0},
        {&ProgramState::Opt_Offset_Tdr_ab, 2, 0},
        {&ProgramState::Opt_Offset_03, 3, 2},
        {&ProgramState::Opt_Offset_sql, 4, 4},
        {&ProgramState::Opt_Offset_05, 5, 0},
        {&ProgramState::Opt_Offset_tot, 6, 3},
        {&ProgramState::Opt_Offset_save, 7, 4},
        {&ProgramState::Opt_Offset_vox, 8, 0},
        {&ProgramState::Opt_Offset_09, 9, 0},
        {&ProgramState::Opt_Offset_10, 10, 0},
        {&ProgramState::Opt_Offset_11, 11, 0},
        {&ProgramState::Opt_Offset_12, 12, 0},
        {&ProgramState::Opt_Offset_13, 13, 0},
        {&ProgramState::Opt_Offset_abr, 14, 3},
        {&ProgramState::Opt_Offset_Beep, 15, 1},
        {&ProgramState::Opt_Offset_voice, 16, 2},
        {&ProgramState::Opt_Offset_17, 17, 0},
        {&ProgramState::Opt_Offset_dtmfst, 18, 3},
        {&ProgramState::Opt_Offset_19, 19, 0},
        {&ProgramState::Opt_Offset_sc_rev, 20, 0},
        {&ProgramState::Opt_Offset_ptt_id, 21, 0},
        {&ProgramState::Opt_Offset_ptt_lt, 22, 5},
        {&ProgramState::Opt_Offset_MDF_A, 23, 2},
        {&ProgramState::Opt_Offset_MDF_B, 24, 1},
        {&ProgramState::Opt_Offset_bcl, 25, 0},
        {&ProgramState::Opt_Offset_Autolk, 26, 0},
        {&ProgramState::Opt_Offset_27, 27, 0},
        {&ProgramState::Opt_Offset_28, 28, 0},
        {&ProgramState::Opt_Offset_29, 29, 0},
        {&ProgramState::Opt_Offset_30, 30, 0},
        {&ProgramState::Opt_Offset_AL_Mode, 31, 1},
        {&ProgramState::Opt_Offset_32, 32, 0},
        {&ProgramState::Opt_Offset_Flags, 42, 0x1F},
        {&ProgramState::Opt_Offset_43, 43, 0},
        {&ProgramState::Opt_Offset_Work_Mode, 44, 0},
        {&ProgramState::Opt_Offset_Lock, 45, 0},
        {&ProgramState::Opt_Offset_chann_total, 46, 128},
        {&ProgramState::Opt_Offset_menu_pwd1, 47, 7},
        {&ProgramState::Opt_Offset_menu_pwd2, 48, 3},
        {&ProgramState::Opt_Offset_menu_pwd3, 49, 0},
        {&ProgramState::Opt_Offset_menu_pwd4, 50, 4},
        {&ProgramState::Opt_Offset_menu_pwd5, 51, 9},
        {&ProgramState::Opt_Offset_menu_pwd6, 52, 2},
        {&ProgramState::Opt_Offset_Rx_Lo_H, 53, 4},
        {&ProgramState::Opt_Offset_Rx_Lo_L, 54, 0},
        {&ProgramState::Opt_Offset_Rx_Hi_H, 55, 4},
        {&ProgramState::Opt_Offset_Rx_Hi_L, 56, 0x70},
    };
    // Collects every listed byte. A set drops duplicates, so its size matches the case count only
    // when no two names share an offset.
    std::set<int> bytes;
    for (const auto& c : cases) {
        // s.*c.offset reads the offset field through the member pointer, and it must equal the
        // byte this row expects.
        EXPECT_EQ(s.*c.offset, c.byte);
        EXPECT_EQ(option(c.byte), c.value) << "byte " << c.byte;
        bytes.insert(c.byte);
    }
    EXPECT_EQ(bytes.size(), std::size(cases)) << "offsets must be distinct";

    // The transmit limits have four bytes of their own, none shared with another field.
    const int tx[] = {s.Opt_Offset_Tx_Lo_H, s.Opt_Offset_Tx_Lo_L, s.Opt_Offset_Tx_Hi_H,
                      s.Opt_Offset_Tx_Hi_L};
    // Only the first and last transmit bytes are pinned. The loop below proves all four are
    // distinct from each other and from every byte above, because insert returns false for a byte
    // already present.
    EXPECT_EQ(tx[0], 57);
    EXPECT_EQ(tx[3], 60);
    for (int b : tx) {
        EXPECT_TRUE(bytes.insert(b).second) << "transmit limit byte " << b << " is taken";
        // The transmit limits default to 0.
        EXPECT_EQ(option(b), 0);
    }
}

// Option_Default must reset only the option bytes and VFO fields it owns, leaving every other byte
// as it was read.
TEST_F(Defaults, OptionDefaultKeepsTheBytesItDoesNotOwn) {
    // As if read from a radio: every option and VFO byte non-default.
    for (int r = 226; r <= 243; ++r)
        for (int c = 0; c < 16; ++c)
            s.Mem_Image(r, c) = 0xA5;
    Option_Default(s);

    // These bytes appear in no case row of the offset table, so Option_Default must leave their
    // marker in place.
    for (int i : {33, 37, 41, 57, 60, 63})
        EXPECT_EQ(option(i), 0xA5) << "option byte " << i;
    // Owned bytes go back to their defaults despite the marker.
    EXPECT_EQ(option(46), 128);
    EXPECT_EQ(option(42), 0x1F);
    // Rows 240 and 242 start the A and B VFO records, and Option_Default does not write their
    // first eight bytes.
    for (int base : {240, 242}) {
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(s.Mem_Image(base, c), 0xA5) << base << "," << c;
        EXPECT_EQ(s.Mem_Image(base + 1, 11), 0xA5); // byte 27
    }
    EXPECT_EQ(s.Mem_Image(230, 0), 0xA5); // outside both areas
    // Row 231, the current-channel row, is also left untouched by Option_Default.
    EXPECT_EQ(s.Mem_Image(231, 5), 0xA5);
}

// Each VFO record spans two rows, with record byte n at row base + n / 16, column n % 16. Only
// bytes 8..31 are compared here.
TEST_F(Defaults, VfoRecords) {
    // bytes 8..15 and 16..31 of side A (rows 240/241) and side B (rows 242/243)
    const int a[24] = {1, 3, 6, 0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0x40, 0};
    const int b[24] = {4, 7, 9,    9,    7,    5,    0, 0,   0, 0, 0,    0,
                       0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 255, 0, 0, 0x40, 0};
    for (int i = 0; i < 24; ++i) {
        // i = 0 checks byte 8 at row 240, column 8. i = 8 reaches byte 16, the first byte of row
        // 241.
        const int byte = 8 + i;
        EXPECT_EQ(s.Mem_Image(240 + byte / 16, byte % 16), a[i]) << "A byte " << byte;
        EXPECT_EQ(s.Mem_Image(242 + byte / 16, byte % 16), b[i]) << "B byte " << byte;
    }
}

TEST_F(Defaults, DtmfRows) {
    // 255 is the blank byte value.
    const int F = 255;
    const int expected[][16] = {
        /*176*/ {1, 2, 3, 4, 5, F, F, F, F, F, F, F, F, F, F, F},
        /*190*/ {5, 4, 3, 2, 1, F, F, F, F, F, F, F, F, F, F, F},
        /*200*/ {1, 0, 1, F, F, 1, 0, 2, F, F, 1, 0, 3, F, F, 0},
        /*201*/ {1, 1, 1, F, F, 1, 1, 2, F, F, 1, 1, 3, F, F, 1},
        /*202*/ {1, 0, 0, 0, 1, 1, 0, 0, 0, 2, 1, 0, 1, 0, 1, 2},
        /*203*/ {31, 3, 3, 3, 11, F, F, F, F, F, F, F, F, F, F, F},
    };
    const int rows[] = {176, 190, 200, 201, 202, 203};
    // Markers just outside rows 176..207 show that Dtmf_Default writes nowhere else.
    s.Mem_Image(175, 0) = 9;
    s.Mem_Image(208, 0) = 9;
    for (int r = 177; r <= 207; ++r)
        s.Mem_Image(r, 3) = 0; // stale bytes the defaults must blank
    // The second call must leave exactly the same bytes as one call would, so repeating the
    // defaults is harmless.
    Dtmf_Default(s);
    Dtmf_Default(s);
    // Every byte of rows 176 to 207: the rows above, every other row all 0xFF.
    for (int r = 176; r <= 207; ++r) {
        // k is the index of r in rows, or the size of rows when r is not listed, which selects the
        // all-0xFF expectation.
        const auto k = std::find(std::begin(rows), std::end(rows), r) - std::begin(rows);
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(s.Mem_Image(r, c), k < std::ssize(rows) ? expected[k][c] : F)
                << r << "," << c;
    }
    EXPECT_EQ(s.Mem_Image(175, 0), 9);
    EXPECT_EQ(s.Mem_Image(208, 0), 9);
}

// Fix_Cur_Chann checks the stored current channels of side A (row 231, column 6) and side B
// (column 7) against the channels that exist. It also sets option byte 44 at row 228, column 12.
TEST_F(Defaults, FixCurChann) {
    const struct {
        const char* name;
        std::initializer_list<int> present; // channels with a receive frequency
        int absentByte;                     // channel 3 gets 0xFF in this byte (or -1)
        int a, b;                           // stored sides before
        int wantA, wantB;
        int wantWorkMode; // option byte 44 after (starts at 1)
    } cases[] = {
        {"both present", {2, 5, 9}, -1, 5, 9, 5, 9, 1},
        {"B beyond the channels", {0, 5}, -1, 5, 200, 5, 0, 1},
        {"B beyond, lowest present is 2", {2, 5}, -1, 5, 128, 5, 2, 1},
        {"A on an empty channel", {4, 7}, -1, 1, 7, 4, 7, 1},
        {"one blank receive byte makes it absent", {3, 6}, 2, 3, 6, 6, 6, 1},
        {"no channel at all", {}, -1, 5, 9, 0, 0, 0},
    };
    // A channel counts as present when its receive bytes at row n, columns 0..3 hold no 0xFF. In
    // these cases, a side on an absent channel or past channel 127 moves to the lowest present
    // channel: A = 1 with {4, 7} present becomes 4, and B = 128 with {2, 5} becomes 2. With no
    // channel at all, both sides go to 0 and byte 44 drops from 1 to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts from the startup state, so channels made present by earlier cases do
        // not carry over.
        initStartupState(s);
        for (int n : c.present) {
            const int rx[4] = {0x45, 0x23, 0x50, 0x14};
            for (int i = 0; i < 4; ++i)
                s.Mem_Image(n, i) = rx[i];
        }
        // A single 0xFF among channel 3's receive bytes is enough to make it absent.
        if (c.absentByte >= 0)
            s.Mem_Image(3, c.absentByte) = 0xFF;
        // A distinct value in each column lets the checks below tell which bytes of row 231 were
        // rewritten.
        for (int col = 0; col < 16; ++col)
            s.Mem_Image(231, col) = static_cast<Int16>(0x30 + col);
        s.Mem_Image(231, 6) = static_cast<Int16>(c.a);
        s.Mem_Image(231, 7) = static_cast<Int16>(c.b);
        s.Mem_Image(228, 12) = 1;

        Fix_Cur_Chann(s);

        EXPECT_EQ(s.Mem_Image(231, 6), c.wantA);
        EXPECT_EQ(s.Mem_Image(231, 7), c.wantB);
        // Byte 1 of the row is cleared to 0 in every case.
        EXPECT_EQ(s.Mem_Image(231, 1), 0);
        EXPECT_EQ(s.Mem_Image(228, 12), c.wantWorkMode);
        for (int col : {0, 2, 3, 4, 5, 8, 15})
            EXPECT_EQ(s.Mem_Image(231, col), 0x30 + col) << "byte " << col << " is carried";
    }
}

// Spot values of the calibration defaults as initStartupState leaves them. Characters in row 14
// are compared as their codes.
TEST_F(Defaults, CalibrationBlock) {
    const struct {
        int r, c, v;
    } cases[] = {
        {0, 0, 120},   {0, 11, 120},  {0, 12, 118},  {0, 13, 117},   {0, 15, 120},   {1, 7, 120},
        {1, 8, 119},   {1, 9, 118},   {1, 12, 118},  {1, 13, 119},   {1, 14, 120},   {2, 0, 55},
        {3, 15, 55},   {4, 0, 26},    {4, 1, 0x30},  {4, 2, 0x00},   {4, 3, 0x01},   {4, 4, 0x30},
        {8, 13, 0x30}, {8, 14, 0xA4}, {8, 15, 0},    {10, 1, 37},    {10, 13, 0x9F}, {10, 15, 0x80},
        {11, 10, 40},  {11, 14, 3},   {12, 11, 1},   {12, 12, 0x36}, {12, 13, 1},    {12, 14, 0x73},
        {13, 11, 4},   {13, 12, 0},   {13, 13, 4},   {13, 14, 0x79}, {14, 0, ' '},   {14, 1, 'Q'},
        {14, 5, ' '},  {14, 6, 'T'},  {14, 11, '0'}, {14, 12, 0},    {15, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.Adj_Def(c.r, c.c), c.v) << c.r << "," << c.c;
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(s.Adj_Def(9, c), 0);
    // Row 15 is not the defaults' business.
    s.Adj_Def(15, 3) = 42;
    Adj_Default(s);
    EXPECT_EQ(s.Adj_Def(15, 3), 42);
}

// Digits, upper-case letters, '+', '-' and a space map to their ASCII codes, and lower-case q maps
// to the code of Q. Any other text gets 0x0B, including an empty string, two characters, or one
// multi-byte UTF-8 character.
TEST(PowerOnChars, CharToCode) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0x30},
        {"9", 0x39},
        {"A", 0x41},
        {"Z", 0x5A},
        {"q", 0x51},
        {"Q", 0x51},
        {"+", 0x2B},
        {"-", 0x2D},
        {" ", 0x20},
        {"?", 0x0B},
        {"", 0x0B},
        {"AB", 0x0B},
        {"\xE4\xB8\xAD", 0x0B}, // one Chinese character
    };
    for (const auto& [ch, code] : cases)
        EXPECT_EQ(Char_To_Code(ch), code) << '"' << ch << '"';
}

TEST(PowerOnChars, CodeToCharRoundTrip) {
    // Every byte value is decoded. Only codes in the set give a one-character string that encodes
    // back to the same code, and every other code gives an empty string.
    for (int code = 0; code < 256; ++code) {
        const std::string ch = Code_To_Char(static_cast<Byte>(code));
        const bool inSet = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                           code == '+' || code == '-' || code == ' ';
        EXPECT_EQ(ch.size(), inSet ? 1u : 0u) << code;
        if (inSet) {
            EXPECT_EQ(Char_To_Code(ch), code);
        }
    }
    // 0x71, the code of 'q', is outside the set, so lower case only converts one way. 0x0B, the
    // fallback code, does not decode either.
    EXPECT_EQ(Code_To_Char(0x71), "");
    EXPECT_EQ(Code_To_Char(0x0B), "");
}

} // namespace
} // namespace zepha
