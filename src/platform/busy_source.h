#pragma once

namespace zepha {

// What tells whether a window's transfer runs: its link (see Form::Busy). It answers in a const
// member, so asking changes nothing it reaches as const.
class BusySource {
public:
    virtual bool busy() const = 0;

protected:
    BusySource() = default;
    ~BusySource() = default;
    BusySource(const BusySource&) = default;
    BusySource& operator=(const BusySource&) = default;
};

} // namespace zepha
