// What Default sets in the five-tone editor, as the window shows it from the bytes: the tone
// tables, the standards, codes 1 and 15 of both grids with the actions of their first frame, the
// delays and the decode lists; and what it leaves alone.
#include "app/startup.h"
#include "editors/five_tone/five_tone_block.h"
#include "editors/five_tone/five_tone_default.h"
#include "shell/five_tone.h"
#include "shell/language_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zepha {
namespace {

using namespace five_tone;

class FiveToneDefault : public ::testing::Test {
protected:
    void SetUp() override {
        initStartupState(s);
        Init_5Tone_Table(s);
    }

    // A grid row as it shows: columns 1 .. cols.
    template <class Cell> static std::vector<std::string> cells(int cols, Cell cell) {
        std::vector<std::string> out;
        for (int col = 1; col <= cols; ++col)
            out.push_back(cell(col));
        return out;
    }
    std::vector<std::string> encodeRow(const Tone5Stage& t, int code) const {
        return cells(Enc_Cols, [&](int col) { return Enc_Cell(t, code - 1, col); });
    }
    std::vector<std::string> decodeRow(const Tone5Stage& t, int code) const {
        return cells(Dec_Cols, [&](int col) { return Dec_Cell(s, t, code - 1, col); });
    }

    ProgramState s;
};

TEST_F(FiveToneDefault, Standards) {
    const Tone5Stage t = Default_5tone(s, Tone5Stage{});
    const char* const periods[Standards] = {"100", "70", "70", "70",  "70", "70", "70", "70",
                                            "70",  "40", "30", "100", "70", "70", "40"};
    for (int st = 0; st < Standards; ++st)
        EXPECT_EQ(cells(Std_Cols, [&](int col) { return Std_Cell(t, st, col); }),
                  (std::vector<std::string>{periods[st], "A", "E"}))
            << "standard " << st + 1;
    // The tone tables are the program's: CCIR1's digit 0 is 1981 Hz, period 1163.
    EXPECT_EQ(std::vector<int>({t(0, 0), t(16, 0), t(32, 0), t(48, 0)}),
              std::vector<int>({0xBD, 0x07, 0x8B, 0x04}));
}

TEST_F(FiveToneDefault, CodesOneAndFifteen) {
    const Tone5Stage t = Default_5tone(s, Tone5Stage{});
    const struct {
        int code;
        std::vector<std::string> encode;
        std::vector<std::string> decode;
    } cases[] = {
        {1,
         {"12345", "34567", "56789", "01234", "CCIR1"},
         {"CCIR1", "12345", "1.Primary Caller ID", "34567", "2.Secondary Caller ID", "56789",
          "0.Open Speak", "01234"}},
        {15,
         {"23456", "45678", "67890", "12345", "MODAT"},
         {"MODAT", "23456", "1.Primary Caller ID", "45678", "2.Secondary Caller ID", "67890",
          "0.Open Speak", "12345"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeRow(t, c.code), c.encode) << "code " << c.code;
        EXPECT_EQ(decodeRow(t, c.code), c.decode) << "code " << c.code;
    }
    // Frame 1 of decode code 1: DISP and LED; of code 15: CTRL and ALERT. Nothing else.
    ActionTable actions{};
    actions[0][0] = 3;
    actions[14][0] = 12;
    EXPECT_EQ(Dec_Action_Records(t), actions);

    // In Chinese the functions are the Chinese items, with the same bytes.
    s.Lang_Chn = -1;
    Set_Language_Text(s);
    const Tone5Stage cn = Default_5tone(s, Tone5Stage{});
    EXPECT_EQ(decodeRow(cn, 1)[2], "1.主叫");
    EXPECT_EQ(decodeRow(cn, 15)[6], "0.通话");
    EXPECT_EQ(cn, t);
}

TEST_F(FiveToneDefault, DelaysAndDecodeLists) {
    const Tone5Stage t = Default_5tone(s, Tone5Stage{});
    // 400, 200, 200 and 0 ms; reset 6000 ms, reply delay 1000 ms.
    EXPECT_EQ((std::array<int, 4>{Enc_Time_Item(t, 0), Enc_Time_Item(t, 1), Enc_Time_Item(t, 2),
                                  Enc_Time_Item(t, 3)}),
              (std::array<int, 4>{40, 20, 20, 0}));
    EXPECT_EQ(Reset_Item(t), 59);
    EXPECT_EQ(Back_Time_Item(t), 5);
}

TEST_F(FiveToneDefault, OtherCodesMasksAndReplyBoxesKeepTheirs) {
    Tone5Stage held;
    for (int code = 1; code < Codes - 1; ++code) {
        Store_Enc_Cell(held, code, 1, "9876A");
        Store_Dec_Cell(held, code, 1, "EIA");
    }
    ActionTable masks{};
    for (auto& code : masks)
        code = {0x0F, 0x1F, 0x0F, 0x1F, 0x0F, 0x1F};
    Store_Dec_Action_Records(held, masks);
    Store_Back(held, 1);
    Store_Bcl(held, 1);

    const Tone5Stage t = Default_5tone(s, held);
    for (int code : {2, 8, 14}) {
        EXPECT_EQ(encodeRow(t, code)[0], "9876A") << "code " << code;
        EXPECT_EQ(decodeRow(t, code)[0], "EIA") << "code " << code;
    }
    // Only the four action boxes of frame 1 of codes 1 and 15 are set; every other box stays.
    ActionTable want = masks;
    want[0][0] = 3;
    want[14][0] = 12;
    EXPECT_EQ(Dec_Action_Records(t), want);
    EXPECT_EQ(std::pair(Back_Value(t), Bcl_Value(t)), std::pair(1, 1));
    EXPECT_EQ(Default_5tone(s, t), t) << "a second Default changes nothing";
}

} // namespace
} // namespace zepha
