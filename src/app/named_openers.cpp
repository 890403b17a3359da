/*
 * Maps window names given on the command line to MDImain opener routines, reads the program's
 * arguments into a CommandLine, builds the --help text and runs the openers after start-up.
 * parseCommandLine walks the arguments from index 1 and skips Qt's own options together with their
 * values. It checks each --open name against the Openers table and stops at the first error, which
 * clears the names collected so far. applyCommandLine switches the language first and then calls
 * each opener through its member pointer. The one Openers table feeds the name lookup, the names
 * in error messages and the wrapped list in the help, so a new entry appears in all three.
 */
#include "app/named_openers.h"

#include "app/mdi_main.h"

namespace zepha {

namespace {

// The order here is the order of the names in error messages and in the help list; a name matches
// only when it is exactly equal, case included.
constexpr NamedOpener Openers[] = {
    {"channels", &MDImain::Channel_edit_Click},
    {"options", &MDImain::Optional_edit_Click},
    {"dtmf", &MDImain::Dtmf_edit_Click},
    {"read", &MDImain::Prog_read_Click},
    {"write", &MDImain::Prog_write_Click},
    {"open-file", &MDImain::File_Open_Click},
    {"save-file", &MDImain::File_save_Click},
    {"port", &MDImain::proc_setup_Click},
    {"model", &MDImain::Open_Model_Dialog},
    {"two-tone", &MDImain::Open_2Tone_Editor},
    {"fm", &MDImain::Open_FM_Editor},
    {"calibration", &MDImain::Adj_Edit_Click},
    {"five-tone", &MDImain::Open_5Tone_Editor},
    {"alt-mod", &MDImain::Open_Adj_Mod_Editor},
    {"alt-tune", &MDImain::Open_Adj_Tune_Editor},
};

// A linear search: if two entries share a name, the first one wins; an unknown name gives nullptr.
const NamedOpener* find(const QString& name) {
    for (const NamedOpener& o : Openers)
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

// Qt's own options, which QApplication takes out of the arguments: those followed by a value
// and those that stand alone. Qt also takes them with two dashes and as -option=value.
const char* const Qt_Value_Options[] = {"platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "qwindowicon",
                                        "qwindowtitle",
                                        "session",
                                        "display",
                                        "geometry",
                                        "title",
                                        "icon",
                                        "name",
                                        "visual",
                                        "ncols",
                                        "style",
                                        "stylesheet"};
const char* const Qt_Flag_Options[] = {"reverse", "widgetcount", "testability", "nograb",
                                       "dograb",  "sync",        "cmap"};
// These options count only in the -option=value form; a bare "-dialogs" is not taken as Qt's and
// ends up as an unknown argument.
const char* const Qt_Assigned_Options[] = {"qmljsdebugger", "dialogs", "fontengine"};

// How many arguments a Qt option at `arg` takes, itself included; 0 when it is none of Qt's.
int qtOptionLength(const QString& arg) {
    // A lone "-", a lone "--" and anything without a leading dash are ordinary arguments, not Qt
    // options.
    if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-") ||
        arg == QLatin1String("--"))
        return 0;
    // One or two leading dashes are dropped, so "-style" and "--style" give the same name.
    const QString bare = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = bare.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? bare : bare.left(equals);
    auto among = [&name](const auto& list) {
        for (const char* o : list)
            if (name == QLatin1String(o))
                return true;
        return false;
    };
    // With '=' the value sits in the same argument: "-style=fusion" gives 1, "-style fusion" gives
    // 2, "-reverse" gives 1 and "-dialogs" gives 0.
    if (equals >= 0)
        return among(Qt_Value_Options) || among(Qt_Assigned_Options) ? 1 : 0;
    if (among(Qt_Value_Options))
        return 2;
    return among(Qt_Flag_Options) ? 1 : 0;
}

// The comma-separated names used in the error texts, such as "channels, options, dtmf, ...".
QString names() {
    QStringList list;
    for (const NamedOpener& o : Openers)
        list << QString::fromLatin1(o.name);
    return list.join(QStringLiteral(", "));
}

} // namespace

std::span<const NamedOpener> namedOpeners() {
    return Openers;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    // Sets the error and drops any names already collected, so nothing opens; help and chinese
    // keep whatever was set before the error.
    auto fail = [&line](const QString& text) {
        line.error = text;
        line.open.clear();
        return line;
    };
    // Index 0 is the program itself and is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString name;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            line.help = true;
            continue;
        }
        if (a == QLatin1String("--chinese")) {
            line.chinese = true;
            continue;
        }
        // Example: for {"zepha", "-style"}, qt is 2 and 1 + 2 > 2, so parsing fails. For {"zepha",
        // "-style", "fusion"}, 3 is not above 3, i becomes 2, and the loop's ++i moves past the
        // value.
        if (const int qt = qtOptionLength(a); qt > 0) {
            if (i + qt > arguments.size())
                return fail(QStringLiteral("%1 needs a value; see --help.").arg(a));
            i += qt - 1;
            continue;
        }
        if (a == QLatin1String("--open")) {
            // "--open" as the last argument has no name after it.
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("--open needs the name of a window (%1).").arg(names()));
            name = arguments[++i];
        } else if (a.startsWith(QLatin1String("--open="))) {
            // Seven characters is the length of "--open="; a bare "--open=" gives an empty name,
            // which the lookup below rejects.
            name = a.mid(7);
        } else {
            return fail(QStringLiteral("Unknown argument \"%1\"; see --help.").arg(a));
        }
        // Unknown names are rejected here, so openNamed later only receives names that have an
        // opener.
        if (find(name) == nullptr)
            return fail(QStringLiteral("--open: no window is called \"%1\" (known: %2).")
                            .arg(name, names()));
        line.open << name;
    }
    return line;
}

