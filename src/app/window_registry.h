#pragma once

namespace zepha {

class MDImain;

// Registers every window of the program with the main window's form host.
void registerProgramWindows(MDImain& main);

} // namespace zepha
