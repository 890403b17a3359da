#pragma once

#include "link/link_profile.h"
#include "shell/program_state.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zepha::link {

// The identification frame that answers the second entry code (Alt_Handshake), as the editors
// that send that code read it: 0xAA, the radio's lowest and highest frequency in whole MHz as
// three digit bytes each (hundreds, tens, units; the highest inclusive), 0xBB. The engine reads
// it as nine bytes aligned on their first 0xAA, so that the radio's 0x06 for the entry code may
// stand in front of it.

struct Ident2Range {
    int low = 0;  // MHz
    int high = 0; // MHz, the highest frequency itself
};

// The range of an aligned frame; empty when the frame is not whole or a range byte is not a
// digit (a garbled frame must not become the program's band limits).
std::optional<Ident2Range> ident2Range(std::span<const Byte> frame);

// Both of the radio's bands take the one range, their highs one above the last MHz, and so does
// the range the alternative option editors work in.
void applyIdent2Range(ProgramState& s, Ident2Range range);

// The status panel text of a band range: " 136-- 174 MHZ".
std::string bandRangeText(int low, int high);

// A profile that enters with Alt_Handshake and takes its identification: the whole code as one
// frame, the frame read with the radio's 0x06 in front, every first request and write frame led
// by the 0x06 that acknowledges it. On acceptance the range is applied to the program state
// and `bands` gets the panel text of the range (the same for both bands).
void useIdent2(LinkProfile& profile, std::function<void(const std::string& bands)> bands);

} // namespace zepha::link
