#include "emulator/memory_file.h"
#include "emulator/radio_process.h"
#include "shell/handshake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::emulator;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

int openPort(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd >= 0) {
        termios t{};
        tcgetattr(fd, &t);
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
    }
    return fd;
}

void send(int fd, const Bytes& b) {
    ASSERT_EQ(write(fd, b.data(), b.size()), ssize_t(b.size()));
}

Bytes receive(int fd, std::size_t n) {
    Bytes got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (got.size() < n && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            std::uint8_t buf[256];
            const ssize_t r = read(fd, buf, std::min(sizeof buf, n - got.size()));
            if (r > 0)
                got.insert(got.end(), buf, buf + r);
        }
    }
    return got;
}

TEST(RadioTool, ServesTheRadioOnAPseudoTerminalAcrossReopensAndSavesOnExit) {
    const fs::path dir =
        fs::temp_directory_path() / ("zepha-radio-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string link = (dir / "radio").string(), in = (dir / "in.dat").string(),
                      out = (dir / "out.dat").string();
    Memory loaded;
    loaded.fill(0xFF);
    for (int i = 0; i < 64; ++i)
        loaded[std::size_t(i)] = std::uint8_t(i);
    std::string error;
    ASSERT_TRUE(saveMemoryFile(in, loaded, error)) << error;

    RadioProcess tool;
    ASSERT_TRUE(tool.start(ZEPHA_RADIO_TOOL, link, {"--load", in, "--save", out}));
    ASSERT_TRUE(fs::is_symlink(link));

    const Bytes entry(Comm_Entry_Code.begin(), Comm_Entry_Code.end());
    int fd = openPort(link);
    ASSERT_GE(fd, 0);
    send(fd, entry);
    EXPECT_EQ(receive(fd, 1), Bytes{0x06});
    send(fd, {0x02});
    EXPECT_EQ(receive(fd, 8), (Bytes{0xAA, 0x01, 0x36, 0x01, 0x74, 0x00, 0x00, 0xDD}));
    send(fd, {0x06});
    EXPECT_EQ(receive(fd, 1), Bytes{0x06});
    send(fd, {0x53, 0x00, 0x00, 0x40});
    Bytes reply{'X', 0x00, 0x00, 0x40};
    reply.reserve(68);
    reply.insert(reply.end(), loaded.begin(), loaded.begin() + 64);
    EXPECT_EQ(receive(fd, 68), reply);
    Bytes frame{'X', 0x01, 0x00, 0x10};
    frame.reserve(20);
    frame.insert(frame.end(), 16, 0x5A);
    send(fd, frame);
    EXPECT_EQ(receive(fd, 1), Bytes{0x06});

    // The program closes the port and opens it again for the next transfer.
    close(fd);
    fd = openPort(link);
    ASSERT_GE(fd, 0);
    send(fd, entry);
    EXPECT_EQ(receive(fd, 1), Bytes{0x06});
    close(fd);

    EXPECT_TRUE(tool.stop()) << "it exits with 0";
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    Memory saved{};
    ASSERT_TRUE(loadMemoryFile(out, saved, error)) << error;
    EXPECT_EQ(saved[0x3F], 0x3F);
    EXPECT_EQ(saved[0x100], 0x5A);
    EXPECT_EQ(saved[0x10F], 0x5A);
    EXPECT_EQ(saved[0x110], 0xFF);
    fs::remove_all(dir);
}

// Reads what comes through `fd` until its end: until no process holds the other end. False when
// some process still holds it after ten seconds.
bool readsToItsEnd(int fd) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buf[256];
        if (read(fd, buf, sizeof buf) <= 0)
            return true;
    }
    return false;
}

// Waits up to ten seconds for the child `pid` to end.
bool ends(pid_t pid, int& status) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// For the time of a test, what a child of this process leaves behind becomes this process's
// child, so that the test can see it end.
struct AdoptOrphans {
    AdoptOrphans() : ok(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0) {}
    ~AdoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    bool ok;
};

enum class Ending { Killed, Aborts, ExitsLeavingIt };

// A test that started the tool and then dies takes the tool with it, however it dies, and the
// tool holds nothing of the test's output: the test runner, which reads that output to its end,
// is not kept waiting by a radio left behind.
TEST(RadioTool, EndsWithTheProcessThatStartedItHoweverThatEnds) {
    AdoptOrphans adopt;
    ASSERT_TRUE(adopt.ok);
    const fs::path dir =
        fs::temp_directory_path() / ("zepha-radio-ends-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string link = (dir / "radio").string();
    const struct {
        const char* name;
        Ending ending;
        int signal; // what ended the test, 0 for an exit
    } endings[] = {
        {"killed", Ending::Killed, SIGKILL},
        {"aborted", Ending::Aborts, SIGABRT},
        {"exited without stopping it", Ending::ExitsLeavingIt, 0},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        int output[2], told[2];
        ASSERT_EQ(pipe(output), 0);
        ASSERT_EQ(pipe(told), 0);
        const pid_t test = fork();
        ASSERT_GE(test, 0);
        if (test == 0) {
            // The test, its output a pipe as under the test runner.
            dup2(output[1], STDOUT_FILENO);
            dup2(output[1], STDERR_FILENO);
            close(output[0]);
            close(output[1]);
            close(told[0]);
            RadioProcess tool;
            const pid_t pid = tool.start(ZEPHA_RADIO_TOOL, link) ? tool.pid() : 0;
            if (write(told[1], &pid, sizeof pid) != sizeof pid)
                _exit(1);
            switch (e.ending) {
            case Ending::Killed:
                for (;;)
                    pause();
            case Ending::Aborts: {
                const rlimit noCore{0, 0};
                setrlimit(RLIMIT_CORE, &noCore);
                std::abort();
            }
            case Ending::ExitsLeavingIt:
                _exit(0);
            }
        }
        close(output[1]);
        close(told[1]);
        pid_t tool = 0;
        const bool started = read(told[0], &tool, sizeof tool) == sizeof tool && tool > 0;
        close(told[0]);
        if (e.ending == Ending::Killed)
            kill(test, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(test, &status, 0), test);
        ASSERT_TRUE(started) << "the tool did not start";
        EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, e.signal);

        EXPECT_TRUE(readsToItsEnd(output[0])) << "the test's output is still held";
        close(output[0]);
        const bool gone = ends(tool, status);
        if (!gone) {
            kill(tool, SIGKILL);
            waitpid(tool, nullptr, 0);
        }
        ASSERT_TRUE(gone) << "the tool still runs";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    fs::remove_all(dir);
}

} // namespace
