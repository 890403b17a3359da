/*
 * Tests the rules that map option-page controls onto 64 option bytes of the memory image, held in
 * four rows of 16 starting at row 226. The fixture fills every option byte with the marker 100 +
 * i, so a test can check that a store wrote only its own byte and left every other marker in
 * place. Tables tie each choice list and check box to its byte, and each flag to its bit in byte
 * 42. Loops over cases call SetUp again, so each case starts from fresh markers. The cases cover
 * choice lists, check boxes, flag bits, work band and mode, channel-total text, password digits,
 * clamped decoding of any cell value, and restoring defaults.
 */
#include "app/startup.h"
#include "cell_values.h"
#include "editors/options/option_lists.h"
#include "editors/options/option_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zepha {
namespace {

class OptionRules : public ::testing::Test {
protected:
    void SetUp() override {
        // The startup state is built first, so s holds what the program holds after startup; only
        // the 64 option bytes are then overwritten with markers.
        initStartupState(s);
        // Marker values in every option byte, so that a store that touches the wrong byte or
        // loses a carried one shows.
        for (int i = 0; i < 64; ++i)
            setImage(i, 100 + i);
    }

    // Option byte i sits at row 226 + i / 16, column i % 16; for example, byte 42 is row 228,
    // column 10, and byte 46 is row 228, column 14.
    int image(int i) const { return s.Mem_Image(226 + i / 16, i % 16); }
    void setImage(int i, int v) { s.Mem_Image(226 + i / 16, i % 16) = static_cast<Int16>(v); }
    // This is the same write as setImage, used where the test hands in a raw cell value, including
    // values such as -1 that are no byte.
    void setByte(int i, int v) { setImage(i, v); }
    // Only byte `changed` differs from the markers.
    void expectOnlyChanged(int changed, int value) const {
        for (int i = 0; i < 64; ++i) {
            // Bytes from keptFirst to keptLast are not checked; while both are -1, no index falls
            // in that range and all 64 bytes are compared.
            if (i >= keptFirst && i <= keptLast)
                continue;
            // The changed byte must hold the stored value; every other byte must still hold its
            // marker 100 + i.
            const int want = i == changed ? value : 100 + i;
            ASSERT_EQ(image(i), want) << "byte " << i;
        }
    }

    // An index of -1 matches no byte, so every option byte must still hold its marker.
    void expectUnchanged() const { expectOnlyChanged(-1, 0); }

