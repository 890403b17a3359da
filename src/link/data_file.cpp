#include "link/data_file.h"

#include "link/file_kind.h"
#include "shell/memory_map.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepha {

namespace fs = std::filesystem;

std::string Row_Line(std::span<const Int16> values) {
    std::string line;
    for (Int16 v : values) {
        line += v < 0 ? "-" : " ";
        line += std::to_string(v < 0 ? -static_cast<int>(v) : static_cast<int>(v));
        line += ' ';
    }
    line += "\r\n";
    return line;
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isSpace(char c) {
    return isBlank(c) || c == '\r' || c == '\n';
}

bool endsField(char c) {
    return isSpace(c) || c == ',';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";
// Old DOS tools end a text file with this byte.
constexpr char End_Of_File_Mark = '\x1A';

// The values a read makes room for at first: a whole file of the largest kind.
constexpr std::size_t Values_Reserved = [] {
    std::size_t most = 0;
    for (const FileKindRow& k : File_Kinds)
        most = std::max(most, k.layout.values(true));
    return most;
}();

// How many characters of a bad field a message quotes.
constexpr int Quoted_Characters = 8;

// The length of the visible UTF-8 character at text[i], or 0 for a byte that does not start
// one (a control or invisible character, a stray or overlong byte, a surrogate).
std::size_t printableLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return lead >= 0x20 && lead < 0x7F ? 1 : 0;
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (i + length > text.size())
        return 0;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    // Control and invisible characters (a byte-order mark, zero-width and direction marks, the
    // Arabic letter mark among them).
    const bool invisible = c < 0xA0 || c == 0x061C || c == 0xFEFF || (c >= 0x200B && c <= 0x200F) ||
                           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F);
    return invisible ? 0 : length;
}

// The field from `start` as a message quotes it: its first few characters, then "…" if it goes
// on; a byte that is not a printable character shows as \xHH. Reads no further than that.
std::string quoteField(std::string_view text, std::size_t start) {
    std::string quoted;
    std::size_t i = start;
    for (int shown = 0; i < text.size() && !endsField(text[i]); ++shown) {
        if (shown == Quoted_Characters)
            return quoted + "…";
        if (const std::size_t n = printableLength(text, i)) {
            quoted.append(text.substr(i, n));
            i += n;
        } else {
            constexpr char Hex[] = "0123456789ABCDEF";
            const auto b = static_cast<unsigned char>(text[i++]);
            quoted += {'\\', 'x', Hex[b >> 4], Hex[b & 0xF]};
        }
    }
    return quoted;
}

} // namespace

DataFileRead readDataText(std::string_view text, std::size_t count, const std::string& path) {
    DataFileRead out;
    auto fail = [&](DataFileError::Kind kind, std::size_t index, std::string field = {}) {
        out.values.clear();
        out.error = DataFileError{kind, path, index, std::move(field)};
        return out;
    };
    out.values.reserve(std::min(count, Values_Reserved));
    std::size_t i = 0;
    // What the current line held last: a comma right after another one on the same line closes
    // a field with no number in it; skipping it would move every later value up one place. At
    // the start or the end of a line a comma only separates, however the lines are laid out.
    enum class Last { LineStart, Field, Comma } last = Last::LineStart;
    while (out.values.size() < count) {
        while (i < text.size() && (isSpace(text[i]) || text[i] == ',')) {
            if (text[i] == '\n' || text[i] == '\r') {
                last = Last::LineStart;
            } else if (text[i] == ',') {
                if (last == Last::Comma)
                    return fail(DataFileError::Kind::NotANumber, out.values.size());
                last = Last::Comma;
            }
            ++i;
        }
        if (i == text.size()) {
            // The numbers read so far stay: a reader that takes shorter texts can use them.
            out.error =
                DataFileError{DataFileError::Kind::TooFewNumbers, path, out.values.size(), {}};
            return out;
        }
        last = Last::Field;
        // A sign, then digits up to the end of the field. The field is refused as soon as it
        // cannot be a byte, however long it goes on.
        const std::size_t start = i;
        const bool negative = text[i] == '-';
        if (text[i] == '-' || text[i] == '+')
            ++i;
        const std::size_t digits = i;
        long v = 0;
        for (; i < text.size() && isDigit(text[i]) && v <= 255; ++i)
            v = v * 10 + (text[i] - '0');
        if (v > 255 || (negative && v != 0 && (i == text.size() || endsField(text[i]))))
            return fail(DataFileError::Kind::OutOfRange, out.values.size(),
                        quoteField(text, start));
        if (i == digits || (i < text.size() && !endsField(text[i])))
            return fail(DataFileError::Kind::NotANumber, out.values.size(),
                        quoteField(text, start));
        out.values.push_back(static_cast<Int16>(v));
    }
    while (i < text.size() && (isSpace(text[i]) || text[i] == ','))
        ++i;
    out.more = i < text.size();
    return out;
}

namespace {

// The kind of special file a path names, for a refusal.
DataFileError::Kind notPlainKind(mode_t mode) {
    if (S_ISDIR(mode))
        return DataFileError::Kind::Folder;
    if (S_ISFIFO(mode))
        return DataFileError::Kind::Pipe;
    return DataFileError::Kind::NotAFile;
}

} // namespace

