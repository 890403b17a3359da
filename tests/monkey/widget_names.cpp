/*
 * Builds the log's names for widgets: describe() joins a widget's place with what it shows, and
 * quoted() and plainText() tidy the texts that go into those names. The sandbox path is held in
 * one function-local static. setSandboxName() sets it, and quoted() then writes it as <sandbox>,
 * so it must be set before any text holding that path is quoted.
 */
#include "monkey/widget_names.h"

#include "platform/form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace zepha::monkey {

namespace {

QString& sandboxName() {
    // Empty until setSandboxName() runs; the check in withoutSandboxName() keeps an empty name
    // from being replaced at all.
    static QString name;
    return name;
}

} // namespace

void setSandboxName(const QString& path) {
    sandboxName() = path;
}

QString withoutSandboxName(QString text) {
    if (!sandboxName().isEmpty())
        text.replace(sandboxName(), QStringLiteral("<sandbox>"));
    return text;
}

QString quoted(QString text) {
    text = withoutSandboxName(text);
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    // A 50-character text keeps its first 45 characters plus "...", so at most 48 characters stand
    // between the quotes.
    if (text.size() > 48)
        text = text.left(45) + QLatin1String("...");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString plainText(QString text) {
    // "&Open\tCtrl+O" gives "Open": the shortcut after the tab goes, then every mnemonic mark.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        text = text.left(tab);
    text.remove(QLatin1Char('&'));
    return text;
}

namespace {

QString className(const QObject* o) {
    QString name = QString::fromLatin1(o->metaObject()->className());
    // Drops the namespace from the class name, so a class in zepha shows only its bare name.
    name.remove(QLatin1String("zepha::"));
    return name;
}

// What a widget shows, for the log: the text of a box, a button, a list.
QString shownValue(const QWidget* w) {
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return QLatin1String(" holding ") + quoted(box->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w);
        button != nullptr && !button->text().isEmpty())
        return QLatin1Char(' ') + quoted(plainText(button->text()));
    if (const auto* list = qobject_cast<const QComboBox*>(w))
        return QLatin1String(" showing ") + quoted(list->currentText());
    return {};
}

} // namespace

QString place(const QWidget* w) {
    // A popup with a parent is named after that parent, recursively, as "QMenu of frm_a/Combo_x".
    if (w->isWindow() && w->windowType() == Qt::Popup && w->parentWidget() != nullptr)
        return className(w) + QLatin1String(" of ") + place(w->parentWidget());
    QString window;
    const QWidget* named = nullptr;
    // Climbs the parents until a Form, a top-level window or an MDI subwindow holding a widget. On
    // the way it keeps the first ancestor, w included, whose name does not start with qt_.
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        if (qobject_cast<const Form*>(p) != nullptr || p->isWindow()) {
            window = p->objectName().isEmpty() ? className(p) : p->objectName();
            break;
        }
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(p);
            sub != nullptr && sub->widget() != nullptr) {
            // w is the subwindow itself, so its frame is named after the widget it holds.
            if (p == w)
                return sub->widget()->objectName() + QLatin1String(" (its window frame)");
            window = sub->widget()->objectName();
            break;
        }
        if (named == nullptr && !p->objectName().isEmpty() &&
            !p->objectName().startsWith(QLatin1String("qt_")))
            named = p;
    }
    QString text = window;
    if (named != nullptr)
        text += QLatin1Char('/') + named->objectName();
    // The class is added only for a part of a named control, giving "frm_a/Combo_x/QLineEdit" but
    // just "frm_a/Text1".
    if (named != w)
        text += QLatin1Char('/') + className(w);
    return text;
}

QString describe(const QWidget* w) {
    return w == nullptr ? QStringLiteral("nothing") : place(w) + shownValue(w);
}

} // namespace zepha::monkey
