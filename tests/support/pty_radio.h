#pragma once

#include "app/mdi_main.h"
#include "emulator/memory_file.h"
#include "emulator/radio_process.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "platform_serial/env_var.h"
#include "support/prompt_recorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace zepha::test {

// The zepha-radio tool on a pseudo-terminal as COM1, for window tests end to end: the main
// window's windows reach it through the real serial port and timers. The tool starts with a
// given memory and saves what it holds when it is stopped.
class PtyRadio {
public:
    // Starts the tool on `memory` and plugs the real port and timers into the main window.
    // `options` are further options of the tool (such as --ident50).
    [[nodiscard]] bool start(const emulator::Memory& memory, MDImain& main,
                             const std::vector<std::string>& options = {}) {
        if (!dir_.isValid())
            return false;
        const std::string in = dir_.filePath("in.dat").toStdString();
        saved_ = dir_.filePath("out.dat").toStdString();
        std::string error;
        if (!emulator::saveMemoryFile(in, memory, error))
            return false;
        const QString link = dir_.filePath("radio");
        std::vector<std::string> args = {"--load", in, "--save", saved_};
        args.insert(args.end(), options.begin(), options.end());
        if (!tool_.start(ZEPHA_RADIO_PATH, link.toStdString(), args))
            return false;
        com1_ = std::make_unique<zepha::testing::EnvVar>("ZEPHA_COM1", link.toLocal8Bit());
        main.setLinkServices({[] { return std::make_unique<platform::QtSerialLine>(); }, &timers_});
        return true;
    }

    // Stops the tool and reads back the memory it saved.
    [[nodiscard]] bool stop(emulator::Memory& memory) {
        std::string error;
        return tool_.stop() && emulator::loadMemoryFile(saved_, memory, error);
    }

    // A new tool on the same path (COM1 stays), started on `memory`; the old one, if it still
    // runs, is stopped first.
    [[nodiscard]] bool restart(const emulator::Memory& memory,
                               const std::vector<std::string>& options = {}) {
        if (tool_.running())
            tool_.stop();
        const std::string in = dir_.filePath("in.dat").toStdString();
        std::string error;
        if (!emulator::saveMemoryFile(in, memory, error))
            return false;
        std::vector<std::string> args = {"--load", in, "--save", saved_};
        args.insert(args.end(), options.begin(), options.end());
        return tool_.start(ZEPHA_RADIO_PATH, dir_.filePath("radio").toStdString(), args);
    }

    // The cable is pulled: the tool goes at once and its device with it.
    void pull() {
        tool_.kill();
        QFile::remove(dir_.filePath("radio"));
    }

private:
    QTemporaryDir dir_;
    std::string saved_;
    emulator::RadioProcess tool_;
    std::unique_ptr<zepha::testing::EnvVar> com1_;
    platform::QtTimerSource timers_;
};

// Runs the event loop until the next message box (or a minute passes).
inline bool waitForPrompt(const PromptRecorder& prompts) {
    const std::size_t before = prompts.shown().size();
    return QTest::qWaitFor([&] { return prompts.shown().size() > before; }, 60000);
}

} // namespace zepha::test
