#include "platform/qt_timer_source.h"

#include <QTimer>

namespace zepha::platform {

namespace {

class QtTimer : public link::Timer {
public:
    explicit QtTimer(std::function<void()> fire) : fire_(std::move(fire)) {
        // The sender's 15 ms tick sets the transfer speed; a coarse timer would stretch it.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fire_(); });
    }

    void start(int ms, bool singleShot) override {
        timer_.setSingleShot(singleShot);
        timer_.start(ms);
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> fire_;
};

} // namespace

std::unique_ptr<link::Timer> QtTimerSource::makeTimer(std::function<void()> fire) {
    return std::make_unique<QtTimer>(std::move(fire));
}

} // namespace zepha::platform
