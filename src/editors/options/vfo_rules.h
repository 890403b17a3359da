#pragma once

#include "editors/options/option_block.h"
#include "shell/program_state.h"

#include <string>
#include <string_view>

// The rules of the VFO fields. A store runs only for the user's change of its control; it writes
// the side's record in the image directly (side A rows 240-241, side B rows 242-243) and keeps
// the bits it does not own. The decoders never write. A cell that holds no byte value reads as
// 0xFF, so it decodes like the largest byte: the last item of a list, OFF for a tone, a
// frequency that is no frequency.

namespace zepha {

// --- Display ---

// The frequency digits as text: bytes 8..10 as MHz (byte 8 only when not 0), ".", bytes
// 11..15. Digits of which one byte is no decimal digit show the default of the record's band
// instead ("400.02500"); a frequency outside the band shows as it is.
std::string Vfo_Freq_Text(const ProgramState& s, VfoSide side);

// The repair of a record as the radio sent it: digits of which one is no decimal digit, or a
// frequency below the record's band, become the band's default (low end + ".02500"); one at or
// above the band's top becomes the top whole MHz + ".62500". Only bytes 8..15 change, and only
// then; true when they did. Not for a file's records: a file keeps what it holds.
bool Vfo_Radio_Repair(ProgramState& s, VfoSide side);

// What a tone list shows: the item to select, or item -1 with a text to show unselected (a
// CTCSS tone, "88.5"; or "" for a DCS number the list does not hold). The bytes are read as
// every editor reads a Tone_Code (decodeToneCode); OFF selects item 0.
struct ToneShow {
    int item;
    std::string text;
};
ToneShow Vfo_Tone_Show(const ProgramState& s, VfoSide side, VfoList tone);

// The item a list shows for its record bytes, clamped to the list. The offset is the stored kHz
// over 50, rounded half to even. For a tone list this is Vfo_Tone_Show's item.
int Vfo_Choice_Item(const ProgramState& s, VfoSide side, VfoList l);

// --- Stores ---

// The store of a list's chosen position (band byte, offset digits, tone code, nibble or bit).
// A position outside the list stores nothing. Tone OFF is written as 0x00 0x00.
void Vfo_Store_Choice(ProgramState& s, VfoSide side, VfoList l, int position);

// The range text of a band position ("130 - 179.9950"), empty for no band.
std::string Vfo_Range_Text(int position);
// The highest frequency text a band takes ("179.99975"), empty for no band.
std::string Vfo_Top_Freq_Text(int position);

// The default frequency text of a band position ("130.02500"), empty for no band.
std::string Vfo_Band_Default_Text(int position);

// The band a side's frequency is checked against (vfoBandA, vfoBandB): nothing else sets it.
// Stores nothing.
void setVfoBand(ProgramState& s, VfoSide side, MhzRange band);

// Each side's band list takes the band its record names (a byte beyond the list is its last
// item) as its choice, and the side's frequency is checked against that band (VHF 130/180, UHF
// 400/520); the radio's bands stay as they are. Start-up and Default run it wherever they
// replace the VFO records, so that every frequency check answers the same whichever windows
// were opened; never from a show. Stores nothing.
void Vfo_Band_Limits_From_Image(ProgramState& s);

// Default: each side's band list chooses the band its record names, and the radio's band of
// that side becomes it (setChosenBand), as a user's choice does. Stores nothing.
void Vfo_Bands_Chosen(ProgramState& s);

// Who replaced the VFO records: a whole-radio read or a data file, or the options editor's own
// read, after which side A keeps checking against the band its identification reported.
enum class VfoRecordsFrom { Data, Own_Read };

// A read or a file load replaced the VFO records: each side's list takes the band its record
// names as its choice and the side is checked against it; where that choice is another than
// the list held, the radio's band of that side becomes it (setChosenBand). Stores nothing.
void Vfo_Records_Replaced(ProgramState& s, VfoRecordsFrom from);

// What a band list click (the user's choice) does before the band byte is stored: the side
// holds the band as its choice and is checked against it, the radio's band of that side
// becomes it, a frequency text whose whole MHz lies outside the band is replaced by the band's
// low end + ".02500" and the range text is given ("130 - 179.9950"). False, changing nothing,
// for a position other than 0 or 1.
bool Vfo_Band_Follow(ProgramState& s, VfoSide side, int position, std::string& freqText,
                     std::string& rangeText);

// --- Frequency text (Text_Freq_a / Text_Freq_b) ---

enum class FreqCheck { In_Range, Out_Of_Range };

// On leaving the box (and after a band choice): a value below the band is replaced by
// low + ".02500", one at or above the band's high limit by (high - 1) + ".62500" (so 180 and 520,
// which lie outside the band, are refused too), and the text is normalised. Stores nothing.
// Out_Of_Range tells the caller to show the out-of-range warning.
FreqCheck Vfo_Freq_Fit(const ProgramState& s, VfoSide side, std::string& text);
// Vfo_Freq_Fit, then the digits of the text it gives are stored.
FreqCheck Vfo_Freq_Check(ProgramState& s, VfoSide side, std::string& text);

// The nine-character form on the 250 Hz grid, computed on the typed digits: whole MHz, ".",
// three kHz digits cut, then "00", "25", "50" or "75" by the rest in 10 Hz units (rounded half
// to even). "145.0124" -> "145.01225"; "66.5" -> "66.50000". Negative values read as 0.
std::string Vfo_Freq_Normalise(std::string_view text);

// The box's key filter: a point unless the box is blank, backspace, and digits while the box
// holds at most 8 characters. The text is what the key leaves of the box's text: all of it, or
// what is not selected, which the key replaces.
bool Vfo_Freq_Key_Accepted(std::string_view text, int key);
// The length guard: more than 9 characters (blanks counted) empties the box with a warning.
bool Vfo_Freq_Too_Long(std::string_view text);

// --- Tone lists (typed tones) ---

// The tone lists' key filter: digits, ".", "D", "N" and "I" pass, the small letters turned into
// capitals; every other key (backspace too) gives 0, which discards it.
int Tone_Key(int key);

// The item a typed tone names: a value from 60 to 259.9 is first written plainly ("088.50" ->
// "88.5", "67" -> "67.0"); then the first Tone_List item equal to the text. -1 when none is.
int Tone_Lookup(const ProgramState& s, std::string_view typed);

} // namespace zepha
