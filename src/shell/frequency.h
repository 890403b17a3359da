#pragma once

#include "shell/program_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zepha {

// Fills Model_Name and Model_Band for the seven model variants and sets Freq_Low and Freq_High
// from variant Model_Index.
void Init_Model_Table(ProgramState& s);

// --- The writers of Freq_Low/High and Band_A/B_Low/High: nothing else sets them ---

// The VHF and UHF bands as the band lists give them.
inline constexpr MhzRange Vhf_Band{130, 180};
inline constexpr MhzRange Uhf_Band{400, 520};

// The radio's two bands, which the options editor's side A and side B band lists choose.
enum class RadioBand { A, B };

// Start-up: the radio's bands before any radio reports its own, band A VHF and band B UHF.
void setStartBands(ProgramState& s);

// Start-up and the model dialog's choice: the model variant's band becomes the range of a typed
// frequency, which the alternative option editors work in.
void setModelRange(ProgramState& s, int variant);

// The channel editor, each time a cell's editor opens: the band of the row being edited (VHF for
// a row without one) becomes the range of a typed frequency, which the alternative option
// editors work in too.
void setRowBandRange(ProgramState& s, MhzRange rowBand);

// The options editor's band list of one side, where it gives the radio its band: the user's
// choice, Default, and a read or a file load that changes the choice. That band of the radio
// becomes the band chosen.
void setChosenBand(ProgramState& s, RadioBand band, MhzRange chosen);

// An identification a transfer accepted: the radio's band A, and band B where the frame reports
// one (each high one above the band's last whole MHz). Band A also becomes the range of a typed
// frequency.
void setIdentifiedBands(ProgramState& s, MhzRange a, std::optional<MhzRange> b);

// The channel editor's identification, which reads no limits from its frame: the radio's band A
// as the program holds it becomes the range of a typed frequency.
void setRangeFromBandA(ProgramState& s);

// Snaps a typed channel frequency (MHz) down onto the 5 kHz or the 6.25 kHz raster, whichever is
// nearer below it (5 kHz on a tie), rewrites freqText in its nine-character form ("145.01250")
// and stores the packed digits at Mem_Image(row, col .. col + 3), least significant byte first.
// Works on the typed decimal digits, so every raster point stays exactly itself.
void Freq_To_Mem(ProgramState& s, std::string& freqText, int row, int col);

// Packs the frequency in freqText (MHz) as eight decimal digits in units of 10 Hz into BCD_AB
// (hundreds and tens of MHz) .. BCD_GH (hundreds and tens of Hz) and returns BCD_AB.
Byte Freq_To_BCD(ProgramState& s, const std::string& freqText);

// A frequency in 10 Hz units as a grid cell shows it: the MHz, a point and the decimals, padded
// with zeros to 8 characters below 100 MHz and to 9 from 100 MHz on ("88.90000", "145.01250");
// a longer text (decimals that do not fit) stays whole.
std::string Freq_Cell_Text(std::int64_t units10Hz);

// The numeric value of text rounded to a whole number (a half to the even one) followed by
// ".00000": "108" -> "108.00000", "87.5" -> "88.00000". Every caller passes mode 0.
std::string Format_MHz(const std::string& text, int mode = 0);

} // namespace zepha
