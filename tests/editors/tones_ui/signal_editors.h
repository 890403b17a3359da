#pragma once

#include "editors/five_tone_ui/five_tone_window_fixture.h"
#include "editors/two_tone_ui/two_tone_window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

// The two signalling editors, for the tests that hold for both: each one's window fixture, which
// says where its area lies and what a new window sends of it.

namespace zepha::test {

using SignalEditors = ::testing::Types<TwoToneWindowTest, FiveToneWindowTest>;

struct SignalEditorNames {
    template <class Fixture> static std::string GetName(int) {
        return std::is_same_v<Fixture, TwoToneWindowTest> ? "TwoTone" : "FiveTone";
    }
};

} // namespace zepha::test
