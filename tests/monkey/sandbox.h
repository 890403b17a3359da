#pragma once

#include <string>

namespace zepha::monkey {

// A private folder for everything the program writes under the monkey: the files it saves, the
// radio's memory, Qt's caches. The environment points the program there (home, temporary and
// runtime folders, the working folder where the file dialogs start, every serial port), and a
// kernel fence, where the kernel has Landlock, keeps every write of the process and of what it
// starts inside it and on the terminals. Removed with what it holds when it goes.
class Sandbox {
public:
    Sandbox() = default;
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Makes the folder and points the environment into it; COM1 is `radio` in it, the other
    // ports lead nowhere. Before QApplication is made.
    bool make(std::string& error);
    // Fences the writes in (after the connection to the display is made). False, with the
    // reason, where the kernel cannot.
    bool fence(std::string& why);

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace zepha::monkey
