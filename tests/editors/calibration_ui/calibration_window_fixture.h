#pragma once

#include "support/radio_window_fixture.h"

#include "app/named_openers.h"
#include "editors/calibration/frm_adj_txp.h"

#include <QProgressBar>

#include <vector>

namespace zepha::test {

// The started main window with the emulated radio on its serial port, under a virtual clock;
// the calibration window opens as `zepha --open calibration` opens it.
class CalibrationWindowTest : public RadioWindowTest {
protected:
    frm_Adj_Txp* open() {
        openNamed(*main, {QStringLiteral("calibration")});
        return main->host().form<frm_Adj_Txp>(forms::frm_Adj_Txp);
    }

    // Opens the window and keeps every value its progress bar takes.
    frm_Adj_Txp* openWatched() {
        frm_Adj_Txp* w = open();
        if (w != nullptr)
            QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                             [this](int v) { percents.push_back(v); });
        prompts.clear();
        return w;
    }

    std::vector<int> row(int r, int first = 0, int count = 16) const {
        std::vector<int> v;
        for (int c = first; c < first + count; ++c)
            v.push_back(state->Adj_Data(r, c));
        return v;
    }
    std::vector<int> radioBytes(int address, int count) const {
        std::vector<int> v;
        for (int i = 0; i < count; ++i)
            v.push_back(radio.memory()[static_cast<std::size_t>(address + i)]);
        return v;
    }

    std::vector<int> percents;
};

inline const QString Range_Message = QStringLiteral(" 输入数字范围为 0 - 255 ！");
inline const QString Busy_Message = QStringLiteral("Read-write operating with transceiver .");
inline const QString Close_Message =
    QStringLiteral("Read-write operating，don't close the window.,");

} // namespace zepha::test
