// A window's show (a const member) gets no MDI area from its host: Qt's const members of an area
// still give its windows and the main window, and so all the program's state. A handler, which
// may change things, gets the area.
#include "platform/form.h"
#include "platform/form_host.h"

namespace zepha {

class ArrangingWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void arrange() { host().mdiArea().tileSubWindows(); }
    void showData() const override {
        (void)host().ScaleWidth();
#ifdef ZEPHA_REFUSED
        (void)host().mdiArea().window();
#endif
    }
};

} // namespace zepha

#include "area_from_show.moc"
