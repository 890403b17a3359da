/*
 * Tab numbers from 1 are turned into the bar's indices from 0, and the bar's currentChanged
 * becomes Click unless the change is made inside quietly, which Clear, Add and fillSelectedItem
 * use.
 */
#include "platform/tab_strip.h"

#include <algorithm>

namespace zepha {

TabStrip::TabStrip(const QString& name, QWidget* parent) : Control<QTabBar>(name, parent) {
    setExpanding(false);
    setDrawBase(true);
    connect(this, &QTabBar::currentChanged, this, [this](int) {
        if (filling_ || !Click)
            return;
        // Called through a copy, so that a handler that reassigns Click still runs to its end.
        const auto handler = Click;
        handler();
    });
}

QSize TabStrip::minimumSizeHint() const {
    QSize size = QTabBar::minimumSizeHint();
    size.setHeight(std::max(size.height(), sizeHint().height()));
    return size;
}

void TabStrip::Clear() {
    quietly([this] {
        while (count() > 0)
            removeTab(count() - 1);
    });
}

void TabStrip::Add(const QString& caption) {
    quietly([&] { addTab(caption); });
    updateGeometry();
}

void TabStrip::setSelectedItem(int tab) {
    // Tab 0 or a number above count() is ignored, so setting it never clears the selection.
    if (tab < 1 || tab > count())
        return;
    setCurrentIndex(tab - 1);
}

void TabStrip::fillSelectedItem(int tab) {
    if (tab < 1 || tab > count())
        return;
    quietly([&] { setCurrentIndex(tab - 1); });
}

} // namespace zepha
