/*
 * Builds, captions, lays out and sizes the channel window's controls, all of them children of the
 * given Form. buildControls must run first: the other three methods use the pointers it sets,
 * which start as null. captionControls picks each text in English or Chinese. placeControls sets
 * positions from the window's size, and fitColumns widens the grid's columns from texts that come
 * from the program state.
 */
#include "editors/channels/frm_chann_controls.h"

#include "editors/channels/channel_record.h"
#include "platform/bilingual_text.h"
#include "shell/memory_map.h"

#include <algorithm>

namespace zepha {

using namespace chann;

namespace {

// Thirteen captions separated by "|", the English and the Chinese ones in the same column order.
constexpr Bilingual Format = {
    .en = "^Channel|^ Band |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power"
          "|^ W/N |^PTT-ID|^BusyLock|^Scan_Add|^SigCode|^CH-Name",
    .cn = "^信道号|^工作频段|^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|^"
          "信道带宽|^PTT-ID|^繁忙锁定|^扫描添加|^信令码|^信 道 名 称"};

} // namespace

// --- Controls ---

void FrmChannControls::buildControls(Form& form) {
    MSF_Chann = new Grid("MSF_Chann", &form);
    Text_Edit = new TextBox("Text_Edit", &form);
    Combo_edit = new ComboBox("Combo_edit", &form);
    Command_Clear = new CommandButton("Command_Clear", &form);
    Command_close = new CommandButton("Command_close", &form);
    Command_read = new CommandButton("Command_read", &form);
    Command_Write = new CommandButton("Command_Write", &form);
    ProgressBar1 = new ProgressBar("ProgressBar1", &form);
    Label_tr_count = new Label("Label_tr_count", &form);
    Label_chann = new Label("Label_chann", &form);
    // Hidden from the start and never shown: the transfer buttons and the spare label.
    for (QWidget* w : {static_cast<QWidget*>(Combo_edit), static_cast<QWidget*>(Command_read),
                       static_cast<QWidget*>(Command_Write), static_cast<QWidget*>(Label_chann)})
        w->hide();
    Label_tr_count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void FrmChannControls::captionControls(Form& form, bool chinese) {
    // The language flag is captured once, so every caption below picks its text the same way.
    auto pick = [chinese](const Bilingual& text) { return textIn(text, chinese); };
    form.setCaption(pick({.en = "Channel Information", .cn = "信道参数编辑"}));
    Command_read->setCaption(pick({.en = "Read", .cn = "读 取"}));
    Command_Write->setCaption(pick({.en = "Write", .cn = "写 入"}));
    Command_Clear->setCaption(pick({.en = "Clear", .cn = "清 除"}));
    Command_close->setCaption(pick({.en = "Close", .cn = "关 闭"}));
    // The title row: one caption a column.
    MSF_Chann->setFixedCols(0);
    MSF_Chann->setFixedRows(1);
    MSF_Chann->setFormatString(pick(Format));
}

// --- Layout ---

void FrmChannControls::placeControls(int w, int h) {
    const int margin = 6;
    const int buttonW = 96;
    const int buttonH = 28;
    // For w = 1030 the grid is 1000 wide and starts at x = 15, which centres it.
    const int gridW = static_cast<int>(w / 1.03);
    const int bottom = h - margin - buttonH;
    // With h = 600, bottom is 566 and the grid is 554 high; std::max keeps the height at zero in a
    // very short window.
    MSF_Chann->setGeometry((w - gridW) / 2, margin, gridW, std::max(0, bottom - 2 * margin));
    // The buttons run from right to left, each 102 (margin plus width) left of the one before it:
    // for w = 1030 that puts Close at 928, Clear at 826, Write at 724 and Read at 622.
    Command_close->setGeometry(w - margin - buttonW, bottom, buttonW, buttonH);
    Command_Clear->setGeometry(w - 2 * (margin + buttonW), bottom, buttonW, buttonH);
    Command_Write->setGeometry(w - 3 * (margin + buttonW), bottom, buttonW, buttonH);
    Command_read->setGeometry(w - 4 * (margin + buttonW), bottom, buttonW, buttonH);
    const int progressW = std::max(0, w / 3);
    // The bar is a third of the width and half a button high, a quarter button below the buttons'
    // top: for w = 1030 it sits at (15, 573), 343 by 14.
    ProgressBar1->setGeometry((w - gridW) / 2, bottom + buttonH / 4, progressW, buttonH / 2);
    // The label follows the bar after a margin: for w = 1030 it starts at 364 and is 267 wide.
    Label_tr_count->setGeometry((w - gridW) / 2 + progressW + margin, bottom,
                                std::max(0, w - 4 * (margin + buttonW) - progressW - 2 * margin),
                                buttonH);
}

void FrmChannControls::fitColumns(const ProgramState& s) {
    // Each column at least as wide as the widest text its cells can show: the last channel
    // number, the longest frequency, each item of a pick list, a name of the widest character.
    MSF_Chann->fitColWidth(Col_Number, {QString::number(memmap::Chann_Count - 1)});
    // One frequency text serves as the widest for both frequency columns.
    const QString freq = QString::fromStdString(Cov_Freq(0x99, 0x99, 0x99, 0x99));
    MSF_Chann->fitColWidth(Col_Rx_Freq, {freq});
    MSF_Chann->fitColWidth(Col_Tx_Freq, {freq});
    // Every column from Col_Band on gets the items of its pick list from Chann_Col_List for this
    // state.
    for (int c = Col_Band; c < Col_Count; ++c) {
        QStringList items;
        for (const std::string& item : Chann_Col_List(s, c))
            items << QString::fromStdString(item);
        MSF_Chann->fitColWidth(c, items);
    }
    QStringList names;
    // Each of the 36 characters is repeated Name_Chars times, so the name column fits whichever
    // one is widest in the grid's font.
    for (const QChar ch : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        names << QString(Name_Chars, ch);
    MSF_Chann->fitColWidth(Col_Name, names);
}

} // namespace zepha
