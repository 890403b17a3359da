// The monkey's input, as the window system delivers it: to the window under the point, through
// Qt's handling of popups, modal boxes and focus; and what a step picks from.

#include "monkey/fault_report.h"
#include "monkey/monkey.h"
#include "monkey/monkey_parts.h"
#include "monkey/widget_names.h"
#include "monkey/window_manager.h"
#include "platform/text_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <tuple>

namespace zepha::monkey {

namespace {

// A point of the window's inside.
QPoint inside(QWindow* window, QPoint p) {
    return {std::clamp(p.x(), 1, std::max(1, window->width() - 2)),
            std::clamp(p.y(), 1, std::max(1, window->height() - 2))};
}

} // namespace

void Monkey::click(QWidget* w, QPoint at, Qt::MouseButton button, bool twice,
                   Qt::KeyboardModifiers mods) {
    QWidget* top = w->window();
    QWindow* window = top->windowHandle();
    if (window == nullptr || !top->isVisible()) {
        note(QStringLiteral("it is not on the screen"));
        return;
    }
    const QPoint p = inside(window, w->mapTo(top, at));
    if (QWidget* hit = top->childAt(p); hit != nullptr && hit != w && !w->isAncestorOf(hit))
        note(QStringLiteral("it lands on ") + describe(hit));
    // Under a window manager a click into another window makes it the active one, unless a
    // message box holds the program; the next step waits for it.
    QWidget* modal = QApplication::activeModalWidget();
    if (top != QApplication::activeWindow() && top->windowType() != Qt::Popup &&
        (modal == nullptr || modal == top)) {
        activateAsTheUserDoes(window);
        activating_ = top;
    }
    std::deque<Input> in{Input::mouse(Input::Press, window, p, button, mods),
                         Input::mouse(Input::Release, window, p, button, mods)};
    if (twice) {
        in.push_back(Input::mouse(Input::DoublePress, window, p, button, mods));
        in.push_back(Input::mouse(Input::Release, window, p, button, mods));
    }
    runGesture(std::move(in));
}

void Monkey::drag(QWidget* top, QPoint from, QPoint to, Qt::MouseButton button, bool escape) {
    QWindow* window = top->windowHandle();
    if (window == nullptr)
        return;
    dragFrom_ = top;
    std::deque<Input> in{Input::mouse(Input::Press, window, from, button)};
    for (int i = 1; i <= 4; ++i)
        in.push_back(Input::mouse(Input::Move, window, from + (to - from) * i / 4, button));
    if (escape) {
        in.push_back(Input::keyboard(Input::KeyPress, Qt::Key_Escape));
        in.push_back(Input::keyboard(Input::KeyRelease, Qt::Key_Escape));
    }
    in.push_back(Input::mouse(Input::Release, window, to, button));
    // A drag and drop runs its own event loop, in which the rest of the input goes on.
    dragging_ = true;
    runGesture(std::move(in));
    dragging_ = false;
}

// All the input of a step is given before the next step: when a part of it brings up a message
// box or a menu, whose event loop holds the rest, the rest goes on inside that loop (see act()),
// where it lands on what is under the point now, as a quick hand's would.
void Monkey::runGesture(std::deque<Input> inputs) {
    for (Input& i : inputs)
        gesture_.push_back(std::move(i));
    continueGesture();
}

void Monkey::continueGesture() {
    while (!gesture_.empty()) {
        const Input in = gesture_.front();
        gesture_.pop_front();
        deliver(in);
    }
}

void Monkey::deliver(const Input& in) {
    if (in.kind == Input::KeyPress || in.kind == Input::KeyRelease) {
        QWindow* window = QGuiApplication::focusWindow();
        if (window == nullptr) {
            note(QStringLiteral("no window has the keyboard: the key goes nowhere"));
            return;
        }
        qt_handleKeyEvent(window,
                          in.kind == Input::KeyPress ? QEvent::KeyPress : QEvent::KeyRelease,
                          in.key, in.mods, in.text, in.autoRepeat);
        QCoreApplication::processEvents();
        return;
    }
    // The window may have gone with what the input before did; a button that is down is let go
    // all the same.
    QWindow* window = in.window;
    if (window == nullptr && in.kind != Input::Release)
        return;
    if (window == nullptr && program_)
        window = program_->main.windowHandle();
    if (window == nullptr)
        return;
    QPoint at = inside(window, in.at);
    const QPoint global = window->mapToGlobal(at);
    // A window that came up over the point since the step began (a message box) takes it.
    if (QWindow* modal = QGuiApplication::modalWindow(); modal != nullptr && modal != window &&
                                                         modal->isVisible() &&
                                                         modal->frameGeometry().contains(global)) {
        window = modal;
        at = modal->mapFromGlobal(global);
    }
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (in.kind) {
    case Input::Press:
        // Apart from the click before: no double click by chance.
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        [[fallthrough]];
    case Input::DoublePress:
        type = QEvent::MouseButtonPress;
        button = in.button;
        buttonsDown_.setFlag(in.button, true);
        break;
    case Input::Release:
        type = QEvent::MouseButtonRelease;
        button = in.button;
        buttonsDown_.setFlag(in.button, false);
        break;
    default:
        break;
    }
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, at, global, buttonsDown_, button, type, in.mods,
                        QTest::lastMouseTimestamp);
}

