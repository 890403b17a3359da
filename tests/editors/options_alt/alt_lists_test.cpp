// The lists of choices of the alternative option editors, item by item in both languages: item n
// is what the radio means by value n, so a wrong or missing item changes what is written.
#include "alt_fixture.h"

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace zepha::alt {
namespace {

using Items = std::vector<std::string>;
using AltLists = AltCore;

// Checks every list row in both language settings and its count, then checks that each list number
// from 0 up to S_Info has a row here or one of the tests below.
TEST_F(AltLists, EveryListHoldsItsItemsInBothLanguages) {
    // clang-format off
    const struct {
        AltList list;
        Items en;
        Items cn; // empty: the same items in both languages
    } lists[] = {
        {AltList::Tot,
         {"15", "30", "45", "60", "75", "90", "105", "120", "135", "150", "165", "180", "195",
          "210", "225", "240", "255", "270", "285", "300", "315", "330", "345", "360", "375",
          "390", "405", "420", "435", "450", "465", "480", "495", "510", "525", "540", "555",
          "570", "585", "600"}, {}},
        {AltList::Sql_Le, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, {}},
        {AltList::Vox, {"OFF", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {}},
        {AltList::Abr, {"OFF", "1", "2", "3", "4", "5"}, {}},
        {AltList::Ring, {"OFF", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {}},
        {AltList::Ptt_Lt,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
          "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29",
          "30"}, {}},
        {AltList::Tdr_Ab, {"A Band", "B Band"}, {}},
        {AltList::Voice, {"OFF", "English", "Chinese"}, {"关", "英语", "中文"}},
        {AltList::MDF_A, {"Channel", "Channel+Name", "Channel+Frequency"},
         {"信道号", "信道名称+信道号", "频率+信道号"}},
        {AltList::MDF_B, {"Channel", "Channel+Name", "Channel+Frequency"},
         {"信道号", "信道名称+信道号", "频率+信道号"}},
        {AltList::Dtmfst,
         {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone", "KB DTMFST + Send ANI DTMFST"},
         {"全部关闭", "发射时按键侧音", "发射身份码侧音", "发射时按键侧音+发射身份码侧音"}},
        {AltList::Sc_Rev, {"TO", "CO", "SE"}, {"时间", "载波", "搜索"}},
        {AltList::Ptt_Id, {"OFF", "BOT", "EOT", "BOTH"}, {"关", "按下发射", "松开发射", "两者均发"}},
        {AltList::Save, {"OFF", "1:1", "1:2", "1:3", "1:4"}, {"关", "1:1", "1:2", "1:3", "1:4"}},
        {AltList::Pf1, {"OFF", "Scan", "FM Radio"}, {"关", "扫描", "收音"}},
        {AltList::Pf2, {"OFF", "Alarm"}, {"关", "报警"}},
        {AltList::Wt_Led, {"OFF", "Blue", "Orange", "Purple"}, {"关", "蓝色", "橙色", "紫色"}},
        {AltList::Rx_Led, {"OFF", "Blue", "Orange", "Purple"}, {"关", "蓝色", "橙色", "紫色"}},
        {AltList::Tx_Led, {"OFF", "Blue", "Orange", "Purple"}, {"关", "蓝色", "橙色", "紫色"}},
        // A VFO record's lists, the same on both sides.
        {AltList::Txp, {"HIGH", "LOW"}, {}},
        {AltList::Wn, {"WIDE", "NARROR"}, {}},
        {AltList::Sft_D, {"OFF", "+", "-"}, {}},
        {AltList::Scr, {"OFF", "1", "2", "3", "4", "5", "6", "7", "8"}, {}},
        {AltList::Step, {"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"}, {}},
        {AltList::Optsig, {"OFF", "DTMF"}, {}},
        {AltList::Spmute, {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"}, {}},
        {AltList::S_Info,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}, {}},
    };
    // clang-format on
    std::vector<bool> seen(static_cast<std::size_t>(AltList::S_Info) + 1, false);
    for (const auto& l : lists) {
        // The list shows up only as its number in a failure message.
        SCOPED_TRACE("list " + std::to_string(static_cast<int>(l.list)));
        seen[static_cast<std::size_t>(l.list)] = true;
        // A Lang_Chn of 0 gives the English items and -1 the Chinese ones. A row whose Chinese
        // column is empty expects the English items again.
        s.Lang_Chn = 0;
        EXPECT_EQ(altListItems(s, l.list), l.en);
        s.Lang_Chn = -1;
        EXPECT_EQ(altListItems(s, l.list), l.cn.empty() ? l.en : l.cn);
        // altListCount takes no language, so one count must fit both columns. It is checked
        // against the English length, and every Chinese column above has the same length.
        EXPECT_EQ(altListCount(l.list), static_cast<int>(l.en.size()));
    }
    // The tone and offset lists are below.
    seen[static_cast<std::size_t>(AltList::Rx_Tone)] = true;
    seen[static_cast<std::size_t>(AltList::Tx_Tone)] = true;
    seen[static_cast<std::size_t>(AltList::Offset)] = true;
    // A list number with no row here fails the test. For example, a new list added before S_Info
    // without a row shows up as that index.
    for (std::size_t l = 0; l < seen.size(); ++l)
        EXPECT_TRUE(seen[l]) << "list " << l << " has no row above";
}

// Item i is i x 50 kHz as two MHz digits, a point and three kHz digits, the same in both
// languages.
TEST_F(AltLists, TheOffsetListCountsUpIn50kHzSteps) {
    // Twenty steps of 50 kHz per MHz over 100 MHz give 2000 items, and item i is i × 50 kHz. For
    // example, i = 21 gives mhz 1 and khz 50, so the text is "01.050".
    Items expected;
    for (int mhz = 0; mhz < 100; ++mhz)
        for (int khz = 0; khz < 1000; khz += 50) {
            // The widest text, "99.950", is six characters plus the terminator, so eight bytes are
            // enough.
            char text[8];
            std::snprintf(text, sizeof text, "%02d.%03d", mhz, khz);
            expected.push_back(text);
        }
    // The offset list has no language column, so both settings must give the same items.
    for (int chinese : {0, -1}) {
        s.Lang_Chn = static_cast<Int16>(chinese);
        const Items items = altListItems(s, AltList::Offset);
        EXPECT_EQ(items, expected);
        // This stops the test before the table below indexes items up to 1999 when the list is
        // shorter.
        ASSERT_EQ(items.size(), 2000u);
        const std::pair<int, const char*> given[] = {
            {0, "00.000"},  {1, "00.050"},  {2, "00.100"},   {10, "00.500"},   {12, "00.600"},
            {20, "01.000"}, {21, "01.050"}, {200, "10.000"}, {1999, "99.950"},
        };
        for (const auto& [i, text] : given)
            EXPECT_EQ(items[static_cast<std::size_t>(i)], text) << i;
    }
    EXPECT_EQ(altListCount(AltList::Offset), 2000);
}

// Item k is the program's tone name k without its blanks: OFF, the 50 standard CTCSS tones from
// 67.0 to 254.1 rising, then the 105 DCS codes D023N to D754N and the same codes inverted.
TEST_F(AltLists, TheToneListsAreOffTheCtcssTonesAndTheDcsCodesBothWays) {
    const std::regex ctcss("[0-9]{2,3}\\.[0-9]");
    const std::regex dcs("D[0-7]{3}[NI]");
    for (AltList l : {AltList::Rx_Tone, AltList::Tx_Tone})
        for (int chinese : {0, -1}) {
            SCOPED_TRACE(chinese != 0 ? "Chinese" : "English");
            s.Lang_Chn = static_cast<Int16>(chinese);
            const Items items = altListItems(s, l);
            // 261 items are OFF, 50 CTCSS tones, 105 normal DCS codes and 105 inverted ones.
            ASSERT_EQ(items.size(), 261u);
            EXPECT_EQ(altListCount(l), 261);
            for (std::size_t k = 0; k < items.size(); ++k) {
                std::string name = s.Tone_Name[k];
                // If a name is all blanks, find_first_not_of returns npos, and erase(0, npos)
                // empties the string.
                name.erase(0, name.find_first_not_of(' '));
                // On an empty string find_last_not_of returns npos, and npos + 1 wraps to 0, so
                // erase leaves it empty rather than throwing.
                name.erase(name.find_last_not_of(' ') + 1);
                EXPECT_EQ(items[k], name) << k;
            }
            EXPECT_EQ(items[0], "OFF");
            EXPECT_EQ(items[1], "67.0");
            EXPECT_EQ(items[50], "254.1");
            for (std::size_t k = 1; k <= 50; ++k) {
                EXPECT_TRUE(std::regex_match(items[k], ctcss)) << k << " " << items[k];
                if (k > 1) {
                    // The tones are compared as numbers, because as text "100.0" would sort before
                    // "67.0".
                    EXPECT_LT(std::stod(items[k - 1]), std::stod(items[k])) << k;
                }
            }
            EXPECT_EQ(items[51], "D023N");
            EXPECT_EQ(items[155], "D754N");
            EXPECT_EQ(items[156], "D023I");
            EXPECT_EQ(items[260], "D754I");
            for (std::size_t k = 51; k <= 155; ++k) {
                // Items 51 to 155 are the normal codes, and each must end in N.
                EXPECT_TRUE(std::regex_match(items[k], dcs)) << k << " " << items[k];
                EXPECT_EQ(items[k].back(), 'N') << k;
                if (k > 51) {
                    // Text order works here because every code has the same shape: D, three
                    // digits, then N.
                    EXPECT_LT(items[k - 1], items[k]) << k;
                }
                std::string inverted = items[k];
                inverted.back() = 'I';
                // The inverted block starts 105 items later. For example, k = 51 checks item 156,
                // "D023I", and k = 155 checks item 260.
                EXPECT_EQ(items[k + 105], inverted) << k + 105;
            }
        }
}

} // namespace
} // namespace zepha::alt
