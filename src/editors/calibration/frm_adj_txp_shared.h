#pragma once

// What the calibration window's two files share: frm_adj_txp.cpp (its rules and handlers) and
// frm_adj_txp_controls.cpp (its controls).

#include <QString>

namespace zepha::adj_window {

// The tabs: caption, key, window caption and caption of the frame around the page.
struct TabText {
    const char* caption;
    const char* key;
    const char* window;
    const char* frame;
};
constexpr TabText Tabs[] = {
    {"发射功率（高）", "Adj_Txp_High", "发射功率调整（高功率）", "发射功率调整（高功率）"},
    {"发射功率（低）", "Adj_Txp_Low", "发射功率调整（低功率）", "发射功率调整（低功率）"},
    {"静噪调制", "Adj_Rece_Tune", "静噪、调制等参数编辑", "静噪调制"},
    {"频率范围", "Adj_Other", "频率范围", ""},
};

// The captions of the squelch page's frames, by band (adj::Vhf, adj::Uhf).
constexpr const char* Squelch_Frame[] = {"V 段静噪等级打开值", "U 段静噪等级打开值"};

inline QString u8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace zepha::adj_window
