#pragma once

#include "platform/control.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace zepha {

// Runs a control's KeyPress handler over typed input before the control sees it.
//
// A key counts as typed when it produces characters, control characters included (Backspace 8,
// Enter 13, Escape 27); Delete and the cursor keys produce none and always pass. Text that an
// input method commits is filtered character by character in the same way.
namespace key_filter {

// The key types: it produces characters, so that a KeyPress handler sees it.
bool types(const QKeyEvent& event);

// Delivers the event, or what the handler made of it, to `deliver` (the control's own handling
// in its base class). A refused key is accepted and delivered nowhere.
void keyPress(const KeyPressHandler& handler, QKeyEvent* event,
              const std::function<void(QKeyEvent*)>& deliver);

void inputMethod(const KeyPressHandler& handler, QInputMethodEvent* event,
                 const std::function<void(QInputMethodEvent*)>& deliver);

} // namespace key_filter

} // namespace zepha
