#pragma once

#include "shell/bilingual.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>

class QHBoxLayout;
class QLayout;
class QStackedLayout;
class QWidget;

namespace zepha {

class ComboBox;
class Form;
class Grid;
class Label;
class ProgramFrame;
class ProgressBar;
class TabStrip;

namespace tones {

// Layout and picker rules that the two signalling windows share.

// Their tabs of the encode and the decode page.
inline constexpr Bilingual Tab_Encode = {.en = "Encode", .cn = "编码"};
inline constexpr Bilingual Tab_Decode = {.en = "Decode", .cn = "解码"};

// The tables' texts are UTF-8 strings, the controls' QStrings (qs in platform/bilingual_text.h).
inline std::string ss(const QString& t) {
    return t.toStdString();
}

// Every cell of the grid in view without scrolling, the rows no taller than their text needs.
void fitGrid(Grid* grid);

// Where the main window is too narrow for all the grid's columns, the grid scrolls.
void scrollWithinMain(Grid* grid, const ProgramFrame& main);

// The buttons in a row, then the progress bar and its label, which takes the room left: its
// longest texts are longer than the bar needs to be.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons, ProgressBar* bar, Label* label);

// The window: the tab strip, below it the pages (one shown at a time, all in the room the largest
// needs), and the button row.
void layOutPages(Form* window, TabStrip* tabs, QStackedLayout* pages, QLayout* buttons);

// Once shown: never smaller than the controls need (the design's sizes were made for a smaller
// font), and then centred in the main window, its title bar in view.
void growAndCentre(Form& window, const ProgramFrame& main);

// A drop-down picker whose text part cannot be typed into: typed keys, a paste and a drop are
// thrown away (ComboBox::chooseOnly), and any other change of its text (Delete, Cut) puts back
// `saved`, the one text the window remembers for all its pickers, and selects the item of that
// text again. With takeFocusBack the picker takes
// the focus first. Click and GotFocus remember the picker's text in `saved`; Click (an item
// chosen) then runs `chosen`, where given: the store of a list bound to its field.
void guardPicker(ComboBox* list, QString& saved, bool takeFocusBack,
                 std::function<void()> chosen = {});

} // namespace tones
} // namespace zepha
