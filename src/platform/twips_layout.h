#pragma once

#include <QLayout>
#include <QRect>
#include <QSize>

#include <vector>

namespace zepha {

// Places controls where a window's design puts them, in twips, and makes room for texts the
// design did not foresee (a larger font, the other language): a control too small to show its
// text grows until it does, and whatever stands to its right, or below it, moves along by as
// much. The window grows with its controls but keeps the design's narrowest margins; a control
// that reaches the design's right margin stretches to keep it.
class TwipsLayout : public QLayout {
    Q_OBJECT

public:
    // The design's client area, in twips.
    TwipsLayout(QWidget* parent, QSize clientTwips);
    ~TwipsLayout() override;

    // Left, top, width and height in twips.
    void addWidget(QWidget* widget, const QRect& twips);

    // A control added without a place keeps the place it has now.
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Placed {
        QLayoutItem* item;
        QRect design; // pixels
    };

    // Every control's place within a client area at least `width` wide; `client` gets the
    // smallest client area that holds them all.
    std::vector<QRect> arrange(int width, QSize& client) const;

    QSize designClient_;
    std::vector<Placed> items_;
};

// The least size at which the control shows its whole text (caption, current text, list items),
// as the control's style draws it.
QSize textFitSize(const QWidget& control);

} // namespace zepha
