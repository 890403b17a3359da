/*
 * Measures a window's controls to find texts that do not fit the room they are drawn in, windows
 * larger than their screen or MDI area, widgets out of view, and controls that leave their frame
 * or cover one another. cutTexts walks every visible child widget and hands it by type to a
 * measure function, which records a text, the rectangle the style draws it in and the size it
 * needs. That room is then clipped by the parents up to the nearest scroll viewport, and any need
 * larger than the room is reported. outOfView compares global rectangles with the screen, narrowed
 * by an MDI area's viewport, and misplacedControls checks each child of a control-placing widget
 * against that widget's inside and against its siblings; the PrintTo overloads make both kinds of
 * result readable in failures.
 */
#include "support/text_fit.h"

#include "platform/grid.h"
#include "platform/text_box.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <climits>

namespace zepha::test {

namespace {

// Each measure gives the rectangle the control draws a text into (in its own coordinates) and
// the size the text needs there.
struct Measure {
    // The text measured: a label's or button's own text, a combo box's widest item, or one of a
    // line edit's longest texts.
    QString text;
    // In the measured widget's coordinates and not yet clipped by its parents; cutTexts clips it
    // with unclipped before comparing.
    QRect room;
    // The text's size in the widget's font, plus whatever the control adds around it.
    QSize need;
};

// The line edit's own margins around its text, as it lays the text out when painting.
constexpr int Line_Edit_Text_Margin = 2;

// Object names from the widget up to and including the window, joined by slashes; empty names and
// Qt's internal "qt_" names are left out, so a button "ok" in an unnamed frame of window "setup"
// reads "setup/ok". If the window is not an ancestor, the walk goes on to the top.
QString pathOf(const QWidget& w, const QWidget& window) {
    QStringList names;
    for (const QWidget* p = &w; p != nullptr; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(p->objectName());
        if (p == &window)
            break;
    }
    return names.join(QLatin1Char('/'));
}

// Sets the style option as the line edit fills it when painting, so the style's contents rectangle
// matches what is drawn; the text margins and the fixed two pixels per side are then taken off
// horizontally.
QRect lineEditRoom(const QLineEdit& e) {
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.rect = e.rect();
    opt.lineWidth =
        e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e.isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e);
    r = r.marginsRemoved(e.textMargins());
    return r.adjusted(Line_Edit_Text_Margin, 0, -Line_Edit_Text_Margin, 0);
}

// A line edit scrolls its text once the text and the cursor do not fit: the start disappears.
QSize lineEditNeed(const QLineEdit& e, const QString& text) {
    // The extra pixel is the cursor's: a text with an advance of 80 needs 81, since 80 would
    // already scroll.
    const QFontMetrics fm = e.fontMetrics();
    return {fm.horizontalAdvance(text) + 1, fm.height()};
}

// Nothing is measured for an empty label.
void measureLabel(const QLabel& l, std::vector<Measure>& out) {
    if (l.text().isEmpty())
        return;
    const int m = l.margin();
    // The margin is taken off all four sides of the contents rectangle.
    QRect room = l.contentsRect().adjusted(m, m, -m, -m);
    // Only a positive indent narrows the room, and only its width; zero and negative indents leave
    // it as it is.
    if (l.indent() > 0)
        room.setWidth(room.width() - l.indent());
    const QFontMetrics fm = l.fontMetrics();
    QSize need;
    // A wrapped label needs the height its text takes at the room's width; the width is at least 1
    // so the layout has a column to wrap into, and a single word wider than the room still makes
    // the need wider than the room.
    if (l.wordWrap())
        need = fm.boundingRect(QRect(0, 0, std::max(1, room.width()), INT_MAX / 2),
                               Qt::TextWordWrap | Qt::AlignLeft, l.text())
                   .size();
    else
        need = fm.size(0, l.text());
    out.push_back({l.text(), room, need});
}

void measureButton(const QAbstractButton& b, std::vector<Measure>& out) {
    if (b.text().isEmpty())
        return;
    // The option is filled as the button fills it for painting, so the style computes the same
    // contents rectangle.
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    // Push buttons and any other button use the push button's contents; check boxes and radio
    // buttons have their own, which leave out the indicator.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&b) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&b) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(&b)) {
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        // Flat and default buttons are described to the style as the button describes itself,
        // since the style may size their contents differently.
        if (push->autoDefault() || push->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    QRect room = b.style()->subElementRect(contents, &opt, &b);
    // An icon takes its width plus four pixels of spacing from the text's room.
    if (!b.icon().isNull())
        room.setWidth(room.width() - b.iconSize().width() - 4);
    // TextShowMnemonic keeps the ampersand of a shortcut from counting as a character.
    out.push_back({b.text(), room, b.fontMetrics().size(Qt::TextShowMnemonic, b.text())});
}

// An untitled group box draws no text and gives no measure.
void measureGroupBox(const QGroupBox& g, std::vector<Measure>& out) {
    if (g.title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    // The frame's widths are given as fixed values, as insideOf gives them too.
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g.alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g.isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    // The style sizes the title's place to the title (in the font it draws it in); the title is
    // cut where that place reaches out of the box.
    const QRect label =
        g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
    // The room is the label's place clipped to the box and the need is the whole place, so a cut
    // is reported only where the label reaches out of the box.
    out.push_back({g.title(), label.intersected(g.rect()), label.size()});
}

// The widest text among all items and the current text is measured, since any of them can be
// shown; empty texts are never chosen, ties keep the earlier text, and with no non-empty text
// nothing is measured.
void measureComboBox(const QComboBox& c, std::vector<Measure>& out) {
    QStringList texts;
    for (int i = 0; i < c.count(); ++i)
        texts << c.itemText(i);
    texts << c.currentText();
    QString widest;
    int widestWidth = -1;
    for (const QString& t : texts) {
        const int w = c.fontMetrics().horizontalAdvance(t);
        if (!t.isEmpty() && w > widestWidth) {
            widest = t;
            widestWidth = w;
        }
    }
    if (widest.isEmpty())
        return;
    // An editable list draws its text in its line edit; the room is moved into the combo box's
    // coordinates because cutTexts skips the line edit and clips this room as the combo box's.
    if (const QLineEdit* edit = c.lineEdit()) {
        QRect room = lineEditRoom(*edit);
        room.translate(edit->pos());
        out.push_back({widest, room, lineEditNeed(*edit, widest)});
        return;
    }
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    // Only a list without a line edit reaches here, so the field is described as not editable.
    opt.editable = false;
    opt.frame = c.hasFrame();
    opt.currentText = c.currentText();
    opt.subControls = QStyle::SC_All;
    // The style draws the text one pixel in from either side of the field.
    const QRect field =
        c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
    // One pixel comes off either side of the field, as the comment above says the style draws it.
    out.push_back({widest, field.adjusted(1, 0, -1, 0), c.fontMetrics().size(0, widest)});
}

// A TextBox with longest texts is checked against each of them in place of its current text, so a
// field is judged by the widest value it is meant to hold.
void measureLineEdit(const QLineEdit& e, std::vector<Measure>& out) {
    QStringList texts{e.text()};
    if (const auto* box = qobject_cast<const TextBox*>(&e); box && !box->LongestTexts().isEmpty())
        texts = box->LongestTexts();
    for (const QString& text : texts)
        if (!text.isEmpty())
            out.push_back({text, lineEditRoom(e), lineEditNeed(e, text)});
}

void measureTabBar(const QTabBar& bar, std::vector<Measure>& out) {
    // The style's tab padding is split evenly between the two sides of each tab.
    const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int i = 0; i < bar.count(); ++i) {
        // Hidden and untitled tabs draw no text.
        if (!bar.isTabVisible(i) || bar.tabText(i).isEmpty())
            continue;
        const QRect tab = bar.tabRect(i);
        out.push_back({bar.tabText(i), tab.adjusted(padding / 2, 0, -padding / 2, 0),
                       bar.fontMetrics().size(Qt::TextShowMnemonic, bar.tabText(i))});
    }
}

// A grid's titles and cells. Cells lie in the scrolled viewport: only the column and row sizes
// count, not how much of the grid is in view.
void measureTable(const QTableView& t, const QWidget& window, std::vector<CutText>& cuts) {
    // A grid without a model has neither titles nor cells to measure.
    const QAbstractItemModel* model = t.model();
    if (model == nullptr)
        return;
    // Cells are named as the program's grid counts them, title rows and columns included.
    int firstRow = 0;
    int firstCol = 0;
    // A Grid's fixed rows and columns lie outside the model, so its indexes are shifted; other
    // tables start at 0.
    if (const auto* grid = qobject_cast<const Grid*>(&t)) {
        firstRow = grid->FixedRows();
        firstCol = grid->FixedCols();
    }
    // A text is cut when either its width or its height exceeds the room; the report's name is the
    // table's path followed by what was measured.
    auto report = [&](const QString& what, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height())
            cuts.push_back({pathOf(t, window) + what, text, need, room});
    };
    for (const auto& [header, orientation] : {std::pair{t.horizontalHeader(), Qt::Horizontal},
                                              std::pair{t.verticalHeader(), Qt::Vertical}}) {
        if (header == nullptr || header->isHidden())
            continue;
        // Sections are counted from the model, so the horizontal header runs over columns and the
        // vertical one over rows.
        const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int s = 0; s < count; ++s) {
            if (header->isSectionHidden(s))
                continue;
            const QString text = model->headerData(s, orientation).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader opt;
            opt.initFrom(header);
            opt.section = s;
            opt.orientation = orientation;
            opt.text = text;
            opt.fontMetrics = header->fontMetrics();
            // The style's size for a section includes its margins and any sort indicator room, so
            // it is compared with the section's whole size.
            const QSize need =
                header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header);
            const QSize room = orientation == Qt::Horizontal
                                   ? QSize(header->sectionSize(s), header->height())
                                   : QSize(header->width(), header->sectionSize(s));
            // In a Grid with one fixed column, section 0 of the horizontal header is reported as
            // "title 1".
            report(QStringLiteral(" title %1")
                       .arg(s + (orientation == Qt::Horizontal ? firstCol : firstRow)),
                   text, need, room);
        }
    }
    // The text keeps the focus frame's margin plus one pixel on either side.
    const int margin = t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1;
    const QFontMetrics fm = t.fontMetrics();
    // One report a column is enough: the first cell that does not fit.
    for (int c = 0; c < model->columnCount(); ++c) {
        if (t.isColumnHidden(c))
            continue;
        // The count taken before the column ends the inner loop at the column's first cut.
        const std::size_t before = cuts.size();
        for (int r = 0; r < model->rowCount() && cuts.size() == before; ++r) {
            if (t.isRowHidden(r))
                continue;
            const QModelIndex index = model->index(r, c);
            const QString text = index.data().toString();
            if (text.isEmpty())
                continue;
            // The cell's own rectangle, less the grid line; its place in view does not matter.
            const int grid = t.showGrid() ? 1 : 0;
            const QSize room(t.columnWidth(c) - grid, t.rowHeight(r) - grid);
            // A text 50 pixels wide with a margin of 3 needs 56; in a column 55 wide with grid
            // lines the room is 54, so it is cut.
            const QSize need = fm.size(0, text) + QSize(2 * margin, 0);
            report(QStringLiteral(" cell %1,%2").arg(r + firstRow).arg(c + firstCol), text, need,
                   room);
        }
    }
}

