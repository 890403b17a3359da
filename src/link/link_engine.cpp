#include "link/link_engine.h"

#include "link/frames.h"
#include "link/ident2.h"
#include "shell/handshake.h"

#include <algorithm>
#include <cassert>

namespace zepha::link {

namespace {

std::vector<Byte> toVector(std::span<const Byte> bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

LinkEngine::LinkEngine(ProgramState& state, SerialLine& line, TimerSource& timers,
                       LinkProfile profile, Events events)
    : s_(state), line_(line), profile_(std::move(profile)), ev_(std::move(events)) {
    assert(profile_.readBlocks.size() + 2 <= static_cast<std::size_t>(RxTable::rows));
    sender_ = timers.makeTimer([this] { onSenderTick(); });
    watch_ = timers.makeTimer([this] { timeOut(); });
    retry_ = timers.makeTimer([this] { onRetryTimer(); });
    line_.setReceiveHandler([this] { onReceive(); });
}

LinkEngine::~LinkEngine() {
    stopTimers();
    line_.setReceiveHandler({});
}

bool LinkEngine::startRead() {
    if (busy() || profile_.readBlocks.empty())
        return false;
    writing_ = false;
    plan_.clear();
    retryLeft_ = profile_.retries;
    return begin();
}

bool LinkEngine::startWrite(std::vector<WriteFrame> plan) {
    if (busy() || plan.empty())
        return false;
    writing_ = true;
    plan_ = std::move(plan);
    retryLeft_ = profile_.retries;
    return begin();
}

void LinkEngine::stop() {
    stopTimers();
    setBusy(false);
    phase_ = Phase::Idle;
    in_.clear();
    if (line_.isOpen())
        line_.close();
}

bool LinkEngine::begin() {
    // A time-out or retry still pending from an earlier transfer must not act on this one.
    stopTimers();
    if (!line_.isOpen()) {
        s_.Port_Err = False_Flag;
        if (!line_.open(s_.Comm_Port)) {
            s_.Port_Err = True_Flag;
            setBusy(false);
            phase_ = Phase::Idle;
            if (ev_.portError)
                ev_.portError();
            return false;
        }
    }
    clearInput();
    rx_.fill(0);
    s_.Addr_Base_Hi = hiByte(profile_.baseAddress);
    s_.Addr_Base_Lo = loByte(profile_.baseAddress);
    setBusy(true);
    block_ = 0;

    std::vector<Byte> entry;
    if (profile_.entryCode == EntryCode::Comm)
        entry.assign(s_.Comm_Handshake.begin(), s_.Comm_Handshake.begin() + 8);
    else
        entry.assign(Alt_Handshake.begin(), Alt_Handshake.end());
    if (profile_.entryMode == EntryMode::Split) {
        entry.resize(7); // the identification request follows the radio's 0x06
        phase_ = Phase::EntryAck;
    } else {
        phase_ = Phase::Ident;
    }
    // A late answer from an earlier transfer (its last acknowledgement) may still be on its way;
    // nothing that comes before the entry code has gone out can answer it.
    sendFrame(std::move(entry), true);
    return true;
}

void LinkEngine::sendFrame(std::vector<Byte> frame, bool freshInput) {
    sendBuf_ = std::move(frame);
    sendPos_ = 0;
    frameSent_ = false;
    freshInput_ = freshInput;
    sender_->start(profile_.firstByteMs);
}

void LinkEngine::onSenderTick() {
    if (!line_.isOpen())
        return;
    if (freshInput_) {
        // Whatever came in before this frame cannot be its answer.
        clearInput();
        freshInput_ = false;
    }
    if (sendPos_ == 0 && profile_.dropLeadingAck && !sendBuf_.empty() && sendBuf_[0] == Pkt_Ack)
        sendPos_ = 1;
    if (sendPos_ < sendBuf_.size()) {
        const std::size_t n =
            profile_.pacing == Pacing::WholeFrame ? sendBuf_.size() - sendPos_ : 1;
        line_.write(std::span<const Byte>(sendBuf_).subspan(sendPos_, n));
        sendPos_ += n;
    }
    if (sendPos_ >= sendBuf_.size()) {
        frameSent_ = true;
        watch_->start(profile_.lastByteWatchMs);
    } else {
        watch_->start(profile_.byteWatchMs);
        sender_->start(profile_.byteMs);
    }
}

void LinkEngine::onReceive() {
    const std::vector<Byte> bytes = line_.readAll();
    in_.insert(in_.end(), bytes.begin(), bytes.end());
    process();
}

void LinkEngine::process() {
    // Until the frame that asks for an answer starts going out, nothing can answer it: a late
    // byte of an earlier exchange would otherwise pass for the radio's answer, and the frame
    // itself might never be sent.
    if (freshInput_) {
        in_.clear();
        return;
    }
    switch (phase_) {
    case Phase::EntryAck:
    case Phase::LinkAck:
        takeEntryAck(phase_);
        break;
    case Phase::Ident:
        takeIdent();
        break;
    case Phase::Reading:
        takeReply();
        break;
    case Phase::Writing:
        takeWriteAcks();
        break;
    case Phase::Idle:
    case Phase::Pause:
        in_.clear();
        break;
    }
}

// Split entry: the radio's 0x06 for the entry code (EntryAck) or for our acknowledgement of
// its identification (LinkAck). The first byte decides; the rest is dropped.
void LinkEngine::takeEntryAck(Phase phase) {
    if (in_.empty())
        return;
    const Byte b = in_.front();
    clearInput();
    if (b != Pkt_Ack)
        return;
    if (phase == Phase::EntryAck) {
        phase_ = Phase::Ident;
        sendFrame({Pkt_Ident_Req}, true);
    } else {
        linked();
    }
}

void LinkEngine::takeIdent() {
    const bool split = profile_.entryMode == EntryMode::Split;
    const std::size_t need = profile_.ident == IdentKind::Ident50 ? Ident50_Bytes
                             : split                              ? Ident_Bytes
                                                                  : Ident_Bytes + 1;
    if (in_.size() < need)
        return;
    std::vector<Byte> f(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(need));
    clearInput();

    bool ok = false;
    if (profile_.ident == IdentKind::Ident50) {
        ok = f.back() == Ident50_Last;
    } else {
        if (!split) // the radio's 0x06 may stand in front
            f.erase(f.begin(), std::find(f.begin(), f.end(), Ident_First));
        const Byte last = profile_.ident == IdentKind::Ident ? Ident_Last : Ident2_Last;
        ok = f.size() >= Ident_Bytes && f[0] == Ident_First && f[Ident_Bytes - 1] == last;
        if (ok)
            f.resize(Ident_Bytes);
        // A range byte that is no digit would become the program's band limits.
        if (ok && profile_.ident == IdentKind::Ident2)
            ok = ident2Range(f).has_value();
    }
    if (!ok)
        return; // dropped; the reply watch ends the attempt

    if (profile_.identified)
        profile_.identified(f, s_);
    if (split) {
        phase_ = Phase::LinkAck;
        sendFrame({Pkt_Ack}, true);
    } else {
        linked();
    }
}

void LinkEngine::linked() {
    watch_->stop();
    retry_->stop();
    if (profile_.linkUpText && ev_.status)
        ev_.status(pick(Link_Up));
    block_ = 0;
    if (writing_) {
        phase_ = Phase::Writing;
        sendWriteFrame();
    } else {
        phase_ = Phase::Reading;
        requestBlock();
    }
}

void LinkEngine::requestBlock() {
    std::vector<Byte> frame = toVector(pktRead(profile_.readBlocks[block_]));
    if (block_ == 0 && profile_.ackLeads)
        frame.insert(frame.begin(), Pkt_Ack);
    // The first reply comes wholly after the first request; later ones come behind the
    // radio's answer to our acknowledgement, which is already on its way.
    sendFrame(std::move(frame), block_ == 0);
}

void LinkEngine::takeReply() {
    // Only the first reply of a Split entry comes without the radio's 0x06 in front.
    const bool lead = !(block_ == 0 && profile_.entryMode == EntryMode::Split);
    const std::size_t need = Data_Reply_Bytes + (lead ? 1 : 0);
    if (in_.size() < need)
        return;
    watch_->stop();
    // A longer reply keeps its first frame's worth of bytes; the surplus goes with the input
    // below, and the header check decides whether the frame is the one asked for.
    const int row = static_cast<int>(block_) + 2;
    // The reply is stored with its 'X' in column 1, where it stands behind the radio's 0x06.
    const bool bare = lead && profile_.bareReplyTaken && in_[0] == Data_Letter;
    const int col0 = lead && !bare ? 0 : 1;
    const int stored = Data_Reply_Bytes + 1 - col0;
    rx_(row, 0) = 0;
    for (int i = 0; i < stored; ++i)
        rx_(row, col0 + i) = in_[static_cast<std::size_t>(i)];
    clearInput();

    const std::uint16_t address = profile_.readBlocks[block_];
    if ((lead && profile_.leadAckChecked && rx_(row, 0) != Pkt_Ack) || rx_(row, 1) != Data_Letter ||
        rx_(row, 2) != hiByte(address) || rx_(row, 3) != loByte(address) ||
        rx_(row, 4) != Block_Length) {
        timeOut(); // a reply that does not fit is no reply
        return;
    }
    const Byte ack = Pkt_Ack;
    line_.write(std::span<const Byte>(&ack, 1));
    ++block_;
    if (block_ == profile_.readBlocks.size()) {
        finish();
        return;
    }
    requestBlock();
    if (ev_.progress) {
        const int n = static_cast<int>(block_) + 2; // the reply row now waited for, plus one
        const int total = static_cast<int>(profile_.readBlocks.size()) + 1;
        ev_.progress(n * 100 / total, profile_.readLabel.text(s_.chinese(), n));
    }
}

void LinkEngine::takeWriteAcks() {
    std::size_t i = 0;
    while (i < in_.size() && phase_ == Phase::Writing) {
        const Byte b = in_[i++];
        // Only a 0x06 after the whole frame has gone out acknowledges it.
        if (b != Pkt_Ack || !frameSent_)
            continue;
        watch_->stop();
        ++block_;
        if (block_ == plan_.size()) {
            finish();
            return;
        }
        const WriteFrame& f = plan_[block_];
        if (ev_.progress)
            ev_.progress(f.percent, profile_.writeLabel.text(s_.chinese(), f.label));
        sendWriteFrame();
    }
    in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(std::min(i, in_.size())));
}

void LinkEngine::sendWriteFrame() {
    const WriteFrame& f = plan_[block_];
    std::vector<Byte> frame =
        f.empty ? toVector(pktWriteEmpty(f.address)) : toVector(pktWrite(f.address, f.data));
    if (profile_.ackLeads)
        frame.insert(frame.begin(), Pkt_Ack);
    sendFrame(std::move(frame), true);
}

void LinkEngine::timeOut() {
    sender_->stop();
    watch_->stop();
    in_.clear();
    if (line_.isOpen())
        line_.close();
    // Still busy: the pause before the retry or the failure report belongs to the transfer.
    phase_ = Phase::Pause;
    retry_->start(profile_.retryDelayMs);
}

void LinkEngine::onRetryTimer() {
    stopTimers();
    if (retryLeft_ > 0) {
        --retryLeft_;
        begin();
        return;
    }
    setBusy(false);
    phase_ = Phase::Idle;
    const FailReport r = profile_.failReport;
    if (ev_.failed)
        ev_.failed(r);
    if ((r == FailReport::A || r == FailReport::B) && ev_.status)
        ev_.status(pick(Link_Fault));
}

void LinkEngine::finish() {
    stop();
    if (!writing_ && profile_.unpack)
        profile_.unpack(rx_, s_);
    if (ev_.completed)
        ev_.completed();
}

void LinkEngine::stopTimers() {
    sender_->stop();
    watch_->stop();
    retry_->stop();
}

void LinkEngine::clearInput() {
    in_.clear();
    if (line_.isOpen())
        line_.discardInput();
}

std::string LinkEngine::pick(const Bilingual& text) const {
    return text.in(s_.chinese());
}

} // namespace zepha::link
