#pragma once

#include "support/main_window_fixture.h"

#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"

#include <memory>
#include <vector>

namespace zepha::test {

// The started main window whose windows reach the emulated radio on their serial port, under a
// virtual clock. Set portPresent to false for a missing port.
class RadioWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        main->setLinkServices({[this] {
                                   auto line =
                                       std::make_unique<emulator::EmulatedLine>(radio, clock);
                                   line->present = portPresent;
                                   lines.push_back(line.get());
                                   return line;
                               },
                               &clock});
    }

    // The bytes into the radio's memory from address on.
    void putRadio(int address, const std::vector<int>& bytes) {
        for (int b : bytes)
            radio.memory()[static_cast<std::size_t>(address++)] = static_cast<std::uint8_t>(b);
    }

    emulator::EmulatedRadio radio;
    emulator::VirtualClock clock;
    bool portPresent = true;
    std::vector<emulator::EmulatedLine*> lines; // every line a window opened, oldest first
};

} // namespace zepha::test
