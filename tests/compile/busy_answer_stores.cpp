// Whether a window's transfer runs is a flag the window names (its link's engine, or the window
// itself), which Exit and the host read from const paths: asking runs no code of the window. An
// answer of the window's own, which runs code the window stored (a function that captured the
// window and changes it), is refused: there is no answer to override.
#include "platform/form.h"

#include <functional>

namespace zepha {

class BusyWindow : public Form, public BusySource {
    Q_OBJECT

public:
    BusyWindow(const QString& name, FormHost& host) : Form(name, host) { setBusySource(this); }
    ~BusyWindow() override { setBusySource(nullptr); }
    void Command_read_Click() {
        if (!answer_())
            setBusy(true);
    }
#ifdef ZEPHA_REFUSED
    bool busy() const override {
        return answer_();
    }
#endif

private:
    std::function<bool()> answer_ = [this] {
        ++asked_;
        return false;
    };
    int asked_ = 0;
};

} // namespace zepha

#include "busy_answer_stores.moc"
