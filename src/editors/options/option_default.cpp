#include "editors/options/option_default.h"

#include "editors/options/vfo_record.h"
#include "editors/options/vfo_rules.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"

namespace zepha {

namespace {

struct VfoDefault {
    int row;
    Byte freq[8];
    Byte tone; // both tone bytes of both tones
    Byte band;
};

// Side A: 136.02500 MHz, tones off as 0x00 pairs; side B: 479.97500 MHz, tones off as 0xFF pairs.
constexpr VfoDefault Vfo_Defaults[] = {
    {memmap::Vfo_A_Row, {1, 3, 6, 0, 2, 5, 0, 0}, 0x00, 0},
    {memmap::Vfo_B_Row, {4, 7, 9, 9, 7, 5, 0, 0}, 0xFF, 1},
};

} // namespace

void Option_Default(ProgramState& s) {
    Option_Block_Default(s);

    for (const auto& v : Vfo_Defaults) {
        auto put = [&](int byte, Int16 value) {
            s.Mem_Image(v.row + byte / memmap::Row_Bytes, byte % memmap::Row_Bytes) = value;
        };
        for (int i = 0; i < vfo::Freq_Digits; ++i)
            put(vfo::Freq + i, v.freq[i]);
        for (int i = 0; i < vfo::Offset_Digits; ++i)
            put(vfo::Offset + i, 0);
        for (int i = 0; i < 2; ++i) {
            put(vfo::Rx_Tone + i, v.tone);
            put(vfo::Tx_Tone + i, v.tone);
        }
        put(vfo::Band, v.band);
        put(vfo::Shift_Signal, 0);
        put(vfo::Sql_Mode_Optsig, 0);
        put(vfo::Step, 4 << 4);       // 25.00 kHz
        put(vfo::Power_Bandwidth, 0); // high power, wide
    }
    // The frequency checks follow the bands the default records name.
    Vfo_Band_Limits_From_Image(s);
}

} // namespace zepha
