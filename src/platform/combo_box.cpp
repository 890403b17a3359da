#include "platform/combo_box.h"

#include "platform/key_filter.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace zepha {

// The text part of a list: its right-click menu and a drop into it change the text as in a text
// box (see text_line.h). A list only chosen from takes neither a paste nor a drop.
class ListLine : public QLineEdit {
public:
    explicit ListLine(ComboBox& list) : QLineEdit(&list), list_(list) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        text_line::showMenu(*this, event, list_.chooseOnly_);
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (list_.chooseOnly_)
            event->ignore();
        else
            QLineEdit::dragEnterEvent(event);
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (list_.chooseOnly_)
            event->ignore();
        else
            QLineEdit::dragMoveEvent(event);
    }
    void dropEvent(QDropEvent* event) override {
        if (list_.chooseOnly_) {
            event->ignore();
            return;
        }
        list_.held_.deliverDrop(
            list_, [this, event] { QLineEdit::dropEvent(event); }, [this] { list_.runChange(); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The middle button pastes the selection of another program.
        if (list_.chooseOnly_ && event->button() == Qt::MiddleButton) {
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

private:
    ComboBox& list_;
};

ComboBox::ComboBox(const QString& name, QWidget* parent, ComboStyle style)
    : Control<QComboBox>(name, parent) {
    setInsertPolicy(QComboBox::NoInsert);
    // Lists are filled after the window is shown: the box grows with its items.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (style == ComboStyle::DropdownCombo) {
        setLineEdit(new ListLine(*this));
        // Typed text selects nothing by itself: no completion, and neither Enter nor leaving the
        // box picks the item that matches the text.
        setCompleter(nullptr);
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::userEdited);
    }
    setCurrentIndex(-1);
    // Every selection the user makes (list, arrow keys, wheel, typed search) is reported here.
    connect(this, &QComboBox::activated, this, &ComboBox::userPicked);
}

QSize ComboBox::minimumSizeHint() const {
    // A list sized to its contents with no minimum length measures every item the same way for
    // both hints; measuring a long list twice would double the cost of laying it out.
    if (sizeAdjustPolicy() == QComboBox::AdjustToContents && minimumContentsLength() == 0)
        return sizeHint();
    return QComboBox::minimumSizeHint().expandedTo(sizeHint());
}

void ComboBox::AddItem(const QString& item) {
    AddItems(QStringList{item});
}

void ComboBox::AddItems(const QStringList& items) {
    if (items.isEmpty())
        return;
    const QSignalBlocker blocker(this);
    const QString text = isEditable() ? lineEdit()->text() : QString();
    addItems(items);
    // QComboBox selects the first item added to an empty list; the selection stays as it was.
    if (currentIndex() != listIndex_ && (listIndex_ >= 0 || !isEditable())) {
        setCurrentIndex(listIndex_);
    }
    if (isEditable() && lineEdit()->text() != text) {
        const QSignalBlocker editBlocker(lineEdit());
        lineEdit()->setText(text);
    }
}

void ComboBox::Clear() {
    const QSignalBlocker blocker(this);
    clear();
    if (isEditable()) {
        const QSignalBlocker editBlocker(lineEdit());
        lineEdit()->clear();
    }
    listIndex_ = -1;
    textEdited_ = false;
}

void ComboBox::chooseOnly() {
    chooseOnly_ = true;
    KeyPress = [](int& key) { key = 0; };
    LostFocus = [this] { showHeldItem(); };
}

void ComboBox::textEditBegins() {
    if (textEdited_ || !isEditable())
        return;
    textEdited_ = true;
    heldIndex_ = listIndex_;
    heldShows_ = shows();
}

void ComboBox::showHeldItem() {
    if (!textEdited_)
        return;
    textEdited_ = false;
    asShownBefore(
        [this] {
            listIndex_ = heldIndex_;
            const QSignalBlocker blocker(this);
            if (currentIndex() != heldIndex_)
                setCurrentIndex(heldIndex_);
            const QSignalBlocker editBlocker(lineEdit());
            lineEdit()->setText(heldIndex_ >= 0 ? itemText(heldIndex_) : QString());
        },
        heldShows_);
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count() || index == listIndex_) {
        return;
    }
    listIndex_ = index;
    showIndex(index);
    if (noteChange() && index >= 0 && Click) {
        Click();
    }
}

void ComboBox::fill(int index) {
    if (index < -1 || index >= count()) {
        qWarning("ComboBox %s: filled with item %d of a list of %d; nothing changed",
                 qPrintable(objectName()), index, count());
    }
    asFill([&] { setListIndex(index); });
    textEdited_ = false;
}

void ComboBox::fillText(const QString& text) {
    asFill([&] { setText(text); });
    textEdited_ = false;
}

QString ComboBox::Text() const {
    if (isEditable()) {
        return lineEdit()->text();
    }
    return listIndex_ >= 0 ? itemText(listIndex_) : QString();
}

void ComboBox::setText(const QString& text) {
    if (!isEditable()) {
        const int found = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0) {
            setListIndex(found);
        }
        return;
    }
    if (lineEdit()->text() == text) {
        return;
    }
    textEditBegins();
    listIndex_ = -1;
    {
        const QSignalBlocker blocker(this);
        lineEdit()->setText(text);
    }
    if (noteChange() && Change) {
        Change();
    }
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // Shift+Insert pastes without typing a character.
    if (chooseOnly_ && event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    const QScopedValueRollback keyed(keyed_, true);
    const QScopedValueRollback typed(typed_, key_filter::types(*event));
    key_filter::keyPress(KeyPress, event, [this](QKeyEvent* e) { QComboBox::keyPressEvent(e); });
}

void ComboBox::inputMethodEvent(QInputMethodEvent* event) {
    const QScopedValueRollback keyed(keyed_, true);
    const QScopedValueRollback typed(typed_, !event->commitString().isEmpty());
    key_filter::inputMethod(KeyPress, event,
                            [this](QInputMethodEvent* e) { QComboBox::inputMethodEvent(e); });
}

void ComboBox::userPicked(int index) {
    if (index == listIndex_) {
        // Picking the item a list shows for data makes it the user's: it stands no longer for
        // bytes it could only stand in for (an item beyond the list shows as its last). A list
        // that shows no data has nothing new to run.
        if (index < 0 || !holdsData())
            return;
        markUserChange();
        if (Click)
            Click();
        return;
    }
    listIndex_ = index;
    textEdited_ = false;
    if (noteChange() && index >= 0 && Click) {
        Click();
    }
}

void ComboBox::userEdited() {
    // The typed text stays as it is; only the selection goes. QComboBox's own current index is
    // left alone, since changing it would rewrite the text being typed.
    textEditBegins();
    listIndex_ = -1;
    // An edit by no key that reached the text part while the list did not have the keyboard (a
    // drop, an entry of its right-click menu after a message took the keyboard elsewhere) owes
    // the list's leave rule.
    if (!keyed_ && !hasFocus())
        oweLeave();
    if (noteChange() && held_.runNow())
        runChange();
}

void ComboBox::showIndex(int index) {
    textEdited_ = false;
    const QSignalBlocker blocker(this);
    if (currentIndex() != index) {
        setCurrentIndex(index);
    } else if (isEditable()) {
        // Typing left QComboBox's index where it was; put the item's text back.
        const QSignalBlocker editBlocker(lineEdit());
        lineEdit()->setText(itemText(index));
    }
}

} // namespace zepha
