// A window's show (a const member) reaches the other windows only as const, through its host: a
// store into another window from there is refused.
#include "platform/form.h"
#include "platform/form_host.h"

namespace zepha {

class OtherWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void storeSomething() { ++stored_; }
    int stored() const { return stored_; }

private:
    int stored_ = 0;
};

class ShowingWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void showData() const override {
        if (const auto* other = host().form<OtherWindow>(QStringLiteral("other")))
            (void)other->stored();
#ifdef ZEPHA_REFUSED
        host().form<OtherWindow>(QStringLiteral("other"))->storeSomething();
#endif
    }
};

} // namespace zepha

#include "store_through_host.moc"
