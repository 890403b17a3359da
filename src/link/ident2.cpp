/*
 * Reads the radio's band range from the identification frame that answers the second entry code,
 * and fits a link profile to take it. ident2Range checks the frame's length and end bytes and
 * parses two three-digit fields. applyIdent2Range makes a band of them, and the callback useIdent2
 * installs runs both, then hands on the panel text.
 */
#include "link/ident2.h"

#include "link/frames.h"
#include "shell/frequency.h"

namespace zepha::link {

namespace {

// Positions in the aligned frame.
constexpr std::size_t Low_Digits = 1;
constexpr std::size_t High_Digits = 4;
constexpr int Digit_Count = 3;

// Each byte must hold a value from 0 to 9, not a character code: bytes 1, 3 and 6 give 136.
std::optional<int> digits(std::span<const Byte> frame, std::size_t first) {
    int v = 0;
    for (int i = 0; i < Digit_Count; ++i) {
        const Byte d = frame[first + static_cast<std::size_t>(i)];
        if (d > 9)
            return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

} // namespace

std::optional<Ident2Range> ident2Range(std::span<const Byte> frame) {
    if (frame.size() != static_cast<std::size_t>(Ident_Bytes) || frame[0] != Ident_First ||
        frame[Ident_Bytes - 1] != Ident2_Last)
        return std::nullopt;
    const std::optional<int> low = digits(frame, Low_Digits);
    const std::optional<int> high = digits(frame, High_Digits);
    if (!low || !high)
        return std::nullopt;
    return Ident2Range{*low, *high};
}

void applyIdent2Range(ProgramState& s, Ident2Range range) {
    // The high end lies one above the last MHz: 136 and 174 become the band 136.0 to 175.0.
    const MhzRange band{static_cast<double>(range.low), static_cast<double>(range.high + 1)};
    setIdentifiedBands(s, band, band);
}

std::string bandRangeText(int low, int high) {
    return " " + std::to_string(low) + "-- " + std::to_string(high) + " MHZ";
}

void useIdent2(LinkProfile& profile, std::function<void(const std::string& bands)> bands) {
    profile.entryCode = EntryCode::Alt;
    profile.entryMode = EntryMode::Whole;
    profile.ident = IdentKind::Ident2;
    profile.ackLeads = true;
    profile.dropLeadingAck = false;
    profile.identified = [bands = std::move(bands)](std::span<const Byte> frame, ProgramState& s) {
        // The engine passes only frames this range reading accepts.
        const std::optional<Ident2Range> range = ident2Range(frame);
        // A frame that does not parse leaves the state and the panel text untouched.
        if (!range)
            return;
        applyIdent2Range(s, *range);
        if (bands)
            bands(bandRangeText(range->low, range->high));
    };
}

} // namespace zepha::link
