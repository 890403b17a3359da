#pragma once

#include <functional>
#include <memory>

namespace zepha::link {

// One timer of the engine. start() restarts a running timer with the new interval.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int ms, bool singleShot = true) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Makes timers that call `fire` on expiry: real timers in the program, a virtual clock in tests.
class TimerSource {
public:
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<Timer> makeTimer(std::function<void()> fire) = 0;
};

} // namespace zepha::link
