/*
 * Simulates a serial cable and timers on a virtual microsecond clock, with no real waiting. Every
 * byte written and every timer interval becomes an event in the link's time-ordered queue.
 * runUntil pops these events in order and moves now_ forward to each one. Host bytes are spaced
 * Byte_Us apart behind lastIn_ and handed to the emulated radio one at a time. The radio's answer
 * is spaced behind lastOut_, lands in the line's input buffer and calls the receive handler. Each
 * line and timer shares an alive flag with the events it posts, so an event that outlives its
 * object does nothing.
 */
#include "ideal_link.h"

#include <algorithm>

namespace zepha::bench {

class IdealLink::Line : public link::SerialLine {
public:
    explicit Line(IdealLink& link) : link_(link), alive_(std::make_shared<bool>(true)) {}
    // Clearing the shared flag turns every still-queued event of this line into a no-op.
    ~Line() override { *alive_ = false; }

    // The port number is ignored. Bumping session_ means answer bytes still queued from an earlier
    // session are dropped when they arrive.
    bool open(int) override {
        if (open_)
            return false;
        open_ = true;
        ++session_;
        in_.clear();
        return true;
    }
    void close() override {
        if (!open_)
            return;
        open_ = false;
        ++session_;
        in_.clear();
        // Tells the link that a transfer ended; forgetClose clears this before the next one.
        link_.closed_ = true;
    }
    bool isOpen() const override { return open_; }
    void write(std::span<const std::uint8_t> bytes) override {
        if (!open_)
            return;
        for (const std::uint8_t b : bytes) {
            // A byte is through one wire time after the later of now and the previous host byte.
            // For example, three bytes written at t=0 on an idle wire arrive at 1042, 2084 and
            // 3126 µs.
            link_.lastIn_ = std::max(link_.now_, link_.lastIn_) + Byte_Us;
            link_.post(link_.lastIn_, [this, b, alive = alive_] {
                if (*alive)
                    radioTakes(b);
            });
        }
    }
    std::vector<std::uint8_t> readAll() override {
        std::vector<std::uint8_t> out;
        out.swap(in_);
        return out;
    }
    void discardInput() override { in_.clear(); }
    void setReceiveHandler(std::function<void()> handler) override {
        handler_ = std::move(handler);
    }

private:
    void radioTakes(std::uint8_t b) {
        // taken_ counts bytes handed to the radio, so a delayed quiet answer can tell whether more
        // bytes came after it was posted.
        ++taken_;
        answer(link_.radio_.receive(std::span(&b, 1)));
        if (link_.radio_.answerPending()) {
            // The radio answers a lone 0x06 once the host has sent nothing for a while.
            link_.post(link_.now_ + std::int64_t{emulator::EmulatedRadio::Quiet_Ms} * 1000,
                       [this, taken = taken_, alive = alive_] {
                           // If the host sent another byte before the quiet time passed, taken_
                           // has moved on and this quiet answer is skipped.
                           if (*alive && taken == taken_)
                               answer(link_.radio_.quiet());
                       });
        }
    }

    void answer(const std::vector<std::uint8_t>& bytes) {
        for (const std::uint8_t byte : bytes) {
            // Replies queue behind lastOut_, separately from lastIn_, so the two directions can
            // overlap in time.
            link_.lastOut_ = std::max(link_.now_, link_.lastOut_) + Byte_Us;
            link_.post(link_.lastOut_, [this, byte, session = session_, alive = alive_] {
                // A byte that reaches a closed port is lost.
                if (!*alive || !open_ || session != session_)
                    return;
                in_.push_back(byte);
                if (handler_)
                    handler_();
            });
        }
    }

    IdealLink& link_;
    std::shared_ptr<bool> alive_;
    bool open_ = false;
    unsigned session_ = 0;
    unsigned taken_ = 0; // bytes the radio has taken
    std::vector<std::uint8_t> in_;
    std::function<void()> handler_;
};

class IdealLink::Timer : public link::Timer {
public:
    Timer(IdealLink& link, std::function<void()> fire)
        : link_(link), fire_(std::move(fire)), alive_(std::make_shared<bool>(true)) {
        // Registering here lets timersIdle see this timer; the destructor removes it again.
        link_.live_.push_back(this);
    }
    ~Timer() override {
        *alive_ = false;
        std::erase(link_.live_, this);
    }

    void start(int ms, bool singleShot) override {
        ms_ = ms;
        singleShot_ = singleShot;
        arm();
    }
    void stop() override {
        // A new generation makes any firing already posted for this timer return without effect.
        ++generation_;
        active_ = false;
    }
    bool isActive() const override { return active_; }

private:
    void arm() {
        active_ = true;
        // Each arm invalidates earlier posts, so calling start on a running timer restarts its
        // interval rather than adding a second firing.
        const unsigned generation = ++generation_;
        link_.post(link_.now_ + std::int64_t{ms_} * 1000, [this, generation, alive = alive_] {
            if (!*alive || generation != generation_)
                return;
            // A repeating timer rearms before fire_ runs, so a stop called inside fire_ cancels
            // the next firing.
            if (singleShot_)
                active_ = false;
            else
                arm();
            fire_();
        });
    }

    IdealLink& link_;
    std::function<void()> fire_;
    std::shared_ptr<bool> alive_;
    int ms_ = 0;
    bool singleShot_ = true;
    bool active_ = false;
    unsigned generation_ = 0;
};

class IdealLink::Timers : public link::TimerSource {
public:
    explicit Timers(IdealLink& link) : link_(link) {}
    std::unique_ptr<link::Timer> makeTimer(std::function<void()> fire) override {
        return std::make_unique<Timer>(link_, std::move(fire));
    }

private:
    IdealLink& link_;
};

IdealLink::IdealLink(const emulator::Memory& memory, emulator::AltIdent ident)
    : radio_(memory), timers_(std::make_unique<Timers>(*this)) {
    radio_.altIdent = ident;
}

IdealLink::~IdealLink() = default;

link::LinkServices IdealLink::services() {
    return {[this] { return std::make_unique<Line>(*this); }, timers_.get()};
}

bool IdealLink::timersIdle() const {
    return std::none_of(live_.begin(), live_.end(), [](const Timer* t) { return t->isActive(); });
}

void IdealLink::post(std::int64_t at, std::function<void()> run) {
    // order_ breaks ties, so events posted for the same microsecond run in the order they were
    // posted.
    events_.push({at, order_++, std::move(run)});
}

void IdealLink::pass(double seconds) {
    const auto until = now_ + static_cast<std::int64_t>(seconds * 1e6);
    runUntil([] { return false; }, seconds);
    // The clock ends exactly `seconds` later even if the queue ran dry earlier.
    now_ = std::max(now_, until);
}

bool IdealLink::runUntil(const std::function<bool()>& done, double limitSeconds) {
    const auto limit = now_ + static_cast<std::int64_t>(limitSeconds * 1e6);
    while (!done()) {
        // Events past the limit stay queued. now_ is not advanced to the limit, so a false result
        // leaves the clock at the last event run.
        if (events_.empty() || events_.top().at > limit)
            return false;
        Event e = events_.top();
        events_.pop();
        now_ = std::max(now_, e.at);
        e.run();
    }
    return true;
}

} // namespace zepha::bench