std::optional<DataFileError> readWholeFile(const std::string& path, std::string& text) {
    auto fail = [&](DataFileError::Kind kind, int system = 0) {
        DataFileError e{kind, path, 0, {}};
        e.system = system;
        return e;
    };
    // The kind of file first: opening a pipe would wait for a writer, opening a device may
    // change its state.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? fail(DataFileError::Kind::Missing)
                                                   : fail(DataFileError::Kind::Unreadable, errno);
    if (!S_ISREG(st.st_mode))
        return fail(notPlainKind(st.st_mode));
    if (static_cast<std::uintmax_t>(st.st_size) > Most_Data_File_Bytes)
        return fail(DataFileError::Kind::TooLarge);
    // Not blocking, should another kind of file have taken its place since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? fail(DataFileError::Kind::Missing)
                               : fail(DataFileError::Kind::Unreadable, errno);
    std::optional<DataFileError> error;
    if (::fstat(fd, &st) != 0)
        error = fail(DataFileError::Kind::ReadFailed, errno);
    else if (!S_ISREG(st.st_mode))
        error = fail(notPlainKind(st.st_mode));
    else if (static_cast<std::uintmax_t>(st.st_size) > Most_Data_File_Bytes)
        error = fail(DataFileError::Kind::TooLarge);
    // Until more than the most a data file may hold has come: a file whose size the system does
    // not tell, or that grows while it is read, is held to the same limit.
    std::string read;
    if (!error)
        read.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[16384];
    while (!error && read.size() <= Most_Data_File_Bytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = fail(DataFileError::Kind::ReadFailed, errno);
        if (n <= 0)
            break;
        read.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!error && read.size() > Most_Data_File_Bytes)
        error = fail(DataFileError::Kind::TooLarge);
    if (error)
        return error;
    if (read.starts_with(Byte_Order_Mark))
        read.erase(0, Byte_Order_Mark.size());
    // Only as the very last byte: anywhere else, even before a final line end, it stays and is
    // refused as a value that is not a number.
    if (read.ends_with(End_Of_File_Mark))
        read.pop_back();
    text = std::move(read);
    return std::nullopt;
}

namespace {

// The file a save must change: the path itself, or the end of its chain of symbolic links
// (relative links count from the link's own folder). Empty for a loop or an unreadable link,
// with the system's reason in `error`.
fs::path saveTarget(const std::string& path, int& error) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (ec && st.type() != fs::file_type::not_found) {
            error = ec.value();
            return {};
        }
        if (st.type() != fs::file_type::symlink)
            return p;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            error = ec.value();
            return {};
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    error = ELOOP;
    return {};
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Why making, writing or renaming a file in the target's folder failed.
DataFileError::SaveFault saveFaultOf(int error) {
    using F = DataFileError::SaveFault;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return F::NoFolder;
    case EACCES:
    case EPERM:
        return F::FolderPermission;
    case EROFS:
        return F::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT:
        return F::NoSpace;
    case EISDIR:
        return F::Folder;
    default:
        return F::System;
    }
}

} // namespace

std::optional<DataFileError> writeDataFile(const std::string& path, const std::string& text) {
    using F = DataFileError::SaveFault;
    auto failed = [&](F fault, int system = 0) {
        DataFileError e{DataFileError::Kind::WriteFailed, path, 0, {}};
        e.save = fault;
        e.system = system;
        return e;
    };
    auto failedWith = [&](int system) { return failed(saveFaultOf(system), system); };
    int linkError = 0;
    const fs::path target = saveTarget(path, linkError);
    if (target.empty())
        return failedWith(linkError);

    // An existing file must be a plain file the user may write; its replacement keeps its mode
    // and, where allowed, its owner. A new file gets the usual mode less the umask.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failedWith(errno);
    if (exists && S_ISDIR(old.st_mode))
        return failed(F::Folder);
    if (exists && !S_ISREG(old.st_mode))
        return failed(F::NotAFile);
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        // A file without any write permission is read-only; else it is someone else's.
        if (errno == EACCES || errno == EPERM)
            return failed((old.st_mode & 0222) == 0 ? F::ReadOnlyFile : F::FilePermission);
        return failedWith(errno);
    }

    // The text goes to a new file beside the target first and replaces it only when written
    // whole, so a failure leaves the old file as it was.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp =
            target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return failedWith(errno);
    }
    if (fd < 0)
        return failedWith(EEXIST);
    int error = 0;
    auto step = [&error](bool ok) {
        if (!ok && error == 0)
            error = errno != 0 ? errno : EIO;
    };
    if (exists) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not ours to give away; the file still gets its old mode.
        }
        step(::fchmod(fd, old.st_mode & 07777) == 0);
    }
    if (error == 0)
        step(writeAll(fd, text));
    if (error == 0)
        step(::fsync(fd) == 0);
    step(::close(fd) == 0);
    if (error == 0)
        step(::rename(temp.c_str(), target.c_str()) == 0);
    if (error != 0) {
        ::unlink(temp.c_str());
        return failedWith(error);
    }
    // The new name on disk too, so that a crash leaves the old file or the new one.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

