#include "shell/frequency.h"

#include "shell/val.h"

#include <algorithm>
#include <cstdint>

namespace zepha {

namespace {

struct ModelVariant {
    const char* name;
    Int16 low;  // whole MHz
    Int16 high; // one above the band's last whole MHz
};

constexpr ModelVariant Models[] = {
    {"TQ41-VHF1", 136, 175}, {"TQ41-UHF1", 244, 247}, {"TQ41-UHF2", 350, 391},
    {"TQ41-UHF3", 400, 471}, {"TQ41-UHF4", 450, 521}, {"TQ41-FULL", 100, 701},
    {"TQ41-6688", 66, 89},
};

// Frequencies are handled in hertz: the raster steps (5000 and 6250 Hz) and the packed form
// (10 Hz units) are whole numbers of hertz, so no raster point is ever lost to a binary fraction.
constexpr std::int64_t Raster_5k = 5000;
constexpr std::int64_t Raster_6k25 = 6250;
constexpr int Packed_Digits = 8;

// The typed value in whole hertz, the fraction of a hertz dropped. Negative or absurd values
// (callers check the range first) read as 0.
std::int64_t typedHz(const std::string& text) {
    auto hz = Val_Scaled(text, 6);
    if (!hz || *hz < 0)
        return 0;
    return std::min<std::int64_t>(*hz, 9'999'999'990);
}

std::int64_t snapToRaster(std::int64_t hz) {
    // The larger of the two raster points at or below hz; both are equal on a tie.
    return std::max(hz / Raster_5k * Raster_5k, hz / Raster_6k25 * Raster_6k25);
}

// The frequency in MHz with no trailing zeros: 145000000 -> "145", 145006250 -> "145.00625".
std::string shortMHz(std::int64_t hz) {
    std::string text = std::to_string(hz / 1'000'000);
    std::string frac = std::to_string(1'000'000 + hz % 1'000'000).substr(1);
    frac.erase(frac.find_last_not_of('0') + 1);
    if (!frac.empty())
        text += "." + frac;
    return text;
}

} // namespace

void Init_Model_Table(ProgramState& s) {
    for (std::size_t m = 0; m < std::size(Models); ++m) {
        s.Model_Name[m] = Models[m].name;
        s.Model_Band(static_cast<int>(m), 0) = Models[m].low;
        s.Model_Band(static_cast<int>(m), 1) = Models[m].high;
    }
    setModelRange(s, s.Model_Index);
}

void setStartBands(ProgramState& s) {
    s.Band_A_Low = Vhf_Band.low;
    s.Band_A_High = Vhf_Band.high;
    s.Band_B_Low = Uhf_Band.low;
    s.Band_B_High = Uhf_Band.high;
}

void setModelRange(ProgramState& s, int variant) {
    s.Freq_Low = s.Model_Band(variant, 0);
    s.Freq_High = s.Model_Band(variant, 1);
}

void setRowBandRange(ProgramState& s, MhzRange rowBand) {
    s.Freq_Low = rowBand.low;
    s.Freq_High = rowBand.high;
}

void setChosenBand(ProgramState& s, RadioBand band, MhzRange chosen) {
    double& low = band == RadioBand::A ? s.Band_A_Low : s.Band_B_Low;
    double& high = band == RadioBand::A ? s.Band_A_High : s.Band_B_High;
    low = chosen.low;
    high = chosen.high;
}

void setIdentifiedBands(ProgramState& s, MhzRange a, std::optional<MhzRange> b) {
    s.Band_A_Low = a.low;
    s.Band_A_High = a.high;
    if (b) {
        s.Band_B_Low = b->low;
        s.Band_B_High = b->high;
    }
    s.Freq_Low = a.low;
    s.Freq_High = a.high;
}

void setRangeFromBandA(ProgramState& s) {
    s.Freq_Low = s.Band_A_Low;
    s.Freq_High = s.Band_A_High;
}

void Freq_To_Mem(ProgramState& s, std::string& freqText, int row, int col) {
    freqText = shortMHz(snapToRaster(typedHz(freqText)));
    if (freqText.size() <= 3)
        freqText += ".";
    if (freqText.size() < 9)
        freqText.append(9 - freqText.size(), '0');

    Freq_To_BCD(s, freqText);
    s.Mem_Image(row, col) = s.BCD_GH;
    s.Mem_Image(row, col + 1) = s.BCD_EF;
    s.Mem_Image(row, col + 2) = s.BCD_CD;
    s.Mem_Image(row, col + 3) = s.BCD_AB;
}

Byte Freq_To_BCD(ProgramState& s, const std::string& freqText) {
    // Eight decimal digits in 10 Hz units, hundreds of MHz first; the units of hertz are dropped.
    std::int64_t units = typedHz(freqText) / 10;
    int digit[Packed_Digits];
    for (int i = Packed_Digits - 1; i >= 0; --i) {
        digit[i] = static_cast<int>(units % 10);
        units /= 10;
    }
    auto pack = [&](int hi) { return static_cast<Byte>(digit[hi] * 16 + digit[hi + 1]); };
    s.BCD_AB = pack(0);
    s.BCD_CD = pack(2);
    s.BCD_EF = pack(4);
    s.BCD_GH = pack(6);
    return s.BCD_AB;
}

std::string Format_MHz(const std::string& text, int /*mode*/) {
    double whole = Round_Half_Even(Val(text));
    if (whole == 0)
        whole = 0; // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f.00000", whole);
    return buf;
}

std::string Freq_Cell_Text(std::int64_t units10Hz) {
    // Whole units keep the text exact: 88.9 stays 88.9, not a binary neighbour of it.
    constexpr std::int64_t Per_MHz = 100000;
    std::string t = std::to_string(units10Hz / Per_MHz);
    std::string frac = std::to_string(Per_MHz + units10Hz % Per_MHz).substr(1);
    frac.erase(frac.find_last_not_of('0') + 1);
    if (!frac.empty())
        t += "." + frac;

    if (t.size() >= 9)
        return t;
    if (t.size() == 2 || t.size() == 3)
        t += ".";
    const std::size_t width = units10Hz >= 100 * Per_MHz ? 9 : 8;
    if (t.size() < width)
        t.append(width - t.size(), '0');
    return t;
}

} // namespace zepha