    ProgramState s;
    int keptFirst = -1; // bytes expectOnlyChanged leaves to the test
    int keptLast = -1;
};

// This table gives each choice list the option byte its chosen position is stored in, as a plain
// item number.
constexpr struct {
    OptionList l;
    int byte;
} List_Bytes[] = {
    {OptionList::Combo_tot, 6},     {OptionList::Combo_sql, 4},      {OptionList::Combo_vox, 8},
    {OptionList::Combo_abr, 14},    {OptionList::Combo_voice, 16},   {OptionList::Combo_dtmfst, 18},
    {OptionList::Combo_sc_rev, 20}, {OptionList::Combo_ptt_id, 21},  {OptionList::Combo_ptt_lt, 22},
    {OptionList::Combo_MDF_A, 23},  {OptionList::Combo_MDF_B, 24},   {OptionList::Combo_save, 7},
    {OptionList::Combo_Tdr_ab, 2},  {OptionList::Combo_AL_Mode, 31},
};

// Each check box has its own option byte, written as 1 when ticked and 0 otherwise.
constexpr struct {
    OptionCheck c;
    int byte;
} Check_Bytes[] = {
    {OptionCheck::Check_tdr, 0},     {OptionCheck::Check_Beep, 15}, {OptionCheck::Check_bcl, 25},
    {OptionCheck::Check_Autolk, 26}, {OptionCheck::Check_Lock, 45},
};

// All four flags share byte 42, one bit each; bit 0x80 is the work band, and bits 0x04, 0x20 and
// 0x40 belong to no control here.
constexpr struct {
    OptionFlag f;
    int bit;
} Flag_Bits[] = {
    {OptionFlag::Check_chann_menu, 0x01},
    {OptionFlag::Check_chann_init, 0x02},
    {OptionFlag::Check_Alarm_Sound, 0x08},
    {OptionFlag::Check_radio, 0x10},
};

TEST_F(OptionRules, ListStoresOwnByte) {
    for (const auto& c : List_Bytes) {
        SCOPED_TRACE(c.byte);
        // SetUp runs again so the store of the previous list cannot show up as a changed byte in
        // this case.
        SetUp();
        // The last valid position is stored as that number; a list of 3 items stores 2.
        const int last = Option_List_Count(c.l) - 1;
        Option_Store_Choice(s, c.l, last);
        expectOnlyChanged(c.byte, last);
        EXPECT_EQ(Option_Choice_Item(s, c.l), last);
        // Positions the list does not have store nothing.
        Option_Store_Choice(s, c.l, last + 1);
        Option_Store_Choice(s, c.l, -1);
        expectOnlyChanged(c.byte, last);
    }
}

TEST_F(OptionRules, CheckStoresOneOrZero) {
    for (const auto& c : Check_Bytes) {
        SCOPED_TRACE(c.byte);
        SetUp();
        Option_Store_Check(s, c.c, 1);
        expectOnlyChanged(c.byte, 1);
        EXPECT_TRUE(Option_Check_Ticked(s, c.c));
        // Any value other than 1, such as the greyed state 2, is stored as 0.
        Option_Store_Check(s, c.c, 2); // a greyed box is not ticked
        expectOnlyChanged(c.byte, 0);
        EXPECT_FALSE(Option_Check_Ticked(s, c.c));
    }
}

// All 256 byte values are tried for each flag: setting a flag ORs in its bit, clearing it masks
// the bit out, and the other seven bits stay as they were.
TEST_F(OptionRules, FlagStoresKeepEveryOtherBitOfByte42) {
    for (int before = 0; before <= 255; ++before) {
        for (const auto& f : Flag_Bits) {
            setByte(42, before);
            Option_Store_Flag(s, f.f, 1);
            ASSERT_EQ(image(42), before | f.bit) << before;
            EXPECT_TRUE(Option_Flag_Ticked(s, f.f));
            Option_Store_Flag(s, f.f, 0);
            ASSERT_EQ(image(42), before & ~f.bit) << before;
            EXPECT_FALSE(Option_Flag_Ticked(s, f.f));
        }
        setByte(42, before);
        // Work band B sets bit 0x80 and A clears it, e.g. 0x05 becomes 0x85 and then 0x05 again.
        Option_Store_Work_Band(s, VfoSide::B);
        ASSERT_EQ(image(42), before | 0x80);
        EXPECT_EQ(Option_Work_Band(s), VfoSide::B);
        Option_Store_Work_Band(s, VfoSide::A);
        ASSERT_EQ(image(42), before & 0x7F);
        EXPECT_EQ(Option_Work_Band(s), VfoSide::A);
    }
}

TEST_F(OptionRules, CarriedFlagBitsSurviveEveryEdit) {
    // Only bits that no control owns are set, so after every kind of store has run, byte 42 must
    // hold exactly these three bits again.
    setByte(42, 0x04 | 0x20 | 0x40);
    for (const auto& f : Flag_Bits) {
        Option_Store_Flag(s, f.f, 1);
        Option_Store_Flag(s, f.f, 0);
    }
    Option_Store_Work_Band(s, VfoSide::B);
    Option_Store_Work_Band(s, VfoSide::A);
    for (const auto& c : List_Bytes)
        Option_Store_Choice(s, c.l, 0);
    for (const auto& c : Check_Bytes)
        Option_Store_Check(s, c.c, 1);
    Option_Store_Work_Mode(s, WorkMode::Channel);
    ASSERT_TRUE(Chann_Total_Store(s, "64"));
    ASSERT_TRUE(Menu_Pwd_Store(s, "123456"));
    EXPECT_EQ(image(42), 0x04 | 0x20 | 0x40);
}

// A store writes its own field over what the image holds now: bytes and bits that changed in
// the image since the fixture set it keep their new values.
TEST_F(OptionRules, StoresKeepWhatOtherFieldsHoldInTheImage) {
    // For each store, own lists the bytes it writes and their values after the store; for the flag
    // case, bit 0x10 on top of the carried 0x04 gives 0x14.
    const struct {
        const char* name;
        std::function<void()> store;
        std::vector<std::pair<int, int>> own; // byte, value after the store
    } cases[] = {
        {"list", [&] { Option_Store_Choice(s, OptionList::Combo_sql, 3); }, {{4, 3}}},
        {"check", [&] { Option_Store_Check(s, OptionCheck::Check_Beep, 0); }, {{15, 0}}},
        {"flag", [&] { Option_Store_Flag(s, OptionFlag::Check_radio, 1); }, {{42, 0x04 | 0x10}}},
        {"work band", [&] { Option_Store_Work_Band(s, VfoSide::B); }, {{42, 0x04 | 0x80}}},
        {"work mode", [&] { Option_Store_Work_Mode(s, WorkMode::Channel); }, {{44, 1}}},
        {"channel total", [&] { Chann_Total_Store(s, "64"); }, {{46, 64}}},
        {"password",
         [&] { Menu_Pwd_Store(s, "123456"); },
         {{47, 1}, {48, 2}, {49, 3}, {50, 4}, {51, 5}, {52, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again so the previous case's store does not leak into this one.
        SetUp();
        // A carried byte, and byte 42 with only a carried bit.
        setImage(40, 0x11);
        // Byte 42 holds only the carried bit 0x04, so the flag and work band cases expect 0x04
        // plus their own bit.
        setImage(42, 0x04);
        // The expected image is taken after the edits above, so it holds the markers, 0x11 in byte
        // 40 and 0x04 in byte 42, with only the own bytes replaced.
        std::vector<int> expected;
        for (int i = 0; i < 64; ++i)
            expected.push_back(image(i));
        for (const auto& [i, v] : c.own)
            expected[static_cast<std::size_t>(i)] = v;
        c.store();
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(image(i), expected[static_cast<std::size_t>(i)]) << "byte " << i;
    }
}

TEST_F(OptionRules, FlagOfANonByteReadsAsAllBitsSet) {
    // A value of -1 is no byte and reads as 0xFF, so every flag reads ticked and the work band
    // reads B; clearing bit 0x01 then stores 0xFE.
    setByte(42, -1);
    EXPECT_TRUE(Option_Flag_Ticked(s, OptionFlag::Check_radio));
    EXPECT_EQ(Option_Work_Band(s), VfoSide::B);
    Option_Store_Flag(s, OptionFlag::Check_chann_menu, 0);
    EXPECT_EQ(image(42), 0xFE);
}

TEST_F(OptionRules, WorkMode) {
    Option_Store_Work_Mode(s, WorkMode::Channel);
    expectOnlyChanged(44, 1);
    Option_Store_Work_Mode(s, WorkMode::Frequency);
    expectOnlyChanged(44, 0);
    // Any nonzero byte reads as Channel, not only 1.
    setByte(44, 5);
    EXPECT_EQ(Option_Work_Mode(s), WorkMode::Channel);
    setByte(44, 0);
    EXPECT_EQ(Option_Work_Mode(s), WorkMode::Frequency);
}

TEST_F(OptionRules, DecodeClampsEveryCellValue) {
    // Every value from cellValues() is placed in every list, check and channel-total byte, to
    // check that decoding never leaves its range.
    for (int v : cellValues()) {
        for (const auto& c : List_Bytes) {
            setByte(c.byte, v);
            const int last = Option_List_Count(c.l) - 1;
            // A value outside 0..last decodes as the last item; for a 3-item list, 7 and -1 both
            // give 2.
            const int want = v >= 0 && v <= last ? v : last;
            ASSERT_EQ(Option_Choice_Item(s, c.l), want) << "byte " << c.byte << " value " << v;
        }
        for (const auto& c : Check_Bytes) {
            setByte(c.byte, v);
            ASSERT_EQ(Option_Check_Ticked(s, c.c), v != 0) << v;
        }
        setByte(46, v);
        // The channel-total text is clamped to 200: a byte of 250 shows "200", which is outside
        // 1..128 and so not valid.
        const int shown = v >= 0 && v <= 200 ? v : 200;
        ASSERT_EQ(Option_Chann_Total_Text(s), std::to_string(shown)) << v;
        ASSERT_EQ(Chann_Total_Valid(Option_Chann_Total_Text(s)), shown >= 1 && shown <= 128);
    }
}

TEST_F(OptionRules, EnabledStates) {
    // Only the values passed here are checked: TDR tick 1 enables the A/B choice and 0 disables
    // it, while alarm sound is disabled only for 0.
    EXPECT_TRUE(Tdr_Ab_Enabled(1));
    EXPECT_FALSE(Tdr_Ab_Enabled(0));
    EXPECT_FALSE(Alarm_Sound_Enabled(0)); // SITE
    EXPECT_TRUE(Alarm_Sound_Enabled(1));
    EXPECT_TRUE(Alarm_Sound_Enabled(2));
}

TEST_F(OptionRules, ChannelTotal) {
    // Halves round to the even number (1.5 and 2.5 both give 2, and 0.5 gives 0, which is
    // refused), inner spaces are dropped, and trailing letters are ignored. The range check sees
    // the number as typed, so 128.4 is refused while 1.4 is stored as 1.
    const struct {
        const char* text;
        int stored; // 0: refused
    } cases[] = {
        {"1.5", 2},    {"2.5", 2},   {"0.5", 0},   {"64ab", 64}, {"129", 0},
        {"128", 128},  {"1", 1},     {"", 0},      {"0", 0},     {"-5", 0},
        {" 1 2 ", 12}, {"1e2", 100}, {"128.4", 0}, {"1.4", 1},   {"abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        // Chann_Total is set to 77 so that a refused text can be seen to leave it untouched.
        s.Chann_Total = 77;
        EXPECT_EQ(Chann_Total_Valid(c.text), c.stored != 0);
        EXPECT_EQ(Chann_Total_Store(s, c.text), c.stored != 0);
        if (c.stored) {
            EXPECT_EQ(s.Chann_Total, c.stored);
            expectOnlyChanged(46, c.stored);
        } else {
            EXPECT_EQ(s.Chann_Total, 77);
            expectUnchanged();
        }
    }
    // The text put back on reset must itself pass the check.
    EXPECT_TRUE(Chann_Total_Valid(Chann_Total_Reset_Text));
}

TEST_F(OptionRules, PasswordKeyFilter) {
    const struct {
        const char* text;
        int key;
        bool clearFirst, accept;
    } cases[] = {
        {"12", '3', false, true},
        {"12", 'a', false, false},
        {"12", '.', false, false},
        {"12", ' ', false, false},
        {"123456", '7', true, true},
        {"123456", 'x', true, false},
        {" 12345 ", '6', false, true},
        {"123456", 8, false, true},
        {"", 8, false, true},
        // Enter and Escape type nothing: a full password stays.
        {"123456", 13, false, false},
        {"123456", 27, false, false},
    };
    for (const auto& c : cases) {
        const PwdKey k = Menu_Pwd_Key(c.text, c.key);
        EXPECT_EQ(k.clearFirst, c.clearFirst) << c.text << " " << c.key;
        EXPECT_EQ(k.accept, c.accept) << c.text << " " << c.key;
    }
}

TEST_F(OptionRules, PasswordStore) {
    const struct {
        const char* text;
        bool stored;
        int digits[6];
    } cases[] = {
        {"123456", true, {1, 2, 3, 4, 5, 6}},
        {" 098765 ", true, {0, 9, 8, 7, 6, 5}},
        {"", true, {0, 0, 0, 0, 0, 0}},
        {"   ", true, {0, 0, 0, 0, 0, 0}},
        {"12a45.", true, {1, 2, 0, 4, 5, 0}},
        {"中12345", true, {0, 1, 2, 3, 4, 5}},
        {"12345", false, {}},
        {"1234567", false, {}},
        {"1", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        EXPECT_EQ(Menu_Pwd_Store(s, c.text), c.stored);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(image(47 + i), c.stored ? c.digits[i] : 100 + 47 + i) << i;
    }
}

TEST_F(OptionRules, PasswordText) {
    for (int i = 0; i < 6; ++i)
        setImage(47 + i, "730492"[i] - '0');
    EXPECT_EQ(Option_Menu_Pwd_Text(s), "730492");
    for (int i = 0; i < 6; ++i)
        setImage(47 + i, 0xFF);
    // 0xFF, -3 and 12 are all outside 0..9, so no password text is made.
    setImage(48, -3);
    setImage(49, 12);
    EXPECT_EQ(Option_Menu_Pwd_Text(s), "") << "bytes that are no digits make no password";
    for (int i = 0; i < 6; ++i)
        setImage(47 + i, i == 3 ? 10 : 0);
    EXPECT_EQ(Option_Menu_Pwd_Text(s), "");
}

TEST_F(OptionRules, DefaultsRestoreCountAndPassword) {
    s.Chann_Total = 20;
    // Byte 34 has no default, so the test can check that restoring leaves it alone.
    setImage(34, 7); // a byte without a default
    // Restoring sets the channel total to 128, in both Chann_Total and byte 46, and the password
    // digits to 7,3,0,4,9,2.
    Option_Restore_Defaults(s);
    EXPECT_EQ(image(34), 7);
    EXPECT_EQ(s.Chann_Total, 128);
    EXPECT_EQ(Option_Menu_Pwd_Text(s), "730492");
    EXPECT_EQ(Option_Chann_Total_Text(s), "128");
    EXPECT_EQ(image(46), 128);
    EXPECT_EQ(image(33), 133); // bytes without a default keep what the image held
}

} // namespace
} // namespace zepha
