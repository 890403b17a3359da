#pragma once

#include "editors/tones/signal_link.h"
#include "editors/tones/signal_window.h"
#include "link/editor_link.h"
#include "link/file_editor_controls.h"
#include "platform/bilingual_text.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/staged_fields.h"
#include "platform/tab_strip.h"
#include "platform/timer_control.h"
#include "shell/data_ref.h"
#include "shell/program_state.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class QStackedLayout;

namespace zepha {

class ProgramFrame;
struct DataFileError;

namespace tones {

// The window shell of the two signalling editors, its Qt side: the tab strip over the pages, the
// button row (Read, Write, Default, Save, Open, Close, the progress bar and its label), the link
// with its transfer (Read, Write, the progress and the reports) and its file (Open, Save and the
// request poll), the current decode code, and what both windows do alike when they load, take
// Default, are left for another window or close. The window gives its pages: their controls,
// their rules and its captions and defaults; the shell asks for them as it builds the window
// (build). SignalShell below holds the stage: Write and Save ask it for the rows they send, and a
// read or a file hands it the bytes that replace them.
class SignalForm : public Form, public FileEditorControls {
    Q_OBJECT

public:
    ~SignalForm() override;

    void Form_Load() override;
    // The close box: refused while the transfer runs.
    void Form_Unload(bool& cancel) override;

    virtual void TabStrip1_Click() = 0;
    // The buttons the window handles itself; Read, Open, Save and Close go straight to the link.
    void Command_Write_Click();
    void Command_def_Click();
    // The file request poll, and what it runs for a file chosen in the window's dialogs.
    void Timer4_Timer();
    void Load_From_File();
    void Save_To_File();

    bool busy() const { return link_->busy(); }
    int Cur_Dec_Code() const { return Cur_Dec_Code_; }

    TabStrip* TabStrip1 = nullptr;

protected:
    // `area`: what the window reads and writes; it opens as wide as the main window divided by
    // `widthDivisor`.
    SignalForm(const QString& name, FormHost& host, ProgramFrame& main, const SignalArea& area,
               double widthDivisor);

    // Builds the window's controls, its layout, its handlers and its bindings, and its link: the
    // window's constructor calls it once, so that what the window gives is its own.
    void build();

    // What the window gives. Its pages' controls, created in tab order (after the tab strip,
    // before the buttons), each page given to addPage and each grid with cell editors to
    // addGrid.
    virtual void buildPages() = 0;
    // Each page's layout, on its frame.
    virtual void arrangePages() = 0;
    virtual void wireHandlers() = 0;
    virtual void bindFields() = 0;
    // Its texts in the program's language; the buttons' are the shell's.
    virtual void setCaptions() = 0;
    // Its defaults: the staged rows with the defaults the window's core builds over them, shown
    // (Default).
    virtual void setDefaults() = 0;
    // The replies of a completed read in place of the staged rows. What the window does not
    // show, or cannot show as it is, goes back with a Write as it came.
    virtual void replaceFromRead(const RxTable& replies) = 0;

    // What SignalShell gives: the staged rows as they stand, 16 values a row (what the user left
    // pending in the window has passed the commit gate before a Write or a Save gets here); a
    // file's rows in their place (all of them, or the first rows of an older file, which replace
    // only those rows); every bound control's value stored (the empty window's, at its load).
    virtual std::vector<Int16> stageToSend() const = 0;
    virtual void fileLoaded(const std::vector<Int16>& values) = 0;
    virtual void storeAll() = 0;

    // A page, in tab order; a grid whose cell editors commit before anything is sent.
    void addPage(QWidget* page) { pageList_.push_back(page); }
    void addGrid(Grid* grid) { grids_.push_back(grid); }
    // A click on one of the grid's title cells: the cell being edited is left, and nothing opens.
    static bool titleCellClicked(Grid* grid);
    // A grid's click, double click and cell editor's commit run the window's handlers.
    template <class Window>
    void wireGrid(Grid* grid, void (Window::*click)(), void (Window::*dblClick)(),
                  void (Window::*commit)(int, int)) {
        auto* window = static_cast<Window*>(this);
        grid->Click = [window, click] { (window->*click)(); };
        grid->DblClick = [window, dblClick] { (window->*dblClick)(); };
        grid->OverlayCommit = [window, commit](int row, int col) { (window->*commit)(row, col); };
    }

    // The cell editors still open commit into their cells; false when one refused what it holds
    // and stays open over its cell.
    bool commitEdits();
    // The cell editors still open close, what they hold dropped.
    void discardEdits();

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    // The pages, one shown at a time.
    QStackedLayout* pages_ = nullptr;
    // The decode code whose details the decode page shows, 0 for code 1.
    int Cur_Dec_Code_ = 0;
    // The text a read-only list puts back when its text part is typed into.
    QString Combo_Saved_Text;
    // The encode page's time lists, in order: the window gives them as it builds its pages.
    std::vector<ComboBox*> encTimes_;

private:
    void layOutWindow();
    void captionButtons();
    void startLink();
    // The box that tells why a file was not loaded or saved.
    void fileRefused(const DataFileError& error);
    void readCompleted();
    void writeCompleted();
    void failed();

