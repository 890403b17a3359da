/*
 * Each widget is given its design rectangle, converted from twips to pixels once when it is added.
 * arrange grows every control to its text fit size and moves along whatever stands wholly to its
 * right or below it, across and down separately. sizeHint and minimumSize take the client area
 * that arrange needs. setGeometry places the items arranged within the given rectangle. The layout
 * owns its items and deletes any still held when it is destroyed.
 */
#include "platform/twips_layout.h"

#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace zepha {

QSize textFitSize(const QWidget& control) {
    QSize fit;
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        // The style's own hint would also make every button at least as wide as the style likes
        // buttons to be; only the text counts here.
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        // With this feature set, the style also counts the frame that a default button draws.
        if (button->autoDefault() || button->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // The icon and a 4-pixel gap are added to the text width, and the taller of the two sets
        // the height.
        if (!button->icon().isNull())
            text = QSize(text.width() + opt.iconSize.width() + 4,
                         std::max(text.height(), opt.iconSize.height()));
        fit = button->style()->sizeFromContents(QStyle::CT_PushButton, &opt, text, button);
    } else if (qobject_cast<const QComboBox*>(&control) != nullptr ||
               qobject_cast<const QCheckBox*>(&control) != nullptr ||
               qobject_cast<const QRadioButton*>(&control) != nullptr) {
        fit = control.sizeHint();
    } else if (const auto* label = qobject_cast<const QLabel*>(&control);
               label != nullptr && !label->wordWrap()) {
        fit = control.sizeHint();
    } else {
        fit = control.minimumSizeHint();
    }
    // Kept within the control's own minimum and maximum sizes.
    return fit.expandedTo(control.minimumSize()).boundedTo(control.maximumSize());
}

TwipsLayout::TwipsLayout(QWidget* parent, QSize clientTwips)
    : QLayout(parent),
      designClient_(twipsToPixels(clientTwips.width()), twipsToPixels(clientTwips.height())) {
    setContentsMargins(0, 0, 0, 0);
}

TwipsLayout::~TwipsLayout() {
    // Called by its qualified name, so this class's own takeAt empties items_ one by one.
    while (QLayoutItem* item = TwipsLayout::takeAt(0))
        delete item;
}

void TwipsLayout::addWidget(QWidget* widget, const QRect& twips) {
    addChildWidget(widget);
    // The QWidgetItem is created here and belongs to the layout; 1200 twips of left becomes 80
    // pixels.
    items_.push_back({new QWidgetItem(widget),
                      QRect(twipsToPixels(twips.left()), twipsToPixels(twips.top()),
                            twipsToPixels(twips.width()), twipsToPixels(twips.height()))});
    invalidate();
}

void TwipsLayout::addItem(QLayoutItem* item) {
    // The item's present geometry serves as its design place.
    items_.push_back({item, item->geometry()});
    invalidate();
}

QLayoutItem* TwipsLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* TwipsLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[static_cast<std::size_t>(index)].item;
    // Once taken, the item is the caller's to delete.
    items_.erase(items_.begin() + index);
    invalidate();
    return item;
}

int TwipsLayout::count() const {
    return static_cast<int>(items_.size());
}

