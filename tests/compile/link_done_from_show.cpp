// What a window does when its transfer ends (the read completion replaces the window's data) is
// given to its link when the link is made, and only the link runs it: a window's show (a const
// member) cannot run it through the link, nor can anything else from outside the link.
#include "link/editor_link.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "shell/data_ref.h"

#include <memory>

namespace zepha {

class TransferWindow : public Form {
    Q_OBJECT

public:
    TransferWindow(FormHost& host, ProgramFrame& main) : Form(QStringLiteral("transfer"), host) {
        link_ = std::make_unique<EditorLink>(
            *this, main, link::LinkProfile{}, *bar_, *label_, EditorLink::Files{},
            EditorLink::Done{.read = [this] { ++replaced_; }, .write = [] {}, .failed = [] {}});
    }
    void showData() const override {
        (void)link_->busy();
#ifdef ZEPHA_REFUSED
        link_->done_.read();
#endif
    }

private:
    ProgressBar* bar_ = new ProgressBar(QStringLiteral("ProgressBar1"), this);
    Label* label_ = new Label(QStringLiteral("Label_tr_count"), this);
    Owned<EditorLink> link_;
    int replaced_ = 0;
};

} // namespace zepha

#include "link_done_from_show.moc"
