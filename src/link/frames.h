#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zepha::link {

// Frames on the wire. Addresses go high byte first.
constexpr std::uint8_t Read_Letter = 0x53;  // 'S'
constexpr std::uint8_t Data_Letter = 0x58;  // 'X', data replies and write frames
constexpr std::uint8_t Block_Length = 0x40; // 64 bytes asked for and returned
constexpr std::uint8_t Row_Length = 0x10;   // 16 bytes written
constexpr std::uint8_t Empty_Length = 0x01; // the short write of an empty row
constexpr std::uint8_t Empty_Byte = 0xFF;
constexpr int Block_Bytes = 64;
constexpr int Data_Reply_Bytes = 4 + Block_Bytes; // 'X', address, length, data

// Identification frames: first byte, last byte and length.
constexpr std::uint8_t Ident_First = 0xAA;
constexpr std::uint8_t Ident_Last = 0xDD;   // the frame that answers the main entry code
constexpr std::uint8_t Ident2_Last = 0xBB;  // the frame that answers the second entry code
constexpr std::uint8_t Ident50_Last = 0x55; // the long frame, last of 50 bytes
constexpr int Ident_Bytes = 8;
constexpr int Ident50_Bytes = 50;

std::array<std::uint8_t, 4> pktRead(std::uint16_t address);
std::array<std::uint8_t, 20> pktWrite(std::uint16_t address, std::span<const std::uint8_t, 16> row);
std::array<std::uint8_t, 5> pktWriteEmpty(std::uint16_t address);

// The addresses of count 64-byte blocks, one after the other from base.
std::vector<std::uint16_t> blockAddresses(std::uint16_t base, int count);

constexpr std::uint8_t hiByte(std::uint16_t address) {
    return static_cast<std::uint8_t>(address >> 8);
}
constexpr std::uint8_t loByte(std::uint16_t address) {
    return static_cast<std::uint8_t>(address & 0xFF);
}

} // namespace zepha::link
