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

// What the command line asks for. Arguments Qt itself takes (-platform, ...) are gone by then.
struct CommandLine {
    QStringList open; // the names, in the order given
    bool help = false;
    QString error; // not empty: the command line is wrong, nothing is to be opened
};

CommandLine parseCommandLine(const QStringList& arguments);

// The text of --help: the usage and every name --open takes.
QString commandLineHelp();

// Runs the opener of each name; the names must be known.
void openNamed(MDImain& main, const QStringList& names);

} // namespace zepha