// True only for the viewport widget of a QAbstractScrollArea, not for the area itself or for the
// viewport's children.
bool isScrollViewport(const QWidget& w) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w.parentWidget());
    return area != nullptr && area->viewport() == &w;
}

// The part of the rectangle (in the widget's coordinates) that its parents up to the window
// leave in view. Inside a scroll area the rest can be scrolled to, so the clipping stops there.
QRect unclipped(const QWidget& w, const QWidget& window, QRect rect) {
    // Each step adds the child's position to the offset, so the parent's rectangle is expressed in
    // the widget's own coordinates before intersecting; the walk stops at the window, at a widget
    // without a parent, or below a scroll viewport.
    QRect r = rect.intersected(w.rect());
    QPoint offset;
    for (const QWidget* p = &w; p != &window; p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        if (parent == nullptr || isScrollViewport(*parent))
            break;
        offset += p->pos();
        // A child at 10,0 in a parent 100 wide sees the parent span x from -10 to 89, so a child
        // 120 wide keeps 90 of its width.
        r = r.intersected(parent->rect().translated(-offset));
    }
    return r;
}

// A window inside an MDI sub-window is checked against the MDI area's viewport only; any other
// top-level window is checked against fitsWithin, and an invalid fitsWithin skips that check.
void checkWindowFits(const QWidget& window, QSize fitsWithin, std::vector<CutText>& cuts) {
    const QString name = window.objectName() + QStringLiteral(" (window)");
    const QMdiSubWindow* sub = nullptr;
    // The nearest QMdiSubWindow among the window's ancestors, if any.
    for (const QWidget* p = window.parentWidget(); p != nullptr && sub == nullptr;
         p = p->parentWidget())
        sub = qobject_cast<const QMdiSubWindow*>(p);
    if (sub != nullptr) {
        if (const QMdiArea* area = sub->mdiArea()) {
            const QRect inside = area->viewport()->rect();
            // The sub-window's geometry is in the viewport's coordinates; the report gives its
            // size as the need and the viewport's size as the room.
            if (!inside.contains(sub->geometry()))
                cuts.push_back({name, window.windowTitle(), sub->geometry().size(), inside.size()});
        }
        // A window in an MDI area is never also checked against fitsWithin.
        return;
    }
    if (fitsWithin.isValid() && window.isWindow()) {
        const QSize outer = window.frameGeometry().size();
        if (outer.width() > fitsWithin.width() || outer.height() > fitsWithin.height())
            cuts.push_back({name, window.windowTitle(), outer, fitsWithin});
    }
}

} // namespace

