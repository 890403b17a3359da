#pragma once

namespace zepha {

// Whether a window's transfer runs (see Form::Busy): a flag its transfer's engine keeps
// (link::LinkEngine), which the window names. Asking reads the flag and runs no code of the
// window: Exit and the host ask from const paths, so an answer of the window's own, which could
// run code it stored (a function that captured the window and changes it), would be a way around
// const. busy() is no virtual function, so no window gives such an answer.
class BusySource {
public:
    bool busy() const { return busy_; }

protected:
    BusySource() = default;
    ~BusySource() = default;
    BusySource(const BusySource&) = default;
    BusySource& operator=(const BusySource&) = default;

    void setBusy(bool busy) { busy_ = busy; }

private:
    bool busy_ = false;
};

} // namespace zepha
