#pragma once

#include "app/startup.h"
#include "shell/program_state.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace zepha::fuzz {

// A property that failed: stop here, so that the fuzzer keeps the input that shows it.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

// The program's state after start-up: tables, defaults, entry code. Made once; each run copies
// it.
inline const ProgramState& startState() {
    static const ProgramState state = [] {
        ProgramState s;
        initStartupState(s);
        return s;
    }();
    return state;
}

// A file in memory with a path the readers can open like any other.
class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("zepha-fuzz", 0)) {
        require(fd_ >= 0, "memfd_create");
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& hold(std::string_view text) {
        require(ftruncate(fd_, 0) == 0, "ftruncate");
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n =
                pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(done));
            require(n > 0, "pwrite");
            done += static_cast<std::size_t>(n);
        }
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

} // namespace zepha::fuzz
