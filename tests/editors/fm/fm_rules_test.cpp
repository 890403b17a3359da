#include "editors/fm/fm_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zepha::fm {
namespace {

using Kind = FreqEntry::Kind;

TEST(FmEntry, FrequencyCells) {
    const struct {
        const char* typed;
        Kind kind;
        const char* cell;
    } cases[] = {
        {"88", Kind::Accepted, "88.00000"},
        {"88.9", Kind::Accepted, "88.90000"},
        {"100", Kind::Accepted, "100.00000"},
        {"105.9", Kind::Accepted, "105.90000"},
        {"87.5", Kind::Accepted, "87.50000"},
        {"108", Kind::Accepted, "108.00000"},
        {" 99.9 ", Kind::Accepted, "99.90000"},
        // Forms the simple rule did not foresee all show as their value.
        {"088.9", Kind::Accepted, "88.90000"},
        {"88.", Kind::Accepted, "88.00000"},
        {"88.123456", Kind::Accepted, "88.12345"},
        {"8.89e1", Kind::Accepted, "88.90000"},
        {"87.4", Kind::OutOfRange, "87.50000"},
        {"108.1", Kind::OutOfRange, "87.50000"},
        {"108.000001", Kind::OutOfRange, "87.50000"},
        {"abc", Kind::OutOfRange, "87.50000"}, // letters read as 0
        {"-95", Kind::OutOfRange, "87.50000"},
        {"", Kind::Deleted, ""},
        {"   ", Kind::Deleted, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        const FreqEntry e = FM_Freq_Entry(c.typed);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.cell, c.cell);
    }
}

TEST(FmEntry, NameCells) {
    const struct {
        const char* typed;
        bool haveFreq;
        const char* cell;
        bool tooLong;
    } cases[] = {
        {"cctv1", true, "CCTV1", false},
        {"  krav ", true, "KRAV", false},
        {"abcdef", true, "ABCDEF", false},
        {"abcdefgh", true, "ABCDEF", true},
        {"abcde fgh", true, "ABCDE", true},
        {"abcdefgh", false, "", true}, // the message still comes
        {"pasko", false, "", false},
        {"", true, "", false},
        // What no name byte holds is left out, as a read would show the name again.
        {"a b", true, "AB", false},
        {"fm 1", true, "FM1", false},
        {"电台名", true, "", false},
        {"电台abcd", true, "ABCD", false}, // six characters, not six bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        const NameEntry e = FM_Name_Entry(c.typed, c.haveFreq);
        EXPECT_EQ(e.cell, c.cell);
        EXPECT_EQ(e.tooLong, c.tooLong);
    }
}

class FmLimitBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        // Bands as an identification of 136-174 leaves them, band B elsewhere for the test.
        s.Band_A_Low = 136;
        s.Band_A_High = 175;
        s.Band_B_Low = 400;
        s.Band_B_High = 480;
    }
    ProgramState s;
    LimitTexts boxes = {"136.00000", "174.00000", "400.00000", "479.00000"};
};

