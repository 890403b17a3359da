// The kinds of step a user takes in the windows: clicks, keys and text, drags and drops, the
// menus, the openers, the radio.

#include "app/named_openers.h"
#include "monkey/fault_report.h"
#include "monkey/monkey.h"
#include "monkey/monkey_parts.h"
#include "monkey/widget_names.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>

#include <string>

namespace zepha::monkey {

// Picks one kind of step for the active window by its weighted share. With no active window, the
// step only logs a wait.
void Monkey::normalStep() {
    QWidget* top = activeTop();
    if (top == nullptr) {
        log(QStringLiteral("wait (no window is active)"));
        return;
    }
    // The share of each kind of step, in per cent.
    static constexpr struct {
        int percent;
        void (Monkey::*step)(QWidget* top);
    } Shares[] = {
        {27, &Monkey::controlStep}, {23, &Monkey::speakingBoxStep}, {8, &Monkey::gridStep},
        {8, &Monkey::keyStep},      {7, &Monkey::menuBarStep},      {3, &Monkey::openerStep},
        {4, &Monkey::windowStep},   {4, &Monkey::frameStep},        {1, &Monkey::mainWindowStep},
        {3, &Monkey::dragStep},     {3, &Monkey::dropStep},         {2, &Monkey::anywhereStep},
        {1, &Monkey::radioStep},    {1, &Monkey::waitStep},         {1, &Monkey::inputMethodStep},
        {1, &Monkey::heldKeyStep},  {1, &Monkey::shiftClickStep},   {2, &Monkey::peerStep},
    };
    // The shares add up to 100, so a way of 0 to 99 always lands in one. Each share's percent is
    // subtracted until way falls below one. For way 60: 60−27=33, then 33−23=10, then 10−8=2, and
    // 2 is below keyStep's 8.
    int way = below(100);
    for (const auto& share : Shares) {
        if (way < share.percent) {
            (this->*share.step)(top);
            return;
        }
        way -= share.percent;
    }
}

// Gives a step with no input at all.
void Monkey::waitStep(QWidget*) {
    log(QStringLiteral("wait"));
}

// A window with no control gets a click anywhere instead.
void Monkey::controlStep(QWidget* top) {
    const std::vector<QWidget*> controls = controlsOf(top);
    if (controls.empty()) {
        anywhereStep(top);
        return;
    }
    QWidget* w = pick(controls);
    const QPoint at = somewhereIn(w);
    // way 0–44 clicks, 45–54 double-clicks, 55–62 right-clicks, 63–65 middle-clicks and 66–75
    // turns the wheel. 76–87 clicks with text planned, and 88–99 clicks with a key planned.
    const int way = below(100);
    if (way < 45) {
        log(QStringLiteral("click ") + describe(w));
        click(w, at, Qt::LeftButton);
    } else if (way < 55) {
        log(QStringLiteral("double-click ") + describe(w));
        click(w, at, Qt::LeftButton, true);
    } else if (way < 63) {
        log(QStringLiteral("right-click ") + describe(w));
        click(w, at, Qt::RightButton);
    } else if (way < 66) {
        log(QStringLiteral("middle-click ") + describe(w));
        click(w, at, Qt::MiddleButton);
    } else if (way < 76) {
        // One notch is 120, and one to three notches go either way: for example, −120 × 3 gives
        // −360.
        const int delta = (chance(0.5) ? 120 : -120) * (1 + below(3));
        log(QStringLiteral("the wheel %1 over %2").arg(delta > 0 ? "up" : "down", describe(w)));
        wheel(w, at, delta);
    } else {
        // Then text or a key, on the next tick. (The plan holds the widget before the click,
        // which may take it away.)
        if (way < 88) {
            plan_.push_back({Piece::Type, w, randomText()});
        } else {
            const KeyPress& k = pick(keyPresses());
            if (k.mods == Qt::NoModifier)
                plan_.push_back({Piece::Key, w, {}, k.key});
        }
        log(QStringLiteral("click ") + describe(w));
        click(w, at, Qt::LeftButton);
    }
}

// A box whose check may speak as its text changes: its text selected, then a change that no
// key goes through (a right-click menu entry, a drop, a middle-click paste) or typing.
void Monkey::speakingBoxStep(QWidget* top) {
    // Without an editable text line, the step becomes a grid step.
    const std::vector<QLineEdit*> boxes = editableBoxesOf(top);
    if (boxes.empty()) {
        gridStep(top);
        return;
    }
    QLineEdit* box = pick(boxes);
    const QString value = refusedText(box);
    aimed_ = box;
    aimedAt_ = report::stepCount();
    const int way = below(100);
    // way 0–9 drops the text, 10–15 pastes the primary selection with a middle click, 16–39 cuts,
    // 40–69 pastes from the clipboard and 70–77 deletes. 78–83 undoes, 84–87 redoes, and 88–99
    // types.
    if (way < 10) {
        log(QStringLiteral("drop the text %1 onto %2").arg(quoted(value), describe(box)));
        drop(box, somewhereIn(box), value);
        ++counts_[QStringLiteral("drops")];
        return;
    }
    if (way < 16) {
        // The selection is owned before the middle click, so the paste brings value.
        plan_.push_back({Piece::Selection, box, value});
        plan_.push_back({Piece::MiddleClick, box, {}});
        log(QStringLiteral("aim at ") + describe(box));
        return;
    }
    ++counts_[QStringLiteral("aimed box edits")];
    log(QStringLiteral("aim at ") + describe(box));
    QString entry;
    if (way < 40) {
        entry = QStringLiteral("edit-cut");
    } else if (way < 70) {
        entry = QStringLiteral("edit-paste");
        // The clipboard is filled before the click and the menu, so the paste entry inserts value.
        plan_.push_back({Piece::Clipboard, box, value});
    } else if (way < 78) {
        entry = QStringLiteral("edit-delete");
    } else if (way < 84) {
        entry = QStringLiteral("edit-undo");
    } else if (way < 88) {
        entry = QStringLiteral("edit-redo");
    }
    // Every entry works on the whole text: a click into the box, Select All, then the change.
    plan_.push_back({Piece::ClickInto, box, {}});
    plan_.push_back({Piece::SelectAll, box, {}});
    if (entry.isEmpty()) {
        // With no entry (way 88 or more), value is typed over the selection and Tab or Return ends
        // the edit.
        plan_.push_back({Piece::Type, box, value});
        plan_.push_back({Piece::Key, box, {}, chance(0.5) ? Qt::Key_Tab : Qt::Key_Return});
        return;
    }
    // Undo and redo get typed text first, so there is an edit to take back or to redo.
    if (entry == QLatin1String("edit-undo") || entry == QLatin1String("edit-redo"))
        plan_.push_back({Piece::Type, box, value});
    plan_.push_back({Piece::RightClick, box, entry});
}

void Monkey::gridStep(QWidget* top) {
    std::vector<QAbstractItemView*> grids;
    // Header views are item views too, so they are left out and only cells are aimed at.
    for (QAbstractItemView* v : top->findChildren<QAbstractItemView*>())
        if (v->isVisible() && v->isEnabled() && v->window() == top &&
            qobject_cast<QHeaderView*>(v) == nullptr)
            grids.push_back(v);
    if (grids.empty()) {
        controlStep(top);
        return;
    }
    QAbstractItemView* grid = pick(grids);
    QWidget* cells = grid->viewport();
    const QPoint at = somewhereIn(cells);
    // On empty space indexAt gives an invalid index, whose row and column log as -1.
    const QModelIndex cell = grid->indexAt(at);
    const QString where = QStringLiteral("the cell at row %1, column %2 of %3")
                              .arg(cell.row())
                              .arg(cell.column())
                              .arg(describe(grid));
    const bool twice = chance(0.3);
    // 40% of grid clicks plan text for the cell, and 60% of those a key after it; the plan runs
    // after the click, which may open the cell's editor.
    if (chance(0.4)) {
        plan_.push_back({Piece::Type, cells, randomText()});
        const int keys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Down};
        if (chance(0.6))
            plan_.push_back({Piece::Key, cells, {}, keys[below(4)]});
    }
    log((twice ? QStringLiteral("double-click ") : QStringLiteral("click ")) + where);
    click(cells, at, Qt::LeftButton, twice);
}

