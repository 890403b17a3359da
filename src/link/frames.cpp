/*
 * Builds the byte frames sent to the radio: a 4-byte block read, a 20-byte row write, a 5-byte
 * short write of an empty row, and a run of block addresses.
 */
#include "link/frames.h"

#include <algorithm>

namespace zepha::link {

std::array<std::uint8_t, 4> pktRead(std::uint16_t address) {
    return {Read_Letter, hiByte(address), loByte(address), Block_Length};
}

std::array<std::uint8_t, 20> pktWrite(std::uint16_t address,
                                      std::span<const std::uint8_t, 16> row) {
    std::array<std::uint8_t, 20> f{Data_Letter, hiByte(address), loByte(address), Row_Length};
    std::copy(row.begin(), row.end(), f.begin() + 4);
    return f;
}

std::array<std::uint8_t, 5> pktWriteEmpty(std::uint16_t address) {
    return {Data_Letter, hiByte(address), loByte(address), Empty_Length, Empty_Byte};
}

std::vector<std::uint16_t> blockAddresses(std::uint16_t base, int count) {
    std::vector<std::uint16_t> blocks;
    for (int k = 0; k < count; ++k)
        blocks.push_back(static_cast<std::uint16_t>(base + k * Block_Bytes));
    return blocks;
}

} // namespace zepha::link
