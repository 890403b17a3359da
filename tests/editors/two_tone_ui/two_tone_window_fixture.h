#pragma once

#include "two_tone_rows.h"

#include "editors/tones/signal_window_fixture.h"

#include "editors/two_tone/frm_2tone.h"

#include <QHeaderView>
#include <QTabBar>
#include <QTest>

#include <vector>

namespace zepha::test {

// The two-tone editor's window tests.
class TwoToneWindowTest : public SignalWindowTest<frm_2tone> {
protected:
    frm_2tone* open() override {
        main->Open_2Tone_Editor();
        return main->host().form<frm_2tone>(forms::frm_2tone);
    }

    // Types into the encode cell's editor.
    void typeEncode(int r, int c, const QString& typed) {
        clickCell(w->MSF_Encode, r, c);
        ASSERT_TRUE(w->Text_Encode->isVisible()) << "no editor over " << r << "," << c;
        QTest::keyClick(w->Text_Encode, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            QTest::keyClick(w->Text_Encode, Qt::Key_Backspace);
        else
            QTest::keyClicks(w->Text_Encode, typed);
    }
    // A choice in the open decode picker, as the user makes it.
    void choose(const QString& item) {
        ComboBox* combo = w->Combo_Decode;
        ASSERT_TRUE(combo->isVisible());
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

    std::vector<QString> encRow(int r) const {
        return {w->MSF_Encode->TextMatrix(r, 1), w->MSF_Encode->TextMatrix(r, 2)};
    }
    std::vector<QString> decRow(int r) const {
        std::vector<QString> v;
        for (int c = 1; c <= 12; ++c)
            v.push_back(w->MSF_Decode->TextMatrix(r, c));
        return v;
    }
    std::vector<QString> boxes() const {
        return {w->Text_A->Text(), w->Text_B->Text(), w->Text_C->Text(), w->Text_D->Text()};
    }
    // Decode code `code`'s tone i (0..3 for A..D) in hertz, as a Write would send it.
    int stagedTone(int code, int i) const {
        const two_tone::Tone2Stage& t = w->stage();
        return t(32 + code, 2 * i) + 256 * t(32 + code, 2 * i + 1);
    }

    // What the tests of both signalling editors ask of each (see tests/editors/tones_ui).

    // The area a Write sends, from where, and what a new window sends of it.
    static constexpr int Area = two_tone::Base_Address;
    static constexpr int Rows = two_tone::Stage_Rows;
    static SignalRows defaultRows() { return twoToneDefaultRows(); }
    static void markUnused(SignalRows& rows) { markTwoToneUnused(rows); }
    // The controls that show no field: the in-cell editors.
    static QStringList unbound() { return {"Text_Encode", "Combo_Decode"}; }
    // An edit of a code that Default would set back, taken.
    void editADefaultCode() {
        typeEncode(1, 1, "999");
        clickCell(w->MSF_Encode, 2, 1);
        ASSERT_EQ(w->MSF_Encode->TextMatrix(1, 1), "999.0");
    }
};

inline const QString Range_Message = QStringLiteral("Frequency range 300Hz to 3000Hz");

} // namespace zepha::test
