// The whole-radio read and write through a real pseudo-terminal: QSerialPort, QTimer and the
// zepha-radio tool, end to end.

#include "app/startup.h"
#include "emulator/memory_file.h"
#include "emulator/radio_process.h"
#include "link/link_engine.h"
#include "link/whole_radio.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "platform_serial/env_var.h"
#include "platform_serial/qt_app.h"
#include "shell/memory_map.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

using namespace zepha;
using namespace zepha::link;
using namespace zepha::memmap;
using emulator::Memory;
using platform::QtSerialLine;

enum class Outcome { Completed, Failed, PortError, Hung };

// Runs one transfer on the event loop until it reports, or gives up after a minute.
Outcome runTransfer(ProgramState& s, QtSerialLine& line, LinkProfile profile,
                    const std::function<bool(LinkEngine&)>& start) {
    platform::QtTimerSource timers;
    QEventLoop loop;
    Outcome outcome = Outcome::Hung;
    auto report = [&](Outcome o) {
        outcome = o;
        loop.quit();
    };
    LinkEngine::Events ev;
    ev.completed = [&] { report(Outcome::Completed); };
    ev.failed = [&](FailReport) { report(Outcome::Failed); };
    ev.portError = [&] { report(Outcome::PortError); };
    LinkEngine engine(s, line, timers, std::move(profile), ev);
    // A blocking loop, not a polling wait: the pace of the transfer is the engine's own.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (start(engine))
        loop.exec();
    return outcome;
}

// A memory in which a byte put in the wrong place shows, and in which no row starts with
// 0xFF, so that only the rows the test empties can go out in the short form.
Memory knownMemory() {
    Memory m;
    for (std::size_t i = 0; i < m.size(); ++i) {
        auto v = static_cast<std::uint8_t>(i * 7 + i / 251);
        if (i % Row_Bytes == 0 && v == Blank_Byte)
            v = 0;
        m[i] = v;
    }
    return m;
}

class WholeRadioOverPty : public ::testing::Test {
protected:
    void SetUp() override {
        zepha::testing::ensureQtApp();
        ASSERT_TRUE(dir.isValid());
        const std::string in = dir.filePath("in.dat").toStdString();
        saved = dir.filePath("out.dat").toStdString();
        std::string error;
        ASSERT_TRUE(emulator::saveMemoryFile(in, known, error)) << error;
        const QString link = dir.filePath("radio");
        ASSERT_TRUE(
            radio.start(ZEPHA_RADIO_PATH, link.toStdString(), {"--load", in, "--save", saved}));
        com1 = std::make_unique<zepha::testing::EnvVar>("ZEPHA_COM1", link.toLocal8Bit());
        initStartupState(s);
        s.Comm_Port = 1;
    }

    const Memory known = knownMemory();
    QTemporaryDir dir;
    std::string saved;
    emulator::RadioProcess radio;
    std::unique_ptr<zepha::testing::EnvVar> com1;
    ProgramState s;
    QtSerialLine line;
};

TEST_F(WholeRadioOverPty, ReadsTheRadioThenWritesTheEditedImageBack) {
    const MemImage before = s.Mem_Image;
    ASSERT_EQ(runTransfer(s, line, wholeReadProfile(), [](LinkEngine& e) { return e.startRead(); }),
              Outcome::Completed);
    EXPECT_FALSE(line.isOpen());
    for (int r = 0; r < MemImage::rows; ++r) {
        for (int c = 0; c < MemImage::cols; ++c) {
            const bool read = Whole_Read_Rows.contains(r) && c < Row_Bytes;
            const int want = !read              ? before(r, c)
                             : r == Prelude_Row ? Blank_Byte
                                                : known[std::size_t(r * Row_Bytes + c)];
            ASSERT_EQ(s.Mem_Image(r, c), want) << "row " << r << " col " << c;
        }
    }

    // Edits as the editors make them: channel 5 and the name of channel 44 emptied, channel
    // 10 on another frequency, and channel 0 with a blank first byte (still sent in full).
    for (int c = 0; c < Row_Bytes; ++c) {
        s.Mem_Image(5, c) = Blank_Byte;
        s.Mem_Image(Name_Rows.first + 44, c) = Blank_Byte;
    }
    const int freq[] = {0x00, 0x50, 0x45, 0x14};
    for (int c = 0; c < 4; ++c)
        s.Mem_Image(10, c) = Int16(freq[c]);
    s.Mem_Image(0, 0) = Blank_Byte;
    Fix_Cur_Chann(s);

    ASSERT_EQ(runTransfer(s, line, wholeWriteProfile(),
                          [&](LinkEngine& e) { return e.startWrite(wholeWritePlan(s.Mem_Image)); }),
              Outcome::Completed);
    EXPECT_FALSE(line.isOpen());
    ASSERT_TRUE(radio.stop()); // the tool saves the radio's memory as it leaves

    // Every row written in full holds the image; the emptied channel and name, and row 384
    // (blank since start-up), only their empty marker (short frames); every other byte (row
    // 207 among them) is untouched.
    Memory expected = known;
    for (const RowRange& range : Whole_Write_Ranges)
        for (int r = range.first; r <= range.last; ++r) {
            const bool shortFrame = r == 5 || r == Name_Rows.first + 44 || r == 384;
            for (int c = 0; c < (shortFrame ? 1 : Row_Bytes); ++c)
                expected[std::size_t(r * Row_Bytes + c)] = std::uint8_t(s.Mem_Image(r, c));
        }
    Memory radioMemory{};
    std::string error;
    ASSERT_TRUE(emulator::loadMemoryFile(saved, radioMemory, error)) << error;
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
