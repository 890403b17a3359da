#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace zepha {

// Handler of a typed character: receives its character code and may replace it, or set it to 0
// to refuse the key.
using KeyPressHandler = std::function<void(int& keyAscii)>;

// GotFocus and LostFocus of a control. The form that holds the control runs them, and only for
// focus moves inside that form (see Form).
class FocusEvents {
public:
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    FocusEvents() = default;
    ~FocusEvents() = default;
};

// Whether what a control shows is still what data gave it. A window fills its controls from a
// read, a file or the image with the control's fill(): that runs none of the control's handlers
// and leaves the control unedited. Any other change of its value, by the user or by code acting
// on the user's change, makes it edited until it is filled again; so is a control never filled
// (what it shows is the window's own, not data). A window stores only what was edited, so that
// showing a value never changes the bytes it came from; and the form runs no LostFocus of an
// unedited control (nothing to check or keep).
class FillState {
public:
    bool edited() const { return edited_; }
    // The value shown is the user's own choice from now on, also when it was shown already: a
    // deliberate pick of the item a list shows, or what Default and Clear set. Runs no handler.
    void markUserChange() { edited_ = true; }

protected:
    FillState() = default;
    ~FillState() = default;

    // Runs set as a fill: the control's handlers stay silent and it ends unedited.
    template <class Set> void asFill(Set&& set) {
        const bool was = filling_;
        filling_ = true;
        set();
        filling_ = was;
        edited_ = false;
    }
    // For every change of the value: true when it is an edit and the handlers are to run.
    bool noteChange() {
        if (filling_)
            return false;
        edited_ = true;
        return true;
    }

private:
    bool filling_ = false;
    bool edited_ = true;
};

// A Qt widget that carries its program name as its object name (so tests and code find it by
// that name) and answers the two state questions window code asks of every control.
template <class QtWidget> class Control : public QtWidget {
public:
    explicit Control(const QString& name, QWidget* parent) : QtWidget(parent) {
        this->setObjectName(name);
    }

    bool Enabled() const { return this->isEnabled(); }
    // The control's own visibility, whether or not its window is shown at the moment.
    bool Visible() const { return !this->isHidden(); }
};

} // namespace zepha
