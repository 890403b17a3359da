#pragma once

#include <cstdlib>

#include <sys/types.h>
#include <unistd.h>

namespace zepha::test {

// Root may read and write anywhere: for the permission faults a test takes the rights of an
// ordinary user while this lives (real and effective ids, so that every check the program makes
// sees that user), and takes its own back afterwards. An ordinary user stays who it is.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        if (::geteuid() != 0)
            return;
        dropped_ = ::setresgid(Nobody, Nobody, 0) == 0 && ::setresuid(Nobody, Nobody, 0) == 0;
    }
    ~AsOrdinaryUser() {
        if (!dropped_)
            return;
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)
            std::abort(); // the rest of the tests must not run as someone else
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    bool ok() const { return ::geteuid() != 0 || dropped_; }

private:
    static constexpr uid_t Nobody = 65534;
    bool dropped_ = false;
};

} // namespace zepha::test
