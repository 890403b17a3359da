// zepha-radio: the emulated radio on a pseudo-terminal, for the program to talk to as if a
// radio were on the cable.

#include "emulator/emulated_radio.h"
#include "emulator/memory_file.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace zepha::emulator;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

volatile std::sig_atomic_t quit = 0;
void onSignal(int) {
    quit = 1;
}

// One byte at 9600 baud, 8N1: ten bits.
constexpr auto Byte_Time = std::chrono::microseconds(1042);

const char* Usage =
    "usage: zepha-radio [options]\n"
    "Serves the emulated radio on a pseudo-terminal and prints its path.\n"
    "  --link PATH         also make PATH a symbolic link to it, removed on exit; a PATH\n"
    "                      that is there already is refused, never replaced\n"
    "  --load FILE         start with the memory in FILE (data file, 16 values a row); when\n"
    "                      FILE is not there and --save names it, start erased (all 0xFF)\n"
    "  --save FILE         write the memory to FILE on exit (SIGINT, SIGTERM)\n"
    "  --pace              take and send bytes at 9600 baud (1.04 ms a byte)\n"
    "  --ident50           answer the second entry code with the 50-byte identification\n"
    "faults (requests are the reads and writes after the identification, from 0):\n"
    "  --silent            answer nothing\n"
    "  --stray             a stray byte before the identification frame\n"
    "  --wrong-ack         answer write request N with 0x15 (N from --fault-at)\n"
    "  --reply-length L    the data reply to request N is L bytes instead of 68\n"
    "  --wrong-address     the data reply to request N echoes another address\n"
    "  --stop-after N      answer nothing from request N on\n"
    "  --fault-at N        the request the faults above hit (default 0)\n"
    "  --delay MS          hold every reply back MS milliseconds\n";

struct Options {
    std::string link, load, save;
    bool pace = false;
};

bool toInt(const char* s, int& v) {
    char* end = nullptr;
    errno = 0;
    const long l = std::strtol(s, &end, 10);
    if (errno != 0 || end == s || *end != '\0' || l < -1 || l > 1000000)
        return false;
    v = static_cast<int>(l);
    return true;
}

bool parse(int argc, char** argv, Options& o, EmulatedRadio& radio) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto number = [&](int& v) {
            const char* s = value();
            return s && toInt(s, v);
        };
        auto text = [&](std::string& v) {
            const char* s = value();
            if (s)
                v = s;
            return s != nullptr;
        };
        bool ok = true;
        if (a == "--link")
            ok = text(o.link);
        else if (a == "--load")
            ok = text(o.load);
        else if (a == "--save")
            ok = text(o.save);
        else if (a == "--pace")
            o.pace = true;
        else if (a == "--ident50")
            radio.altIdent = AltIdent::Ident50;
        else if (a == "--silent")
            radio.faults.silent = true;
        else if (a == "--stray")
            radio.faults.strayByte = true;
        else if (a == "--wrong-ack")
            radio.faults.wrongAck = true;
        else if (a == "--reply-length")
            ok = number(radio.faults.replyLength);
        else if (a == "--wrong-address")
            radio.faults.wrongAddress = true;
        else if (a == "--stop-after")
            ok = number(radio.faults.stopAfter);
        else if (a == "--fault-at")
            ok = number(radio.faults.at);
        else if (a == "--delay")
            ok = number(radio.faults.delayMs);
        else if (a == "--help" || a == "-h") {
            std::fputs(Usage, stdout);
            std::exit(0);
        } else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "zepha-radio: bad option or value: %s\n%s", a.c_str(), Usage);
            return false;
        }
    }
    return true;
}

void makeRaw(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return;
    cfmakeraw(&t);
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    tcsetattr(fd, TCSANOW, &t);
}

int fail(const char* what) {
    std::fprintf(stderr, "zepha-radio: %s: %s\n", what, std::strerror(errno));
    return 1;
}

// Whether nothing at all is at the path (not even a link to nothing).
bool nothingAt(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

// Whether the two paths name the same file once the links and dots of their folders are
// resolved ("x.dat" and "./x.dat" do; so do two ways into one folder).
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ea, eb;
    const fs::path pa = fs::weakly_canonical(a, ea), pb = fs::weakly_canonical(b, eb);
    return !ea && !eb && pa == pb;
}

// The memory to start with: the sample memory, or what --load names. A --load file that is not
// there yet is no error when --save names the same file: that is a first run of a radio kept in
// that file, which starts erased, as a new radio's memory is.
bool loadMemory(const Options& o, Memory& memory) {
    if (o.load.empty())
        return true;
    if (nothingAt(o.load) && !o.save.empty() && sameFile(o.load, o.save)) {
        memory.fill(0xFF);
        std::fprintf(stderr,
                     "zepha-radio: %s is not there yet: starting with the memory erased (every "
                     "byte 0xFF); it is saved there on exit\n",
                     o.load.c_str());
        return true;
    }
    std::string error;
    if (!loadMemoryFile(o.load, memory, error)) {
        std::fprintf(stderr, "zepha-radio: %s\n", error.c_str());
        return false;
    }
    return true;
}

// What is at a path, for a message: "a file", "a link to /dev/pts/3", ...
std::string whatIsAt(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (st.type() == fs::file_type::symlink) {
        const fs::path target = fs::read_symlink(path, ec);
        const bool dangling = !fs::exists(fs::status(path, ec));
        return "a link to " + target.string() + (dangling ? ", which is not there" : "");
    }
    if (st.type() == fs::file_type::directory)
        return "a folder";
    if (st.type() == fs::file_type::regular)
        return "a file";
    return "a special file";
}

