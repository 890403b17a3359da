#include "monkey/show_check.h"

#include "app/shown_checks.h"
#include "platform/form.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

#include <vector>

namespace zepha::monkey {

namespace {

using test::edits::EditorCase;

const EditorCase* caseOf(const Form& window) {
    for (const auto& e : test::edits::editorCases())
        if (e->form() == window.objectName())
            return e.get();
    return nullptr;
}

// What a show of a text resets in each text line of the window, put back when it goes.
class LinesKept {
public:
    explicit LinesKept(Form& window) {
        for (QLineEdit* line : window.findChildren<QLineEdit*>())
            lines_.push_back({line, line->text(), line->cursorPosition(), line->selectionStart(),
                              line->selectionLength(), line->isModified()});
    }
    ~LinesKept() {
        for (const Line& l : lines_) {
            if (!l.line || l.line->text() != l.text)
                continue;
            l.line->setModified(l.modified);
            // A selection made to the left has the cursor at its start.
            if (l.selectionStart < 0)
                l.line->setCursorPosition(l.cursor);
            else if (l.cursor == l.selectionStart)
                l.line->setSelection(l.selectionStart + l.selectionLength, -l.selectionLength);
            else
                l.line->setSelection(l.selectionStart, l.selectionLength);
        }
    }
    LinesKept(const LinesKept&) = delete;
    LinesKept& operator=(const LinesKept&) = delete;

private:
    struct Line {
        QPointer<QLineEdit> line;
        QString text;
        int cursor;
        int selectionStart;
        int selectionLength;
        bool modified;
    };
    std::vector<Line> lines_;
};

} // namespace

bool ShowCheck::knows(const Form& window) {
    return caseOf(window) != nullptr;
}

QString ShowCheck::differences(Form& window) {
    const EditorCase* e = caseOf(window);
    if (e == nullptr)
        return {};
    const LinesKept kept(window);
    const ::testing::AssertionResult shown = test::edits::showsItsBytes(*e, window);
    if (shown)
        return {};
    // In the property test's words the window is "the edited window" and a fresh show of its
    // bytes "the new window".
    QString text = QString::fromStdString(shown.message());
    static const QRegularExpression Line(
        QStringLiteral("\\n  \\d+/([^:]+): edited window (\".*\"), new window (\".*\")"));
    text.replace(
        Line,
        QStringLiteral("\n    %1/\\1 shows \\2, its bytes give \\3").arg(window.objectName()));
    return text;
}

} // namespace zepha::monkey
