#include "shown_checks.h"

#include "app/mdi_main.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "shell/language_text.h"
#include "support/user_mark.h"

#include <QApplication>
#include <QPointer>

#include <sstream>
#include <utility>
#include <vector>

namespace zepha::test::edits {
namespace {

// What a grid cell shows: its text, or the text of the editor open over it.
QString cellShown(const Grid* g, int r, int c) {
    if (g->overlayRow() == r && g->overlayCol() == c && g->overlay() != nullptr &&
        g->overlay()->isVisible()) {
        if (const auto* t = qobject_cast<const TextBox*>(g->overlay()))
            return t->Text();
        if (const auto* l = qobject_cast<const ComboBox*>(g->overlay()))
            return l->Text();
    }
    return g->TextMatrix(r, c);
}

// What each bound control of a window shows by its mark (see Shows: no data, data, the user's
// change), put back when it goes: a show made to look at the window must not change what the
// program does next (it runs no check when the user leaves a box that holds data, say).
class MarksKept {
public:
    explicit MarksKept(const Form& w) {
        for (QWidget* c : w.boundControls()) {
            if (auto* g = qobject_cast<Grid*>(c)) {
                for (int r = g->FixedRows(); r < g->Rows(); ++r)
                    for (int col = g->FixedCols(); col < g->Cols(); ++col)
                        if (g->cellShows(r, col) == Shows::UsersChange)
                            usersCells_.push_back({g, r, col});
            } else if (auto* shown = dynamic_cast<FillState*>(c)) {
                marks_.push_back({c, shown->shows()});
            }
        }
    }
    ~MarksKept() {
        for (const auto& [c, shows] : marks_) {
            if (!c)
                continue;
            auto* shown = dynamic_cast<FillState*>(c.data());
            if (shows == Shows::UsersChange)
                UserMark::set(*shown);
            else if (auto* box = qobject_cast<TextBox*>(c); box && shows == Shows::NoData)
                box->showNoData(box->Text());
        }
        for (const Cell& cell : usersCells_)
            if (cell.grid)
                cell.grid->setTextMatrix(cell.row, cell.col,
                                         cell.grid->TextMatrix(cell.row, cell.col));
    }
    MarksKept(const MarksKept&) = delete;
    MarksKept& operator=(const MarksKept&) = delete;

private:
    struct Cell {
        QPointer<Grid> grid;
        int row;
        int col;
    };
    std::vector<std::pair<QPointer<QWidget>, Shows>> marks_;
    std::vector<Cell> usersCells_;
};

} // namespace

// Every bound control in view, as it shows its value; blanks around a text are no part of what
// it shows (the windows pad some texts, and every store takes a text without them).
void shot(const Form& w, const QString& view, Snapshot& into) {
    for (const QWidget* c : w.boundControls()) {
        if (!c->isVisible())
            continue;
        const QString key = view + QLatin1Char('/') + c->objectName();
        if (const auto* g = qobject_cast<const Grid*>(c)) {
            for (int r = g->FixedRows(); r < g->Rows(); ++r)
                for (int col = g->FixedCols(); col < g->Cols(); ++col)
                    into[key + QStringLiteral("(%1,%2)").arg(r).arg(col)] =
                        cellShown(g, r, col).trimmed();
        } else if (const auto* t = qobject_cast<const TextBox*>(c)) {
            into[key] = t->Text().trimmed();
        } else if (const auto* l = qobject_cast<const ComboBox*>(c)) {
            into[key] = l->Text().trimmed();
        } else if (const auto* x = qobject_cast<const CheckBox*>(c)) {
            into[key] = QString::number(x->Value());
        } else if (const auto* o = qobject_cast<const OptionButton*>(c)) {
            into[key] = o->Value() ? QStringLiteral("selected") : QStringLiteral("-");
        }
    }
}

Snapshot everyView(const EditorCase& e, Form& w) {
    Snapshot s;
    for (int v = 0; v < e.views(); ++v) {
        e.showView(w, v);
        shot(w, QString::number(v), s);
    }
    return s;
}

::testing::AssertionResult sameShown(const EditorCase& e, const Snapshot& edited,
                                     const Snapshot& fresh, bool afterRead) {
    std::ostringstream out;
    int differ = 0;
    for (const auto& [key, text] : edited) {
        const auto other = fresh.find(key);
        const QString there =
            other == fresh.end() ? QStringLiteral("<not in view>") : other->second;
        if (e.showsAlike(key, text, there, afterRead))
            continue;
        if (differ++ < 12)
            out << "\n  " << key.toStdString() << ": edited window \"" << text.toStdString()
                << "\", new window \"" << there.toStdString() << "\"";
    }
    for (const auto& [key, text] : fresh)
        if (edited.find(key) == edited.end() && differ++ < 12)
            out << "\n  " << key.toStdString() << ": only in the new window, \""
                << text.toStdString() << "\"";
    if (differ == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differ << " controls show otherwise:" << out.str();
}

// An edit the user has not left yet, which a show of the bytes would put the bytes over: an
// editor open over a grid cell; typed text in the control that has the keyboard (a box he
// changed, or the text part of a list he typed into, where no item is chosen); a text a drop
// changed without the keyboard, whose leave rule has not run; or a value a check refused, which
// stands in its control for him to mend. A pick in a list, a check box and an option button store
// at the click: nothing of theirs waits.
bool editPending(const Form& w) {
    for (QWidget* c : w.boundControls())
        if (const auto* g = qobject_cast<const Grid*>(c); g != nullptr && g->overlayOpen())
            return true;
    if (w.refusedControl() != nullptr)
        return true;
    for (const QWidget* c : w.findChildren<QWidget*>())
        if (const auto* state = dynamic_cast<const FillState*>(c);
            state != nullptr && state->leaveOwed())
            return true;
    for (QWidget* f = QApplication::focusWidget(); f != nullptr && f != &w; f = f->parentWidget()) {
        if (const auto* t = qobject_cast<const TextBox*>(f))
            return t->edited();
        if (const auto* l = qobject_cast<const ComboBox*>(f))
            return l->isEditable() && l->ListIndex() < 0 && l->edited();
        if (dynamic_cast<const FillState*>(f) != nullptr)
            return false;
    }
    return false;
}

// What the window shows in view is what a fresh show of its own bytes gives: every commit showed
// what it stored, and nothing it shows is waiting to be stored. An edit still pending is left
// alone.
::testing::AssertionResult showsItsBytes(const EditorCase& e, Form& w) {
    if (editPending(w))
        return ::testing::AssertionSuccess();
    Snapshot now;
    shot(w, QStringLiteral("0"), now);
    const MarksKept marks(w);
    w.showData();
    Snapshot fresh;
    shot(w, QStringLiteral("0"), fresh);
    ::testing::AssertionResult same = sameShown(e, now, fresh, false);
    if (same)
        return same;
    // A language switch recaptions no open window, and the texts a window composes (a decode
    // response, a frame's caption) follow the language of the moment it composed them: what it
    // composed before the switch may stand in the other language. A control that shows what its
    // bytes give in the other language shows them.
    ProgramState* state = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<MDImain*>(top))
            state = &main->state();
    if (state == nullptr)
        return same;
    const auto inLanguage = [&](Int16 lang) {
        state->Lang_Chn = lang;
        Set_Language_Text(*state);
        w.showData();
    };
    const Int16 lang = state->Lang_Chn;
    inLanguage(lang == 0 ? Int16(-1) : Int16(0));
    Snapshot other;
    shot(w, QStringLiteral("0"), other);
    inLanguage(lang);
    for (auto& [key, text] : fresh)
        if (const auto was = now.find(key), there = other.find(key);
            was != now.end() && there != other.end() && was->second == there->second)
            text = there->second;
    return sameShown(e, now, fresh, false);
}

::testing::AssertionResult showsAfresh(emulator::EmulatedRadio& radio,
                                       emulator::VirtualClock& clock, const EditorCase& e,
                                       From from, const QString& file, const Snapshot& edited) {
    Program p(radio, clock);
    if (!p.ok)
        return ::testing::AssertionFailure() << "the new program did not start";
    Form* w = startEditor(p, e, from, file);
    if (w == nullptr)
        return ::testing::AssertionFailure()
               << "the new window did not start: " << p.lastPrompt().toStdString();
    return sameShown(e, edited, everyView(e, *w), from == From::Radio);
}

} // namespace zepha::test::edits
