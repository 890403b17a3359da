#pragma once

#include "platform/control.h"

namespace zepha::test {

// The user's mark set on a control without changing its value, as its setters "by user" set
// it: for tests that put back the marks a look at a window changed, or mark every control the
// user's before a fill.
struct UserMark {
    static void set(FillState& state) { state.markUserChange(); }
};

} // namespace zepha::test
