#pragma once

#include "shell/bilingual.h"
#include "shell/program_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zepha::link {

enum class EntryCode {
    Comm, // Comm_Handshake, built at start-up
    Alt,  // Alt_Handshake
};

enum class EntryMode {
    // The seven code bytes alone; 0x02 after the radio's 0x06; 0x06 after the identification;
    // linked on the radio's 0x06. The first data reply then comes without a 0x06 in front.
    Split,
    // All eight bytes as one frame; the radio's 0x06 and identification are read together.
    // The first request or frame carries the 0x06 that acknowledges the identification, so
    // every data reply comes behind a 0x06.
    Whole,
};

enum class IdentKind {
    Ident,   // 8 bytes, 0xAA .. 0xDD (read as 9 with the 0x06 in Whole mode, aligned on 0xAA)
    Ident2,  // 8 bytes, 0xAA .. 0xBB (likewise)
    Ident50, // 50 bytes as they come, 0x55 last
};

enum class Pacing {
    WholeFrame, // the whole frame in one write, firstByteMs after the start of the frame
    PerByte,    // first byte after firstByteMs, then one byte every byteMs
};

// How a window reports a transfer that failed for good.
enum class FailReport { A, B, C, D };

// Progress label: prefix, the number, suffix.
struct ProgressLabel {
    Bilingual prefix{.en = "", .cn = ""};
    Bilingual suffix{.en = "", .cn = ""};
    std::string text(bool chinese, int n) const {
        return prefix.in(chinese) + std::to_string(n) + suffix.in(chinese);
    }
};

// The labels of every transfer by blocks and rows but the channel editor's write.
inline constexpr ProgressLabel Block_Read_Label = {
    .prefix = {.en = "Reading ", .cn = "正在读取 "},
    .suffix = {.en = " Data Block", .cn = " 数据块"}};
inline constexpr ProgressLabel Block_Write_Label = {
    .prefix = {.en = "Writing  ", .cn = "正在写入  "},
    .suffix = {.en = "  Data Block", .cn = "  数据块"}};

// One frame of a write, built when Write is pressed so that the transfer (and any retry) sends
// the rows as they were then.
struct WriteFrame {
    std::uint16_t address = 0;
    std::array<Byte, 16> data{};
    bool empty = false; // sent in the short form: 'X', address, 0x01, 0xFF
    // Shown when this frame is built on the acknowledgement of the one before (not for the
    // first frame, which follows the identification).
    int percent = 0;
    int label = 0;
};

// What differs between the windows that talk to the radio. The engine is the same for all.
struct LinkProfile {
    EntryCode entryCode = EntryCode::Comm;
    EntryMode entryMode = EntryMode::Split;
    IdentKind ident = IdentKind::Ident;
    // The first read request and every write frame start with 0x06 (Whole mode windows).
    bool ackLeads = false;
    // The sender leaves out a 0x06 that stands first in a frame.
    bool dropLeadingAck = false;
    // A data reply that comes behind the radio's 0x06 counts as no reply when that byte is not
    // 0x06.
    bool leadAckChecked = false;
    // A data reply awaited behind the radio's 0x06 may also come with its 'X' first: its data
    // are then the 64 bytes after its own header, and the last byte read is surplus.
    bool bareReplyTaken = false;

    Pacing pacing = Pacing::WholeFrame;
    int firstByteMs = 15;
    int byteMs = 10;            // PerByte only
    int byteWatchMs = 1000;     // reply watch after a byte that is not the last (PerByte only)
    int lastByteWatchMs = 1000; // reply watch after the last byte of a frame
    int retryDelayMs = 1000;
    int retries = 0;
    FailReport failReport = FailReport::D;
    bool linkUpText = true; // status panel text when the identification is accepted

    std::uint16_t baseAddress = 0;
    // Addresses of the 64-byte blocks a read fetches, in order; reply i goes to reply row i + 2.
    std::vector<std::uint16_t> readBlocks;
    ProgressLabel readLabel;
    ProgressLabel writeLabel;

    // Hooks. identified: the accepted identification frame, aligned (Ident50: as received).
    std::function<void(std::span<const Byte> ident, ProgramState& s)> identified;
    // unpack: turns the replies of a completed read into the window's data.
    std::function<void(const RxTable& replies, ProgramState& s)> unpack;
};

} // namespace zepha::link
