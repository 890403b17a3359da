#pragma once

#include "shell/file_request_list.h"
#include "shell/table.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zepha {

// Radio bytes are held in 16-bit cells so that a table can also hold what a data file brings in
// before it is checked. Flags hold -1 for true and 0 for false.
using Int16 = std::int16_t;
using Byte = std::uint8_t;

constexpr Int16 True_Flag = -1;
constexpr Int16 False_Flag = 0;

// A band of frequencies in MHz: low its lowest whole MHz, high one above its highest.
struct MhzRange {
    double low = 0;
    double high = 0;
    bool operator==(const MhzRange&) const = default;
};

// The radio memory image: rows 0..600, columns 0..50 (columns 0..15 hold radio bytes).
using MemImage = Table<Int16, 601, 51>;
// Reply frames of one transfer: one frame per row, byte k of the frame in column k.
using RxTable = Table<Int16, 201, 71>;
using RxNameTable = Table<Int16, 101, 71>;
// The calibration block: rows and columns 0..16, of which 0..15 hold bytes.
using AdjTable = Table<Int16, 17, 17>;
using ByteTable16 = Table<Int16, 16, 16>;
using TextTable16 = Table<std::string, 16, 16>;

// Everything that more than one window uses: one object, made at start and handed to every
// window. Start values are all zero; initStartupState() gives the program's start values.
//
// Reply frames are not here: each transfer keeps its replies in a table of its own, so that no
// window can clear or shift another window's replies.
struct ProgramState {
    // --- Radio data ---
    MemImage Mem_Image;
    AdjTable Adj_Data;
    AdjTable Adj_Def;

    // --- Link state ---
    Int16 Comm_Port = 0;                   // 1..8: COM1..COM8
    std::array<Byte, 10> Comm_Handshake{}; // bytes 0..7 used
    Byte Addr_Base_Hi = 0;
    Byte Addr_Base_Lo = 0;
    Int16 Port_Err = False_Flag;
    Int16 Blk_Toggle = False_Flag;

    // --- File hand-off and window state ---
    std::string File_Name;
    Int16 File_Open_Req = False_Flag;
    Int16 File_Save_Req = False_Flag;
    Int16 Adj_Open_Req = False_Flag;
    Int16 Adj_Save_Req = False_Flag;
    std::vector<PendingFileRequest> File_Requests; // chosen, not yet served, oldest first
    Int16 Chann_Loaded = False_Flag;
    Int16 Option_Loaded = False_Flag;
    Int16 Dtmf_Loaded = False_Flag;
    Int16 Comm_Read_Loaded = False_Flag;
    Int16 Comm_Write_Loaded = False_Flag;

    // --- Settings and limits ---
    Int16 Lang_Chn = 0; // 0 English, -1 Chinese
    Int16 Model_Index = 0;
    Int16 Chann_Total = 0; // 1..128
    // Three kinds of frequency range, each with its own writers (shell/frequency.h and, for the
    // VFO sides, editors/options/vfo_rules.h).
    //
    // MHz, both included: the range of a typed channel frequency, which the alternative option
    // editors also work in (their default frequencies and limits, and their checks). The model's
    // band at start-up and from the model dialog; the band of the row whose cell editor the
    // channel editor opens; an identification a transfer accepts gives the radio's band A.
    double Freq_Low = 0;
    double Freq_High = 0;
    // MHz, the highs one above the band's last whole MHz: the radio's two bands, VHF and UHF at
    // start-up, then what the options editor's band lists choose or an identification reports.
    // The FM editor's band-limit boxes are checked against them.
    double Band_A_Low = 0;
    double Band_A_High = 0;
    double Band_B_Low = 0;
    double Band_B_High = 0;
    // The band each VFO side's frequency is checked against in the options editor: the band
    // the side's record names, as its band list gives it, and for side A after the options
    // editor's own read, the radio's band A as that read's identification reported it.
    MhzRange vfoBandA;
    MhzRange vfoBandB;
    // The item each side's band list holds as its choice (0 VHF, 1 UHF): the band the side's
    // record named when the program last took it (start-up, the user's choice, Default, a read,
    // a file load), so that a read or a file load can tell whether it changes the choice.
    std::array<int, 2> vfoBandChoice{};

