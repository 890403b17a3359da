/*
 * Checks how the DTMF editor's fields map onto image rows 176 to 203. shown() gathers the result
 * of every display function, and each Store_ function is checked to change only its own bytes or
 * bits. The fixture starts from the startup defaults, and its helpers read, write and fill rows so
 * tests can plant bytes and compare whole rows. The cases rely on this layout: encode group g in
 * row 176 + g; remote codes and a flag byte in row 200; the ID control in row 201, column 15; the
 * own ID and more flags in row 202; rights, tone times and the group code in row 203.
 */
#include "editors/dtmf/dtmf_rules.h"

#include "app/startup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zepha::dtmf {
namespace {

constexpr int FF = 0xFF;
using Row = std::array<int, 16>;

class DtmfRules : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }

    MemImage& m() { return s.Mem_Image; }
    Row row(int r) const {
        Row out{};
        for (int c = 0; c < 16; ++c)
            out[static_cast<std::size_t>(c)] = s.Mem_Image(r, c);
        return out;
    }
    void setRow(int r, const Row& bytes) {
        for (int c = 0; c < 16; ++c)
            s.Mem_Image(r, c) = static_cast<Int16>(bytes[static_cast<std::size_t>(c)]);
    }
    // Writes consecutive columns from c onward, within one row.
    void put(int r, int c, std::initializer_list<int> bytes) {
        for (int b : bytes)
            s.Mem_Image(r, c++) = static_cast<Int16>(b);
    }
    // Fills the whole DTMF block, rows 176 to 203, with one value.
    void fillBlock(int value) {
        for (int r = 176; r <= 203; ++r)
            setRow(r, Row{value, value, value, value, value, value, value, value, value, value,
                          value, value, value, value, value, value});
    }

    ProgramState s;
};

// --- Display ---

// What the editor shows of the block, field by field.
struct Shown {
    std::array<std::string, Encode_Groups> encode;
    std::array<std::string, Code_Box_Count> codes; // by CodeBox
    std::array<bool, 4> flags{};                   // by FlagBox
    bool ctrlEn = false;
    std::array<std::array<bool, Rights_Count>, 2> rights{}; // by RightsOf, then k
    std::array<int, 2> time{};                              // by ToneTime
    std::string groupCode;
};

// Casts each index to its enum, so the arrays follow enum order.
Shown shown(const MemImage& m) {
    Shown v;
    for (int g = 0; g < Encode_Groups; ++g)
        v.encode[static_cast<std::size_t>(g)] = Encode_Text(m, g);
    for (int b = 0; b < Code_Box_Count; ++b)
        v.codes[static_cast<std::size_t>(b)] = Code_Text(m, static_cast<CodeBox>(b));
    for (int b = 0; b < 4; ++b)
        v.flags[static_cast<std::size_t>(b)] = Flag_Ticked(m, static_cast<FlagBox>(b));
    v.ctrlEn = Ctrl_En_Ticked(m);
    for (int who = 0; who < 2; ++who)
        for (int k = 0; k < Rights_Count; ++k)
            v.rights[static_cast<std::size_t>(who)][static_cast<std::size_t>(k)] =
                Right_Ticked(m, static_cast<RightsOf>(who), k);
    v.time = {Time_Item(m, ToneTime::On), Time_Item(m, ToneTime::Off)};
    v.groupCode = Group_Code_Text(m);
    return v;
}

