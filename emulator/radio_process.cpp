#include "emulator/radio_process.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zepha::emulator {

namespace {

// In the child between fork and exec: only calls that are safe there. The tool dies with the
// thread that forked it; its output goes nowhere and its error output into `errors`, never into
// what it inherited: a test's output is a pipe that the test runner reads to its end, and a
// tool that held it open would hold the runner too. Returns only when the exec fails.
void becomeTool(pid_t parent, int errors, char* const argv[]) {
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        return;
    // The parent may have gone before the line above: then no signal will come.
    if (getppid() != parent)
        return;
    const int null = open("/dev/null", O_RDWR);
    if (null < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0 ||
        dup2(errors, STDERR_FILENO) < 0)
        return;
    if (close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
    execv(argv[0], argv);
}

} // namespace

RadioProcess::~RadioProcess() {
    kill();
}

bool RadioProcess::start(const std::string& tool, const std::string& linkPath,
                         const std::vector<std::string>& args) {
    if (pid_ > 0)
        return false;
    // A link left by an earlier run (a radio killed) goes first: the tool makes its link only
    // where nothing is, and that one would look like the new one.
    struct stat st {};
    if (lstat(linkPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        unlink(linkPath.c_str());

    std::vector<std::string> all{tool, "--link", linkPath};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    errors_ = memfd_create("zepha-radio-errors", MFD_CLOEXEC);
    if (errors_ < 0)
        return false;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        becomeTool(parent, errors_, argv.data());
        _exit(127);
    }
    if (pid_ < 0) {
        pid_ = 0;
        close(errors_);
        errors_ = -1;
        return false;
    }

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (lstat(linkPath.c_str(), &st) != 0) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) { // it gave up (bad option, no pty)
            pid_ = 0;
            reportErrors();
            close(errors_);
            errors_ = -1;
            return false;
        }
        if (std::chrono::steady_clock::now() > end) {
            stop();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool RadioProcess::stop() {
    if (pid_ <= 0)
        return false;
    ::kill(pid_, SIGTERM);
    int status = 0;
    const pid_t r = waitpid(pid_, &status, 0);
    pid_ = 0;
    const bool clean = r > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!clean)
        reportErrors();
    close(errors_);
    errors_ = -1;
    return clean;
}

void RadioProcess::kill() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
    close(errors_);
    errors_ = -1;
}

void RadioProcess::reportErrors() const {
    if (errors_ < 0 || lseek(errors_, 0, SEEK_SET) != 0)
        return;
    char buffer[4096];
    for (ssize_t n; (n = read(errors_, buffer, sizeof buffer)) > 0;)
        std::fwrite(buffer, 1, static_cast<std::size_t>(n), stderr);
    std::fflush(stderr);
}

} // namespace zepha::emulator
