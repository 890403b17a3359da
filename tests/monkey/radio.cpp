/*
 * Drives the zepha-radio tool behind COM1's path. Each plug restarts it on one memory file, which
 * starts as the sample memory, and a pull kills it and removes its link.
 */
#include "monkey/radio.h"

#include "emulator/memory_file.h"
#include "emulator/sample_memory.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace zepha::monkey {

Radio::Radio(std::string tool, const std::string& folder)
    : toolPath_(std::move(tool)), link_(folder + "/radio"), memory_(folder + "/radio.dat") {
    std::string error;
    emulator::saveMemoryFile(memory_, emulator::sampleMemory(), error);
}

bool Radio::plug(bool ident50, const std::vector<std::string>& fault) {
    if (tool_.running())
        tool_.stop();
    // Loading and saving the same file is what carries the memory from one plug to the next.
    std::vector<std::string> args = {"--load", memory_, "--save", memory_};
    if (ident50)
        args.emplace_back("--ident50");
    args.insert(args.end(), fault.begin(), fault.end());
    return tool_.start(toolPath_, link_, args);
}

void Radio::pull() {
    tool_.kill();
    std::error_code ignored;
    if (std::filesystem::is_symlink(link_, ignored))
        std::filesystem::remove(link_, ignored);
}

} // namespace zepha::monkey
