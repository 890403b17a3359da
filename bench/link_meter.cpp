/*
 * Wraps the Qt serial line and timers so each transfer can be measured. Writes add to sent_ and
 * reads add to received_. Closing an open port sets closed_. A timer whose latest interval exceeds
 * Pacing_Limit_Ms adds to timeouts_ when it fires. The meter owns a single Timers source, which
 * hands out wrapped timers, while services() builds a new Line on each request; reset() clears all
 * the figures before a transfer.
 */
#include "link_meter.h"

#include "platform/qt_serial_line.h"

namespace zepha::bench {

class LinkMeter::Line : public link::SerialLine {
public:
    explicit Line(LinkMeter& meter) : meter_(meter) {}

    bool open(int port) override { return line_.open(port); }
    void close() override {
        // Only closing a port that is open counts, so extra close calls on a closed line leave
        // closed_ alone.
        if (line_.isOpen())
            meter_.closed_ = true;
        line_.close();
    }
    bool isOpen() const override { return line_.isOpen(); }
    void write(std::span<const std::uint8_t> bytes) override {
        meter_.sent_ += bytes.size();
        line_.write(bytes);
    }
    std::vector<std::uint8_t> readAll() override {
        std::vector<std::uint8_t> bytes = line_.readAll();
        // Bytes are counted only when the window reads them; discardInput drops them uncounted.
        meter_.received_ += bytes.size();
        return bytes;
    }
    void discardInput() override { line_.discardInput(); }
    void setReceiveHandler(std::function<void()> handler) override {
        line_.setReceiveHandler(std::move(handler));
    }

private:
    LinkMeter& meter_;
    platform::QtSerialLine line_;
};

class LinkMeter::Timer : public link::Timer {
public:
    Timer(LinkMeter& meter, platform::QtTimerSource& real, std::function<void()> fire)
        : meter_(meter), fire_(std::move(fire)) {
        timer_ = real.makeTimer([this] {
            // ms_ holds the interval of the latest start, so a timer counts as a timeout only if
            // its last start was longer than the pacing limit.
            if (ms_ > Pacing_Limit_Ms)
                ++meter_.timeouts_;
            fire_();
        });
    }

    void start(int ms, bool singleShot) override {
        ms_ = ms;
        timer_->start(ms, singleShot);
    }
    void stop() override { timer_->stop(); }
    bool isActive() const override { return timer_->isActive(); }

private:
    LinkMeter& meter_;
    std::function<void()> fire_;
    std::unique_ptr<link::Timer> timer_;
    int ms_ = 0;
};

class LinkMeter::Timers : public link::TimerSource {
public:
    explicit Timers(LinkMeter& meter) : meter_(meter) {}
    std::unique_ptr<link::Timer> makeTimer(std::function<void()> fire) override {
        // Every wrapped timer is built from the one real_ source held here.
        return std::make_unique<Timer>(meter_, real_, std::move(fire));
    }

private:
    LinkMeter& meter_;
    platform::QtTimerSource real_;
};

LinkMeter::LinkMeter() : timers_(std::make_unique<Timers>(*this)) {}

LinkMeter::~LinkMeter() = default;

link::LinkServices LinkMeter::services() {
    return {[this] { return std::make_unique<Line>(*this); }, timers_.get()};
}

void LinkMeter::reset() {
    sent_ = received_ = 0;
    timeouts_ = 0;
    closed_ = false;
}

} // namespace zepha::bench