QString commandLineHelp() {
    // The names under --open, wrapped to the width of a terminal.
    constexpr qsizetype Indent = 16;
    constexpr qsizetype Width = 78;
    QString list = QString(Indent, QLatin1Char(' ')) + QStringLiteral("Names:");
    qsizetype lineStart = 0;
    for (const NamedOpener& o : Openers) {
        const QString name = QString::fromLatin1(o.name);
        // A name stays on the current line only if the characters since lineStart, plus a blank,
        // the name and a possible comma, fit in 78. Otherwise a new line starts with 16 blanks,
        // and lineStart marks the position after the newline.
        if (list.size() - lineStart + 1 + name.size() + 1 > Width) {
            list += QLatin1Char('\n');
            lineStart = list.size();
            list += QString(Indent, QLatin1Char(' '));
        } else {
            list += QLatin1Char(' ');
        }
        list += name;
        // Compared by address, so every name except the last gets a comma.
        if (&o != &Openers[std::size(Openers) - 1])
            list += QLatin1Char(',');
    }
    // The ports' variables and defaults, as the serial line reads them.
    QString ports;
    // One line for each of COM1..COM8, n = 1 giving ZEPHA_COM1 with the default /dev/ttyUSB0.
    for (int n = 1; n <= 8; ++n)
        ports += QStringLiteral("  ZEPHA_COM%1    the device of COM%1 (default /dev/ttyUSB%2)\n")
                     .arg(n)
                     .arg(n - 1);
    return QStringLiteral(
               "Usage: zepha [--chinese] [--open NAME]...\n"
               "\n"
               "Programming software of the dual-band handheld radio.\n"
               "\n"
               "  --chinese     after start-up, switch to Chinese as the Language menu does,\n"
               "                before the windows of --open open\n"
               "  --open NAME   after start-up, open the window NAME as its menu entry\n"
               "                would (repeatable).\n"
               "%1\n"
               "  --help        show this text\n"
               "\n"
               "Qt's own options (-platform, -style, -display, ...) are taken as well.\n"
               "\n"
               "Environment: the port dialog (Communication) chooses COM1 to COM8. COMn is\n"
               "the device that ZEPHA_COMn names when it is set, such as\n"
               "ZEPHA_COM1=/dev/ttyACM0 for a cable that shows up there, else its default:\n"
               "%2")
        .arg(list, ports);
}

// Names without an opener are skipped without a message; each known name calls its member function
// on main.
void openNamed(MDImain& main, const QStringList& names) {
    for (const QString& name : names)
        if (const NamedOpener* o = find(name))
            (main.*(o->open))();
}

void applyCommandLine(MDImain& main, const CommandLine& line) {
    // The language switch comes first so that the windows opened afterwards show Chinese texts.
    if (line.chinese)
        main.Language_chn_Click();
    openNamed(main, line.open);
}

} // namespace zepha
