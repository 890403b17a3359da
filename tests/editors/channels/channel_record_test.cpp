/*
 * Checks the channel record codec: turning a 16-byte record and its name row in the memory image
 * into the editor's cells, and cell text and list choices back into bytes. Channel r's record sits
 * in image row r - 1 and its name in row Name_Row_Base + r - 1; the fixture writes them there and
 * decodes through Disp_Chann_Row into a row of marked cells, so a cell the decoder leaves alone
 * keeps its marker. Beside round trips, the tests require decoding to store nothing, every cell
 * value to decode to a plausible cell, rows outside the channels to be ignored, and tones to show
 * as the options editor shows them.
 */
#include "app/startup.h"
#include "editors/channels/channel_record.h"
#include "editors/options/vfo_rules.h"
#include "shell/frequency.h"
#include "shell/memory_map.h"
#include "shell/val.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace zepha {
namespace {

using namespace chann;

// Strips leading and trailing blanks only; empty or all-blank text gives an empty string.
std::string trim(const std::string& t) {
    auto b = t.find_first_not_of(' ');
    return b == std::string::npos ? "" : t.substr(b, t.find_last_not_of(' ') - b + 1);
}

// 145.01250 / 146.02500, tones 67.0 and D023N, VHF code 3, LOW, wide + scan + BOT, name "CH1".
constexpr int Sample[16] = {0x50, 0x12, 0x50, 0x14, 0x00, 0x25, 0x60, 0x14,
                            0x9E, 0x02, 0x01, 0x00, 0x02, 0x00, 0x01, 0x45};
constexpr int Sample_Name[16] = {0x43, 0x48, 0x31, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

class ChannelCodec : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }

    static int nameRow(int r) { return Name_Row_Base + r - 1; }
    // Cells are Int16, so the helpers can also plant values that are no byte, such as -1 or 0x142.
    void setRecord(int r, const int (&bytes)[16]) {
        for (int c = 0; c < 16; ++c)
            s.Mem_Image(r - 1, c) = static_cast<Int16>(bytes[c]);
    }
    // Writes from column 0 on and leaves the later columns as they were.
    void setName(int r, std::initializer_list<int> bytes) {
        int c = 0;
        for (int b : bytes)
            s.Mem_Image(nameRow(r), c++) = static_cast<Int16>(b);
    }
    std::vector<int> bytes(int row, int first = 0, int last = 15) const {
        std::vector<int> out;
        for (int c = first; c <= last; ++c)
            out.push_back(s.Mem_Image(row, c));
        return out;
    }
    static std::vector<int> all(int v, int count = 16) { return std::vector<int>(count, v); }

    // A row whose every cell holds a marker, so that untouched cells show.
    static ChannCells marked() {
        ChannCells cells;
        for (int c = 0; c < Col_Count; ++c)
            cells[static_cast<std::size_t>(c)] = "cell" + std::to_string(c);
        return cells;
    }
    // Decodes into a copy of cells, the marked row by default, and returns it.
    ChannCells decode(int r, ChannCells cells = marked()) {
        Disp_Chann_Row(s, r, cells);
        return cells;
    }

    ProgramState s;
};

