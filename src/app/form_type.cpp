/*
 * A model dialog that lists the seven variants named in the program state, shows the band of the
 * selected one, and stores the chosen index in Model_Index on confirm. Form_Load fills the list
 * and selects the stored index, clamped into range, and applies that variant's limits. A list
 * click updates the band label and records the choice in chosen_ and chosenText_. Change uses
 * chosenText_ to undo typed text. Enter applies the limits and stores the index; both buttons
 * unload the dialog.
 */
#include "app/form_type.h"

#include "app/dialog_buttons.h"
#include "app/form_setup.h"
#include "app/mdi_main.h"
#include "platform/bilingual_text.h"
#include "shell/frequency.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace zepha {

namespace {
// How many entries are read from Model_Name, and the upper bound (Variants - 1 = 6) for clamping
// Model_Index.
constexpr int Variants = 7;
}

Form_type::Form_type(FormHost& host, MDImain& main)
    : Form(QStringLiteral("Form_type"), host), Frame1(new Frame("Frame1", this)),
      Combo_type(new ComboBox("Combo_type", Frame1)), Label_band(new Label("Label_band", Frame1)),
      Label1(new Label("Label1", Frame1)), Label2(new Label("Label2", Frame1)),
      Command_enter(new CommandButton("Command_enter", this)),
      Command_Cancel(new CommandButton("Command_Cancel", this)), main_(main) {
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo_type, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label_band, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_enter);
    buttons->addWidget(Command_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    Combo_type->Click = [this] { Combo_type_Click(); };
    Combo_type->Change = [this] { Combo_type_Change(); };
    Command_enter->Click = [this] { Command_enter_Click(); };
    Command_Cancel->Click = [this] { Command_Cancel_Click(); };
}

QString Form_type::bandText(int low, int high) {
    // Two spaces go before each number, e.g. bandText(400, 471) gives "  400 --  471".
    return QStringLiteral("  %1 --  %2").arg(low).arg(high);
}

void Form_type::setLimits(int variant) {
    setModelRange(main_.state(), variant);
}

void Form_type::Form_Load() {
    setCaption(pick({.en = "Model Select", .cn = "机型选择"}));
    Command_enter->setCaption(pick(Caption_Confirm));
    Command_Cancel->setCaption(pick(Caption_Cancel));
    Label1->setCaption(pick({.en = "Model", .cn = "机  型"}));
    Label2->setCaption(pick({.en = "Band", .cn = "频  段"}));
    placeSmallDialog(*this, main_.ScaleWidth(), main_.ScaleHeight());
    Show();

    ProgramState& s = main_.state();
    Combo_type->Clear();
    for (int m = 0; m < Variants; ++m)
        Combo_type->AddItem(qs(s.Model_Name[static_cast<std::size_t>(m)]));
    // An out-of-range stored index still selects an entry, e.g. Model_Index 9 gives 6 and -1 gives
    // 0.
    const int index = std::clamp<int>(s.Model_Index, 0, Variants - 1);
    Combo_type->setListIndex(index);
    chosen_ = index;
    chosenText_ = Combo_type->Text();
    Label_band->setCaption(bandText(s.Model_Band(index, 0), s.Model_Band(index, 1)));
    // The limits follow the shown model at once, confirmed or not.
    setLimits(index);
}

void Form_type::Combo_type_Click() {
    const int i = Combo_type->ListIndex();
    // A negative index means no entry is selected; the band text and the recorded choice stay as
    // they were.
    if (i < 0)
        return;
    const ProgramState& s = main_.state();
    Label_band->setCaption(bandText(s.Model_Band(i, 0), s.Model_Band(i, 1)));
    chosen_ = i;
    chosenText_ = Combo_type->List(i);
}

void Form_type::Combo_type_Change() {
    // The model is chosen from the list only: typing puts the chosen name back.
    Combo_type->setFocus();
    Combo_type->setText(chosenText_);
}

void Form_type::Command_enter_Click() {
    // With no list selection it falls back to the choice recorded by Form_Load or the last click.
    // If both are negative, nothing is stored, but the dialog still unloads.
    const int i = Combo_type->ListIndex() >= 0 ? Combo_type->ListIndex() : chosen_;
    if (i >= 0) {
        setLimits(i);
        main_.state().Model_Index = static_cast<Int16>(i);
    }
    Unload();
}

void Form_type::Command_Cancel_Click() {
    // Model_Index is left unchanged, and the limits Form_Load applied for the first shown model
    // are not undone.
    Unload();
}

} // namespace zepha