void Monkey::keyStep(QWidget*) {
    const KeyPress& k = pick(keyPresses());
    // 30% of key steps type random text instead; the rest press one of the program's or Qt's keys.
    if (chance(0.3)) {
        const QString text = randomText();
        log(QStringLiteral("type %1").arg(quoted(text)));
        type(text);
        return;
    }
    log(QStringLiteral("press ") + keyName(k.key, k.mods));
    key(k.key, k.mods);
}

void Monkey::menuBarStep(QWidget*) {
    // Always the main window's menu bar, whatever window is active.
    QMenuBar* bar = program_->main.menuBar();
    // The menus three times as often as the entries that stand in the bar alone (Exit).
    std::vector<QAction*> titles;
    for (QAction* a : bar->actions())
        if (a->isVisible())
            for (int i = 0; i < (a->menu() != nullptr ? 3 : 1); ++i)
                titles.push_back(a);
    // A bar with nothing visible gives a step with no input and no log.
    if (titles.empty())
        return;
    QAction* title = pick(titles);
    log(QStringLiteral("click %1 in the menu bar").arg(quoted(plainText(title->text()))));
    ++counts_[QStringLiteral("menu bar clicks")];
    click(bar, bar->actionGeometry(title).center(), Qt::LeftButton);
}

void Monkey::openerStep(QWidget*) {
    const auto openers = namedOpeners();
    const NamedOpener& o = pick(openers);
    log(QStringLiteral("open the window %1 (as zepha --open %1 does)").arg(o.name));
    ++counts_[QStringLiteral("windows opened by name")];
    (program_->main.*(o.open))();
}

