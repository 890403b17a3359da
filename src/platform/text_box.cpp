#include "platform/text_box.h"

#include "platform/key_filter.h"

namespace zepha {

namespace {
// QLineEdit's own ceiling, which it uses for "no limit".
constexpr int Unlimited_Length = 32767;
} // namespace

TextBox::TextBox(const QString& name, QWidget* parent) : Control<QLineEdit>(name, parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Change) {
            Change();
        }
    });
}

void TextBox::setMaxLength(int length) {
    maxLength_ = length > 0 ? length : 0;
    QLineEdit::setMaxLength(maxLength_ > 0 ? maxLength_ : Unlimited_Length);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    key_filter::keyPress(KeyPress, event, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); });
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    key_filter::inputMethod(KeyPress, event,
                            [this](QInputMethodEvent* e) { QLineEdit::inputMethodEvent(e); });
}

} // namespace zepha
