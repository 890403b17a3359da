#include "emulator/memory_file.h"
#include "emulator/radio_process.h"
#include "shell/handshake.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <spawn.h>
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

// The tool started by hand, for what RadioProcess does not show: its messages and how it ends.
// Its output goes nowhere and its error output into a file; it is killed when this goes away
// while it still runs.
class ToolRun {
public:
    ToolRun(const std::vector<std::string>& args, const fs::path& errors) : errors_(errors) {
        std::vector<std::string> all{ZEPHA_RADIO_TOOL};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
    }
    ~ToolRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;

    // Waits up to ten seconds for the tool to end by itself; its exit status, -1 when it still
    // runs or was killed.
    int exitStatus() {
        int status = 0;
        if (pid_ <= 0 || !ends(pid_, status))
            return -1;
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Waits up to five seconds for the link at `path` while the tool runs.
    bool linked(const std::string& path) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end && pid_ > 0 &&
               waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (fs::is_symlink(fs::symlink_status(path)))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // SIGTERM, as a user stops it; the exit status.
    int stop() {
        if (pid_ > 0)
            ::kill(pid_, SIGTERM);
        return exitStatus();
    }
    std::string messages() const { return zepha::test::readAll(errors_.string()); }

private:
    fs::path errors_;
    pid_t pid_ = 0;
};

// A folder of the test's own, removed after it.
struct Folder {
    Folder() : path(fs::temp_directory_path() / ("zepha-radio-" + testName())) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    static std::string testName() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string("-") +
               std::to_string(getpid());
    }
    fs::path path;
};

// What is at a path, to see that it stayed as it was: its kind, a link's target, a file's text.
std::string whatIsAt(const fs::path& p) {
    const fs::file_status st = fs::symlink_status(p);
    if (fs::is_symlink(st))
        return "link to " + fs::read_symlink(p).string();
    if (fs::is_directory(st))
        return "folder";
    if (fs::is_regular_file(st))
        return "file holding " + zepha::test::readAll(p.string());
    return fs::exists(st) ? "other" : "nothing";
}

// A path that is there already is never replaced, whoever made it: the tool says so, names the
// path and what is there, and ends with an error, leaving the path as it was.
TEST(RadioTool, LeavesAPathThatIsThereAsItIsAndSaysSo) {
    Folder dir;
    const fs::path at = dir.path / "radio";
    const struct {
        const char* name;
        std::function<void()> make;
        std::string says; // what the message calls it
    } cases[] = {
        {"a file", [&] { zepha::test::writeAll(at, "the user's notes\n"); }, "(a file)"},
        {"a folder", [&] { fs::create_directory(at); }, "(a folder)"},
        {"someone's link", [&] { fs::create_symlink("/dev/null", at); }, "(a link to /dev/null)"},
        {"someone's link to nothing", [&] { fs::create_symlink(dir.path / "gone", at); },
         "(a link to " + (dir.path / "gone").string() + ", which is not there)"},
        {"the link of a radio that was killed",
         [&] {
             RadioProcess earlier;
             ASSERT_TRUE(earlier.start(ZEPHA_RADIO_TOOL, at.string()));
             earlier.kill();
             ASSERT_TRUE(fs::is_symlink(fs::symlink_status(at))) << "a killed radio leaves it";
         },
         "(a link to /dev/pts/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(at);
        c.make();
        const std::string before = whatIsAt(at);

        ToolRun tool({"--link", at.string()}, dir.path / "errors");
        EXPECT_EQ(tool.exitStatus(), 1);
        const std::string said = tool.messages();
        EXPECT_NE(said.find("zepha-radio: " + at.string() + " is there already " + c.says),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("left as it is"), std::string::npos) << said;
        EXPECT_NE(said.find("Choose another --link path"), std::string::npos) << said;
        EXPECT_EQ(whatIsAt(at), before);
    }
}

// On exit the tool removes its own link, and nothing that took its place meanwhile.
TEST(RadioTool, RemovesOnlyTheLinkItMade) {
    Folder dir;
    const fs::path at = dir.path / "radio";
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced by someone's link" : "its own link");
        ToolRun tool({"--link", at.string()}, dir.path / "errors");
        ASSERT_TRUE(tool.linked(at));
        ASSERT_TRUE(fs::read_symlink(at).string().starts_with("/dev/pts/"));
        if (replaced) {
            fs::remove(at);
            fs::create_symlink("/dev/null", at);
        }
        EXPECT_EQ(tool.stop(), 0) << tool.messages();
        EXPECT_EQ(whatIsAt(at), replaced ? "link to /dev/null" : "nothing");
        fs::remove(at);
    }
}

// A radio kept in a file (--load FILE --save FILE) starts erased on its first run, before the
// file is there, and says so; a --load file that is not there is an error otherwise.
TEST(RadioTool, ALoadFileThatIsNotThereStartsErasedWhenSaveNamesIt) {
    Folder dir;
    fs::create_directory(dir.path / "kept");
    fs::create_directory_symlink(dir.path / "kept", dir.path / "also");
    const std::string file = (dir.path / "kept" / "radio.dat").string();
    const struct {
        const char* name;
        std::string load, save; // save empty: no --save
        bool starts;
    } cases[] = {
        {"the same path", file, file, true},
        {"the same file by a dot", file, (dir.path / "kept" / "." / "radio.dat").string(), true},
        {"the same file through a linked folder", (dir.path / "also" / "radio.dat").string(), file,
         true},
        {"no --save", file, "", false},
        {"--save names another file", file, (dir.path / "kept" / "other.dat").string(), false},
    };
    Memory erased;
    erased.fill(0xFF);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = dir.path / "radio";
        std::vector<std::string> args{"--link", link.string(), "--load", c.load};
        if (!c.save.empty())
            args.insert(args.end(), {"--save", c.save});
        ToolRun tool(args, dir.path / "errors");
        if (c.starts) {
            ASSERT_TRUE(tool.linked(link.string())) << tool.messages();
            EXPECT_EQ(tool.stop(), 0);
            EXPECT_EQ(tool.messages(), "zepha-radio: " + c.load +
                                           " is not there yet: starting with the memory erased "
                                           "(every byte 0xFF); it is saved there on exit\n");
            Memory saved{};
            std::string error;
            ASSERT_TRUE(loadMemoryFile(file, saved, error)) << error;
            EXPECT_EQ(saved, erased);
        } else {
            EXPECT_EQ(tool.exitStatus(), 1);
            EXPECT_EQ(tool.messages(),
                      "zepha-radio: The file does not exist. Nothing was loaded: " + c.load + "\n");
            EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << "no radio started";
            EXPECT_FALSE(fs::exists(file));
            EXPECT_FALSE(!c.save.empty() && fs::exists(c.save)) << "nothing saved";
        }
        fs::remove(file);
    }
}

} // namespace
