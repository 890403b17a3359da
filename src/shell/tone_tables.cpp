#include "shell/tone_tables.h"

#include "shell/text.h"

#include <cstdio>
#include <string>

namespace zepha {

const int Ctcss_Tones[50] = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
};

// Written as octal literals (leading 0), so dcsName's %o prints their digits again: 023 becomes
// "D023N".
const int Dcs_Codes[Dcs_Code_Count] = {
    023,  025,  026,  031,  032,  036,  043,  047,  051,  053,  054,  065,  071,  072,  073,
    074,  0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155, 0156, 0162,
    0165, 0172, 0174, 0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252, 0255,
    0261, 0263, 0265, 0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351,
    0356, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455,
    0462, 0464, 0465, 0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624,
    0627, 0631, 0632, 0645, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754,
};

// 2541 gives "254.1"; the tenths digit is always exactly one digit.
std::string ctcssText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Traces: lo 0xFF, hi 0x02 gives v 767, inside 600..2599, so CTCSS 767; lo 0, hi 0 gives Off; lo
// 0x17, hi 0 gives DCS 23; lo 0x10, hi 0x03 gives CTCSS 784.
ToneCode decodeToneCode(int lo, int hi) {
    constexpr int Blank = 0xFF;
    const int v = hi * 256 + lo;
    // The range is Tone_List's CTCSS items: v from 600 to 2599.
    if (lo == Blank && hi != Blank && v > Tone_List_Ctcss_Offset &&
        v <= Tone_List_Ctcss_Offset + Tone_List_Ctcss_Count)
        return {ToneCode::Kind::Ctcss, v};
    if ((lo == 0 && hi == 0) || lo == Blank || hi == Blank)
        return {ToneCode::Kind::Off};
    if (hi == 0)
        return {ToneCode::Kind::Dcs, lo};
    return {ToneCode::Kind::Ctcss, v};
}

namespace {

std::string dcsName(int code, char polarity) {
    char buf[8];
    // The longest result, "D754I", takes six bytes with its terminator, within the eight of buf.
    std::snprintf(buf, sizeof buf, "D%03o%c", code, polarity);
    return buf;
}

// The tone names carry fixed blanks around them, which depend on the item number.
std::string padded(int item, const std::string& name) {
    // Leading blanks shrink as the item number gains digits; trailing ones are 6 for OFF, 4 for
    // items 1..12 and 3 after. Item 5 (77.0) becomes "   77.0    ".
    int lead = item <= 9 ? 3 : item <= 99 ? 2 : 1;
    int trail = item == 0 ? 6 : item <= 12 ? 4 : 3;
    return std::string(static_cast<std::size_t>(lead), ' ') + name +
           std::string(static_cast<std::size_t>(trail), ' ');
}

} // namespace

void Init_Tone_Table(ProgramState& s) {
    s.Tone_Name[0] = padded(0, "OFF");
    for (int i = 0; i < 50; ++i)
        s.Tone_Name[static_cast<std::size_t>(1 + i)] = padded(1 + i, ctcssText(Ctcss_Tones[i]));
    for (int i = 0; i < Dcs_Code_Count; ++i) {
        int n = Tone_Name_Dcs_Base + 1 + i;
        s.Tone_Name[static_cast<std::size_t>(n)] = padded(n, dcsName(Dcs_Codes[i], 'N'));
        int m = n + Dcs_Code_Count;
        s.Tone_Name[static_cast<std::size_t>(m)] = padded(m, dcsName(Dcs_Codes[i], 'I'));
    }

    s.Tone_List[0] = "OFF";
    // Item k shows the value k + 599: item 1 "60.0", item 2000 "259.9".
    for (int k = 1; k <= Tone_List_Ctcss_Count; ++k)
        s.Tone_List[static_cast<std::size_t>(k)] = ctcssText(k + Tone_List_Ctcss_Offset);
    // Item 2000 + n is the trimmed Tone_Name item 50 + n: item 2001 is "D023N".
    for (int n = 1; n <= 2 * Dcs_Code_Count; ++n)
        s.Tone_List[static_cast<std::size_t>(Tone_List_Dcs_Base + n)] =
            std::string(trimBlanks(s.Tone_Name[static_cast<std::size_t>(Tone_Name_Dcs_Base + n)]));
}

} // namespace zepha
