#pragma once

#include "emulator/emulated_radio.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace zepha {
class Form;
}

// What the property test of the editors needs to know of each editor: how it starts from data
// and sends it (the radio, a file), what a user types into its boxes, which radio bytes each of
// its controls may reach, and what the radio or a file holds where no edit reached. Everything
// else it learns from the window itself: the controls its table binds (Form::boundControls).

namespace zepha::test::edits {

using Memory = emulator::Memory;

// Seeded and deterministic: the same seed gives the same data and the same edits.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : gen_(seed) {}
    // 0 .. n - 1 (0 for n <= 0).
    int below(int n) {
        if (n <= 0)
            return 0;
        return static_cast<int>(gen_() % static_cast<std::uint32_t>(n));
    }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }
    QString pick(const QStringList& from) { return from.at(below(static_cast<int>(from.size()))); }

private:
    std::mt19937 gen_;
};

// What a byte may hold after a send where no edit reached it: the value it came with, or also a
// second one (a repair the program may make of the radio's own state), or anything (a repair the
// test does not work out).
struct Expect {
    int value = 0;
    int orElse = -1;
    bool any = false;
    bool allows(int v) const { return any || v == value || v == orElse; }
};
using Expectations = std::vector<Expect>; // by radio address

// A value of a data file: the radio address it holds, or -1 and the value every file of the
// kind holds there (a count, padding, rows no read fills).
struct FileSlot {
    int address = -1;
    int filler = 0;
};

// Where the editor reads, writes and files its data.
enum class Route {
    WholeRadio, // Program > Read and Write, File > Open and Save (the channel data file)
    Own,        // the editor's own Read, Write, Open and Save buttons
};

// A control of the window that could show a field but shows none, and why.
struct NoField {
    QString control;
    const char* why;
};

// How the user leaves a grid cell he typed into, so that no editor stays open over the grid.
enum class CellLeave {
    RowTitle,      // a click on the row's title
    FirstCell,     // a click on the row's first cell, which opens no editor
    AnotherWindow, // to another window and back
};

// One editor of the program, as the test drives it.
class EditorCase {
public:
    virtual ~EditorCase() = default;

    virtual const char* name() const = 0;
    // The name it is registered under, and the name that opens it as its menu entry would.
    virtual QString form() const = 0;
    virtual const char* opener() const = 0;
    virtual Route route() const = 0;
    virtual emulator::AltIdent ident() const { return emulator::AltIdent::Ident2; }
    // The data outlives the window (the image, the calibration block): the user may close the
    // window and open it again in the middle of his edits.
    virtual bool keepsDataWhenClosed() const { return route() == Route::WholeRadio; }
    // The editor's own file dialogs (Route::Own).
    virtual QString openDialog() const { return {}; }
    virtual QString saveDialog() const { return {}; }
    virtual const char* fileSuffix() const { return ".dat"; }

    // The controls of the window that could show a field (text boxes, lists, check boxes, option
    // buttons, grids) and are bound to none.
    virtual std::vector<NoField> showsNoField() const { return {}; }

    // The radio's memory as a radio may hold it: realistic values, varied, with what the window
    // cannot show as it is (erased areas, list bytes beyond their lists, digits that are none).
    virtual void randomize(Memory& m, Rng& rng) const = 0;

    // The editor's data file, value by value.
    virtual std::vector<FileSlot> fileSlots() const = 0;
    // The file's text for these values, as a person could type it: rows of 16 values.
    virtual std::string fileText(const std::vector<int>& values) const;

    // What the editor's data holds after a read of m (fromFile: a load of a file of m), by radio
    // address, with the repairs it may make; and the addresses its Write sends.
    virtual Expectations data(const Memory& m, bool fromFile) const = 0;
    virtual bool writes(int address) const = 0;

    // The views a comparison walks, one record or page after another: view i shown in w.
    virtual int views() const { return 1; }
    virtual void showView(Form& w, int view) const {
        (void)w;
        (void)view;
    }

    // The record the window's single-record controls show now (the current decode code), for
    // the footprint of an edit of one of them; -1 for a window without records.
    virtual int currentRecord(const Form& w) const {
        (void)w;
        return -1;
    }

    // Whether a control of the new window shows what the edited window showed (key: view and
    // control). A read may put right what the radio holds and a window cannot show (the repairs
    // a read makes of the radio's own state, such as a VFO frequency outside the band the radio
    // reports), so after a read it may show that instead.
    virtual bool showsAlike(const QString& key, const QString& edited, const QString& fresh,
                            bool afterRead) const {
        (void)key;
        (void)afterRead;
        return edited == fresh;
    }

    // Texts a user may type into the box (col -1) or into a grid cell of that column: valid
    // values, values at and past the edges, wrong ones, nothing.
    virtual QStringList pool(const QWidget& control, int col) const;

    // How the user leaves a cell of the window's grids he typed into (see CellLeave).
    virtual CellLeave cellLeave() const { return CellLeave::RowTitle; }

    // The radio addresses an edit of the control (of cell row, col of a grid; -1 for none) may
    // reach, also through the other fields that edit changes.
    virtual void footprint(const QString& control, int row, int col, std::set<int>& into) const = 0;
};

// Every editor the test knows, by registered name.
const std::vector<std::shared_ptr<const EditorCase>>& editorCases();

// ---- Helpers for the cases ----

// "Text1(3)": "Text1" and 3; a name without an index gives -1.
std::pair<QString, int> member(const QString& name);

// The file slots of rows of 16 values, radio address base + i for value i.
std::vector<FileSlot> rowSlots(int base, int rows);

// Every address of m as it is.
Expectations asRead(const Memory& m);

void addRange(std::set<int>& into, int first, int count);

// Random bytes of the kinds a radio holds.
void digitBytes(Memory& m, int address, int count, Rng& rng, int high = 9);
void listByte(Memory& m, int address, int items, Rng& rng);
void erase(Memory& m, int address, int count);

} // namespace zepha::test::edits
