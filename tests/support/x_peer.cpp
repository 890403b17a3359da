// zepha-x-peer: another program on the user's desktop, for the window tests and the monkey. It
// does to our windows, through the X server, what another X client does:
//
//   zepha-x-peer drop X Y TEXT
//       Drops TEXT at the root position X,Y, as a drag from another program ends there (XDND):
//       onto the top-level window under the point that takes drops. The pointer stays where it
//       is. Exit status 0 when the window took the drop, 1 when it refused it (or no window
//       there takes drops), 2 on an error (no display, no answer in time).
//   zepha-x-peer own PRIMARY|CLIPBOARD TEXT [--seconds N]
//       Owns the selection with TEXT in it and serves it: prints "ready" once it owns it, and
//       serves until it loses it, is stopped or the N seconds are over.
//   zepha-x-peer focus [--seconds N]
//       Maps a small window of its own and makes it the active one (through the window manager
//       when one runs), prints "ready", keeps it until stopped or the N seconds are over, then
//       unmaps it. Without a window manager it gives the focus back itself, as one would.
//
// TEXT is UTF-8. Given as --stdin, it is read from standard input instead (a command line's
// argument holds 128 kB at most). A text longer than one piece of an incremental transfer goes
// as one (INCR), as long selections of other programs do.
//
// Plain Xlib and no Qt: it is a client of the X server of its own, apart from the program.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kAccepted = 0;
constexpr int kRefused = 1;
constexpr int kError = 2;

// How long the peer waits for an answer of the program or the window manager.
constexpr std::chrono::seconds kAnswerTime{5};
// An incremental transfer whose requestor takes no piece for this long is given up.
constexpr std::chrono::seconds kTransferTime{10};
// The XDND version the peer speaks, and the oldest it accepts of a target.
constexpr long kXdndVersion = 5;
constexpr long kOldestXdndVersion = 3;

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t stopRequested = 0;
sigset_t signalsAllowed; // the mask during a wait: the stopping signals get through only there

void requestStop(int) {
    stopRequested = 1;
}

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "zepha-x-peer: " << message << '\n';
    std::exit(kError);
}

int onXError(Display* display, XErrorEvent* error) {
    // A window of another client may go at any time: a requestor in the middle of a transfer,
    // the window that had the focus.
    if (error->error_code == BadWindow)
        return 0;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::cerr << "zepha-x-peer: X error: " << text << " (request " << int(error->request_code)
              << ")\n";
    return 0;
}

int onXIOError(Display*) {
    // Xlib's own handler exits with 1, which would read as a refused drop.
    std::cerr << "zepha-x-peer: lost the connection to the X server\n";
    std::_Exit(kError);
}

// UTF-8 as ISO Latin-1 for the STRING target; a character Latin-1 lacks becomes '?'.
std::string latin1(const std::string& utf8) {
    std::string out;
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t code = 0;
        size_t length = 0;
        if (c < 0x80) {
            code = c;
            length = 1;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            length = 2;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            length = 3;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            length = 4;
        }
        bool whole = length != 0 && i + length <= n;
        for (size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!whole) {
            out += '?';
            ++i;
            continue;
        }
        out += code < 0x100 ? static_cast<char>(code) : '?';
        i += length;
    }
    return out;
}

