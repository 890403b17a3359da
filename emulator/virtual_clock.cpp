/*
 * Keeps virtual time for timers and posted callbacks. A timer's slot is owned by the timer object
 * and watched only weakly here, while posted slots are owned by the clock until they fire. advance
 * repeatedly picks the active slot due earliest (ties by arming order), moves now to it and fires
 * it; runUntilIdle advances from one due time to the next.
 */
#include "emulator/virtual_clock.h"

#include <algorithm>

namespace zepha::emulator {

class VirtualClock::VirtualTimer : public link::Timer {
public:
    VirtualTimer(VirtualClock& clock, std::shared_ptr<Slot> slot)
        : clock_(clock), slot_(std::move(slot)) {}
    void start(int ms, bool singleShot) override {
        slot_->singleShot = singleShot;
        clock_.arm(*slot_, ms);
    }
    // Only clears the flag; the slot stays listed until the timer object is destroyed.
    void stop() override { slot_->active = false; }
    bool isActive() const override { return slot_->active; }

private:
    VirtualClock& clock_;
    std::shared_ptr<Slot> slot_;
};

std::unique_ptr<link::Timer> VirtualClock::makeTimer(std::function<void()> fire) {
    auto slot = std::make_shared<Slot>();
    slot->fire = std::move(fire);
    // A weak reference: once the returned timer is destroyed its slot expires and prune drops it.
    timers_.push_back(slot);
    return std::make_unique<VirtualTimer>(*this, std::move(slot));
}

void VirtualClock::arm(Slot& slot, int ms) {
    slot.active = true;
    slot.interval = ms;
    slot.due = now_ + ms;
    // The rising counter breaks ties: two slots both due at 50 fire in the order they were armed.
    slot.order = ++order_;
}

void VirtualClock::post(std::int64_t delayMs, std::function<void()> fn) {
    auto slot = std::make_shared<Slot>();
    slot->fire = std::move(fn);
    arm(*slot, static_cast<int>(delayMs));
    // Nothing else owns a posted slot; prune drops it once it has fired and gone inactive.
    posted_.push_back(std::move(slot));
}

void VirtualClock::prune() {
    std::erase_if(timers_, [](const std::weak_ptr<Slot>& w) { return w.expired(); });
    std::erase_if(posted_, [](const std::shared_ptr<Slot>& s) { return !s->active; });
}

std::shared_ptr<VirtualClock::Slot> VirtualClock::next() const {
    std::shared_ptr<Slot> best;
    auto consider = [&](const std::shared_ptr<Slot>& s) {
        if (s && s->active &&
            (!best || s->due < best->due || (s->due == best->due && s->order < best->order)))
            best = s;
    };
    for (const auto& w : timers_)
        consider(w.lock());
    for (const auto& s : posted_)
        consider(s);
    return best;
}

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    for (;;) {
        prune();
        std::shared_ptr<Slot> s = next();
        if (!s || s->due > target)
            break;
        // Time moves and the slot is deactivated or rearmed before firing, so the callback sees
        // its due time and may restart or stop itself; a 100 ms repeating timer due at 100 is
        // rearmed for 200.
        now_ = s->due;
        if (s->singleShot)
            s->active = false;
        else
            arm(*s, s->interval);
        s->fire();
    }
    now_ = target;
}

bool VirtualClock::runUntilIdle(std::int64_t limitMs) {
    const std::int64_t end = now_ + limitMs;
    for (;;) {
        prune();
        std::shared_ptr<Slot> s = next();
        if (!s)
            return true;
        if (s->due > end)
            return false;
        // On returning true, now stays at the last due time fired, not at the limit.
        advance(s->due - now_);
    }
}

} // namespace zepha::emulator
