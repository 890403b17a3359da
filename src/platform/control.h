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

class Form;
class FillState;
template <class Source, class Sink> class Bindings;
namespace test {
struct UserMark;
}

// A check of the window refused what the user gave the control, and the refused value stands in
// it for him to mend (see FillState::refused): the keyboard goes back to it, unless the user went
// to another window inside the main window, which stays the active one. A box's check calls it;
// an editor open over a grid cell is refused by its grid (Grid::keepOverlay).
void refuse(QWidget& control);

// What a control shows: nothing from data yet (what the window put there of its own: a default,
// a placeholder, or nothing), a value from data (a read, a file, the image), or the user's own
// change. A window fills its controls from data with the control's fill(): that runs none of the
// control's handlers and leaves the control holding data. Any other change of its value, by the
// user or by code acting on the user's change, makes it the user's until it is filled again; so
// do a deliberate pick of the item a list shows and what Default and Clear set (each control's
// setter "by user"). A window stores only what does not hold data, so that showing a value never
// changes the bytes it came from; and the form runs no LostFocus of a control that holds data
// (nothing to check or keep).
enum class Shows { NoData, Data, UsersChange };

class FillState {
public:
    Shows shows() const { return shows_; }
    // The user changed it since it was last filled.
    bool edited() const { return shows_ == Shows::UsersChange; }
    // It shows what data gave it.
    bool holdsData() const { return shows_ == Shows::Data; }
    // Nothing was filled into it since the window opened.
    bool holdsNoData() const { return shows_ == Shows::NoData; }
    // The window's check refused the value the user gave, and it stands in the control for him
    // to mend: every action that leaves the window or sends its bytes stops at it (the commit
    // gate, FormHost::commitPending), and a show he did not ask for (the window's activation)
    // passes it by. Set by the check through refuse(); gone once the value changes, the
    // control is shown afresh, or its leave rule runs again (which refuses it again, or takes
    // it).
    bool refused() const { return refused_; }
    // The user changed the value while the control did not have the keyboard (a drop from
    // another program, an entry of its right-click menu after a message took the keyboard
    // elsewhere), so no leave rule will see the change: it is his edit standing as much as typed
    // text not yet left, and the window runs the control's leave rule before any action and when
    // he leaves the window. Gone once that rule runs, or the control is shown afresh.
    bool leaveOwed() const { return leaveOwed_; }

protected:
    FillState() = default;
    ~FillState() = default;

    // The value shown is the user's own choice from now on, also when it was shown already: a
    // deliberate pick of the item a list shows, or what Default and Clear set. Runs no handler.
    // Only the controls set it, through their setters "by user" (TextBox::setTextByUser, ...):
    // window code never sets the mark by hand.
    void markUserChange() { shows_ = Shows::UsersChange; }

    // Runs set as a fill: the control's handlers stay silent and it ends holding data.
    template <class Set> void asFill(Set&& set) { quietly(set, Shows::Data); }
    // Runs set as a show of the window's own that is no data: silent, and it holds no data.
    template <class Set> void asNoData(Set&& set) { quietly(set, Shows::NoData); }
    // Runs set silently and leaves the control showing as `after` says: what it showed before
    // an edit that stored nothing, shown again.
    template <class Set> void asShownBefore(Set&& set, Shows after) { quietly(set, after); }
    // A change the user made reached the control without its leave rule ever seeing it.
    void oweLeave() {
        if (!filling_)
            leaveOwed_ = true;
    }
    // For every change of the value: true when it is the user's and the handlers are to run.
    bool noteChange() {
        if (filling_)
            return false;
        shows_ = Shows::UsersChange;
        refused_ = false;
        return true;
    }

private:
    friend class Form;
    friend class Grid; // an editor it opens over a cell, or closes, owes no leave rule
    // Bytes the user chose as a whole (Default) shown as his change (Bindings::showByUser).
    template <class Source, class Sink> friend class Bindings;
    friend void refuse(QWidget& control);
    // Tests that put back the marks a look at a window changed.
    friend struct test::UserMark;

    template <class Set> void quietly(Set& set, Shows after) {
        const bool was = filling_;
        filling_ = true;
        set();
        filling_ = was;
        shows_ = after;
        refused_ = false;
        leaveOwed_ = false;
    }

    bool filling_ = false;
    bool refused_ = false;
    bool leaveOwed_ = false;
    Shows shows_ = Shows::NoData;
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

    // The widget the control sits in, to look at only: window code reaches another window
    // through the form host, and a const window only as const, never through a control's parent.
    const QWidget* parentWidget() const { return QtWidget::parentWidget(); }
};

} // namespace zepha
