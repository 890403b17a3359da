#pragma once

#include "editors/tones/signal_rows.h"
#include "support/grid_clicks.h"
#include "support/radio_window_fixture.h"

#include "link/file_dialog.h"
#include "link/file_request.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace zepha::test {

// The started main window with a signalling editor open, its serial line leading to the emulated
// radio (which answers the editor's entry code with its 50-byte identification), under a virtual
// clock.
template <class Window> class SignalWindowTest : public RadioWindowTest {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        radio.altIdent = emulator::AltIdent::Ident50;
        w = open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        prompts.clear();
    }

    // Opens the editor as its menu entry does.
    virtual Window* open() = 0;

    // The editor closed and opened again: the new window talks over the line the main window
    // makes now.
    void reopen() {
        main->host().Unload(w->objectName());
        deleteClosedWindows();
        w = open();
        ASSERT_NE(w, nullptr);
    }

    // A click of one of the window's buttons; what it starts is the test's to run.
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // What a Write or a Save would send now, row by row.
    SignalRows stageRows() const {
        const auto& t = w->stage();
        SignalRows rows(static_cast<std::size_t>(t.rows));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < 16; ++c)
                rows[r][c] = t(static_cast<int>(r), static_cast<int>(c));
        return rows;
    }
    std::vector<int> stageRow(int r) const {
        const SignalRow row = stageRows()[static_cast<std::size_t>(r)];
        return {row.begin(), row.end()};
    }

    // Reads the radio with the window's Read button, to its end.
    void readRadio() {
        click(w->Command_read);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_EQ(promptTexts().back(), "Complete reading the data from transceiver.");
        prompts.clear();
    }

    // Bytes of the area as (row, byte) pairs.
    using Bytes = std::vector<std::pair<int, int>>;
    static Bytes span(int row, int first, int count) {
        Bytes out;
        for (int c = first; c < first + count; ++c)
            out.push_back({row, c});
        return out;
    }
    static Bytes plus(Bytes a, const Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // What a Write would send differs from `before` in one or more of `bytes`, and in no other.
    ::testing::AssertionResult storedOnly(const SignalRows& before, const Bytes& bytes) const {
        const SignalRows now = stageRows();
        bool changed = false;
        for (std::size_t r = 0; r < now.size(); ++r)
            for (std::size_t c = 0; c < 16; ++c) {
                if (now[r][c] == before[r][c])
                    continue;
                const std::pair<int, int> at{static_cast<int>(r), static_cast<int>(c)};
                if (std::find(bytes.begin(), bytes.end(), at) == bytes.end())
                    return ::testing::AssertionFailure() << "row " << r << " byte " << c;
                changed = true;
            }
        return changed ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure() << "nothing stored";
    }

    // Chooses the name in the file dialog the editor's button opened, and waits for the
    // editor's poll to serve the request.
    void confirm(const QString& dialog, const QString& folder, const char* name) {
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Opener(), w->objectName());
        d->Dir1->setPath(folder);
        d->Text1->setText(QString::fromLatin1(name));
        d->Command_enter->click();
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return state->File_Open_Req == 0 && state->File_Save_Req == 0;
        })) << "the editor's poll serves the request by itself";
    }

    Window* w = nullptr;
};

inline const QString Busy_Message = QStringLiteral("Read-write operating with transceiver .");

} // namespace zepha::test
