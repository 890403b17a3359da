#pragma once

// What the options window's two files share: frm_option.cpp (its rules and handlers) and
// frm_option_controls.cpp (its controls).

#include <QString>

#include <string>

namespace zepha::option_window {

inline QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace zepha::option_window
