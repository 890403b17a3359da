#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zepha::testing {

// Sets (or, with a null value, unsets) an environment variable for one scope and puts back
// what was there, so that a port mapping of the test's own does not leak into the next test.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, value);
    }
    ~EnvVar() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace zepha::testing
