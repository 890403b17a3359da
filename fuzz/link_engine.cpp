// The link engine's receive path, per window: the emulated radio answers, and the fuzzer decides
// when its bytes arrive, in what pieces, which are lost, what noise comes between them and how
// the radio misbehaves. Whatever happens, the transfer ends (completed, failed or the port
// error), reads nothing outside a buffer, and reports completion only with what the radio holds:
// a read with the radio's blocks, a write once the radio holds every row. On anything but
// completion the program's data is as it was.

#include "fuzz_support.h"

#include "editors/calibration/adj_link.h"
#include "editors/channels/chann_link.h"
#include "editors/dtmf/dtmf_link.h"
#include "editors/fm/fm_link.h"
#include "editors/options/option_link.h"
#include "editors/options_alt/alt_link.h"
#include "editors/tones/signal_link.h"
#include "emulator/emulated_radio.h"
#include "emulator/sample_memory.h"
#include "emulator/virtual_clock.h"
#include "link/frames.h"
#include "link/link_engine.h"
#include "link/whole_radio.h"
#include "shell/handshake.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;
using namespace zepha::link;
using emulator::EmulatedRadio;
using emulator::VirtualClock;

// The line between the engine and the emulated radio. The radio's answers wait in `pending`
// until the fuzzer lets them arrive (or, once it has said all it has to say, at once).
class FuzzLine : public SerialLine {
public:
    FuzzLine(EmulatedRadio& radio, VirtualClock& clock) : radio_(radio), clock_(clock) {}

    bool open(int) override {
        if (!present || open_)
            return false;
        open_ = true;
        ++session_;
        in_.clear();
        return true;
    }
    void close() override {
        open_ = false;
        ++session_;
        in_.clear();
        pending.clear(); // what is still on its way reaches no one
    }
    bool isOpen() const override { return open_; }
    void write(std::span<const std::uint8_t> bytes) override {
        if (!open_)
            return;
        ++writes_;
        answer(radio_.receive(bytes));
        if (radio_.answerPending()) {
            clock_.post(EmulatedRadio::Quiet_Ms, [this, writes = writes_, session = session_] {
                if (writes != writes_)
                    return;
                std::vector<std::uint8_t> a = radio_.quiet();
                if (session == session_)
                    answer(std::move(a));
            });
        }
    }
    std::vector<std::uint8_t> readAll() override {
        std::vector<std::uint8_t> out;
        out.swap(in_);
        return out;
    }
    void discardInput() override { in_.clear(); }
    void setReceiveHandler(std::function<void()> h) override { handler_ = std::move(h); }

    // n bytes of the radio's answer arrive now.
    void arrive(std::size_t n) {
        n = std::min(n, pending.size());
        if (n == 0 || !open_)
            return;
        in_.insert(in_.end(), pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(n));
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(n));
        if (handler_)
            handler_();
    }
    // Bytes from nowhere.
    void noise(const std::vector<std::uint8_t>& bytes) {
        if (!open_ || bytes.empty())
            return;
        in_.insert(in_.end(), bytes.begin(), bytes.end());
        if (handler_)
            handler_();
    }

    bool present = true;
    bool prompt = false; // answers arrive as soon as they are given
    std::deque<std::uint8_t> pending;
    std::int64_t pendingSince = 0; // when the oldest pending byte was given

private:
    void answer(std::vector<std::uint8_t> bytes) {
        if (bytes.empty() || !open_)
            return;
        if (pending.empty())
            pendingSince = clock_.now();
        pending.insert(pending.end(), bytes.begin(), bytes.end());
        if (prompt) // as a later event, never inside write()
            clock_.post(0, [this, session = session_] {
                if (session == session_)
                    arrive(pending.size());
            });
    }

    EmulatedRadio& radio_;
    VirtualClock& clock_;
    std::function<void()> handler_;
    bool open_ = false;
    unsigned session_ = 0;
    unsigned writes_ = 0;
    std::vector<std::uint8_t> in_;
};

struct Window {
    LinkProfile profile;
    std::vector<WriteFrame> plan; // empty: the window only reads
};

std::vector<Int16> stagePattern(int rows) {
    std::vector<Int16> v(static_cast<std::size_t>(rows) * 16);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<Int16>((i * 29 + 7) % 256);
    return v;
}

