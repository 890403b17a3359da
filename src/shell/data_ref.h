#pragma once

#include <memory>

namespace zepha {

// A window's hold on the program's data. Its handlers read and write through it; its const
// member functions, the show path, only read: a show that tried to store would not compile.
template <class T> class DataRef {
public:
    explicit DataRef(T& data) : data_(&data) {}

    T* operator->() { return data_; }
    const T* operator->() const { return data_; }
    T& operator*() { return *data_; }
    const T& operator*() const { return *data_; }
    operator T&() { return *data_; }
    operator const T&() const { return *data_; }

private:
    T* data_;
};

// A part a window owns and drives (its link to the radio, say): its handlers use it, its const
// member functions, the show path, reach it only as const, so a show cannot start a transfer.
template <class T> class Owned {
public:
    Owned() = default;
    explicit Owned(std::unique_ptr<T> part) : part_(std::move(part)) {}
    Owned& operator=(std::unique_ptr<T> part) {
        part_ = std::move(part);
        return *this;
    }

    T* operator->() { return part_.get(); }
    const T* operator->() const { return part_.get(); }
    T& operator*() { return *part_; }
    const T& operator*() const { return *part_; }
    T* get() { return part_.get(); }
    const T* get() const { return part_.get(); }
    explicit operator bool() const { return part_ != nullptr; }
    void reset() { part_.reset(); }

private:
    std::unique_ptr<T> part_;
};

} // namespace zepha
