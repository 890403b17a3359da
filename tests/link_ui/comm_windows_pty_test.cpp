// The whole-radio windows end to end: the main window's Read and Write windows, the real serial
// port and timers, and the zepha-radio tool on a pseudo-terminal.

#include "../shell_ui/main_window_fixture.h"

#include "emulator/memory_file.h"
#include "emulator/radio_process.h"
#include "link/form_comm_read.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "platform_serial/env_var.h"
#include "shell/memory_map.h"

#include <QTemporaryDir>
#include <QTest>

namespace zepha::test {
namespace {

class CommWindowsOverPty : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        for (std::size_t a = 0; a < known.size(); ++a)
            known[a] = static_cast<std::uint8_t>((a * 13 + a / 97) % 256);
        const std::string in = dir.filePath("in.dat").toStdString();
        saved = dir.filePath("out.dat").toStdString();
        std::string error;
        ASSERT_TRUE(emulator::saveMemoryFile(in, known, error)) << error;
        const QString link = dir.filePath("radio");
        ASSERT_TRUE(
            radio.start(ZEPHA_RADIO_PATH, link.toStdString(), {"--load", in, "--save", saved}));
        com1 = std::make_unique<zepha::testing::EnvVar>("ZEPHA_COM1", link.toLocal8Bit());
        main->setLinkServices({[] { return std::make_unique<platform::QtSerialLine>(); }, &timers});
    }

    // Runs the event loop until the window shows its next message box (or a minute passes).
    bool waitForPrompt() {
        const std::size_t before = prompts.shown().size();
        return QTest::qWaitFor([&] { return prompts.shown().size() > before; }, 60000);
    }

    emulator::Memory known{};
    QTemporaryDir dir;
    std::string saved;
    emulator::RadioProcess radio;
    std::unique_ptr<zepha::testing::EnvVar> com1;
    platform::QtTimerSource timers;
};

TEST_F(CommWindowsOverPty, ReadThenWriteBackChanged) {
    main->Prog_read_Click();
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    ASSERT_NE(reader, nullptr);
    reader->Command_read->click();
    ASSERT_TRUE(waitForPrompt());
    ASSERT_EQ(prompts.shown().back().text, "Complete reading the data from transceiver.");
    for (int r = 0; r <= 383; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(state->Mem_Image(r, c),
                      r == memmap::Prelude_Row ? 255 : known[static_cast<std::size_t>(r * 16 + c)])
                << r << "," << c;
    reader->Command_Cancel->click();

    // Channel 7 emptied, channel 3 on another frequency.
    for (int c = 0; c < 16; ++c)
        state->Mem_Image(7, c) = 255;
    const int freq[] = {0x50, 0x12, 0x50, 0x14};
    for (int c = 0; c < 4; ++c)
        state->Mem_Image(3, c) = static_cast<Int16>(freq[c]);

    main->Prog_write_Click();
    auto* writer = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
    ASSERT_NE(writer, nullptr);
    writer->Command_Write->click();
    ASSERT_TRUE(waitForPrompt());
    ASSERT_EQ(prompts.shown().back().text, "Complete writing parameters to the transceiver.");
    ASSERT_TRUE(radio.stop());

    emulator::Memory expected = known;
    for (const auto& range : memmap::Whole_Write_Ranges)
        for (int r = range.first; r <= range.last; ++r) {
            // Empty channel and name rows go out in the short frame: only their empty marker.
            const bool shortFrame =
                ((r >= 1 && r <= 127) || r >= 257) && state->Mem_Image(r, 0) == 255;
            for (int c = 0; c < (shortFrame ? 1 : 16); ++c)
                expected[static_cast<std::size_t>(r * 16 + c)] =
                    static_cast<std::uint8_t>(state->Mem_Image(r, c));
        }
    emulator::Memory radioMemory{};
    std::string error;
    ASSERT_TRUE(emulator::loadMemoryFile(saved, radioMemory, error)) << error;
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
    EXPECT_EQ(radioMemory[7 * 16], 255) << "the emptied channel is empty in the radio";
    EXPECT_EQ(radioMemory[7 * 16 + 5], known[7 * 16 + 5]) << "sent as a short frame";
}

} // namespace
} // namespace zepha::test
