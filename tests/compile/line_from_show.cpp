// A window's show (a const member) reaches the main window only as const, and through a const
// main window the services of the link give no serial line: a show cannot make and open one. A
// handler can.
#include "link/program_frame.h"
#include "platform/form.h"
#include "shell/data_ref.h"

namespace zepha {

class PortWindow : public Form {
    Q_OBJECT

public:
    PortWindow(FormHost& host, ProgramFrame& main)
        : Form(QStringLiteral("port"), host), main_(main) {}
    void connectPort() {
        if (main_->linkServices().makeLine)
            (void)main_->linkServices().makeLine()->open(1);
    }
    void showData() const override {
        (void)main_->state().chinese();
#ifdef ZEPHA_REFUSED
        (void)main_->linkServices().makeLine()->open(1);
#endif
    }

private:
    DataRef<ProgramFrame> main_;
};

} // namespace zepha

#include "line_from_show.moc"
