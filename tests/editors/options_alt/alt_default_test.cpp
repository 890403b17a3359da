// What Default sets in the alternative option editors, as the window shows it from the bytes:
// every list's default item, the check boxes and buttons, the texts; and what it leaves alone.
#include "alt_fixture.h"
#include "editors/options_alt/alt_default.h"

#include <string>
#include <vector>

namespace zepha::alt {
namespace {

using AltDefault = AltCore;

// defaultStage takes the program state and a starting stage and returns the stage Default leaves.
// The table pairs each option list with the item it must show afterwards, and the loop names a
// failing list by its enumerator number.
TEST_F(AltDefault, EveryListShowsItsDefaultItem) {
    const AltStage st = defaultStage(s, AltStage{});
    const struct {
        AltList list;
        int item;
    } options[] = {
        {AltList::Tot, 3},    {AltList::Sql_Le, 5},  {AltList::Vox, 0},    {AltList::Abr, 3},
        {AltList::Ring, 5},   {AltList::Ptt_Lt, 10}, {AltList::Tdr_Ab, 0}, {AltList::Voice, 1},
        {AltList::MDF_A, 2},  {AltList::MDF_B, 1},   {AltList::Dtmfst, 1}, {AltList::Sc_Rev, 0},
        {AltList::Ptt_Id, 0}, {AltList::Save, 3},    {AltList::Pf1, 2},    {AltList::Pf2, 1},
        {AltList::Wt_Led, 3}, {AltList::Rx_Led, 1},  {AltList::Tx_Led, 2},
    };
    for (const auto& o : options)
        EXPECT_EQ(listItem(s, st, o.list), o.item) << "list " << static_cast<int>(o.list);

    // Both sides alike; the offset list also by its text, the tone lists by "OFF".
    const struct {
        AltList list;
        int item;
        const char* text; // where the list shows one of its own
    } vfo[] = {
        {AltList::Txp, 0, nullptr},    {AltList::Rx_Tone, 0, "OFF"},
        {AltList::Tx_Tone, 0, "OFF"},  {AltList::Wn, 0, nullptr},
        {AltList::Sft_D, 0, nullptr},  {AltList::Offset, 12, "00.600"},
        {AltList::Scr, 0, nullptr},    {AltList::Step, 3, nullptr},
        {AltList::Optsig, 0, nullptr}, {AltList::Spmute, 0, nullptr},
        {AltList::S_Info, 0, nullptr},
    };
    // The same table is checked against the record starting at each side's first row, so sides A
    // and B must agree. Text is compared only where it is non-null: the offset list's item 12 must
    // read "00.600", and the tone lists' item 0 must read "OFF".
    for (int first : {Store_Vfo_A_Row, Store_Vfo_B_Row})
        for (const auto& v : vfo) {
            // vfoList gives both the selected item and the text shown for one list of the record
            // starting at row first.
            const VfoListShows shown = vfoList(s, st, first, v.list);
            EXPECT_EQ(shown.item, v.item)
                << "row " << first << " list " << static_cast<int>(v.list);
            if (v.text != nullptr) {
                EXPECT_EQ(shown.text, v.text) << "row " << first;
            }
        }
}

// The ticked boxes are the seven the fixture's storeDefaultOptions ticks (Tdr, Chann_Menu,
// Chann_Init, Beep, Alarm_Sound, Radio, Ani), and every other box is 0.
TEST_F(AltDefault, CheckBoxesAndButtons) {
    const AltStage st = defaultStage(s, AltStage{});
    const struct {
        AltCheck check;
        int value;
    } checks[] = {
        {AltCheck::Radio, 1},        {AltCheck::Ani, 1},       {AltCheck::Alarm_Sound, 1},
        {AltCheck::Alarm_Tq7old, 0}, {AltCheck::Tdr, 1},       {AltCheck::Chann_Menu, 1},
        {AltCheck::Chann_Init, 1},   {AltCheck::Chann_Syn, 0}, {AltCheck::Lock, 0},
        {AltCheck::Autolk, 0},       {AltCheck::Bcl, 0},       {AltCheck::Beep, 1},
        {AltCheck::Comp, 0},
    };
    for (const auto& c : checks)
        EXPECT_EQ(checkValue(s, st, c.check), c.value) << "check " << static_cast<int>(c.check);
    // Default leaves frequency mode rather than channel mode, and band A, matching storeWorkMode
    // and storeBand with false in the fixture.
    EXPECT_FALSE(channMode(s, st)) << "frequency mode";
    EXPECT_FALSE(bandB(s, st)) << "band A";
}

// The texts follow the state's band edges. With low 400 and high 471, side A shows 400.02500, side
// B shows 470.62500 (471 minus 0.375), and the limit boxes show 400 and 470. With 136 and 175 the
// same rule gives 136.02500, 174.62500, 136 and 174.
TEST_F(AltDefault, TextsFollowTheBandLimitsAndTheChannelCount) {
    const struct {
        double low, high;
        Int16 channels;
        const char *freqA, *freqB, *limitLow, *limitHigh, *count;
    } cases[] = {
        {400, 471, 128, "400.02500", "470.62500", "400", "470", "128"},
        {136, 175, 50, "136.02500", "174.62500", "136", "174", "50"},
    };
    // Each case sets the three state fields before calling defaultStage, so the expected texts
    // come from that case's values.
    for (const auto& c : cases) {
        s.Freq_Low = c.low;
        s.Freq_High = c.high;
        s.Chann_Total = c.channels;
        const AltStage st = defaultStage(s, AltStage{});
        EXPECT_EQ(freqText(s, st, Store_Vfo_A_Row, VfoSide::A, VfoFrom::File), c.freqA);
        EXPECT_EQ(freqText(s, st, Store_Vfo_B_Row, VfoSide::B, VfoFrom::File), c.freqB);
        for (LimitField f : {LimitField::Rx_Low, LimitField::Tx_Low})
            EXPECT_EQ(limitBoxText(s, st, f), c.limitLow) << c.freqA;
        for (LimitField f : {LimitField::Rx_High, LimitField::Tx_High})
            EXPECT_EQ(limitBoxText(s, st, f), c.limitHigh) << c.freqA;
        EXPECT_EQ(channTotalText(s, st), c.count);
        // The password text is the same in both cases, so it depends on neither the band edges nor
        // the channel count.
        EXPECT_EQ(pwdText(s, st), "730492");
    }
}

// Every byte starts as 0xFF, so any byte Default writes shows up as changed, and the bytes listed
// below must come through unchanged.
TEST_F(AltDefault, BytesNoControlHasKeepTheirs) {
    AltStage held;
    for (int r = 0; r < Stage_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            held(r, c) = 0xFF;
    const AltStage st = defaultStage(s, held);
    // Byte 31 (the alarm mode of the options editor) and the bytes without a field.
    for (int i : {1, 3, 5, 9, 10, 11, 12, 13, 17, 19, 27, 28, 29, 30, 31, 32, 41, 43, 61, 62, 63})
        EXPECT_EQ(optionByte(st, i), 0xFF) << "option byte " << i;
    // These rows are kept whole. ASSERT stops the test at the first changed byte instead of
    // reporting all sixteen of a row.
    for (int r : {4, 5, 10, 11, 12, 13, 14, 15})
        for (int c = 0; c < Row_Bytes; ++c)
            ASSERT_EQ(st(r, c), 0xFF) << r << "," << c;
    // A record's first eight bytes and its bytes 26 and 27 belong to no control.
    for (int first : {Store_Vfo_A_Row, Store_Vfo_B_Row})
        for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 26, 27})
            EXPECT_EQ(st(first + k / Row_Bytes, k % Row_Bytes), 0xFF)
                << "row " << first << " byte " << k;
    // Applying Default to its own result must return an equal stage, so Default writes the same
    // bytes whatever those fields held before.
    EXPECT_EQ(defaultStage(s, st), st) << "a second Default changes nothing";
}

} // namespace
} // namespace zepha::alt
