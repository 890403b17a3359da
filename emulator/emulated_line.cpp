/*
 * Carries bytes between the host and an EmulatedRadio under the virtual clock: write() records
 * what the host sent, feeds it to the radio and posts the radio's answer as a later clock event,
 * and deliver() appends it to the input buffer and calls the receive handler. A session counter,
 * raised on each open and close, lets every posted event tell whether the opening it was meant for
 * still stands.
 */
#include "emulator/emulated_line.h"

namespace zepha::emulator {

bool EmulatedLine::open(int port) {
    if (!present || open_)
        return false;
    open_ = true;
    port_ = port;
    // A new session makes answers posted for the earlier opening fall away when they fire.
    ++session_;
    in_.clear();
    return true;
}

void EmulatedLine::close() {
    if (!open_)
        return;
    open_ = false;
    ++session_;
    in_.clear();
    closedAt_.push_back(clock_.now());
}

void EmulatedLine::write(std::span<const std::uint8_t> bytes) {
    if (!open_)
        return;
    sent_.push_back({clock_.now(), {bytes.begin(), bytes.end()}});
    deliver(radio_.receive(bytes), radio_.faults.delayMs);
    if (radio_.answerPending()) {
        // The radio answers a lone 0x06 once the host has been quiet for a while.
        clock_.post(EmulatedRadio::Quiet_Ms, [this, writes = sent_.size(), session = session_] {
            // A later write means the host did not stay quiet for Quiet_Ms; that write posts its
            // own check.
            if (sent_.size() != writes)
                return;
            std::vector<std::uint8_t> answer = radio_.quiet();
            if (session == session_) // into a closed port it is lost
                deliver(std::move(answer), radio_.faults.delayMs);
        });
    }
}

void EmulatedLine::inject(std::vector<std::uint8_t> bytes) {
    deliver(std::move(bytes), 0);
}

void EmulatedLine::deliver(std::vector<std::uint8_t> bytes, std::int64_t delayMs) {
    // Nothing is posted for an empty answer, so the handler is not called for it.
    if (bytes.empty())
        return;
    clock_.post(delayMs, [this, session = session_, bytes = std::move(bytes)] {
        // Both checks are needed: a port closed and opened again is open but has a new session.
        if (!open_ || session != session_)
            return;
        in_.insert(in_.end(), bytes.begin(), bytes.end());
        if (handler_)
            handler_();
    });
}

std::vector<std::uint8_t> EmulatedLine::readAll() {
    std::vector<std::uint8_t> out;
    // The swap leaves the input buffer empty, so each byte is read once.
    out.swap(in_);
    return out;
}

std::vector<std::uint8_t> EmulatedLine::sentBytes() const {
    std::vector<std::uint8_t> all;
    for (const Sent& s : sent_)
        all.insert(all.end(), s.bytes.begin(), s.bytes.end());
    return all;
}

} // namespace zepha::emulator