TEST_F(DtmfRules, BlankBlockShowsEverythingTickedAndTheLastTime) {
    fillBlock(FF);
    const Shown v = shown(m());
    for (const std::string& t : v.encode)
        EXPECT_EQ(t, "");
    for (const std::string& t : v.codes)
        EXPECT_EQ(t, "");
    EXPECT_EQ(v.flags, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(v.ctrlEn);
    for (const auto& rights : v.rights)
        EXPECT_EQ(rights, (std::array<bool, 5>{true, true, true, true, true}));
    // A time byte of 0xFF shows as item 195, the last one (2000 ms).
    EXPECT_EQ(v.time, (std::array<int, 2>{195, 195}));
    EXPECT_EQ(v.groupCode, "");
}

TEST_F(DtmfRules, DefaultsShowAsTheyAre) {
    const Shown v = shown(m());
    EXPECT_EQ(v.encode[0], "12345");
    EXPECT_EQ(v.encode[14], "54321");
    for (int g = 1; g < 14; ++g)
        EXPECT_EQ(v.encode[static_cast<std::size_t>(g)], "");
    EXPECT_EQ(v.codes[static_cast<std::size_t>(CodeBox::Ani)], "10101");
    EXPECT_EQ(v.codes[static_cast<std::size_t>(CodeBox::XC)], "101");
    EXPECT_EQ(v.flags, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_TRUE(v.ctrlEn);
    EXPECT_EQ(v.rights[0], (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(v.rights[1], (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(v.time, (std::array<int, 2>{3, 3}));
    EXPECT_EQ(v.groupCode, "*");
}

TEST_F(DtmfRules, GapsAndBytesThatAreNoCharacterShowNothing) {
    put(176, 0, {1, FF, 3, FF, FF, 7, 7});         // an encode group with a gap
    put(195, 0, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0});   // not interpreted
    put(200, 0, {1, FF, 3, FF, FF});               // inspection: 1 _ 3
    put(200, 5, {FF, 1, 2, FF, FF});               // monitor: empty, whatever follows
    put(200, 10, {10, 4, 17, 5, 200});             // alarm: only 4 and 5 are characters
    put(200, 15, {0xFE});                          // flag byte: bits beyond the two kept
    put(201, 15, {7});                             // ID control on
    put(202, 10, {1, 2, 3, 4, 16});                // own ID 1234D
    put(203, 0, {0xE5, 0x40, 200, 195, 16, 0x33}); // rights, times, group code D

    const Shown v = shown(m());
    // A leading 0xFF empties a field whatever follows it. Any other byte that is no character is
    // skipped, even in first place, as 10 is in the alarm code.
    EXPECT_EQ(v.encode[0], "13");
    EXPECT_EQ(v.codes[static_cast<std::size_t>(CodeBox::XC)], "13");
    EXPECT_EQ(v.codes[static_cast<std::size_t>(CodeBox::JT)], "");
    EXPECT_EQ(v.codes[static_cast<std::size_t>(CodeBox::BJ)], "45");
    EXPECT_EQ(v.codes[static_cast<std::size_t>(CodeBox::Ani)], "1234D");
    // RX is bit 0 and Tx is bit 1 of the flag byte: 0xFE clears only bit 0.
    EXPECT_EQ(v.flags[static_cast<std::size_t>(FlagBox::RX)], false);
    EXPECT_EQ(v.flags[static_cast<std::size_t>(FlagBox::Tx)], true);
    // Right k is bit k of its byte: among its low five bits, 0xE5 has bits 0 and 2 set, and 0x40
    // has none.
    EXPECT_EQ(v.rights[0], (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(v.rights[1], (std::array<bool, 5>{false, false, false, false, false}));
    // 200 lies beyond the last index, and 195 is the last index itself.
    EXPECT_EQ(v.time, (std::array<int, 2>{195, 195}));
    // Group code 16 shows as D, although D is not among Group_Code_Items.
    EXPECT_EQ(v.groupCode, "D");
}

TEST_F(DtmfRules, NegativeBytesShowNothingAndTheLastTime) {
    put(202, 10, {-1, 1, 2, 3, -5});
    put(203, 2, {-3});
    const Shown v = shown(m());
    // Negative bytes are skipped like other non-characters; -1 in first place does not empty the
    // field as 0xFF does.
    EXPECT_EQ(v.codes[static_cast<std::size_t>(CodeBox::Ani)], "123");
    EXPECT_EQ(v.time[0], 195);
}

// --- Stores ---

TEST_F(DtmfRules, EncodeGroupStore) {
    const struct {
        std::u32string text;
        std::array<int, 5> bytes;
        const char* shown;
    } cases[] = {
        {U"a5", {13, 5, FF, FF, FF}, "A5"},
        {U"1234567", {1, 2, 3, 4, 5}, "12345"},
        {U"  *#  ", {11, 12, FF, FF, FF}, "*#"},
        {U"", {FF, FF, FF, FF, FF}, ""},
        {U"   ", {FF, FF, FF, FF, FF}, ""},
        // What the window refuses still stores position by position.
        {U"1x3", {1, FF, 3, FF, FF}, "13"},
        {U"x12", {FF, 1, 2, FF, FF}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        // Distinct values in every column show which bytes the store overwrote.
        setRow(183, Row{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        const Row before182 = row(182), before184 = row(184);
        // The text is trimmed, cut to five characters and stored position by position; a non-DTMF
        // character leaves 0xFF in its place.
        Store_Encode_Group(m(), 7, c.text);
        Row want{};
        want.fill(FF); // the bytes after the code are reset too
        std::copy(c.bytes.begin(), c.bytes.end(), want.begin());
        EXPECT_EQ(row(183), want);
        EXPECT_EQ(row(182), before182);
        EXPECT_EQ(row(184), before184);
        // "x12" shows nothing because its stored first byte is 0xFF.
        EXPECT_EQ(Encode_Text(m(), 7), c.shown);
    }
}

TEST_F(DtmfRules, CodeStoreWritesOnlyItsFiveBytes) {
    const struct {
        CodeBox box;
        std::u32string text;
        std::array<int, 5> bytes;
    } cases[] = {
        {CodeBox::Ani, U"12", {1, 2, FF, FF, FF}},      {CodeBox::Ani, U"", {FF, FF, FF, FF, FF}},
        {CodeBox::Ani, U"1234567", {1, 2, 3, 4, 5}}, // a pasted text goes no further
        {CodeBox::Ani, U"AbD#*", {13, 14, 16, 12, 11}}, {CodeBox::XC, U"1x3", {1, FF, 3, FF, FF}},
        {CodeBox::SID, U" 987 ", {9, 8, 7, FF, FF}},    {CodeBox::KJ, U"98765432", {9, 8, 7, 6, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const FieldPos f = Code_Field(c.box);
        setRow(f.row, Row{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        Row want = row(f.row);
        // Only the five bytes at the field's column may differ from the planted row.
        std::copy(c.bytes.begin(), c.bytes.end(), want.begin() + f.col);
        // As with encode groups, lowercase letters are accepted and blanks around the text are
        // trimmed.
        Store_Code(m(), c.box, c.text);
        EXPECT_EQ(row(f.row), want);
    }
}

TEST_F(DtmfRules, FlagAndRightsStoresChangeOnlyTheirBit) {
    put(200, 15, {0xF0});
    put(202, 15, {0x0C});
    put(203, 0, {0xA0, 0x1F});
    Store_Flag(m(), FlagBox::RX, true);
    Store_Flag(m(), FlagBox::Tx, true);
    Store_Flag(m(), FlagBox::Ptt_S, true);
    Store_Flag(m(), FlagBox::Ptt_P, false);
    Store_Right(m(), RightsOf::Master, 4, true);
    Store_Right(m(), RightsOf::Master, 0, false);
    Store_Right(m(), RightsOf::Vice, 2, false);
    // 0xF0 gains bit 0 for RX and bit 1 for Tx, giving 0xF3.
    EXPECT_EQ(s.Mem_Image(200, 15), 0xF3);
    // Ptt_S sets bit 1, turning 0x0C into 0x0E; Ptt_P false changes nothing here.
    EXPECT_EQ(s.Mem_Image(202, 15), 0x0E);
    // Master right 4 sets 0x10, turning 0xA0 into 0xB0; right 0 was already clear.
    EXPECT_EQ(s.Mem_Image(203, 0), 0xB0);
    // Vice right 2 clears 0x04, turning 0x1F into 0x1B.
    EXPECT_EQ(s.Mem_Image(203, 1), 0x1B);

    put(201, 15, {7});
    Store_Ctrl_En(m(), true);
    // The whole byte is replaced by 1 or 0, so the other set bits of 7 are lost.
    EXPECT_EQ(s.Mem_Image(201, 15), 1);
    Store_Ctrl_En(m(), false);
    EXPECT_EQ(s.Mem_Image(201, 15), 0);

    Store_Time(m(), ToneTime::Off, 42);
    Store_Group_Code(m(), U"#");
    // Times are stored as the item index, not in milliseconds, and the group code # as its byte
    // 12.
    EXPECT_EQ(row(203)[3], 42);
    EXPECT_EQ(row(203)[4], 12);
}

} // namespace
} // namespace zepha::dtmf
