#pragma once

#include "platform/control.h"

#include <QProgressBar>

namespace zepha {

// A progress bar without a text, 0 to 100.
class ProgressBar : public Control<QProgressBar> {
    Q_OBJECT

public:
    explicit ProgressBar(const QString& name, QWidget* parent = nullptr)
        : Control<QProgressBar>(name, parent) {
        setTextVisible(false);
        setRange(0, 100);
        setValue(0);
    }

    int Value() const { return value(); }
    // setValue() is QProgressBar's.
    int Max() const { return maximum(); }
};

} // namespace zepha
