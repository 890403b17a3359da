/*
 * Table-driven checks of the rules the options boxes apply when the user leaves them. They cover
 * the channel count, a typed VFO frequency, the six-digit password, and the four frequency limits
 * with their messages. Each case passes a box text to the function under check and compares what
 * comes back. Because limitLeave edits all four limit texts of a LimitTexts in place, the limit
 * cases also compare the texts it leaves behind. The last tests chain several leaves to show that
 * a transmit box can be left within a bounded number of tries.
 */
#include "editors/options_alt/alt_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zepha::alt {
namespace {

// Blanks anywhere are dropped and a leading number is read past trailing letters, so " 1 2 " is 12
// and "64abc" is 64. The bound 1..128 is tested on the value as typed: 128.4 is refused although
// it would round to 128, while 127.5 passes and rounds up to 128. Halves go to the even neighbour,
// so 1.5 and 2.5 both give 2.
TEST(AltChecks, ChannelTotal) {
    const struct {
        const char* text;
        std::optional<Int16> accepted;
    } cases[] = {
        {"64", 64},
        {"1", 1},
        {"1.5", 2},
        {"2.5", 2},
        {"127.5", 128},
        {"64abc", 64},
        {" 1 2 ", 12},
        {"128", 128},
        {"0", std::nullopt},
        {"129", std::nullopt},
        {"128.4", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-5", std::nullopt},
    };
    for (const auto& c : cases) {
        // The two functions must agree: channTotalInRange is true exactly when channTotalAccepted
        // yields a count.
        EXPECT_EQ(channTotalAccepted(c.text), c.accepted) << c.text;
        EXPECT_EQ(channTotalInRange(c.text), c.accepted.has_value()) << c.text;
    }
}

TEST(AltChecks, FrequencyIsNormalisedOrPutBack) {
    const struct {
        double low, high;
        const char* typed;
        const char* text;
        bool outOfRange;
    } cases[] = {
        {400, 471, "400", "400.00000", false},
        {400, 471, "400.0125", "400.01250", false},
        {400, 471, "400.00625", "400.00625", false},
        {400, 471, "400.005", "400.00500", false},
        {400, 471, "400.0126", "400.01250", false},
        {400, 471, "400.01249", "400.01225", false},
        {400, 471, "400.0199", "400.01975", false},
        {400, 471, "435.1", "435.10000", false},
        {400, 471, "470.99999", "470.99975", false},
        {400, 471, "470.999996", "471.00000", false},
        {400, 471, "471", "471.00000", false}, // the upper bound is inclusive
        {400, 471, "471.000001", "470.62500", true},
        {400, 471, "471.01", "470.62500", true},
        {400, 471, "399.99", "400.02500", true},
        {400, 471, "399.9999999999999999", "400.02500", true},
        {400, 471, "", "400.02500", true},
        {400, 471, "abc", "400.02500", true},
        {400, 471, "1e400", "470.62500", true},
        {400, 471, "4 3 5", "435.00000", false},
        {136, 175, "136.0125", "136.01250", false},
        {136, 175, "136.00625", "136.00625", false},
        {136, 175, "174.99", "174.99000", false},
        {136, 175, "180", "174.62500", true},
        {136, 175, "100", "136.02500", true},
        {136, 480, "145.009", "145.00900", false},
        {136, 480, "145.0124", "145.01225", false},
        {136, 480, "479.975", "479.97500", false},
        // Halves of 10 Hz go to the even neighbour: 145.000245 is 24.5 units, 24 and so "00".
        {136, 480, "145.000245", "145.00000", false},
        {136, 480, "145.000255", "145.00025", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // freqLeave returns the text the box shows after the leave, plus whether the typed value
        // lay outside [low, high]. Blanks inside the text are dropped, so "4 3 5" reads as 435.
        const FreqLeave leave = freqLeave(c.typed, c.low, c.high);
        EXPECT_EQ(leave.text, c.text);
        EXPECT_EQ(leave.outOfRange, c.outOfRange);
    }
}

// Blanks around the text are ignored, and an empty or all-blank text is accepted. Otherwise it
// must be exactly six characters, each from 0 to 9. Length is counted in characters, not bytes:
// six full-width digits give Range and five give Length. An inner blank, as in "1 3456", is a
// Range fault rather than being dropped.
TEST(AltChecks, Password) {
    const struct {
        const char* text;
        PwdFault fault;
    } cases[] = {
        {"", PwdFault::None},
        {"   ", PwdFault::None},
        {"730492", PwdFault::None},
        {" 000000 ", PwdFault::None},
        {"999999", PwdFault::None},
        {"/00000", PwdFault::Range}, // the character below 0
        {"99999:", PwdFault::Range}, // the character above 9
        {"12345", PwdFault::Length},
        {"1234567", PwdFault::Length},
        {"12345a", PwdFault::Range},
        {"99999a", PwdFault::Range},
        {"a12345", PwdFault::Range},
        {"-12345", PwdFault::Range},
        {"1 3456", PwdFault::Range},
        {"１２３４５６", PwdFault::Range},
        {"１２３４５", PwdFault::Length},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pwdLeave(c.text), c.fault) << c.text;
    // The flag picks the language, true giving the Chinese text. Both strings keep their leading
    // and trailing blanks, and the comparison includes them.
    EXPECT_EQ(pwdRangeText(false), "  Available Password from 000000 to 999999 ");
    EXPECT_EQ(pwdRangeText(true), " 效验码的有效数字为 000000 - 999999 ");
}

// The four limits in the order receive low, receive high, transmit low, transmit high.
using Limits = std::vector<std::string>;
// texts reads l[0] to l[3], so each list needs at least four entries. values reads the four fields
// back in the same order, which lets cases be written and compared as plain lists.
LimitTexts texts(const Limits& l) {
    return {l[0], l[1], l[2], l[3]};
}
Limits values(const LimitTexts& t) {
    return {t.rxLow, t.rxHigh, t.txLow, t.txHigh};
}

// With bounds 400 and 471, a receive limit must lie in 400..470; a receive high of 471 is refused
// and put back as 470. A refused receive limit puts both receive boxes back to 400 and 470. A
// transmit low above transmit high takes transmit high's text, and a transmit high below transmit
// low takes transmit low's. A transmit high above receive high takes receive high's text, but a
// transmit low below receive low keeps what was typed.
TEST(AltChecks, LimitsWithTheirCascades) {
    const Limits start = {"400", "470", "400", "470"};
    const struct {
        const char* name;
        Limits before;
        LimitField field;
        LimitFault fault;
        Limits after;
    } cases[] = {
        {"receive low below the range",
         {"390", "470", "400", "470"},
         LimitField::Rx_Low,
         LimitFault::Rx_Low_Below_Min,
         start},
        {"receive low raises transmit low",
         {"450", "470", "400", "470"},
         LimitField::Rx_Low,
         LimitFault::None,
         {"450", "470", "450", "470"}},
        {"receive low raises both transmit limits",
         {"450", "470", "400", "420"},
         LimitField::Rx_Low,
         LimitFault::None,
         {"450", "470", "450", "450"}},
        {"receive low above receive high",
         {"471", "470", "400", "470"},
         LimitField::Rx_Low,
         LimitFault::Rx_Low_Above_Rx_High,
         start},
        {"receive high above the range",
         {"400", "480", "400", "470"},
         LimitField::Rx_High,
         LimitFault::Rx_High_Above_Max,
         start},
        {"receive high lowers both transmit limits",
         {"400", "430", "440", "460"},
         LimitField::Rx_High,
         LimitFault::None,
         {"400", "430", "430", "430"}},
        {"receive high below receive low",
         {"400", "390", "400", "470"},
         LimitField::Rx_High,
         LimitFault::Rx_High_Below_Rx_Low,
         start},
        {"transmit low above transmit high",
         {"400", "470", "465", "460"},
         LimitField::Tx_Low,
         LimitFault::Tx_Low_Above_Tx_High,
         {"400", "470", "460", "460"}},
        {"transmit low below receive low keeps its text",
         {"400", "470", "390", "470"},
         LimitField::Tx_Low,
         LimitFault::Tx_Low_Below_Rx_Low,
         {"400", "470", "390", "470"}},
        {"transmit high above receive high",
         {"400", "470", "400", "475"},
         LimitField::Tx_High,
         LimitFault::Tx_High_Above_Rx_High,
         start},
        {"transmit high below transmit low",
         {"400", "470", "410", "405"},
         LimitField::Tx_High,
         LimitFault::Tx_High_Below_Tx_Low,
         {"400", "470", "410", "410"}},
        // Each bound of each box, at it and one past it.
        {"receive low at the bottom of the range",
         {"400", "470", "420", "470"},
         LimitField::Rx_Low,
         LimitFault::None,
         {"400", "470", "420", "470"}},
        {"receive low one below the range",
         {"399", "470", "420", "470"},
         LimitField::Rx_Low,
         LimitFault::Rx_Low_Below_Min,
         {"400", "470", "420", "470"}},
        {"receive low at receive high",
         {"470", "470", "470", "470"},
         LimitField::Rx_Low,
         LimitFault::None,
         {"470", "470", "470", "470"}},
        {"receive high at the top of the range",
         {"400", "470", "400", "460"},
         LimitField::Rx_High,
         LimitFault::None,
         {"400", "470", "400", "460"}},
        {"receive high one above the range",
         {"400", "471", "400", "460"},
         LimitField::Rx_High,
         LimitFault::Rx_High_Above_Max,
         {"400", "470", "400", "460"}},
        {"receive high at receive low",
         {"430", "430", "430", "430"},
         LimitField::Rx_High,
         LimitFault::None,
         {"430", "430", "430", "430"}},
        {"receive high one below receive low",
         {"430", "429", "400", "470"},
         LimitField::Rx_High,
         LimitFault::Rx_High_Below_Rx_Low,
         start},
        {"transmit low at receive low",
         {"410", "470", "410", "470"},
         LimitField::Tx_Low,
         LimitFault::None,
         {"410", "470", "410", "470"}},
        {"transmit low one below receive low",
         {"410", "470", "409", "470"},
         LimitField::Tx_Low,
         LimitFault::Tx_Low_Below_Rx_Low,
         {"410", "470", "409", "470"}},
        {"transmit low at transmit high",
         {"400", "470", "460", "460"},
         LimitField::Tx_Low,
         LimitFault::None,
         {"400", "470", "460", "460"}},
        {"transmit low one above transmit high",
         {"400", "470", "461", "460"},
         LimitField::Tx_Low,
         LimitFault::Tx_Low_Above_Tx_High,
         {"400", "470", "460", "460"}},
        {"transmit high at receive high",
         {"400", "460", "400", "460"},
         LimitField::Tx_High,
         LimitFault::None,
         {"400", "460", "400", "460"}},
        {"transmit high one above receive high",
         {"400", "460", "400", "461"},
         LimitField::Tx_High,
         LimitFault::Tx_High_Above_Rx_High,
         {"400", "460", "400", "460"}},
        {"transmit high at transmit low",
         {"400", "470", "410", "410"},
         LimitField::Tx_High,
         LimitFault::None,
         {"400", "470", "410", "410"}},
        {"transmit high one below transmit low",
         {"400", "470", "410", "409"},
         LimitField::Tx_High,
         LimitFault::Tx_High_Below_Tx_Low,
         {"400", "470", "410", "410"}},
        // What is kept is what the store takes: three digits.
        {"a fraction", {"400.5", "470", "400", "470"}, LimitField::Rx_Low, LimitFault::None, start},
        {"a leading zero",
         {"400", "0470", "400", "470"},
         LimitField::Rx_High,
         LimitFault::None,
         start},
        {"a sign", {"400", "470", "+400", "470"}, LimitField::Tx_Low, LimitFault::None, start},
        {"an exponent",
         {"400", "470", "400", "4.6e2"},
         LimitField::Tx_High,
         LimitFault::None,
         {"400", "470", "400", "460"}},
        // A refused receive limit brings the transmit limits into the range it puts back.
        {"transmit limits outside the range put back",
         {"300", "350", "300", "350"},
         LimitField::Rx_Low,
         LimitFault::Rx_Low_Below_Min,
         {"400", "470", "400", "400"}},
        {"transmit limits above the range put back",
         {"500", "600", "550", "590"},
         LimitField::Rx_High,
         LimitFault::Rx_High_Above_Max,
         {"400", "470", "470", "470"}},
    };
    // An accepted receive limit drags the transmit limits along with it: receive low 450 raises
    // transmit limits of 400 and 420 both to 450. Accepted texts are rewritten as three digits, so
    // "4.6e2" becomes "460", and "0470" and "+400" lose their extra character.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LimitTexts t = texts(c.before);
        // Each case starts from its own copy of the texts. The call returns the fault, and its
        // side effect is the rewritten texts compared on the next line.
        EXPECT_EQ(limitLeave(c.field, t, 400, 471), c.fault);
        EXPECT_EQ(values(t), c.after);
    }
    // With bounds 50 and 100, a text already written with three digits stays as it is. A two-digit
    // text gains a leading zero because the store puts the first character in the hundreds place.
    LimitTexts low = texts({"066", "099", "066", "099"});
    EXPECT_EQ(limitLeave(LimitField::Rx_High, low, 50, 100), LimitFault::None);
    EXPECT_EQ(values(low), (Limits{"066", "099", "066", "099"}));
    LimitTexts two = texts({"66", "99", "66", "99"});
    EXPECT_EQ(limitLeave(LimitField::Rx_Low, two, 50, 100), LimitFault::None);
    EXPECT_EQ(two.rxLow, "066") << "two digits would be stored as 660";
}

// Limit_Fault_Text returns one fixed message per fault, in English or Chinese. EXPECT_STREQ
// compares whole strings, so the trailing blanks some English messages end with are checked too.
// None gives an empty string in both languages.
TEST(AltChecks, EveryLimitFaultSaysItsMessage) {
    const struct {
        LimitFault fault;
        const char* en;
        const char* cn;
    } messages[] = {
        {LimitFault::Rx_Low_Below_Min,
         "Receive frequency of lower limit can't less than the lowest of work frequency. ",
         "下限接收频率不可小于本机最低工作频率"},
        {LimitFault::Rx_Low_Above_Rx_High,
         "Receive frequency of lower limit can't more than receive frequency of upper limit.",
         "下限接收频率不可大于上限接收频率"},
        {LimitFault::Rx_High_Above_Max,
         "Receive frequency of upper limit can't more than the highest of work frequency. ",
         "上限接收频率不可大于本机最高工作频率"},
        {LimitFault::Rx_High_Below_Rx_Low,
         "Receive frequency of upper limit can't less than receive frequency of lower limit.",
         "上限接收频率不可小于下限接收频率"},
        {LimitFault::Tx_Low_Above_Tx_High,
         "Transmit frequency of lower limit can't more than transmit frequency of upper limit.",
         "下限发射频率不可大于上限发射频率"},
        {LimitFault::Tx_Low_Below_Rx_Low,
         "Transmit frequency of lower limit can't less than receive frequency of lower limit's.",
         "下限发射频率不可小于下限接收频率"},
        {LimitFault::Tx_High_Above_Rx_High,
         "Transmit frequency of upper limit can't more than receive frequency of upper limit.",
         "上限发射频率不可大于上限接收频率"},
        {LimitFault::Tx_High_Below_Tx_Low,
         "Transmit frequency of upper limit can't less than transmit frequency of lower limit. ",
         "上限发射频率不可小于下限发射频率"},
        {LimitFault::None, "", ""},
    };
    for (const auto& m : messages) {
        EXPECT_STREQ(Limit_Fault_Text(m.fault, false), m.en);
        EXPECT_STREQ(Limit_Fault_Text(m.fault, true), m.cn);
    }
}

// A read or a file may leave the transmit limits anywhere. Once the user changes one, the box
// lets them go at the latest on the third leave, when they type the lower receive limit where
// the box kept what they typed: a limit put back is brought inside the receive range.
TEST(AltChecks, AChangedTransmitLimitCanAlwaysBeLeft) {
    // The transmit texts here break the receive range, break their own order, or are empty. Each
    // is tried from both transmit boxes, and the receive limits must come out as 400 and 470 every
    // time.
    for (const Limits& l :
         {Limits{"400", "470", "480", "490"}, Limits{"400", "470", "300", "350"},
          Limits{"400", "470", "460", "410"}, Limits{"400", "470", "", ""},
          Limits{"400", "470", "300", "490"}, Limits{"400", "470", "480", "300"}}) {
        for (LimitField f : {LimitField::Tx_Low, LimitField::Tx_High}) {
            SCOPED_TRACE(::testing::PrintToString(l) +
                         (f == LimitField::Tx_Low ? " low" : " high"));
            LimitTexts t = texts(l);
            int leaves = 0;
            // The loop starts from a non-None fault only so that the first leave runs; the stop
            // condition is checked after each limitLeave.
            for (LimitFault fault = LimitFault::Tx_Low_Below_Rx_Low; fault != LimitFault::None;
                 ++leaves) {
                // Three leaves is the most allowed; a fourth fails the case at once instead of
                // looping.
                ASSERT_LT(leaves, 3);
                const LimitTexts before = t;
                fault = limitLeave(f, t, 400, 471);
                // A refused leave that left every text as it was would be refused again on the
                // next try. So the test types "400" into that box, as a user would.
                if (fault != LimitFault::None && values(t) == values(before))
                    (f == LimitField::Tx_Low ? t.txLow : t.txHigh) = "400";
            }
            EXPECT_EQ((Limits{t.rxLow, t.rxHigh}), (Limits{"400", "470"}));
        }
    }
}

// A receive limit the window could not read shows empty: the transmit limits are then held to
// their own order only, and nothing brings them into a range nobody saw.
TEST(AltChecks, TransmitLimitsBesideAReceiveLimitNotShown) {
    // When a receive box is empty, clampTransmit changes nothing, even for transmit limits beyond
    // the receive bound that is shown. A transmit leave then returns None at once and rewrites
    // neither receive box.
    for (const Limits& l : {Limits{"", "", "140", "170"}, Limits{"", "470", "480", "490"},
                            Limits{"400", "", "300", "350"}}) {
        SCOPED_TRACE(::testing::PrintToString(l));
        LimitTexts t = texts(l);
        clampTransmit(t);
        EXPECT_EQ(values(t), l);
        for (LimitField f : {LimitField::Tx_Low, LimitField::Tx_High}) {
            LimitTexts left = texts(l);
            EXPECT_EQ(limitLeave(f, left, 400, 471), LimitFault::None);
            EXPECT_EQ((Limits{left.rxLow, left.rxHigh}), (Limits{l[0], l[1]}));
        }
    }
    // A receive range written backwards, 470 then 400, also gives clampTransmit nothing to act on,
    // so all four texts stay.
    LimitTexts disordered = texts({"470", "400", "480", "490"});
    clampTransmit(disordered);
    EXPECT_EQ(values(disordered), (Limits{"470", "400", "480", "490"}));
}

// No transmit limit lies inside a receive range the wrong way round: the transmit boxes are held
// to their own order only, each passing at the latest on its second leave.
TEST(AltChecks, TransmitLimitsCanBeLeftWhileTheReceiveRangeIsOutOfOrder) {
    // With receive low above receive high, only the two transmit-order faults may come from the
    // first leave, and the second leave must pass. Both receive texts keep their reversed values
    // throughout.
    for (const Limits& l :
         {Limits{"470", "400", "400", "470"}, Limits{"470", "400", "480", "490"},
          Limits{"470", "400", "300", "350"}, Limits{"470", "400", "460", "410"}}) {
        SCOPED_TRACE(::testing::PrintToString(l));
        for (LimitField f : {LimitField::Tx_Low, LimitField::Tx_High}) {
            LimitTexts t = texts(l);
            const LimitFault first = limitLeave(f, t, 400, 471);
            EXPECT_TRUE(first == LimitFault::None || first == LimitFault::Tx_Low_Above_Tx_High ||
                        first == LimitFault::Tx_High_Below_Tx_Low);
            EXPECT_EQ(limitLeave(f, t, 400, 471), LimitFault::None);
            EXPECT_EQ(t.rxLow, "470");
            EXPECT_EQ(t.rxHigh, "400");
        }
    }
}

} // namespace
} // namespace zepha::alt
