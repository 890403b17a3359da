#pragma once

#include "link/link_profile.h"
#include "platform/serial_line.h"
#include "shell/program_state.h"

#include <memory>
#include <vector>

// The channel editor's own transfer: channel records (radio 0x0000) and channel names (radio
// 0x1000), block by block or row by row, a channel one and then its name one.

namespace zepha::chann {

// Pairs of 64-byte blocks a read fetches: one pair more than the channels fill.
int Read_Last(int channTotal);

// Read: channel block i and name block i for i = 0 .. Read_Last - 1, in that order; the radio's
// band A limits become the limits of typed frequencies; the replies go into image rows
// 0 .. Chann_Total - 1 and 256 .. 256 + Chann_Total - 1.
link::LinkProfile linkProfile(int channTotal);

// Write: channel row n then name row n for n = 0 .. Chann_Total - 1, as the image is now. A row
// whose first byte is 0xFF goes out in the short form, except channel 0, which always goes out
// in full.
std::vector<link::WriteFrame> writePlan(const MemImage& image, int channTotal);

// The window's line to the radio: opens, closes and reads as the line it wraps, but sends
// nothing. The editor's transfer has no sender, so no frame of it ever reaches the radio; with
// the reply watch running, a started transfer ends in its failure report.
class SenderlessLine : public link::SerialLine {
public:
    explicit SenderlessLine(std::unique_ptr<link::SerialLine> line) : line_(std::move(line)) {}

    bool open(int port) override { return line_->open(port); }
    link::OpenFault openFault() const override { return line_->openFault(); }
    void close() override { line_->close(); }
    bool isOpen() const override { return line_->isOpen(); }
    void write(std::span<const std::uint8_t>) override {}
    std::vector<std::uint8_t> readAll() override { return line_->readAll(); }
    void discardInput() override { line_->discardInput(); }
    void setReceiveHandler(std::function<void()> handler) override {
        line_->setReceiveHandler(std::move(handler));
    }

private:
    std::unique_ptr<link::SerialLine> line_;
};

} // namespace zepha::chann
