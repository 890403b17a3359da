// Each frequency range the program holds has its own writers, and each writer sets only its own
// ranges: the range of a typed frequency, which the alternative option editors work in
// (Freq_Low/High), the radio's two bands (Band_A/B_Low/High) and the band each VFO side of the
// options editor checks against.
#include "app/startup.h"
#include "editors/channels/chann_link.h"
#include "editors/channels/channel_record.h"
#include "editors/options/option_link.h"
#include "editors/options/option_rules.h"
#include "editors/options/vfo_rules.h"
#include "editors/tones/signal_link.h"
#include "link/ident2.h"
#include "shell/frequency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zepha {

// Prints a range as low/high, so the Ranges printer and the failure messages of EXPECT_EQ show the
// bounds as numbers.
std::ostream& operator<<(std::ostream& os, const MhzRange& r) {
    return os << r.low << "/" << r.high;
}

namespace {

// The five ranges a writer may touch, gathered so one EXPECT_EQ compares them all. A writer that
// changes a range it does not own then fails its case. The defaulted == compares field by field,
// and the printer shows both sides on failure.
struct Ranges {
    MhzRange editors; // Freq_Low, Freq_High
    MhzRange bandA;   // Band_A_Low, Band_A_High
    MhzRange bandB;
    MhzRange vfoA;
    MhzRange vfoB;
    bool operator==(const Ranges&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Ranges& r) {
        return os << "editors " << r.editors << ", band A " << r.bandA << ", band B " << r.bandB
                  << ", VFO A " << r.vfoA << ", VFO B " << r.vfoB;
    }
};

// The first three ranges come from separate low and high fields of the state; the VFO sides are
// already held as ranges.
Ranges ranges(const ProgramState& s) {
    return {{s.Freq_Low, s.Freq_High},
            {s.Band_A_Low, s.Band_A_High},
            {s.Band_B_Low, s.Band_B_High},
            s.vfoBandA,
            s.vfoBandB};
}

using Bytes = std::vector<std::uint8_t>;

// The 50-byte identification of the signalling editors: bands 136-174 and 400-479.
Bytes ident50() {
    // Every byte not set below stays the character '0', not zero.
    Bytes f(50, '0');
    f[0] = 0x06;
    // One digit per byte, three per bound, in the order 136, 174, 400, 479, filling bytes 1 to 12.
    const std::uint8_t digits[] = {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9};
    for (std::size_t i = 0; i < std::size(digits); ++i)
        f[1 + i] = digits[i];
    f[49] = 0x55;
    return f;
}

// Start-up: the model's band (variant 3, 400 to 470 MHz) for a typed frequency, VHF and UHF for
// the radio's bands and for the default VFO records' sides.
constexpr Ranges Start{{400, 471}, {130, 180}, {400, 520}, {130, 180}, {400, 520}};

// The options editor's identification: band A 144 to 148 MHz.
const Bytes Ident8{0xAA, 1, 0x44, 1, 0x48, 0, 0, 0xDD};

// Upper bounds are stored one past the identified top. For example, an identification of 144 to
// 148 MHz is expected as {144, 149}, and 136 to 174 as {136, 175}. Each case that does not change
// a range expects the start-up value in its place.
TEST(FrequencyRanges, EachWriterSetsItsOwnRangesAlone) {
    const struct {
        const char* name;
        std::function<void(ProgramState&)> write;
        Ranges after;
    } cases[] = {
        {"start-up", [](ProgramState&) {}, Start},
        {"the model dialog's choice of variant 0",
         [](ProgramState& s) { setModelRange(s, 0); },
         {{136, 175}, Start.bandA, Start.bandB, Start.vfoA, Start.vfoB}},
        {"the options editor's identification, 144 to 148 MHz: band A alone",
         [](ProgramState& s) { EXPECT_EQ(optionIdentified(Ident8, s), " 144-- 148 MHZ"); },
         {{144, 149}, {144, 149}, Start.bandB, {144, 149}, Start.vfoB}},
        {"the signalling editors' identification, 136 to 174 and 400 to 479 MHz",
         [](ProgramState& s) { tones::signalIdentified(ident50(), s); },
         {{136, 175}, {136, 175}, {400, 480}, Start.vfoA, Start.vfoB}},
        {"the FM and alternative editors' identification, 136 to 174 MHz for both bands",
         [](ProgramState& s) {
             // One call sets the typed-frequency range and both bands to {136, 175}, and leaves
             // both VFO sides as they were.
             link::applyIdent2Range(s, {136, 174});
         },
         {{136, 175}, {136, 175}, {136, 175}, Start.vfoA, Start.vfoB}},
        {"the channel editor's identification: its limit bytes unread, band A as it stands",
         [](ProgramState& s) { chann::linkProfile(128).identified(Ident8, s); },
         {{130, 180}, Start.bandA, Start.bandB, Start.vfoA, Start.vfoB}},
        {"the channel editor's cell editor on a UHF row",
         [](ProgramState& s) { setRowBandRange(s, Chann_Typed_Range("UHF")); },
         {{400, 520}, Start.bandA, Start.bandB, Start.vfoA, Start.vfoB}},
        {"the channel editor's cell editor on a row without band, after the model's 136 to 174",
         [](ProgramState& s) {
             // The model first sets the typed range to {136, 175}. The row without a band then
             // replaces it with {130, 180}, so the later writer wins.
             setModelRange(s, 0);
             setRowBandRange(s, Chann_Typed_Range(""));
         },
         {{130, 180}, Start.bandA, Start.bandB, Start.vfoA, Start.vfoB}},
        {"the options editor's band list: the user's choice of UHF for side A",
         [](ProgramState& s) {
             // The frequency lies in VHF, yet choice 1 is expected to put band A and VFO side A on
             // {400, 520}, with the typed range untouched.
             std::string freq = "145.00000";
             std::string range;
             EXPECT_TRUE(Vfo_Band_Follow(s, VfoSide::A, 1, freq, range));
         },
         {Start.editors, {400, 520}, Start.bandB, {400, 520}, Start.vfoB}},
        {"the options editor's band list: the user's pick of VHF, shown, after an identification",
         [](ProgramState& s) {
             // After the identification, picking VHF (choice 0) sets band A back to {130, 180}.
             // Band B keeps the identification's {136, 175}.
             link::applyIdent2Range(s, {136, 174});
             std::string freq = "145.00000";
             std::string range;
             EXPECT_TRUE(Vfo_Band_Follow(s, VfoSide::A, 0, freq, range));
         },
         {{136, 175}, {130, 180}, {136, 175}, Start.vfoA, Start.vfoB}},
        {"the options editor's Default after an identification: both band lists",
         [](ProgramState& s) {
             // Default resets both band lists to VHF and UHF, while the typed range keeps the
             // identification's {136, 175}.
             link::applyIdent2Range(s, {136, 174});
             Option_Restore_Defaults(s);
         },
         {{136, 175}, {130, 180}, {400, 520}, Start.vfoA, Start.vfoB}},
        {"a read or a file load that changes both choices: side A UHF, side B VHF",
         [](ProgramState& s) {
             // The stored choices alone are not expected to move any range. The ranges follow only
             // once the records are replaced from data, which sets both bands and both VFO sides.
             Vfo_Store_Choice(s, VfoSide::A, VfoList::Band, 1);
             Vfo_Store_Choice(s, VfoSide::B, VfoList::Band, 0);
             Vfo_Records_Replaced(s, VfoRecordsFrom::Data);
         },
         {Start.editors, {400, 520}, {130, 180}, {400, 520}, {130, 180}}},
        {"a read or a file load after an identification that changes side B's choice alone",
         [](ProgramState& s) {
             // Only side B's choice changes, so band A and VFO side A keep what the identification
             // and start-up gave them.
             link::applyIdent2Range(s, {136, 174});
             Vfo_Store_Choice(s, VfoSide::B, VfoList::Band, 0);
             Vfo_Records_Replaced(s, VfoRecordsFrom::Data);
         },
         {{136, 175}, {136, 175}, {130, 180}, Start.vfoA, {130, 180}}},
        {"the options editor's own read: its identification, then side A's choice changed to UHF",
         [](ProgramState& s) {
             // On the editor's own read, band A follows the new UHF choice. VFO side A keeps the
             // identification's {144, 149}.
             optionIdentified(Ident8, s);
             Vfo_Store_Choice(s, VfoSide::A, VfoList::Band, 1);
             Vfo_Records_Replaced(s, VfoRecordsFrom::Own_Read);
         },
         {{144, 149}, {400, 520}, Start.bandB, {144, 149}, Start.vfoB}},
    };
    for (const auto& c : cases) {
        // Names the case in every failure reported below it.
        SCOPED_TRACE(c.name);
        // A fresh state per case, set up as at start-up, so one case's writer cannot leak into the
        // next.
        ProgramState s;
        initStartupState(s);
        c.write(s);
        EXPECT_EQ(ranges(s), c.after);
    }
}

} // namespace
} // namespace zepha
