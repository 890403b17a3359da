#pragma once

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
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

// Which field of a kind a binding shows, for show and store routines that serve several: a
// list's or a box's number, a side and a list of it, a record. Plain numbers: the routines are
// plain functions that get everything they use as arguments.
struct FieldKey {
    int a = 0;
    int b = 0;
};

// A window's controls, each bound once to the field it shows, in one table. The table drives the
// show (every control filled from data: no handler runs, nothing is stored) and the store of one
// control the user changed (its value into its own field, at once). What a control shows stays
// with the control (see Shows); the table keeps no second record of it. Source is what a show
// reads, Sink what a store writes.
//
// A show and a store are plain functions: they get the source (or the sink), the binding's key
// and the value, and nothing else. A lambda that captures anything (the window, a control, a
// variable) is no plain function and does not compile here, so a show can only read what it is
// given, and what it is given is const.
template <class Source, class Sink = Source> class Bindings {
public:
    template <class V> using Show = V (*)(const Source&);
    template <class V> using Store = void (*)(Sink&, const V&);
    template <class V> using KeyedShow = V (*)(const Source&, FieldKey);
    template <class V> using KeyedStore = void (*)(Sink&, FieldKey, const V&);
    using CellShow = QString (*)(const Source&, int row, int col);
    using CellStore = void (*)(Sink&, int row, int col, const QString&);

    void bind(ComboBox* list, Show<ListShows> show, Store<ListShows> store) {
        add(list, {}, plain(show), plain(store), &fillList, &takeList);
    }
    void bind(ComboBox* list, FieldKey key, KeyedShow<ListShows> show,
              KeyedStore<ListShows> store) {
        add(list, key, keyed(show), keyed(store), &fillList, &takeList);
    }
    // A list that shows an item only.
    void bindItem(ComboBox* list, Show<int> show, Store<int> store) {
        add(list, {}, plain(show), plain(store), &fillItem, &takeItem);
    }
    void bindItem(ComboBox* list, FieldKey key, KeyedShow<int> show, KeyedStore<int> store) {
        add(list, key, keyed(show), keyed(store), &fillItem, &takeItem);
    }
    void bind(TextBox* box, Show<QString> show, Store<QString> store) {
        add(box, {}, plain(show), plain(store), &fillText, &takeText);
    }
    void bind(TextBox* box, FieldKey key, KeyedShow<QString> show, KeyedStore<QString> store) {
        add(box, key, keyed(show), keyed(store), &fillText, &takeText);
    }
    void bind(CheckBox* box, Show<int> show, Store<int> store) {
        add(box, {}, plain(show), plain(store), &fillCheck, &takeCheck);
    }
    void bind(CheckBox* box, FieldKey key, KeyedShow<int> show, KeyedStore<int> store) {
        add(box, key, keyed(show), keyed(store), &fillCheck, &takeCheck);
    }
    // One button of a group: it shows whether the field holds its value, and stores its value
    // when it is the one selected.
    void bind(OptionButton* button, Show<bool> show, Store<bool> store) {
        add(button, {}, plain(show), plain(store), &fillOption, &takeOption);
    }
    void bind(OptionButton* button, FieldKey key, KeyedShow<bool> show, KeyedStore<bool> store) {
        add(button, key, keyed(show), keyed(store), &fillOption, &takeOption);
    }
    // Cells rows x cols of a grid, each a field of its own: show(from, r, c) gives a cell's text,
    // store(into, r, c, text) stores it.
    void bindCells(Grid* grid, std::pair<int, int> rows, std::pair<int, int> cols, CellShow show,
                   CellStore store) {
        for (int r = rows.first; r <= rows.second; ++r)
            for (int c = cols.first; c <= cols.second; ++c)
                rows_.push_back({grid,
                                 {r, c},
                                 {r, c},
                                 Routine::Cell,
                                 reinterpret_cast<Erased>(show),
                                 reinterpret_cast<Erased>(store),
                                 &fillCell,
                                 &takeCell});
    }

    // Every bound control filled from `from`, in the order bound.
    void show(const Source& from) const {
        for (const Row& row : rows_)
            row.fill(row, from);
    }
    // Every bound control filled from `from` but those where a value their check refused
    // stands for the user to mend (FillState::refused): a show he did not ask for (the window's
    // activation) passes them by.
    void showAllButRefused(const Source& from) const {
        for (const Row& row : rows_)
            if (const auto* state = dynamic_cast<const FillState*>(row.control);
                state == nullptr || !state->refused())
                row.fill(row, from);
    }
    // Every bound control filled from `from` as the user's change: bytes he chose as a whole
    // (Default) rather than data, shown as though he had set each value, also one the control
    // showed already. No handler runs; each control's leave rule runs when he leaves it, as
    // for a value he typed. A grid's cells show them as data.
    void showByUser(const Source& from) const {
        for (const Row& row : rows_) {
            row.fill(row, from);
            if (auto* state = dynamic_cast<FillState*>(row.control))
                state->markUserChange();
        }
    }
    // The controls named filled from `from`, the others left as they are: a part of the window
    // that shows another record (the current code's, say).
    void showOnly(const Source& from, std::initializer_list<const QWidget*> controls) const {
        for (const Row& row : rows_)
            if (std::find(controls.begin(), controls.end(), row.control) != controls.end())
                row.fill(row, from);
    }
    // A text box shows what its field holds once the user's edit went into it, and stays his
    // change (see TextBox::showCommitted).
    void showCommitted(const Source& from, TextBox* box) const {
        for (const Row& row : rows_)
            if (row.control == box)
                box->showCommitted(shown<QString>(row, from));
    }
    // The value of the control (every cell of a grid) into its field. A control that was never
    // bound is the window's fault, and stops the program rather than lose the edit unsaid.
    void store(const QWidget* control, Sink& into) const {
        bool bound = false;
        for (const Row& row : rows_)
            if (row.control == control) {
                row.take(row, into);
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
                row.fill(row, from);
    }
    void storeCell(const Grid* grid, int r, int c, Sink& into) const {
        for (const Row& row : rows_)
            if (row.control == grid && row.cell == std::pair{r, c}) {
                row.take(row, into);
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
    // The routines a row was bound with, as one pointer type; each row's fill and take know the
    // type they were and call them as that.
    using Erased = void (*)();
    enum class Routine { Plain, Keyed, Cell };
    struct Bound {
        Routine kind;
        Erased show;
        Erased store;
    };
    struct Row {
        QWidget* control;
        FieldKey key;
        std::pair<int, int> cell; // a grid cell's row and column; -1, -1 for any other control
        Routine kind;
        Erased show;
        Erased store;
        void (*fill)(const Row&, const Source&);
        void (*take)(const Row&, Sink&);
    };

    template <class V> static Bound plain(Show<V> show) {
        return {Routine::Plain, reinterpret_cast<Erased>(show), nullptr};
    }
    template <class V> static Bound plain(Store<V> store) {
        return {Routine::Plain, nullptr, reinterpret_cast<Erased>(store)};
    }
    template <class V> static Bound keyed(KeyedShow<V> show) {
        return {Routine::Keyed, reinterpret_cast<Erased>(show), nullptr};
    }
    template <class V> static Bound keyed(KeyedStore<V> store) {
        return {Routine::Keyed, nullptr, reinterpret_cast<Erased>(store)};
    }

    template <class V> static V shown(const Row& row, const Source& from) {
        if (row.kind == Routine::Keyed)
            return reinterpret_cast<KeyedShow<V>>(row.show)(from, row.key);
        return reinterpret_cast<Show<V>>(row.show)(from);
    }
    template <class V> static void stored(const Row& row, Sink& into, const V& value) {
        if (row.kind == Routine::Keyed)
            reinterpret_cast<KeyedStore<V>>(row.store)(into, row.key, value);
        else
            reinterpret_cast<Store<V>>(row.store)(into, value);
    }

    static void fillList(const Row& row, const Source& from) {
        auto* list = static_cast<ComboBox*>(row.control);
        const ListShows shows = shown<ListShows>(row, from);
        if (shows.item >= 0)
            list->fill(shows.item);
        else
            list->fillText(shows.text);
    }
    static void takeList(const Row& row, Sink& into) {
        const auto* list = static_cast<const ComboBox*>(row.control);
        stored<ListShows>(row, into, {list->ListIndex(), list->Text()});
    }
    static void fillItem(const Row& row, const Source& from) {
        static_cast<ComboBox*>(row.control)->fill(shown<int>(row, from));
    }
    static void takeItem(const Row& row, Sink& into) {
        stored<int>(row, into, static_cast<const ComboBox*>(row.control)->ListIndex());
    }
    static void fillText(const Row& row, const Source& from) {
        static_cast<TextBox*>(row.control)->fill(shown<QString>(row, from));
    }
    static void takeText(const Row& row, Sink& into) {
        stored<QString>(row, into, static_cast<const TextBox*>(row.control)->Text());
    }
    static void fillCheck(const Row& row, const Source& from) {
        static_cast<CheckBox*>(row.control)->fill(shown<int>(row, from));
    }
    static void takeCheck(const Row& row, Sink& into) {
        stored<int>(row, into, static_cast<const CheckBox*>(row.control)->Value());
    }
    static void fillOption(const Row& row, const Source& from) {
        if (shown<bool>(row, from))
            static_cast<OptionButton*>(row.control)->fill(true);
    }
    static void takeOption(const Row& row, Sink& into) {
        stored<bool>(row, into, static_cast<const OptionButton*>(row.control)->Value());
    }
    static void fillCell(const Row& row, const Source& from) {
        const auto show = reinterpret_cast<CellShow>(row.show);
        static_cast<Grid*>(row.control)
            ->fillTextMatrix(row.cell.first, row.cell.second,
                             show(from, row.cell.first, row.cell.second));
    }
    static void takeCell(const Row& row, Sink& into) {
        const auto store = reinterpret_cast<CellStore>(row.store);
        const auto* grid = static_cast<const Grid*>(row.control);
        store(into, row.cell.first, row.cell.second,
              grid->TextMatrix(row.cell.first, row.cell.second));
    }

    [[noreturn]] static void unbound(const QWidget* control) {
        qFatal("a store of %s, which is bound to no field",
               control != nullptr ? qPrintable(control->objectName()) : "no control");
    }

    void add(QWidget* control, FieldKey key, Bound show, Bound store,
             void (*fill)(const Row&, const Source&), void (*take)(const Row&, Sink&)) {
        rows_.push_back({control, key, {-1, -1}, show.kind, show.show, store.store, fill, take});
    }

    std::vector<Row> rows_;
};

} // namespace zepha
