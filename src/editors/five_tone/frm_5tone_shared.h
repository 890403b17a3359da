#pragma once

// What the five-tone window's two files share: frm_5tone.cpp (its rules and handlers) and
// frm_5tone_controls.cpp (its controls).

namespace zepha::five_tone_window {

// The encode grid's column that names a row's standard.
constexpr int Enc_Std_Col = 5;

} // namespace zepha::five_tone_window