void Monkey::dragStep(QWidget* top) {
    const std::vector<QWidget*> controls = controlsOf(top);
    if (controls.empty())
        return;
    QWidget* from = pick(controls);
    // Half the drags start and end in the same control. Both points are mapped into the top
    // window, whose coordinates drag takes.
    QWidget* to = chance(0.5) ? from : pick(controls);
    const QPoint start = from->mapTo(top, somewhereIn(from));
    const QPoint end = to->mapTo(top, somewhereIn(to));
    log(QStringLiteral("drag from %1 to %2").arg(describe(from), describe(to)));
    ++counts_[QStringLiteral("drags")];
    drag(top, start, end, Qt::LeftButton, chance(0.1));
}

// A drag whose input has all been given and whose event loop still waits (it should not): the
// button comes up somewhere.
void Monkey::finishDrag() {
    // Cleared first, so the step after this no longer counts a drag as open.
    dragging_ = false;
    // Once the widget the drag began in is gone, the release goes to the main window.
    QWidget* top = dragFrom_ != nullptr ? dragFrom_.data() : &program_->main;
    const QPoint at = somewhereIn(top);
    log(QStringLiteral("the drag ends on %1").arg(describe(top->childAt(at))));
    // A single release at some point of the window is what ends the waiting drag.
    runGesture({Input::mouse(Input::Release, top->windowHandle(), at, Qt::LeftButton)});
}

void Monkey::dropStep(QWidget* top) {
    const std::vector<QWidget*> controls = controlsOf(top);
    if (controls.empty())
        return;
    QWidget* w = pick(controls);
    const QString text = randomText();
    log(QStringLiteral("drop the text %1 onto %2").arg(quoted(text), describe(w)));
    ++counts_[QStringLiteral("drops")];
    drop(w, somewhereIn(w), text);
}

