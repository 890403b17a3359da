#pragma once

#include "support/radio_window_fixture.h"

#include "editors/dtmf/frm_dtmf.h"

#include <QTest>

#include <array>
#include <initializer_list>
#include <vector>

namespace zepha::test {

using Row = std::array<int, 16>;
constexpr int FF = 0xFF;

// The started main window, its windows reaching the emulated radio under a virtual clock; the
// DTMF editor opens from the Edit menu.
class DtmfWindowTest : public RadioWindowTest {
protected:
    frm_dtmf* open() {
        action("Dtmf_edit")->trigger();
        deleteClosedWindows();
        return main->host().form<frm_dtmf>(forms::frm_dtmf);
    }

    Row row(int r) const {
        Row out{};
        for (int c = 0; c < 16; ++c)
            out[static_cast<std::size_t>(c)] = state->Mem_Image(r, c);
        return out;
    }
    void setRow(int r, const Row& bytes) {
        for (int c = 0; c < 16; ++c)
            state->Mem_Image(r, c) = static_cast<Int16>(bytes[static_cast<std::size_t>(c)]);
    }
    void put(int r, int c, std::initializer_list<int> bytes) {
        for (int b : bytes)
            state->Mem_Image(r, c++) = static_cast<Int16>(b);
    }
    // Bytes c .. c + n - 1 of row r.
    std::vector<int> bytes(int r, int c, int n) const {
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(state->Mem_Image(r, c + i));
        return out;
    }
    void fillRows(int first, int last, int value) {
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 16; ++c)
                state->Mem_Image(r, c) = static_cast<Int16>(value);
    }

    // A click on a check box, where the user clicks it: on its box.
    static void tick(QWidget* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
};

} // namespace zepha::test
