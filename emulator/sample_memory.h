#pragma once

#include "emulator/emulated_radio.h"

namespace zepha::emulator {

// What the emulated radio holds when nothing is loaded: all 0xFF except a few channels on
// both bands with names and tones, the option block, both VFO records, the current channels,
// the DTMF block, three FM stations and the calibration block, so that a first read shows
// something.
Memory sampleMemory();

} // namespace zepha::emulator
