#pragma once

#include "link/link_profile.h"
#include "platform/busy_source.h"
#include "platform/link_timer.h"
#include "platform/serial_line.h"
#include "shell/bilingual.h"
#include "shell/program_state.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zepha::link {

// Status panel 2 texts of the link.
inline constexpr Bilingual Link_Up = {.en = "Connect well with radio.",
                                      .cn = "与对讲机数据通讯正常"};
inline constexpr Bilingual Link_Fault = {.en = "Communication fault.", .cn = "联机故障 ！"};

// The exchange with the radio: entry code, identification, then blocks read or rows written,
// driven by the serial line's receive events and three timers (sender, reply watch, retry).
// One engine per window; the window's differences are in its LinkProfile.
class LinkEngine : public BusySource {
public:
    struct Events {
        std::function<void(const std::string& text)> status; // main window status panel 2
        std::function<void(int percent, const std::string& label)> progress;
        std::function<void()> completed; // port closed, not busy; a read is unpacked
        // Failed for good: timers stopped, port closed, not busy. For A and B the engine then
        // puts the fault text into status panel 2 itself.
        std::function<void(FailReport)> failed;
        std::function<void()> portError; // Port_Err is -1; nothing started
    };

    LinkEngine(ProgramState& state, SerialLine& line, TimerSource& timers, LinkProfile profile,
               Events events);
    ~LinkEngine();
    LinkEngine(const LinkEngine&) = delete;
    LinkEngine& operator=(const LinkEngine&) = delete;

    // Start from the entry code. False, with nothing changed, while busy or when the port
    // cannot be opened (then portError has been reported).
    bool startRead();
    // plan: the frames as they are now; a retry sends the same frames again.
    bool startWrite(std::vector<WriteFrame> plan);
    // The window goes away: end a running transfer without any report.
    void stop();

    // busy(): a transfer runs, the pause before a retry included (see BusySource).
    bool busyRead() const { return busy() && !writing_; }
    // Replies of the last read: reply i in row i + 2, 'X' in column 1, data in columns 5..68.
    const RxTable& replies() const { return rx_; }
    const LinkProfile& profile() const { return profile_; }

private:
    enum class Phase { Idle, EntryAck, Ident, LinkAck, Reading, Writing, Pause };

    bool begin();
    void sendFrame(std::vector<Byte> frame, bool freshInput);
    void onSenderTick();
    void onReceive();
    void process();
    void takeEntryAck(Phase next);
    void takeIdent();
    void takeReply();
    void takeWriteAcks();
    void linked();
    void requestBlock();
    void sendWriteFrame();
    void timeOut();
    void onRetryTimer();
    void finish();
    void stopTimers();
    void clearInput();
    std::string pick(const Bilingual& text) const;

    ProgramState& s_;
    SerialLine& line_;
    LinkProfile profile_;
    Events ev_;
    std::unique_ptr<Timer> sender_, watch_, retry_;

    Phase phase_ = Phase::Idle;
    bool writing_ = false;
    int retryLeft_ = 0;

    std::vector<Byte> sendBuf_;
    std::size_t sendPos_ = 0;
    bool frameSent_ = false;
    bool freshInput_ = false;
    std::vector<Byte> in_; // bytes read from the line, not yet used

    RxTable rx_;
    std::size_t block_ = 0; // read: block waited for; write: frame waited for
    std::vector<WriteFrame> plan_;
};

} // namespace zepha::link
