#pragma once

#include "emulator/emulated_radio.h"
#include "link/link_services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace zepha::bench {

// The least time a window's transfer can take: the same transfer, run on a virtual clock
// against the emulated radio on an ideal cable. Every byte takes exactly its wire time at 9600
// baud (ten bits, as `zepha-radio --pace` charges it), each after the one before in its
// direction; the radio answers the moment it has a byte; the sender's timers wait exactly
// their intervals; the program itself takes no time. What is left is the wire time of the
// bytes and the pacing the sender must keep, with every overlap between them counted once.
class IdealLink {
public:
    static constexpr std::int64_t Byte_Us = 1042;

    IdealLink(const emulator::Memory& memory, emulator::AltIdent ident);
    ~IdealLink();
    IdealLink(const IdealLink&) = delete;
    IdealLink& operator=(const IdealLink&) = delete;

    // The lines and timers to hand the main window before it opens the window.
    link::LinkServices services();

    // Runs the events in time order until `done` holds; false when time stands still first or
    // `limitSeconds` of virtual time pass.
    bool runUntil(const std::function<bool()>& done, double limitSeconds = 600);
    double seconds() const { return static_cast<double>(now_) / 1e6; }
    // Lets `seconds` of virtual time pass, running what falls in them.
    void pass(double seconds);
    bool portClosed() const { return closed_; }
    // Forgets a close of the port, before the next transfer starts.
    void forgetClose() { closed_ = false; }
    // No timer of the link runs: a transfer that closed the port has ended, and is not in the
    // pause before a retry.
    bool timersIdle() const;

private:
    class Line;
    class Timer;
    class Timers;
    friend class Line;
    friend class Timer;

    struct Event {
        std::int64_t at;
        std::uint64_t order;
        std::function<void()> run;
        bool operator>(const Event& o) const { return at != o.at ? at > o.at : order > o.order; }
    };
    void post(std::int64_t at, std::function<void()> run);

    emulator::EmulatedRadio radio_;
    std::unique_ptr<Timers> timers_;
    std::vector<const Timer*> live_;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> events_;
    std::int64_t now_ = 0; // microseconds
    std::uint64_t order_ = 0;
    std::int64_t lastIn_ = 0, lastOut_ = 0; // when the last byte each way is through
    bool closed_ = false;
};

} // namespace zepha::bench
