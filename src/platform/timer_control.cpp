/*
 * A precise QTimer whose timeouts reach Timer only while enabled with an interval above 0. Every
 * change of interval or enabled state goes through restart, which either starts the count afresh
 * or stops it.
 */
#include "platform/timer_control.h"

namespace zepha {

TimerControl::TimerControl(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TimerControl::tick);
}

void TimerControl::setInterval(int ms) {
    interval_ = ms > 0 ? ms : 0;
    restart();
}

void TimerControl::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    restart();
}

void TimerControl::restart() {
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void TimerControl::tick() {
    // Checked again at the tick itself, and an empty Timer is never called.
    if (!enabled_ || interval_ == 0 || !Timer) {
        return;
    }
    Timer();
}

} // namespace zepha
