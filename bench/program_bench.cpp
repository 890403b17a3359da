// How quickly the program starts, opens its windows and moves data, and how much memory it takes,
// in one process on the offscreen platform:
//
//   - process start to the main window shown with the channel editor painted;
//   - each window opened by its opener routine (as `--open NAME` does) until it has been shown
//     and painted once: the first opening in the process, then repeated openings (Google
//     Benchmark), in English and in Chinese;
//   - resident memory once every window is open, in each language;
//   - every transfer of every window against `zepha-radio --pace`: its wall time against its
//     floor, the same transfer on an ideal cable (see IdealLink), and the longest gap of a 10 ms
//     probe timer while it runs (how long the window could not answer the user).
//
// Build it Release (docs/ARCHITECTURE.md, "Performance") and run it on a quiet machine; the
// figures are printed with their goals at the end, and the exit status is 0 only when every goal
// is met.
// Google Benchmark's flags select the repeated openings (--benchmark_filter=open/options);
// --no-transfers leaves the transfers out, --transfers=TEXT keeps those whose name holds TEXT.

#include "ideal_link.h"
#include "link_meter.h"

#include "app/mdi_main.h"
#include "app/named_openers.h"
#include "emulator/memory_file.h"
#include "emulator/radio_process.h"
#include "emulator/sample_memory.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_host.h"
#include "platform/prompt.h"
#include "shell/memory_map.h"
#include "shell/program_state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace zepha;

constexpr double Startup_Goal_S = 0.5;
constexpr double Open_Goal_Ms = 100;
constexpr double Memory_Goal_MB = 80;
constexpr double Stall_Goal_Ms = 30;
constexpr double Transfer_Goal_Ratio = 1.05;
constexpr int Probe_Ms = 10;
// How long a user takes between a transfer's report and the next press of a button.
constexpr int User_Pause_Ms = 1000;

// The transfers: the window (by its --open name), the button that starts it, and which
// identification the radio answers the second entry code with. A read comes before the write of
// its window, so that the write sends what the radio holds. A window whose Write needs its own
// read first (the FM editor sends no band limit it never read) gets that read, unmeasured, in
// the window it writes from, as a user makes it. (The channel editor's own Read and Write send
// nothing by design and end in their failure report: its data moves through the whole-radio
// windows.)
struct TransferRow {
    const char* label;
    const char* window;
    const char* button;
    emulator::AltIdent ident = emulator::AltIdent::Ident2;
    const char* readFirst = nullptr; // the button of that read, if any
};

const std::vector<TransferRow>& transferRows() {
    static const std::vector<TransferRow> rows = {
        {"whole-radio read", "read", "Command_read"},
        {"whole-radio write", "write", "Command_Write"},
        {"options editor read", "options", "Command_read"},
        {"options editor write", "options", "Command_Write"},
        {"calibration editor read", "calibration", "Command_read"},
        {"calibration editor write", "calibration", "Command_Write"},
        {"DTMF editor read", "dtmf", "Command_read"},
        {"DTMF editor write", "dtmf", "Command_Write"},
        {"FM editor read", "fm", "Command_read"},
        {"FM editor write", "fm", "Command_Write", emulator::AltIdent::Ident2, "Command_read"},
        {"two-tone editor read", "two-tone", "Command_read", emulator::AltIdent::Ident50},
        {"two-tone editor write", "two-tone", "Command_Write", emulator::AltIdent::Ident50},
        {"five-tone editor read", "five-tone", "Command_read", emulator::AltIdent::Ident50},
        {"five-tone editor write", "five-tone", "Command_Write", emulator::AltIdent::Ident50},
        {"alt-mod editor read", "alt-mod", "Command_read"},
        {"alt-mod editor write", "alt-mod", "Command_Write"},
        {"alt-tune editor read", "alt-tune", "Command_read"},
        {"alt-tune editor write", "alt-tune", "Command_Write"},
    };
    return rows;
}

// Every message box answered at once with its first button, as a user who reads and presses
// Enter would, only without the wait; the last one is kept.
class AnsweringPrompt : public PromptService {
public:
    PromptAnswer show(const Prompt& prompt) override {
        last = prompt.text;
        ++count;
        return firstAnswer(prompt.buttons);
    }
    QString last;
    int count = 0;
};

