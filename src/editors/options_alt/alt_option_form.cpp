#include "editors/options_alt/alt_option_form.h"

#include "editors/options_alt/alt_checks.h"
#include "editors/options_alt/alt_default.h"
#include "editors/options_alt/alt_link.h"
#include "link/file_request.h"
#include "link/form_names.h"
#include "link/link_messages.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

namespace zepha {

using alt::AltList;
using alt::LimitFault;
using alt::LimitField;
using alt::LimitTexts;
using alt::VfoFrom;

namespace {

constexpr int File_Poll_Ms = 500;

QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

AltOptionForm::AltOptionForm(FormHost& host, ProgramFrame& main, const QString& name)
    : Form(name, host), main_(main), s_(main.state()),
      // Nothing read or loaded yet: the stage is what the window's defaults store, 0 where no
      // control stores (Form_Load).
      fields_(alt::AltStage{}, &viewOf, &sinkOf, *s_) {
    // The user can neither resize nor maximise the window; its title bar has a close box only.
    setFixedBorder();
    buildControls(*this);
    layOutControls(*this);
    wireHandlers();
    bindFields();

    link::LinkProfile profile = alt::altLinkProfile([this](const std::string& bands) {
        // One range for both bands.
        main_->setPanelText(8, qs(bands));
        main_->setPanelText(10, qs(bands));
    });
    // The option file dialogs this window opened go with it.
    link_ = std::make_unique<EditorLink>(
        *this, main, std::move(profile), *ProgressBar1, *Label_tr_count,
        EditorLink::Files{forms::Form_open_menu, forms::Form_save_menu, FileRequest::Open,
                          FileRequest::Save, EditorLink::Dialogs::OpenedHere},
        EditorLink::Done{.read = [this] { readCompleted(); },
                         .write = [this] { writeCompleted(); },
                         // Status panel 2 says the transfer failed; the window no longer says it
                         // is calling.
                         .failed = [this] { link_->resetProgress(); }});
}

AltOptionForm::~AltOptionForm() = default;

QString AltOptionForm::pick(const Bilingual& text) const {
    return textIn(text, s_->chinese());
}

void AltOptionForm::warn(const QString& text, const QString& title) {
    prompt().MsgBox(text, PromptIcon::Warning, title);
}

void AltOptionForm::warn(const Bilingual& text, const Bilingual& title) {
    warn(pick(text), pick(title));
}

// ---- Handlers ----

void AltOptionForm::wireHandlers() {
    // Every pick and click is stored at once; a rule that changes another control stores that
    // one through its own handler.
    for (const auto& [l, combo] : optionLists_)
        combo->Click = [this, c = combo] { store(c); };
    for (const auto& [c, box] : optionChecks_)
        box->Click = [this, b = box] { store(b); };
    for (OptionButton* b : {Option_band_a, Option_band_b, Option_freq, Option_chann})
        b->Click = [this, b] { store(b); };

    Check_chann_syn->Click = [this] {
        store(Check_chann_syn);
        if (alt::synClearsTdr(Check_chann_syn->Value()))
            Check_tdr->setValue(0);
    };
    Check_tdr->Click = [this] {
        store(Check_tdr);
        Combo_Tdr_ab->setEnabled(alt::tdrAbEnabled(Check_tdr->Value()));
    };
    Check_comp->Click = [this] {
        store(Check_comp);
        if (!alt::compClearsScramblers(Check_comp->Value()))
            return;
        Combo_scr_a->setListIndex(0);
        Combo_scr_b->setListIndex(0);
    };

    // Typed text does not stay in a guarded list: it goes back to its first item, which its
    // Click stores.
    auto guard = [](ComboBox* c) {
        if (alt::guardSelectsFirst(c->ListIndex()))
            c->setListIndex(0);
    };
    for (ComboBox* c : {Combo_abr, Combo_pf1, Combo_pf2, Combo_ptt_id, Combo_ptt_lt, Combo_rx_led,
                        Combo_save, Combo_sql_le, Combo_Tdr_ab, Combo_tot, Combo_tx_led,
                        Combo_voice, Combo_vox, Combo_wt_led})
        c->Change = [guard, c] { guard(c); };
    // The lists without a guard keep typed text until they are left.
    for (ComboBox* c : {Combo_MDF_A, Combo_MDF_B, Combo_dtmfst, Combo_ring, Combo_sc_rev})
        c->LostFocus = [this, c] { listLeave(c); };
    for (const VfoControls* v : {&sideA_, &sideB_}) {
        for (const auto& [l, c] : v->lists) {
            if (l == AltList::Scr) {
                c->Click = [this, scr = c] {
                    store(scr);
                    if (alt::scramblerClearsComp(scr->ListIndex()))
                        Check_comp->setValue(0);
                };
            } else {
                c->Click = [this, c = c] { store(c); };
            }
            if (l == AltList::Rx_Tone || l == AltList::Tx_Tone) {
                // A tone the window writes stays as written; one the user types does not.
                c->Change = [guard, c = c] {
                    if (c->typedChange())
                        guard(c);
                };
                // Text that came by no key (pasted, say) names a tone of its own.
                c->LostFocus = [this, c = c] { listLeave(c); };
            } else {
                c->Change = [guard, c = c] { guard(c); };
            }
        }
        v->freq->LostFocus = [this, v] { freqLeave(*v); };
    }

    Text_chann_total->Change = [this] {
        if (!alt::channTotalInRange(Text_chann_total->Text().toStdString()))
            channTotalRefused();
    };
    Text_chann_total->LostFocus = [this] {
        const auto total = alt::channTotalAccepted(Text_chann_total->Text().toStdString());
        if (!total) {
            channTotalRefused();
            return;
        }
        s_->Chann_Total = *total;
        store(Text_chann_total);
        showStored(Text_chann_total);
    };
    Text_menu_pwd->LostFocus = [this] { pwdLeave(); };
    for (LimitField f :
         {LimitField::Rx_Low, LimitField::Rx_High, LimitField::Tx_Low, LimitField::Tx_High})
        limitBox(f)->LostFocus = [this, f] { limitLeave(f); };

    Command_read->Click = [this] { Command_read_Click(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
    Command_def->Click = [this] { Command_def_Click(); };
    Command_save->Click = [this] { Command_save_Click(); };
    Command_open->Click = [this] { Command_open_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
    Timer4->Timer = [this] { Timer4_Timer(); };
}

void AltOptionForm::channTotalRefused() {
    warn({.en = "Channel select from 1 to 128 .", .cn = "信道数在 1 - 128 之间选择"},
         Title_Operate_Prompt);
    Text_chann_total->setFocus();
    // The count put back is what goes out from now on.
    Text_chann_total->setText(QString::fromLatin1(alt::Chann_Total_Reset));
    store(Text_chann_total);
}

void AltOptionForm::freqLeave(const VfoControls& v) {
    const alt::FreqLeave leave =
        alt::freqLeave(v.freq->Text().toStdString(), s_->Freq_Low, s_->Freq_High);
    if (leave.outOfRange) {
        // Side A has its warning in Chinese only.
        if (v.side == VfoSide::A)
            warn(QStringLiteral("当前工作频率超出范围 ！"), QStringLiteral("操作提示"));
        else
            warn({.en = "Over the range of Work frequency .", .cn = "当前工作频率超出范围 ！"},
                 Title_Operate_prompt);
        v.freq->setFocus();
    }
    // The frequency accepted, or the one put back in place of a refused one.
    v.freq->setText(qs(leave.text));
    store(v.freq);
    showStored(v.freq);
}

void AltOptionForm::pwdLeave() {
    switch (alt::pwdLeave(Text_menu_pwd->Text().toStdString())) {
    case alt::PwdFault::None:
        store(Text_menu_pwd);
        showStored(Text_menu_pwd);
        return;
    case alt::PwdFault::Length:
        warn({.en = "Password length is 6 digit.", .cn = "效验码的有效长度为 6 位 ！"},
             Title_Operate_Prompt);
        break;
    case alt::PwdFault::Range:
        warn(qs(alt::pwdRangeText(s_->chinese())), pick(Title_Operate_Prompt));
        break;
    }
    // The text stays as typed, and is stored only once it is accepted.
    refuse(*Text_menu_pwd);
}

TextBox* AltOptionForm::limitBox(LimitField field) const {
    switch (field) {
    case LimitField::Rx_Low:
        return Text_pvfo_d0;
    case LimitField::Rx_High:
        return Text_pvfo_d1;
    case LimitField::Tx_Low:
        return Text_pvfo_t0;
    case LimitField::Tx_High:
        break;
    }
    return Text_pvfo_t1;
}

LimitTexts AltOptionForm::limitTexts() const {
    return {Text_pvfo_d0->Text().toStdString(), Text_pvfo_d1->Text().toStdString(),
            Text_pvfo_t0->Text().toStdString(), Text_pvfo_t1->Text().toStdString()};
}

void AltOptionForm::showLimits(const LimitTexts& t) {
    Text_pvfo_d0->setText(qs(t.rxLow));
    Text_pvfo_d1->setText(qs(t.rxHigh));
    Text_pvfo_t0->setText(qs(t.txLow));
    Text_pvfo_t1->setText(qs(t.txHigh));
}

void AltOptionForm::limitLeave(LimitField field) {
    constexpr LimitField All[] = {LimitField::Rx_Low, LimitField::Rx_High, LimitField::Tx_Low,
                                  LimitField::Tx_High};
    std::array<QString, std::size(All)> before;
    for (std::size_t i = 0; i < std::size(All); ++i)
        before[i] = limitBox(All[i])->Text();
    LimitTexts t = limitTexts();
    const LimitFault fault = alt::limitLeave(field, t, s_->Freq_Low, s_->Freq_High);
    if (fault != LimitFault::None)
        warn(QString::fromUtf8(alt::Limit_Fault_Text(fault, s_->chinese())),
             pick(Title_Operate_Prompt));
    showLimits(t);
    // A lower transmit limit below the receive range stays as typed, unstored. Otherwise the box
    // left is stored with what the check left in it, and so is every other box the check
    // changed; a box it left alone keeps its bytes.
    const bool keptAsTyped = fault == LimitFault::Tx_Low_Below_Rx_Low;
    for (std::size_t i = 0; i < std::size(All); ++i) {
        TextBox* box = limitBox(All[i]);
        if ((All[i] == field && !keptAsTyped) || box->Text() != before[i]) {
            store(box);
            showStored(box);
        }
    }
    if (keptAsTyped)
        refuse(*limitBox(field));
    else if (fault != LimitFault::None)
        limitBox(field)->setFocus();
}

// ---- Lists and defaults ----

void AltOptionForm::fillList(ComboBox* combo, AltList l) {
    // Filled afresh, with no item chosen: what it shows comes from the bytes.
    combo->Clear();
    QStringList items;
    for (const std::string& item : alt::altListItems(s_, l))
        items << qs(item);
    combo->AddItems(items);
}

void AltOptionForm::Load_Defaults() {
    // Every list afresh, in the language of the moment.
    for (const auto& [l, combo] : optionLists_)
        fillList(combo, l);
    for (const VfoControls* v : {&sideA_, &sideB_})
        for (const auto& [l, combo] : v->lists)
            fillList(combo, l);
    // The user's choice of every default, also of one a control showed already: each goes into
    // the stage, over bytes it could only stand in for as well, and the controls show them as
    // his change.
    fields_.replaceByUser(alt::defaultStage(s_, stage()));
    // What the dual-watch rule does besides its value.
    Combo_Tdr_ab->setEnabled(alt::tdrAbEnabled(Check_tdr->Value()));
}

// ---- Showing and storing ----

void AltOptionForm::bindFields() {
    // In the order of the bytes Default stores: the option lists, check boxes, work band and
    // mode, channel count, password and limits; then each side's record. Each routine is told
    // which field by its key.
    Bindings<View, Sink>& fields = fields_.bindings();
    for (const auto& [l, combo] : optionLists_)
        fields.bindItem(
            combo, {static_cast<int>(l)},
            [](const View& v, FieldKey k) {
                return alt::listItem(v.s, v.rows, static_cast<AltList>(k.a));
            },
            [](Sink& p, FieldKey k, const int& item) {
                alt::storeListItem(p.s, p.rows, static_cast<AltList>(k.a), item);
            });
    for (const auto& [c, box] : optionChecks_)
        fields.bind(
            box, {static_cast<int>(c)},
            [](const View& v, FieldKey k) {
                return alt::checkValue(v.s, v.rows, static_cast<alt::AltCheck>(k.a));
            },
            [](Sink& p, FieldKey k, const int& value) {
                alt::storeCheck(p.s, p.rows, static_cast<alt::AltCheck>(k.a), value);
            });
    // Each button of a pair shows whether the field holds its value and stores it when on.
    for (const bool b : {false, true})
        fields.bind(
            b ? Option_band_b : Option_band_a, {b ? 1 : 0},
            [](const View& v, FieldKey k) { return alt::bandB(v.s, v.rows) == (k.a != 0); },
            [](Sink& p, FieldKey k, const bool& on) {
                if (on)
                    alt::storeBand(p.s, p.rows, k.a != 0);
            });
    for (const bool chann : {false, true})
        fields.bind(
            chann ? Option_chann : Option_freq, {chann ? 1 : 0},
            [](const View& v, FieldKey k) { return alt::channMode(v.s, v.rows) == (k.a != 0); },
            [](Sink& p, FieldKey k, const bool& on) {
                if (on)
                    alt::storeWorkMode(p.s, p.rows, k.a != 0);
            });
    fields.bind(
        Text_chann_total, [](const View& v) { return qs(alt::channTotalText(v.s, v.rows)); },
        [](Sink& p, const QString& t) { alt::storeChannTotal(p.s, p.rows, t.toStdString()); });
    fields.bind(
        Text_menu_pwd, [](const View& v) { return qs(alt::pwdText(v.s, v.rows)); },
        [](Sink& p, const QString& t) { alt::storePwd(p.s, p.rows, t.toStdString()); });
    for (LimitField f :
         {LimitField::Rx_Low, LimitField::Rx_High, LimitField::Tx_Low, LimitField::Tx_High})
        fields.bind(
            limitBox(f), {static_cast<int>(f)},
            [](const View& v, FieldKey k) {
                return qs(alt::limitBoxText(v.s, v.rows, static_cast<LimitField>(k.a)));
            },
            [](Sink& p, FieldKey k, const QString& t) {
                alt::storeLimit(p.s, p.rows, static_cast<LimitField>(k.a), t.toStdString());
            });

    for (const VfoControls* side : {&sideA_, &sideB_}) {
        const int first = side->side == VfoSide::A ? alt::Store_Vfo_A_Row : alt::Store_Vfo_B_Row;
        // The stage holds the record as it goes out: a frequency the radio sent that the window
        // could not show was put right at read completion, so the stage is shown as it stands.
        fields.bind(
            side->freq, {first, static_cast<int>(side->side)},
            [](const View& v, FieldKey k) {
                return qs(
                    alt::freqText(v.s, v.rows, k.a, static_cast<VfoSide>(k.b), VfoFrom::File));
            },
            [](Sink& p, FieldKey k, const QString& t) {
                alt::storeFreq(p.rows, k.a, t.toStdString());
            });
        for (AltList l : {AltList::Offset, AltList::Rx_Tone, AltList::Tx_Tone, AltList::Sft_D,
                          AltList::S_Info, AltList::Spmute, AltList::Optsig, AltList::Step,
                          AltList::Scr, AltList::Txp, AltList::Wn})
            fields.bind(
                side->list(l), {first, static_cast<int>(l)},
                [](const View& v, FieldKey k) {
                    const alt::VfoListShows shown =
                        alt::vfoList(v.s, v.rows, k.a, static_cast<AltList>(k.b));
                    return ListShows{shown.item, qs(shown.text)};
                },
                [](Sink& p, FieldKey k, const ListShows& shown) {
                    alt::storeVfoList(p.rows, k.a, static_cast<AltList>(k.b), shown.item,
                                      shown.text.toStdString());
                });
    }
}

// Showing fills the controls: no control rule runs and nothing is stored, so that every byte
// goes back as it came until the user changes its control.
void AltOptionForm::replaceStage(alt::AltStage rows) {
    fields_.replace(std::move(rows));
    // What the dual-watch rule does besides its value: the transmit band is chosen only while
    // dual watch is on.
    Combo_Tdr_ab->setEnabled(alt::tdrAbEnabled(Check_tdr->Value()));
    takeChannTotal();
}

void AltOptionForm::takeChannTotal() {
    // The count the window shows is the program's from now on: coming back to the window shows
    // it again rather than the count it replaced.
    if (const auto total = alt::channTotalAccepted(alt::channTotalText(s_, stage())))
        s_->Chann_Total = *total;
}

void AltOptionForm::store(const QWidget* control) {
    fields_.store(control);
}

void AltOptionForm::showStored(TextBox* box) {
    fields_.showCommitted(box);
}

void AltOptionForm::listLeave(ComboBox* list) {
    if (list->ListIndex() >= 0)
        return; // its pick was stored as it was made
    store(list);
    fields_.show({list});
}

// ---- Window ----

void AltOptionForm::placeWindow() {
    // A share of the main window as the design has it, but never more than its inside, and
    // centred there; the host then grows the window to its controls within the same room.
    const double width = std::min(main_->Width() / 1.48, main_->ScaleWidth());
    const double height = std::min(main_->Height() / 1.15, main_->ScaleHeight());
    setWidth(width);
    setHeight(height);
    setTop(std::max(0.0, (main_->ScaleHeight() - Height()) / 2));
    setLeft(std::max(0.0, (main_->ScaleWidth() - Width()) / 2));
}

void AltOptionForm::Form_Load() {
    captionControls(*this, s_->chinese());
    placeWindow();
    Show();
    // The defaults are the stage until a read or a file load.
    Load_Defaults();
    ProgressBar1->hide();
    Timer4->setInterval(File_Poll_Ms);
}

void AltOptionForm::Form_Activate() {
    // Another window may have changed the channel count meanwhile. A count the user gave here
    // (typed, or set by Default) takes the program's count, which a write then sends. A count
    // from a read or a file stays shown as it came, since that is what a write sends back: the
    // box never shows one count while a write sends another.
    const QString count = QString::number(s_->Chann_Total);
    if (!Text_chann_total->holdsData() && Text_chann_total->Text() != count) {
        Text_chann_total->setText(count);
        store(Text_chann_total);
    }
}

void AltOptionForm::Form_Unload(bool& cancel) {
    link_->unload(cancel);
}

void AltOptionForm::Command_def_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->resetProgress();
    s_->Chann_Total = 128;
    Load_Defaults();
}

void AltOptionForm::Command_close_Click() {
    link_->close();
}

// ---- Transfer ----

void AltOptionForm::Command_read_Click() {
    link_->read();
}

void AltOptionForm::Command_Write_Click() {
    link_->write(alt::altWritePlan(stage()));
}

void AltOptionForm::readCompleted() {
    // The stage takes the read in the layout a write sends.
    replaceStage(alt::baseFromRead(s_, alt::altUnpack(link_->engine().replies())));
    link_->showReadComplete(
        {.en = "Read optional parameters in gear. ", .cn = "可选参数读出正常 ！"});
}

void AltOptionForm::writeCompleted() {
    link_->showWriteComplete(
        {.en = "Complete writing optional parameters to the transceiver.",
         .cn = "向对讲机写入可选参数完毕 ！"},
        {.en = "Complete writing optional parameters ", .cn = "可选参数写入完毕 ！"});
}

// ---- Option file ----

void AltOptionForm::Command_open_Click() {
    link_->showOpenDialog();
}

void AltOptionForm::Command_save_Click() {
    link_->showSaveDialog();
}

void AltOptionForm::Timer4_Timer() {
    link_->serveFileRequests([this] { Load_From_File(); }, [this] { Save_To_File(); });
}

void AltOptionForm::Load_From_File() {
    // Read whole first: a bad file changes nothing.
    const alt::AltFileRead read = alt::loadAltFile(s_->File_Name);
    if (read.error) {
        warn(qs(dataFileErrorText(*read.error, s_->chinese())), pick(Title_Operate_Prompt));
        return;
    }
    // The file keeps its records where a write takes them.
    replaceStage(alt::baseFromFile(read.values));
    warn({.en = "Succeed fold the optional parameters from file.",
          .cn = "可选参数从文件调入成功 ！"},
         Title_Operate_Prompt);
    link_->resetProgress();
}

void AltOptionForm::Save_To_File() {
    if (const auto error = alt::saveAltFile(stage(), s_->File_Name)) {
        warn(qs(dataFileErrorText(*error, s_->chinese())), pick(Title_Operate_Prompt));
        return;
    }
    warn({.en = "Complete storing optional parameters.", .cn = "可选参数保存完毕 ！"},
         Title_Operate_Prompt);
}

} // namespace zepha
