#include "editors/fm/fm_block.h"

#include "shell/frequency.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <cstdint>

namespace zepha::fm {

namespace {

constexpr Int16 Empty_Freq_Byte = 0;
constexpr Int16 Radio_Limit_Byte = 0xFF; // what the limit row holds beyond the limits at first

// Frequency text positions once it has three whole digits: "088.90000".
constexpr std::size_t Whole_Digits = 3;
constexpr std::size_t Decimals_At = 4;

// Name placement: the first byte used by the name's length (1..6).
constexpr int Name_Start[Name_Chars + 1] = {0, 11, 11, 10, 10, 9, 8};

int digitOf(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

Int16 byteValue(Int16 v) {
    return std::clamp<Int16>(v, 0, 0xFF);
}

} // namespace

FmStage emptyStage() {
    FmStage stage;
    for (int r = 0; r < Channel_Count; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            stage(r, c) = c < Rec_Name ? Empty_Freq_Byte : Empty_Name_Byte;
    for (int c = 0; c < Row_Bytes; ++c)
        stage(Limit_Row, c) = c < Limit_Bytes ? 0 : Radio_Limit_Byte;
    return stage;
}

FmStage defaultStage() {
    struct Station {
        int channel;
        const char* freq;
        const char* name;
    };
    static constexpr Station Stations[] = {
        {1, "88.90000", "PASKO"},   {2, "90.40000", "CCTV1"},   {4, "92.30000", "JTZS2"},
        {6, "95.50000", "LUDRA"},   {8, "96.90000", "CCTV4"},   {10, "98.30000", "KRAV"},
        {12, "103.90000", "CCTV6"}, {14, "100.70000", "DNZS3"}, {16, "105.90000", "CCTV9"},
    };
    FmStage stage = emptyStage();
    for (int c = 0; c < Row_Bytes; ++c)
        stage(Limit_Row, c) = 0;
    for (const Station& st : Stations)
        Store_Freq(stage, st.channel - 1, st.freq, st.name);
    return stage;
}

StageRow stageRow(const FmStage& stage, int row) {
    StageRow r{};
    for (int c = 0; c < Row_Bytes; ++c)
        r[static_cast<std::size_t>(c)] = stage(row, c);
    return r;
}

std::string Cov_Freq(int m_freq0, int m_freq1, int m_freq2, int m_freq3, int m_freq4, int m_freq5,
                     int m_freq6, int m_freq7) {
    // Whole 10 Hz units keep the text exact: 88.9 stays 88.9, not a binary neighbour of it.
    std::int64_t units = 0;
    for (int d : {m_freq0, m_freq1, m_freq2, m_freq3, m_freq4, m_freq5, m_freq6, m_freq7})
        units = units * 10 + std::clamp(d, 0, 0xFF);
    return Freq_Cell_Text(units);
}

std::array<Int16, Limit_Digit_Count> Band_Lim_Digits(int mhz) {
    const int v = std::clamp(mhz, 0, 999);
    return {static_cast<Int16>(v / 100), static_cast<Int16>(v / 10 % 10),
            static_cast<Int16>(v % 10)};
}

namespace {

void putFreq(StageRow& rec, std::string f) {
    // Three whole digits, so that every digit has its place: 88.90000 -> 088.90000.
    if (Val(f) < 100)
        f = "0" + f;
    auto charAt = [&f](std::size_t i) { return i < f.size() ? f[i] : ' '; };
    for (std::size_t i = 0; i < Whole_Digits; ++i)
        rec[static_cast<std::size_t>(Rec_Freq) + i] = static_cast<Int16>(digitOf(charAt(i)));
    for (std::size_t i = 0; i < Freq_Digit_Count - Whole_Digits; ++i)
        rec[static_cast<std::size_t>(Rec_Freq) + Whole_Digits + i] =
            static_cast<Int16>(digitOf(charAt(Decimals_At + i)));
}

void putName(StageRow& rec, std::string_view text) {
    for (int c = Rec_Name; c < Row_Bytes; ++c)
        rec[static_cast<std::size_t>(c)] = Empty_Name_Byte;
    const std::vector<std::string_view> name = utf8Characters(trimBlanks(text));
    const int length = std::min<int>(static_cast<int>(name.size()), Name_Chars);
    for (int k = 0; k < length; ++k) {
        // A character the radio has no single byte for leaves its byte unused. A blank inside
        // the name is kept (the name cell shows none: see FM_Name_Entry).
        const std::string_view ch = name[static_cast<std::size_t>(k)];
        const auto code = static_cast<unsigned char>(ch[0]);
        if (ch.size() == 1 && (code == ' ' || Name_Code_Held(code)))
            rec[static_cast<std::size_t>(Name_Start[length] + k)] = code;
    }
}

StageRow recordOf(const FmStage& rows, int ch) {
    return stageRow(rows, ch);
}

void putRecord(FmStage& rows, int ch, const StageRow& rec) {
    for (int c = 0; c < Row_Bytes; ++c)
        rows(ch, c) = rec[static_cast<std::size_t>(c)];
}

FmCells cellsOf(const FmStage& rows, int ch) {
    const StageRow rec = recordOf(rows, ch);
    return decodeRecord(std::span<const Int16, Row_Bytes>(rec.data(), Row_Bytes));
}

int limitAt(LimitBox box) {
    return static_cast<int>(box) * Limit_Digit_Count;
}

} // namespace

std::string Freq_Cell(const FmStage& rows, int ch) {
    return cellsOf(rows, ch).freq;
}

std::string Name_Cell(const FmStage& rows, int ch) {
    return cellsOf(rows, ch).name;
}

void Store_Freq(FmStage& rows, int ch, const std::string& freq, const std::string& name) {
    StageRow rec = recordOf(rows, ch);
    const std::string f(trimBlanks(freq));
    if (f.empty()) {
        // The channel is deleted, its name with it.
        for (int c = 0; c < Row_Bytes; ++c)
            rec[static_cast<std::size_t>(c)] = c < Rec_Name ? Empty_Freq_Byte : Empty_Name_Byte;
        putRecord(rows, ch, rec);
        return;
    }
    // A record that showed no channel gets a whole new one.
    const bool newChannel = Freq_Cell(rows, ch).empty();
    putFreq(rec, f);
    if (newChannel)
        putName(rec, name);
    putRecord(rows, ch, rec);
}

void Store_Name(FmStage& rows, int ch, const std::string& name) {
    if (Freq_Cell(rows, ch).empty())
        return;
    StageRow rec = recordOf(rows, ch);
    putName(rec, name);
    putRecord(rows, ch, rec);
}

std::string Limit_Box(const FmStage& rows, LimitBox box) {
    // 0 MHz is no limit: what an emptied box stores (Clear empties them all), and what a file
    // saved before any read once held. It shows as the empty box it was left as.
    if (Limit_Is_Zero(rows, box))
        return {};
    const int at = limitAt(box);
    return limitText(rows(Limit_Row, at), rows(Limit_Row, at + 1), rows(Limit_Row, at + 2));
}

void Store_Limit(FmStage& rows, LimitBox box, const std::string& text) {
    const double v = Round_Half_Even(Val(text));
    const int mhz = v < 0 ? 0 : v > 999 ? 999 : static_cast<int>(v);
    const auto digits = Band_Lim_Digits(mhz);
    for (int i = 0; i < Limit_Digit_Count; ++i)
        rows(Limit_Row, limitAt(box) + i) = digits[static_cast<std::size_t>(i)];
}

bool Limit_Is_Zero(const FmStage& rows, LimitBox box) {
    for (int i = 0; i < Limit_Digit_Count; ++i)
        if (rows(Limit_Row, limitAt(box) + i) != 0)
            return false;
    return true;
}

FmCells decodeRecord(std::span<const Int16, Row_Bytes> record) {
    int sum = 0;
    for (int i = 0; i < Freq_Digit_Count; ++i) {
        const Int16 d = record[static_cast<std::size_t>(Rec_Freq + i)];
        // Digits that are none (an erased record) name no frequency; shown as one, it would go
        // back to the radio as another.
        if (d < 0 || d > 9)
            return {};
        sum += d;
    }
    if (sum == 0)
        return {};
    auto d = [&record](int i) { return byteValue(record[static_cast<std::size_t>(Rec_Freq + i)]); };
    FmCells cells;
    cells.freq = Cov_Freq(d(0), d(1), d(2), d(3), d(4), d(5), d(6), d(7));
    for (int c = Rec_Name; c < Row_Bytes; ++c) {
        const Int16 code = record[static_cast<std::size_t>(c)];
        if (Name_Code_Held(code))
            cells.name += static_cast<char>(code);
    }
    return cells;
}

std::string limitText(Int16 hundreds, Int16 tens, Int16 units) {
    for (Int16 d : {hundreds, tens, units})
        if (d < 0 || d > 9)
            return {};
    return Format_MHz(std::to_string(hundreds) + std::to_string(tens) + std::to_string(units), 0);
}

LimitTexts decodeLimits(std::span<const Int16, Limit_Bytes> bytes) {
    LimitTexts t;
    for (std::size_t b = 0; b < t.size(); ++b) {
        const std::size_t i = b * Limit_Digit_Count;
        t[b] = limitText(bytes[i], bytes[i + 1], bytes[i + 2]);
    }
    return t;
}

std::string stageRowText(const FmStage& stage, int row) {
    std::string t;
    for (int c = 0; c < Row_Bytes; ++c)
        t += " " + std::to_string(stage(row, c));
    return t;
}

} // namespace zepha::fm
