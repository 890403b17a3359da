/*
 * Checks the mapping between the options window's controls and the stage of bytes written to or
 * read from the radio. Each store must write only its field's bytes or bits, and each read must
 * show the item or text those bytes stand for. Bytes the window cannot show keep their values
 * until the user changes the matching control. A record spans two rows, and its bytes 16 to 31
 * fill the second row. A frequency read from the radio must also lie in the range, while one read
 * from a file need only be made of digits.
 */
#include "alt_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace zepha::alt {
namespace {

using Bytes = std::vector<int>;

using AltCodec = AltCore;

// Builds the stage a window that read nothing would write, then compares all 64 option bytes and
// both records against literal layouts. defaults takes side A's and side B's frequency texts. The
// digits show side A's record at row 6 and side B's at row 8. Rows 4, 5 and 10 to 15 must stay 0.
TEST_F(AltCodec, StoreLaysOutTheDefaultsByteForByte) {
    // What a window that read nothing writes: its defaults, 0 where no control has a byte.
    const AltStage st = defaults("400.02500", "470.62500");

    Bytes options(64, 0);
    const std::pair<int, int> set[] = {
        {0, 1},     {4, 5},    {6, 3},     {7, 3},  {14, 3}, {15, 1}, {16, 1},    {18, 1}, {22, 10},
        {23, 2},    {24, 1},   {33, 5},    {35, 1}, {36, 2}, {37, 1}, {38, 3},    {39, 1}, {40, 2},
        {42, 0x1B}, {46, 128}, {47, 7},    {48, 3}, {49, 0}, {50, 4}, {51, 9},    {52, 2}, {53, 4},
        {54, 0},    {55, 4},   {56, 0x70}, {57, 4}, {58, 0}, {59, 4}, {60, 0x70},
    };
    for (auto [i, v] : set)
        options[static_cast<std::size_t>(i)] = v;
    Bytes stored;
    for (int i = 0; i < 64; ++i)
        stored.push_back(optionByte(st, i));
    EXPECT_EQ(stored, options);

    // Each expected record has 8 zero bytes, then 8 frequency digits: three integer and five
    // decimal, so 4,0,0,0,2,5,0,0 is 400.02500. After those come 6 offset digits, 6 tone bytes and
    // the four shared bytes 28 to 31.
    auto vfo = [](Bytes freq) {
        Bytes r(8, 0);
        r.insert(r.end(), freq.begin(), freq.end());
        r.insert(r.end(), {0, 0, 0, 6, 0, 0}); // offset 00.600
        r.insert(r.end(), {0, 0, 0, 0, 0, 0}); // tones off, 26 and 27
        r.insert(r.end(), {0, 0, 0x30, 0});    // step 12.50 kHz
        return r;
    };
    EXPECT_EQ(record(st, 6), vfo({4, 0, 0, 0, 2, 5, 0, 0}));
    EXPECT_EQ(record(st, 8), vfo({4, 7, 0, 6, 2, 5, 0, 0}));
    for (int r : {4, 5, 10, 11, 12, 13, 14, 15})
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(st(r, c), 0) << r << "," << c;
}

// Round-trips every control, starting each pass from fresh defaults so earlier stores cannot carry
// over. This covers each item of each option list and each check box. It also covers the mode,
// band and text boxes.
TEST_F(AltCodec, EveryOptionItemCheckAndButtonComesBack) {
    for (int l = 0; l < Option_List_Count; ++l) {
        const auto list = static_cast<AltList>(l);
        for (int i = 0; i < altListCount(list); ++i) {
            stage = defaults("400.00000", "400.00000");
            storeListItem(s, stage, list, i);
            ASSERT_EQ(listItem(s, stage, list), i) << "list " << l << " item " << i;
        }
    }
    for (int c = 0; c < Check_Count; ++c) {
        for (int value : {0, 1}) {
            stage = defaults("400.00000", "400.00000");
            for (int k = 0; k < Check_Count; ++k)
                storeCheck(s, stage, static_cast<AltCheck>(k), k == c ? value : 1 - value);
            for (int k = 0; k < Check_Count; ++k)
                ASSERT_EQ(checkValue(s, stage, static_cast<AltCheck>(k)),
                          k == c ? value : 1 - value)
                    << "check " << c << " stored " << value << ", check " << k;
        }
    }
    // The two text sets differ in every field, so a store landing in the wrong field would show.
    // The channel counts are 7 and 128, the passwords 000001 and 999999, and the limits lie in two
    // separate bands.
    for (bool chann : {false, true}) {
        const std::vector<std::string> texts =
            chann ? std::vector<std::string>{"7", "000001", "136", "174", "144", "146"}
                  : std::vector<std::string>{"128", "999999", "400", "479", "420", "450"};
        stage = defaults("400.00000", "400.00000");
        storeWorkMode(s, stage, chann);
        storeBand(s, stage, chann);
        storeChannTotal(s, stage, texts[0]);
        storePwd(s, stage, texts[1]);
        storeLimit(s, stage, LimitField::Rx_Low, texts[2]);
        storeLimit(s, stage, LimitField::Rx_High, texts[3]);
        storeLimit(s, stage, LimitField::Tx_Low, texts[4]);
        storeLimit(s, stage, LimitField::Tx_High, texts[5]);
        EXPECT_EQ(channMode(s, stage), chann);
        EXPECT_EQ(bandB(s, stage), chann);
        EXPECT_EQ((std::vector<std::string>{channTotalText(s, stage), pwdText(s, stage),
                                            limitBoxText(s, stage, LimitField::Rx_Low),
                                            limitBoxText(s, stage, LimitField::Rx_High),
                                            limitBoxText(s, stage, LimitField::Tx_Low),
                                            limitBoxText(s, stage, LimitField::Tx_High)}),
                  texts);
    }
}

// What a control cannot show as it is shows as its stand-in; the bytes go back as they came
// until the user changes the control, which then writes what it shows.
TEST_F(AltCodec, OptionBytesTheWindowCannotShowKeepTheirBytes) {
    // A stage of zeros: first items, boxes clear, frequency mode, band A, "000" limits; a count
    // of 0 is none and shows the box's default.
    for (int l = 0; l < Option_List_Count; ++l)
        EXPECT_EQ(listItem(s, stage, static_cast<AltList>(l)), 0) << l;
    for (int c = 0; c < Check_Count; ++c)
        EXPECT_EQ(checkValue(s, stage, static_cast<AltCheck>(c)), 0) << c;
    EXPECT_TRUE(!channMode(s, stage) && !bandB(s, stage));
    EXPECT_EQ(channTotalText(s, stage), "128");
    EXPECT_EQ(pwdText(s, stage), "000000");
    EXPECT_EQ(limitBoxText(s, stage, LimitField::Rx_Low), "000");

    // Each value written here lies outside what its control can write. A time-out of 200 shows
    // item 39, the last of 40, and a channel count of 250 shows the default "128". The password
    // bytes 1,12,1,1,1,1 show nothing.
    setOption(0, 2);     // dual watch, not as the window writes it
    setOption(6, 200);   // beyond the 40 time-out items
    setOption(31, 1);    // the options editor's alarm mode
    setOption(42, 0xFF); // every flag and band B
    setOption(43, 9);
    setOption(44, 7); // channel mode
    setOption(46, 250);
    for (int i = 47; i <= 52; ++i)
        setOption(i, i == 48 ? 12 : 1);
    // Limits: a high nibble in the hundreds byte is not shown; a digit that is none, and an
    // erased pair, show empty.
    const int limits[] = {0x11, 0x36, 0x04, 0x70, 0x01, 0x3C, 0xFF, 0xFF};
    // Hundreds byte 0x11 reads as 1, so 0x11,0x36 shows "136" and 0x04,0x70 shows "470". The pair
    // 0x01,0x3C has a ones digit of 12 and shows empty.
    for (int k = 0; k < 8; ++k)
        setOption(53 + k, limits[k]);
    setOption(63, 0x77);
    EXPECT_EQ(checkValue(s, stage, AltCheck::Tdr), 1);
    EXPECT_EQ(listItem(s, stage, AltList::Tot), 39);
    EXPECT_EQ(channTotalText(s, stage), "128");
    for (AltCheck c : {AltCheck::Chann_Menu, AltCheck::Chann_Init, AltCheck::Alarm_Sound,
                       AltCheck::Radio, AltCheck::Chann_Syn, AltCheck::Alarm_Tq7old})
        EXPECT_EQ(checkValue(s, stage, c), 1);
    EXPECT_TRUE(bandB(s, stage) && channMode(s, stage));
    EXPECT_EQ((std::vector<std::string>{limitBoxText(s, stage, LimitField::Rx_Low),
                                        limitBoxText(s, stage, LimitField::Rx_High),
                                        limitBoxText(s, stage, LimitField::Tx_Low),
                                        limitBoxText(s, stage, LimitField::Tx_High)}),
              (std::vector<std::string>{"136", "470", "", ""}));
    EXPECT_EQ(pwdText(s, stage), "") << "a byte of 10 or more is no digit";

    // Every control changed to what it shows writes it, and only the bytes without a control
    // (bit 0x04 of byte 42 among them) stay.
    AltStage back = stage;
    // storeOptionsAsShown writes every option control from what it shows, which gives the expected
    // bytes below. Byte 0 becomes 1, the time-out 39, mode byte 44 goes from 7 to 1, and the
    // channel count 128. The empty password and transmit limits become zeros, and "136" becomes
    // 0x01,0x36. Bytes 31, 43 and 63 have no control and keep 1, 9 and 0x77.
    storeOptionsAsShown(back);
    Bytes got;
    for (int i : {0, 6, 31, 42, 43, 44, 46, 47, 48, 52, 53, 54, 57, 58, 59, 60, 63})
        got.push_back(optionByte(back, i));
    EXPECT_EQ(got, (Bytes{1, 39, 1, 0xFF, 9, 1, 128, 0, 0, 0, 0x01, 0x36, 0, 0, 0, 0, 0x77}));
}

// A store writes its field's own bytes or bits only: every other byte of the base, and the
// other bits of a shared byte, stay. Every field of the option block and of both records, each
// into the bytes the radio keeps it in.
TEST_F(AltCodec, AStoreWritesItsFieldOnly) {
    // Every cell starts as 0x5A, which has some bits set and some clear. So both a set and a
    // cleared bit or nibble can be seen, and any write outside the listed cells breaks 0x5A.
    for (int r = 0; r < Stage_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            stage(r, c) = 0x5A;
    struct Cell {
        int row, col, value;
    };
    struct Case {
        std::string name;
        std::function<void(AltStage&)> change;
        std::vector<Cell> cells;
    };
    // Each helper wraps one store into a callable taking a stage, so every case can be applied to
    // its own copy.
    auto list = [this](AltList l, int item) {
        return [this, l, item](AltStage& st) { storeListItem(s, st, l, item); };
    };
    auto check = [this](AltCheck c, int value) {
        return [this, c, value](AltStage& st) { storeCheck(s, st, c, value); };
    };
    auto limit = [this](LimitField f, std::string text) {
        return [this, f, text](AltStage& st) { storeLimit(s, st, f, text); };
    };
    // Option byte i stands in row i / 16, column i % 16; byte 42 holds the flags, of which 0x5A
    // has 0x02, 0x08, 0x10 and 0x40.
    std::vector<Case> cases = {
        {"dual watch, byte 0", check(AltCheck::Tdr, 1), {{0, 0, 1}}},
        {"transmit band under dual watch, byte 2", list(AltList::Tdr_Ab, 1), {{0, 2, 1}}},
        {"squelch level, byte 4", list(AltList::Sql_Le, 9), {{0, 4, 9}}},
        {"time-out timer, byte 6", list(AltList::Tot, 39), {{0, 6, 39}}},
        {"power save, byte 7", list(AltList::Save, 4), {{0, 7, 4}}},
        {"VOX, byte 8", list(AltList::Vox, 10), {{0, 8, 10}}},
        {"backlight, byte 14", list(AltList::Abr, 5), {{0, 14, 5}}},
        {"key beep, byte 15", check(AltCheck::Beep, 0), {{0, 15, 0}}},
        {"voice prompts, byte 16", list(AltList::Voice, 2), {{1, 0, 2}}},
        {"DTMF side tone, byte 18", list(AltList::Dtmfst, 3), {{1, 2, 3}}},
        {"scan resume, byte 20", list(AltList::Sc_Rev, 2), {{1, 4, 2}}},
        {"PTT-ID, byte 21", list(AltList::Ptt_Id, 3), {{1, 5, 3}}},
        {"PTT-ID delay, byte 22", list(AltList::Ptt_Lt, 30), {{1, 6, 30}}},
        {"display of side A, byte 23", list(AltList::MDF_A, 1), {{1, 7, 1}}},
        {"display of side B, byte 24", list(AltList::MDF_B, 2), {{1, 8, 2}}},
        {"busy lockout, byte 25", check(AltCheck::Bcl, 1), {{1, 9, 1}}},
        {"automatic key lock, byte 26", check(AltCheck::Autolk, 1), {{1, 10, 1}}},
        {"ring time, byte 33", list(AltList::Ring, 7), {{2, 1, 7}}},
        {"compander, byte 34", check(AltCheck::Comp, 1), {{2, 2, 1}}},
        {"ANI, byte 35", check(AltCheck::Ani, 0), {{2, 3, 0}}},
        {"side key, byte 36", list(AltList::Pf1, 1), {{2, 4, 1}}},
        {"top key, byte 37", list(AltList::Pf2, 0), {{2, 5, 0}}},
        {"backlight waiting, byte 38", list(AltList::Wt_Led, 2), {{2, 6, 2}}},
        {"backlight receiving, byte 39", list(AltList::Rx_Led, 3), {{2, 7, 3}}},
        {"backlight transmitting, byte 40", list(AltList::Tx_Led, 1), {{2, 8, 1}}},
        {"menu in channel mode, flag 0x01", check(AltCheck::Chann_Menu, 1), {{2, 10, 0x5B}}},
        {"reset in channel mode, flag 0x02", check(AltCheck::Chann_Init, 0), {{2, 10, 0x58}}},
        {"alarm sound, flag 0x08", check(AltCheck::Alarm_Sound, 0), {{2, 10, 0x52}}},
        {"FM radio, flag 0x10", check(AltCheck::Radio, 0), {{2, 10, 0x4A}}},
        {"synchronous display, flag 0x20", check(AltCheck::Chann_Syn, 1), {{2, 10, 0x7A}}},
        {"alarm compatibility, flag 0x40", check(AltCheck::Alarm_Tq7old, 0), {{2, 10, 0x1A}}},
        {"work band B, flag 0x80", [&](AltStage& st) { storeBand(s, st, true); }, {{2, 10, 0xDA}}},
        {"channel mode, byte 44", [&](AltStage& st) { storeWorkMode(s, st, true); }, {{2, 12, 1}}},
        {"frequency mode, byte 44",
         [&](AltStage& st) { storeWorkMode(s, st, false); },
         {{2, 12, 0}}},
        {"keypad lock, byte 45", check(AltCheck::Lock, 1), {{2, 13, 1}}},
        {"channel count, byte 46",
         [&](AltStage& st) { storeChannTotal(s, st, "64"); },
         {{2, 14, 64}}},
        {"password, bytes 47 to 52",
         [&](AltStage& st) { storePwd(s, st, "123456"); },
         {{2, 15, 1}, {3, 0, 2}, {3, 1, 3}, {3, 2, 4}, {3, 3, 5}, {3, 4, 6}}},
        {"lower receive limit, bytes 53 and 54",
         limit(LimitField::Rx_Low, "136"),
         {{3, 5, 0x01}, {3, 6, 0x36}}},
        {"upper receive limit, bytes 55 and 56",
         limit(LimitField::Rx_High, "174"),
         {{3, 7, 0x01}, {3, 8, 0x74}}},
        {"lower transmit limit, bytes 57 and 58",
         limit(LimitField::Tx_Low, "150"),
         {{3, 9, 0x01}, {3, 10, 0x50}}},
        {"upper transmit limit, bytes 59 and 60",
         limit(LimitField::Tx_High, "165"),
         {{3, 11, 0x01}, {3, 12, 0x65}}},
    };
    // A record's fields, on each side; 0x5A keeps its other nibble or bits in a shared byte.
    for (const auto& [side, a] :
         {std::pair{"side A ", Store_Vfo_A_Row}, std::pair{"side B ", Store_Vfo_B_Row}}) {
        // first is the record's first row, and second is the next row, holding record bytes 16 to
        // 31. In that row the offset is at columns 0 to 5, the tones at 6 to 9, and the shared
        // bytes 28 to 31 at 12 to 15.
        const int first = a;
        const int second = a + 1;
        auto vfo = [first](AltList l, int item, std::string text) {
            return [first, l, item, text](AltStage& st) { storeVfoList(st, first, l, item, text); };
        };
        const std::string on = side;
        // "146.52000" is stored one digit per byte as 1,4,6,5,2,0,0,0, and offset "12.350" as the
        // six digits 0,1,2,3,5,0. Tone "88.5" is 885 tenths, 0x0375, stored low byte first. In a
        // shared byte, shift item 2 puts 2 into the high nibble of 0x5A, giving 0x2A. Power item 1
        // sets 0x80, giving 0xDA, and bandwidth item 0 clears 0x40, giving 0x1A.
        const std::vector<Case> record = {
            {on + "frequency, bytes 8 to 15",
             [first](AltStage& st) { storeFreq(st, first, "146.52000"); },
             {{first, 8, 1},
              {first, 9, 4},
              {first, 10, 6},
              {first, 11, 5},
              {first, 12, 2},
              {first, 13, 0},
              {first, 14, 0},
              {first, 15, 0}}},
            {on + "offset, bytes 16 to 21",
             vfo(AltList::Offset, 247, "12.350"),
             {{second, 0, 0},
              {second, 1, 1},
              {second, 2, 2},
              {second, 3, 3},
              {second, 4, 5},
              {second, 5, 0}}},
            {on + "receive tone, bytes 22 and 23",
             vfo(AltList::Rx_Tone, 156, "D023I"),
             {{second, 6, 106}, {second, 7, 0}}},
            {on + "transmit tone, bytes 24 and 25",
             vfo(AltList::Tx_Tone, 9, "88.5"),
             {{second, 8, 0x75}, {second, 9, 0x03}}},
            {on + "shift direction, high nibble of 28",
             vfo(AltList::Sft_D, 2, ""),
             {{second, 12, 0x2A}}},
            {on + "signal code, low nibble of 28",
             vfo(AltList::S_Info, 14, ""),
             {{second, 12, 0x5E}}},
            {on + "squelch mode, high nibble of 29",
             vfo(AltList::Spmute, 2, ""),
             {{second, 13, 0x2A}}},
            {on + "optional signalling, low nibble of 29",
             vfo(AltList::Optsig, 1, ""),
             {{second, 13, 0x51}}},
            {on + "step, high nibble of 30", vfo(AltList::Step, 4, ""), {{second, 14, 0x4A}}},
            {on + "scrambler, low nibble of 30", vfo(AltList::Scr, 8, ""), {{second, 14, 0x58}}},
            {on + "power, bit 0x80 of 31", vfo(AltList::Txp, 1, ""), {{second, 15, 0xDA}}},
            {on + "bandwidth, bit 0x40 of 31", vfo(AltList::Wn, 0, ""), {{second, 15, 0x1A}}},
        };
        cases.insert(cases.end(), record.begin(), record.end());
    }
    // The expected stage is the 0x5A base with only the listed cells replaced. Every cell of the
    // changed copy is compared against it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AltStage expected = stage;
        for (const Cell& cell : c.cells)
            expected(cell.row, cell.col) = static_cast<Int16>(cell.value);
        AltStage packed = stage;
        c.change(packed);
        for (int r = 0; r < Stage_Rows; ++r)
            for (int col = 0; col < Row_Bytes; ++col)
                EXPECT_EQ(packed(r, col), expected(r, col)) << "row " << r << " column " << col;
    }
}

// A read leaves the option rows and the records in the rows a write sends; only a record
// frequency the window shows otherwise (it cannot show it) comes back as what it shows.
TEST_F(AltCodec, TheBaseOfAReadAndOfAFile) {
    // Each cell holds r * 16 + c, a value that names its own place, so the checks can tell which
    // read row a base row came from.
    AltStage read;
    for (int r = 0; r < Stage_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            read(r, c) = static_cast<Int16>(r * 16 + c);
    // VFO A in range (136..174 MHz), VFO B erased.
    s.Freq_Low = 136;
    s.Freq_High = 175;
    const Bytes inRange = {1, 4, 6, 5, 2, 0, 0, 0};
    for (int k = 0; k < 8; ++k) {
        read(Read_Vfo_A_Row, 8 + k) = static_cast<Int16>(inRange[static_cast<std::size_t>(k)]);
        read(Read_Vfo_B_Row, 8 + k) = 0xFF;
    }
    // baseFromRead copies read rows 0 to 3 as they are, copies read rows 10 to 13 into rows 6 to
    // 9, and leaves the other rows 0. Side B's frequency, erased to 0xFF, cannot be shown and
    // becomes the side's default for 136..175: 175 - 0.375 = 174.62500.
    const AltStage base = baseFromRead(s, read);
    for (int r = 0; r < Stage_Rows; ++r) {
        for (int c = 0; c < Row_Bytes; ++c) {
            SCOPED_TRACE(::testing::Message() << "row " << r << " column " << c);
            if (r < 4) {
                EXPECT_EQ(base(r, c), read(r, c));
            } else if (r >= 6 && r < 10) {
                // Side B's frequency columns 8 to 15 are left out here because they are checked
                // against the default below.
                if (r != Store_Vfo_B_Row || c < 8) {
                    EXPECT_EQ(base(r, c), read(r + 4, c));
                }
            } else {
                EXPECT_EQ(base(r, c), 0);
            }
        }
    }
    const Bytes b = record(base, Store_Vfo_B_Row);
    EXPECT_EQ(Bytes(b.begin() + 8, b.begin() + 16), (Bytes{1, 7, 4, 6, 2, 5, 0, 0}))
        << "174.62500, the side's default";

    // baseFromFile lays the 192 values out row by row from row 0, column 0. The 64 cells after
    // them, rows 12 to 15, stay 0.
    std::vector<Int16> file(192);
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<Int16>(255 - i);
    const AltStage fromFile = baseFromFile(file);
    for (int i = 0; i < 192; ++i)
        ASSERT_EQ(fromFile(i / 16, i % 16), 255 - i);
    for (int i = 192; i < 256; ++i)
        ASSERT_EQ(fromFile(i / 16, i % 16), 0);
}

// Text boxes store character by character. Blanks around the text are dropped and a short text
// leaves trailing zeros. A letter or a wide character stores 0 in its own place without moving the
// rest: "4x5" gives 4, 0, 5 and "１2３456" gives 0,2,0,4,5,6. The channel count rounds halves to
// even, ignores blanks, and caps at 255.
TEST_F(AltCodec, TextFieldsStoreTheirCharacters) {
    using Store = std::function<void(AltStage&, const std::string&)>;
    auto limit = [&](LimitField f) -> Store {
        return [this, f](AltStage& st, const std::string& t) { storeLimit(s, st, f, t); };
    };
    const Store pwd = [&](AltStage& st, const std::string& t) { storePwd(s, st, t); };
    const Store total = [&](AltStage& st, const std::string& t) { storeChannTotal(s, st, t); };
    const struct {
        const char* name;
        Store field;
        const char* text;
        int firstByte;
        Bytes bytes;
    } cases[] = {
        {"limit", limit(LimitField::Rx_Low), " 136 ", 53, {0x01, 0x36}},
        {"two-character limit", limit(LimitField::Tx_Low), "99", 57, {0x09, 0x90}},
        {"limit with a letter", limit(LimitField::Tx_High), "4x5", 59, {0x04, 0x05}},
        {"short password", pwd, "1234", 47, {1, 2, 3, 4, 0, 0}},
        {"password with a letter", pwd, "12345a", 47, {1, 2, 3, 4, 5, 0}},
        {"password of wide characters", pwd, "１2３456", 47, {0, 2, 0, 4, 5, 6}},
        {"channel total half to even", total, "2.5", 46, {2}},
        {"channel total with blanks", total, "1 2 7", 46, {127}},
        {"channel total beyond a byte", total, "9999", 46, {255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AltStage st = defaults("", "");
        c.field(st, c.text);
        Bytes got;
        for (std::size_t k = 0; k < c.bytes.size(); ++k)
            got.push_back(optionByte(st, c.firstByte + static_cast<int>(k)));
        EXPECT_EQ(got, c.bytes);
    }
    // A limit's first character is taken as the hundreds digit. So the bytes "99" stored, 0x09 and
    // 0x90, read back as 990.
    setOption(57, 0x09);
    setOption(58, 0x90);
    EXPECT_EQ(limitBoxText(s, stage, LimitField::Tx_Low), "990");
}

// Storing -1, meaning no selection, writes a list's first item as 0 into byte or nibble. Power and
// bandwidth are the exception: they set their bits of byte 31.
TEST_F(AltCodec, ListsWithoutASelectionStoreTheirFirstItem) {
    AltStage st = defaults("400.00000", "400.00000");
    storeListItem(s, st, AltList::Ring, -1);
    storeListItem(s, st, AltList::Dtmfst, -1);
    for (int first : {Store_Vfo_A_Row, Store_Vfo_B_Row})
        for (AltList l : {AltList::Sft_D, AltList::S_Info, AltList::Step, AltList::Scr,
                          AltList::Txp, AltList::Wn})
            storeVfoList(st, first, l, -1, "");
    EXPECT_EQ(optionByte(st, 33), 0);
    EXPECT_EQ(optionByte(st, 18), 0);
    const Bytes r = record(st, 6);
    EXPECT_EQ((Bytes{r[28], r[30]}), (Bytes{0, 0}));
    EXPECT_EQ(r[31], 0xC0) << "no power or bandwidth item counts as not the first";
}

// With every record byte 0xFF, offset digits past 99.950 give the last item, 1999. Each tone byte
// pair reads OFF, item 0, and each nibble or bit above its list gives the list's last item.
TEST_F(AltCodec, RecordOfAll0xFFShowsTheLastItemsAndADefaultFrequency) {
    setRecord(Read_Vfo_A_Row, Bytes(32, 0xFF));
    const int r = Read_Vfo_A_Row;
    // The eight blank digits would read "." and be stored back as 0 MHz.
    EXPECT_EQ(freqText(s, stage, r, VfoSide::A, VfoFrom::Radio), "400.02500");
    EXPECT_EQ(vfoList(s, stage, r, AltList::Offset).item, 1999);
    EXPECT_EQ(vfoList(s, stage, r, AltList::Offset).text, "99.950");
    EXPECT_EQ((Bytes{vfoList(s, stage, r, AltList::Rx_Tone).item,
                     vfoList(s, stage, r, AltList::Tx_Tone).item}),
              (Bytes{0, 0}));
    EXPECT_EQ(sharedByteItems(stage, r), (Bytes{2, 14, 2, 1, 4, 8, 1, 1}));

    EXPECT_EQ(vfoList(s, stage, r, AltList::Rx_Tone).text, "OFF");

    // With every control changed to what it shows, the bytes no control has (0-7, 26, 27 and
    // the low bits of 31) stay as they came.
    setRecord(Store_Vfo_A_Row, Bytes(32, 0xFF));
    AltStage st = stage;
    // storeVfoAsShown rewrites each control's field from what it shows. Frequency 400.02500 goes
    // to bytes 8 to 15, offset 99.950 becomes 0,9,9,9,5,0, and the OFF tones become zeros. The
    // last shared-byte items become 0x2E, 0x21 and 0x48, and 0xFF stays wherever no control
    // writes.
    storeVfoAsShown(st, Store_Vfo_A_Row, VfoSide::A, VfoFrom::File);
    const Bytes expected = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 4,    0,   0,
                            0,    2,    5,    0,    0,    0,    9,    9,    9,    5,   0,
                            0,    0,    0,    0,    0xFF, 0xFF, 0x2E, 0x21, 0x48, 0xFF};
    EXPECT_EQ(record(st, Store_Vfo_A_Row), expected);
}

// What cannot be shown as it is shows as the side's default: a radio's frequency outside the
// range, and from the radio or a file digits that are not all digits (skipping one would move
// the rest up: 1,3,6,0xFF,2,5,0,0 would show "136.2500" and be stored as 13.025 MHz).
TEST_F(AltCodec, FrequencyDigitsComeBackAndWhatCannotBeShownShowsTheDefault) {
    // Range 50..480, both ends included. From the radio, the digits must be 0..9 and the value
    // inside the range. From a file only the digit check applies, so 480.00001 and 49.99999 show
    // as read. Side A's default is low + 0.025, "50.02500", which stores back as 0,5,0,0,2,5,0,0.
    s.Freq_Low = 50;
    s.Freq_High = 480;
    const char* const Default = "50.02500";
    const struct {
        Bytes digits;
        const char* fromRadio;
        const char* fromFile;
    } cases[] = {
        {{0, 9, 9, 1, 2, 3, 4, 5}, "99.12345", "99.12345"},
        {{1, 3, 6, 0, 2, 5, 0, 0}, "136.02500", "136.02500"},
        {{4, 8, 0, 0, 0, 0, 0, 0}, "480.00000", "480.00000"}, // the top is included
        {{4, 8, 0, 0, 0, 0, 0, 1}, Default, "480.00001"},     // above
        {{0, 4, 9, 9, 9, 9, 9, 9}, Default, "49.99999"},      // below
        {{1, 3, 10, 0, 2, 5, 0, 0}, Default, Default},
        {{1, 3, 6, 0xFF, 2, 5, 0, 0}, Default, Default},
        {{1, 4, 5, 5, 2, 5, 0, 0xFF}, Default, Default},
        {Bytes(8, 0xFF), Default, Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.digits));
        Bytes r(8, 0);
        r.insert(r.end(), c.digits.begin(), c.digits.end());
        setRecord(Read_Vfo_A_Row, r);
        const std::string radio = freqText(s, stage, Read_Vfo_A_Row, VfoSide::A, VfoFrom::Radio);
        EXPECT_EQ(radio, c.fromRadio);
        EXPECT_EQ(freqText(s, stage, Read_Vfo_A_Row, VfoSide::A, VfoFrom::File), c.fromFile);
        // What is shown is what a change of the box stores.
        AltStage st;
        storeFreq(st, Store_Vfo_A_Row, radio);
        const Bytes back = record(st, Store_Vfo_A_Row);
        const Bytes shown =
            std::string(c.fromRadio) == Default ? Bytes{0, 5, 0, 0, 2, 5, 0, 0} : c.digits;
        EXPECT_EQ(Bytes(back.begin() + 8, back.begin() + 16), shown);
    }
    // Side B's default is high - 0.375: 480 - 0.375 = 479.625.
    EXPECT_EQ(defaultFreqText(s, VfoSide::B), "479.62500");
}

// A frequency text is padded to three integer digits and cut, not rounded, after five decimals, so
// "136.0251299" keeps 136.02512. Blanks around it are dropped, an empty text stores all zeros, and
// a letter stores 0 in its place: "4a0.1" gives 4,0,0,1.
TEST_F(AltCodec, FrequencyTextsStoreTheirFirstFiveDecimals) {
    const struct {
        const char* text;
        Bytes digits;
    } cases[] = {
        {"136.025", {1, 3, 6, 0, 2, 5, 0, 0}},    {"136.0251299", {1, 3, 6, 0, 2, 5, 1, 2}},
        {" 99.12345 ", {0, 9, 9, 1, 2, 3, 4, 5}}, {"", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"4a0.1", {4, 0, 0, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Bytes r = record(defaults(c.text, ""), Store_Vfo_A_Row);
        EXPECT_EQ(Bytes(r.begin() + 8, r.begin() + 16), c.digits);
    }
}

// Byte 28 holds shift and code, byte 29 squelch mode and signalling, and byte 30 step and
// scrambler, each high nibble then low. Byte 31 holds power in bit 0x80 and bandwidth in 0x40. A
// nibble beyond its list shows the list's last item, so 0xF0 gives shift 2. The other six bits of
// byte 31 are ignored, so 0x7F shows power 0 and width 1.
TEST_F(AltCodec, NibblesAndBitsShowTheirItems) {
    const struct {
        int b28, b29, b30, b31;
        Bytes items; // shift, code, squelch mode, signalling, step, scrambler, power, width
    } cases[] = {
        {0x18, 0x00, 0x38, 0x00, {1, 8, 0, 0, 3, 8, 0, 0}},
        {0x2E, 0x21, 0x48, 0xC0, {2, 14, 2, 1, 4, 8, 1, 1}},
        {0xF0, 0x3F, 0x5F, 0x80, {2, 0, 2, 1, 4, 8, 1, 0}}, // beyond the lists: the last item
        {0x00, 0x00, 0x00, 0x7F, {0, 0, 0, 0, 0, 0, 0, 1}}, // the low bits are nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b28);
        Bytes r(28, 0);
        r.insert(r.end(), {c.b28, c.b29, c.b30, c.b31});
        setRecord(Read_Vfo_B_Row, r);
        EXPECT_EQ(sharedByteItems(stage, Read_Vfo_B_Row), c.items);
    }
}

TEST_F(AltCodec, EveryOffsetItemComesBackAndOddOffsetsRoundHalfToEven) {
    for (int i = 0; i < Offset_Item_Count; ++i) {
        stage = defaults("400.00000", "400.00000");
        for (int first : {Store_Vfo_A_Row, Store_Vfo_B_Row})
            storeVfoList(stage, first, AltList::Offset, i, altOffsetItem(i));
        ASSERT_EQ(vfoList(s, stage, Store_Vfo_B_Row, AltList::Offset).item, i) << altOffsetItem(i);
    }
    EXPECT_EQ(altOffsetItem(0), "00.000");
    EXPECT_EQ(altOffsetItem(1999), "99.950");

    const struct {
        Bytes digits;
        int item;
    } cases[] = {
        {{0, 0, 0, 6, 2, 5}, 12},   {{0, 0, 0, 6, 7, 5}, 14},   {{0, 0, 0, 0, 2, 5}, 0},
        {{0, 9, 9, 9, 7, 5}, 1999}, {{1, 0, 0, 0, 0, 0}, 1999}, {{0, 12, 0, 0, 0, 0}, 1999},
        {{0, 0, 12, 0, 0, 0}, 240},
    };
    for (const auto& c : cases) {
        Bytes r(16, 0);
        r.insert(r.end(), c.digits.begin(), c.digits.end());
        setRecord(Read_Vfo_A_Row, r);
        EXPECT_EQ(vfoList(s, stage, Read_Vfo_A_Row, AltList::Offset).item, c.item)
            << ::testing::PrintToString(c.digits);
    }
}

// The transmit tone runs through the list backwards, so receive and transmit carry different items
// in most passes. A mix-up of bytes 22-23 with 24-25 would then show.
TEST_F(AltCodec, EveryToneItemComesBack) {
    for (int i = 0; i < Tone_Item_Count; ++i) {
        const int tx = Tone_Item_Count - 1 - i;
        stage = defaults("400.00000", "400.00000");
        for (int first : {Store_Vfo_A_Row, Store_Vfo_B_Row}) {
            storeVfoList(stage, first, AltList::Rx_Tone, i, altToneItem(s, i));
            storeVfoList(stage, first, AltList::Tx_Tone, tx, altToneItem(s, tx));
        }
        const VfoListShows rx = vfoList(s, stage, Store_Vfo_A_Row, AltList::Rx_Tone);
        ASSERT_EQ(rx.item, i);
        ASSERT_EQ(rx.text, altToneItem(s, i));
        ASSERT_EQ(vfoList(s, stage, Store_Vfo_A_Row, AltList::Tx_Tone).item, tx);
    }
}

// Tone bytes are read low byte first, and 0xFF in either byte gives OFF. CTCSS values are tenths
// of a hertz, so 0x029E is 670, "67.0", item 1. A DCS value's item is the value plus 50: 0x01 is
// item 51, 0x6A item 156, and 0xD2 (210) item 260. Values above 210 show and store item 260. A
// CTCSS value absent from the list shows its tenths as text with item -1 and stores back
// unchanged.
TEST_F(AltCodec, ToneCodes) {
    const struct {
        const char* name;
        int lo, hi;
        int item;
        const char* text;
        Bytes stored;
    } cases[] = {
        {"off", 0x00, 0x00, 0, "OFF", {0, 0}},
        {"blank", 0xFF, 0xFF, 0, "OFF", {0, 0}},
        {"blank high byte", 0x12, 0xFF, 0, "OFF", {0, 0}},
        {"blank low byte", 0xFF, 0x00, 0, "OFF", {0, 0}},
        // Each kind of tone at both its ends: the CTCSS tones in tenths of a hertz, the DCS
        // codes as their item less 50, normal then inverted.
        {"first CTCSS tone", 0x9E, 0x02, 1, "67.0", {0x9E, 0x02}},
        {"88.5 Hz", 0x75, 0x03, 9, "88.5", {0x75, 0x03}},
        {"100.0 Hz", 0xE8, 0x03, 13, "100.0", {0xE8, 0x03}},
        {"last CTCSS tone", 0xED, 0x09, 50, "254.1", {0xED, 0x09}},
        {"first DCS code", 0x01, 0x00, 51, "D023N", {0x01, 0x00}},
        {"last normal DCS code", 0x69, 0x00, 155, "D754N", {0x69, 0x00}},
        {"first inverted DCS code", 0x6A, 0x00, 156, "D023I", {0x6A, 0x00}},
        {"last DCS code", 0xD2, 0x00, 260, "D754I", {0xD2, 0x00}},
        {"a CTCSS tone the list lacks", 0x58, 0x02, -1, "60.0", {0x58, 0x02}},
        {"far above the list", 0xFE, 0xFE, -1, "6527.8", {0xFE, 0xFE}},
        // Past the last DCS code there is no item: the last one stands in.
        {"DCS number 211", 0xD3, 0x00, 260, "D754I", {0xD2, 0x00}},
        {"DCS number 254", 0xFE, 0x00, 260, "D754I", {0xD2, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes r(22, 0);
        r.insert(r.end(), {c.lo, c.hi, c.lo, c.hi});
        setRecord(Read_Vfo_A_Row, r);
        const VfoListShows v = vfoList(s, stage, Read_Vfo_A_Row, AltList::Rx_Tone);
        EXPECT_EQ(v.item, c.item);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(vfoList(s, stage, Read_Vfo_A_Row, AltList::Tx_Tone).item, c.item);
        // The user's choice of what it shows is stored as that item.
        AltStage st = defaults("400.00000", "400.00000");
        storeVfoList(st, Store_Vfo_A_Row, AltList::Rx_Tone, v.item, v.text);
        const Bytes back = record(st, Store_Vfo_A_Row);
        EXPECT_EQ((Bytes{back[22], back[23]}), c.stored);
    }

    // A tone text without an item is stored as the tone it names; one two bytes cannot hold as
    // OFF.
    for (const auto& [text, stored] :
         std::vector<std::pair<std::string, Bytes>>{{"67.05", {0x9E, 0x02}},
                                                    {"67.15", {0xA0, 0x02}},
                                                    {"67.149", {0x9F, 0x02}},
                                                    {"abc", {0, 0}},
                                                    {"-5", {0, 0}},
                                                    {"7000", {0, 0}}}) {
        // With item -1, the text is read in hertz and rounded to tenths: "67.05" gives 670
        // (0x029E), "67.15" gives 672 (0x02A0), and "67.149" gives 671. A text that is no number,
        // is negative, or is 70000 tenths, more than two bytes hold, stores 0,0.
        AltStage st = defaults("400.00000", "400.00000");
        storeVfoList(st, Store_Vfo_A_Row, AltList::Rx_Tone, -1, text);
        const Bytes back = record(st, Store_Vfo_A_Row);
        EXPECT_EQ((Bytes{back[22], back[23]}), stored) << text;
    }
}

// Cells are ints and may hold values outside 0..255; all of them read as 255. Every option list
// then shows its last item, and a count of 255 shows the default 128. The frequency digit -1
// brings side A's default, the tone bytes read OFF, and the offset reads as 1999.
TEST_F(AltCodec, CellsThatHoldNoByteDecodeAsTheLargestByte) {
    Bytes r(32, 300);
    r[8] = -1;
    setRecord(Read_Vfo_A_Row, r);
    for (int i = 0; i < 64; ++i)
        setOption(i, i % 2 == 0 ? -7 : 1000);
    for (int l = 0; l < Option_List_Count; ++l)
        EXPECT_EQ(listItem(s, stage, static_cast<AltList>(l)),
                  altListCount(static_cast<AltList>(l)) - 1);
    EXPECT_EQ(channTotalText(s, stage), "128");
    EXPECT_EQ(pwdText(s, stage), "");
    EXPECT_EQ(freqText(s, stage, Read_Vfo_A_Row, VfoSide::A, VfoFrom::Radio), "400.02500");
    EXPECT_EQ(vfoList(s, stage, Read_Vfo_A_Row, AltList::Rx_Tone).item, 0);
    EXPECT_EQ(vfoList(s, stage, Read_Vfo_A_Row, AltList::Offset).item, 1999);
}

} // namespace
} // namespace zepha::alt
