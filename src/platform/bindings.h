#pragma once

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zepha {

// What a list shows: an item, or with no item (-1) a text of its own (a tone the list lacks).
struct ListShows {
    int item = -1;
    QString text;

    bool operator==(const ListShows&) const = default;
};

// A window's controls, each bound once to the field it shows, in one table. The table drives the
// show (every control filled from data: no handler runs, nothing is stored) and the store of one
// control the user changed (its value into its own field, at once). What a control shows stays
// with the control (see Shows); the table keeps no second record of it. Source is what a show
// reads, Sink what a store writes.
template <class Source, class Sink = Source> class Bindings {
public:
    template <class V> using Show = std::function<V(const Source&)>;
    template <class V> using Store = std::function<void(Sink&, const V&)>;

    void bind(ComboBox* list, Show<ListShows> show, Store<ListShows> store) {
        add(
            list, [list, show](const Source& from) { fillList(list, show(from)); },
            [list, store](Sink& into) {
                store(into, {list->ListIndex(), list->Text()});
            });
    }
    // A list that shows an item only.
    void bindItem(ComboBox* list, Show<int> show, Store<int> store) {
        add(
            list, [list, show](const Source& from) { list->fill(show(from)); },
            [list, store](Sink& into) { store(into, list->ListIndex()); });
    }
    void bind(TextBox* box, Show<QString> show, Store<QString> store) {
        add(
            box, [box, show](const Source& from) { box->fill(show(from)); },
            [box, store](Sink& into) { store(into, box->Text()); });
    }
    void bind(CheckBox* box, Show<int> show, Store<int> store) {
        add(
            box, [box, show](const Source& from) { box->fill(show(from)); },
            [box, store](Sink& into) { store(into, box->Value()); });
    }
    // One button of a group: it shows whether the field holds its value, and stores its value
    // when it is the one selected.
    void bind(OptionButton* button, Show<bool> show, Store<bool> store) {
        add(
            button,
            [button, show](const Source& from) {
                if (show(from))
                    button->fill(true);
            },
            [button, store](Sink& into) { store(into, button->Value()); });
    }
    // Cells rows x cols of a grid, each a field of its own: show(from, r, c) gives a cell's text,
    // store(into, r, c, text) stores it.
    void bindCells(Grid* grid, std::pair<int, int> rows, std::pair<int, int> cols,
                   std::function<QString(const Source&, int, int)> show,
                   std::function<void(Sink&, int, int, const QString&)> store) {
        for (int r = rows.first; r <= rows.second; ++r)
            for (int c = cols.first; c <= cols.second; ++c)
                add(
                    grid,
                    [grid, show, r, c](const Source& from) {
                        grid->fillTextMatrix(r, c, show(from, r, c));
                    },
                    [grid, store, r, c](Sink& into) { store(into, r, c, grid->TextMatrix(r, c)); },
                    {r, c});
    }

    // Every bound control filled from `from`, in the order bound.
    void show(const Source& from) const {
        for (const Row& row : rows_)
            row.show(from);
    }
    // Every bound control filled from `from` but the one named (none when nullptr): a box that
    // holds what the user typed and its check refused, which stays for him to mend.
    void showAllBut(const Source& from, const QWidget* kept) const {
        for (const Row& row : rows_)
            if (row.control != kept)
                row.show(from);
    }
    // The controls named filled from `from`, the others left as they are: a part of the window
    // that shows another record (the current code's, say).
    void showOnly(const Source& from, std::initializer_list<const QWidget*> controls) const {
        for (const Row& row : rows_)
            if (std::find(controls.begin(), controls.end(), row.control) != controls.end())
                row.show(from);
    }
    // The value of the control (every cell of a grid) into its field. A control that was never
    // bound is the window's fault, and stops the program rather than lose the edit unsaid.
    void store(const QWidget* control, Sink& into) const {
        bool bound = false;
        for (const Row& row : rows_)
            if (row.control == control) {
                row.store(into);
                bound = true;
            }
        if (!bound)
            unbound(control);
    }
    // A grid whose cells the user changes one at a time: the cells of one row filled from
    // `from`, and the text of one cell into its field. Every other cell stays as it is.
    void showRow(const Grid* grid, int r, const Source& from) const {
        for (const Row& row : rows_)
            if (row.control == grid && row.cell.first == r)
                row.show(from);
    }
    void storeCell(const Grid* grid, int r, int c, Sink& into) const {
        for (const Row& row : rows_)
            if (row.control == grid && row.cell == std::pair{r, c}) {
                row.store(into);
                return;
            }
        unbound(grid);
    }
    bool isBound(const QWidget* control) const {
        return std::any_of(rows_.begin(), rows_.end(),
                           [control](const Row& row) { return row.control == control; });
    }
    // The bound controls, each once, in the order bound.
    std::vector<QWidget*> controls() const {
        std::vector<QWidget*> out;
        for (const Row& row : rows_)
            if (std::find(out.begin(), out.end(), row.control) == out.end())
                out.push_back(row.control);
        return out;
    }

private:
    struct Row {
        QWidget* control;
        std::function<void(const Source&)> show;
        std::function<void(Sink&)> store;
        std::pair<int, int> cell; // a grid cell's row and column; -1, -1 for any other control
    };

    [[noreturn]] static void unbound(const QWidget* control) {
        qFatal("a store of %s, which is bound to no field",
               control != nullptr ? qPrintable(control->objectName()) : "no control");
    }

    static void fillList(ComboBox* list, const ListShows& shown) {
        if (shown.item >= 0)
            list->fill(shown.item);
        else
            list->fillText(shown.text);
    }

    void add(QWidget* control, std::function<void(const Source&)> show,
             std::function<void(Sink&)> store, std::pair<int, int> cell = {-1, -1}) {
        rows_.push_back({control, std::move(show), std::move(store), cell});
    }

    std::vector<Row> rows_;
};

} // namespace zepha
