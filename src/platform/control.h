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
