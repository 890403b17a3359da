// Whether a window's transfer runs is answered by a const member of what the window names (its
// link, or the window itself), and Exit and the host ask it from const paths: an answer that
// starts a transfer, or changes anything else of the window, is refused.
#include "platform/form.h"

namespace zepha {

class BusyWindow : public Form, public BusySource {
    Q_OBJECT

public:
    BusyWindow(const QString& name, FormHost& host) : Form(name, host) { setBusySource(this); }
    ~BusyWindow() override { setBusySource(nullptr); }
    void startTransfer() { running_ = true; }
    bool busy() const override {
#ifdef ZEPHA_REFUSED
        startTransfer();
#endif
        return running_;
    }

private:
    bool running_ = false;
};

} // namespace zepha

#include "busy_answer_stores.moc"