void Monkey::wheel(QWidget* w, QPoint at, int delta) {
    QWidget* top = w->window();
    QWindow* window = top->windowHandle();
    if (window == nullptr)
        return;
    const QPoint p = inside(window, w->mapTo(top, at));
    QWheelEvent event(p, window->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(window, &event);
}

bool Monkey::drop(QWidget* w, QPoint at, const QString& text) {
    QWidget* top = w->window();
    QWindow* window = top->windowHandle();
    if (window == nullptr)
        return false;
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != top) {
        note(QStringLiteral("a message box holds the program: no drop"));
        return false;
    }
    const QPoint p = inside(window, w->mapTo(top, at));
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // Each event may bring a message box up, and the window may be gone when it is answered.
    QPointer<QWindow> still(window);
    QDragEnterEvent enter(p, actions, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    if (enter.isAccepted() && still) {
        QDragMoveEvent move(p, actions, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &move);
        if (move.isAccepted() && still) {
            QDropEvent dropped(p, actions, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(window, &dropped);
            return true;
        }
    }
    if (!still)
        return false;
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
    note(QStringLiteral("it takes no drop"));
    return false;
}

// What an input method gives the control with the keyboard: the text it composes, shown under way,
// then committed (an empty commit: the user gave the composition up).
void Monkey::composeText(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !focus->testAttribute(Qt::WA_InputMethodEnabled)) {
        note(QStringLiteral("no control takes an input method's text"));
        return;
    }
    QPointer<QWidget> still(focus);
    const QString sounds = QStringLiteral("xin dao");
    for (int i = 1; i <= sounds.size() && still; i += 3) {
        const QString under = sounds.left(i);
        QList<QInputMethodEvent::Attribute> attributes{
            {QInputMethodEvent::TextFormat, 0, static_cast<int>(under.size()), QVariant()},
            {QInputMethodEvent::Cursor, static_cast<int>(under.size()), 1, QVariant()}};
        QInputMethodEvent preedit(under, attributes);
        QCoreApplication::sendEvent(focus, &preedit);
    }
    if (!still)
        return;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(focus, &commit);
}

void Monkey::key(int key, Qt::KeyboardModifiers mods) {
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr) {
        note(QStringLiteral("no window has the keyboard: the key goes nowhere"));
        return;
    }
    QTest::keyClick(window, Qt::Key(key), mods);
}

void Monkey::type(const QString& text) {
    for (const QChar c : text) {
        QWindow* window = QGuiApplication::focusWindow();
        if (window == nullptr) {
            note(QStringLiteral("no window has the keyboard"));
            return;
        }
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(window, static_cast<char>(c.unicode()));
            continue;
        }
        // What the input method commits (Chinese text).
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || !focus->testAttribute(Qt::WA_InputMethodEnabled))
            continue;
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QCoreApplication::sendEvent(focus, &commit);
    }
}

