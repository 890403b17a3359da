// The signalling file of both signalling editors.
#include "signal_editors.h"

#include "support/file_requests.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace zepha::test {
namespace {

template <class Editor> class SignalEditorFile : public Editor, protected TempFolder {
protected:
    void SetUp() override {
        Editor::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void serve(FileRequest request, const char* name) {
        raiseFor(*this->state, request, path(name), this->w);
        this->w->Timer4_Timer();
    }
};
TYPED_TEST_SUITE(SignalEditorFile, SignalEditors, SignalEditorNames);

// The bytes no control shows go out in a save as the file that was opened gave them.
TYPED_TEST(SignalEditorFile, BytesTheEditorDoesNotUseSurviveAFile) {
    SignalRows rows = TypeParam::defaultRows();
    TypeParam::markUnused(rows);
    writeAll(this->path("in.dat"), fileText(rows));

    this->serve(FileRequest::Open, "in.dat");
    EXPECT_EQ(this->stageRows(), rows);
    this->serve(FileRequest::Save, "out.dat");
    EXPECT_EQ(readAll(this->path("out.dat")), fileText(rows));
}

} // namespace
} // namespace zepha::test