    SignalArea area_;
    double widthDivisor_;
    std::vector<QWidget*> pageList_;
    std::vector<Grid*> grids_;
    Owned<EditorLink> link_;
};

// The shell with its stage: the rows the window sends (what the last read or file load gave, its
// defaults before either), every control and grid cell bound once to its field of them, and
// every accepted edit stored into them at once; Write and Save send them as they stand.
template <class Stage> class SignalShell : public SignalForm {
public:
    // What a Write or a Save sends, once it has taken the edits still open in the grids.
    const Stage& stage() const { return fields_.stage(); }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }
    // The window's own data shown afresh, as a read or a file load shows it.
    void showData() const override { fields_.show(); }

protected:
    // What the fields show from and store into: the staged rows, with the program state (the
    // texts of its lists, the tone periods) and the decode code whose details the page shows.
    struct View {
        const ProgramState& s;
        const Stage& rows;
        int code;
    };
    struct Sink {
        Stage& rows;
        int code;
        const ProgramState& s;
    };
    // What they read beside the rows.
    struct Context {
        const ProgramState& s;
        const int& code;
    };

    SignalShell(const QString& name, FormHost& host, ProgramFrame& main, const SignalArea& area,
                double widthDivisor)
        : SignalForm(name, host, main, area, widthDivisor),
          // Nothing read or loaded yet: the load stores the empty window over rows of 0, and
          // its defaults over that.
          fields_(Stage{}, &viewOf, &sinkOf, context_) {}

    // A file's rows in place of the staged ones: `rows` holds the file's first `given` rows
    // (all of them, or those of an older file) and the staged rows after them.
    virtual void replaceFromFile(Stage rows, int given) = 0;
    // The window shows what it shows beside the bound controls, once new rows replaced the
    // stage.
    virtual void stageReplaced() = 0;

    // The encode time lists, each bound to its time in the rows: Item is the list item a time
    // shows, Store the time of an item.
    template <int (*Item)(const Stage&, int), void (*Store)(Stage&, int, int)> void bindEncTimes() {
        for (std::size_t i = 0; i < encTimes_.size(); ++i)
            fields_.bindings().bindItem(
                encTimes_[i], {static_cast<int>(i)},
                [](const View& v, FieldKey k) { return Item(v.rows, k.a); },
                [](Sink& p, FieldKey k, const int& item) { Store(p.rows, k.a, item); });
    }
    // The time lists are read-only, and an item chosen in one is stored at once.
    void guardEncTimes() {
        for (ComboBox* list : encTimes_)
            guardPicker(list, Combo_Saved_Text, true, [this, list] { fields_.store(list); });
    }
    // The decode grid's code rows (1 .. codes) and columns (1 .. cols), each cell bound to its
    // field of the code: Cell is the text it shows, Store the field of a text.
    template <std::string (*Cell)(const ProgramState&, const Stage&, int, int),
              void (*Store)(Stage&, int, int, const std::string&)>
    void bindDecodeGrid(Grid* grid, int codes, int cols) {
        fields_.bindings().bindCells(
            grid, {1, codes}, {1, cols},
            [](const View& v, int r, int c) { return qs(Cell(v.s, v.rows, r - 1, c)); },
            [](Sink& p, int r, int c, const QString& t) { Store(p.rows, r - 1, c, ss(t)); });
    }

    // New staged rows from a read or a file, every control showing them.
    void replaceStage(Stage rows) {
        // Edits still open would belong to the data just replaced.
        discardEdits();
        fields_.replace(std::move(rows));
        stageReplaced();
    }

private:
    static View viewOf(const Stage& rows, const Context& c) { return {c.s, rows, c.code}; }
    static Sink sinkOf(Stage& rows, const Context& c) { return {rows, c.code, c.s}; }

    // What a Write or a Save sends: the stage as it stands, what the user left pending having
    // passed the commit gate first.
    std::vector<Int16> stageToSend() const final {
        std::vector<Int16> values;
        for (int r = 0; r < Stage::rows; ++r)
            for (int c = 0; c < Stage::cols; ++c)
                values.push_back(stage()(r, c));
        return values;
    }
    // The first rows of the stage, as many as the file's values fill; the rest stay.
    void fileLoaded(const std::vector<Int16>& values) final {
        const int given = static_cast<int>(values.size()) / Stage::cols;
        Stage rows = stage();
        for (int r = 0; r < std::min(Stage::rows, given); ++r)
            for (int c = 0; c < Stage::cols; ++c)
                rows(r, c) = values[static_cast<std::size_t>(r * Stage::cols + c)];
        replaceFromFile(std::move(rows), given);
    }
    void storeAll() final { fields_.storeAll(); }

    const Context context_{*s_, Cur_Dec_Code_};

protected:
    // The staged rows, and every control and grid cell bound once to its field of them.
    StagedFields<Stage, View, Sink, Context> fields_;
};

} // namespace tones
} // namespace zepha