std::vector<QRect> TwipsLayout::arrange(int width, QSize& client) const {
    const std::size_t n = items_.size();
    std::vector<QRect> places(n);
    std::vector<QSize> grown(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Placed& p = items_[i];
        // A hidden control takes its design place and pushes nothing.
        const QWidget* w = p.item->widget();
        // The growth is what the fit exceeds the design by; a design 60 wide with a fit of 75
        // grows 15, and a fit of 50 is clamped to 0 on the next line, so that no control ever
        // shrinks.
        grown[i] =
            p.item->isEmpty() || w == nullptr ? QSize(0, 0) : textFitSize(*w) - p.design.size();
        grown[i] = grown[i].expandedTo(QSize(0, 0));
    }

    // How far each control moves: as far as the controls before it (to its left, or above it,
    // and level with it) moved and grew.
    auto shifts = [&](auto start, auto length, auto overlapsAcross, auto growth) {
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Stable, so controls that start at the same place keep the order in which they were
        // added.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return start(items_[a].design) < start(items_[b].design);
        });
        std::vector<int> shift(n, 0);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = order[k];
            for (std::size_t m = 0; m < k; ++m) {
                const std::size_t j = order[m];
                const QRect& a = items_[j].design;
                const QRect& b = items_[i].design;
                // A control moves by the most that any control wholly before it on this axis, and
                // overlapping it across, moved plus grew. For example, with A at x 10, width 50,
                // grown 15, B at x 70 grown 5, and C at x 130, all on one row: B moves 15 and C
                // moves max(15, 15+5) = 20.
                if (start(a) + length(a) <= start(b) && overlapsAcross(a, b))
                    shift[i] = std::max(shift[i], shift[j] + growth(grown[j]));
            }
        }
        return shift;
    };
    const std::vector<int> dx =
        shifts([](const QRect& r) { return r.x(); }, [](const QRect& r) { return r.width(); },
               [](const QRect& a, const QRect& b) {
                   // Strict comparisons: controls whose edges only touch are not on the same row.
                   return a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
               },
               [](const QSize& g) { return g.width(); });
    const std::vector<int> dy =
        shifts([](const QRect& r) { return r.y(); }, [](const QRect& r) { return r.height(); },
               [](const QRect& a, const QRect& b) {
                   // Likewise, only controls sharing some of their width stand in the same column.
                   return a.x() < b.x() + b.width() && b.x() < a.x() + a.width();
               },
               [](const QSize& g) { return g.height(); });

    int designRight = 0;
    int designBottom = 0;
    for (const Placed& p : items_) {
        designRight = std::max(designRight, p.design.x() + p.design.width());
        designBottom = std::max(designBottom, p.design.y() + p.design.height());
    }
    // The design's own margins; for example, a client 300 wide whose rightmost control ends at 280
    // keeps a right margin of 20. Controls that stand outside the client give 0.
    const int marginRight = std::max(0, designClient_.width() - designRight);
    const int marginBottom = std::max(0, designClient_.height() - designBottom);
    // The client never comes out smaller than the design's; it only widens to hold the moved and
    // grown places plus the margins.
    client = designClient_;
    for (std::size_t i = 0; i < n; ++i) {
        const QRect& d = items_[i].design;
        places[i] = QRect(d.x() + dx[i], d.y() + dy[i], d.width() + grown[i].width(),
                          d.height() + grown[i].height());
        client.setWidth(std::max(client.width(), places[i].x() + places[i].width() + marginRight));
        client.setHeight(
            std::max(client.height(), places[i].y() + places[i].height() + marginBottom));
    }
    // What reached the right margin in the design keeps reaching it.
    const int right = std::max(width, client.width()) - marginRight;
    for (std::size_t i = 0; i < n; ++i) {
        const QRect& d = items_[i].design;
        if (d.x() + d.width() == designRight && places[i].x() + places[i].width() < right)
            places[i].setWidth(right - places[i].x());
    }
    return places;
}

QSize TwipsLayout::sizeHint() const {
    QSize client;
    // A width of 0, because the client is fixed before the stretch and only the stretch uses the
    // width.
    arrange(0, client);
    return client;
}

QSize TwipsLayout::minimumSize() const {
    // The window can never be made smaller than the grown design.
    return sizeHint();
}

void TwipsLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    QSize client;
    const std::vector<QRect> places = arrange(rect.width(), client);
    // The place as it stands: a control's own size policy does not second-guess the design.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Places are relative to the client, so they are moved to the layout's own rectangle.
        const QRect place = places[i].translated(rect.topLeft());
        if (QWidget* w = items_[i].item->widget())
            w->setGeometry(place);
        else
            items_[i].item->setGeometry(place);
    }
}

} // namespace zepha
