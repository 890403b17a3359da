#pragma once

#include "platform/control.h"

#include <QTabBar>

#include <functional>

namespace zepha {

// A row of tabs; the pages are separate controls the window shows and hides itself.
//
// Tabs are numbered from 1. SelectedItem is the selected tab (0 when there is none). Click runs
// when the selection changes to another tab, whether the user picked it or code set
// SelectedItem; adding and removing tabs runs nothing, and neither does fillSelectedItem.
class TabStrip : public Control<QTabBar> {
    Q_OBJECT

public:
    explicit TabStrip(const QString& name, QWidget* parent = nullptr);

    void Clear();
    void Add(const QString& caption);
    int Count() const { return count(); }
    QString Caption(int tab) const { return tabText(tab - 1); }

    int SelectedItem() const { return currentIndex() + 1; }
    // A tab that does not exist changes nothing.
    void setSelectedItem(int tab);
    // As setSelectedItem, without Click: the tab of the page the window shows, shown again (a
    // Click that keeps the user on his page puts its tab back).
    void fillSelectedItem(int tab);

    std::function<void()> Click;

    // The tabs are never squeezed below their own height.
    QSize minimumSizeHint() const override;

private:
    // Runs set with Click silent.
    template <class Set> void quietly(Set&& set) {
        const bool was = filling_;
        filling_ = true;
        set();
        filling_ = was;
    }

    bool filling_ = false;
};

} // namespace zepha
