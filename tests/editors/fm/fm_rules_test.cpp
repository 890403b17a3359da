#include "editors/fm/fm_rules.h"

#include <gtest/gtest.h>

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
        {"电台名", true, "电台名", false}, // six characters, not six bytes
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
        {LimitBox::B_Low, "399", LimitFault::OutOfRange, "400.00000"},
        {LimitBox::B_High, "480", LimitFault::OutOfRange, "479.00000"},
        {LimitBox::B_High, "450", LimitFault::None, "450.00000"},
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
    EXPECT_EQ(FM_Limit_Fault_Text(LimitBox::A_Low, LimitFault::Order, false),
              "The lower limit frequency can not bigger than the upper limit .");
    EXPECT_EQ(FM_Limit_Fault_Text(LimitBox::B_High, LimitFault::Order, true),
              "上限频率不可小于下限频率！");
    EXPECT_EQ(FM_Limit_Fault_Text(LimitBox::B_Low, LimitFault::OutOfRange, true),
              " B 段下限频率超出范围 ！");
}

TEST_F(FmLimitBoxes, WriteNeedsFourLimitsItHoldsInOrderWhateverTheBands) {
    constexpr LimitsKnown all = {true, true, true, true};
    // The identification gave one range (136-174) to both bands; the radio's band B lies far
    // outside it and still goes back as it came.
    s.Band_B_Low = 136;
    s.Band_B_High = 175;
    EXPECT_FALSE(FM_Limits_Unwritable(boxes, all));

    const struct {
        const char* name;
        LimitTexts boxes;
        LimitsKnown known;
        LimitBox box;
        LimitFault fault;
    } cases[] = {
        {"cleared", {"", "", "", ""}, all, LimitBox::A_Low, LimitFault::OutOfRange},
        {"band B upper empty",
         {"136", "174", "400", " "},
         all,
         LimitBox::B_High,
         LimitFault::OutOfRange},
        {"band B upper never read or typed",
         {"136", "174", "400", "-1.00000"},
         {true, true, true, false},
         LimitBox::B_High,
         LimitFault::OutOfRange},
        {"nothing read or typed",
         {"0.00000", "-1.00000", "0.00000", "-1.00000"},
         {false, false, false, false},
         LimitBox::A_Low,
         LimitFault::OutOfRange},
        {"band A inverted", {"174", "136", "400", "479"}, all, LimitBox::A_Low, LimitFault::Order},
        {"band B inverted", {"136", "174", "450", "420"}, all, LimitBox::B_Low, LimitFault::Order},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = FM_Limits_Unwritable(c.boxes, c.known);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->box, c.box);
        EXPECT_EQ(problem->fault, c.fault);
    }
}

TEST_F(FmLimitBoxes, BeforeAnyIdentificationNoBoxHoldsALimit) {
    ProgramState fresh;
    EXPECT_EQ(FM_Limit_Box_Text(fresh, LimitBox::A_Low), "0.00000");
    EXPECT_EQ(FM_Limit_Box_Text(fresh, LimitBox::A_High), "-1.00000");
    EXPECT_FALSE(FM_Band_Known(fresh, LimitBox::A_Low));
    EXPECT_FALSE(FM_Band_Known(fresh, LimitBox::B_High));
    EXPECT_TRUE(FM_Band_Known(s, LimitBox::A_High));
    EXPECT_TRUE(FM_Band_Known(s, LimitBox::B_Low));

    // Whatever is typed, the box is reset to an end of a band that has no room.
    for (const char* typed : {"150", "0", "-1"}) {
        SCOPED_TRACE(typed);
        const LimitLeave leave =
            FM_Limit_Leave(fresh, LimitBox::A_Low, {typed, "-1.00000", "0.00000", "-1.00000"});
        EXPECT_EQ(leave.fault, LimitFault::OutOfRange);
        EXPECT_FALSE(leave.inBand);
    }
    EXPECT_TRUE(FM_Limit_Leave(s, LimitBox::A_Low, boxes).inBand);
    EXPECT_TRUE(FM_Limit_Leave(s, LimitBox::A_High, {"136", "200", "400", "479"}).inBand)
        << "reset to the band's own limit";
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