// Notes which windows have been painted: a paint of a window or of anything inside it.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void clear() { painted_.clear(); }
    bool painted(const QString& form) const { return painted_.contains(form); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (QObject* o = watched; o != nullptr; o = o->parent())
                if (auto* f = qobject_cast<Form*>(o)) {
                    painted_.insert(f->objectName());
                    break;
                }
        return false;
    }

private:
    std::set<QString> painted_;
};

// The offscreen platform's notes on what it cannot do (raise a window, ...) say nothing here.
void quietOffscreenNotes(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

double seconds(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// Runs the event loop until the window has been painted; false after five seconds.
bool waitPainted(const PaintWatch& watch, const QString& form) {
    const QDeadlineTimer deadline(5000);
    while (!watch.painted(form)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void closeWindow(MDImain& main, const QString& form) {
    main.host().Unload(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

const NamedOpener* opener(const char* name) {
    for (const NamedOpener& o : namedOpeners())
        if (std::strcmp(o.name, name) == 0)
            return &o;
    return nullptr;
}

// The window a named opener opens: the one loaded after it that was not before, or, for an
// opener that reopens a window, the active one.
QString openedForm(MDImain& main, const QStringList& before) {
    for (const QString& name : main.host().loadedNames())
        if (!before.contains(name))
            return name;
    Form* active = main.host().activeForm();
    return active != nullptr ? active->objectName() : QString();
}

double residentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream in(line.substr(6));
            double kb = 0;
            in >> kb;
            return kb / 1024;
        }
    return 0;
}

// Seconds since this process was started by the kernel (resolution: one clock tick).
double sinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream in(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22 && in >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    in >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started =
        static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

// The radio's memory for the transfers: the sample radio with all 128 channels and names in
// use, so that a write sends every channel row in full.
emulator::Memory fullMemory() {
    emulator::Memory m = emulator::sampleMemory();
    std::vector<int> used;
    for (int n = 0; n < memmap::Chann_Count; ++n)
        if (m[static_cast<std::size_t>(n * memmap::Row_Bytes)] != 0xFF)
            used.push_back(n);
    if (used.empty())
        return m;
    for (int n = 0; n < memmap::Chann_Count; ++n) {
        const auto from = static_cast<std::size_t>(used[static_cast<std::size_t>(n) % used.size()] *
                                                   memmap::Row_Bytes);
        std::copy_n(m.begin() + static_cast<std::ptrdiff_t>(from), memmap::Row_Bytes,
                    m.begin() + n * memmap::Row_Bytes);
        const std::string name = "CH" + std::to_string(100 + n);
        const auto at = static_cast<std::size_t>((memmap::Name_Rows.first + n) * memmap::Row_Bytes);
        std::fill_n(m.begin() + static_cast<std::ptrdiff_t>(at), memmap::Row_Bytes, 0xFF);
        std::copy(name.begin(), name.end(), m.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return m;
}

enum Language { English, Chinese };
constexpr const char* Language_Names[] = {"English", "Chinese"};

struct OpenTiming {
    double firstMs = 0;
    double meanMs = -1; // -1: not measured again
    double worstMs = 0;
};

struct OpenFigure {
    QString form;
    std::array<OpenTiming, 2> in; // by language
    bool failed = false;
};

struct TransferFigure {
    std::string name;
    double wall = 0, floor = 0;
    double stallMs = 0;
    double stallEndS = 0; // when the longest stall ended, from the start
    std::size_t sent = 0, received = 0;
    std::string error;
};

// Everything the run has found, printed at its end.
struct Figures {
    double startupS = 0;
    double startupInProcessS = 0;
    std::array<double, 2> memoryMB{}; // by language
    std::vector<std::pair<std::string, OpenFigure>> opens;
    std::vector<TransferFigure> transfers;

    OpenFigure* open(const std::string& name) {
        for (auto& [n, f] : opens)
            if (n == name)
                return &f;
        return nullptr;
    }
};

// One process-wide program: the state, its prompt service, the main window and what watches it.
struct Program {
    ProgramState state;
    AnsweringPrompt prompt;
    bench::LinkMeter meter;
    PaintWatch paints;
    std::unique_ptr<MDImain> main;

    // Makes the main window and starts it up on a 1024 x 768 screen; true once the channel
    // editor has been painted.
    bool start() {
        main = std::make_unique<MDImain>(state, prompt);
        main->setLinkServices(meter.services());
        main->startUp(QSize(1024, 768));
        return waitPainted(paints, forms::frm_chann);
    }
    void stop() {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

void setLanguage(MDImain& main, Language language) {
    if (language == Chinese)
        main.Language_chn_Click();
    else
        main.Language_eng_Click();
}

// Opens every window at once, each by its opener, timing each first opening; then every
// registered window not open yet (the other file dialogs, the about box). Then the same in
// Chinese, each window closed and opened again after the switch. The resident memory is taken
// once everything is open, in each language.
bool openEverything(Program& p, Figures& figures) {
    bool ok = true;
    for (const Language language : {English, Chinese}) {
        setLanguage(*p.main, language);
        for (const NamedOpener& o : namedOpeners()) {
            OpenFigure* f = figures.open(o.name);
            if (f == nullptr) {
                figures.opens.emplace_back(o.name, OpenFigure{});
                f = &figures.opens.back().second;
            } else if (!f->form.isEmpty()) {
                closeWindow(*p.main, f->form);
            }
            const QStringList before = p.main->host().loadedNames();
            p.paints.clear();
            QElapsedTimer clock;
            clock.start();
            (p.main.get()->*o.open)();
            f->form = openedForm(*p.main, before);
            f->failed = f->failed || f->form.isEmpty() || !waitPainted(p.paints, f->form);
            f->in[language].firstMs = seconds(clock) * 1000;
            ok = ok && !f->failed;
        }
        for (const QString& name : p.main->host().registeredNames())
            p.main->host().Load(name);
        QCoreApplication::processEvents();
        figures.memoryMB[language] = residentMB();
    }
    return ok;
}

void registerOpenings(Program& p, Figures& figures) {
    for (const Language language : {English, Chinese})
        for (auto& [name, figure] : figures.opens) {
            if (figure.failed)
                continue;
            const NamedOpener* o = opener(name.c_str());
            OpenFigure* f = &figure;
            const std::string title = "open/" + name + "/" + Language_Names[language];
            auto run = [&p, o, f, language](benchmark::State& st) {
                setLanguage(*p.main, language);
                double total = 0, worst = 0;
                for (auto _ : st) {
                    closeWindow(*p.main, f->form);
                    p.paints.clear();
                    QElapsedTimer clock;
                    clock.start();
                    (p.main.get()->*o->open)();
                    if (!waitPainted(p.paints, f->form)) {
                        st.SkipWithError("not painted");
                        f->failed = true;
                        break;
                    }
                    const double s = seconds(clock);
                    st.SetIterationTime(s);
                    total += s;
                    worst = std::max(worst, s);
                }
                if (st.iterations() > 0 && !f->failed) {
                    f->in[language].meanMs = total / static_cast<double>(st.iterations()) * 1000;
                    f->in[language].worstMs = worst * 1000;
                }
            };
            benchmark::RegisterBenchmark(title.c_str(), run)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
}

// Opens the window of a transfer afresh, with the main window's lines and timers as they are
// now.
Form* openForTransfer(MDImain& main, const TransferRow& row, const Figures& figures,
                      QString& form) {
    const NamedOpener* o = opener(row.window);
    const OpenFigure* known = nullptr;
    for (const auto& [name, f] : figures.opens)
        if (name == row.window)
            known = &f;
    if (o == nullptr || known == nullptr)
        return nullptr;
    form = known->form;
    closeWindow(main, form);
    (main.*o->open)();
    QCoreApplication::processEvents();
    return main.host().form(form);
}

CommandButton* findButton(Form* w, const char* name) {
    return w != nullptr && name != nullptr ? w->findChild<CommandButton*>(name) : nullptr;
}

bool completed(const Program& p) {
    return p.prompt.last.startsWith(QLatin1String("Complete"));
}

// A transfer on the ideal cable, from the press of its button to its report.
bool runIdeal(Program& p, bench::IdealLink& ideal, CommandButton* button) {
    ideal.forgetClose();
    const int before = p.prompt.count;
    button->click();
    return ideal.runUntil([&] {
        return ideal.portClosed() && ideal.timersIdle() && p.prompt.count > before;
    }) && completed(p);
}

// A transfer against the paced radio that is not measured (the read a write needs first).
bool runPaced(Program& p, CommandButton* button) {
    p.meter.reset();
    const int before = p.prompt.count;
    button->click();
    const QDeadlineTimer deadline(180000);
    while (!(p.meter.portClosed() && p.prompt.count > before)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return !p.meter.timedOut() && completed(p);
}

// One transfer through its window: first on the ideal cable for its floor, then against the
// paced radio on a pseudo-terminal for its wall time and the longest stall of the event loop.
TransferFigure runTransfer(Program& p, const TransferRow& row, const emulator::Memory& memory,
                           const Figures& figures) {
    TransferFigure f;
    f.name = row.label;
    MDImain& main = *p.main;
    QString form;
    {
        bench::IdealLink ideal(memory, row.ident);
        main.setLinkServices(ideal.services());
        Form* w = openForTransfer(main, row, figures, form);
        CommandButton* button = findButton(w, row.button);
        CommandButton* first = findButton(w, row.readFirst);
        if (button == nullptr || (row.readFirst != nullptr && first == nullptr)) {
            f.error = "no window or no button " + std::string(row.button);
        } else if (first != nullptr && !runIdeal(p, ideal, first)) {
            f.error = "its read failed on the ideal cable: " + p.prompt.last.toStdString();
        } else {
            if (first != nullptr)
                ideal.pass(User_Pause_Ms / 1000.0);
            const double start = ideal.seconds();
            if (!runIdeal(p, ideal, button))
                f.error = "failed on the ideal cable: " + p.prompt.last.toStdString();
            f.floor = ideal.seconds() - start;
        }
        // The window goes before the cable it holds a line of.
        closeWindow(main, form);
    }
    main.setLinkServices(p.meter.services());
    if (!f.error.empty())
        return f;
    Form* w = openForTransfer(main, row, figures, form);
    CommandButton* button = findButton(w, row.button);
    if (button == nullptr) {
        f.error = "no window or no button " + std::string(row.button);
        return f;
    }
    if (CommandButton* first = findButton(w, row.readFirst);
        first != nullptr && !runPaced(p, first)) {
        f.error = "its read failed: " + p.prompt.last.toStdString();
        return f;
    }
    if (row.readFirst != nullptr) {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < User_Pause_Ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }

    // The probe: the longest time between two of its ticks is the longest the window could
    // not answer the user.
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    QElapsedTimer clock;
    double longest = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double gap = seconds(sinceTick) * 1000;
        if (gap > longest) {
            longest = gap;
            f.stallEndS = seconds(clock);
        }
        sinceTick.restart();
    });

    p.meter.reset();
    const int before = p.prompt.count;
    sinceTick.start();
    probe.start(Probe_Ms);
    clock.start();
    button->click();
    std::optional<double> done;
    const QDeadlineTimer deadline(180000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (p.meter.portClosed() && p.prompt.count > before) {
            done = seconds(clock);
            break;
        }
    }
    // What the window does after its report (a redisplay) still counts for the probe.
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    probe.stop();
    f.stallMs = longest;
    f.sent = p.meter.bytesSent();
    f.received = p.meter.bytesReceived();
    if (!done)
        f.error = "did not finish";
    else if (p.meter.timedOut() || !completed(p))
        f.error = "failed: " + p.prompt.last.toStdString();
    else
        f.wall = *done;
    return f;
}

void runTransfers(Program& p, Figures& figures, const std::string& only) {
    QTemporaryDir dir;
    const emulator::Memory memory = fullMemory();
    const std::string file = dir.filePath("radio.dat").toStdString();
    std::string error;
    if (!dir.isValid() || !emulator::saveMemoryFile(file, memory, error)) {
        std::fprintf(stderr, "cannot write the radio's memory: %s\n", error.c_str());
        return;
    }
    const QString link = dir.filePath("radio");
    qputenv("ZEPHA_COM1", link.toLocal8Bit());
    p.state.Comm_Port = 1;

    std::optional<emulator::AltIdent> running; // how the radio on the terminal answers
    std::unique_ptr<emulator::RadioProcess> radio;
    for (const TransferRow& row : transferRows()) {
        if (std::string(row.label).find(only) == std::string::npos)
            continue;
        if (!radio || running != row.ident) {
            radio.reset();
            radio = std::make_unique<emulator::RadioProcess>();
            std::vector<std::string> args = {"--pace", "--load", file};
            if (row.ident == emulator::AltIdent::Ident50)
                args.emplace_back("--ident50");
            if (!radio->start(ZEPHA_RADIO_PATH, link.toStdString(), args)) {
                std::fprintf(stderr, "zepha-radio did not start\n");
                return;
            }
            running = row.ident;
        }
        TransferFigure f = runTransfer(p, row, memory, figures);
        std::printf("transfer %-22s %s: %zu bytes sent, %zu received; floor %.3f s, wall %.3f s; "
                    "longest stall %.1f ms, ended %.3f s after the start\n",
                    f.name.c_str(), f.error.empty() ? "done" : f.error.c_str(), f.sent, f.received,
                    f.floor, f.wall, f.stallMs, f.stallEndS);
        std::fflush(stdout);
        figures.transfers.push_back(f);
    }
    radio.reset();
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

bool printTable(const Figures& f) {
    bool all = true;
    auto line = [&all](const std::string& what, const std::string& measured,
                       const std::string& goal, bool met) {
        all = all && met;
        std::printf("| %-50s | %-36s | %-10s | %-6s |\n", what.c_str(), measured.c_str(),
                    goal.c_str(), verdict(met));
    };
    auto fmt = [](const char* format, auto... values) {
        char buf[128];
        std::snprintf(buf, sizeof buf, format, values...);
        return std::string(buf);
    };
    std::printf("\n| %-50s | %-36s | %-10s | %-6s |\n", "Figure", "Measured", "Goal", "");
    std::printf("|%s|%s|%s|%s|\n", std::string(52, '-').c_str(), std::string(38, '-').c_str(),
                std::string(12, '-').c_str(), std::string(8, '-').c_str());
    line("start-up: process start to channel editor",
         fmt("%.3f s (%.3f s in main)", f.startupS, f.startupInProcessS),
         fmt("< %.1f s", Startup_Goal_S), f.startupS < Startup_Goal_S);
    for (const auto& [name, o] : f.opens)
        for (const Language language : {English, Chinese}) {
            const std::string what =
                "open " + name + " (" + o.form.toStdString() + "), " + Language_Names[language];
            if (o.failed) {
                line(what, "FAILED", fmt("< %.0f ms", Open_Goal_Ms), false);
                continue;
            }
            const OpenTiming& t = o.in[language];
            line(what,
                 t.meanMs >= 0
                     ? fmt("first %.1f, mean %.1f, worst %.1f ms", t.firstMs, t.meanMs, t.worstMs)
                     : fmt("first %.1f ms", t.firstMs),
                 fmt("< %.0f ms", Open_Goal_Ms), std::max(t.firstMs, t.worstMs) < Open_Goal_Ms);
        }
    for (const Language language : {English, Chinese})
        line(std::string("resident memory, every window open, ") + Language_Names[language],
             fmt("%.1f MB", f.memoryMB[language]), fmt("< %.0f MB", Memory_Goal_MB),
             f.memoryMB[language] < Memory_Goal_MB);
    for (const TransferFigure& t : f.transfers) {
        if (!t.error.empty()) {
            line("transfer " + t.name, t.error, "", false);
            continue;
        }
        line("transfer " + t.name + ": wall / floor",
             fmt("%.3f / %.3f s = %.3f", t.wall, t.floor, t.wall / t.floor),
             fmt("<= %.2f", Transfer_Goal_Ratio), t.wall <= t.floor * Transfer_Goal_Ratio);
        line("transfer " + t.name + ": longest stall", fmt("%.1f ms", t.stallMs),
             fmt("<= %.0f ms", Stall_Goal_Ms), t.stallMs <= Stall_Goal_Ms);
    }
    std::printf("\n%s\n", all ? "Every goal met." : "Some goals MISSED.");
    return all;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer inProcess;
    inProcess.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool transfers = true;
    std::string only; // the transfers whose name holds this
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i)
        if (std::strcmp(argv[i], "--no-transfers") == 0)
            transfers = false;
        else if (std::strncmp(argv[i], "--transfers=", 12) == 0)
            only = argv[i] + 12;
        else
            args.push_back(argv[i]);
    int count = static_cast<int>(args.size());

    qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(count, args.data());
    Figures figures;
    auto program = std::make_unique<Program>();
    if (!program->start()) {
        std::fprintf(stderr, "the channel editor was never painted\n");
        return 1;
    }
    figures.startupS = sinceProcessStart();
    figures.startupInProcessS = seconds(inProcess);

    const bool opened = openEverything(*program, figures);
    if (!opened)
        std::fprintf(stderr, "some windows did not open\n");
    // The repeated openings and the transfers start from a fresh main window.
    program->stop();
    if (!program->start())
        return 1;

    benchmark::Initialize(&count, args.data());
    registerOpenings(*program, figures);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (transfers) {
        program->stop();
        if (!program->start())
            return 1;
        runTransfers(*program, figures, only);
    }
    return printTable(figures) ? 0 : 1;
}
