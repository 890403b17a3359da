#include "emulator/memory_file.h"
#include "shell/handshake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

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

    std::vector<std::string> args{ZEPHA_RADIO_TOOL, "--link", link, "--load", in, "--save", out};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    for (int i = 0; i < 100 && !fs::is_symlink(link); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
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

    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    Memory saved{};
    ASSERT_TRUE(loadMemoryFile(out, saved, error)) << error;
    EXPECT_EQ(saved[0x3F], 0x3F);
    EXPECT_EQ(saved[0x100], 0x5A);
    EXPECT_EQ(saved[0x10F], 0x5A);
    EXPECT_EQ(saved[0x110], 0xFF);
    fs::remove_all(dir);
}

} // namespace
