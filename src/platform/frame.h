#pragma once

#include "platform/control.h"

#include <QGroupBox>

namespace zepha {

// A captioned group box; option buttons inside one frame form one group.
class Frame : public Control<QGroupBox> {
    Q_OBJECT

public:
    explicit Frame(const QString& name, QWidget* parent = nullptr)
        : Control<QGroupBox>(name, parent) {}

    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};

} // namespace zepha