// Separate windows and widgets not visible within the window are skipped.
std::vector<CutText> cutTexts(const QWidget& window, QSize fitsWithin) {
    std::vector<CutText> cuts;
    checkWindowFits(window, fitsWithin, cuts);
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window))
            continue;
        // The line edit of an editable list is measured with the list's items.
        if (qobject_cast<const QComboBox*>(w->parentWidget()) != nullptr)
            continue;
        std::vector<Measure> measures;
        // Tables report their own cuts by title and cell and skip the clipping check below.
        if (const auto* t = qobject_cast<const QTableView*>(w)) {
            measureTable(*t, window, cuts);
            continue;
        }
        if (const auto* l = qobject_cast<const QLabel*>(w))
            measureLabel(*l, measures);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            measureButton(*b, measures);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            measureGroupBox(*g, measures);
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            measureComboBox(*c, measures);
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            measureLineEdit(*e, measures);
        else if (const auto* bar = qobject_cast<const QTabBar*>(w))
            measureTabBar(*bar, measures);
        // Wholly inside its parents, or a parent's layout was squeezed below its minimum.
        const QRect shown = unclipped(*w, window, w->rect());
        // A clipped widget is reported once, without its texts, since the cut already covers them;
        // a widget with an empty rectangle is never reported as clipped.
        if (shown != w->rect() && !w->rect().isEmpty()) {
            cuts.push_back({pathOf(*w, window) + QStringLiteral(" (clipped)"), QString(), w->size(),
                            shown.size()});
            continue;
        }
        for (const Measure& m : measures) {
            // Each text's room is clipped by the parents, so a room reaching past a parent's edge
            // shrinks to what is visible.
            const QSize room = unclipped(*w, window, m.room).size();
            if (m.need.width() > room.width() || m.need.height() > room.height())
                cuts.push_back({pathOf(*w, window), m.text, m.need, room});
        }
    }
    return cuts;
}

