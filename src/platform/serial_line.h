#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zepha::link {

// Why a port could not be opened, in words a user can act on.
struct OpenFault {
    enum class Reason { None, NoDevice, NoPermission, InUse, Other };
    Reason reason = Reason::None;
    std::string device; // the path tried
    std::string group;  // NoPermission: the group that owns the device, where known
    std::string detail; // Other: the system's own words
};

// The serial port as the link engine sees it: 9600 baud, 8N1, raw bytes. The program wraps a
// real port; tests wrap the emulated radio. Arrivals are announced through the receive handler,
// which must never be called from inside write().
class SerialLine {
public:
    virtual ~SerialLine() = default;

    // port is the COM number 1..8; false when the port is missing or in use.
    virtual bool open(int port) = 0;
    // Why the last open() failed; Reason::None where the line cannot tell.
    virtual OpenFault openFault() const { return {}; }
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    // Every byte waiting, oldest first.
    virtual std::vector<std::uint8_t> readAll() = 0;
    virtual void discardInput() = 0;
    virtual void setReceiveHandler(std::function<void()> handler) = 0;
};

} // namespace zepha::link
