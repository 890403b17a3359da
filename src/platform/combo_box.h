#pragma once

#include "platform/control.h"
#include "platform/text_line.h"

#include <QComboBox>

namespace zepha {

enum class ComboStyle {
    DropdownCombo, // a list with a text part the user can type into
    DropdownList,  // a list only: the text is the selected item's
};

// A drop-down list.
//
// ListIndex is the selected item, -1 for none. Click runs when the selection changes to an item,
// whether the user picked it or code set ListIndex; setting the index already selected runs
// nothing. The user's pick of the item a fill showed is his change too: it runs Click and
// makes the list edited. Change runs when the text part changes by typing or by code setting
// Text; picking an item is not such a change. An edit of the text part leaves no item selected.
// Filling the list (AddItem, Clear) runs no handler and leaves the selection as it was, so a
// freshly filled list has none. fill() and fillText() show a value from data: they run no handler
// and leave the list unedited (see FillState).
class ComboBox : public Control<QComboBox>, public FocusEvents, public FillState {
    Q_OBJECT

public:
    explicit ComboBox(const QString& name, QWidget* parent = nullptr,
                      ComboStyle style = ComboStyle::DropdownCombo);

    void AddItem(const QString& item);
    // As AddItem for each item in turn, in one pass over the list's model.
    void AddItems(const QStringList& items);
    // Empties the list and the text part.
    void Clear();
    int ListCount() const { return count(); }
    // The text of item i, empty when there is no such item.
    QString List(int i) const { return itemText(i); }

    int ListIndex() const { return listIndex_; }
    // An index outside -1 .. ListCount() - 1 changes nothing.
    void setListIndex(int index);

    QString Text() const;
    // In a drop-down list, selects the item with exactly this text, if there is one.
    void setText(const QString& text);

    // The list is only chosen from: every typed key is thrown away, and so is what a paste or a
    // drop would put into its text part (a middle click, Shift+Insert, the right-click menu's
    // Paste, a drop from another program), which types without a key. An edit that still
    // reaches the text part (Delete, Cut, Undo) chooses nothing and stores nothing, as a typed
    // edit would, and leaving the list shows the item it holds again: what stands in the list
    // is what its field holds. Sets KeyPress and LostFocus.
    void chooseOnly();
    bool isChooseOnly() const { return chooseOnly_; }

    // As setListIndex and setText, for a value from data. A window maps what the data holds to
    // what the list shows before it fills: a byte beyond the list to an item (its last, say) or,
    // where the list lacks the value, to a text for fillText. So fill() takes an item of the list
    // or -1 (no item), and an index outside the list is a fault of the window, not of the data:
    // such a fill changes nothing and says so in a Qt warning, which fails the window test that
    // causes it.
    void fill(int index);
    void fillText(const QString& text);

    std::function<void()> Click;
    std::function<void()> Change;
    KeyPressHandler KeyPress;

    // The change being run comes from what the user types: a key that produces a character
    // (control characters included: what KeyPress sees) or an input method's text; not Delete,
    // Shift+Insert, a paste by the mouse or the menu, a drop, nor code.
    bool typedChange() const { return typed_; }

    // A list is never laid out narrower than its widest item.
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    friend class ListLine;

    void userPicked(int index);
    void userEdited();
    // An edit of the text part begins: what the list showed before it is what leaving a list
    // that is only chosen from shows again.
    void textEditBegins();
    void showHeldItem();
    void runChange() {
        if (Change)
            Change();
    }
    void showIndex(int index);

    HeldChange held_;
    bool keyed_ = false; // a key or an input method's text is being delivered
    bool typed_ = false; // ... one that types (see typedChange)

    int listIndex_ = -1;
    bool chooseOnly_ = false;
    // The item the list held before the edit of its text part that stands (textEdited_), and
    // what it showed it as.
    bool textEdited_ = false;
    int heldIndex_ = -1;
    Shows heldShows_ = Shows::NoData;
};

} // namespace zepha