namespace {

// Inside a scroll area of the window (a grid, a list): the user scrolls to it.
bool insideScrolledContents(const QWidget& w, const QWidget& window) {
    // The search starts at the parent and stops before the window, so the window's own viewport,
    // if it is one, is not counted.
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &window; p = p->parentWidget())
        if (isScrollViewport(*p))
            return true;
    return false;
}

QRect globalRect(const QWidget& w) {
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

} // namespace

// Global rectangles are compared with the screen, narrowed by an MDI area's viewport and then by
// the viewport of a scroll area that fills the sub-window; the reported need is the rectangle's
// size and the room is the part of it in view.
std::vector<CutText> outOfView(const QWidget& window, QRect screen) {
    std::vector<CutText> out;
    auto check = [&out](const QString& what, const QString& text, QRect rect, QRect view) {
        if (!view.contains(rect))
            out.push_back({what, text, rect.size(), rect.intersected(view).size()});
    };
    const QMdiSubWindow* sub = nullptr;
    for (const QWidget* p = window.parentWidget(); p != nullptr && sub == nullptr;
         p = p->parentWidget())
        sub = qobject_cast<const QMdiSubWindow*>(p);
    QRect view = screen;
    if (sub != nullptr && sub->mdiArea() != nullptr) {
        view = view.intersected(globalRect(*sub->mdiArea()->viewport()));
        check(window.objectName() + QStringLiteral(" (window)"), window.windowTitle(),
              globalRect(*sub), view);
        // A window too large for the area shows the part of its inside its scroll area shows.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(sub->widget()))
            view = view.intersected(globalRect(*area->viewport()));
    } else if (window.isWindow()) {
        check(window.objectName() + QStringLiteral(" (window)"), window.windowTitle(),
              window.frameGeometry(), view);
    }
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Widgets inside scrolled contents are skipped because the user scrolls to them; empty and
        // hidden ones have nothing to show.
        if (w->isWindow() || !w->isVisibleTo(&window) || w->rect().isEmpty() ||
            insideScrolledContents(*w, window))
            continue;
        check(pathOf(*w, window) + QStringLiteral(" (out of view)"), QString(), globalRect(*w),
              view);
    }
    return out;
}

