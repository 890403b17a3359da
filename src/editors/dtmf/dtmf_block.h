#pragma once

// The DTMF block, image rows 176..203 (radio 0x0B00..0x0CBF). Codes are 5 bytes of one DTMF digit
// each (0..9, 11 "*", 12 "#", 13..16 "A".."D"); 0xFF marks a position without a digit.
//   rows 176..190, columns 0..4   encode code groups 1..15
//   row 200: 0..4 inspection, 5..9 monitor, 10..14 alarm; 15 bit 0 rx inhibit, bit 1 tx inhibit
//   row 201: 0..4 stun, 5..9 kill, 10..14 revive; 15 remote control enabled (1/0)
//   row 202: 0..4 master ID, 5..9 vice ID, 10..14 own ID; 15 bit 0 ID on PTT press, bit 1 release
//   row 203: 0 master rights, 1 vice rights (bits 0..4 inspect, monitor, stun, kill, revive),
//            2 tone on time index, 3 tone off time index, 4 group code digit

namespace zepha::dtmf {

constexpr int Code_Len = 5;
constexpr int No_Digit = 0xFF;

constexpr int Encode_First_Row = 176;
constexpr int Encode_Groups = 15;

constexpr int Remote_Row_1 = 200; // inspection, monitor, alarm
constexpr int Remote_Row_2 = 201; // stun, kill, revive
constexpr int Id_Row = 202;       // master, vice, own ID
constexpr int Settings_Row = 203;

// Columns of the three codes in rows 200..202, and of the flag byte.
constexpr int Code_Col[3] = {0, 5, 10};
constexpr int Flags_Col = 15;

constexpr int Rx_Inhibit_Bit = 0x01;
constexpr int Tx_Inhibit_Bit = 0x02;
constexpr int Ptt_Press_Bit = 0x01;
constexpr int Ptt_Release_Bit = 0x02;

constexpr int Master_Rights_Col = 0;
constexpr int Vice_Rights_Col = 1;
constexpr int Tone_On_Col = 2;
constexpr int Tone_Off_Col = 3;
constexpr int Group_Code_Col = 4;

constexpr int Digit_Star = 11;
constexpr int Digit_Hash = 12;

} // namespace zepha::dtmf
