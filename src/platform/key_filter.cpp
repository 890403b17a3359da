/*
 * Runs a control's KeyPress handler over typed characters before the control's own handling gets
 * the event. keyPress and inputMethod take the event's text and run each character through the
 * handler with filterText. If nothing changed, the original event is passed on; if everything was
 * refused, nothing is passed on; otherwise a rebuilt event holding only the kept text is passed
 * on.
 */
#include "platform/key_filter.h"

namespace zepha::key_filter {

namespace {

QString typedText(const QKeyEvent& event) {
    // X11 gives Delete the text DEL (0x7F); it edits, but types nothing.
    if (event.key() == Qt::Key_Delete) {
        return {};
    }
    return event.text();
}

// Each character of text run through the handler; refused ones are left out.
QString filterText(const KeyPressHandler& handler, const QString& text) {
    QString out;
    for (char32_t code : text.toUcs4()) {
        int key = static_cast<int>(code);
        // The handler may rewrite key: 0 or less afterwards drops the character, and any other
        // value is typed in its place.
        handler(key);
        if (key > 0) {
            const char32_t kept = static_cast<char32_t>(key);
            out += QString::fromUcs4(&kept, 1);
        }
    }
    return out;
}

int keyForText(const QString& text) {
    const auto codes = text.toUcs4();
    if (codes.size() != 1) {
        return Qt::Key_unknown;
    }
    const char32_t code = codes.front();
    switch (code) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        break;
    }
    if (code >= 0x20 && code < 0x7F) {
        // Qt's key code for a printable ASCII character is its upper-case code: 'a' (0x61) becomes
        // 0x41, Qt::Key_A.
        return static_cast<int>(QChar::toUpper(code));
    }
    return Qt::Key_unknown;
}

} // namespace

bool types(const QKeyEvent& event) {
    return !typedText(event).isEmpty();
}

void keyPress(const KeyPressHandler& handler, QKeyEvent* event,
              const std::function<void(QKeyEvent*)>& deliver) {
    const QString typed = typedText(*event);
    if (!handler || typed.isEmpty()) {
        deliver(event);
        return;
    }
    const QString kept = filterText(handler, typed);
    if (kept == typed) {
        deliver(event);
    } else if (kept.isEmpty()) {
        // Every character was refused; the accepted event reaches no parent widget either.
        event->accept();
    } else {
        // Shift and Control belonged to the original key; a replaced character is typed plain.
        const Qt::KeyboardModifiers modifiers =
            event->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier);
        QKeyEvent replaced(event->type(), keyForText(kept), modifiers, kept, event->isAutoRepeat());
        deliver(&replaced);
        // The replacement lives only in this frame, so its acceptance is copied back for Qt to see
        // whether the control took it.
        event->setAccepted(replaced.isAccepted());
    }
}

void inputMethod(const KeyPressHandler& handler, QInputMethodEvent* event,
                 const std::function<void(QInputMethodEvent*)>& deliver) {
    const QString commit = event->commitString();
    if (!handler || commit.isEmpty()) {
        deliver(event);
        return;
    }
    const QString kept = filterText(handler, commit);
    if (kept == commit) {
        deliver(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    // Preedit text and attributes are kept; only the committed text is narrowed, over the same
    // replacement range.
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    deliver(&filtered);
    event->setAccepted(filtered.isAccepted());
}

} // namespace zepha::key_filter
