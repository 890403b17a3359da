#pragma once

#include "platform/link_timer.h"
#include "platform/serial_line.h"

#include <functional>
#include <memory>

namespace zepha::link {

// Where the windows that talk to the radio get their serial line and timers: the real port and
// timers in the program, the emulated radio and a virtual clock in tests.
struct LinkServices {
    std::function<std::unique_ptr<SerialLine>()> makeLine;
    TimerSource* timers = nullptr;
};

} // namespace zepha::link
