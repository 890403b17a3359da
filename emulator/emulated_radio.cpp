#include "emulator/emulated_radio.h"

#include "emulator/sample_memory.h"
#include "link/frames.h"
#include "shell/handshake.h"

#include <algorithm>

namespace zepha::emulator {

namespace {

using namespace zepha::link;

constexpr std::uint8_t Nak = 0x15;
constexpr std::uint8_t Stray = 0x00;
constexpr std::size_t Entry_Bytes = Comm_Entry_Code.size();

// Band_Lim_BCD: the hundreds digit, then tens and units packed in one byte.
void putBcd(std::vector<std::uint8_t>& out, int mhz) {
    out.push_back(static_cast<std::uint8_t>(mhz / 100));
    out.push_back(static_cast<std::uint8_t>((mhz / 10 % 10) << 4 | mhz % 10));
}

// Band_Lim_Digits: hundreds, tens and units, one digit a byte.
void putDigits(std::vector<std::uint8_t>& out, int mhz) {
    out.push_back(static_cast<std::uint8_t>(mhz / 100));
    out.push_back(static_cast<std::uint8_t>(mhz / 10 % 10));
    out.push_back(static_cast<std::uint8_t>(mhz % 10));
}

void putText(std::vector<std::uint8_t>& out, const char* text) {
    for (const char* p = text; *p; ++p)
        out.push_back(static_cast<std::uint8_t>(*p));
}

} // namespace

EmulatedRadio::EmulatedRadio() : mem_(sampleMemory()) {}

EmulatedRadio::EmulatedRadio(const Memory& memory) : mem_(memory) {}

std::vector<std::uint8_t> EmulatedRadio::receive(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    for (std::uint8_t b : bytes)
        onByte(b, out);
    if (faults.silent)
        out.clear();
    return out;
}

std::vector<std::uint8_t> EmulatedRadio::quiet() {
    if (!pendingAck_)
        return {};
    pendingAck_ = false;
    if (faults.silent)
        return {};
    return {leadAnswer()};
}

std::uint8_t EmulatedRadio::leadAnswer() const {
    // The 0x06 right before request `at`, with the fault, is answered wrongly.
    return faults.leadNak && requests_ == faults.at ? Nak : Pkt_Ack;
}

bool EmulatedRadio::entryCodeSeen(bool& alt) const {
    if (recent_.size() != Entry_Bytes)
        return false;
    if (std::equal(recent_.begin(), recent_.end(), Comm_Entry_Code.begin())) {
        alt = false;
        return true;
    }
    if (std::equal(recent_.begin(), recent_.end(), Alt_Entry_Code.begin())) {
        alt = true;
        return true;
    }
    return false;
}

void EmulatedRadio::onByte(std::uint8_t b, std::vector<std::uint8_t>& out) {
    // An entry code starts over from any state, also in the middle of a frame left unfinished
    // by a host that gave up.
    recent_.push_back(b);
    if (recent_.size() > Entry_Bytes)
        recent_.erase(recent_.begin());
    bool alt = false;
    if (entryCodeSeen(alt)) {
        recent_.clear();
        frame_.clear();
        alt_ = alt;
        identAcked_ = false;
        pendingAck_ = false;
        requests_ = 0;
        state_ = State::AwaitIdentReq;
        if (!faults.noEntryAck)
            out.push_back(Pkt_Ack);
        return;
    }

    switch (state_) {
    case State::Idle:
        return;
    case State::AwaitIdentReq:
        if (b == Pkt_Ident_Req) {
            sendIdent(out);
            state_ = State::Programming;
        }
        return;
    case State::Programming:
        break;
    }

    if (frame_.empty()) {
        // What follows a host 0x06 decides whether it gets an answer of its own.
        if (pendingAck_ && b != Data_Letter)
            out.push_back(leadAnswer());
        pendingAck_ = false;
        if (b == Pkt_Ack) {
            if (stopped())
                return;
            identAcked_ = true;
            pendingAck_ = true;
        } else if (b == Read_Letter || b == Data_Letter) {
            frame_.push_back(b);
        }
        return; // anything else is not for us
    }
    frame_.push_back(b);
    if (frame_[0] == Read_Letter && frame_.size() == 4) {
        // A read asks for 64 bytes; anything else is not a read request.
        if (frame_[3] == Block_Length)
            answerRead(out);
        frame_.clear();
    } else if (frame_[0] == Data_Letter && frame_.size() >= 4 && frame_.size() == 4u + frame_[3]) {
        answerWrite(out);
        frame_.clear();
    }
}

void EmulatedRadio::sendIdent(std::vector<std::uint8_t>& out) const {
    if (faults.strayByte)
        out.push_back(Stray);
    if (!faults.identFrame.empty()) {
        out.insert(out.end(), faults.identFrame.begin(), faults.identFrame.end());
    } else if (!alt_) {
        out.push_back(Ident_First);
        putBcd(out, Band_A_Low);
        putBcd(out, Band_A_High);
        out.push_back(0x00); // two bytes the program does not read
        out.push_back(0x00);
        out.push_back(Ident_Last);
    } else if (altIdent == AltIdent::Ident2) {
        // One range for the whole radio: that of band A, as a radio of this kind reports it.
        out.push_back(Ident_First);
        putDigits(out, Band_A_Low);
        putDigits(out, Band_A_High);
        out.push_back(Ident2_Last);
    } else {
        // Positions 1..49 of the 50-byte frame; position 0 is the 0x06 just sent for the
        // entry code.
        putDigits(out, Band_A_Low);
        putDigits(out, Band_A_High);
        putDigits(out, Band_B_Low);
        putDigits(out, Band_B_High);
        putText(out, "0000");   // 13-16, not read
        putText(out, "EMU-01"); // 17-22, model text
        putText(out, "210735"); // 23-28, version digits
        putText(out, "0000");   // 29-32, not read
        putText(out, "250101"); // 33-38, 39-44, 45-48: texts the editors only show
        putText(out, "000001");
        putText(out, "0001");
        out.push_back(Ident50_Last);
    }
}

void EmulatedRadio::answerRead(std::vector<std::uint8_t>& out) {
    if (stopped())
        return;
    const int n = requests_++;
    if (!identAcked_) { // a request in place of the acknowledgement of our identification
        identAcked_ = true;
        out.push_back(Pkt_Ack);
    }
    const int address = (frame_[1] << 8 | frame_[2]) % Memory_Bytes;
    std::vector<std::uint8_t> reply{Data_Letter, frame_[1], frame_[2], Block_Length};
    for (int i = 0; i < Block_Bytes; ++i)
        reply.push_back(mem_[static_cast<std::size_t>((address + i) % Memory_Bytes)]);
    if (n == faults.at) {
        if (faults.wrongAddress) {
            const int wrong = (address + Block_Bytes) % Memory_Bytes;
            reply[1] = hiByte(static_cast<std::uint16_t>(wrong));
            reply[2] = loByte(static_cast<std::uint16_t>(wrong));
        }
        reply.resize(static_cast<std::size_t>(std::max(faults.replyLength, 0)), 0x00);
    }
    out.insert(out.end(), reply.begin(), reply.end());
}

void EmulatedRadio::answerWrite(std::vector<std::uint8_t>& out) {
    if (stopped())
        return;
    const int n = requests_++;
    // One answer a frame, also for the first one after the identification: 0x06 or 0x15.
    identAcked_ = true;
    if (faults.wrongAck && n == faults.at) {
        out.push_back(Nak);
        return;
    }
    const int address = frame_[1] << 8 | frame_[2];
    const std::size_t length = frame_[3];
    auto put = [&](int i, std::uint8_t v) {
        mem_[static_cast<std::size_t>((address + i) % Memory_Bytes)] = v;
    };
    // The length byte says how many data bytes follow: the short form writes just the 0xFF
    // that marks the row empty.
    for (std::size_t i = 0; i < length; ++i)
        put(static_cast<int>(i), frame_[4 + i]);
    out.push_back(Pkt_Ack);
}

} // namespace zepha::emulator
