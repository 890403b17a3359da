#pragma once

#include "shell/program_state.h"

#include <string>

namespace zepha {

constexpr int Tone5_Standards = 15;
constexpr int Tone5_Digits = 16; // "0".."9", "A".."F"
constexpr int Tone5_No_Standard = 255;

// Length of one tick of the radio's tone-period counter, in milliseconds.
constexpr double Tone_Period_Tick_Ms = 0.000434028;

// Fills Tone5_Freq, Tone5_Hz_L/H and Tone5_Period_L/H for the 15 standards.
void Init_5Tone_Table(ProgramState& s);

// Trims the blanks at both ends of name in place; returns the standard's number 0..14 when the
// trimmed name matches one exactly (case-sensitive), else 255.
int Get_5Tone_Std(std::string& name);

// The name of standard index 0..14; the empty text for any other index.
std::string Get_5Tone_Std_Name(int index);

// Copies the 64 data bytes (columns 5..68) of the four reply frames in rows block..block+3 into
// Tone_Rows; block is left at the row of the last frame.
void Get_Tone_Rows(ProgramState& s, const RxTable& rx, int& block);

// Call_Type_Name(index) for 0..8 in the current language; the empty text otherwise.
std::string Get_Call_Type_Name(const ProgramState& s, int index);

} // namespace zepha