// The link --link asks for, to the pseudo-terminal. It makes the link only where nothing is:
// whatever is there (a file, someone's link, or a link an earlier run left behind when it was
// killed, which this run cannot tell from someone else's) stays as it is. On exit it removes the
// link only while it is still the one it made.
class OwnLink {
public:
    // False, having said why, when the link cannot be made.
    bool make(const std::string& path, const std::string& target) {
        if (symlink(target.c_str(), path.c_str()) == 0) {
            path_ = path;
            target_ = target;
            return true;
        }
        if (errno != EEXIST) {
            fail(path.c_str());
            return false;
        }
        std::fprintf(stderr,
                     "zepha-radio: %s is there already (%s) and is left as it is: zepha-radio "
                     "makes its link only where nothing is. Choose another --link path, or "
                     "remove %s if it is a link an earlier zepha-radio left behind.\n",
                     path.c_str(), whatIsAt(path).c_str(), path.c_str());
        return false;
    }
    ~OwnLink() {
        if (path_.empty())
            return;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(path_, ec)) &&
            fs::read_symlink(path_, ec) == fs::path(target_) && !ec)
            unlink(path_.c_str());
    }

private:
    std::string path_, target_;
};

} // namespace

int main(int argc, char** argv) {
    EmulatedRadio radio;
    Options opt;
    if (!parse(argc, argv, opt, radio))
        return 2;
    if (!loadMemory(opt, radio.memory()))
        return 1;

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return fail("pseudo-terminal");
    const char* name = ptsname(master);
    if (!name)
        return fail("ptsname");
    const std::string slavePath = name;
    // Keep the slave open ourselves: when the program closes the port, reads on the master
    // would otherwise fail with EIO until it opens it again.
    const int slave = open(slavePath.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0)
        return fail(slavePath.c_str());
    makeRaw(slave);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    // A stop asked for as soon as the link is there (a user's Ctrl+C, a script that waits for
    // the link) ends the run as any stop does: the memory saved, the link removed.
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    OwnLink link;
    if (!opt.link.empty() && !link.make(opt.link, slavePath))
        return 1;

    std::printf("%s\n", slavePath.c_str());
    std::fflush(stdout);

    struct Timed {
        Clock::time_point at;
        std::uint8_t byte;
    };
    std::deque<Timed> incoming; // from the host, taken by the radio at `at`
    std::deque<Timed> outgoing; // to the host, written at `at`
    Clock::time_point lastIn = Clock::now(), lastOut = Clock::now();
    Clock::time_point lastTaken = Clock::now(); // when the radio last took a byte

    while (!quit) {
        const auto now = Clock::now();
        std::optional<Clock::time_point> wake;
        if (!incoming.empty())
            wake = incoming.front().at;
        if (!outgoing.empty() && (!wake || outgoing.front().at < *wake))
            wake = outgoing.front().at;
        const auto quietAt = lastTaken + std::chrono::milliseconds(EmulatedRadio::Quiet_Ms);
        if (radio.answerPending() && incoming.empty() && (!wake || quietAt < *wake))
            wake = quietAt;
        // Wake to the microsecond: a wait rounded to whole milliseconds would either spin or
        // hold every byte back by up to a millisecond.
        Clock::duration wait = std::chrono::milliseconds(200);
        if (wake)
            wait = std::max(Clock::duration::zero(), *wake - now);
        const auto secs = std::chrono::duration_cast<std::chrono::seconds>(wait);
        const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(wait - secs);
        const timespec timeout{static_cast<time_t>(secs.count()), static_cast<long>(nanos.count())};

        pollfd p{master, POLLIN, 0};
        const int r = ppoll(&p, 1, &timeout, nullptr);
        if (r < 0 && errno != EINTR)
            return fail("poll");

        if (r > 0 && (p.revents & POLLIN)) {
            std::uint8_t buf[512];
            const ssize_t n = read(master, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i) {
                auto at = Clock::now();
                if (opt.pace) // a byte is in once all its bits are, after the one before
                    at = lastIn = std::max(at, lastIn) + Byte_Time;
                incoming.push_back({at, buf[i]});
            }
        }

        // Hand the radio every byte whose time has come, and queue its answer.
        std::vector<std::uint8_t> due;
        while (!incoming.empty() && incoming.front().at <= Clock::now()) {
            due.push_back(incoming.front().byte);
            incoming.pop_front();
        }
        std::vector<std::uint8_t> answer;
        if (!due.empty()) {
            answer = radio.receive(due);
            lastTaken = Clock::now();
        } else if (radio.answerPending() && incoming.empty() &&
                   Clock::now() >= lastTaken + std::chrono::milliseconds(EmulatedRadio::Quiet_Ms)) {
            answer = radio.quiet();
        }
        if (!answer.empty()) {
            const auto base = Clock::now() + std::chrono::milliseconds(radio.faults.delayMs);
            for (std::uint8_t b : answer) {
                auto at = base;
                if (opt.pace)
                    at = lastOut = std::max(base, lastOut) + Byte_Time;
                outgoing.push_back({at, b});
            }
        }

        std::vector<std::uint8_t> send;
        while (!outgoing.empty() && outgoing.front().at <= Clock::now()) {
            send.push_back(outgoing.front().byte);
            outgoing.pop_front();
        }
        if (!send.empty()) {
            // With the port closed nobody reads; bytes that do not fit are lost, as on a line.
            const ssize_t n = write(master, send.data(), send.size());
            (void)n;
        }
    }

    int status = 0;
    if (!opt.save.empty()) {
        std::string error;
        if (!saveMemoryFile(opt.save, radio.memory(), error)) {
            std::fprintf(stderr, "zepha-radio: %s\n", error.c_str());
            status = 1;
        }
    }
    close(slave);
    close(master);
    return status;
}
