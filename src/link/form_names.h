#pragma once

#include <QString>

#include <initializer_list>

namespace zepha {

// Names under which the program's windows are registered with the form host.
namespace forms {
inline const QString Form_setup = QStringLiteral("Form_setup");
inline const QString Form_type = QStringLiteral("Form_type");
inline const QString frmAbout = QStringLiteral("frmAbout");
inline const QString frm_chann = QStringLiteral("frm_chann");
inline const QString frm_option = QStringLiteral("frm_option");
inline const QString frm_dtmf = QStringLiteral("frm_dtmf");
inline const QString frm_Adj_Txp = QStringLiteral("frm_Adj_Txp");
inline const QString frm_FM = QStringLiteral("frm_FM");
inline const QString frm_2tone = QStringLiteral("frm_2tone");
inline const QString frm_5tone = QStringLiteral("frm_5tone");
inline const QString frm_Adj_Mod = QStringLiteral("frm_Adj_Mod");
inline const QString frm_Adj_Tune = QStringLiteral("frm_Adj_Tune");
inline const QString Form_Comm_Read = QStringLiteral("Form_Comm_Read");
inline const QString Form_Comm_Write = QStringLiteral("Form_Comm_Write");
inline const QString Form_open_chann = QStringLiteral("Form_open_chann");
inline const QString Form_save_chann = QStringLiteral("Form_save_chann");
inline const QString Form_open_menu = QStringLiteral("Form_open_menu");
inline const QString Form_save_menu = QStringLiteral("Form_save_menu");
inline const QString Form_open_sig = QStringLiteral("Form_open_sig");
inline const QString Form_save_sig = QStringLiteral("Form_save_sig");
inline const QString Form_open_adj = QStringLiteral("Form_open_adj");
inline const QString Form_save_adj = QStringLiteral("Form_save_adj");
// The editors that show the image a whole-radio Write or File > Save sends, the options editor
// first (the channel editor's rows follow the channel count).
inline const std::initializer_list<QString> Image_Editors = {frm_option, frm_dtmf, frm_chann};
} // namespace forms

} // namespace zepha
