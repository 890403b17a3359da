#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zepha::emulator {

constexpr int Memory_Bytes = 0x4000;
using Memory = std::array<std::uint8_t, Memory_Bytes>;

// How the radio answers the second entry code: the 8-byte frame (FM and alternative option
// editors) or the 50-byte one (two-tone and five-tone editors). A radio answers only one way.
enum class AltIdent { Ident2, Ident50 };

// Misbehaviour on demand. "Requests" are the read requests and write frames after the
// identification, counted from 0 since the last entry code; the one-off faults hit request `at`.
struct Faults {
    bool silent = false;       // answers nothing at all
    bool strayByte = false;    // one byte (0x00) right before the identification frame
    bool wrongAck = false;     // write frame `at` is answered 0x15 and not stored
    int replyLength = 68;      // bytes of the data reply to request `at` ('X' .. data)
    bool wrongAddress = false; // the data reply to request `at` echoes the next block's address
    int stopAfter = -1;        // from request `stopAfter` on, nothing is answered or stored
    int at = 0;
    int delayMs = 0;         // whoever carries the bytes holds every reply back this long
    bool noEntryAck = false; // the entry code gets no 0x06; the identification still follows
    bool leadNak = false;    // the host's 0x06 right before request `at` is answered 0x15
    std::vector<std::uint8_t> identFrame{}; // when not empty, sent in place of the identification
};

// The radio at the other end of the cable, byte for byte: program-mode entry codes,
// identification frames, read requests, write frames and acknowledgements. Memory covers
// radio addresses 0x0000-0x3FFF.
class EmulatedRadio {
public:
    EmulatedRadio(); // the sample memory
    explicit EmulatedRadio(const Memory& memory);

    // Bytes from the host; returns the radio's answer to them, in order.
    std::vector<std::uint8_t> receive(std::span<const std::uint8_t> bytes);

    // A 0x06 from the host is answered with a 0x06, except the one that leads a write frame:
    // the frame's own answer stands for both, so that a refused frame is never preceded by an
    // acceptance. Until the next byte shows which it is, the answer waits; whoever carries the
    // bytes calls quiet() once the host has sent nothing for Quiet_Ms, and sends what it gives.
    static constexpr int Quiet_Ms = 30;
    bool answerPending() const { return pendingAck_; }
    std::vector<std::uint8_t> quiet();

    Memory& memory() { return mem_; }
    const Memory& memory() const { return mem_; }

    Faults faults;
    AltIdent altIdent = AltIdent::Ident2;

    // Band limits in whole MHz, sent in the identification frames.
    static constexpr int Band_A_Low = 136, Band_A_High = 174;
    static constexpr int Band_B_Low = 400, Band_B_High = 479;

private:
    enum class State { Idle, AwaitIdentReq, Programming };

    void onByte(std::uint8_t b, std::vector<std::uint8_t>& out);
    bool entryCodeSeen(bool& alt) const;
    void sendIdent(std::vector<std::uint8_t>& out) const;
    void answerRead(std::vector<std::uint8_t>& out);
    void answerWrite(std::vector<std::uint8_t>& out);
    std::uint8_t leadAnswer() const;
    bool stopped() const { return faults.stopAfter >= 0 && requests_ >= faults.stopAfter; }

    Memory mem_;
    State state_ = State::Idle;
    bool alt_ = false;
    bool identAcked_ = false;
    bool pendingAck_ = false; // a host 0x06 not answered yet
    int requests_ = 0;
    std::vector<std::uint8_t> recent_; // the last seven bytes, for the entry codes
    std::vector<std::uint8_t> frame_;  // a read request or write frame being received
};

} // namespace zepha::emulator
