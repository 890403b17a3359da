#include "link/form_comm_read.h"

#include "link/form_names.h"
#include "link/link_messages.h"
#include "link/program_frame.h"
#include "link/whole_radio.h"
#include "platform/form_host.h"
#include "platform/prompt.h"

#include <QLayout>

namespace zepha {

Form_Comm_Read::Form_Comm_Read(FormHost& host, ProgramFrame& main)
    : CommWindow(forms::Form_Comm_Read, host, main, link::wholeReadProfile()),
      Command_read(new CommandButton("Command_read", actionButtonSlot_)) {
    actionButtonSlot_->layout()->addWidget(Command_read);
    Command_read->Click = [this] { Command_read_Click(); };
}

void Form_Comm_Read::setOwnLoadedFlag(Int16 flag) {
    main_.state().Comm_Read_Loaded = flag;
}

void Form_Comm_Read::Form_Load() {
    loadCommon();
    setCaption(pick({.en = "Read Data From Radio", .cn = "从对讲机读取数据"}));
    Command_read->setCaption(pick({.en = "Read", .cn = "读取"}));
}

void Form_Comm_Read::Command_read_Click() {
    if (link_->refuseWhileBusy())
        return;
    // The read replaces what the image editors hold: a value one of them refused, still standing
    // in its box, stops it with its message, and what they hold of the user's typing is kept first.
    if (!host().commitPending(forms::Image_Editors))
        return;
    if (link_->read())
        main_.state().Blk_Toggle = False_Flag;
}

void Form_Comm_Read::completed() {
    // The engine has put the blocks into the image and blanked the prelude row.
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(100);
    Label_tr_count->setCaption(
        pick({.en = "Read Signal parameters in gear. ", .cn = "对讲机数据读出正常 ！"}));
    // The band limits follow what was read, and the editors open behind show it now, not when
    // the user next goes to them.
    main_.imageReplaced();
    warn(link::Msg_Read_Complete, Title_Operate_Capital_Prompt);
    host().Load(forms::frm_chann);
}

Form_Comm_Write::Form_Comm_Write(FormHost& host, ProgramFrame& main)
    : CommWindow(forms::Form_Comm_Write, host, main, link::wholeWriteProfile()),
      Command_Write(new CommandButton("Command_Write", actionButtonSlot_)) {
    actionButtonSlot_->layout()->addWidget(Command_Write);
    Command_Write->Click = [this] { Command_Write_Click(); };
}

void Form_Comm_Write::setOwnLoadedFlag(Int16 flag) {
    main_.state().Comm_Write_Loaded = flag;
}

void Form_Comm_Write::Form_Load() {
    loadCommon();
    setCaption(pick({.en = "Write Data to Radio", .cn = "写数据到对讲机"}));
    Command_Write->setCaption(pick({.en = "Write", .cn = "写入"}));
}

void Form_Comm_Write::Command_Write_Click() {
    if (link_->refuseWhileBusy())
        return;
    // A value an editor refused still stands in its box: the radio gets nothing the editors do
    // not show.
    if (!host().commitPending(forms::Image_Editors))
        return;
    // What the channel editor shows as empty goes out empty; the current channels then name
    // channels that are there.
    Clear_Empty_Channs(main_.state());
    Fix_Cur_Chann(main_.state());
    // The rows go out as they are now, whatever happens to the image during the write.
    if (link_->write(link::wholeWritePlan(main_.state().Mem_Image)))
        main_.state().Blk_Toggle = False_Flag;
}

void Form_Comm_Write::completed() {
    warn({.en = "Complete writing parameters to the transceiver.", .cn = "向对讲机写入参数完毕 ！"},
         Title_Operate_Capital_Prompt);
    Label_tr_count->setCaption(
        pick({.en = "Complete writing parameters ", .cn = "参数写入完毕 ！"}));
}

} // namespace zepha
