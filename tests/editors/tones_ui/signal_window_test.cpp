// What both signalling windows bind: every control that shows a field, each once.
#include "signal_editors.h"

#include "support/bound_controls.h"

namespace zepha::test {
namespace {

template <class Editor> class SignalEditorWindow : public Editor {};
TYPED_TEST_SUITE(SignalEditorWindow, SignalEditors, SignalEditorNames);

// Every control that shows a field is bound once, and a read fills each (every grid cell) with
// data; what a Write would send then is what the radio holds. That each stores its own field
// when changed is each window's own test.
TYPED_TEST(SignalEditorWindow, EveryFieldIsBoundAndFilledByARead) {
    const std::vector<QWidget*> bound = this->w->boundControls();
    EXPECT_TRUE(everyControlBound(*this->w, bound, TypeParam::unbound()));

    SignalRows area = TypeParam::defaultRows();
    TypeParam::markUnused(area);
    putRows(this->radio.memory(), TypeParam::Area, area);
    ASSERT_NO_FATAL_FAILURE(this->readRadio());
    EXPECT_TRUE(allHoldData(bound));
    EXPECT_EQ(this->stageRows(), area);
}

} // namespace
} // namespace zepha::test
