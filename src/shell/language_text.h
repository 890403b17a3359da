#pragma once

#include "shell/program_state.h"

namespace zepha {

// Fills the language-dependent texts shared by the about box and the signalling editors
// (About_*, Resp_Name, Call_Type_Name): Chinese when Lang_Chn is not 0, else English.
void Set_Language_Text(ProgramState& s);

} // namespace zepha