namespace {

// A widget that places controls of the window: the window, a frame, or a plain widget that
// groups them (a page). Lists, grids, tab strips and scroll areas hold parts of their own.
bool placesControls(const QWidget& w, const QWidget& window) {
    // Only widgets whose exact class is QWidget or QFrame count, so subclasses of either such as
    // QLabel are left out.
    if (&w == &window || qobject_cast<const QGroupBox*>(&w) != nullptr)
        return true;
    const QMetaObject* meta = w.metaObject();
    return (meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject) &&
           !isScrollViewport(w);
}

// The room a frame gives its controls: below its title and inside its border.
QRect insideOf(const QWidget& w) {
    // The option matches measureGroupBox's, so the label's place is the one the title was measured
    // in; an untitled group box keeps its whole rectangle.
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        QRect inside = g->rect();
        if (!g->title().isEmpty()) {
            const QRect label =
                g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            inside.setTop(label.bottom() + 1);
        }
        return inside;
    }
    // A window, page or plain frame gives its controls its whole rectangle.
    return w.rect();
}

} // namespace

std::vector<Misplaced> misplacedControls(const QWidget& window) {
    std::vector<Misplaced> out;
    // The window comes first, so its children are checked for overlap too.
    std::vector<const QWidget*> containers{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(&window) && placesControls(*w, window))
            containers.push_back(w);
    for (const QWidget* container : containers) {
        std::vector<const QWidget*> controls;
        // Only direct children are a container's controls; grandchildren are checked in their own
        // container.
        for (QObject* child : container->children()) {
            const auto* w = qobject_cast<const QWidget*>(child);
            if (w == nullptr || w->isWindow() || !w->isVisibleTo(&window) || w->rect().isEmpty())
                continue;
            controls.push_back(w);
        }
        // The window's own inside is the screen's business (cutTexts, outOfView).
        if (container != &window) {
            const QRect inside = insideOf(*container);
            for (const QWidget* w : controls)
                if (!inside.contains(w->geometry()))
                    out.push_back({pathOf(*w, window), QString(), w->geometry(), inside});
        }
        // Each pair of controls is compared once; an overlap reports the first control with the
        // second's path and geometry, and controls that merely touch do not intersect.
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                if (controls[i]->geometry().intersects(controls[j]->geometry()))
                    out.push_back({pathOf(*controls[i], window), pathOf(*controls[j], window),
                                   controls[i]->geometry(), controls[j]->geometry()});
    }
    return out;
}

// An empty other path marks a control outside its frame's inside; otherwise it is an overlap with
// that other control.
void PrintTo(const Misplaced& m, std::ostream* out) {
    auto rect = [](QRect r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    };
    *out << m.control.toStdString() << " at " << rect(m.place)
         << (m.other.isEmpty() ? " outside its frame's inside "
                               : " covers " + m.other.toStdString() + " at ")
         << rect(m.room);
}

// Prints the control, its text in quotes, and the size it needs against the size it has.
void PrintTo(const CutText& cut, std::ostream* out) {
    *out << cut.control.toStdString() << " \"" << cut.text.toStdString() << "\" needs "
         << cut.need.width() << "x" << cut.need.height() << ", has " << cut.room.width() << "x"
         << cut.room.height();
}

} // namespace zepha::test
