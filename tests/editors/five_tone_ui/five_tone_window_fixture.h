#pragma once

#include "editors/tones/signal_window_fixture.h"

#include "editors/five_tone/frm_5tone.h"

#include <QHeaderView>
#include <QTabBar>
#include <QTest>

#include <vector>

namespace zepha::test {

// The five-tone editor's window tests.
class FiveToneWindowTest : public SignalWindowTest<frm_5tone> {
protected:
    frm_5tone* open() override {
        main->Open_5Tone_Editor();
        return main->host().form<frm_5tone>(forms::frm_5tone);
    }

    // Opens the code box over the cell and types into it, replacing what it showed.
    static void typeCode(Grid* g, TextBox* box, int r, int c, const QString& typed) {
        clickCell(g, r, c);
        ASSERT_TRUE(box->isVisible()) << "no code box over " << r << "," << c;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed);
    }
    void typeEncode(int r, int c, const QString& typed) {
        typeCode(w->MSF_Encode, w->Text_Encode, r, c, typed);
    }
    void typeDecode(int r, int c, const QString& typed) {
        typeCode(w->MSF_Decode, w->Text_Decode, r, c, typed);
    }
    // A choice in an open picker, as the user makes it.
    static void choose(ComboBox* combo, const QString& item) {
        ASSERT_TRUE(combo->isVisible()) << combo->objectName().toStdString();
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

    static std::vector<QString> row(Grid* g, int r) {
        std::vector<QString> v;
        for (int c = 1; c < g->Cols(); ++c)
            v.push_back(g->TextMatrix(r, c));
        return v;
    }
    std::vector<int> stageRow(int r) {
        const five_tone::Tone5Stage& t = w->Pack_5tone();
        std::vector<int> v;
        for (int c = 0; c < 16; ++c)
            v.push_back(t(r, c));
        return v;
    }
    // The 27 action boxes, frame by frame: DISP, LED, CTRL, ALERT, then group positions 1-5.
    std::vector<int> boxes() const {
        std::vector<int> v;
        for (std::size_t f = 0; f < 3; ++f) {
            for (CheckBox* b : {w->Check_Disp[f], w->Check_Led[f], w->Check_Kz[f], w->Check_Ts[f]})
                v.push_back(b->Value());
            for (const auto& column : w->Check_zh)
                v.push_back(column[f]->Value());
        }
        return v;
    }
};

inline const QString Busy_Message = QStringLiteral("Read-write operating with transceiver .");
inline const QString Enc_Length = QStringLiteral("Encode Digit is 5 Bits.");
inline const QString Dec_Length = QStringLiteral("Decode Digit is 5 Bits.");
inline const QString Bad_Digit = QStringLiteral("Group Digits only by 0 to 9 and A to F.");

} // namespace zepha::test
