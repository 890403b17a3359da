#pragma once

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
    std::vector<int> stageRow(int r) {
        const two_tone::Tone2Stage& t = w->Pack_2tone();
        std::vector<int> v;
        for (int c = 0; c < 16; ++c)
            v.push_back(t(r, c));
        return v;
    }
};

inline const QString Range_Message = QStringLiteral("Frequency range 300Hz to 3000Hz");
inline const QString Busy_Message = QStringLiteral("Read-write operating with transceiver .");

} // namespace zepha::test