Window window(std::string_view kind, ProgramState& s, FuzzedDataProvider& in) {
    if (kind == "whole_read")
        return {wholeReadProfile(), {}};
    if (kind == "whole_write")
        return {wholeWriteProfile(), wholeWritePlan(s.Mem_Image)};
    if (kind == "channels") {
        s.Chann_Total = in.ConsumeIntegralInRange<Int16>(1, 128);
        return {chann::linkProfile(s.Chann_Total), chann::writePlan(s.Mem_Image, s.Chann_Total)};
    }
    if (kind == "options")
        return {optionLinkProfile(), optionWritePlan(s.Mem_Image)};
    if (kind == "dtmf")
        return {dtmf::dtmfLinkProfile(), dtmf::dtmfWritePlan(s.Mem_Image)};
    if (kind == "fm") {
        fm::FmStage stage;
        const std::vector<Int16> v = stagePattern(fm::FmStage::rows);
        for (int r = 0; r < fm::FmStage::rows; ++r)
            for (int c = 0; c < 16; ++c)
                stage(r, c) = v[static_cast<std::size_t>(r * 16 + c)];
        return {fm::fmLinkProfile([](const std::string&) {}), fm::fmWritePlan(stage)};
    }
    if (kind == "two_tone") {
        const tones::SignalArea area{0x2D00, 12, 0x2D00, 48};
        return {tones::signalLinkProfile(area), tones::signalWritePlan(area, stagePattern(48))};
    }
    if (kind == "five_tone") {
        const tones::SignalArea area{0x2400, 20, 0x2000, 144};
        return {tones::signalLinkProfile(area), tones::signalWritePlan(area, stagePattern(144))};
    }
    if (kind == "calibration") {
        const std::vector<Int16> v = stagePattern(16);
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                s.Adj_Data(r, c) = v[static_cast<std::size_t>(r * 16 + c)];
        return {adj::adjLinkProfile(), adj::adjWritePlan(s.Adj_Data)};
    }
    if (kind == "alt") {
        alt::AltStage stage;
        const std::vector<Int16> v = stagePattern(alt::Stage_Rows);
        for (int r = 0; r < alt::Stage_Rows; ++r)
            for (int c = 0; c < 16; ++c)
                stage(r, c) = v[static_cast<std::size_t>(r * 16 + c)];
        return {alt::altLinkProfile([](const std::string&) {}), alt::altWritePlan(stage)};
    }
    fail("unknown kind");
}

