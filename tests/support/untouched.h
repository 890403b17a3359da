#pragma once

#include "app/mdi_main.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/form_comm_read.h"
#include "support/qt_test.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Bytes that go through the program untouched: the whole-radio read and write and the data files
// as the user meets them, and what the radio or the file then holds.

namespace zepha::test {

// Reads or writes the whole radio: the shortcut where the keyboard focus is, the window's own
// button, the transfer run to its end on the virtual clock, and Cancel to close the window.
[[nodiscard]] inline ::testing::AssertionResult
wholeRadio(MDImain& main, emulator::VirtualClock& clock, bool write) {
    QWidget* keys = keyboardTarget();
    if (keys == nullptr)
        return ::testing::AssertionFailure() << "no window is active";
    QTest::keySequence(keys, QKeySequence(Qt::CTRL | (write ? Qt::Key_W : Qt::Key_R)));
    CommWindow* window = nullptr;
    CommandButton* start = nullptr;
    if (write) {
        auto* w = main.host().form<Form_Comm_Write>(forms::Form_Comm_Write);
        window = w;
        start = w != nullptr ? w->Command_Write : nullptr;
    } else {
        auto* r = main.host().form<Form_Comm_Read>(forms::Form_Comm_Read);
        window = r;
        start = r != nullptr ? r->Command_read : nullptr;
    }
    if (window == nullptr)
        return ::testing::AssertionFailure() << "the shortcut opened no window";
    QTest::mouseClick(start, Qt::LeftButton);
    if (!clock.runUntilIdle() || !QTest::qWaitFor([window] { return !window->busy(); }))
        return ::testing::AssertionFailure() << "the transfer does not end";
    QTest::mouseClick(window->Command_Cancel, Qt::LeftButton);
    return ::testing::AssertionSuccess();
}

// What the radio holds after a read of `before` and a write with no control changed: every byte
// as it was, but for the repairs the program makes of the radio's own state. The channel editor
// has shown every channel. The current-channel repair is the test's to add where it changes
// anything.
inline emulator::Memory untouchedAfterWrite(const emulator::Memory& before) {
    emulator::Memory m = before;
    constexpr int Names = 0x1000;
    for (int n = 0; n < 128; ++n) {
        if (before[static_cast<std::size_t>(16 * n)] != 0xFF)
            continue;
        // An empty channel's name is emptied with it. Its rows go out as the short frame, which
        // writes their first byte; channel 0's rows go out whole.
        const int bytes = n == 0 ? 16 : 1;
        for (int i = 0; i < bytes; ++i) {
            m[static_cast<std::size_t>(16 * n + i)] = 0xFF;
            m[static_cast<std::size_t>(Names + 16 * n + i)] = 0xFF;
        }
    }
    // The row at 0x1800 is not read; it goes out as start-up left it in the image, empty.
    m[0x1800] = 0xFF;
    return m;
}

// Every byte of the radio against the bytes it should hold.
inline ::testing::AssertionResult sameRadio(const emulator::Memory& got,
                                            const emulator::Memory& want) {
    std::ostringstream out;
    int differ = 0;
    for (std::size_t a = 0; a < got.size(); ++a) {
        if (got[a] == want[a])
            continue;
        if (differ++ < 16)
            out << std::hex << " 0x" << a << ": " << int(got[a]) << " not " << int(want[a]) << ";";
    }
    if (differ == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::dec << differ << " bytes differ:" << out.str();
}

// A data file as a person could type it: one line per row of 16 bytes of the radio from address
// 0 on, each value between blanks, CR LF at the end of each line.
inline std::string dataFileText(const emulator::Memory& m, int rows) {
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 16; ++c)
            text += " " + std::to_string(m[static_cast<std::size_t>(16 * r + c)]) + " ";
        text += "\r\n";
    }
    return text;
}

// The numbers of a data file's text, in order.
inline std::vector<int> dataFileValues(const std::string& text) {
    std::vector<int> values;
    std::istringstream in(text);
    int v = 0;
    while (in >> v)
        values.push_back(v);
    return values;
}

// The first `rows` rows of the radio's memory as the values of a data file.
inline std::vector<int> memoryValues(const emulator::Memory& m, int rows) {
    return std::vector<int>(m.begin(), m.begin() + 16 * rows);
}

} // namespace zepha::test
