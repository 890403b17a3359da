// Whole-radio read and write through QtSerialLine and QTimer against `zepha-radio --pace`, which
// takes and sends bytes at the real 9600-baud rate. Each wall time is set against the time the
// bytes of the transfer need on the wire.
//
// Wire-time floor: every byte the program writes plus every byte it reads during the transfer,
// ten bits each (8N1) at 9600 baud. Both directions count because the exchange is half-duplex:
// the radio answers a frame only once it has all of it, and the program sends the next frame
// only after the answer. Goals: read within 1.25x and write within 1.8x of the floor, the 15 ms
// sender tick before each frame being the only overhead allowed.

#include "emulator/memory_file.h"
#include "emulator/radio_process.h"
#include "link/link_engine.h"
#include "link/whole_radio.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "shell/defaults.h"
#include "shell/memory_map.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

using namespace zepha;
using namespace zepha::link;
using namespace zepha::memmap;

constexpr double Baud = 9600;
constexpr double Bits_A_Byte = 10;

// The real line, counting what goes each way.
class CountingLine : public SerialLine {
public:
    bool open(int port) override { return line_.open(port); }
    void close() override { line_.close(); }
    bool isOpen() const override { return line_.isOpen(); }
    void write(std::span<const std::uint8_t> bytes) override {
        sent += bytes.size();
        line_.write(bytes);
    }
    std::vector<std::uint8_t> readAll() override {
        std::vector<std::uint8_t> b = line_.readAll();
        received += b.size();
        return b;
    }
    void discardInput() override { line_.discardInput(); }
    void setReceiveHandler(std::function<void()> handler) override {
        line_.setReceiveHandler(std::move(handler));
    }

    std::size_t sent = 0, received = 0;

private:
    platform::QtSerialLine line_;
};

// Every channel and every name in use (first byte not 0xFF), so every channel and name row
// of the write goes out as a full frame.
emulator::Memory fullMemory() {
    emulator::Memory m;
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<std::uint8_t>(i % Row_Bytes == 0 ? (i / Row_Bytes) % 200 : i * 7);
    return m;
}

bool measure(const char* name, double goal, ProgramState& s, LinkProfile profile,
             const std::function<bool(LinkEngine&)>& start) {
    CountingLine line;
    platform::QtTimerSource timers;
    std::optional<bool> ok;
    LinkEngine::Events ev;
    ev.completed = [&] { ok = true; };
    ev.failed = [&](FailReport) { ok = false; };
    ev.portError = [&] { ok = false; };
    LinkEngine engine(s, line, timers, std::move(profile), ev);

    QElapsedTimer clock;
    clock.start();
    start(engine);
    const QDeadlineTimer deadline(120000);
    while (!ok && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (!ok || !*ok) {
        std::printf("%-18s FAILED after %.3f s\n", name, wall);
        return false;
    }
    const std::size_t bytes = line.sent + line.received;
    const double floor = static_cast<double>(bytes) * Bits_A_Byte / Baud;
    const double ratio = wall / floor;
    std::printf("%-18s %7.3f s wall  %5zu bytes (%4zu sent + %4zu received)  floor %7.3f s  "
                "ratio %.3f  (goal %.2f: %s)\n",
                name, wall, bytes, line.sent, line.received, floor, ratio, goal,
                ratio <= goal ? "met" : "missed");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const std::string file = dir.filePath("full.dat").toStdString();
    std::string error;
    if (!emulator::saveMemoryFile(file, fullMemory(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const QString link = dir.filePath("radio");
    emulator::RadioProcess radio;
    if (!radio.start(ZEPHA_RADIO_PATH, link.toStdString(), {"--pace", "--load", file})) {
        std::fprintf(stderr, "zepha-radio did not start\n");
        return 1;
    }
    qputenv("ZEPHA_COM1", link.toLocal8Bit());

    ProgramState s;
    initStartupState(s);
    s.Comm_Port = 1;
    std::printf("floor: (bytes sent + bytes received) x 10 bits / 9600 baud\n");
    bool ok = measure("whole-radio read", 1.25, s, wholeReadProfile(),
                      [](LinkEngine& e) { return e.startRead(); });
    Fix_Cur_Chann(s);
    const std::vector<WriteFrame> plan = wholeWritePlan(s.Mem_Image);
    ok = measure("whole-radio write", 1.8, s, wholeWriteProfile(),
                 [&](LinkEngine& e) { return e.startWrite(plan); }) &&
         ok;
    radio.stop();
    return ok ? 0 : 1;
}
