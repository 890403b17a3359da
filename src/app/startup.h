#pragma once

#include "shell/program_state.h"

namespace zepha {

constexpr const char* Soft_Ver_Text = "Ver13.04.11";
constexpr int Startup_Model_Index = 3;

// Gives a fresh program state its start values: version, entry sequence, English texts, model,
// channel total, tone, option offset and model tables, port 1, calibration defaults, a blank
// image with the option, VFO and DTMF defaults in it. The window steps of start-up (status bar,
// title, screen check, opening the channel editor) belong to the main window.
void initStartupState(ProgramState& s);

} // namespace zepha
