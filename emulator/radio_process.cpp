#include "emulator/radio_process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zepha::emulator {

RadioProcess::~RadioProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool RadioProcess::start(const std::string& tool, const std::string& linkPath,
                         const std::vector<std::string>& args) {
    if (pid_ > 0)
        return false;
    // A link left from an earlier run would look like the new one before the tool replaces it.
    struct stat st {};
    if (lstat(linkPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        unlink(linkPath.c_str());

    std::vector<std::string> all{tool, "--link", linkPath};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The tool prints its pty path; nobody here reads it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        pid_ = 0;
        return false;
    }

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (lstat(linkPath.c_str(), &st) != 0) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) { // it gave up (bad option, no pty)
            pid_ = 0;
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
    return r > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RadioProcess::kill() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

} // namespace zepha::emulator
