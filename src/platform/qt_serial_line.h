#pragma once

#include "platform/serial_line.h"

#include <QSerialPort>
#include <QString>

namespace zepha::platform {

// The link engine's serial line over a real port: COMn at 9600 8N1, opened exclusively.
// Arrivals are announced from the event loop (readyRead), never from inside write().
class QtSerialLine : public link::SerialLine {
public:
    QtSerialLine();
    ~QtSerialLine() override;
    QtSerialLine(const QtSerialLine&) = delete;
    QtSerialLine& operator=(const QtSerialLine&) = delete;

    // The device of COMn: $ZEPHA_COMn when set and not empty, else /dev/ttyUSB<n-1>.
    static QString devicePath(int port);

    bool open(int port) override;
    link::OpenFault openFault() const override { return fault_; }
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    void write(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> readAll() override;
    void discardInput() override;
    void setReceiveHandler(std::function<void()> handler) override {
        handler_ = std::move(handler);
    }

private:
    QSerialPort port_;
    std::function<void()> handler_;
    link::OpenFault fault_;
};

} // namespace zepha::platform
