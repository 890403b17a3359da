/*
 * Makes a private folder with an eight-digit name under TMPDIR or /tmp, points the environment and
 * the working folder into it, and on fence limits the process's writes with Landlock to that
 * folder and a few terminal devices. make must run first, since fence fences the path that make
 * set. The destructor removes the folder with all it holds, but only once make has set a path.
 */
#include "monkey/sandbox.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/landlock.h>
#include <random>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace zepha::monkey {

namespace {

// Newer than some kernel headers.
constexpr __u64 Access_Truncate = 1ULL << 14;

// A folder that already exists counts as made, so make can run over one left in place.
bool makeFolder(const std::string& path) {
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

Sandbox::~Sandbox() {
    if (!path_.empty())
        QDir(QString::fromStdString(path_)).removeRecursively();
}

bool Sandbox::make(std::string& error) {
    // Digits only, eight of them: the windows show the folder's name (a file dialog's drive
    // list, a message about the port), and its width on the screen must be the same in every
    // run of a seed, which a name of random letters is not.
    const char* tmp = std::getenv("TMPDIR");
    const std::string parent = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    std::random_device entropy;
    // Loops until a folder is made. A clash of names draws new digits, for up to about a hundred
    // retries, and any other error stops at once with its reason.
    for (int attempt = 0; path_.empty(); ++attempt) {
        char digits[16];
        // The remainder runs from 0 to 99999999 and %08u pads it to eight digits, so 42 gives
        // zepha-monkey-00000042.
        std::snprintf(digits, sizeof digits, "%08u", entropy() % 100000000U);
        const std::string folder = parent + "/zepha-monkey-" + digits;
        if (::mkdir(folder.c_str(), 0700) == 0) {
            path_ = folder;
        } else if (errno != EEXIST || attempt > 100) {
            error = "cannot make a folder " + folder + ": " + std::strerror(errno);
            return false;
        }
    }
    for (const char* sub : {"/home", "/tmp", "/run", "/files"})
        if (!makeFolder(path_ + sub)) {
            error = "cannot make " + path_ + sub;
            return false;
        }
    // Each variable is overwritten for the rest of the process. The XDG folders are unset so that
    // their defaults follow the new HOME.
    setenv("HOME", (path_ + "/home").c_str(), 1);
    setenv("TMPDIR", (path_ + "/tmp").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (path_ + "/run").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_DATA_HOME");
    setenv("ZEPHA_COM1", (path_ + "/radio").c_str(), 1);
    // COM2 to COM8 name paths in the folder that make never creates.
    for (int port = 2; port <= 8; ++port) {
        const std::string name = "ZEPHA_COM" + std::to_string(port);
        setenv(name.c_str(), (path_ + "/no-radio-" + std::to_string(port)).c_str(), 1);
    }
    if (chdir((path_ + "/files").c_str()) != 0) {
        error = "cannot go into " + path_ + "/files";
        return false;
    }
    return true;
}

bool Sandbox::fence(std::string& why) {
    // Called with the version flag and no attributes, this returns the Landlock ABI version, or a
    // negative value where the kernel lacks it or has it off.
    const long abi =
        syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) {
        why = "the kernel has no Landlock";
        return false;
    }
    __u64 writes = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                   LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                   LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                   LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                   LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
    // Rights come with ABI versions: REFER from 2, truncate from 3. Asking to handle a right the
    // running kernel does not know makes it refuse the ruleset.
    if (abi >= 2)
        writes |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3)
        writes |= Access_Truncate;
    landlock_ruleset_attr attr{};
    attr.handled_access_fs = writes;
    // Only the first field: older kernels know no other.
    const int rules = static_cast<int>(
        syscall(SYS_landlock_create_ruleset, &attr, sizeof attr.handled_access_fs, 0));
    if (rules < 0) {
        why = std::string("Landlock refused the rules: ") + std::strerror(errno);
        return false;
    }
    // The sandbox, and the terminals the serial line and the emulated radio write to.
    const std::vector<std::string> writable = {path_,       "/dev/pts", "/dev/ptmx",
                                               "/dev/null", "/dev/tty", "/dev/shm"};
    // A place that cannot be opened gets no rule, and so it cannot be written under the fence.
    for (const std::string& place : writable) {
        const int fd = open(place.c_str(), O_PATH | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        fstat(fd, &st);
        landlock_path_beneath_attr beneath{};
        beneath.parent_fd = fd;
        // A directory gets every handled right for all beneath it. A single file such as /dev/null
        // may take only file rights: writing and, from ABI 3, truncating.
        beneath.allowed_access =
            S_ISDIR(st.st_mode)
                ? writes
                : writes & (LANDLOCK_ACCESS_FS_WRITE_FILE | (abi >= 3 ? Access_Truncate : 0));
        const long added =
            syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
        close(fd);
        if (added != 0) {
            why = "Landlock refused " + place + ": " + std::strerror(errno);
            close(rules);
            return false;
        }
    }
    // An unprivileged process may restrict itself only with no-new-privileges set. The restriction
    // then holds for this process and for everything it starts.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_landlock_restrict_self, rules, 0) != 0) {
        why = std::string("Landlock did not take: ") + std::strerror(errno);
        close(rules);
        return false;
    }
    close(rules);
    return true;
}

} // namespace zepha::monkey
