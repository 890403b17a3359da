#pragma once

#include <array>
#include <cstdint>

namespace zepha {

// The single byte that asks the radio for its identification frame.
constexpr std::uint8_t Pkt_Ident_Req = 0x02;
// Acknowledges a frame, in either direction.
constexpr std::uint8_t Pkt_Ack = 0x06;

// The radio's program-mode entry codes. The whole-radio windows and the channel, options, DTMF
// and calibration editors use the first; the FM, two-tone, five-tone and alternative option
// editors the second. The emulated radio answers exactly these.
constexpr std::array<std::uint8_t, 7> Comm_Entry_Code = {0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};
constexpr std::array<std::uint8_t, 7> Alt_Entry_Code = {0x50, 0x53, 0x45, 0x41, 0x52, 0x43, 0x48};

// The second entry sequence as sent: the seven code bytes, then the identification request.
constexpr std::array<std::uint8_t, 8> Alt_Handshake = {
    Alt_Entry_Code[0], Alt_Entry_Code[1], Alt_Entry_Code[2], Alt_Entry_Code[3],
    Alt_Entry_Code[4], Alt_Entry_Code[5], Alt_Entry_Code[6], Pkt_Ident_Req};

} // namespace zepha