class Peer {
public:
    Peer() {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            const char* name = std::getenv("DISPLAY");
            fail(std::string("cannot open the X display \"") + (name != nullptr ? name : "") +
                 "\"");
        }
        XSetErrorHandler(onXError);
        XSetIOErrorHandler(onXIOError);
        root_ = DefaultRootWindow(display_);
        const int screen = DefaultScreen(display_);
        window_ = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, BlackPixel(display_, screen),
                                      WhitePixel(display_, screen));
        XSelectInput(display_, window_, PropertyChangeMask);
        // A property change of this size fits into a request on every server (whose largest
        // request is at least 16 kB); beyond it a text goes as an incremental transfer.
        const long largest = XMaxRequestSize(display_) * 4 - 64;
        piece_ = static_cast<size_t>(std::min<long>(64 * 1024, largest));
    }

    ~Peer() { XCloseDisplay(display_); }

    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    Display* display() const { return display_; }
    Window root() const { return root_; }
    Window window() const { return window_; }

    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

    // The server's time now: a change of a property of the peer's own window brings it.
    Time serverTime() {
        const Atom stamp = atom("ZEPHA_X_PEER_TIME");
        XChangeProperty(display_, window_, stamp, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
        const auto deadline = Clock::now() + kAnswerTime;
        XEvent event;
        while (nextEvent(event, deadline)) {
            if (event.type == PropertyNotify && event.xproperty.window == window_ &&
                event.xproperty.atom == stamp) {
                return event.xproperty.time;
            }
            serve(event);
        }
        fail("the X server told no time");
    }

    // Owns the selection with this text in it; false when another client took it at once.
    bool own(Atom selection, std::string text) {
        selection_ = selection;
        text_ = std::move(text);
        ownTime_ = serverTime();
        XSetSelectionOwner(display_, selection_, window_, ownTime_);
        return XGetSelectionOwner(display_, selection_) == window_;
    }

    bool lost() const { return lost_; }
    bool transferring() const { return !transfers_.empty(); }

    // The next event, or false when the deadline passed or a stop was asked for first.
    bool nextEvent(XEvent& event, std::optional<Clock::time_point> deadline) {
        while (XPending(display_) == 0) {
            if (stopRequested)
                return false;
            timespec wait{};
            timespec* timeout = nullptr;
            if (deadline) {
                const auto left = *deadline - Clock::now();
                if (left <= Clock::duration::zero())
                    return false;
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
                wait.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
                wait.tv_nsec = static_cast<long>(ns % 1'000'000'000);
                timeout = &wait;
            }
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            if (ppoll(&connection, 1, timeout, &signalsAllowed) < 0 && errno != EINTR)
                fail(std::string("waiting for the X server: ") + std::strerror(errno));
        }
        XNextEvent(display_, &event);
        return true;
    }

    // The deadline of the oldest incremental transfer, if any is going on.
    std::optional<Clock::time_point> transferDeadline() const {
        std::optional<Clock::time_point> earliest;
        for (const Transfer& t : transfers_) {
            const auto end = t.lastStep + kTransferTime;
            if (!earliest || end < *earliest)
                earliest = end;
        }
        return earliest;
    }

    // Drops the transfers whose requestor went quiet.
    void dropStaleTransfers() {
        const auto now = Clock::now();
        for (size_t i = transfers_.size(); i-- > 0;) {
            if (transfers_[i].lastStep + kTransferTime <= now)
                finishTransfer(i);
        }
    }

    // Handles what belongs to the owner of the selection: requests for it, its loss and the
    // pieces of incremental transfers. True when the event was one of those.
    bool serve(const XEvent& event) {
        switch (event.type) {
        case SelectionRequest:
            answer(event.xselectionrequest);
            return true;
        case SelectionClear:
            if (event.xselectionclear.selection == selection_ &&
                event.xselectionclear.window == window_) {
                lost_ = true;
            }
            return true;
        case PropertyNotify:
            if (event.xproperty.window == window_)
                return false;
            if (event.xproperty.state == PropertyDelete)
                nextPiece(event.xproperty.window, event.xproperty.atom);
            return true;
        default:
            return false;
        }
    }

private:
    struct Transfer {
        Window requestor;
        Atom property;
        Atom type;
        std::string data;
        size_t sent;
        Clock::time_point lastStep;
    };

    void answer(const XSelectionRequestEvent& request) {
        XEvent reply{};
        XSelectionEvent& notify = reply.xselection;
        notify.type = SelectionNotify;
        notify.display = request.display;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.time = request.time;
        notify.property = None;
        // A requestor of old names no property: the target is the property then.
        const Atom property = request.property != None ? request.property : request.target;
        if (request.selection == selection_ && request.owner == window_ && !lost_ &&
            convert(request.requestor, request.target, property)) {
            notify.property = property;
        }
        XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
        XFlush(display_);
    }

    bool convert(Window requestor, Atom target, Atom property) {
        const Atom utf8 = atom("UTF8_STRING");
        const Atom plainUtf8 = atom("text/plain;charset=utf-8");
        const Atom plain = atom("text/plain");
        const Atom targets = atom("TARGETS");
        const Atom timestamp = atom("TIMESTAMP");
        const Atom text = atom("TEXT");
        if (target == targets) {
            const Atom list[] = {targets, timestamp, utf8, plainUtf8, plain, XA_STRING, text};
            XChangeProperty(display_, requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(list), std::size(list));
            return true;
        }
        if (target == timestamp) {
            const long time = static_cast<long>(ownTime_);
            XChangeProperty(display_, requestor, property, XA_INTEGER, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&time), 1);
            return true;
        }
        // TEXT leaves the encoding to the owner: UTF-8, as for UTF8_STRING.
        if (target == utf8 || target == text)
            send(requestor, property, utf8, text_);
        else if (target == plainUtf8 || target == plain)
            send(requestor, property, target, text_);
        else if (target == XA_STRING)
            send(requestor, property, XA_STRING, latin1(text_));
        else
            return false;
        return true;
    }

    void send(Window requestor, Atom property, Atom type, std::string data) {
        if (data.size() <= piece_) {
            XChangeProperty(display_, requestor, property, type, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(data.data()),
                            static_cast<int>(data.size()));
            return;
        }
        // The requestor deletes the property once it has read it: each delete asks for the
        // next piece, and a piece of no bytes ends the transfer.
        XSelectInput(display_, requestor, PropertyChangeMask);
        const long size = static_cast<long>(data.size());
        XChangeProperty(display_, requestor, property, atom("INCR"), 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&size), 1);
        transfers_.push_back({requestor, property, type, std::move(data), 0, Clock::now()});
    }

    void nextPiece(Window requestor, Atom property) {
        for (size_t i = 0; i < transfers_.size(); ++i) {
            Transfer& t = transfers_[i];
            if (t.requestor != requestor || t.property != property)
                continue;
            const size_t n = std::min(piece_, t.data.size() - t.sent);
            XChangeProperty(display_, requestor, property, t.type, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(t.data.data() + t.sent),
                            static_cast<int>(n));
            t.sent += n;
            t.lastStep = Clock::now();
            if (n == 0)
                finishTransfer(i);
            XFlush(display_);
            return;
        }
    }

    void finishTransfer(size_t i) {
        const Window requestor = transfers_[i].requestor;
        transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
        const bool more = std::any_of(transfers_.begin(), transfers_.end(),
                                      [&](const Transfer& t) { return t.requestor == requestor; });
        if (!more)
            XSelectInput(display_, requestor, NoEventMask);
    }

    Display* display_ = nullptr;
    Window root_ = None;
    Window window_ = None;
    size_t piece_ = 0;
    Atom selection_ = None;
    std::string text_;
    Time ownTime_ = CurrentTime;
    bool lost_ = false;
    std::vector<Transfer> transfers_;
};

