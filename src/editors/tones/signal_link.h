#pragma once

#include "link/link_profile.h"
#include "shell/program_state.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The transfer of the two signalling editors (two-tone and five-tone): the second entry code,
// the 50-byte identification, whole frames 15 ms after their start, 1000 ms for a reply, three
// retries 3000 ms apart. The editors differ only in their area.

namespace zepha::tones {

struct SignalArea {
    std::uint16_t readBase;
    int readBlocks; // 64-byte blocks from readBase
    std::uint16_t writeBase;
    int writeRows; // staged rows, row r to writeBase + 16 r
};

link::LinkProfile signalLinkProfile(const SignalArea& area);

// One row frame for each staged row (16 values a row, as they stood when Write was pressed), with
// the progress shown as each goes out.
std::vector<link::WriteFrame> signalWritePlan(const SignalArea& area,
                                              const std::vector<Int16>& stage);

// The texts of the status panels that an accepted identification fills.
struct IdentTexts {
    std::string panel2;  // model
    std::string panel4;  // three texts joined by "--"
    std::string panel6;  // version, dotted
    std::string panel8;  // band A, " 136-- 174 MHZ"
    std::string panel10; // band B
};

// Takes the radio's bands of the 50-byte identification into the program (setIdentifiedBands:
// Band_A/B_Low/High, the highs one above the last whole MHz; Freq_Low/High from band A) and
// returns the panel texts.
IdentTexts signalIdentified(std::span<const Byte> ident, ProgramState& s);

} // namespace zepha::tones
