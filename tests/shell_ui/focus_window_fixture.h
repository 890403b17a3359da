#pragma once

#include "app/mdi_main.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "support/answered_boxes.h"
#include "support/qt_test.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zepha::test {

// The started main window, shown and active on a real window system (run on Xvfb: see
// zepha_add_xvfb_test), with real message boxes that are answered, and its windows' serial
// lines leading to the emulated radio under a virtual clock.
class FocusWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = std::make_unique<MDImain>(state, boxes);
        main->setLinkServices(
            {[this] { return std::make_unique<emulator::EmulatedLine>(radio, clock); }, &clock});
        main->startUp(QSize(1024, 768));
        ASSERT_TRUE(showActive(*main));
    }
    void TearDown() override {
        main.reset();
        deleteClosedWindows();
    }

    // Keys where the keyboard focus is, as the user presses them.
    static void typeHere(const QString& keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, keys);
    }
    static void keyHere(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    }
    static void shortcutHere(const QKeySequence& keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keySequence(focus, keys);
    }

    // Clicks into a box and waits until it holds the focus.
    static bool focusInto(QWidget* box) {
        QTest::mouseClick(box, Qt::LeftButton);
        return QTest::qWaitFor([box] { return box->hasFocus(); });
    }

    ProgramState state;
    AnsweredBoxes boxes;
    emulator::EmulatedRadio radio;
    emulator::VirtualClock clock;
    std::unique_ptr<MDImain> main;
};

} // namespace zepha::test
