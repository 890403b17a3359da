#pragma once

#include "support/grid_clicks.h"
#include "support/radio_window_fixture.h"

#include <QTest>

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

    Window* w = nullptr;
};

} // namespace zepha::test
