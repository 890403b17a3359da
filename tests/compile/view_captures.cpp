// A stage's view is a plain function of the stage and the context the window gives it: one that
// captures the window is refused.
#include "platform/staged_fields.h"

namespace zepha {

struct Rows {
    int cells[2] = {0, 0};
};
struct Page {
    const Rows& rows;
    int code;
};
struct PageSink {
    Rows& rows;
    int code;
};

class PagedWindow {
public:
    PagedWindow()
        : fields_(
              Rows{},
#ifdef ZEPHA_REFUSED
              [this](const Rows& rows, const int&) {
                  return Page{rows, code_};
              },
#else
              [](const Rows& rows, const int& code) {
                  return Page{rows, code};
              },
#endif
              [](Rows& rows, const int& code) {
                  return PageSink{rows, code};
              },
              code_) {
    }

private:
    int code_ = 0;
    StagedFields<Rows, Page, PageSink, int> fields_;
};

[[maybe_unused]] void makeOne() {
    PagedWindow window;
}

} // namespace zepha
