// A binding's show is a plain function of what it is given: one that captures (the window, a
// control, a variable) is refused.
#include "platform/bindings.h"

namespace zepha {

struct Record {
    int channel = 0;
};

void bindChannel(Bindings<Record>& fields, ComboBox& list) {
    [[maybe_unused]] int offset = 1;
#ifdef ZEPHA_REFUSED
    fields.bindItem(
        &list, [offset](const Record& r) { return r.channel + offset; },
        [](Record& r, const int& item) { r.channel = item; });
#else
    fields.bindItem(
        &list, [](const Record& r) { return r.channel; },
        [](Record& r, const int& item) { r.channel = item; });
#endif
}

} // namespace zepha