void Monkey::anywhereStep(QWidget*) {
    const std::vector<QWidget*> windows = shownWindows();
    if (windows.empty())
        return;
    // 70% of the time the active window is used when there is one; otherwise any shown window.
    QWidget* top = chance(0.7) && activeTop() != nullptr ? activeTop() : pick(windows);
    const QPoint at = somewhereIn(top);
    QWidget* hit = top->childAt(at);
    const int way = below(10);
    // way 0–5 clicks, 6 double-clicks and 7–9 right-clicks; the click goes to the window itself at
    // that point, and the child hit is only logged.
    const Qt::MouseButton button = way < 7 ? Qt::LeftButton : Qt::RightButton;
    log(QStringLiteral("%1 at (%2,%3) of the window %4, on %5")
            .arg(way < 6   ? "click"
                 : way < 7 ? "double-click"
                           : "right-click")
            .arg(at.x())
            .arg(at.y())
            .arg(describe(top), describe(hit)));
    click(top, at, button, way == 6);
}

void Monkey::radioStep(QWidget*) {
    // A plugged radio is pulled 40% of the time. Otherwise the radio is plugged in, which restarts
    // one already in.
    if (radio_.plugged() && chance(0.4)) {
        log(QStringLiteral("pull the radio's cable"));
        radio_.pull();
        return;
    }
    // A radio that misbehaves from the request a transfer reaches: a stray byte before its
    // identification, a write refused, a reply short or long, another address echoed, silence
    // from a request on (in the middle of a transfer) or from the start.
    const int way = below(100);
    std::vector<std::string> fault;
    // The request the fault begins at, 0 to 39.
    const std::string at = std::to_string(below(40));
    // way 0–49 gives no fault, 50–57 a stray byte, 58–65 a wrong ack, 66–73 a reply of 1–67 bytes
    // and 74–79 one of 69–128, never 68. 80–85 echoes a wrong address, 86–95 stops after a
    // request, and 96–99 stays silent.
    if (way < 50) {
    } else if (way < 58) {
        fault = {"--stray"};
    } else if (way < 66) {
        fault = {"--wrong-ack", "--fault-at", at};
    } else if (way < 74) {
        fault = {"--reply-length", std::to_string(1 + below(67)), "--fault-at", at};
    } else if (way < 80) {
        fault = {"--reply-length", std::to_string(69 + below(60)), "--fault-at", at};
    } else if (way < 86) {
        fault = {"--wrong-address", "--fault-at", at};
    } else if (way < 96) {
        fault = {"--stop-after", at};
    } else {
        fault = {"--silent"};
    }
    const bool ident50 = chance(0.3);
    QString what = ident50 ? QStringLiteral("plug in a radio that answers the 50-byte "
                                            "identification")
                           : QStringLiteral("plug the radio in");
    if (!fault.empty()) {
        QStringList words;
        for (const std::string& w : fault)
            words << QString::fromStdString(w);
        what += QStringLiteral(", one that misbehaves (zepha-radio %1)").arg(words.join(' '));
    }
    log(what);
    ++counts_[fault.empty() ? QStringLiteral("radios plugged in")
                            : QStringLiteral("radios with a fault plugged in")];
    if (!radio_.plug(ident50, fault))
        note(QStringLiteral("the emulated radio did not start"));
}

