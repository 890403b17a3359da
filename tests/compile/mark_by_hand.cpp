// Window code never sets the edited mark by hand: what Default and Clear set goes through the
// controls' own setters "by user", and the mark itself is the controls' alone.
#include "platform/check_box.h"
#include "platform/form.h"

namespace zepha {

class DefaultingWindow : public Form {
    Q_OBJECT

public:
    DefaultingWindow(const QString& name, FormHost& host) : Form(name, host) {}
    void Command_def_Click() {
        Check1.setValueByUser(1);
#ifdef ZEPHA_REFUSED
        Check1.markUserChange();
#endif
    }

private:
    CheckBox Check1{"Check1", this};
};

} // namespace zepha

#include "mark_by_hand.moc"
