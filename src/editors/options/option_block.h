#pragma once

// The 64-byte option block (radio 0x0E20, image rows 226..229; option byte i in row 226 + i / 16,
// column i % 16).
// Fields are addressed through the option offsets (ProgramState::Opt_Offset_*), which
// Init_Option_Offsets sets to these byte numbers:
//    0  dual watch (check)               2  dual-watch transmit side (list)
//    4  squelch level (list)             6  time-out timer (list)
//    7  battery save (list)              8  VOX (list)
//   14  backlight (list)                15  key beep (check)
//   16  voice prompts (list)            18  DTMF side tone (list)
//   20  scan method (list)              21  PTT-ID (list)
//   22  PTT-ID delay (list)             23, 24  channel display of side A, side B (lists)
//   25  busy channel lockout (check)    26  automatic key lock (check)
//   31  alarm mode (list)
//   42  flag bits, below
//   44  work mode: 0 frequency mode, anything else channel mode (written as 1)
//   45  keypad lock (check)
//   46  number of channels, 1..128
//   47..52  mode-change password, one digit value a byte, first digit in 47
//   53, 54 / 55, 56  receive lower / upper limit: hundreds digit, then tens * 16 + units
// Every other byte is carried: an option edit copies it back unchanged.
// A list byte holds the position of the chosen item; a check byte is 1 ticked, 0 not ticked.

namespace zepha::opt {

// Byte 42, the flag bits of the options editor and of the alternative option editors. Bit 0x04
// belongs to no control of either; the options editor carries 0x20 and 0x40, which only the
// alternative editors show.
constexpr int Flag_Chann_Menu = 0x01;
constexpr int Flag_Chann_Init = 0x02;
constexpr int Flag_Alarm_Sound = 0x08;
constexpr int Flag_Radio = 0x10;
constexpr int Flag_Chann_Syn = 0x20; // synchronous display
constexpr int Flag_Alarm_Tq7old = 0x40;
constexpr int Flag_Work_Band_B = 0x80;

constexpr int Work_Mode_Freq = 0;
constexpr int Work_Mode_Chann = 1;

constexpr int Chann_Total_Min = 1;
constexpr int Chann_Total_Max = 128;
// The display caps a larger byte at this before the range check sees it.
constexpr int Chann_Total_Shown_Max = 200;

constexpr int Pwd_Digits = 6;

} // namespace zepha::opt

namespace zepha {

// The option lists, named after their controls.
enum class OptionList {
    Combo_tot,
    Combo_sql,
    Combo_vox,
    Combo_abr,
    Combo_voice,
    Combo_dtmfst,
    Combo_sc_rev,
    Combo_ptt_id,
    Combo_ptt_lt,
    Combo_MDF_A,
    Combo_MDF_B,
    Combo_save,
    Combo_Tdr_ab,
    Combo_AL_Mode,
};

// The plain check boxes: one byte each, 1 or 0.
enum class OptionCheck { Check_tdr, Check_Beep, Check_bcl, Check_Autolk, Check_Lock };

// The check boxes that own one bit of byte 42.
enum class OptionFlag { Check_chann_menu, Check_chann_init, Check_Alarm_Sound, Check_radio };

enum class WorkMode { Frequency, Channel };

enum class VfoSide { A, B };

// The lists of one VFO side (the side A and side B controls share them).
enum class VfoList {
    Band,    // Combo_Band_A / _B
    Rx_Tone, // Combo_r_ctdcs_a / _b
    Tx_Tone, // Combo_t_ctdcs_a / _b
    Offset,  // Combo_Offset_A / Combo_offset_b
    Step,    // Combo_step_a / _b
    Sft_D,   // Combo_sft_d_a / _b
    S_Info,  // Combo_S_info_a / _b
    Spmute,  // Combo_Spmute_a / _b (hidden)
    Optsig,  // Combo_Optsig_a / Combo_OptSig_b (hidden)
    Txp,     // Combo_txp_a / _b
    Wn,      // Combo_wn_a / _b
};

} // namespace zepha
