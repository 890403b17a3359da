/*
 * Keeps the last Kept_Steps step lines in a fixed ring of char buffers. On a fault it writes the
 * seed, the kind of fault, those lines and a repeat command to stderr with write() alone, so a
 * signal handler or a sanitizer's death callback can do it. install() must come first: it records
 * the seed, main thread and hang limit, hooks the signals and starts the watchdog. step() and
 * alive() feed the watchdog, and finished() stops it.
 */
#include "monkey/fault_report.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

// The sanitizers' hooks, when the program is built with one (weak: absent otherwise).
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
// Weak declarations resolve to null without a sanitizer runtime, hence the nullptr checks before
// each call.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace zepha::monkey::report {

namespace {

// copyInto cuts every kept line, and the repeat options, to 399 characters plus the terminator.
constexpr std::size_t Line_Length = 400;

// Written by the main thread only; read by whoever reports. A report that races a step may show
// that step's line half written, which is still worth more than no report.
char lines[Kept_Steps][Line_Length];
// Step n (counting from 1) lives in lines[(n - 1) % Kept_Steps]: step 51 overwrites the slot of
// step 1.
std::atomic<long> steps{0};
std::uint64_t theSeed = 0;
char repeatOptions[Line_Length] = "";
int hangLimit = 0;
// After fault() prints, its abort reaches onFatalSignal, which sees this set and skips a second
// report.
std::atomic<bool> reported{false};
std::atomic<bool> runOver{false};
std::atomic<std::int64_t> lastBeat{0};
std::atomic<bool> stackPrinted{false};
pthread_t mainThread;
std::thread watchdog;
std::atomic<bool> stopWatchdog{false};

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Only write(): what a signal handler may call.
void put(const char* text) {
    // Loops over partial writes, and gives up when write() returns zero or fails.
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Fills digits from the end: 507 puts '7', '0', '5' in slots 22, 21, 20. The do-while prints 0 as
// "0". Twenty digits cover 2^64 - 1.
void putNumber(unsigned long long n) {
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    do {
        digits[--i] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && i > 0);
    put(digits + i);
}

// With a 390-character line and " -> done", n = min(8, 400 - 1 - 390) = 8. At 399 nothing more
// fits.
void copyInto(char* line, std::size_t at, const std::string& text) {
    const std::size_t n = std::min(text.size(), Line_Length - 1 - at);
    std::memcpy(line + at, text.data(), n);
    line[at + n] = '\0';
}

void onDeath() {
    print(runOver ? "a sanitizer's report after the run" : "a sanitizer's report");
}

void onFatalSignal(int sig) {
    if (!reported) {
        put("monkey: fatal signal ");
        putNumber(static_cast<unsigned>(sig));
        put(" (");
        put(strsignal(sig));
        put(")\n");
        print("crash");
    }
    // Restores the default action and raises again, so the process still dies by this signal after
    // the report.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void onStackRequest(int) {
    put("monkey: where the main thread is:\n");
    if (__sanitizer_print_stack_trace != nullptr) {
        __sanitizer_print_stack_trace();
    } else {
        void* frames[64];
        backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    }
    // Tells the watchdog it may exit now.
    stackPrinted = true;
}

void watch() {
    while (!stopWatchdog) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // A hang limit of 30 means no beat for 30000 ms. The check runs every 200 ms.
        if (stopWatchdog || nowMs() - lastBeat < hangLimit * 1000LL)
            continue;
        put("monkey: no step for ");
        putNumber(static_cast<unsigned>(hangLimit));
        put(" s: the program does not answer\n");
        print("hang");
        pthread_kill(mainThread, SIGUSR2);
        // Waits up to 50 × 100 ms for the main thread's stack, then _exit(3) skips destructors and
        // atexit handlers.
        for (int i = 0; i < 50 && !stackPrinted; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        _exit(3);
    }
}

} // namespace

void printStack() {
    onStackRequest(0);
}

void install(std::uint64_t seed, int hangSeconds, const std::string& options) {
    theSeed = seed;
    copyInto(repeatOptions, 0, options);
    hangLimit = hangSeconds;
    mainThread = pthread_self();
    lastBeat = nowMs();
    if (__sanitizer_set_death_callback != nullptr)
        __sanitizer_set_death_callback(onDeath);
    // With a sanitizer the fatal signals are its own, and its death callback reports them; an
    // abort (glibc's heap checks, Qt's fatal messages, the sanitizer's abort_on_error) is ours.
    std::signal(SIGABRT, onFatalSignal);
    // Without a sanitizer, the crash signals are reported here.
    if (__sanitizer_set_death_callback == nullptr)
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            std::signal(sig, onFatalSignal);
    std::signal(SIGUSR2, onStackRequest);
    // A limit of zero or less starts no watchdog.
    if (hangSeconds > 0)
        watchdog = std::thread(watch);
}

void step(const std::string& text) {
    const long n = steps;
    char* line = lines[n % Kept_Steps];
    const std::string number = "#" + std::to_string(n + 1) + " ";
    copyInto(line, 0, number + text);
    // The count is published after the line is written, so a reporter reading it finds that line
    // filled.
    steps = n + 1;
    lastBeat = nowMs();
}

void note(const std::string& text) {
    const long n = steps;
    // A note before the first step has no line to join.
    if (n == 0)
        return;
    char* line = lines[(n - 1) % Kept_Steps];
    copyInto(line, std::strlen(line), " -> " + text);
}

void alive() {
    lastBeat = nowMs();
}

void finished() {
    runOver = true;
    stopWatchdog = true;
    if (watchdog.joinable())
        watchdog.join();
}

long stepCount() {
    return steps;
}

void fault(const std::string& what) {
    print(what.c_str());
    std::abort();
}

void print(const char* what) {
    if (reported.exchange(true))
        return;
    const long n = steps;
    put("\nmonkey: FAILED on seed ");
    putNumber(theSeed);
    put(" at step ");
    putNumber(static_cast<unsigned long>(n));
    put(": ");
    put(what);
    put("\nmonkey: the last steps, oldest first:\n");
    // With n = 120 this prints steps 71 to 120, from slots 20 to 49 and then 0 to 19.
    for (long i = n > Kept_Steps ? n - Kept_Steps : 0; i < n; ++i) {
        put("    ");
        put(lines[i % Kept_Steps]);
        put("\n");
    }
    // Up to the step of the fault, however long that takes (0: no time limit).
    put("monkey: to repeat it: scripts/monkey.sh 0 ");
    putNumber(theSeed);
    put(" --steps ");
    putNumber(static_cast<unsigned long>(n));
    if (repeatOptions[0] != '\0') {
        put(" ");
        put(repeatOptions);
    }
    put("\n");
}

} // namespace zepha::monkey::report
