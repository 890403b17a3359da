#include "shell/option_defaults.h"

#include "shell/memory_map.h"

#include <utility>

namespace zepha {

namespace {

// Each named option offset with its byte number and factory default.
struct OptionField {
    Int16 ProgramState::*offset;
    Int16 byte;
    Int16 defaultValue;
};

using S = ProgramState;
const OptionField Option_Fields[] = {
    {&S::Opt_Offset_tdr, 0, 0},
    {&S::Opt_Offset_01, 1, 0},
    {&S::Opt_Offset_Tdr_ab, 2, 0},
    {&S::Opt_Offset_03, 3, 2},
    {&S::Opt_Offset_sql, 4, 4},
    {&S::Opt_Offset_05, 5, 0},
    {&S::Opt_Offset_tot, 6, 3},
    {&S::Opt_Offset_save, 7, 4},
    {&S::Opt_Offset_vox, 8, 0},
    {&S::Opt_Offset_09, 9, 0},
    {&S::Opt_Offset_10, 10, 0},
    {&S::Opt_Offset_11, 11, 0},
    {&S::Opt_Offset_12, 12, 0},
    {&S::Opt_Offset_13, 13, 0},
    {&S::Opt_Offset_abr, 14, 3},
    {&S::Opt_Offset_Beep, 15, 1},
    {&S::Opt_Offset_voice, 16, 2},
    {&S::Opt_Offset_17, 17, 0},
    {&S::Opt_Offset_dtmfst, 18, 3},
    {&S::Opt_Offset_19, 19, 0},
    {&S::Opt_Offset_sc_rev, 20, 0},
    {&S::Opt_Offset_ptt_id, 21, 0},
    {&S::Opt_Offset_ptt_lt, 22, 5},
    {&S::Opt_Offset_MDF_A, 23, 2},
    {&S::Opt_Offset_MDF_B, 24, 1},
    {&S::Opt_Offset_bcl, 25, 0},
    {&S::Opt_Offset_Autolk, 26, 0},
    {&S::Opt_Offset_27, 27, 0},
    {&S::Opt_Offset_28, 28, 0},
    {&S::Opt_Offset_29, 29, 0},
    {&S::Opt_Offset_30, 30, 0},
    {&S::Opt_Offset_AL_Mode, 31, 1},
    {&S::Opt_Offset_32, 32, 0},
    {&S::Opt_Offset_Flags, 42, 0x1F},
    {&S::Opt_Offset_43, 43, 0},
    {&S::Opt_Offset_Work_Mode, 44, 0},
    {&S::Opt_Offset_Lock, 45, 0},
    {&S::Opt_Offset_chann_total, 46, 128},
    // The default mode-change password "730492", one digit per byte.
    {&S::Opt_Offset_menu_pwd1, 47, 7},
    {&S::Opt_Offset_menu_pwd2, 48, 3},
    {&S::Opt_Offset_menu_pwd3, 49, 0},
    {&S::Opt_Offset_menu_pwd4, 50, 4},
    {&S::Opt_Offset_menu_pwd5, 51, 9},
    {&S::Opt_Offset_menu_pwd6, 52, 2},
    // Receive limits 400 and 470 MHz as hundreds digit, packed tens and units.
    {&S::Opt_Offset_Rx_Lo_H, 53, 4},
    {&S::Opt_Offset_Rx_Lo_L, 54, 0x00},
    {&S::Opt_Offset_Rx_Hi_H, 55, 4},
    {&S::Opt_Offset_Rx_Hi_L, 56, 0x70},
};

// The transmit limits take four bytes of their own after the receive limits; they have no
// factory default, so the defaults leave them as they are.
const std::pair<Int16 ProgramState::*, Int16> Tx_Limit_Offsets[] = {
    {&S::Opt_Offset_Tx_Lo_H, 57},
    {&S::Opt_Offset_Tx_Lo_L, 58},
    {&S::Opt_Offset_Tx_Hi_H, 59},
    {&S::Opt_Offset_Tx_Hi_L, 60},
};

} // namespace

void Init_Option_Offsets(ProgramState& s) {
    for (const auto& f : Option_Fields)
        s.*f.offset = f.byte;
    for (const auto& [offset, byte] : Tx_Limit_Offsets)
        s.*offset = byte;
}

void Chann_Total_From_Image(ProgramState& s) {
    const int byte = s.Opt_Offset_chann_total;
    const Int16 total =
        s.Mem_Image(memmap::Option_Rows.first + byte / memmap::Row_Bytes, byte % memmap::Row_Bytes);
    if (total >= 1 && total <= memmap::Chann_Count)
        s.Chann_Total = total;
}

void Option_Block_Default(ProgramState& s) {
    for (const auto& f : Option_Fields) {
        const int i = s.*f.offset;
        s.Mem_Image(memmap::Option_Rows.first + i / memmap::Row_Bytes, i % memmap::Row_Bytes) =
            f.defaultValue;
    }
}

} // namespace zepha
