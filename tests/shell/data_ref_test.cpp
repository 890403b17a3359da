// A window's hold on the data: its handlers write through it, its show path (const members) only
// reads, and the data passes on from a const hold only as const. The compiler keeps to it.
#include "shell/data_ref.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace zepha {
namespace {

struct Data {
    int value = 0;
};
using Ref = DataRef<Data>;

static_assert(std::is_same_v<decltype(std::declval<const Ref&>().operator->()), const Data*>);
static_assert(std::is_same_v<decltype(*std::declval<const Ref&>()), const Data&>);
static_assert(std::is_convertible_v<const Ref&, const Data&>);
static_assert(!std::is_convertible_v<const Ref&, Data&>,
              "a show cannot hand the data on to a store");
static_assert(std::is_convertible_v<Ref&, Data&>);

TEST(DataRef, HandlersWriteThroughItAndAConstHoldOnlyReads) {
    Data d;
    Ref r(d);
    r->value = 3;
    EXPECT_EQ(d.value, 3);
    const Ref& shown = r;
    EXPECT_EQ(shown->value, 3);
    Data& same = r;
    EXPECT_EQ(&same, &d);
}

} // namespace
} // namespace zepha