std::string imageRowsText(const ProgramState& s, int first, int last) {
    std::string text;
    Int16 row[memmap::Row_Bytes];
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < memmap::Row_Bytes; ++c)
            row[c] = s.Mem_Image(r, c);
        text += Row_Line(row);
    }
    return text;
}

void putImageRows(ProgramState& s, int first, int last, const std::vector<Int16>& values) {
    std::size_t k = 0;
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < memmap::Row_Bytes; ++c)
            s.Mem_Image(r, c) = values.at(k++);
}

namespace {

std::string systemText(int error) {
    return std::generic_category().message(error);
}

// What is wrong with a file that cannot be loaded, as a sentence.
std::string readFaultText(const DataFileError& e, bool chinese) {
    using K = DataFileError::Kind;
    const std::string n = std::to_string(e.index + 1);
    switch (e.kind) {
    case K::Missing:
        return chinese ? "文件不存在。" : "The file does not exist.";
    case K::Folder:
        return chinese ? "这是文件夹，不是数据文件。" : "This is a folder, not a data file.";
    case K::Pipe:
        return chinese ? "这是管道，不是数据文件。" : "This is a pipe, not a data file.";
    case K::NotAFile:
        return chinese ? "这是设备或其他特殊文件，不是数据文件。"
                       : "This is a device or another special file, not a data file.";
    case K::Unreadable:
        if (e.system == EACCES || e.system == EPERM)
            return chinese ? "无法读取文件：没有读取此文件的权限。"
                           : "The file cannot be read: you have no permission to read it.";
        return chinese ? "无法读取文件：" + systemText(e.system) + "。"
                       : "The file cannot be read: " + systemText(e.system) + ".";
    case K::ReadFailed:
        return chinese ? "无法读取文件：读取时出错（" + systemText(e.system) + "）。"
                       : "The file cannot be read: a read error occurred (" + systemText(e.system) +
                             ").";
    case K::TooLarge:
        return chinese ? "该文件大于 1 MB，本程序的数据文件没有这么大。"
                       : "This file is larger than 1 MB: no data file of this program is that "
                         "large.";
    case K::TooFewNumbers:
        return chinese ? "文件数据不完整（只有 " + std::to_string(e.index) + " 个数值）。"
                       : "The file is incomplete (only " + std::to_string(e.index) + " values).";
    case K::NotANumber:
        if (e.field.empty())
            return chinese ? "文件第 " + n + " 个数值是空的（逗号前没有数字）。"
                           : "Value " + n + " of the file is empty (no number before a comma).";
        return chinese ? "文件第 " + n + " 个数值不是数字（" + e.field + "）。"
                       : "Value " + n + " of the file is not a number (" + e.field + ").";
    case K::OutOfRange:
        return chinese ? "文件第 " + n + " 个数值超出 0-255（" + e.field + "）。"
                       : "Value " + n + " of the file is outside 0-255 (" + e.field + ").";
    case K::WriteFailed:
    case K::WrongKind:
    case K::OtherLayout:
        break;
    }
    return {};
}

// Why a save failed, as a sentence.
std::string saveFaultText(const DataFileError& e, bool chinese) {
    using F = DataFileError::SaveFault;
    switch (e.save) {
    case F::System:
        return systemText(e.system) + (chinese ? "。" : ".");
    case F::FolderPermission:
        return chinese ? "没有在其所在文件夹中写入的权限。"
                       : "You have no permission to write in its folder.";
    case F::FilePermission:
        return chinese ? "没有写入此文件的权限。" : "You have no permission to write to this file.";
    case F::ReadOnlyFile:
        return chinese ? "该文件是只读的。" : "The file is read-only.";
    case F::ReadOnlyDisk:
        return chinese ? "该磁盘是只读的。" : "The disk is read-only.";
    case F::NoSpace:
        return chinese ? "磁盘空间已满。" : "There is no space left on the disk.";
    case F::NoFolder:
        return chinese ? "其所在文件夹不存在。" : "Its folder does not exist.";
    case F::Folder:
        return chinese ? "这是文件夹，不是文件。" : "This is a folder, not a file.";
    case F::NotAFile:
        return chinese ? "这是管道或设备，不是文件。" : "This is a pipe or a device, not a file.";
    }
    return {};
}

} // namespace

std::string dataFileErrorText(const DataFileError& e, bool chinese) {
    switch (e.kind) {
    case DataFileError::Kind::WrongKind:
        return wrongKindText(e, chinese);
    case DataFileError::Kind::OtherLayout:
        return otherLayoutText(e, chinese);
    case DataFileError::Kind::WriteFailed:
        // The path, then on a line of its own why the system refused it.
        return (chinese ? "无法写入文件，参数未保存：" + e.path
                        : "The file cannot be written; nothing was saved: " + e.path) +
               "\n" + saveFaultText(e, chinese);
    default:
        return readFaultText(e, chinese) + refusalEnd(e, chinese);
    }
}

} // namespace zepha
