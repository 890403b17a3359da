#pragma once

#include "platform/link_timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zepha::emulator {

// Time that moves only when told to: timers fire in order of their due time, each at its own
// instant, so a 1000 ms time-out takes no real time.
class VirtualClock : public link::TimerSource {
public:
    std::unique_ptr<link::Timer> makeTimer(std::function<void()> fire) override;

    std::int64_t now() const { return now_; }
    // Fires everything due within ms, then stands at now + ms.
    void advance(std::int64_t ms);
    // Fires timers until none is running; false if one is still running after limitMs.
    bool runUntilIdle(std::int64_t limitMs = 600000);
    // A one-off event after delayMs (0: at the next advance).
    void post(std::int64_t delayMs, std::function<void()> fn);

    struct Slot {
        bool active = false;
        bool singleShot = true;
        int interval = 0;
        std::int64_t due = 0;
        std::uint64_t order = 0;
        std::function<void()> fire;
    };

private:
    class VirtualTimer;
    std::shared_ptr<Slot> next() const;
    void arm(Slot& slot, int ms);
    void prune();

    std::vector<std::weak_ptr<Slot>> timers_;
    std::vector<std::shared_ptr<Slot>> posted_;
    std::int64_t now_ = 0;
    std::uint64_t order_ = 0;
};

} // namespace zepha::emulator
