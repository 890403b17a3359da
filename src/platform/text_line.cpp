#include "platform/text_line.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

namespace zepha {

namespace text_line {

void showMenu(QLineEdit& line, QContextMenuEvent* event, bool pasteRefused) {
    QPointer<QMenu> menu = line.createStandardContextMenu();
    if (!menu)
        return;
    if (pasteRefused) {
        // The entry Qt names in the user's language, with the shortcut it shows beside it.
        const QString pasteKeys =
            QLatin1Char('\t') +
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* entry : menu->actions())
            if (entry->text().endsWith(pasteKeys))
                entry->setEnabled(false);
    }
    event->accept();
    // Runs the chosen entry before it returns; the line may have gone with its window by then,
    // and the menu with it.
    menu->exec(event->globalPos());
    delete menu.data();
}

} // namespace text_line

bool HeldChange::deliverDrop(QObject& context, const std::function<void()>& deliver,
                             const std::function<void()>& handler) {
    const unsigned before = changes_;
    const bool was = holding_;
    holding_ = true;
    deliver();
    holding_ = was;
    if (changes_ == before)
        return false;
    if (was)
        return true;
    const unsigned dropped = changes_;
    QTimer::singleShot(0, &context, [this, dropped, handler] {
        // A later change ran the handler for the text it left.
        if (changes_ == dropped && handler)
            handler();
    });
    return true;
}

} // namespace zepha
