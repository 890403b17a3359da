#pragma once

#include "platform/link_timer.h"

namespace zepha::platform {

// The link engine's timers as precise QTimers on the calling thread's event loop.
class QtTimerSource : public link::TimerSource {
public:
    std::unique_ptr<link::Timer> makeTimer(std::function<void()> fire) override;
};

} // namespace zepha::platform
