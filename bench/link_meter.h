#pragma once

#include "link/link_services.h"
#include "platform/qt_timer_source.h"

#include <cstddef>
#include <memory>

namespace zepha::bench {

// The real serial line and timers of the windows, watched: how many bytes a transfer moves
// each way, whether the port was closed (as the engine does when a transfer ends), and
// whether a reply watch or the pause before a retry ran out (the transfer went wrong).
class LinkMeter {
public:
    // The sender's intervals are at most this long; reply watches and retry pauses far longer.
    static constexpr int Pacing_Limit_Ms = 100;

    LinkMeter();
    ~LinkMeter();
    LinkMeter(const LinkMeter&) = delete;
    LinkMeter& operator=(const LinkMeter&) = delete;

    // What the main window hands its windows.
    link::LinkServices services();

    // Forget what was seen, before a transfer starts.
    void reset();

    std::size_t bytesSent() const { return sent_; }
    std::size_t bytesReceived() const { return received_; }
    bool timedOut() const { return timeouts_ > 0; }
    bool portClosed() const { return closed_; }

private:
    class Line;
    class Timer;
    class Timers;

    std::unique_ptr<Timers> timers_;
    std::size_t sent_ = 0, received_ = 0;
    int timeouts_ = 0;
    bool closed_ = false;
};

} // namespace zepha::bench
