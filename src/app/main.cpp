#include "platform/message_box_prompt.h"
#include "shell/mdi_main.h"
#include "shell/named_openers.h"
#include "shell/program_state.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepha"));

    // Qt has taken its own arguments out of argv by now.
    const zepha::CommandLine line = zepha::parseCommandLine(QApplication::arguments());
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "zepha: %s\n", qPrintable(line.error));
        return 2;
    }
    if (line.help) {
        std::fputs(qPrintable(zepha::commandLineHelp()), stdout);
        return 0;
    }

    auto state = std::make_unique<zepha::ProgramState>();
    zepha::MessageBoxPrompt prompt;
    zepha::MDImain main(*state, prompt);
    main.startUp();
    zepha::openNamed(main, line.open);
    return QApplication::exec();
}
