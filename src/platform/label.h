/*
 * A label that always shows its caption as plain text, never as rich text; Caption is QLabel's
 * text.
 */
#pragma once

#include "platform/control.h"

#include <QLabel>

namespace zepha {

class Label : public Control<QLabel> {
    Q_OBJECT

public:
    explicit Label(const QString& name, QWidget* parent = nullptr) : Control<QLabel>(name, parent) {
        setTextFormat(Qt::PlainText);
    }

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

} // namespace zepha
