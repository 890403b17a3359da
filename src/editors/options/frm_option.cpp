#include "editors/options/frm_option.h"

#include "link/file_request.h"

#include "editors/options/option_link.h"
#include "editors/options/option_lists.h"
#include "editors/options/vfo_rules.h"
#include "link/form_names.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <initializer_list>

namespace zepha {

namespace {

QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

frm_option::frm_option(FormHost& host, ProgramFrame& main)
    : Form(forms::frm_option, host), main_(main), s_(main.state()) {
    buildControls(*this);
    layOutControls(*this);
    wireHandlers();
    bindFields();

    link::LinkProfile profile = optionLinkProfile();
    profile.identified = [this](std::span<const Byte> ident, ProgramState& s) {
        main_->setPanelText(7, qs(optionIdentified(ident, s)));
    };
    // Its failure report puts the failure box up.
    // No option file dialog stays open without its editor.
    link_ = std::make_unique<EditorLink>(
        *this, main, std::move(profile), *ProgressBar1, *Label_tr_count,
        EditorLink::Files{forms::Form_open_menu, forms::Form_save_menu, FileRequest::Open,
                          FileRequest::Save, EditorLink::Dialogs::All},
        EditorLink::Done{.read = [this] { readCompleted(); },
                         .write = [this] { writeCompleted(); }});
}

frm_option::~frm_option() = default;

QString frm_option::pick(const Bilingual& text) const {
    return textIn(text, s_->chinese());
}

// ---- Lists ----

void frm_option::Init_Option_Lists() {
    // Filling selects nothing and runs nothing: the first display selects every item.
    auto putItems = [](ComboBox* c, const std::vector<std::string>& items) {
        c->Clear();
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(items.size()));
        for (const std::string& item : items)
            texts << qs(item);
        c->AddItems(texts);
    };
    for (const VfoSideControls* v : {&sideA_, &sideB_}) {
        for (const auto& [l, c] : v->lists) {
            putItems(c, Vfo_List_Items(s_, l));
            if (l == VfoList::Txp)
                putItems(v->band, Vfo_List_Items(s_, VfoList::Band));
        }
    }
    for (const auto& [l, c] : optionLists_)
        putItems(c, Option_List_Items(s_, l));
}

// ---- Handlers ----

void frm_option::wireHandlers() {
    for (const auto& [l, c] : optionLists_) {
        c->Click = [this, l = l, c = c] {
            fields_.store(c, s_);
            if (l == OptionList::Combo_AL_Mode)
                Check_Alarm_Sound->setEnabled(Alarm_Sound_Enabled(c->ListIndex()));
        };
        // The squelch list alone lets the user type; what he types stores nothing, and on
        // leaving the list it shows the level it holds again. The others are only chosen from.
        if (l != OptionList::Combo_sql)
            c->chooseOnly();
        else
            c->LostFocus = [this, c = c] { fields_.showOnly(s_, {c}); };
    }
    for (const auto& [which, box] : optionChecks_) {
        box->Click = [this, which = which, box = box] {
            if (which == OptionCheck::Check_tdr)
                Combo_Tdr_ab->setEnabled(Tdr_Ab_Enabled(box->Value()));
            fields_.store(box, s_);
        };
    }
    for (const auto& [flag, box] : optionFlags_)
        box->Click = [this, box = box] { fields_.store(box, s_); };

    for (OptionButton* b : {Option_band_a, Option_band_b, Option_freq, Option_chann})
        b->Click = [this, b] { fields_.store(b, s_); };

    Text_chann_total->Change = [this] {
        if (!Chann_Total_Valid(Text_chann_total->Text().toStdString()))
            channTotalRefused();
    };
    Text_chann_total->LostFocus = [this] {
        if (!Chann_Total_Valid(Text_chann_total->Text().toStdString())) {
            channTotalRefused();
            return;
        }
        // The count stored, rounded, is what the box shows from now on.
        fields_.store(Text_chann_total, s_);
        fields_.showCommitted(s_, Text_chann_total);
    };

    Text_menu_pwd->KeyPress = [this](int& key) {
        const PwdKey k = Menu_Pwd_Key(Text_menu_pwd->textKeptByTyping().toStdString(), key);
        if (k.clearFirst)
            Text_menu_pwd->setText(QString());
        if (!k.accept)
            key = 0;
    };
    Text_menu_pwd->LostFocus = [this] {
        if (!Menu_Pwd_Valid(Text_menu_pwd->Text().toStdString())) {
            prompt().MsgBox(
                pick({.en = "Password length is 6 digit.", .cn = "效验码的有效长度为 6 位 ！"}),
                PromptIcon::Warning, pick(Title_Operate_Prompt));
            refuse(*Text_menu_pwd);
            return;
        }
        fields_.store(Text_menu_pwd, s_);
        showImage();
    };

    wireSide(sideA_);
    wireSide(sideB_);

    Command_def->Click = [this] { Command_def_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
    Command_read->Click = [this] { Command_read_Click(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
    Timer4->Timer = [this] { Timer4_Timer(); };
}

void frm_option::wireSide(const VfoSideControls& v) {
    // sideA_ and sideB_ live as long as the window.
    const VfoSideControls* side = &v;

    v.freq->KeyPress = [side](int& key) {
        if (!Vfo_Freq_Key_Accepted(side->freq->textKeptByTyping().toStdString(), key))
            key = 0;
    };
    v.freq->Change = [this, side] {
        if (!Vfo_Freq_Too_Long(side->freq->Text().toStdString()))
            return;
        prompt().MsgBox(pick({.en = "Over the range of  frequency .", .cn = "频率超出范围 ！"}),
                        PromptIcon::Warning, pick(Title_Operate_prompt));
        side->freq->setText(QString());
        side->freq->setFocus();
    };
    v.freq->LostFocus = [this, side] { freqCheck(*side); };

    v.band->Click = [this, side] { bandClick(*side); };
    // An edit of the text part (Delete still works) leaves no band chosen: VHF then.
    v.band->Change = [side] {
        if (side->band->ListIndex() < 0)
            side->band->setListIndex(0);
    };
    v.band->chooseOnly();

    for (const auto& [l, c] : v.lists) {
        c->Click = [this, c = c] { fields_.store(c, s_); };
        if (l == VfoList::Rx_Tone || l == VfoList::Tx_Tone) {
            c->KeyPress = [](int& key) { key = Tone_Key(key); };
            c->LostFocus = [this, c = c] { toneLookup(c); };
        } else {
            c->chooseOnly();
        }
    }
}

void frm_option::channTotalRefused() {
    prompt().MsgBox(
        pick({.en = "Channel select from 1 to 128 .", .cn = "信道数在 1 - 128 之间选择"}),
        PromptIcon::Warning, pick(Title_Operate_Prompt));
    Text_chann_total->setFocus();
    Text_chann_total->setText(Chann_Total_Reset_Text);
}

void frm_option::bandClick(const VfoSideControls& v) {
    std::string freq = v.freq->Text().toStdString();
    std::string range;
    if (Vfo_Band_Follow(s_, v.side, v.band->ListIndex(), freq, range))
        fields_.store(v.band, s_);
    v.freq->setText(qs(freq));
    v.range->setText(qs(range));
    freqCheck(v);
}

void frm_option::freqCheck(const VfoSideControls& v) {
    // The box's store fits what it holds into the band as this does.
    std::string text = v.freq->Text().toStdString();
    const FreqCheck fit = Vfo_Freq_Fit(s_, v.side, text);
    fields_.store(v.freq, s_);
    if (fit == FreqCheck::Out_Of_Range)
        prompt().MsgBox(QStringLiteral("当前工作频率超出范围 ！"), PromptIcon::Warning,
                        QStringLiteral("操作提示"));
    v.freq->setText(qs(text));
    showImage();
}

void frm_option::toneLookup(ComboBox* tone) {
    const int before = tone->ListIndex();
    const int item = Tone_Lookup(s_, tone->Text().toStdString());
    if (item >= 0) {
        tone->setListIndex(item);
        return;
    }
    // Nothing of that name: the stored tone comes back.
    tone->setListIndex(before);
    showImage();
}

// ---- Display ----

void frm_option::bindFields() {
    // In the order the display fills them. Each routine is told which field by its key.
    auto list = [this](OptionList l) {
        for (const auto& [which, c] : optionLists_)
            if (which == l)
                fields_.bindItem(
                    c, {static_cast<int>(l)},
                    [](const ProgramState& s, FieldKey k) {
                        return Option_Choice_Item(s, static_cast<OptionList>(k.a));
                    },
                    [](ProgramState& s, FieldKey k, const int& item) {
                        Option_Store_Choice(s, static_cast<OptionList>(k.a), item);
                    });
    };
    auto check = [this](OptionCheck which, CheckBox* box) {
        fields_.bind(
            box, {static_cast<int>(which)},
            [](const ProgramState& s, FieldKey k) {
                return Option_Check_Ticked(s, static_cast<OptionCheck>(k.a)) ? 1 : 0;
            },
            [](ProgramState& s, FieldKey k, const int& value) {
                Option_Store_Check(s, static_cast<OptionCheck>(k.a), value);
            });
    };
    // One button of a group stores its value when it is the one selected.
    auto mode = [this](OptionButton* button, WorkMode m) {
        fields_.bind(
            button, {static_cast<int>(m)},
            [](const ProgramState& s, FieldKey k) {
                return Option_Work_Mode(s) == static_cast<WorkMode>(k.a);
            },
            [](ProgramState& s, FieldKey k, const bool& selected) {
                if (selected)
                    Option_Store_Work_Mode(s, static_cast<WorkMode>(k.a));
            });
    };
    auto band = [this](OptionButton* button, VfoSide side) {
        fields_.bind(
            button, {static_cast<int>(side)},
            [](const ProgramState& s, FieldKey k) {
                return Option_Work_Band(s) == static_cast<VfoSide>(k.a);
            },
            [](ProgramState& s, FieldKey k, const bool& selected) {
                if (selected)
                    Option_Store_Work_Band(s, static_cast<VfoSide>(k.a));
            });
    };

    for (OptionList l : {OptionList::Combo_tot, OptionList::Combo_sql, OptionList::Combo_vox})
        list(l);
    mode(Option_freq, WorkMode::Frequency);
    mode(Option_chann, WorkMode::Channel);
    // The handler lets only a valid count through to the store.
    fields_.bind(
        Text_chann_total, [](const ProgramState& s) { return qs(Option_Chann_Total_Text(s)); },
        [](ProgramState& s, const QString& text) { Chann_Total_Store(s, text.toStdString()); });
    band(Option_band_a, VfoSide::A);
    band(Option_band_b, VfoSide::B);
    check(OptionCheck::Check_tdr, Check_tdr);
    for (const auto& [flag, box] : optionFlags_)
        fields_.bind(
            box, {static_cast<int>(flag)},
            [](const ProgramState& s, FieldKey k) {
                return Option_Flag_Ticked(s, static_cast<OptionFlag>(k.a)) ? 1 : 0;
            },
            [](ProgramState& s, FieldKey k, const int& value) {
                Option_Store_Flag(s, static_cast<OptionFlag>(k.a), value);
            });
    for (OptionList l : {OptionList::Combo_MDF_A, OptionList::Combo_MDF_B, OptionList::Combo_dtmfst,
                         OptionList::Combo_abr, OptionList::Combo_voice, OptionList::Combo_sc_rev,
                         OptionList::Combo_ptt_id, OptionList::Combo_ptt_lt})
        list(l);
    for (const auto& [which, box] : optionChecks_)
        if (which != OptionCheck::Check_tdr)
            check(which, box);
    for (OptionList l :
         {OptionList::Combo_save, OptionList::Combo_Tdr_ab, OptionList::Combo_AL_Mode})
        list(l);
    // The handler lets only six digits or none through to the store.
    fields_.bind(
        Text_menu_pwd, [](const ProgramState& s) { return qs(Option_Menu_Pwd_Text(s)); },
        [](ProgramState& s, const QString& text) { Menu_Pwd_Store(s, text.toStdString()); });

    bindSide(sideA_);
    bindSide(sideB_);
}

void frm_option::bindSide(const VfoSideControls& v) {
    const int side = static_cast<int>(v.side);
    auto item = [this, side](ComboBox* c, VfoList l) {
        fields_.bindItem(
            c, {side, static_cast<int>(l)},
            [](const ProgramState& s, FieldKey k) {
                return Vfo_Choice_Item(s, static_cast<VfoSide>(k.a), static_cast<VfoList>(k.b));
            },
            [](ProgramState& s, FieldKey k, const int& i) {
                Vfo_Store_Choice(s, static_cast<VfoSide>(k.a), static_cast<VfoList>(k.b), i);
            });
    };
    item(v.band, VfoList::Band);
    // The range of the band the side shows: a text of the band byte, which the user cannot edit.
    fields_.bind(
        v.range, {side},
        [](const ProgramState& s, FieldKey k) {
            return qs(Vfo_Range_Text(Vfo_Choice_Item(s, static_cast<VfoSide>(k.a), VfoList::Band)));
        },
        [](ProgramState&, FieldKey, const QString&) {});
    // The store fits the text into the side's band, as the check on leaving the box shows it.
    fields_.bind(
        v.freq, {side},
        [](const ProgramState& s, FieldKey k) {
            return qs(Vfo_Freq_Text(s, static_cast<VfoSide>(k.a)));
        },
        [](ProgramState& s, FieldKey k, const QString& text) {
            std::string t = text.toStdString();
            Vfo_Freq_Check(s, static_cast<VfoSide>(k.a), t);
        });
    item(v.list(VfoList::Offset), VfoList::Offset);
    for (VfoList l : {VfoList::Rx_Tone, VfoList::Tx_Tone}) {
        // A CTCSS tone is shown as its text, with no item selected.
        fields_.bind(
            v.list(l), {side, static_cast<int>(l)},
            [](const ProgramState& s, FieldKey k) {
                const ToneShow t =
                    Vfo_Tone_Show(s, static_cast<VfoSide>(k.a), static_cast<VfoList>(k.b));
                return ListShows{t.item, qs(t.text)};
            },
            [](ProgramState& s, FieldKey k, const ListShows& shown) {
                Vfo_Store_Choice(s, static_cast<VfoSide>(k.a), static_cast<VfoList>(k.b),
                                 shown.item);
            });
    }
    for (VfoList l : {VfoList::Sft_D, VfoList::S_Info, VfoList::Spmute, VfoList::Optsig,
                      VfoList::Step, VfoList::Txp, VfoList::Wn})
        item(v.list(l), l);
}

// Every control is filled from the image through the table: a fill runs none of its handlers,
// so showing stores nothing and checks nothing. What a handler does to other controls (enabling
// one) is done here for a shown value that differs from what the control showed before, as the
// handler would have done for it.
void frm_option::Disp_Option(const ProgramState& s, bool keepRefused) const {
    const int alModeBefore = Combo_AL_Mode->ListIndex();
    const int tdrBefore = Check_tdr->Value();
    if (keepRefused)
        fields_.showAllButRefused(s);
    else
        fields_.show(s);
    if (Combo_AL_Mode->ListIndex() != alModeBefore)
        Check_Alarm_Sound->setEnabled(Alarm_Sound_Enabled(Combo_AL_Mode->ListIndex()));
    if (Check_tdr->Value() != tdrBefore)
        Combo_Tdr_ab->setEnabled(Tdr_Ab_Enabled(Check_tdr->Value()));
}

// The display of the image. The band limits and the radio's bands are not the display's: they
// follow the data where it changes (a read, a file load, Default, a band choice), whether this
// window is open or not.
void frm_option::showImage() const {
    Disp_Option(s_);
}

// ---- Window ----

void frm_option::Form_Load() {
    s_->Option_Loaded = True_Flag;
    captionControls(*this, s_->chinese());
    setWidth(main_->Width() / 1.48);
    setHeight(main_->Height() / 1.3);
    setTop((main_->ScaleHeight() - Height()) / 2);
    setLeft((main_->ScaleWidth() - Width()) / 2);
    Show();
    Init_Option_Lists();
    showImage();
    ProgressBar1->setVisible(false);
}

void frm_option::Form_Activate() {
    // Byte 46 is what the channel total box shows, whatever Chann_Total holds. A value a check
    // refused stays in its box as the user typed it.
    Disp_Option(s_, true);
}

void frm_option::showData() const {
    showImage();
}

void frm_option::Form_Unload(bool& cancel) {
    link_->unload(cancel);
    if (!cancel)
        s_->Option_Loaded = False_Flag;
}

void frm_option::Command_def_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->resetProgress();
    Option_Restore_Defaults(s_);
    showImage();
}

void frm_option::Command_close_Click() {
    link_->close();
}

// ---- Own transfer ----

void frm_option::Command_read_Click() {
    link_->read();
}

void frm_option::Command_Write_Click() {
    // The rows go out as they are now, also when the transfer has to start again.
    link_->write(optionWritePlan(s_->Mem_Image));
}

void frm_option::readCompleted() {
    // The engine has put the blocks into the image. A VFO frequency the radio holds outside its
    // band, or not as digits, is put right before it is shown.
    for (VfoSide side : {VfoSide::A, VfoSide::B})
        Vfo_Radio_Repair(s_, side);
    // Side A keeps checking against the band the radio's identification gave; side B against
    // the band its record names now. A band choice the read changed is the radio's band too.
    Vfo_Records_Replaced(s_, VfoRecordsFrom::Own_Read);
    showImage();
    link_->showReadComplete(
        {.en = "Read optional parameters in gear. ", .cn = "可选参数读出正常 ！"});
}

void frm_option::writeCompleted() {
    link_->showWriteComplete(
        {.en = "Complete writing optional parameters to the transceiver.",
         .cn = "向对讲机写入可选参数完毕 ！"},
        {.en = "Complete writing optional parameters ", .cn = "可选参数写入完毕 ！"});
}

// ---- Option file ----

void frm_option::Show_Open_Dialog() {
    link_->showOpenDialog();
}

void frm_option::Show_Save_Dialog() {
    link_->showSaveDialog();
}

void frm_option::Timer4_Timer() {
    link_->serveFileRequests([this] { Load_From_File(); }, [this] { Save_To_File(); });
}

void frm_option::Load_From_File() {
    if (const auto error = loadMenuFile(s_, s_->File_Name)) {
        prompt().MsgBox(qs(dataFileErrorText(*error, s_->chinese())), PromptIcon::Warning,
                        pick(Title_Operate_prompt));
        return;
    }
    Vfo_Records_Replaced(s_, VfoRecordsFrom::Data);
    showImage();
    prompt().MsgBox(
        pick({.en = "Succeed fold the parameter from file.", .cn = "参数从文件调入成功 ！"}),
        PromptIcon::Warning, pick(Title_Operate_prompt));
    link_->resetProgress();
}

void frm_option::Save_To_File() {
    if (const auto error = saveMenuFile(s_, s_->File_Name)) {
        prompt().MsgBox(qs(dataFileErrorText(*error, s_->chinese())), PromptIcon::Warning,
                        pick(Title_Operate_prompt));
        return;
    }
    Label_tr_count->setCaption(pick({.en = "Store  parameter in gear.", .cn = "保存参数正常 ！"}));
    prompt().MsgBox(pick({.en = "Complete storing  parameter.", .cn = "参数保存完毕 ！"}),
                    PromptIcon::Warning, pick(Title_Operate_prompt));
}

} // namespace zepha