// ---- What a step picks from

std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            windows.push_back(w);
    auto key = [](const QWidget* w) {
        return std::make_tuple(place(w), w->x(), w->y(), w->width(), w->height());
    };
    std::sort(windows.begin(), windows.end(),
              [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    return windows;
}

QWidget* Monkey::activeTop() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible())
        return active;
    return program_->main.isVisible() ? &program_->main : nullptr;
}

// The visible, enabled widgets of a window, the controls a user works with counted four times.
std::vector<QWidget*> Monkey::controlsOf(QWidget* top) const {
    std::vector<QWidget*> controls;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->window() != top || !w->isVisible() || !w->isEnabled() || w->width() < 3 ||
            w->height() < 3 || !reaches(w, w->rect().center()))
            continue;
        const int weight = interactive(w) ? 4 : 1;
        for (int i = 0; i < weight; ++i)
            controls.push_back(w);
    }
    return controls;
}

// The boxes the user can type into: the window's text boxes, the text parts of its lists and
// the cell editors of its grids while they are open. A box with a check on each change of its
// text counts five times, one with a check when it is left twice, and one whose change brought
// a message box up earlier in the run ten times more.
std::vector<QLineEdit*> Monkey::editableBoxesOf(QWidget* top) const {
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : top->findChildren<QLineEdit*>()) {
        if (box->window() != top || !box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
            !reaches(box, box->rect().center()))
            continue;
        int weight = 1;
        if (const auto* text = qobject_cast<const TextBox*>(box))
            weight = text->Change ? 5 : text->LostFocus ? 2 : 1;
        if (spoke_.count(place(box)) > 0)
            weight += 10;
        for (int i = 0; i < weight; ++i)
            boxes.push_back(box);
    }
    return boxes;
}

// A point of the widget, its centre half the time; where another window covers the point
// picked, the centre.
QPoint Monkey::somewhereIn(const QWidget* w) {
    const int width = std::max(1, w->width());
    const int height = std::max(1, w->height());
    const QPoint centre(width / 2, height / 2);
    if (chance(0.5))
        return centre;
    const QPoint at(1 + below(std::max(1, width - 2)), 1 + below(std::max(1, height - 2)));
    return w->isWindow() || reaches(w, at) ? at : centre;
}

// A text that a box's check refuses more often than not: out of range, too long, empty after a
// cut, not a number, or its own text made longer.
QString Monkey::refusedText(const QLineEdit* box) {
    const QString own = box != nullptr ? box->text() : QStringLiteral("12");
    const QString texts[] = {QStringLiteral("999"),
                             QStringLiteral("0"),
                             QStringLiteral("1234567890123"),
                             QStringLiteral("1234567890123456789012345678"),
                             QStringLiteral("-1"),
                             QStringLiteral("abc"),
                             QStringLiteral("12.345.6"),
                             QStringLiteral("99999"),
                             QStringLiteral("999.99999"),
                             QStringLiteral("1"),
                             QStringLiteral("FFFF"),
                             QStringLiteral("中文"),
                             QStringLiteral(" "),
                             own + QStringLiteral("9"),
                             own + own,
                             QString(40, QLatin1Char('8'))};
    return pick(texts);
}

QString Monkey::randomText() {
    static const QString pools[] = {QStringLiteral("0123456789"),
                                    QStringLiteral("0123456789."),
                                    QStringLiteral("0123456789ABCDEF*#"),
                                    QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                                    QStringLiteral("ABCXYZ -_.,;:!?+=()[]{}<>@$%^&*~`'\"\\|"),
                                    QStringLiteral("信道中文频率")};
    const QString& pool = pick(pools);
    const int length = chance(0.1) ? 20 + below(20) : 1 + below(8);
    QString text;
    for (int i = 0; i < length; ++i)
        text += pick(pool);
    return text;
}

} // namespace zepha::monkey
