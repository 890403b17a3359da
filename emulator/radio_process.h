#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace zepha::emulator {

// A running zepha-radio tool, for tests and benchmarks that talk to it through a real
// pseudo-terminal. The tool is killed when this goes away while it still runs, and by the
// system when the thread that started it ends, however it ends (a crash, an abort, a kill): a
// test that dies leaves no radio behind. Start it from a thread that lives as long as the tool
// should (the main thread).
class RadioProcess {
public:
    RadioProcess() = default;
    ~RadioProcess();
    RadioProcess(const RadioProcess&) = delete;
    RadioProcess& operator=(const RadioProcess&) = delete;

    // Starts `tool --link linkPath args...` and waits up to five seconds for the link to appear.
    // False (with the tool stopped) when it does not start or no link appears.
    bool start(const std::string& tool, const std::string& linkPath,
               const std::vector<std::string>& args = {});
    // SIGTERM (the tool saves its memory if asked to) and wait. True when it exited with 0.
    bool stop();
    // SIGKILL and wait: the tool goes at once, saving nothing, as a radio pulled off its cable.
    void kill();
    bool running() const { return pid_ > 0; }
    // The tool's process, 0 when none runs.
    pid_t pid() const { return pid_; }

private:
    // What the tool wrote to its error output, onto this process's: for a tool that gave up or
    // ended badly.
    void reportErrors() const;

    pid_t pid_ = 0;
    int errors_ = -1; // the tool's error output
};

} // namespace zepha::emulator
