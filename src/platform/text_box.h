#pragma once

#include "platform/control.h"
#include "platform/text_line.h"

#include <QLineEdit>
#include <QStringList>

namespace zepha {

// A one-line text box.
//
// Change runs exactly when the text changes, whether the user typed or code set it; setting the
// text it already holds runs nothing, and neither does fill(). KeyPress sees each typed character
// before the box does.
class TextBox : public Control<QLineEdit>, public FocusEvents, public FillState {
    Q_OBJECT

public:
    explicit TextBox(const QString& name, QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // setText() is QLineEdit's: Change follows the text itself, so it needs no wrapper.
    // Shows text from data: runs no Change, and leaves the box unedited (see FillState).
    void fill(const QString& text);
    // Shows a text of the window's own that no data gave (what the window opens with, say):
    // runs no Change, and leaves the box holding no data (see FillState).
    void showNoData(const QString& text);
    // Sets the text as the user's own change, also when the box shows it already (what Clear
    // and Default set): Change runs only when the text changes.
    void setTextByUser(const QString& text);
    // Shows what the user's value was stored as, once his edit is committed: runs no Change, and
    // the box stays his change.
    void showCommitted(const QString& text);

    // What stays of the text when a character is typed: all of it, or all but the selection,
    // which the character replaces. A key rule that refuses a character at a length limit
    // counts this, so that typing over a selected text (Tab into a box selects it) works.
    QString textKeptByTyping() const;

    // 0 means no limit. Counted as Qt counts it: a typed character replaces the selection first.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);

    // A locked box shows its text and takes the focus, but the user cannot change the text.
    bool Locked() const { return isReadOnly(); }

    // The longest texts the box is meant to hold: the box is never laid out narrower than the
    // widest of them needs, so none of it scrolls out of view.
    QStringList LongestTexts() const { return longestTexts_; }
    void setLongestTexts(const QStringList& texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    std::function<void()> Change;
    KeyPressHandler KeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int longestWidth() const;
    void runChange() {
        if (Change)
            Change();
    }

    HeldChange held_;
    bool keyed_ = false; // a key or an input method's text is being delivered

    int maxLength_ = 0;
    QStringList longestTexts_;
};

} // namespace zepha
