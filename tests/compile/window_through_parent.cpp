// A control's parent is there to look at: a window's code cannot reach another window through
// the widget tree of one of its controls and change it.
#include "platform/form.h"
#include "platform/text_box.h"

namespace zepha {

class ParentWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void storeSomething() { ++stored_; }

private:
    int stored_ = 0;
};

class ChildWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void showData() const override {
        [[maybe_unused]] const QWidget* holder = box_->parentWidget();
#ifdef ZEPHA_REFUSED
        QWidget* parent = box_->parentWidget();
        qobject_cast<ParentWindow*>(parent)->storeSomething();
#endif
    }

private:
    TextBox* box_ = new TextBox(QStringLiteral("Text_box"), this);
};

} // namespace zepha

#include "window_through_parent.moc"
