#pragma once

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

} // namespace zepha
