#pragma once

#include "emulator/radio_process.h"

#include <string>
#include <vector>

namespace zepha::monkey {

// The emulated radio on the cable of COM1: the zepha-radio tool on a pseudo-terminal whose path
// ZEPHA_COM1 names, its memory kept in a file of the sandbox from one plug to the next. It starts
// with the tool's sample memory.
class Radio {
public:
    Radio(std::string tool, const std::string& folder);

    // Starts the tool; with ident50 it answers the second entry code with the 50-byte
    // identification (what the two- and five-tone editors need); with a fault, the tool's
    // options of one (see zepha-radio --help). A radio that is plugged in is pulled first,
    // saving what it holds.
    bool plug(bool ident50, const std::vector<std::string>& fault = {});
    // The cable is pulled: the tool goes at once, saving nothing, and so does COM1's device (the
    // link the killed tool leaves would lead to whatever terminal gets its number next).
    void pull();
    bool plugged() const { return tool_.running(); }
    const std::string& link() const { return link_; }

private:
    std::string toolPath_;
    std::string link_;
    std::string memory_;
    emulator::RadioProcess tool_;
};

} // namespace zepha::monkey
