#pragma once

#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "platform/serial_line.h"

#include <cstdint>
#include <vector>

namespace zepha::emulator {

// A serial line with the emulated radio at the other end, under a virtual clock. The radio's
// answer reaches the host as a later event (after the radio's delay fault), never inside
// write(); bytes that arrive while the port is closed are lost. Keeps what the host sent, and
// when, for byte-for-byte checks.
class EmulatedLine : public link::SerialLine {
public:
    EmulatedLine(EmulatedRadio& radio, VirtualClock& clock) : radio_(radio), clock_(clock) {}

    bool open(int port) override;
    void close() override;
    bool isOpen() const override { return open_; }
    void write(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> readAll() override;
    void discardInput() override { in_.clear(); }
    void setReceiveHandler(std::function<void()> handler) override {
        handler_ = std::move(handler);
    }

    // Bytes from the radio's side outside the protocol (line noise, a late echo), arriving
    // as a later event like any answer.
    void inject(std::vector<std::uint8_t> bytes);

    bool present = true; // false: open() fails as for a missing port

    struct Sent {
        std::int64_t at;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Sent>& sent() const { return sent_; }
    std::vector<std::uint8_t> sentBytes() const;
    const std::vector<std::int64_t>& closedAt() const { return closedAt_; }
    int openedPort() const { return port_; }

private:
    void deliver(std::vector<std::uint8_t> bytes, std::int64_t delayMs);

    EmulatedRadio& radio_;
    VirtualClock& clock_;
    std::function<void()> handler_;
    bool open_ = false;
    int port_ = 0;
    unsigned session_ = 0; // answers meant for an earlier opening are lost
    std::vector<std::uint8_t> in_;
    std::vector<Sent> sent_;
    std::vector<std::int64_t> closedAt_;
};

} // namespace zepha::emulator
