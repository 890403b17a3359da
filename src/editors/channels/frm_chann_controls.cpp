// Where the channel window puts its controls, and how wide its grid's columns are. What the
// window does is in frm_chann.cpp.

#include "editors/channels/frm_chann.h"

#include "shell/memory_map.h"

#include <QResizeEvent>

#include <algorithm>

namespace zepha {

using namespace chann;

// --- Layout ---

void frm_chann::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    placeControls();
}

void frm_chann::placeControls() {
    const int w = width();
    const int h = height();
    const int margin = 6;
    const int buttonW = 96;
    const int buttonH = 28;
    const int gridW = static_cast<int>(w / 1.03);
    const int bottom = h - margin - buttonH;
    MSF_Chann->setGeometry((w - gridW) / 2, margin, gridW, std::max(0, bottom - 2 * margin));
    Command_close->setGeometry(w - margin - buttonW, bottom, buttonW, buttonH);
    Command_Clear->setGeometry(w - 2 * (margin + buttonW), bottom, buttonW, buttonH);
    Command_Write->setGeometry(w - 3 * (margin + buttonW), bottom, buttonW, buttonH);
    Command_read->setGeometry(w - 4 * (margin + buttonW), bottom, buttonW, buttonH);
    const int progressW = std::max(0, w / 3);
    ProgressBar1->setGeometry((w - gridW) / 2, bottom + buttonH / 4, progressW, buttonH / 2);
    Label_tr_count->setGeometry((w - gridW) / 2 + progressW + margin, bottom,
                                std::max(0, w - 4 * (margin + buttonW) - progressW - 2 * margin),
                                buttonH);
}

void frm_chann::fitColumns() {
    // Each column at least as wide as the widest text its cells can show: the last channel
    // number, the longest frequency, each item of a pick list, a name of the widest character.
    MSF_Chann->fitColWidth(Col_Number, {QString::number(memmap::Chann_Count - 1)});
    const QString freq = qs(Cov_Freq(0x99, 0x99, 0x99, 0x99));
    MSF_Chann->fitColWidth(Col_Rx_Freq, {freq});
    MSF_Chann->fitColWidth(Col_Tx_Freq, {freq});
    for (int c = Col_Band; c < Col_Count; ++c) {
        QStringList items;
        for (const std::string& item : Chann_Col_List(state(), c))
            items << qs(item);
        MSF_Chann->fitColWidth(c, items);
    }
    QStringList names;
    for (const QChar ch : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        names << QString(Name_Chars, ch);
    MSF_Chann->fitColWidth(Col_Name, names);
}

} // namespace zepha
