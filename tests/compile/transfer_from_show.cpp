// A window's show (a const member) reaches the parts the window owns (its link) only as const:
// starting a transfer from there is refused.
#include "platform/form.h"
#include "shell/data_ref.h"

#include <memory>

namespace zepha {

class Link {
public:
    bool busy() const { return busy_; }
    void read() { busy_ = true; }

private:
    bool busy_ = false;
};

class LinkedWindow : public Form {
    Q_OBJECT

public:
    LinkedWindow(const QString& name, FormHost& host)
        : Form(name, host), link_(std::make_unique<Link>()) {}
    void showData() const override {
        (void)link_->busy();
#ifdef ZEPHA_REFUSED
        link_->read();
#endif
    }

private:
    Owned<Link> link_;
};

} // namespace zepha

#include "transfer_from_show.moc"
