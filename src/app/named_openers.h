#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace zepha {

class MDImain;

// The windows a user can open from the command line (`zepha --open NAME`), each by the main
// window's own opener routine, exactly as its menu entry (where it has one) does.
struct NamedOpener {
    const char* name;
    void (MDImain::*open)();
};

std::span<const NamedOpener> namedOpeners();

// What the command line asks for.
struct CommandLine {
    QStringList open; // the names, in the order given
    bool chinese = false;
    bool help = false;
    QString error; // not empty: the command line is wrong, nothing is to be opened
};

// Reads the program's arguments as given, before any window-system connection is made, so that
// --help and a wrong argument are answered without a display. Qt's own options (-platform,
// -style, -display, ...) and their values are left to Qt.
CommandLine parseCommandLine(const QStringList& arguments);

// The text of --help: the usage, --chinese and every name --open takes.
QString commandLineHelp();

// Runs the opener of each name; the names must be known.
void openNamed(MDImain& main, const QStringList& names);

// After start-up: switches to Chinese as the Language menu does when asked, then opens the
// windows named, which thus show their Chinese texts.
void applyCommandLine(MDImain& main, const CommandLine& line);

} // namespace zepha
