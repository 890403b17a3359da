#include "emulator/sample_memory.h"

#include "editors/calibration/adj_default.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace zepha::emulator {

namespace {

// Channel record, 16 bytes at 0x0000 + 16 n:
//   0-3  receive frequency, 8 BCD digits of 10 Hz, least significant byte first
//   4-7  transmit frequency, the same (0xFF: receive only)
//   8-9  receive tone, 10-11 transmit tone: low byte first; 0xFFFF off, CTCSS in 0.1 Hz,
//        DCS code k (1..210) with high byte 0
//   12   band (high nibble, 0 VHF, 1 UHF) and signalling code (low nibble)
//   13   0;  14 power (0 high, 1 low);  15 flags: 0x40 wide, 0x04 scan, 0x08 busy lock,
//        bits 0-1 PTT-ID
// Name, 16 bytes at 0x1000 + 16 n: up to six of 0-9 A-Z, the rest 0xFF.
constexpr int Chann_Address = 0x0000;
constexpr int Name_Address = 0x1000;
constexpr int Dtmf_Address = 0x0B00;
constexpr int Option_Address = 0x0E20;
constexpr int Cur_Chann_Address = 0x0E70;
constexpr int Vfo_A_Address = 0x0F00;
constexpr int Vfo_B_Address = 0x0F20;
constexpr int Fm_Address = 0x3000;
constexpr int Fm_Limit_Address = 0x3F80;
constexpr int Adj_Address = 0x1F00; // calibration block, 256 bytes; its last row the version

constexpr std::uint16_t Tone_Off = 0xFFFF;
constexpr std::uint16_t ctcss(int tenthsHz) {
    return static_cast<std::uint16_t>(tenthsHz);
}
constexpr std::uint16_t dcs(int k) {
    return static_cast<std::uint16_t>(k);
}

constexpr std::uint8_t Wide = 0x40, Scan = 0x04, Busy_Lock = 0x08, Ptt_Bot = 0x01;

struct Channel {
    int number;
    long rx10Hz;
    long tx10Hz; // 0: receive only
    std::uint16_t rxTone, txTone;
    bool uhf, low;
    std::uint8_t flags;
    const char* name;
};

const Channel Channels[] = {
    {0, 14550000, 14550000, Tone_Off, Tone_Off, false, false, Wide | Scan, "CALL"},
    {1, 14562500, 14502500, Tone_Off, ctcss(885), false, false, Wide | Scan, "RPT1"},
    {2, 43850000, 43850000, dcs(1), dcs(1), true, true, Scan, "UHF1"},
    {3, 43997500, 43057500, ctcss(670), ctcss(670), true, false, Wide | Scan | Ptt_Bot, "RPT2"},
    {4, 44600625, 44600625, Tone_Off, Tone_Off, true, true, Busy_Lock, "TALK"},
    // channel 5 stays empty
    {6, 13602500, 0, Tone_Off, Tone_Off, false, false, Wide, "WX"},
};

void put(Memory& m, int address, std::initializer_list<int> bytes) {
    for (int b : bytes)
        m[static_cast<std::size_t>(address++)] = static_cast<std::uint8_t>(b);
}

void putFreq(Memory& m, int address, long tenHz) {
    for (int i = 0; i < 4; ++i, tenHz /= 100)
        m[static_cast<std::size_t>(address + i)] =
            static_cast<std::uint8_t>((tenHz / 10 % 10) << 4 | tenHz % 10);
}

void putTone(Memory& m, int address, std::uint16_t tone) {
    put(m, address, {tone & 0xFF, tone >> 8});
}

void putChannel(Memory& m, const Channel& c) {
    const int a = Chann_Address + 16 * c.number;
    putFreq(m, a, c.rx10Hz);
    if (c.tx10Hz != 0)
        putFreq(m, a + 4, c.tx10Hz);
    putTone(m, a + 8, c.rxTone);
    putTone(m, a + 10, c.txTone);
    put(m, a + 12, {c.uhf ? 0x10 : 0x00, 0, c.low ? 1 : 0, c.flags});
    int n = Name_Address + 16 * c.number;
    for (const char* p = c.name; *p; ++p)
        m[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(*p);
}

} // namespace

Memory sampleMemory() {
    Memory m;
    m.fill(0xFF);
    for (const Channel& c : Channels)
        putChannel(m, c);

    // DTMF block: code fields are five digit bytes padded with 0xFF.
    put(m, Dtmf_Address + 0x00, {1, 2, 3, 4, 5}); // encode group 1
    put(m, Dtmf_Address + 0xE0, {5, 4, 3, 2, 1}); // encode group 15
    put(m, Dtmf_Address + 0x180,
        {1, 0, 1, 0xFF, 0xFF, 1, 0, 2, 0xFF, 0xFF, 1, 1, 9, 0xFF, 0xFF,
         0}); // inspection, monitor, alarm; no inhibit
    put(m, Dtmf_Address + 0x190,
        {1, 1, 1, 0xFF, 0xFF, 1, 1, 2, 0xFF, 0xFF, 1, 1, 3, 0xFF, 0xFF,
         1}); // stun, kill, revive; remote control on
    put(m, Dtmf_Address + 0x1A0,
        {1, 0, 0, 0, 1, 1, 0, 0, 0, 2, 1, 0, 1, 0, 1, 2}); // master, vice, own ID; ID on release
    put(m, Dtmf_Address + 0x1B0, {31, 3, 3, 3, 11});       // rights, 80 ms on and off, group "*"

    // Option block, bytes 0-63 (channel mode, 128 channels, password 730492, RX 400-470 MHz).
    put(m, Option_Address,
        {0, 0, 0,   2, 4, 0, 3, 4, 0, 0, 0, 0, 0,    0, 3, 1, 2, 0, 3, 0, 0,    0,
         5, 2, 1,   0, 0, 0, 0, 0, 0, 1, 0, 0, 0,    0, 0, 0, 0, 0, 0, 0, 0x1F, 0,
         1, 0, 128, 7, 3, 0, 4, 9, 2, 4, 0, 4, 0x70, 0, 0, 0, 0, 0, 0, 0});
    // Current channels: side A on channel 0, side B on channel 2.
    put(m, Cur_Chann_Address + 1, {0});
    put(m, Cur_Chann_Address + 6, {0, 2});

    // VFO records from byte 8: frequency digits, offset digits, RX and TX tone, band, unused,
    // shift and signal code, squelch mode, step, power and bandwidth.
    put(m, Vfo_A_Address + 8,
        {1, 4, 6, 5, 2,    0,    0, 0,    0,    0, 0,    6,
         0, 0, 0, 0, 0x75, 0x03, 0, 0xFF, 0x10, 0, 0x30, 0}); // 146.520, +0.600, TX 88.5, 12.5 kHz
    put(m, Vfo_B_Address + 8,
        {4, 3, 3, 5, 0, 0, 0, 0,    0, 0, 0,    0,
         0, 0, 0, 0, 0, 0, 1, 0xFF, 0, 0, 0x10, 0x40}); // 433.500 UHF, 6.25 kHz, narrow

    // FM channels, 16 bytes each: eight frequency digits (88.9 MHz: 0 8 8 9 0 0 0 0), then the
    // name placed by its length, 0xFF around it; an empty channel is eight 0 and eight 0xFF.
    for (int n = 0; n < 16; ++n) {
        std::fill_n(m.begin() + Fm_Address + 16 * n, 8, 0x00);
        std::fill_n(m.begin() + Fm_Address + 16 * n + 8, 8, 0xFF);
    }
    put(m, Fm_Address + 0x00, {0, 8, 9, 5, 0, 0, 0, 0, 0xFF, 'C', 'I', 'T', 'Y', '1'});
    put(m, Fm_Address + 0x10, {0, 9, 7, 4, 0, 0, 0, 0, 0xFF, 0xFF, 'N', 'E', 'W', 'S'});
    put(m, Fm_Address + 0x40, {1, 0, 2, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 'J', 'Z'});
    // FM band limits: band A 136-174 MHz, band B 400-479 MHz, three digit bytes each.
    put(m, Fm_Limit_Address, {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9});

    // Calibration block: the factory defaults with VHF up to 174 MHz, and a firmware version.
    const auto cal = std::make_unique<ProgramState>();
    Adj_Default(*cal);
    for (int i = 0; i < 240; ++i)
        m[static_cast<std::size_t>(Adj_Address + i)] =
            static_cast<std::uint8_t>(cal->Adj_Def(i / 16, i % 16));
    put(m, Adj_Address + 0xCD, {1, 0x74});
    put(m, Adj_Address + 0xF0, {'E', 'M', 'U', '-', '0', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    return m;
}

} // namespace zepha::emulator
