// zepha-monkey: seeded random user input through the program's real windows, with the emulated
// radio on COM1 and the real message boxes. Run it on a display with a window manager
// (scripts/monkey.sh does, on Xvfb). It fails (exit status not 0) on a crash, a sanitizer's
// report, a hang or an editor that does not show what its bytes give, and prints the seed, the
// last steps and the command that repeats the run up to the fault.

#include "monkey/event_watch.h"
#include "monkey/fault_report.h"
#include "monkey/monkey.h"
#include "monkey/radio.h"
#include "monkey/sandbox.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char* Usage =
    "usage: zepha-monkey [options]\n"
    "Seeded random user input through the program's windows; fails on a crash, a sanitizer's\n"
    "report, a hang or an editor that does not show what its bytes give, printing the seed and\n"
    "the last steps.\n"
    "  --seed N          the seed (default 1)\n"
    "  --seconds S       stop after S seconds (default 60; 0: no limit)\n"
    "  --steps N         stop after N steps (default: no limit)\n"
    "  --quiet MS        the program has settled once no event came for MS (default 30)\n"
    "  --hang-seconds S  no step for S seconds is a hang (default 30)\n"
    "  --no-show-check   leave out the check of what the active editor shows\n"
    "  --verbose         print every step as it is taken\n"
    "  --fault-at N:KIND plant a fault at step N (abort, heap, widget, hang), to see the\n"
    "                    report; options-store: from step N the options editor's check boxes\n"
    "                    and lists store nothing\n";

bool number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt's hashes take a random seed in each process, and what goes over one goes in another
    // order from run to run: a fixed seed, before any hash is made, so that nothing of a run
    // depends on it.
    qputenv("QT_HASH_SEED", "0");
    zepha::monkey::Options options;
    int hangSeconds = 30;
    std::string repeat; // the options that change the steps, for the command that repeats them
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        double v = 0;
        auto numeric = [&] {
            if (value == nullptr || !number(value, v)) {
                std::fprintf(stderr, "zepha-monkey: %s needs a number\n%s", a.c_str(), Usage);
                std::exit(2);
            }
            ++i;
        };
        if (a == "--seed") {
            numeric();
            options.seed = std::strtoull(value, nullptr, 10);
        } else if (a == "--seconds") {
            numeric();
            options.seconds = v;
        } else if (a == "--steps") {
            numeric();
            options.steps = static_cast<long>(v);
        } else if (a == "--quiet") {
            numeric();
            options.quietMs = static_cast<int>(v);
            repeat += " --quiet " + std::string(value);
        } else if (a == "--hang-seconds") {
            numeric();
            hangSeconds = static_cast<int>(v);
        } else if (a == "--verbose") {
            options.verbose = true;
        } else if (a == "--no-show-check") {
            options.showCheck = false;
            repeat += " --no-show-check";
        } else if (a == "--fault-at" && value != nullptr && std::strchr(value, ':') != nullptr) {
            ++i;
            options.faultStep = std::strtol(value, nullptr, 10);
            options.faultKind = QString::fromLatin1(std::strchr(value, ':') + 1);
            repeat += " --fault-at " + std::string(value);
        } else if (a == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "zepha-monkey: unknown argument %s\n%s", a.c_str(), Usage);
            return 2;
        }
    }

    zepha::monkey::Sandbox sandbox;
    std::string error;
    if (!sandbox.make(error)) {
        std::fprintf(stderr, "zepha-monkey: %s\n", error.c_str());
        return 2;
    }
    options.sandbox = QString::fromStdString(sandbox.path());

    zepha::monkey::WatchedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepha"));
    // The run goes on when the user ends the program: it is started again.
    QApplication::setQuitOnLastWindowClosed(false);

    std::string why;
    const bool fenced = sandbox.fence(why);
    options.fenceDialogs = !fenced;
    const QSize screen = QGuiApplication::primaryScreen() != nullptr
                             ? QGuiApplication::primaryScreen()->size()
                             : QSize();
    std::fprintf(stderr, "monkey: seed %llu, %s%s, a %dx%d screen; files in %s (%s)\n",
                 static_cast<unsigned long long>(options.seed),
                 options.seconds > 0
                     ? (QString::number(options.seconds).toStdString() + " s").c_str()
                     : "no time limit",
                 options.steps > 0 ? (", " + std::to_string(options.steps) + " steps").c_str() : "",
                 screen.width(), screen.height(), sandbox.path().c_str(),
                 fenced ? "writes fenced in by Landlock"
                        : ("no fence: " + why + "; the file dialogs are kept there").c_str());

    zepha::monkey::Radio radio(ZEPHA_RADIO_PATH, sandbox.path());
    if (!radio.plug(false)) {
        std::fprintf(stderr, "zepha-monkey: the emulated radio did not start\n");
        return 2;
    }
    zepha::monkey::report::install(options.seed, hangSeconds,
                                   repeat.empty() ? std::string() : repeat.substr(1));

    auto monkey = std::make_unique<zepha::monkey::Monkey>(options, radio, app);
    monkey->start();
    QApplication::exec();
    zepha::monkey::report::finished();
    const bool clean = monkey->woundDown();
    std::fprintf(stderr, "monkey: seed %llu: %s\n", static_cast<unsigned long long>(options.seed),
                 monkey->summary().toLocal8Bit().constData());
    monkey.reset();
    radio.pull();
    if (!clean)
        return 1;
    std::fprintf(stderr, "monkey: seed %llu: no fault\n",
                 static_cast<unsigned long long>(options.seed));
    return 0;
}