TEST_F(FmLimitBoxes, LeavingABoxChecksItsBandThenTheOrder) {
    const struct {
        LimitBox box;
        const char* typed;
        LimitFault fault;
        const char* shown;
    } cases[] = {
        {LimitBox::A_Low, "150", LimitFault::None, "150.00000"},
        {LimitBox::A_Low, "136", LimitFault::None, "136.00000"},
        {LimitBox::A_High, "174", LimitFault::None, "174.00000"},
        {LimitBox::A_High, "150.5", LimitFault::None, "150.00000"}, // half to even
        {LimitBox::A_Low, "135", LimitFault::OutOfRange, "136.00000"},
        {LimitBox::A_High, "175", LimitFault::OutOfRange, "174.00000"},
        {LimitBox::A_Low, "abc", LimitFault::OutOfRange, "136.00000"},
        {LimitBox::A_Low, "", LimitFault::OutOfRange, "136.00000"},
        // Band B has no range of its own: any whole MHz three digits hold.
        {LimitBox::B_Low, "399", LimitFault::None, "399.00000"},
        {LimitBox::B_High, "480", LimitFault::None, "480.00000"},
        {LimitBox::B_Low, "48.6", LimitFault::None, "49.00000"},
        {LimitBox::B_High, "999.4", LimitFault::None, "999.00000"},
        {LimitBox::B_High, "999.5", LimitFault::OutOfRange, "479.00000"},
        {LimitBox::B_Low, "abc", LimitFault::OutOfRange, "400.00000"},
        {LimitBox::B_Low, "-410", LimitFault::OutOfRange, "400.00000"},
        {LimitBox::B_Low, "41 0", LimitFault::OutOfRange, "400.00000"},
        {LimitBox::B_High, "", LimitFault::OutOfRange, "479.00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LimitTexts t = boxes;
        t[static_cast<std::size_t>(c.box)] = c.typed;
        const LimitLeave leave = FM_Limit_Leave(s, c.box, t);
        EXPECT_EQ(leave.fault, c.fault);
        EXPECT_EQ(leave.text, c.shown);
    }

    // A lower limit above the upper box: refused and reset to the band's own limit, whichever
    // of the two boxes is left.
    LimitTexts inverted = {"170", "150.00000", "400.00000", "479.00000"};
    LimitLeave leave = FM_Limit_Leave(s, LimitBox::A_Low, inverted);
    EXPECT_EQ(leave.fault, LimitFault::Order);
    EXPECT_EQ(leave.text, "136.00000");
    leave = FM_Limit_Leave(s, LimitBox::A_High, inverted);
    EXPECT_EQ(leave.fault, LimitFault::Order);
    EXPECT_EQ(leave.text, "174.00000");
    // An empty box (a radio that holds no limit there) has no order to keep.
    leave = FM_Limit_Leave(s, LimitBox::B_Low, {"136.00000", "174.00000", "410", ""});
    EXPECT_EQ(leave.fault, LimitFault::None);
    EXPECT_EQ(leave.text, "410.00000");
    EXPECT_EQ(FM_Limit_Fault_Text(LimitBox::A_Low, LimitFault::Order, false),
              "The lower limit frequency can not bigger than the upper limit .");
    EXPECT_EQ(FM_Limit_Fault_Text(LimitBox::B_High, LimitFault::Order, true),
              "上限频率不可小于下限频率！");
    EXPECT_EQ(FM_Limit_Fault_Text(LimitBox::B_Low, LimitFault::OutOfRange, true),
              " B 段下限频率超出范围 ！");
}

TEST_F(FmLimitBoxes, WriteRefusesOnlyWhatTheUserGaveWrongOrWhatNoReadGave) {
    // The identification gave one range (136-174) to both bands.
    s.Band_B_Low = 136;
    s.Band_B_High = 175;
    // Each box: no limit a read or a file gave, the limit one gave, or the user's change.
    constexpr BoxShows N = BoxShows::NoLimit;
    constexpr BoxShows G = BoxShows::Given;
    constexpr BoxShows U = BoxShows::UsersChange;
    constexpr LimitShows given = {G, G, G, G};
    constexpr LimitShows none = {N, N, N, N};
    const struct {
        const char* name;
        LimitTexts boxes;
        LimitShows shows;
        std::optional<LimitBox> box; // the box refused; none when the write may go
        LimitFault fault;
    } cases[] = {
        // Left as a read or a file gave them: back as they came.
        {"as read", boxes, given, std::nullopt, LimitFault::None},
        {"erased as read", {"", "", "", ""}, given, std::nullopt, LimitFault::None},
        {"inverted as read", {"174", "136", "479", "400"}, given, std::nullopt, LimitFault::None},
        // What the window opened with is no limit the radio held.
        {"nothing read",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         none,
         LimitBox::A_Low,
         LimitFault::OutOfRange},
        {"only band A typed, nothing read",
         {"140", "170", "136.00000", "174.00000"},
         {U, U, N, N},
         LimitBox::B_Low,
         LimitFault::OutOfRange},
        {"all four typed, nothing read",
         {"140", "170", "410.00000", "470"},
         {U, U, U, U},
         std::nullopt,
         LimitFault::None},
        // Typed: band B by its digits, band A by its band.
        {"UHF band B typed",
         {"136", "174", "410.00000", "479"},
         {G, G, U, G},
         std::nullopt,
         LimitFault::None},
        {"cleared", {"", "", "", ""}, {U, U, U, U}, LimitBox::A_Low, LimitFault::OutOfRange},
        {"band B upper emptied",
         {"136", "174", "400", " "},
         {G, G, G, U},
         LimitBox::B_High,
         LimitFault::OutOfRange},
        {"band B letters",
         {"136", "174", "abc", "479"},
         {G, G, U, G},
         LimitBox::B_Low,
         LimitFault::OutOfRange},
        {"band A outside its band",
         {"136", "200", "400", "479"},
         {G, U, G, G},
         LimitBox::A_High,
         LimitFault::OutOfRange},
        {"band A typed inverted",
         {"174", "136", "400", "479"},
         {U, G, G, G},
         LimitBox::A_Low,
         LimitFault::Order},
        {"band B typed below its lower",
         {"136", "174", "450", "420"},
         {G, G, G, U},
         LimitBox::B_Low,
         LimitFault::Order},
        {"band B typed beside an erased limit",
         {"136", "174", "410", ""},
         {G, G, U, G},
         std::nullopt,
         LimitFault::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = FM_Limits_Unwritable(s, c.boxes, c.shows);
        ASSERT_EQ(problem.has_value(), c.box.has_value());
        if (problem) {
            EXPECT_EQ(problem->box, *c.box);
            EXPECT_EQ(problem->fault, c.fault);
        }
    }
}

// One box whose limit no read or file gave (a file's 0 MHz) stops a write, the others given.
TEST_F(FmLimitBoxes, AnUntouchedBoxWithNoKnownLimitStopsAWrite) {
    const auto problem = FM_Limits_Unwritable(
        s, {"136", "174", "", "479"},
        {BoxShows::Given, BoxShows::Given, BoxShows::NoLimit, BoxShows::Given});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->box, LimitBox::B_Low);
    EXPECT_EQ(problem->fault, LimitFault::OutOfRange);
}

TEST_F(FmLimitBoxes, BeforeAnyIdentificationNoBandALimitCanBeTyped) {
    ProgramState fresh;
    EXPECT_EQ(FM_Limit_Box_Text(fresh, LimitBox::A_Low), "0.00000");
    EXPECT_EQ(FM_Limit_Box_Text(fresh, LimitBox::A_High), "-1.00000");

    // Whatever is typed, the box is reset to an end of a band that has no room, which no write
    // takes.
    for (const char* typed : {"150", "0", "-1"}) {
        SCOPED_TRACE(typed);
        const LimitLeave leave =
            FM_Limit_Leave(fresh, LimitBox::A_Low, {typed, "-1.00000", "0.00000", "-1.00000"});
        EXPECT_EQ(leave.fault, LimitFault::OutOfRange);
        EXPECT_EQ(leave.text, "0.00000");
        constexpr BoxShows U = BoxShows::UsersChange;
        EXPECT_TRUE(FM_Limits_Unwritable(fresh, {leave.text, "150", "400", "479"}, {U, U, U, U}));
    }
}

TEST_F(FmLimitBoxes, TooLongTextAndTheRangeMessage) {
    EXPECT_FALSE(FM_Limit_Too_Long("136.00000"));
    EXPECT_FALSE(FM_Limit_Too_Long("  136.00000  "));
    EXPECT_TRUE(FM_Limit_Too_Long("136.000001"));
    EXPECT_EQ(FM_Limit_Range_Text(s, LimitBox::A_High, false),
              "The availability range of  A band frequency is from  136.00000MHZ to "
              "174.00000MHZ   ");
    EXPECT_EQ(FM_Limit_Range_Text(s, LimitBox::B_Low, true),
              "B 段频率的有效范围从 400.00000MHZ 到 479.00000MHZ   ");
}

} // namespace
} // namespace zepha::fm
