#include "editors/tones/signal_link.h"

#include "link/frames.h"
#include "shell/frequency.h"

namespace zepha::tones {

namespace {

using namespace link;

// Positions in the 50-byte identification.
constexpr int Band_A_Low_At = 1; // three digit bytes each: A low, A high, B low, B high
constexpr int Model_At = 17;     // six characters
constexpr int Version_At = 23;   // six characters
constexpr int Text1_At = 33;     // six, six and four characters
constexpr int Text2_At = 39;
constexpr int Text3_At = 45;

constexpr int Row_Bytes = 16;

// The characters as they come, one byte each.
std::string chars(std::span<const Byte> ident, int at, int count) {
    std::string t;
    for (int i = 0; i < count; ++i) {
        const auto b = ident[static_cast<std::size_t>(at + i)];
        // Latin-1, one character a byte, in UTF-8.
        if (b < 0x80) {
            t += static_cast<char>(b);
        } else {
            t += static_cast<char>(0xC0 | b >> 6);
            t += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return t;
}

int limit(std::span<const Byte> ident, int at) {
    const auto d = [&](int i) { return static_cast<int>(ident[static_cast<std::size_t>(at + i)]); };
    return d(0) * 100 + d(1) * 10 + d(2);
}

std::string bandText(double low, double high) {
    return " " + std::to_string(static_cast<int>(low)) + "-- " +
           std::to_string(static_cast<int>(high)) + " MHZ";
}

} // namespace

LinkProfile signalLinkProfile(const SignalArea& area) {
    LinkProfile p;
    p.entryCode = EntryCode::Alt;
    p.entryMode = EntryMode::Whole;
    p.ident = IdentKind::Ident50;
    // The first request and every row frame lead with the 0x06 that acknowledges the
    // identification (or the frame before).
    p.ackLeads = true;
    p.dropLeadingAck = false;
    p.pacing = Pacing::WholeFrame;
    p.firstByteMs = 15;
    p.byteWatchMs = 2000;
    p.lastByteWatchMs = 1000;
    p.retryDelayMs = 3000;
    p.retries = 3;
    p.failReport = FailReport::C;
    p.linkUpText = false;
    p.baseAddress = area.readBase;
    p.readBlocks = blockAddresses(area.readBase, area.readBlocks);
    p.readLabel = Block_Read_Label;
    p.writeLabel = Block_Write_Label;
    return p;
}

std::vector<WriteFrame> signalWritePlan(const SignalArea& area, const std::vector<Int16>& stage) {
    std::vector<WriteFrame> plan;
    for (int r = 0; r < area.writeRows; ++r) {
        WriteFrame f;
        f.address = static_cast<std::uint16_t>(area.writeBase + Row_Bytes * r);
        for (int c = 0; c < Row_Bytes; ++c)
            f.data[static_cast<std::size_t>(c)] =
                static_cast<Byte>(stage.at(static_cast<std::size_t>(r * Row_Bytes + c)));
        // Shown as row r goes out, once row r - 1 is acknowledged; never 100.
        f.percent = r * 100 / area.writeRows;
        f.label = r - 1;
        plan.push_back(f);
    }
    return plan;
}

IdentTexts signalIdentified(std::span<const Byte> ident, ProgramState& s) {
    // The panels show the highest MHz as received; the program holds one above it.
    const double aLow = limit(ident, Band_A_Low_At);
    const double aHigh = limit(ident, Band_A_Low_At + 3);
    const double bLow = limit(ident, Band_A_Low_At + 6);
    const double bHigh = limit(ident, Band_A_Low_At + 9);
    setIdentifiedBands(s, {aLow, aHigh + 1}, MhzRange{bLow, bHigh + 1});

    IdentTexts t;
    t.panel8 = bandText(aLow, aHigh);
    t.panel10 = bandText(bLow, bHigh);

    t.panel2 = chars(ident, Model_At, 6);
    t.panel4 = chars(ident, Text1_At, 6) + "--" + chars(ident, Text2_At, 6) + "--" +
               chars(ident, Text3_At, 4);
    t.panel6 = chars(ident, Version_At, 2) + "." + chars(ident, Version_At + 2, 2) + "." +
               chars(ident, Version_At + 4, 1) + "." + chars(ident, Version_At + 5, 1);
    return t;
}

} // namespace zepha::tones
