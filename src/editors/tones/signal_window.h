#pragma once

#include <QString>

namespace zepha {

class ComboBox;
class Grid;

namespace tones {

// Layout and picker rules that the two signalling windows share.

// Every cell of the grid in view without scrolling, the rows no taller than their text needs.
void fitGrid(Grid* grid);

// A drop-down picker whose text part cannot be typed into: typed keys are dropped, and any other
// change of its text (a paste, Delete) puts back `saved`, the one text the window remembers for
// all its pickers, and selects the item of that text again. With takeFocusBack the picker takes
// the focus first. Click and GotFocus remember the picker's text in `saved`.
void guardPicker(ComboBox* list, QString& saved, bool takeFocusBack);

} // namespace tones
} // namespace zepha
