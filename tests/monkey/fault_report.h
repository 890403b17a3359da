#pragma once

#include <cstdint>
#include <string>

namespace zepha::monkey {

// The monkey's memory of what it did, kept where a dying process can still print it: the last
// steps in words a person can repeat by hand, with the seed that made them. When the process
// ends badly (a sanitizer's report, an abort, a fatal signal) or stops taking steps (a hang),
// it prints the seed, the kind of fault and the last steps before it goes.
namespace report {

constexpr int Kept_Steps = 50;

// Installs the sanitizer's death callback and the fatal-signal handlers, and starts the
// watchdog: no step for `hangSeconds` is a hang, reported with the main thread's stack. The
// report ends with the command that repeats the run up to the step of the fault
// (scripts/monkey.sh 0 SEED --steps N), with `options` after it: those of the run that change
// its steps.
void install(std::uint64_t seed, int hangSeconds, const std::string& options = {});

// A step begins: counted, kept among the last ones, and the watchdog fed.
void step(const std::string& text);
// A note on the step taken (what came of it), kept with it.
void note(const std::string& text);
// The watchdog is fed without a step: the monkey is alive but has nothing to do.
void alive();
// The run is over: the watchdog stops, and a fault from here on is reported as after the run.
void finished();

long stepCount();

// Prints the seed, what went wrong and the last steps to the error output. Safe in a signal
// handler. `what` is a short text ("crash", "hang", ...).
void print(const char* what);
// Prints where the main thread is, from the main thread: the handlers and event loops it is in.
void printStack();
// Prints the report of a fault the monkey sees itself, then ends the process as a crash would.
[[noreturn]] void fault(const std::string& what);

} // namespace report

} // namespace zepha::monkey