// What an input method does while the user types Chinese: the text it composes is shown under
// way (a preedit), then committed into the control with the keyboard; now and then the user
// gives the composition up.
void Monkey::inputMethodStep(QWidget* top) {
    static const QString Words[] = {QStringLiteral("信道"),   QStringLiteral("频率"),
                                    QStringLiteral("中文"),   QStringLiteral("对讲机"),
                                    QStringLiteral("一二三"), QStringLiteral("静噪")};
    QWidget* focus = QApplication::focusWidget();
    // With the focus outside this window, the step only clicks into a text line, and a later input
    // method step composes there.
    if (focus == nullptr || focus->window() != top) {
        const std::vector<QLineEdit*> boxes = editableBoxesOf(top);
        if (boxes.empty()) {
            keyStep(top);
            return;
        }
        QLineEdit* box = pick(boxes);
        log(QStringLiteral("click into %1 (to type Chinese next)").arg(describe(box)));
        click(box, somewhereIn(box), Qt::LeftButton);
        return;
    }
    const QString word = pick(Words);
    const bool giveUp = chance(0.15);
    log(QStringLiteral("type %1 with the input method%2")
            .arg(quoted(word),
                 giveUp ? QStringLiteral(", then give the composition up") : QString()));
    ++counts_[QStringLiteral("input method texts")];
    // An empty text gives the composition up.
    composeText(giveUp ? QString() : word);
}

// A key held down: the window system repeats it, then lets it go.
void Monkey::heldKeyStep(QWidget*) {
    static const KeyPress Held[] = {{Qt::Key_Backspace, {}},
                                    {Qt::Key_Delete, {}},
                                    {Qt::Key_Down, {}},
                                    {Qt::Key_Up, {}},
                                    {Qt::Key_Right, {}},
                                    {Qt::Key_Left, {}},
                                    {Qt::Key_PageDown, {}},
                                    {Qt::Key_Tab, {}},
                                    {Qt::Key_9, {}},
                                    {Qt::Key_Return, {}},
                                    {Qt::Key_Right, Qt::ShiftModifier}};
    const KeyPress& k = pick(Held);
    // 3 to 22 repeats. The loop sends repeats + 1 presses, the first one not marked as a repeat,
    // then one release: 3 repeats give four presses and a release.
    const int repeats = 3 + below(20);
    log(QStringLiteral("hold %1 down (%2 repeats)").arg(keyName(k.key, k.mods)).arg(repeats));
    ++counts_[QStringLiteral("keys held")];
    // Only the digit key carries text; the other keys send none.
    const QString text = k.key == Qt::Key_9 ? QStringLiteral("9") : QString();
    std::deque<Input> in;
    for (int i = 0; i <= repeats; ++i)
        in.push_back(Input::keyboard(Input::KeyPress, k.key, k.mods, text, i > 0));
    in.push_back(Input::keyboard(Input::KeyRelease, k.key, k.mods, text));
    runGesture(std::move(in));
}

// Shift+click, which extends the selection: in a text line, a list or a grid, after a click
// there half the time.
void Monkey::shiftClickStep(QWidget* top) {
    std::vector<QWidget*> targets;
    for (QLineEdit* box : editableBoxesOf(top))
        targets.push_back(box);
    // A view counts only where a click at (2,2) of its cells reaches it, not a window over it.
    for (QAbstractItemView* v : top->findChildren<QAbstractItemView*>())
        if (v->isVisible() && v->isEnabled() && v->window() == top &&
            qobject_cast<QHeaderView*>(v) == nullptr && reaches(v->viewport(), {2, 2}))
            targets.push_back(v->viewport());
    if (targets.empty()) {
        controlStep(top);
        return;
    }
    QWidget* w = pick(targets);
    const QPoint at = somewhereIn(w);
    ++counts_[QStringLiteral("shift-clicks")];
    if (chance(0.5)) {
        const QPoint first = somewhereIn(w);
        log(QStringLiteral("click %1, then Shift+click further on").arg(describe(w)));
        // The first click may close or delete the widget, so the Shift+click goes only while it
        // still exists.
        QPointer<QWidget> still(w);
        click(w, first, Qt::LeftButton);
        if (still)
            click(w, at, Qt::LeftButton, false, Qt::ShiftModifier);
        return;
    }
    log(QStringLiteral("Shift+click %1").arg(describe(w)));
    click(w, at, Qt::LeftButton, false, Qt::ShiftModifier);
}

} // namespace zepha::monkey
