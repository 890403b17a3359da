/*
 * Builds, lays out and captions the calibration window's controls. buildControls creates every
 * frame, box and list as a child of the form or of its frames, and records each audio list in
 * audio_ in build order. layOutControls then places the controls it reads from those pointers, so
 * it must run after the build. fitEveryPage measures the laid-out frames, so it comes after both.
 * The power, squelch and audio frames share Frame_Frame, and Frame_Other holds the range page
 * alone. captionPage sets the window's and the page's texts for the page in view.
 */
#include "editors/calibration/frm_adj_txp_controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace zepha {

namespace {

using namespace adj;

// Control array members are named as the array with the index: Text1(3).
QString member(const char* array, int index) {
    // For example, member("Text1", 3) gives "Text1(3)". The audio rows below build their label
    // names from these names by swapping the prefix.
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// The grid becomes the frame's layout, and a frame takes only one, so each frame gets compactGrid
// once. The small margins and spacing let fifteen rows of boxes fit in a frame.
QGridLayout* compactGrid(QWidget* frame) {
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    return g;
}

// A box for a number of a few digits: as wide as those need, and not much wider.
void digitsWide(TextBox* box, int digits) {
    // The width comes from a string of zeros, so three digits measure "000". The box may then grow
    // only 16 pixels past its minimum hint.
    const QString widest(digits, QLatin1Char('0'));
    box->setLongestTexts({widest});
    box->setMaximumWidth(box->minimumSizeHint().width() + 16);
}

} // namespace

// ---- Controls ----

void AdjTxpControls::buildControls(Form& form) {
    // The tabs are added in Tabs order, so tab k carries Tabs[k], the entry captionPage takes for
    // page k.
    TabStrip1 = new TabStrip("TabStrip1", &form);
    for (const TabText& t : Tabs)
        TabStrip1->Add(qs(t.caption));

    // Frame_Frame must exist before the power, squelch and audio frames, which are made its
    // children. Frame_B0 holds the VHF and UHF power frames at 0 and 1 and the squelch frames at 2
    // and 3.
    Frame_Frame = new Frame("Frame_Frame", &form);
    buildPowerFrame(Vhf);
    buildPowerFrame(Uhf);
    buildSquelchFrame(Vhf);
    buildSquelchFrame(Uhf);
    buildAudioFrames();
    buildRangeFrame(form);

    // The command buttons come from buildFileEditorControls, so their captions can only be set
    // after it.
    buildFileEditorControls(form);
    Command_read->setCaption(qs("读  取"));
    Command_Write->setCaption(qs("写  入"));
    Command_def->setCaption(qs("默认值"));
    Command_save->setCaption(qs("保  存"));
    Command_open->setCaption(qs("打  开"));
    Command_close->setCaption(qs("关  闭"));
}

// One frame per band at Frame_B0[band], with Point_Boxes label and box pairs. The band picks which
// arrays and names are filled, and the labels get no caption here.
void AdjTxpControls::buildPowerFrame(int band) {
    Frame* f = Frame_B0[static_cast<std::size_t>(band)] =
        new Frame(member("Frame_B0", band), Frame_Frame);
    auto& labels = band == Vhf ? Label1 : Label2;
    auto& boxes = band == Vhf ? Text1 : Text2;
    const char* labelName = band == Vhf ? "Label1" : "Label2";
    const char* boxName = band == Vhf ? "Text1" : "Text2";
    for (int k = 0; k < Point_Boxes; ++k) {
        const auto i = static_cast<std::size_t>(k);
        labels[i] = new Label(member(labelName, k), f);
        boxes[i] = new TextBox(member(boxName, k), f);
        digitsWide(boxes[i], 3);
    }
}

// The squelch frame of a band goes at Frame_B0[2 + band]. Every row gets a label and a box, so the
// arrays hold no null entries. Only rows below Squelch_Levels get a list, and the rows past them
// stay hidden.
void AdjTxpControls::buildSquelchFrame(int band) {
    Frame* f = Frame_B0[static_cast<std::size_t>(2 + band)] =
        new Frame(member("Frame_B0", 2 + band), Frame_Frame);
    f->setCaption(qs(band == Vhf ? "V 段静噪等级打开值" : "U 段静噪等级打开值"));
    auto& labels = band == Vhf ? Label3 : Label4;
    auto& boxes = band == Vhf ? Text3 : Text4;
    auto& lists = band == Vhf ? Combo_SQL_VX : Combo_SQL_UX;
    for (int k = 0; k < Point_Boxes; ++k) {
        const auto i = static_cast<std::size_t>(k);
        labels[i] = new Label(member(band == Vhf ? "Label3" : "Label4", k), f);
        boxes[i] = new TextBox(member(band == Vhf ? "Text3" : "Text4", k), f);
        digitsWide(boxes[i], 3);
        if (k < Squelch_Levels) {
            lists[i] = new ComboBox(member(band == Vhf ? "Combo_SQL_VX" : "Combo_SQL_UX", k), f,
                                    ComboStyle::DropdownList);
        } else {
            // Levels 10 to 14 do not exist.
            labels[i]->setVisible(false);
            boxes[i]->setVisible(false);
        }
    }
}

void AdjTxpControls::buildAudioFrames() {
    Frame_dev[0] = new Frame("Frame_dev(0)", Frame_Frame);
    Frame_dev[1] = new Frame("Frame_dev(1)", Frame_Frame);
    Frame_dev[0]->setCaption(qs("发射参数"));
    Frame_dev[1]->setCaption(qs("接收参数"));
    // Each list goes into the transmit or receive frame and into audio_. For example, Combo_Pre of
    // set 0 lands in the transmit frame, and Combo_Pre of set 1 in the receive frame.
    auto make = [this](Array<ComboBox, 2>& arr, const char* name, AudioList list, int set) {
        const auto i = static_cast<std::size_t>(set);
        // The transmit frame holds the deviations of both sets and the filters of set 0; the
        // receive frame the rest.
        const bool transmit = list == AudioList::Dev_Voice || list == AudioList::Dev_Ctcss ||
                              list == AudioList::Dev_Dcs ||
                              (set == 0 && (list == AudioList::Pre || list == AudioList::V_Hpf ||
                                            list == AudioList::V_Lpf));
        arr[i] =
            new ComboBox(member(name, set), Frame_dev[transmit ? 0 : 1], ComboStyle::DropdownList);
        audio_.push_back({list, set, arr[i]});
    };
    // With the set as the outer loop, audio_ holds the nine lists of set 0 first, then the nine of
    // set 1.
    for (int set : {0, 1}) {
        make(Combo_dev_voice, "Combo_dev_voice", AudioList::Dev_Voice, set);
        make(Combo_dev_ctcss, "Combo_dev_ctcss", AudioList::Dev_Ctcss, set);
        make(Combo_dev_dcs, "Combo_dev_dcs", AudioList::Dev_Dcs, set);
        make(Combo_RX_VH, "Combo_RX_VH", AudioList::Rx_VH, set);
        make(Combo_RX_VL, "Combo_RX_VL", AudioList::Rx_VL, set);
        make(Combo_CTDCS_CKBW, "Combo_CTDCS_CKBW", AudioList::Ctdcs_Bw, set);
        make(Combo_Pre, "Combo_Pre", AudioList::Pre, set);
        make(Combo_V_hpf, "Combo_V_hpf", AudioList::V_Hpf, set);
        make(Combo_V_lpf, "Combo_V_lpf", AudioList::V_Lpf, set);
    }
}

void AdjTxpControls::buildRangeFrame(Form& form) {
    Frame_Other = new Frame("Frame_Other", &form);
    Frame_Other->setCaption(qs("频率范围限制"));
    for (int band : {Vhf, Uhf}) {
        const auto b = static_cast<std::size_t>(band);
        Text_Freq_L[b] = new TextBox(member("Text_Freq_L", band), Frame_Other);
        Text_Freq_H[b] = new TextBox(member("Text_Freq_H", band), Frame_Other);
        digitsWide(Text_Freq_L[b], 4);
        digitsWide(Text_Freq_H[b], 4);
        Check_Tx[b] = new CheckBox(member("Check_Tx", band), Frame_Other);
        // The transmit-allowed box shows a state and cannot be changed from this window.
        Check_Tx[b]->setEnabled(false);
    }
    Text_PON_MSG_U = new TextBox("Text_PON_MSG_U", Frame_Other);
    Text_PON_MSG_D = new TextBox("Text_PON_MSG_D", Frame_Other);
    // A line of the message holds six characters.
    for (TextBox* box : {Text_PON_MSG_U, Text_PON_MSG_D}) {
        // The two sizing texts let each box take the width of its widest wide-letter line,
        // whichever of the two is wider in the font.
        box->setMaxLength(Pon_Line_Len);
        box->setLongestTexts({QStringLiteral("WWWWWW"), QStringLiteral("MMMMMM")});
    }
    Label_version = new Label("Label_version", Frame_Other);
    Label_version->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Room for seven wide letters plus 8 pixels, so a version text does not resize the page when
    // it arrives.
    Label_version->setMinimumWidth(
        Label_version->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")) + 8);
}

void AdjTxpControls::layOutControls(Form& form) {
    // Power frames: a point label and its box, fifteen rows.
    for (int band : {Vhf, Uhf}) {
        QGridLayout* g = compactGrid(Frame_B0[static_cast<std::size_t>(band)]);
        for (int k = 0; k < Point_Boxes; ++k) {
            const auto i = static_cast<std::size_t>(k);
            g->addWidget(band == Vhf ? Label1[i] : Label2[i], k, 0);
            g->addWidget(band == Vhf ? Text1[i] : Text2[i], k, 1);
        }
        // The stretch row below the last box keeps the rows packed at the top of the frame.
        g->setRowStretch(Point_Boxes, 1);
    }
    // Squelch frames: level, threshold, opening value.
    for (int band : {Vhf, Uhf}) {
        QGridLayout* g = compactGrid(Frame_B0[static_cast<std::size_t>(2 + band)]);
        for (int k = 0; k < Point_Boxes; ++k) {
            const auto i = static_cast<std::size_t>(k);
            g->addWidget(band == Vhf ? Label3[i] : Label4[i], k, 0);
            g->addWidget(band == Vhf ? Text3[i] : Text4[i], k, 1);
            // Only level rows have a list, so the hidden rows past them fill just two columns.
            if (k < Squelch_Levels)
                g->addWidget(band == Vhf ? Combo_SQL_VX[i] : Combo_SQL_UX[i], k, 2);
        }
        g->setRowStretch(Point_Boxes, 1);
    }

    // The audio frames: each list beside its label, the hidden set-1 lists in their places.
    auto rows = [](Frame* frame, std::initializer_list<std::pair<const char*, ComboBox*>> items,
                   int hiddenFrom, int hiddenTo, QGridLayout* g = nullptr) {
        if (g == nullptr)
            g = compactGrid(frame);
        int r = g->rowCount();
        int i = 0;
        for (const auto& [caption, combo] : items) {
            QString name = combo->objectName();
            name.replace(QLatin1String("Combo_"), QLatin1String("Label_"));
            auto* label = new Label(name, frame);
            label->setCaption(qs(caption));
            g->addWidget(label, r, 0);
            g->addWidget(combo, r, 1);
            if (i >= hiddenFrom && i <= hiddenTo) {
                label->setVisible(false);
                combo->setVisible(false);
            }
            ++r;
            ++i;
        }
        return g;
    };
    // Items 4 and 5, the set-1 CTCSS and DCS deviations, are hidden. The set-1 voice deviation at
    // item 3 stays shown.
    rows(Frame_dev[0],
         {{"话音调制度", Combo_dev_voice[0]},
          {"模拟哑音调制度", Combo_dev_ctcss[0]},
          {"数字哑音调制度", Combo_dev_dcs[0]},
          {"信令调制度", Combo_dev_voice[1]},
          {" U 段模拟哑音", Combo_dev_ctcss[1]},
          {" U 段数字哑音", Combo_dev_dcs[1]},
          {"预加重", Combo_Pre[0]},
          {"话音高通滤波器", Combo_V_hpf[0]},
          {"语音低通滤波器", Combo_V_lpf[0]}},
         4, 5);
    // The receive grid is kept, so both volume sections below go into the same grid. A second
    // compactGrid on this frame would ask for a second layout. Here item 4, the set-1 detection
    // bandwidth, is hidden.
    QGridLayout* rx = rows(Frame_dev[1],
                           {{"去加重", Combo_Pre[1]},
                            {"话音高通滤波器", Combo_V_hpf[1]},
                            {"语音低通滤波器", Combo_V_lpf[1]},
                            {"哑音检测带宽", Combo_CTDCS_CKBW[0]},
                            {"CTCSS 检测带宽", Combo_CTDCS_CKBW[1]}},
                           4, 4);
    for (int set : {0, 1}) {
        const auto i = static_cast<std::size_t>(set);
        auto* heading = new Label(set == 0 ? "Label_Wide" : "Label_Narrow", Frame_dev[1]);
        heading->setCaption(qs(set == 0 ? "宽带输出音量" : "窄带输出音量"));
        // The heading spans the label and list columns, above the two volume lists of its set.
        rx->addWidget(heading, rx->rowCount(), 0, 1, 2);
        rows(Frame_dev[1],
             {{"RDA1846音量粗调", Combo_RX_VH[i]}, {"RDA1846音量细调", Combo_RX_VL[i]}}, -1, -1,
             rx);
    }

    // Side by side: the two power frames, or the two squelch frames and, one above the other,
    // the transmit and receive frames.
    auto* pages = new QHBoxLayout(Frame_Frame);
    pages->setContentsMargins(6, 4, 6, 6);
    for (Frame* f : Frame_B0)
        pages->addWidget(f);
    auto* audio = new QVBoxLayout;
    for (Frame* f : Frame_dev)
        audio->addWidget(f);
    audio->addStretch(1);
    pages->addLayout(audio);
    pages->addStretch(1);

    // The frequency range page: a small table of the two bands, then the power-on message and
    // the firmware version.
    QGridLayout* g = compactGrid(Frame_Other);
    g->setVerticalSpacing(6);
    auto label = [this](const char* name, const char* caption) {
        auto* l = new Label(name, Frame_Other);
        l->setCaption(qs(caption));
        return l;
    };
    g->addWidget(label("Label_Band", "频段"), 0, 0);
    g->addWidget(label("Label_Max_Range", "最大工作频率范围(MHZ)"), 0, 1);
    g->addWidget(label("Label_Limit_Range", "限制工作频率范围(MHZ)"), 0, 2, 1, 4);
    g->addWidget(label("Label_Tx_Allowed", "发射允许 "), 0, 6);
    for (int band : {Vhf, Uhf}) {
        const auto b = static_cast<std::size_t>(band);
        const int r = 1 + band;
        g->addWidget(band == Vhf ? label("Label_Band(0)", "VHF0                     130 - 180  ")
                                 : label("Label_Band(1)", "UHF0                     400 - 520 "),
                     r, 0, 1, 2);
        g->addWidget(label(band == Vhf ? "Label_From(0)" : "Label_From(1)", "从"), r, 2);
        g->addWidget(Text_Freq_L[b], r, 3);
        g->addWidget(label(band == Vhf ? "Label_To(0)" : "Label_To(1)", "到"), r, 4);
        g->addWidget(Text_Freq_H[b], r, 5);
        g->addWidget(Check_Tx[b], r, 6, Qt::AlignHCenter);
    }
    g->addWidget(label("Label_Pon", "开机显示字符"), 3, 0);
    g->addWidget(Text_PON_MSG_U, 3, 1, Qt::AlignLeft);
    g->addWidget(Text_PON_MSG_D, 4, 1, Qt::AlignLeft);
    g->addWidget(label("Label_Version_Caption", "固件版本号"), 5, 0);
    g->addWidget(Label_version, 5, 1, Qt::AlignLeft);
    // The stretch row 6 and stretch column 7 keep the table packed at the top left.
    g->setRowStretch(6, 1);
    g->setColumnStretch(7, 1);

    // The progress bar and the count label share the row evenly. The buttons follow in their fixed
    // order.
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBar1, 1);
    progress->addWidget(Label_tr_count, 1);
    auto* buttons = new QHBoxLayout;
    for (CommandButton* b :
         {Command_read, Command_Write, Command_def, Command_save, Command_open, Command_close})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(TabStrip1);
    layout->addWidget(Frame_Frame, 1);
    layout->addWidget(Frame_Other, 1);
    layout->addLayout(progress);
    layout->addLayout(buttons);
}

void AdjTxpControls::fitEveryPage() {
    // The window is sized when it opens: room for its largest page, so that no page is cut.
    QSize need;
    // Power comes last, so the frames are left visible as the power page shows them.
    for (bool power : {false, true}) { // the window opens on a power page
        for (Frame* f : {Frame_B0[0], Frame_B0[1]})
            f->setVisible(power);
        for (Frame* f : {Frame_B0[2], Frame_B0[3], Frame_dev[0], Frame_dev[1]})
            f->setVisible(!power);
        // Invalidating the layout makes the hint follow the visibility just set, and not a cached
        // size.
        Frame_Frame->layout()->invalidate();
        need = need.expandedTo(Frame_Frame->minimumSizeHint());
    }
    need = need.expandedTo(Frame_Other->minimumSizeHint());
    // Both page frames get the same minimum, so switching between Frame_Frame and Frame_Other does
    // not resize the window.
    Frame_Frame->setMinimumSize(need);
    Frame_Other->setMinimumSize(need);
}

void AdjTxpControls::captionPage(Form& form, Page page) {
    // Tabs is indexed by the page's value, so the Page values must follow the Tabs order from 0.
    const TabText& t = Tabs[static_cast<std::size_t>(page)];
    form.setCaption(qs(t.window));
    // The range page lives in Frame_Other, so Frame_Frame's caption is left alone.
    if (page == Page::Range)
        return;
    Frame_Frame->setCaption(qs(t.frame));
    if (page != Page::Squelch)
        return;
    Frame_B0[2]->setCaption(qs("V 段静噪等级打开值"));
    Frame_B0[3]->setCaption(qs("U 段静噪等级打开值"));
    // The level labels are numbered from 0 only for the squelch page. Other pages leave these
    // labels as they were.
    for (int k = 0; k < Squelch_Levels; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Label3[i]->setCaption(QString::number(k));
        Label4[i]->setCaption(QString::number(k));
    }
}

} // namespace zepha
