/*
 * Maps each window name the command line accepts to the main window's opener routine, and serves
 * that one table to three steps: parseCommandLine checks every --open name against it,
 * commandLineHelp and the error texts list its names, and openNamed runs the routine of each name
 * on a given MDImain. The table's order is the order in which names are listed. parseCommandLine
 * only yields names the table holds, so its result can go to openNamed as it is.
 */
#include "shell/named_openers.h"

#include "shell/mdi_main.h"

namespace zepha {

namespace {

// find returns the first entry whose name matches, so a repeated name would make the later entry
// unreachable.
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

// Linear search with an exact, case-sensitive comparison; nullptr for a name the table lacks.
const NamedOpener* find(const QString& name) {
    for (const NamedOpener& o : Openers)
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

// The names in table order, joined as "channels, options, dtmf, ...".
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
    // On any error the names gathered so far are dropped, so a line with an error never asks for a
    // window; the lambda returns a copy of the line for the caller to return.
    auto fail = [&line](const QString& text) {
        line.error = text;
        line.open.clear();
        return line;
    };
    // Item 0 is skipped as the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString name;
        // --help does not end parsing: a later bad argument still sets the error.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            line.help = true;
            continue;
        }
        // The next argument is taken as the name whatever it looks like: "--open --help" asks for
        // a window called "--help", which find rejects.
        if (a == QLatin1String("--open")) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("--open needs the name of a window (%1).").arg(names()));
            name = arguments[++i];
        } else if (a.startsWith(QLatin1String("--open="))) {
            // 7 is the length of "--open=": "--open=fm" gives "fm", and "--open=" gives an empty
            // name that find rejects.
            name = a.mid(7);
        } else {
            return fail(QStringLiteral("Unknown argument \"%1\"; see --help.").arg(a));
        }
        // A name given twice is kept twice, and openNamed runs its opener twice.
        if (find(name) == nullptr)
            return fail(QStringLiteral("--open: no window is called \"%1\" (known: %2).")
                            .arg(name, names()));
        line.open << name;
    }
    return line;
}

QString commandLineHelp() {
    return QStringLiteral("Usage: zepha [--open NAME]...\n"
                          "\n"
                          "Programming software of the dual-band handheld radio.\n"
                          "\n"
                          "  --open NAME   after start-up, open the window NAME as its menu entry\n"
                          "                would (repeatable). Names: %1\n"
                          "  --help        show this text\n")
        .arg(names());
}

// Names the table lacks are skipped without a word; each opener runs in the order the names are
// given.
void openNamed(MDImain& main, const QStringList& names) {
    for (const QString& name : names)
        if (const NamedOpener* o = find(name))
            (main.*(o->open))();
}

} // namespace zepha