// A 32-bit property of a window: its first value, when it has one of this type.
std::optional<long> property32(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format,
                           &count, &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<long> value;
    if (actualType == type && format == 32 && count >= 1)
        value = reinterpret_cast<const long*>(data)[0];
    if (data != nullptr)
        XFree(data);
    return value;
}

// --- drop ---------------------------------------------------------------------------------

int drop(int x, int y, std::string text) {
    Peer peer;
    Display* display = peer.display();
    const Atom xdndAware = peer.atom("XdndAware");
    const Atom xdndProxy = peer.atom("XdndProxy");

    // The top-level window under the point that takes drops: the first window down the tree
    // from the root that says so.
    Window target = None;
    long version = 0;
    for (Window w = peer.root();;) {
        Window child = None;
        int childX = 0;
        int childY = 0;
        if (!XTranslateCoordinates(display, peer.root(), w, x, y, &childX, &childY, &child) ||
            child == None) {
            break;
        }
        w = child;
        if (const auto aware = property32(display, w, xdndAware, XA_ATOM)) {
            target = w;
            version = std::min(*aware, kXdndVersion);
            break;
        }
    }
    if (target == None || version < kOldestXdndVersion)
        return kRefused;
    // A proxy gets the messages, which still name the target; one that does not name itself
    // as its own proxy is left over from a program that has gone.
    Window receiver = target;
    if (const auto proxy = property32(display, target, xdndProxy, XA_WINDOW)) {
        const auto itself = property32(display, Window(*proxy), xdndProxy, XA_WINDOW);
        if (itself && *itself == *proxy)
            receiver = Window(*proxy);
    }

    const Atom plainUtf8 = peer.atom("text/plain;charset=utf-8");
    const Atom plain = peer.atom("text/plain");
    const Atom utf8 = peer.atom("UTF8_STRING");
    const Atom copy = peer.atom("XdndActionCopy");
    const Atom types[] = {plainUtf8, plain, utf8};
    XChangeProperty(display, peer.window(), peer.atom("XdndTypeList"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(types), std::size(types));
    XChangeProperty(display, peer.window(), peer.atom("XdndActionList"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&copy), 1);
    if (!peer.own(peer.atom("XdndSelection"), std::move(text)))
        fail("another client took XdndSelection at once");
    const Time time = peer.serverTime();

    const auto message = [&](const char* type, long l1, long l2, long l3, long l4) {
        XEvent event{};
        XClientMessageEvent& m = event.xclient;
        m.type = ClientMessage;
        m.display = display;
        m.window = target;
        m.message_type = peer.atom(type);
        m.format = 32;
        m.data.l[0] = static_cast<long>(peer.window());
        m.data.l[1] = l1;
        m.data.l[2] = l2;
        m.data.l[3] = l3;
        m.data.l[4] = l4;
        XSendEvent(display, receiver, False, NoEventMask, &event);
        XFlush(display);
    };
    // The answer of the target: its client message of this type, while the peer serves the
    // data it asks for meanwhile.
    const auto await = [&](const char* type) -> XClientMessageEvent {
        const Atom expected = peer.atom(type);
        const auto deadline = Clock::now() + kAnswerTime;
        XEvent event;
        while (peer.nextEvent(event, deadline)) {
            if (peer.serve(event))
                continue;
            if (event.type == ClientMessage && event.xclient.message_type == expected &&
                Window(event.xclient.data.l[0]) == target) {
                return event.xclient;
            }
        }
        char id[32];
        std::snprintf(id, sizeof id, "0x%lx", target);
        if (stopRequested)
            fail(std::string("stopped while waiting for ") + type + " from window " + id);
        fail(std::string("no ") + type + " from window " + id + " in time");
    };

    message("XdndEnter", version << 24, long(plainUtf8), long(plain), long(utf8));
    const long position = (long(x & 0xFFFF) << 16) | long(y & 0xFFFF);
    message("XdndPosition", 0, position, long(time), long(copy));
    const XClientMessageEvent status = await("XdndStatus");
    if ((status.data.l[1] & 1) == 0) {
        message("XdndLeave", 0, 0, 0, 0);
        XSync(display, False);
        return kRefused;
    }
    message("XdndDrop", 0, long(time), 0, 0);
    const XClientMessageEvent finished = await("XdndFinished");
    // Before version 5 the target tells only that it is done.
    const bool accepted = version < 5 || (finished.data.l[1] & 1) != 0;
    return accepted ? kAccepted : kRefused;
}

// --- own ----------------------------------------------------------------------------------

int own(const std::string& selectionName, std::string text, std::optional<double> seconds) {
    Peer peer;
    if (!peer.own(peer.atom(selectionName.c_str()), std::move(text)))
        fail("another client took " + selectionName + " at once");
    std::cout << "ready" << std::endl;

    std::optional<Clock::time_point> end;
    if (seconds)
        end = Clock::now() +
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds));
    // A transfer that has begun goes on after the end, for as long as its requestor takes.
    while (!stopRequested) {
        const bool over = peer.lost() || (end && Clock::now() >= *end);
        if (over && !peer.transferring())
            break;
        std::optional<Clock::time_point> deadline = over ? std::nullopt : end;
        if (const auto transfer = peer.transferDeadline())
            deadline = deadline ? std::min(*deadline, *transfer) : *transfer;
        XEvent event;
        if (peer.nextEvent(event, deadline))
            peer.serve(event);
        peer.dropStaleTransfers();
    }
    return kAccepted;
}

