#pragma once

#include "five_tone_rows.h"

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
    // Decode code `code`'s masks, actions and group-call positions of frames 1-3, as a Write
    // would send them.
    std::vector<int> stagedMasks(int code) const {
        const std::vector<int> row = stageRow(128 + code);
        return {row.begin() + 8, row.begin() + 14};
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

    // What the tests of both signalling editors ask of each (see tests/editors/tones_ui).

    // The area a Write sends, from where, and what a new window sends of it.
    static constexpr int Area = five_tone::Write_Base;
    static constexpr int Rows = five_tone::Stage_Rows;
    static SignalRows defaultRows() { return fiveToneDefaultRows(); }
    static void markUnused(SignalRows& rows) { markFiveToneUnused(rows); }
    // The controls that show no field: the in-cell editors, and the standard whose tones show.
    static QStringList unbound() {
        return {"Combo_edit",   "Combo_stxh",  "Text_Encode",
                "Combo_Encode", "Text_Decode", "Combo_Decode"};
    }
    // An edit of a code that Default would set back, taken.
    void editADefaultCode() {
        clickTab(w->TabStrip1, 2);
        typeEncode(1, 1, "99999");
        clickCell(w->MSF_Encode, 2, 1);
        ASSERT_EQ(w->MSF_Encode->TextMatrix(1, 1), "99999");
    }
};

inline const QString Enc_Length = QStringLiteral("Encode Digit is 5 Bits.");
inline const QString Dec_Length = QStringLiteral("Decode Digit is 5 Bits.");
inline const QString Bad_Digit = QStringLiteral("Group Digits only by 0 to 9 and A to F.");

} // namespace zepha::test
