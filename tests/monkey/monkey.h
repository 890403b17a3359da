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
class WatchedApplication;

struct Options {
    std::uint64_t seed = 1;
    long steps = 0;            // 0: no limit
    double seconds = 60;       // 0: no limit
    int quietMs = 30;          // settled: no event but a timer's tick for this long
    bool verbose = false;      // every step printed as it is taken
    bool showCheck = true;     // after each step, the active editor shows what its bytes give
    bool fenceDialogs = false; // keep the file dialogs in the sandbox (no Landlock)
    QString sandbox;
    // A fault planted at a step, to show how the run reports one: "abort", "heap", "widget",
    // "hang"; or from that step on "options-store" (the options editor's check boxes and lists
    // store nothing when clicked).
    long faultStep = 0;
    QString faultKind;
};

// Seeded random user input through the program's real windows: clicks and double clicks, keys
// and text, right-click menus and their entries, the wheel, drags and drops, the main window's
// menus and openers, the windows' frames, and the real message boxes, each answered by a click
// or a key. A step is taken once the program has settled (see settled()), also inside the event
// loops a message box, a menu or a drag runs, as a user goes on acting there.
//
// A good share of the steps is aimed: at the controls of the active window, and at the text
// boxes whose checks speak as their text changes: the box's text selected, then an entry of its
// right-click menu (Cut, Paste of a value it refuses, Delete, Undo, Redo), a drop of such a text,
// a middle-click paste. The boxes are found in whatever window is active (line edits of the
// window, of its editable lists, of its grids' cell editors), so a new editor is covered.
class Monkey : public QObject {
public:
    Monkey(const Options& options, Radio& radio, WatchedApplication& app);
    ~Monkey() override;

    // Starts the program and the first step; the run ends with QCoreApplication::exit().
    void start();
    // What to say at the end.
    QString summary() const;
    // False when the run could not end cleanly (a message box that would not go away).
    bool woundDown() const { return woundDown_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // One piece of a gesture that takes several steps (a click into a box, Ctrl+A, a
    // right-click, the entry of its menu): each is a step of its own, taken after whatever
    // message box the one before brought up has been answered.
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
            Key,
            PeerClipboard, // another program owns the clipboard, with the text
            PeerSelection, // another program owns the primary selection
        };
        Kind kind;
        QPointer<QWidget> target;
        QString text;
        int key = 0;
        Qt::KeyboardModifiers mods = {};
    };

    // One input event of a step (the press and the release of a click, the moves of a drag):
    // a step delivers all of its input, also when its first part brings a message box up, whose
    // event loop then takes the rest; the next step answers the box.
    struct Input {
        enum Kind { Press, Release, DoublePress, Move, KeyPress, KeyRelease };
        Kind kind;
        QPointer<QWindow> window;
        QPoint at; // in the window
        Qt::MouseButton button = Qt::NoButton;
        Qt::KeyboardModifiers mods;
        int key = 0;
        QString text;
        bool autoRepeat = false;

        static Input mouse(Kind kind, QWindow* window, QPoint at, Qt::MouseButton button,
                           Qt::KeyboardModifiers mods = {}) {
            return {kind, window, at, button, mods, 0, {}, false};
        }
        static Input keyboard(Kind kind, int key, Qt::KeyboardModifiers mods = {},
                              const QString& text = {}, bool autoRepeat = false) {
            return {kind, nullptr, {}, Qt::NoButton, mods, key, text, autoRepeat};
        }
    };

    void tick();
    void act();
    bool windDownStep();
    // Whether the program waits for the user: see monkey.cpp.
    bool settled();
    bool waitingForProgram(QString& why);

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
    void inputMethodStep(QWidget* top);
    void heldKeyStep(QWidget* top);
    void shiftClickStep(QWidget* top);
    void frameStep(QWidget* top);
    void mainWindowStep(QWidget* top);
    void peerStep(QWidget* top);
    bool peerStepDue();
    void endFocusThief();
    void ownSelection(bool primary, const QString& text);

    // Input as the window system delivers it.
    void click(QWidget* w, QPoint at, Qt::MouseButton button, bool twice = false,
               Qt::KeyboardModifiers mods = {});
    void drag(QWidget* top, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              bool escape = false);
    void runGesture(std::deque<Input> inputs);
    void continueGesture();
    void deliver(const Input& input);
    void wheel(QWidget* w, QPoint at, int delta);
    bool drop(QWidget* w, QPoint at, const QString& text);
    void key(int key, Qt::KeyboardModifiers mods = {});
    void type(const QString& text);
    void composeText(const QString& text);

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
    bool restartProgramIfGone();
    void plantFault();
    void tamperWithOptions();
    void checkShown();

    Options options_;
    Radio& radio_;
    WatchedApplication& app_;
    std::unique_ptr<Program> program_;
    // Another program on the desktop (peer_steps.cpp).
    struct Peers;
    struct PeersDeleter {
        void operator()(Peers* p) const;
    };
    std::unique_ptr<Peers, PeersDeleter> peers_;
    std::mt19937_64 random_;
    QElapsedTimer clock_;
    QElapsedTimer sinceStep_; // since the last step ended
    std::deque<Piece> plan_;
    std::deque<Input> gesture_; // the input of the step under way not yet delivered
    Qt::MouseButtons buttonsDown_;
    QString intent_;          // the menu entry the gesture on the way aims at ("edit-cut", ...)
    QPointer<QWidget> aimed_; // the box the last aimed gesture went at
    long aimedAt_ = 0;        // at which step
    std::set<QString> spoke_; // the boxes (their places) whose change brought a box up
    QPointer<QWidget> dragFrom_;
    bool dragging_ = false;
    QPointer<QWidget> activating_;    // a window the last step asked the window manager to activate
    bool mainWindowMoved_ = false;    // by the last step, through the window manager
    bool askedToActivate_ = false;    // the message box that came up, when the manager did not
    bool awaitingActivation_ = false; // of any window of ours
    long checkedAt_ = -1;             // the step after which the shown check ran last
    int busyLevel_ = -1;              // the event loop level at which a step is delivering input
    bool windingDown_ = false;
    bool woundDown_ = true;
    int windDownTicks_ = 0;
    QString lastWindDown_; // the last answer given to end the run
    bool over_ = false;
    bool planted_ = false;
    bool storeFault_ = false;
    QPointer<QWidget> tampered_; // the options editor whose handlers the planted fault replaced
    std::map<QString, long> counts_;
};

} // namespace zepha::monkey