// The four bytes are read least significant first, two digits per byte with the high nibble the
// higher digit, in 10 Hz units: 0x14 0x50 0x12 0x50 gives 1 4 5 0 1 2 5 0, 145.01250 MHz. A nibble
// above 9 weighs its value at its place, so four 0xFF bytes give 15 x 11111111 tens of hertz,
// 1666.66665.
TEST_F(ChannelCodec, CovFreq) {
    const struct {
        int b0, b1, b2, b3;
        const char* text;
    } cases[] = {
        {0x50, 0x12, 0x50, 0x14, "145.01250"},
        {0x25, 0x06, 0x50, 0x14, "145.00625"},
        {0x00, 0x00, 0x00, 0x14, "140.00000"},
        {0x00, 0x00, 0x65, 0x06, "66.50000"},
        {0x00, 0x00, 0x00, 0x10, "100.00000"},
        {0x00, 0x00, 0x00, 0x01, "10.00000"},
        {0x00, 0x75, 0x99, 0x47, "479.97500"},
        // Digits above 9 weigh what they hold.
        {0x00, 0x00, 0x0A, 0x14, "141.00000"},
        {0xFF, 0xFF, 0xFF, 0xFF, "1666.66665"},
        // Below 10 MHz the short text is only padded.
        {0x00, 0x00, 0x00, 0x00, "00000000"},
        // Cells that hold no byte read as 0xFF.
        {-1, 256, 0x50, 0x14, "145.16665"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cov_Freq(c.b0, c.b1, c.b2, c.b3), c.text) << c.text;
}

// Steps of 5 kHz and 6.25 kHz both fit the 10 Hz digits, so storing and decoding must give back
// whatever text the entry leaves in text.
TEST_F(ChannelCodec, EveryRasterFrequencyReadsBackAsStored) {
    // What the frequency entry stores and shows must be what the decoder shows.
    for (auto [lowHz, highHz] :
         {std::pair{130'000'000LL, 180'000'000LL}, {400'000'000, 520'000'000}})
        for (long long step : {5000LL, 6250LL})
            for (long long hz = lowHz; hz <= highHz; hz += step) {
                // Adding 1'000'000 before dropping its leading 1 pads the fraction to six digits:
                // 145012500 Hz becomes "145.012500".
                std::string text = std::to_string(hz / 1'000'000) + "." +
                                   std::to_string(1'000'000 + hz % 1'000'000).substr(1);
                const std::string typed = text;
                Freq_To_Mem(s, text, 0, 0);
                ASSERT_EQ(Cov_Freq(s.Mem_Image(0, 0), s.Mem_Image(0, 1), s.Mem_Image(0, 2),
                                   s.Mem_Image(0, 3)),
                          text)
                    << typed;
            }
}

// With a high byte of 0 the low byte is a DCS index: 1..210 name a code, 0 and 0xFF are OFF,
// higher ones show nothing. Otherwise hi * 256 + lo counts tenths of hertz, 0x029E being 670,
// 67.0, except that a high byte of 0xFF is OFF and a low byte of 0xFF is OFF unless the value it
// makes is a list item, as 0x02FF, 76.7, is.
TEST_F(ChannelCodec, ToneDecoding) {
    const struct {
        int lo, hi;
        const char* rx; // receive cell: DCS names keep the blanks of the name table
        const char* tx;
    } cases[] = {
        {0xFF, 0xFF, "OFF", "OFF"},
        {0x00, 0x00, "OFF", "OFF"},
        {0xFF, 0x00, "OFF", "OFF"},
        {0x00, 0xFF, "OFF", "OFF"},
        {0xFF, 0x80, "OFF", "OFF"},
        {0xFF, 0x0B, "OFF", "OFF"}, // 0xFF under a high byte that makes no item of the list
        {0xFF, 0x7F, "OFF", "OFF"},
        {0xFF, 0x01, "OFF", "OFF"},
        {0x9E, 0xFF, "OFF", "OFF"},
        {0x9E, 0x02, "67.0", "67.0"},
        {0x75, 0x03, "88.5", "88.5"},
        {0xFF, 0x02, "76.7", "76.7"}, // a CTCSS value whose low byte looks like OFF
        {0xFF, 0x09, "255.9", "255.9"},
        {0xED, 0x09, "254.1", "254.1"},
        {0x05, 0x00, "  D032N   ", "D032N"},
        {0x01, 0x00, "  D023N   ", "D023N"},
        {0xD2, 0x00, " D754I   ", "D754I"},
        {0xD3, 0x00, "", ""}, // DCS index 211: no such code
        {0xFE, 0x00, "", ""},
        // Outside the list but still a number of tenths.
        {0x00, 0x01, "25.6", "25.6"},
        {0x00, 0x7F, "3251.2", "3251.2"},
        {0x00, 0x80, "3276.8", "3276.8"},
    };
    for (const auto& c : cases) {
        int rec[16];
        std::copy(std::begin(Sample), std::end(Sample), rec);
        // Both fields get the same bytes so the receive and transmit decoders are compared on one
        // input.
        rec[Rx_Tone] = rec[Tx_Tone] = c.lo;
        rec[Rx_Tone + 1] = rec[Tx_Tone + 1] = c.hi;
        setRecord(1, rec);
        const ChannCells cells = decode(1);
        EXPECT_EQ(cells[Col_Rx_Tone], c.rx) << c.lo << "," << c.hi;
        EXPECT_EQ(cells[Col_Tx_Tone], c.tx) << c.lo << "," << c.hi;
    }
}

// Indices 211..254 sit just past the 210 codes, where index + 50 lands on these marked entries;
// both cells must stay empty instead.
TEST_F(ChannelCodec, DcsIndexBeyondCodesNeverReadsPastTheNames) {
    // Items after the last DCS name are not tone names; show that none of them leaks out.
    for (int i = 261; i <= 304; ++i)
        s.Tone_Name[static_cast<std::size_t>(i)] = "JUNK";
    int rec[16];
    std::copy(std::begin(Sample), std::end(Sample), rec);
    for (int lo = 211; lo <= 254; ++lo) {
        rec[Rx_Tone] = rec[Tx_Tone] = lo;
        rec[Rx_Tone + 1] = rec[Tx_Tone + 1] = 0;
        setRecord(1, rec);
        const ChannCells cells = decode(1);
        EXPECT_EQ(cells[Col_Rx_Tone], "") << lo;
        EXPECT_EQ(cells[Col_Tx_Tone], "") << lo;
    }
}

// The list is OFF, then Tone_List items 1..2210: 2000 values in tenths of hertz, then 210 DCS
// codes; both tone columns share it.
TEST_F(ChannelCodec, EveryToneItemRoundTrips) {
    const auto list = Chann_Col_List(s, Col_Rx_Tone);
    ASSERT_EQ(list.size(), 2211u);
    EXPECT_EQ(list, Chann_Col_List(s, Col_Tx_Tone));
    // "OFF", then the pick list's items 1 to 2210.
    EXPECT_EQ(list[0], "OFF");
    for (std::size_t k = 1; k < list.size(); ++k)
        ASSERT_EQ(list[k], s.Tone_List[k]) << k;
    setRecord(1, Sample);
    for (int k = 0; k < 2211; ++k) {
        const std::string& item = list[static_cast<std::size_t>(k)];
        Chann_Encode_Choice(s, 1, Col_Rx_Tone, k);
        Chann_Encode_Choice(s, 1, Col_Tx_Tone, k);
        const int lo = s.Mem_Image(0, Rx_Tone), hi = s.Mem_Image(0, Rx_Tone + 1);
        ASSERT_EQ(s.Mem_Image(0, Tx_Tone), lo) << item;
        ASSERT_EQ(s.Mem_Image(0, Tx_Tone + 1), hi) << item;
        if (k == 0) {
            EXPECT_EQ(lo, 0xFF);
            EXPECT_EQ(hi, 0xFF);
        } else if (k <= 2000) {
            // A value item stores its tenths: 67.0 becomes 670, 0x029E.
            EXPECT_EQ(hi * 256 + lo, std::lround(Val(item) * 10)) << item;
        } else {
            // A DCS item stores its position past 2000: D023N, at 2001, stores 1.
            EXPECT_EQ(lo, k - 2000) << item;
            EXPECT_EQ(hi, 0) << item;
        }
        const ChannCells cells = decode(1);
        ASSERT_EQ(cells[Col_Tx_Tone], item);
        ASSERT_EQ(trim(cells[Col_Rx_Tone]), item);
        if (k > 2000) {
            // Untrimmed, the receive cell is Tone_Name at the DCS index plus 50.
            EXPECT_EQ(cells[Col_Rx_Tone], s.Tone_Name[static_cast<std::size_t>(k - 1950)]);
        }
    }
}

TEST_F(ChannelCodec, ToneEncoderExamples) {
    const struct {
        const char* item;
        int lo, hi;
    } cases[] = {{"67.0", 0x9E, 0x02},
                 {"254.1", 0xED, 0x09},
                 {"D023N", 0x01, 0x00},
                 {"D754I", 0xD2, 0x00},
                 {"OFF", 0xFF, 0xFF}};
    const auto list = Chann_Col_List(s, Col_Rx_Tone);
    setRecord(1, Sample);
    for (const auto& c : cases) {
        const auto k = std::find(list.begin(), list.end(), c.item) - list.begin();
        Chann_Encode_Choice(s, 1, Col_Rx_Tone, static_cast<int>(k));
        EXPECT_EQ(bytes(0, Rx_Tone, Rx_Tone + 1), (std::vector<int>{c.lo, c.hi})) << c.item;
    }
}

// The band nibble is high, 0 VHF and 1 UHF, anything else empty; the low nibble is the signalling
// code minus one, 15 showing none, so 0x13 is UHF code 4. Cell values -1 and 0x100 read as 0xFF.
TEST_F(ChannelCodec, BandAndSignallingByte) {
    const struct {
        int value;
        const char* band;
        const char* sig;
    } cases[] = {
        {0x00, "VHF", "1"}, {0x1E, "UHF", "15"}, {0x0F, "VHF", ""},
        {0x2F, "", ""},     {0x13, "UHF", "4"},  {0xFF, "", ""},
        {0xF0, "", "1"},    {-1, "", ""},        {0x100, "", ""},
    };
    int rec[16];
    std::copy(std::begin(Sample), std::end(Sample), rec);
    for (const auto& c : cases) {
        rec[Band_Sig] = c.value;
        setRecord(1, rec);
        const ChannCells cells = decode(1);
        EXPECT_EQ(cells[Col_Band], c.band) << c.value;
        EXPECT_EQ(cells[Col_Sig_Code], c.sig) << c.value;
    }
}

// Only power bit 0 counts, set meaning LOW. In the flags byte bit 6 set means W, bits 0 and 1 pick
// OFF, BOT, EOT or BOTH, bit 3 is busy lock and bit 2 scan add; 0x8B is bits 7, 3, 1 and 0, so N,
// BOTH, busy ON, scan OFF.
TEST_F(ChannelCodec, PowerAndFlagBytes) {
    const struct {
        int power, flags;
        const char *pwr, *bw, *ptt, *busy, *scan;
    } cases[] = {
        {0x00, 0x44, "HIGH", "W", "OFF", "OFF", "ON"},
        {0x01, 0x8B, "LOW", "N", "BOTH", "ON", "OFF"},  // bit 7 is no bandwidth
        {0xFE, 0x01, "HIGH", "N", "BOT", "OFF", "OFF"}, // only bit 0 is power
        {0x11, 0x42, "LOW", "W", "EOT", "OFF", "OFF"},
        {0xF0, 0xB0, "HIGH", "N", "OFF", "OFF", "OFF"}, // bits 4, 5 and 7 mean nothing
    };
    int rec[16];
    std::copy(std::begin(Sample), std::end(Sample), rec);
    for (const auto& c : cases) {
        rec[Power] = c.power;
        rec[Flags] = c.flags;
        setRecord(1, rec);
        const ChannCells cells = decode(1);
        EXPECT_EQ(cells[Col_Power], c.pwr) << c.power;
        EXPECT_EQ(cells[Col_Bandwidth], c.bw) << c.flags;
        EXPECT_EQ(cells[Col_Ptt_Id], c.ptt) << c.flags;
        EXPECT_EQ(cells[Col_Busy_Lock], c.busy) << c.flags;
        EXPECT_EQ(cells[Col_Scan_Add], c.scan) << c.flags;
    }
}

// Channel 3 lives in row 2; the decoder does not fill the number column, so its marker remains.
TEST_F(ChannelCodec, FullRecordDecodes) {
    setRecord(3, Sample);
    setName(3, {0x43, 0x48, 0x31});
    const ChannCells cells = decode(3);
    const ChannCells expected = {"cell0", "VHF", "145.01250", "146.02500", "67.0", "D023N", "LOW",
                                 "W",     "BOT", "OFF",       "ON",        "3",    "CH1"};
    EXPECT_EQ(cells, expected);
}

// Four 0xFF transmit bytes empty both transmit cells, frequency and tone, while the receive side
// still shows.
TEST_F(ChannelCodec, NoTransmitFrequencyEmptiesItsCells) {
    int rec[16];
    std::copy(std::begin(Sample), std::end(Sample), rec);
    std::fill(rec + Tx_Freq, rec + Tx_Freq + 4, 0xFF);
    setRecord(1, rec);
    const ChannCells cells = decode(1);
    EXPECT_EQ(cells[Col_Rx_Freq], "145.01250");
    EXPECT_EQ(cells[Col_Tx_Freq], "");
    EXPECT_EQ(cells[Col_Tx_Tone], "");
    EXPECT_EQ(cells[Col_Rx_Tone], "67.0");
}

// An empty record shows as an empty row, name included, whatever an old channel left behind
// its 0xFF; showing it changes none of its bytes.
TEST_F(ChannelCodec, EmptyRecordShowsEmptyAndStaysAsItIs) {
    int rec[16];
    std::copy(std::begin(Sample), std::end(Sample), rec);
    // Only byte 0 differs from Sample, so a first byte of 0xFF alone makes the record empty, and
    // the other bytes and the name "AB" are leftovers the display must hide.
    rec[0] = 0xFF;
    setRecord(5, rec);
    // Full neighbours on both sides show that decoding record 5 reads nothing from rows 3 or 5.
    setRecord(4, Sample);
    setRecord(6, Sample);
    setName(5, {0x41, 0x42});
    const MemImage before = s.Mem_Image;

    const ChannCells cells = decode(5);

    ChannCells expected{};
    expected[Col_Number] = "cell0";
    EXPECT_EQ(cells, expected);
    for (int c = Col_Band; c < Col_Count; ++c)
        EXPECT_EQ(Chann_Cell(s, 5, c), "") << c;
    EXPECT_TRUE(Chann_Is_Empty(s, 5));
    EXPECT_FALSE(Chann_Is_Empty(s, 4));
    EXPECT_TRUE(s.Mem_Image == before);
}

// Of bytes 0..5 only digits 0x30..0x39 and capitals 0x41..0x5A show, the rest dropped; 0xFF in
// byte 0 empties the whole name, and cells holding no byte count as 0xFF.
TEST_F(ChannelCodec, NameDecoding) {
    const struct {
        std::initializer_list<int> row;
        const char* name;
    } cases[] = {
        {{0x41, 0x61, 0x20, 0x42, 0xFF, 0x43}, "ABC"}, // lower case, blank, gap dropped
        {{0xFF, 0x41, 0x42, 0x43, 0x44, 0x45}, ""},    // no first character: no name
        {{0x30, 0x39, 0x41, 0x5A, 0x31, 0x32}, "09AZ12"},
        {{0x2F, 0x3A, 0x40, 0x5B, 0x00, 0xC1}, ""}, // neighbours of the digit and letter ranges
        {{0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48}, "ABCDEF"}, // bytes 6.. are no name
        {{0x41, -1, 0x142, 0x42, 0xFF, 0xFF}, "AB"},                  // cells holding no byte
    };
    setRecord(1, Sample);
    for (const auto& c : cases) {
        // Resets the whole row so bytes of the previous case cannot linger past what setName
        // writes.
        for (int col = 0; col < 16; ++col)
            s.Mem_Image(nameRow(1), col) = 0xFF;
        setName(1, c.row);
        EXPECT_EQ(decode(1)[Col_Name], c.name) << c.name;
    }
}

// Chann_Name_Cell trims, upper-cases and keeps at most six characters, trimming again after the
// cut, and Chann_Name_Too_Long flags more than six once trimmed: "a     b" is seven, cut to "A
// ", so "A". The encoder puts each digit or capital of positions 0..5 into its byte and 0xFF
// elsewhere.
TEST_F(ChannelCodec, NameEntry) {
    const struct {
        const char* typed;
        const char* cell;
        bool tooLong;
        std::vector<int> stored; // name row bytes 0..5
        const char* shown;       // after the next refresh
    } cases[] = {
        {"AB C", "AB C", false, {0x41, 0x42, 0xFF, 0x43, 0xFF, 0xFF}, "ABC"},
        {"ab-c1234", "AB-C12", true, {0x41, 0x42, 0xFF, 0x43, 0x31, 0x32}, "ABC12"},
        {"  ch 9  ", "CH 9", false, {0x43, 0x48, 0xFF, 0x39, 0xFF, 0xFF}, "CH9"},
        {"abcdef ", "ABCDEF", false, {0x41, 0x42, 0x43, 0x44, 0x45, 0x46}, "ABCDEF"},
        {"a     b", "A", true, {0x41, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "A"},
        {"-ab", "-AB", false, {0xFF, 0x41, 0x42, 0xFF, 0xFF, 0xFF}, ""}, // no first character
        {"", "", false, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
        // Positions count characters, not bytes.
        {"1\xC3\xA9"
         "2",
         "1\xC3\xA9"
         "2",
         false,
         {0x31, 0xFF, 0x32, 0xFF, 0xFF, 0xFF},
         "12"},
        {"\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80",
         "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80",
         true,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         ""},
    };
    setRecord(1, Sample);
    for (const auto& c : cases) {
        // Every name byte starts at 0x55, so any byte the encoder writes shows.
        for (int col = 0; col < 16; ++col)
            s.Mem_Image(nameRow(1), col) = 0x55;
        const std::string cell = Chann_Name_Cell(c.typed);
        EXPECT_EQ(cell, c.cell) << c.typed;
        EXPECT_EQ(Chann_Name_Too_Long(c.typed), c.tooLong) << c.typed;
        Chann_Encode_Name(s, 1, cell);
        EXPECT_EQ(bytes(nameRow(1), 0, 5), c.stored) << c.typed;
        EXPECT_EQ(bytes(nameRow(1), 6, 15), all(0x55, 10)) << "bytes 6.. are kept";
        EXPECT_EQ(decode(1)[Col_Name], c.shown) << c.typed;
    }
}

TEST_F(ChannelCodec, NameEncoderTakesOnlyCapitals) {
    // The encoder gets the cell's text; lower case there is not stored.
    Chann_Encode_Name(s, 1, "Ab1c");
    EXPECT_EQ(bytes(nameRow(1), 0, 5), (std::vector<int>{0x41, 0xFF, 0x31, 0xFF, 0xFF, 0xFF}));
    // Never past byte 5, whatever it is given.
    Chann_Encode_Name(s, 1, "ABCDEFGH");
    EXPECT_EQ(bytes(nameRow(1), 0, 7),
              (std::vector<int>{0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0xFF, 0xFF}));
}

// Chann_Set_Default keeps the frequency bytes and cells, sets both tones to 0xFF, code 1, HIGH,
// and flags 0x44 (W, PTT OFF, busy OFF, scan ON), wipes the name row, and takes the band from the
// cell: only the exact text "UHF" gives 0x10, so " UHF" and "uhf" fall back to 0x00.
TEST_F(ChannelCodec, SetDefaultFollowsBandCell) {
    const std::pair<const char*, int> cases[] = {
        {"UHF", 0x10}, {"VHF", 0x00}, {"", 0x00}, {" UHF", 0x00}, {"uhf", 0x00}};
    for (const auto& [band, byte12] : cases) {
        setRecord(1, Sample);
        // Seven name bytes, one past the name's six, show the whole row is wiped.
        setName(1, {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47});
        ChannCells cells = marked();
        cells[Col_Band] = band;
        Chann_Set_Default(s, 1, cells);

        const ChannCells expected = {"cell0", band,  "cell2", "cell3", "OFF", "OFF", "HIGH",
                                     "W",     "OFF", "OFF",   "ON",    "1",   ""};
        EXPECT_EQ(cells, expected) << band;
        EXPECT_EQ(bytes(0), (std::vector<int>{0x50, 0x12, 0x50, 0x14, 0x00, 0x25, 0x60, 0x14, 0xFF,
                                              0xFF, 0xFF, 0xFF, byte12, 0, 0, 0x44}))
            << band;
        EXPECT_EQ(bytes(nameRow(1)), all(0xFF)) << band;
    }
}

// A channel made where one was deleted: nothing of the deleted one (its transmit frequency,
// tones, band and code, name) is the new channel's.
TEST_F(ChannelCodec, NewChannelInAnEmptyRecordStartsFromAnEmptyRecord) {
    // Byte 0 of 0xFF makes this record empty, though a transmit frequency, a receive tone, a
    // signalling code and flags lie behind it.
    constexpr int Leftovers[16] = {0xFF, 0x12, 0x34, 0x56, 0x00, 0x00, 0x50, 0x14,
                                   0x9E, 0x02, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x44};
    const std::pair<const char*, int> cases[] = {{"", 0x00}, {"VHF", 0x00}, {"UHF", 0x10}};
    for (const auto& [band, byte12] : cases) {
        setRecord(3, Leftovers);
        setName(3, {'G', 'H', 'O', 'S', 'T', 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        ChannCells cells = marked();
        cells[Col_Band] = band;
        // Chann_New gives the bytes and cells of Chann_Set_Default, except that all eight
        // frequency bytes become 0xFF and both frequency cells empty.
        Chann_New(s, 3, cells);

        const ChannCells expected = {"cell0", band,  "",    "",   "OFF", "OFF", "HIGH",
                                     "W",     "OFF", "OFF", "ON", "1",   ""};
        EXPECT_EQ(cells, expected) << band;
        EXPECT_EQ(bytes(2), (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, byte12, 0, 0, 0x44}))
            << band;
        EXPECT_EQ(bytes(nameRow(3)), all(0xFF)) << band;
        // 150 MHz: digits 1 5 0 0 0 0 0 0 in 10 Hz units, least significant byte first.
        Store_Chann_Cell(s, 3, Col_Rx_Freq, "150");
        EXPECT_EQ(bytes(2, 0, 7),
                  (std::vector<int>{0x00, 0x00, 0x00, 0x15, 0xFF, 0xFF, 0xFF, 0xFF}))
            << band;
        // The transmit bytes stay 0xFF after the receive store, so no transmit frequency shows.
        EXPECT_EQ(decode(3)[Col_Tx_Freq], "") << band;
    }
}

// Channel 7 keeps its startup bytes; after defaults, a receive frequency and no transmit
// frequency, decoding must give exactly the cells those calls left, transmit cells empty.
TEST_F(ChannelCodec, NewChannelDecodesAsItsDefaults) {
    for (const char* band : {"VHF", "UHF"}) {
        ChannCells cells = marked();
        cells[Col_Band] = band;
        cells[Col_Rx_Freq] = "145";
        Chann_Set_Default(s, 7, cells);
        // The encoder rewrites the cell text in place, so the expected cells hold its padded form.
        Chann_Encode_Freq(s, 7, Col_Rx_Freq, cells[Col_Rx_Freq]);
        Chann_Encode_No_Tx_Freq(s, 7);
        cells[Col_Tx_Freq] = "";
        cells[Col_Tx_Tone] = "";
        EXPECT_EQ(decode(7), cells) << band;
    }
}

// Both clears set record row 1 and channel 2's name row to 0xFF, leaving the neighbouring records,
// channel 3's name and the cell past the record untouched; Chann_Clear keeps the number and both
// frequency cells, Chann_Clear_Keep_Band the number and band.
TEST_F(ChannelCodec, Clears) {
    const struct {
        void (*clear)(ProgramState&, int, ChannCells&);
        std::vector<int> kept; // cells left as they were
    } cases[] = {{Chann_Clear, {Col_Number, Col_Rx_Freq, Col_Tx_Freq}},
                 {Chann_Clear_Keep_Band, {Col_Number, Col_Band}}};
    for (const auto& c : cases) {
        for (int r : {1, 2, 3})
            setRecord(r, Sample);
        setName(2, {0x41, 0x42});
        setName(3, {0x43});
        s.Mem_Image(1, 16) = 9;
        ChannCells cells = marked();
        c.clear(s, 2, cells);

        for (int col = 0; col < Col_Count; ++col) {
            const bool kept = std::count(c.kept.begin(), c.kept.end(), col) > 0;
            EXPECT_EQ(cells[static_cast<std::size_t>(col)],
                      kept ? "cell" + std::to_string(col) : "")
                << col;
        }
        EXPECT_EQ(bytes(1), all(0xFF));
        EXPECT_EQ(bytes(nameRow(2)), all(0xFF));
        EXPECT_EQ(s.Mem_Image(1, 16), 9);
        EXPECT_EQ(bytes(0), std::vector<int>(std::begin(Sample), std::end(Sample)));
        EXPECT_EQ(bytes(2), std::vector<int>(std::begin(Sample), std::end(Sample)));
        EXPECT_EQ(s.Mem_Image(nameRow(3), 0), 0x43);
    }
}

// Each choice rewrites only its own bits: band the high nibble and code the low nibble of the band
// byte, power the low nibble of the power byte (0xAF with k 0 gives 0xA0), W sets and N clears
// flag bit 6, PTT bits 0 and 1, busy bit 3, scan bit 2. A position outside the list, or a column
// without one, writes nothing.
TEST_F(ChannelCodec, ListCellEncoders) {
    const struct {
        int col, k, byte, before, after;
    } cases[] = {
        {Col_Band, 1, Band_Sig, 0x0E, 0x1E},
        {Col_Band, 0, Band_Sig, 0x1E, 0x0E},
        {Col_Sig_Code, 14, Band_Sig, 0x10, 0x1E},
        {Col_Sig_Code, 0, Band_Sig, 0x1E, 0x10},
        {Col_Power, 1, Power, 0xA0, 0xA1},
        {Col_Power, 0, Power, 0xA1, 0xA0},
        {Col_Power, 0, Power, 0xAF, 0xA0},
        {Col_Bandwidth, 0, Flags, 0x00, 0x40},
        {Col_Bandwidth, 1, Flags, 0xFF, 0xBF},
        {Col_Ptt_Id, 3, Flags, 0xB0, 0xB3},
        {Col_Ptt_Id, 1, Flags, 0xB3, 0xB1},
        {Col_Busy_Lock, 1, Flags, 0x00, 0x08},
        {Col_Busy_Lock, 0, Flags, 0xFF, 0xF7},
        {Col_Scan_Add, 1, Flags, 0x00, 0x04},
        {Col_Scan_Add, 0, Flags, 0xFF, 0xFB},
        // Positions outside the list write nothing.
        {Col_Power, 2, Power, 0xA0, 0xA0},
        {Col_Ptt_Id, -1, Flags, 0x30, 0x30},
        {Col_Sig_Code, 15, Band_Sig, 0x10, 0x10},
        {Col_Name, 0, Flags, 0x30, 0x30},
    };
    for (const auto& c : cases) {
        setRecord(1, Sample);
        s.Mem_Image(0, c.byte) = static_cast<Int16>(c.before);
        std::vector<int> expected = bytes(0);
        expected[static_cast<std::size_t>(c.byte)] = c.after;
        Chann_Encode_Choice(s, 1, c.col, c.k);
        EXPECT_EQ(bytes(0), expected) << "column " << c.col << " k " << c.k;
    }
}

// The items come in the order their positions encode; choosing each in turn must decode back to
// it, and the name column has no list.
TEST_F(ChannelCodec, EveryListItemReadsBack) {
    using Items = std::vector<std::string>;
    const std::pair<int, Items> lists[] = {
        {Col_Band, {"VHF", "UHF"}},
        {Col_Power, {"HIGH", "LOW"}},
        {Col_Bandwidth, {"W", "N"}},
        {Col_Ptt_Id, {"OFF", "BOT", "EOT", "BOTH"}},
        {Col_Busy_Lock, {"OFF", "ON"}},
        {Col_Scan_Add, {"OFF", "ON"}},
        {Col_Sig_Code,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
    };
    for (const auto& [col, items] : lists) {
        const auto list = Chann_Col_List(s, col);
        ASSERT_EQ(list, items) << col;
        setRecord(1, Sample);
        for (std::size_t k = 0; k < list.size(); ++k) {
            Chann_Encode_Choice(s, 1, col, static_cast<int>(k));
            EXPECT_EQ(decode(1)[static_cast<std::size_t>(col)], list[k]) << col;
        }
    }
    EXPECT_TRUE(Chann_Col_List(s, Col_Name).empty());
}

// The clear sets every byte to 0xFF; picking UHF rewrites only the high nibble, giving 0x1F, and
// channel 2 stays as it was.
TEST_F(ChannelCodec, BandChangeEmptiesTheChannelKeepingTheNewBand) {
    setRecord(1, Sample);
    setRecord(2, Sample);
    setName(1, {0x41});
    ChannCells cells = decode(1);
    Chann_Clear_Keep_Band(s, 1, cells);
    Chann_Encode_Choice(s, 1, Col_Band, 1);
    std::vector<int> expected = all(0xFF);
    expected[Band_Sig] = 0x1F;
    EXPECT_EQ(bytes(0), expected);
    EXPECT_EQ(bytes(nameRow(1)), all(0xFF));
    EXPECT_EQ(bytes(1), std::vector<int>(std::begin(Sample), std::end(Sample)));
}

// The encoder pads the text to five decimals and stores its digits: 146.01250 becomes 0x50 0x12
// 0x60 0x14 in the transmit bytes, 439.00625 becomes 0x25 0x06 0x90 0x43 in the receive ones;
// Chann_Encode_No_Tx_Freq sets only bytes 4..7 to 0xFF.
TEST_F(ChannelCodec, FrequencyEncoders) {
    setRecord(1, Sample);
    std::string text = "146.0125";
    Chann_Encode_Freq(s, 1, Col_Tx_Freq, text);
    EXPECT_EQ(text, "146.01250");
    EXPECT_EQ(bytes(0, 0, 7), (std::vector<int>{0x50, 0x12, 0x50, 0x14, 0x50, 0x12, 0x60, 0x14}));
    text = "439.00625";
    Chann_Encode_Freq(s, 1, Col_Rx_Freq, text);
    EXPECT_EQ(bytes(0, 0, 3), (std::vector<int>{0x25, 0x06, 0x90, 0x43}));

    Chann_Encode_No_Tx_Freq(s, 1);
    std::vector<int> expected = {0x25, 0x06, 0x90, 0x43, 0xFF, 0xFF, 0xFF, 0xFF};
    expected.insert(expected.end(), Sample + 8, Sample + 16);
    EXPECT_EQ(bytes(0), expected);
}

// Channels 0, -1, 129 and 300 lie outside the channels: every call must leave the cells and the
// image as they were, and Chann_Cell returns empty.
TEST_F(ChannelCodec, RowsOutsideTheChannelsAreIgnored) {
    const MemImage before = s.Mem_Image;
    for (int r : {0, -1, 129, 300}) {
        ChannCells cells = marked();
        Disp_Chann_Row(s, r, cells);
        Chann_Set_Default(s, r, cells);
        Chann_New(s, r, cells);
        Chann_Clear(s, r, cells);
        Chann_Clear_Keep_Band(s, r, cells);
        Chann_Encode_Choice(s, r, Col_Power, 1);
        Chann_Encode_Name(s, r, "AB");
        Chann_Encode_No_Tx_Freq(s, r);
        for (int c = 0; c < Col_Count; ++c)
            Store_Chann_Cell(s, r, c, c == Col_Rx_Freq ? "" : "145");
        EXPECT_EQ(cells, marked()) << r;
        EXPECT_EQ(Chann_Cell(s, r, Col_Band), "") << r;
    }
    EXPECT_TRUE(s.Mem_Image == before);
}

// What a cell may show, whatever the bytes hold.
bool plausibleCell(const ProgramState& s, int col, const std::string& text) {
    auto isNumber = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789.") == std::string::npos;
    };
    auto in = [&](std::initializer_list<const char*> items) {
        return std::any_of(items.begin(), items.end(), [&](const char* i) { return text == i; });
    };
    switch (col) {
    case Col_Band:
        return in({"VHF", "UHF", ""});
    case Col_Rx_Freq:
    case Col_Tx_Freq:
        return text.empty() || isNumber(text);
    case Col_Rx_Tone:
    case Col_Tx_Tone:
        if (in({"OFF", ""}) || isNumber(text))
            return true;
        // Tone_Name 51..260 hold the DCS names, with blanks as the receive cell shows them, or
        // trimmed as the transmit cell shows them.
        for (int i = 51; i <= 260; ++i)
            if (text == s.Tone_Name[static_cast<std::size_t>(i)] ||
                text == trim(s.Tone_Name[static_cast<std::size_t>(i)]))
                return true;
        return false;
    case Col_Power:
        return in({"HIGH", "LOW", ""});
    case Col_Bandwidth:
        return in({"W", "N", ""});
    case Col_Ptt_Id:
        return in({"OFF", "BOT", "EOT", "BOTH", ""});
    case Col_Busy_Lock:
    case Col_Scan_Add:
        return in({"OFF", "ON", ""});
    case Col_Sig_Code:
        return text.empty() || (isNumber(text) && std::stoi(text) >= 1 && std::stoi(text) <= 15);
    case Col_Name:
        return text.size() <= 6 &&
               text.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
    // The number column falls here; decoding leaves its marker.
    default:
        return text == "cell0";
    }
}

TEST_F(ChannelCodec, AnyByteValueDecodesWithinItsField) {
    // Every record and name byte, every byte value and values no byte can hold; a cell that
    // holds no byte shows what 0xFF shows.
    std::vector<int> values;
    for (int v = 0; v <= 255; ++v)
        values.push_back(v);
    const int nonBytes[] = {-32768, -256, -1, 256, 0x1FF, 0x7FFF};
    values.insert(values.end(), std::begin(nonBytes), std::end(nonBytes));

    for (int row : {0, nameRow(1)})
        for (int col = 0; col < 16; ++col)
            for (int v : values) {
                setRecord(1, Sample);
                setName(1, {0x43, 0x48, 0x31, 0x32, 0x33, 0x34});
                s.Mem_Image(row, col) = static_cast<Int16>(v);
                const ChannCells cells = decode(1);
                for (int c = 0; c < Col_Count; ++c)
                    ASSERT_TRUE(plausibleCell(s, c, cells[static_cast<std::size_t>(c)]))
                        << "row " << row << " byte " << col << " value " << v << " column " << c
                        << ": '" << cells[static_cast<std::size_t>(c)] << "'";
                if (v >= 0 && v <= 255)
                    continue;
                // Snapshot after decoding the non-byte value; rebuilding with 0xFF, decoding again
                // and restoring the value must arrive at the same image.
                const MemImage image = s.Mem_Image;
                setRecord(1, Sample);
                setName(1, {0x43, 0x48, 0x31, 0x32, 0x33, 0x34});
                s.Mem_Image(row, col) = 0xFF;
                ASSERT_EQ(decode(1), cells) << "row " << row << " byte " << col << " value " << v;
                // Showing stores nothing, not even into an empty channel.
                s.Mem_Image(row, col) = static_cast<Int16>(v);
                ASSERT_TRUE(s.Mem_Image == image);
            }
}

// All 65,536 pairs go into both channel tone fields and VFO A's tone bytes; the transmit cell, and
// the trimmed receive cell, must equal what the VFO shows, from Tone_List when Vfo_Tone_Show gives
// a position and from its text otherwise.
TEST_F(ChannelCodec, EveryTonePairShowsAsInTheOptionsEditor) {
    setRecord(1, Sample);
    for (int hi = 0; hi <= 255; ++hi)
        for (int lo = 0; lo <= 255; ++lo) {
            s.Mem_Image(0, Rx_Tone) = s.Mem_Image(0, Tx_Tone) = static_cast<Int16>(lo);
            s.Mem_Image(0, Rx_Tone + 1) = s.Mem_Image(0, Tx_Tone + 1) = static_cast<Int16>(hi);
            s.Mem_Image(memmap::Vfo_A_Row + 1, 6) = static_cast<Int16>(lo); // VFO A bytes 22, 23
            s.Mem_Image(memmap::Vfo_A_Row + 1, 7) = static_cast<Int16>(hi);
            const ChannCells cells = decode(1);
            const std::string& tx = cells[Col_Tx_Tone];
            ASSERT_EQ(trim(cells[Col_Rx_Tone]), tx);
            const ToneShow vfo = Vfo_Tone_Show(s, VfoSide::A, VfoList::Rx_Tone);
            const std::string shown =
                vfo.item >= 0 ? s.Tone_List[static_cast<std::size_t>(vfo.item)] : vfo.text;
            ASSERT_EQ(tx, shown) << lo << "," << hi;
        }
}

} // namespace
} // namespace zepha