// --- focus --------------------------------------------------------------------------------

// Whether a window manager runs: the window it names on the root names itself too.
bool windowManagerRuns(Peer& peer) {
    const Atom check = peer.atom("_NET_SUPPORTING_WM_CHECK");
    const auto named = property32(peer.display(), peer.root(), check, XA_WINDOW);
    if (!named)
        return false;
    const auto itself = property32(peer.display(), Window(*named), check, XA_WINDOW);
    return itself && *itself == *named;
}

int focus(std::optional<double> seconds) {
    Peer peer;
    Display* display = peer.display();
    const int screen = DefaultScreen(display);
    const bool managed = windowManagerRuns(peer);

    // In the bottom right-hand corner of the screen, out of the way of the program's windows.
    const unsigned width = 160;
    const unsigned height = 60;
    const int x = std::max(0, DisplayWidth(display, screen) - int(width) - 20);
    const int y = std::max(0, DisplayHeight(display, screen) - int(height) - 40);
    const Window window =
        XCreateSimpleWindow(display, peer.root(), x, y, width, height, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "zepha-x-peer");
    XClassHint classHint{const_cast<char*>("zepha-x-peer"), const_cast<char*>("ZephaXPeer")};
    XSetClassHint(display, window, &classHint);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display, window, &hints);
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = x;
    size.y = y;
    size.width = int(width);
    size.height = int(height);
    XSetWMNormalHints(display, window, &size);
    XSelectInput(display, window, StructureNotifyMask | FocusChangeMask);

    Window before = None;
    int revert = 0;
    XGetInputFocus(display, &before, &revert);
    XMapRaised(display, window);

    const auto deadline = Clock::now() + kAnswerTime;
    XEvent event;
    bool mapped = false;
    while (!mapped && peer.nextEvent(event, deadline))
        mapped = event.type == MapNotify && event.xmap.window == window;
    if (!mapped)
        fail("the window was not mapped in time");

    const Time time = peer.serverTime();
    if (managed) {
        // As a task bar asks for it when the user picks the window there (source 2), which
        // the window manager does not hold back as it may an application's own request.
        XEvent request{};
        XClientMessageEvent& m = request.xclient;
        m.type = ClientMessage;
        m.display = display;
        m.window = window;
        m.message_type = peer.atom("_NET_ACTIVE_WINDOW");
        m.format = 32;
        m.data.l[0] = 2;
        m.data.l[1] = static_cast<long>(time);
        m.data.l[2] = None;
        XSendEvent(display, peer.root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &request);
    } else {
        XSetInputFocus(display, window, RevertToParent, time);
    }
    XFlush(display);

    const auto focused = [&] {
        Window now = None;
        int how = 0;
        XGetInputFocus(display, &now, &how);
        return now == window;
    };
    while (!focused()) {
        if (!peer.nextEvent(event, deadline))
            fail(managed ? "the window manager did not activate the window in time"
                         : "the window did not get the focus in time");
    }
    std::cout << "ready" << std::endl;

    std::optional<Clock::time_point> end;
    if (seconds)
        end = Clock::now() +
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds));
    while (peer.nextEvent(event, end)) {
    }

    const bool hadFocus = focused();
    XUnmapWindow(display, window);
    // The window manager gives the focus to the window the user was in before; without one,
    // the peer does.
    if (!managed && hadFocus && before != None && before != PointerRoot && before != window)
        XSetInputFocus(display, before, RevertToParent, CurrentTime);
    XDestroyWindow(display, window);
    XSync(display, False);
    return kAccepted;
}

