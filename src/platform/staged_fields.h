#pragma once

#include "platform/bindings.h"

#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace zepha {

// The bytes a window sends that are its own rather than the shared image (its stage: what the
// last read or file load gave, or the window's defaults before either), with the table that binds
// each control to its field of them. Every accepted edit is stored into the stage at once, one
// control at a time; a Write or a Save sends stage() as it stands, so that what the window shows
// is what goes out, whatever the order of the edits, and a field nobody changed goes back as it
// came. A show fills controls from a const view of the stage: it stores nothing.
//
// View and Sink are what the bound show and store routines take. By default the stage itself;
// a window whose fields need more (the program state, the code a page shows) names a Context
// of its own, which holds only what the window lets its view and sink read, and hands over how to
// make the view and the sink of the stage and that context: plain functions, like the bound
// routines, so that what they reach is what they are given.
struct NoContext {};

template <class Stage, class View = Stage, class Sink = Stage, class Context = NoContext>
class StagedFields {
public:
    using ViewOf = View (*)(const Stage&, const Context&);
    using SinkOf = Sink (*)(Stage&, const Context&);

    explicit StagedFields(Stage initial) requires(
        std::is_same_v<View, Stage>&& std::is_same_v<Sink, Stage>)
        : stage_(std::move(initial)) {}
    // The context must outlive the fields: a member of the window that holds both.
    StagedFields(Stage initial, ViewOf viewOf, SinkOf sinkOf, const Context& context)
        : stage_(std::move(initial)), viewOf_(viewOf), sinkOf_(sinkOf), context_(&context) {}

    // Bind every control once, before the first show.
    Bindings<View, Sink>& bindings() { return fields_; }
    std::vector<QWidget*> controls() const { return fields_.controls(); }

    // What a Write or a Save sends.
    const Stage& stage() const { return stage_; }

    // New bytes from a read, a file or the window's defaults, shown in every bound control, or
    // only in those named (the others keep what they show, and the stage bytes they show had
    // better not have changed).
    void replace(Stage from) {
        stage_ = std::move(from);
        show();
    }
    void replace(Stage from, std::initializer_list<const QWidget*> shown) {
        stage_ = std::move(from);
        show(shown);
    }
    // The bytes the user chose as a whole (the window's defaults, built from the stage) in its
    // place, shown in every bound control as his change (Bindings::showByUser).
    void replaceByUser(Stage chosen) {
        stage_ = std::move(chosen);
        withView([&](const View& v) { fields_.showByUser(v); });
    }
    // The stage shown again: every bound control, or one grid row.
    void show() const {
        withView([&](const View& v) { fields_.show(v); });
    }
    void showRow(const Grid* grid, int r) const {
        withView([&](const View& v) { fields_.showRow(grid, r, v); });
    }
    // The stage shown again in the controls named, the others left as they are: a control just
    // stored, so that it shows what went into the stage, or a part of the window that shows
    // another record now.
    void show(std::initializer_list<const QWidget*> shown) const {
        withView([&](const View& v) { fields_.showOnly(v, shown); });
    }

    // The text box shows what its field now holds, once the user's edit went into it.
    void showCommitted(TextBox* box) const {
        withView([&](const View& v) { fields_.showCommitted(v, box); });
    }

    // What the control shows (every cell, for a grid) stored into its field, at once: the
    // user's accepted edit. A control that was never bound is the window's fault, and stops the
    // program rather than lose the edit without a word.
    void store(const QWidget* control) {
        withSink([&](Sink& s) { fields_.store(control, s); });
    }
    void storeCell(const Grid* grid, int r, int c) {
        withSink([&](Sink& s) { fields_.storeCell(grid, r, c, s); });
    }
    // Cells of one grid row stored, the columns named or every column but the fixed ones; then
    // the row shows what went into the stage.
    void storeCells(const Grid* grid, int r, std::initializer_list<int> cols) {
        for (int c : cols)
            storeCell(grid, r, c);
        showRow(grid, r);
    }
    void storeRow(const Grid* grid, int r) {
        for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
            storeCell(grid, r, c);
        showRow(grid, r);
    }
    // Every bound control stored, in the order bound: what Clear sets is the user's change of
    // every control it sets, and what a window shows before any read or file load is what it
    // sends.
    void storeAll() {
        withSink([&](Sink& s) {
            for (QWidget* control : fields_.controls())
                fields_.store(control, s);
        });
    }

private:
    template <class Run> void withView(Run&& run) const {
        if constexpr (std::is_same_v<View, Stage>)
            run(stage_);
        else
            run(viewOf_(stage_, *context_));
    }
    template <class Run> void withSink(Run&& run) {
        if constexpr (std::is_same_v<Sink, Stage>) {
            run(stage_);
        } else {
            Sink sink = sinkOf_(stage_, *context_);
            run(sink);
        }
    }
    Stage stage_;
    ViewOf viewOf_ = nullptr;
    SinkOf sinkOf_ = nullptr;
    const Context* context_ = nullptr;
    Bindings<View, Sink> fields_;
};

} // namespace zepha
