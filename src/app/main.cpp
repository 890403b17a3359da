#include "platform/message_box_prompt.h"
#include "shell/mdi_main.h"
#include "shell/named_openers.h"
#include "shell/program_state.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    // Read before QApplication connects to the window system: --help and a wrong argument are
    // answered where there is no display too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const zepha::CommandLine line = zepha::parseCommandLine(arguments);
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "zepha: %s\n", line.error.toLocal8Bit().constData());
        return 2;
    }
    if (line.help) {
        std::fputs(zepha::commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepha"));

    auto state = std::make_unique<zepha::ProgramState>();
    zepha::MessageBoxPrompt prompt;
    zepha::MDImain main(*state, prompt);
    main.startUp();
    zepha::applyCommandLine(main, line);
    return QApplication::exec();
}
