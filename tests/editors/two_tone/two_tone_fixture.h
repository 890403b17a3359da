#pragma once

#include "app/startup.h"
#include "editors/two_tone/two_tone_block.h"

#include <gtest/gtest.h>

#include <vector>

namespace zepha::two_tone {

// The program's start state, and a stage row's sixteen bytes as numbers.
class TwoToneCore : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }

    static std::vector<int> row(const Tone2Stage& t, int r) {
        std::vector<int> v;
        for (int c = 0; c < 16; ++c)
            v.push_back(t(r, c));
        return v;
    }

    ProgramState s;
};

} // namespace zepha::two_tone
