#pragma once

// The words of the lists that the options editor and the alternative option editors hold
// alike, item for item. Item n of a list is what the radio means by value n, so the order is
// part of the data format. A list whose items differ in one editor (another Chinese, more or
// fewer items) stays in that editor's lists file.

namespace zepha::option_items {

inline constexpr const char* Off_En[] = {"OFF"};
inline constexpr const char* Voice_En[] = {"OFF", "English", "Chinese"};
inline constexpr const char* Dtmfst_En[] = {
    "OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone", "KB DTMFST + Send ANI DTMFST"};
inline constexpr const char* Sc_Rev_En[] = {"TO", "CO", "SE"};
inline constexpr const char* Sc_Rev_Cn[] = {"时间", "载波", "搜索"};
inline constexpr const char* Ptt_Id_En[] = {"OFF", "BOT", "EOT", "BOTH"};
inline constexpr const char* Mdf_En[] = {"Channel", "Channel+Name", "Channel+Frequency"};
inline constexpr const char* Mdf_Cn[] = {"信道号", "信道名称+信道号", "频率+信道号"};

// A VFO side's lists.
inline constexpr const char* Step[] = {"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ",
                                       "25.00 KHZ"};
inline constexpr const char* Sft_D_En[] = {"OFF", "+", "-"};
inline constexpr const char* Spmute_En[] = {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"};
inline constexpr const char* Optsig_En[] = {"OFF", "DTMF"};
inline constexpr const char* Txp_En[] = {"HIGH", "LOW"};
inline constexpr const char* Wn_En[] = {"WIDE", "NARROR"};

} // namespace zepha::option_items
