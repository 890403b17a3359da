// The steps of another program on the user's desktop, a separate X client (zepha-x-peer,
// support/x_peer.h): its drag of a text dropped onto our windows, the selections it owns that the
// user pastes into every kind of text line and list, and its window taking the activation.

#include "monkey/fault_report.h"
#include "monkey/monkey.h"
#include "monkey/monkey_parts.h"
#include "monkey/widget_names.h"
#include "support/x_peer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace zepha::monkey {

// The other program's objects live between steps: a selection it owns is pasted a step or two
// later, and its window keeps the activation for some steps.
struct Monkey::Peers {
    std::unique_ptr<test::XSelectionOwner> primary;
    std::unique_ptr<test::XSelectionOwner> clipboard;
    std::unique_ptr<test::XFocusThief> thief;
    long thiefUntil = 0; // the step after which the user closes its window
};

void Monkey::PeersDeleter::operator()(Peers* p) const {
    delete p;
}

void Monkey::peerStep(QWidget* top) {
    if (!peers_)
        peers_.reset(new Peers);
    const int way = below(100);
    if (way < 40) {
        // A drop of another program's drag: onto a control, where a user aims.
        const std::vector<QWidget*> controls = controlsOf(top);
        if (controls.empty()) {
            controlStep(top);
            return;
        }
        QWidget* w = pick(controls);
        const QString text = chance(0.5) ? randomText() : refusedText(nullptr);
        const QPoint at = w->mapToGlobal(somewhereIn(w));
        log(QStringLiteral("another program's drag drops %1 onto %2")
                .arg(quoted(text), describe(w)));
        ++counts_[QStringLiteral("drops from another program")];
        switch (test::xDropOutcome(at, text)) {
        case test::XDropOutcome::Accepted:
            break;
        case test::XDropOutcome::Refused:
            note(QStringLiteral("it takes no drop"));
            break;
        case test::XDropOutcome::Failed:
            note(QStringLiteral("the other program failed (its message is above)"));
            break;
        }
        return;
    }
    if (way < 85) {
        // A paste of another program's selection into a text line or a list.
        std::vector<QWidget*> targets;
        for (QLineEdit* box : editableBoxesOf(top))
            targets.push_back(box);
        for (QComboBox* list : top->findChildren<QComboBox*>())
            if (list->window() == top && list->isVisible() && list->isEnabled() &&
                !list->isEditable() && reaches(list, list->rect().center()))
                targets.push_back(list);
        if (targets.empty()) {
            keyStep(top);
            return;
        }
        QWidget* w = pick(targets);
        const QString text = chance(0.6) ? refusedText(qobject_cast<QLineEdit*>(w)) : randomText();
        const int how = below(4);
        log(QStringLiteral("aim at %1 with another program's selection").arg(describe(w)));
        ++counts_[QStringLiteral("pastes from another program")];
        aimed_ = w;
        aimedAt_ = report::stepCount();
        if (how == 0) {
            plan_.push_back({Piece::PeerSelection, w, text});
            plan_.push_back({Piece::MiddleClick, w, {}});
            return;
        }
        plan_.push_back({Piece::PeerClipboard, w, text});
        plan_.push_back({Piece::ClickInto, w, {}});
        if (chance(0.5))
            plan_.push_back({Piece::SelectAll, w, {}});
        if (how == 1)
            plan_.push_back({Piece::Key, w, {}, Qt::Key_V, Qt::ControlModifier});
        else if (how == 2)
            plan_.push_back({Piece::Key, w, {}, Qt::Key_Insert, Qt::ShiftModifier});
        else
            plan_.push_back({Piece::RightClick, w, QStringLiteral("edit-paste")});
        return;
    }
    // Another program's window takes the activation, for a few steps.
    if (peers_->thief) {
        endFocusThief();
        return;
    }
    log(QStringLiteral("another program's window takes the activation"));
    ++counts_[QStringLiteral("activations taken by another program")];
    peers_->thief = std::make_unique<test::XFocusThief>();
    peers_->thiefUntil = report::stepCount() + 1 + below(6);
    if (!peers_->thief->ready())
        note(QStringLiteral("the other program's window did not become active"));
}

void Monkey::endFocusThief() {
    if (!peers_ || !peers_->thief)
        return;
    log(QStringLiteral("the other program's window goes"));
    peers_->thief.reset();
    // The window manager gives the activation back to a window of ours (the one that had it
    // last, its choice): the next step waits for it.
    awaitingActivation_ = true;
}

// The step that ends the other program's window, once its steps are over.
bool Monkey::peerStepDue() {
    if (!peers_ || !peers_->thief || report::stepCount() < peers_->thiefUntil)
        return false;
    endFocusThief();
    return true;
}

void Monkey::ownSelection(bool primary, const QString& text) {
    if (!peers_)
        peers_.reset(new Peers);
    log(QStringLiteral("select %1 in another program (it owns the %2)")
            .arg(quoted(text),
                 primary ? QStringLiteral("primary selection") : QStringLiteral("clipboard")));
    auto& owner = primary ? peers_->primary : peers_->clipboard;
    // The one before lets it go.
    owner.reset();
    owner = std::make_unique<test::XSelectionOwner>(
        primary ? QClipboard::Selection : QClipboard::Clipboard, text);
    if (!owner->ready())
        note(QStringLiteral("the other program does not own it"));
}

} // namespace zepha::monkey