struct Outcome {
    int completed = 0, failed = 0, portError = 0;
    int total() const { return completed + failed + portError; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string_view kind = ZEPHA_FUZZ_KIND;

    VirtualClock clock;
    EmulatedRadio radio;
    if (kind == "two_tone" || kind == "five_tone")
        radio.altIdent = emulator::AltIdent::Ident50;
    FuzzLine line(radio, clock);
    auto state = std::make_unique<ProgramState>(startState());
    ProgramState& s = *state;
    for (int r = 0; r < MemImage::rows; ++r) // not what the radio holds, so that changes show
        for (int c = 0; c < 16; ++c)
            s.Mem_Image(r, c) = static_cast<Int16>((r * 5 + c * 3) % 256);
    Window w = window(kind, s, in);
    const bool write = kind == "whole_write" || (kind != "whole_read" && in.ConsumeBool());
    // Nothing goes wrong: the radio's answers come in pieces, but each within 100 ms or so of its
    // request. Such a transfer must complete.
    const bool gentle = in.ConsumeBool();
    // The program's data as the last transfer found it.
    MemImage imageBefore = s.Mem_Image;
    AdjTable adjBefore = s.Adj_Data;

    Outcome outcome;
    LinkEngine::Events ev;
    ev.completed = [&] { ++outcome.completed; };
    ev.failed = [&](FailReport) { ++outcome.failed; };
    ev.portError = [&] { ++outcome.portError; };
    LinkEngine engine(s, line, clock, w.profile, ev);

    auto start = [&] { return write ? engine.startWrite(w.plan) : engine.startRead(); };
    require(start(), "the first start failed");
    bool running = true;  // a transfer was started and not stopped since
    bool fakeAck = false; // a 0x06 the radio did not send may have arrived
    bool garbled = false; // bytes the radio did not send may have arrived
    // Bytes lost from a reply that the radio makes longer than a frame: its surplus makes up
    // the loss, and the block taken is the radio's own bytes shifted. The frames carry no check
    // value, and the header is intact, so no receiver can tell it from the block asked for.
    bool lost = false, longReply = false;

    while (gentle && in.remaining_bytes() > 0) {
        if (in.ConsumeBool())
            line.arrive(in.ConsumeIntegralInRange<std::size_t>(1, 80));
        else
            clock.advance(in.ConsumeIntegralInRange<int>(0, 100));
        if (!line.pending.empty() && clock.now() - line.pendingSince >= 100)
            line.arrive(line.pending.size());
    }
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
        case 1:
            line.arrive(in.ConsumeIntegralInRange<std::size_t>(1, 80));
            break;
        case 2:
        case 3:
            clock.advance(in.ConsumeIntegralInRange<int>(0, 1500));
            break;
        case 4: {
            const std::vector<std::uint8_t> n =
                in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(1, 4));
            garbled = true;
            fakeAck = fakeAck || std::find(n.begin(), n.end(), Pkt_Ack) != n.end();
            line.noise(n);
            break;
        }
        case 5: { // bytes lost on the way
            const std::size_t k =
                std::min(in.ConsumeIntegralInRange<std::size_t>(1, 8), line.pending.size());
            line.pending.erase(line.pending.begin(),
                               line.pending.begin() + static_cast<std::ptrdiff_t>(k));
            lost = lost || k > 0;
            break;
        }
        case 6: { // one byte changed on the way
            if (line.pending.empty())
                break;
            const std::size_t at =
                in.ConsumeIntegralInRange<std::size_t>(0, line.pending.size() - 1);
            line.pending[at] = in.ConsumeIntegral<std::uint8_t>();
            garbled = true;
            fakeAck = fakeAck || line.pending[at] == Pkt_Ack;
            break;
        }
        case 7: { // the radio misbehaves
            emulator::Faults& f = radio.faults;
            switch (in.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
                f.silent = !f.silent;
                break;
            case 1:
                f.wrongAck = !f.wrongAck;
                break;
            case 2:
                f.replyLength = in.ConsumeIntegralInRange<int>(0, 80);
                longReply = longReply || f.replyLength > Data_Reply_Bytes;
                break;
            case 3:
                f.wrongAddress = !f.wrongAddress;
                break;
            case 4:
                f.stopAfter = in.ConsumeIntegralInRange<int>(-1, 100);
                break;
            default:
                f.at = in.ConsumeIntegralInRange<int>(0, 400);
                break;
            }
            break;
        }
        case 8: // the device comes and goes
            line.present = !line.present;
            break;
        default:
            if (in.ConsumeBool()) {
                // The buttons: refused while a transfer runs, which must go on undisturbed.
                const bool busy = engine.busy();
                if (running && !busy)
                    require(outcome.total() == 1, "a transfer went idle without its report");
                const Outcome before = outcome;
                const MemImage image = s.Mem_Image;
                const AdjTable adj = s.Adj_Data;
                if (start()) {
                    imageBefore = image;
                    adjBefore = adj;
                    require(!busy, "a transfer started while another ran");
                    running = true;
                    outcome = {};
                } else if (!busy) {
                    imageBefore = image;
                    adjBefore = adj;
                    require(outcome.portError == before.portError + 1,
                            "a start failed without the port error");
                    running = true;
                    outcome = {0, 0, 1};
                }
            } else {
                // The window goes away; then comes back and starts again.
                engine.stop();
                require(!engine.busy(), "busy after stop");
                running = false;
                outcome = {};
            }
            break;
        }
    }

    // The radio says the rest without delays; the engine must come to an end.
    line.present = true;
    line.prompt = true;
    line.arrive(line.pending.size());
    require(clock.runUntilIdle(3600 * 1000), "a timer still runs after an hour");
    require(!engine.busy(), "still busy with every timer stopped");
    if (!running)
        return 0;
    require(outcome.total() == 1, "a transfer ended other than in exactly one report");
    require(!gentle || outcome.completed == 1, "a transfer where nothing went wrong failed");

    if (outcome.completed == 1 && !write) {
        // Every reply is the radio's block at the address asked for.
        const RxTable& rx = engine.replies();
        for (std::size_t k = 0; k < w.profile.readBlocks.size(); ++k) {
            const int row = static_cast<int>(k) + 2;
            const std::uint16_t a = w.profile.readBlocks[k];
            require(rx(row, 1) == Data_Letter && rx(row, 2) == hiByte(a) &&
                        rx(row, 3) == loByte(a) && rx(row, 4) == Block_Length,
                    "a completed read kept a reply to another request");
            if (garbled || (lost && longReply))
                continue;
            for (int i = 0; i < Block_Bytes; ++i)
                require(rx(row, 5 + i) == radio.memory()[static_cast<std::size_t>(a + i)],
                        "a completed read holds bytes the radio did not send");
        }
    }
    if (outcome.completed == 1 && write && !fakeAck) {
        // The radio holds every row the write says it wrote (the last one, where a plan writes
        // an address twice).
        std::vector<int> expected(radio.memory().size(), -1);
        for (const WriteFrame& f : w.plan) {
            const std::size_t n = f.empty ? 1 : 16;
            for (std::size_t i = 0; i < n; ++i)
                expected[f.address + i] = f.empty ? Empty_Byte : f.data[i];
        }
        for (std::size_t a = 0; a < expected.size(); ++a)
            require(expected[a] < 0 || radio.memory()[a] == expected[a],
                    "a completed write left a row out of the radio");
    }
    if (outcome.completed == 0 || write) {
        require(s.Mem_Image == imageBefore, "the image changed without a completed read");
        require(s.Adj_Data == adjBefore, "the calibration block changed without a completed read");
    }
    return 0;
}
