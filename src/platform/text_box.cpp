#include "platform/text_box.h"

#include "platform/key_filter.h"

#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace zepha {

namespace {
// QLineEdit's own ceiling, which it uses for "no limit".
constexpr int Unlimited_Length = 32767;
} // namespace

TextBox::TextBox(const QString& name, QWidget* parent) : Control<QLineEdit>(name, parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (noteChange() && held_.runNow())
            runChange();
    });
    // The user's edit of a box that does not have the keyboard, by no key (a drop from another
    // program, an entry of its right-click menu after a message took the keyboard elsewhere): no
    // leave rule will see it unless one is owed.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!keyed_ && !hasFocus())
            oweLeave();
    });
}

void TextBox::fill(const QString& text) {
    asFill([&] { setText(text); });
}

void TextBox::showNoData(const QString& text) {
    asNoData([&] { setText(text); });
}

void TextBox::setTextByUser(const QString& text) {
    setText(text);
    markUserChange();
}

void TextBox::showCommitted(const QString& text) {
    fill(text);
    markUserChange();
}

QString TextBox::textKeptByTyping() const {
    QString kept = text();
    if (hasSelectedText())
        kept.remove(selectionStart(), selectionLength());
    return kept;
}

void TextBox::setMaxLength(int length) {
    maxLength_ = length > 0 ? length : 0;
    QLineEdit::setMaxLength(maxLength_ > 0 ? maxLength_ : Unlimited_Length);
}

void TextBox::setLongestTexts(const QStringList& texts) {
    longestTexts_ = texts;
    updateGeometry();
}

int TextBox::longestWidth() const {
    if (longestTexts_.isEmpty())
        return 0;
    int widest = 0;
    for (const QString& t : longestTexts_)
        widest = std::max(widest, fontMetrics().horizontalAdvance(t));
    // What the box draws around its text: the style's frame and padding, the box's own text
    // margin on either side (2 pixels) and the cursor after the last character.
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int width =
        widest + 1 + 2 * 2 + text.left() + text.right() + contents.left() + contents.right();
    return style()
        ->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(width, fontMetrics().height()), this)
        .width();
}

QSize TextBox::sizeHint() const {
    QSize hint = QLineEdit::sizeHint();
    hint.setWidth(std::max(hint.width(), longestWidth()));
    return hint;
}

QSize TextBox::minimumSizeHint() const {
    QSize hint = QLineEdit::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), longestWidth()));
    return hint;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const QScopedValueRollback keyed(keyed_, true);
    key_filter::keyPress(KeyPress, event, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); });
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QScopedValueRollback keyed(keyed_, true);
    key_filter::inputMethod(KeyPress, event,
                            [this](QInputMethodEvent* e) { QLineEdit::inputMethodEvent(e); });
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    text_line::showMenu(*this, event);
}

void TextBox::dropEvent(QDropEvent* event) {
    held_.deliverDrop(
        *this, [this, event] { QLineEdit::dropEvent(event); }, [this] { runChange(); });
}

} // namespace zepha