    // --- Tables built at start-up ---
    std::array<std::string, 11> Model_Name{};
    Table<Int16, 11, 2> Model_Band;
    std::array<std::string, 2301> Tone_Name{}; // items 0..260
    std::array<std::string, 2301> Tone_List{}; // items 0..2210
    ByteTable16 Tone_Rows;
    TextTable16 Tone5_Freq;
    ByteTable16 Tone5_Hz_L;
    ByteTable16 Tone5_Hz_H;
    ByteTable16 Tone5_Period_L;
    ByteTable16 Tone5_Period_H;
    double Tone2_Ratio = 0; // ms per tick of the radio's tone-period counter
    Byte BCD_AB = 0;
    Byte BCD_CD = 0;
    Byte BCD_EF = 0;
    Byte BCD_GH = 0;

    // Option offsets: the byte number of each option field in the 64-byte option block.
    Int16 Opt_Offset_tdr = 0;
    Int16 Opt_Offset_01 = 0;
    Int16 Opt_Offset_Tdr_ab = 0;
    Int16 Opt_Offset_03 = 0;
    Int16 Opt_Offset_sql = 0;
    Int16 Opt_Offset_05 = 0;
    Int16 Opt_Offset_tot = 0;
    Int16 Opt_Offset_save = 0;
    Int16 Opt_Offset_vox = 0;
    Int16 Opt_Offset_09 = 0;
    Int16 Opt_Offset_10 = 0;
    Int16 Opt_Offset_11 = 0;
    Int16 Opt_Offset_12 = 0;
    Int16 Opt_Offset_13 = 0;
    Int16 Opt_Offset_abr = 0;
    Int16 Opt_Offset_Beep = 0;
    Int16 Opt_Offset_voice = 0;
    Int16 Opt_Offset_17 = 0;
    Int16 Opt_Offset_dtmfst = 0;
    Int16 Opt_Offset_19 = 0;
    Int16 Opt_Offset_sc_rev = 0;
    Int16 Opt_Offset_ptt_id = 0;
    Int16 Opt_Offset_ptt_lt = 0;
    Int16 Opt_Offset_MDF_A = 0;
    Int16 Opt_Offset_MDF_B = 0;
    Int16 Opt_Offset_bcl = 0;
    Int16 Opt_Offset_Autolk = 0;
    Int16 Opt_Offset_27 = 0;
    Int16 Opt_Offset_28 = 0;
    Int16 Opt_Offset_29 = 0;
    Int16 Opt_Offset_30 = 0;
    Int16 Opt_Offset_AL_Mode = 0;
    Int16 Opt_Offset_32 = 0;
    Int16 Opt_Offset_Flags = 0;
    Int16 Opt_Offset_43 = 0;
    Int16 Opt_Offset_Work_Mode = 0;
    Int16 Opt_Offset_Lock = 0;
    Int16 Opt_Offset_chann_total = 0;
    Int16 Opt_Offset_menu_pwd1 = 0;
    Int16 Opt_Offset_menu_pwd2 = 0;
    Int16 Opt_Offset_menu_pwd3 = 0;
    Int16 Opt_Offset_menu_pwd4 = 0;
    Int16 Opt_Offset_menu_pwd5 = 0;
    Int16 Opt_Offset_menu_pwd6 = 0;
    Int16 Opt_Offset_Rx_Lo_H = 0;
    Int16 Opt_Offset_Rx_Lo_L = 0;
    Int16 Opt_Offset_Rx_Hi_H = 0;
    Int16 Opt_Offset_Rx_Hi_L = 0;
    Int16 Opt_Offset_Tx_Lo_H = 0;
    Int16 Opt_Offset_Tx_Lo_L = 0;
    Int16 Opt_Offset_Tx_Hi_H = 0;
    Int16 Opt_Offset_Tx_Hi_L = 0;

    // --- Texts ---
    std::string Soft_Ver;
    std::string About_Title;
    std::string About_Version;
    std::string About_Desc;
    std::string About_Disclaimer;
    std::string About_Ok_Caption;
    std::string About_SysInfo_Caption;
    std::array<std::string, 4> Resp_Name{};
    std::array<std::string, 9> Call_Type_Name{};

    bool chinese() const { return Lang_Chn != 0; }
};

} // namespace zepha
