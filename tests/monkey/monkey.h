#pragma once

#include "monkey/radio.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

class QLineEdit;
class QMenu;
class QMessageBox;
class QWidget;
class QWindow;

namespace zepha::monkey {

struct Program;

struct Options {
    std::uint64_t seed = 1;
    long steps = 0;            // 0: no limit
    double seconds = 60;       // 0: no limit
    int tickMs = 15;           // the pause between two steps
    bool verbose = false;      // every step printed as it is taken
    bool fenceDialogs = false; // keep the file dialogs in the sandbox (no Landlock)
    QString sandbox;
    // A fault planted at a step, to show how the run reports one: "abort", "heap", "widget",
    // "hang".
    long faultStep = 0;
    QString faultKind;
};

// Seeded random user input through the program's real windows: clicks and double clicks, keys
// and text, right-click menus and their entries, the wheel, drags and drops, the main window's
// menus and openers, and the real message boxes, each answered by a click or a key. It runs from
// a timer, one step a tick, also inside the event loops a message box, a menu or a drag runs,
// as a user goes on acting there.
//
// A good share of the steps is aimed: at the controls of the active window, and at the text
// boxes whose checks speak as their text changes: the box's text selected, then an entry of its
// right-click menu (Cut, Paste of a value it refuses, Delete, Undo, Redo), a drop of such a text,
// a middle-click paste. The boxes are found in whatever window is active (line edits of the
// window, of its editable lists, of its grids' cell editors), so a new editor is covered.
class Monkey : public QObject {
public:
    Monkey(const Options& options, Radio& radio);
    ~Monkey() override;

    // Starts the program and the first step; the run ends with QCoreApplication::exit().
    void start();
    // What to say at the end.
    QString summary() const;
    // False when the run could not end cleanly (a message box that would not go away).
    bool woundDown() const { return woundDown_; }

private:
    // One piece of a gesture that takes several steps (a click into a box, Ctrl+A, a
    // right-click, the entry of its menu): each runs on its own tick, after whatever message
    // box the one before brought up has been answered.
    struct Piece {
        enum Kind {
            ClickInto,
            SelectAll,
            Clipboard,
            Selection,
            RightClick,
            MiddleClick,
            Drop,
            Type,
            Key
        };
        Kind kind;
        QPointer<QWidget> target;
        QString text;
        int key = 0;
    };

    void tick();
    void scheduleNext();
    void act();
    bool windDownStep();

    // The kinds of step.
    void answerBox(QMessageBox* box);
    void usePopup(QWidget* popup);
    void useMenu(QMenu* menu);
    void runPiece();
    void finishDrag();
    void normalStep();
    void controlStep(QWidget* top);
    void speakingBoxStep(QWidget* top);
    void gridStep(QWidget* top);
    void keyStep(QWidget* top);
    void menuBarStep(QWidget* top);
    void openerStep(QWidget* top);
    void windowStep(QWidget* top);
    void dragStep(QWidget* top);
    void dropStep(QWidget* top);
    void anywhereStep(QWidget* top);
    void radioStep(QWidget* top);
    void waitStep(QWidget* top);

    // Input as the window system delivers it.
    void click(QWidget* w, QPoint at, Qt::MouseButton button, bool twice = false);
    void press(QWidget* w, QPoint at, Qt::MouseButton button);
    void moveTo(QWidget* w, QPoint at);
    void release(QWidget* w, QPoint at, Qt::MouseButton button);
    // A message box came up while the buttons of clicks were still down: the hand lets them go
    // before it answers, as a user's does (a click into the box while another button is still
    // held by the window under it never reaches the box).
    void letGoOfClicks();
    struct HeldButton;
    void letGo(const HeldButton& held);
    void wheel(QWidget* w, QPoint at, int delta);
    bool drop(QWidget* w, QPoint at, const QString& text);
    void key(int key, Qt::KeyboardModifiers mods = {});
    void type(const QString& text);

    // What a step picks from.
    QWidget* activeTop() const;
    std::vector<QWidget*> controlsOf(QWidget* top) const;
    std::vector<QLineEdit*> editableBoxesOf(QWidget* top) const;
    QPoint somewhereIn(const QWidget* w);
    QString refusedText(const QLineEdit* box);
    QString randomText();

    // Randomness, all from the seed.
    int below(int n);
    bool chance(double p);
    template <class List> decltype(auto) pick(List& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(std::size(list))))];
    }

    void log(const QString& text);
    void note(const QString& text);
    void fenceDialogs();
    void restartProgramIfGone();
    void plantFault();

    Options options_;
    Radio& radio_;
    std::unique_ptr<Program> program_;
    std::mt19937_64 random_;
    QElapsedTimer clock_;
    std::deque<Piece> plan_;
    QString intent_;          // the menu entry the gesture on the way aims at ("edit-cut", ...)
    QPointer<QWidget> aimed_; // the box the last aimed gesture went at
    long aimedAt_ = 0;        // at which step
    std::set<QString> spoke_; // the boxes (their places) whose change brought a box up
    QPointer<QWidget> dragFrom_;
    bool dragging_ = false;
    // The clicks whose buttons are down while their presses are still being delivered, the
    // innermost last (a click into a menu that a right-click's press opened, say).
    struct HeldButton {
        QPointer<QWindow> window;
        Qt::MouseButton button;
        QPoint at;
        bool down = true;
    };
    std::vector<HeldButton> held_;
    int busyLevel_ = -1; // the event loop level at which a step is delivering input
    bool windingDown_ = false;
    bool woundDown_ = true;
    int windDownTicks_ = 0;
    QString lastWindDown_; // the last answer given to end the run
    bool over_ = false;
    std::map<QString, long> counts_;
};

} // namespace zepha::monkey