// --- command line -------------------------------------------------------------------------

[[noreturn]] void usage() {
    std::cerr << "usage: zepha-x-peer drop X Y TEXT\n"
                 "       zepha-x-peer own PRIMARY|CLIPBOARD TEXT [--seconds N]\n"
                 "       zepha-x-peer focus [--seconds N]\n"
                 "TEXT given as --stdin is read from standard input.\n";
    std::exit(kError);
}

int integer(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < -32768 || value > 32767)
        usage();
    return static_cast<int>(value);
}

std::string textArgument(const char* argument) {
    if (std::strcmp(argument, "--stdin") != 0)
        return argument;
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// The optional "--seconds N" at argv[at]; usage() on anything else.
std::optional<double> secondsOption(int argc, char** argv, int at) {
    if (at == argc)
        return std::nullopt;
    if (at + 2 != argc || std::strcmp(argv[at], "--seconds") != 0)
        usage();
    char* end = nullptr;
    const double seconds = std::strtod(argv[at + 1], &end);
    if (end == argv[at + 1] || *end != '\0' || !(seconds >= 0))
        usage();
    return seconds;
}

} // namespace

// In the sanitizer build, a report ends the peer with the status of an error, not with 1, which
// would read as a refused drop.
extern "C" const char* __asan_default_options() {
    return "exitcode=2";
}
extern "C" const char* __ubsan_default_options() {
    return "exitcode=2";
}

int main(int argc, char** argv) {
    // The stopping signals are let through only while the peer waits, so that none is lost
    // between a look at the flag and the wait.
    sigset_t stopping;
    sigemptyset(&stopping);
    for (const int s : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&stopping, s);
    sigprocmask(SIG_BLOCK, &stopping, &signalsAllowed);
    sigdelset(&signalsAllowed, SIGTERM);
    sigdelset(&signalsAllowed, SIGINT);
    sigdelset(&signalsAllowed, SIGHUP);
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (const int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);

    if (argc < 2)
        usage();
    const std::string command = argv[1];
    if (command == "drop" && argc == 5)
        return drop(integer(argv[2]), integer(argv[3]), textArgument(argv[4]));
    if (command == "own" && argc >= 4) {
        const std::string selection = argv[2];
        if (selection != "PRIMARY" && selection != "CLIPBOARD")
            usage();
        const auto seconds = secondsOption(argc, argv, 4);
        return own(selection, textArgument(argv[3]), seconds);
    }
    if (command == "focus")
        return focus(secondsOption(argc, argv, 2));
    usage();
}
