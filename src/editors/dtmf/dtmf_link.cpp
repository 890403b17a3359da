#include "editors/dtmf/dtmf_link.h"

#include "link/image_link.h"

namespace zepha::dtmf {

namespace {

// To radio 0x0CBF (row 203) read; one row more written.
constexpr link::ImageArea Area{0x0B00, 7, 204};

} // namespace

link::LinkProfile dtmfLinkProfile() {
    link::LinkProfile p = link::imageLinkProfile(Area);
    // The identification goes unacknowledged (the sender drops the leading 0x06), so the radio
    // may answer a request without its own 0x06 in front.
    p.bareReplyTaken = true;
    p.unpack = unpackDtmfRead;
    return p;
}

std::vector<link::WriteFrame> dtmfWritePlan(const MemImage& image) {
    return link::imageWritePlan(Area, image);
}

void unpackDtmfRead(const RxTable& replies, ProgramState& s) {
    link::unpackImageRead(Area, replies, s.Mem_Image);
}

} // namespace zepha::dtmf
