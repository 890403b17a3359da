#include "link/data_file.h"

#include "link/file_kind.h"
#include "shell/memory_map.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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

} // namespace

DataFileRead readDataText(const std::string& text, std::size_t count, const std::string& path) {
    DataFileRead out;
    auto fail = [&](DataFileError::Kind kind, std::size_t index, std::string field = {}) {
        out.values.clear();
        out.error = DataFileError{kind, path, index, std::move(field)};
        return out;
    };
    out.values.reserve(count);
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
        const std::size_t start = i;
        while (i < text.size() && !endsField(text[i]))
            ++i;
        const std::string field = text.substr(start, i - start);
        last = Last::Field;

        std::size_t p = field[0] == '-' || field[0] == '+' ? 1 : 0;
        const bool digits =
            p < field.size() && field.find_first_not_of("0123456789", p) == std::string::npos;
        if (!digits)
            return fail(DataFileError::Kind::NotANumber, out.values.size(), field);
        long v = 0;
        for (; p < field.size() && v <= 255; ++p)
            v = v * 10 + (field[p] - '0');
        if (field[0] == '-' && v != 0)
            return fail(DataFileError::Kind::OutOfRange, out.values.size(), field);
        if (v > 255)
            return fail(DataFileError::Kind::OutOfRange, out.values.size(), field);
        out.values.push_back(static_cast<Int16>(v));
    }
    while (i < text.size() && (isSpace(text[i]) || text[i] == ','))
        ++i;
    out.more = i < text.size();
    return out;
}

std::optional<DataFileError> readWholeFile(const std::string& path, std::string& text) {
    auto fail = [&](DataFileError::Kind kind) { return DataFileError{kind, path, 0, {}}; };
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return fail(DataFileError::Kind::Missing);
    if (!ec && status.type() != fs::file_type::regular)
        return fail(DataFileError::Kind::NotAFile);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in)
        return fail(DataFileError::Kind::Unreadable);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return fail(DataFileError::Kind::Unreadable);
    text = buffer.str();
    return std::nullopt;
}

DataFileRead readDataFile(const std::string& path, std::size_t count) {
    std::string text;
    if (auto error = readWholeFile(path, text)) {
        DataFileRead out;
        out.error = std::move(error);
        return out;
    }
    return readDataText(text, count, path);
}

namespace {

// The file a save must change: the path itself, or the end of its chain of symbolic links
// (relative links count from the link's own folder). Empty for a loop or an unreadable link.
fs::path saveTarget(const std::string& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (ec && st.type() != fs::file_type::not_found)
            return {};
        if (st.type() != fs::file_type::symlink)
            return p;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec)
            return {};
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return {};
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<DataFileError> writeDataFile(const std::string& path, const std::string& text) {
    const DataFileError failed{DataFileError::Kind::WriteFailed, path, 0, {}};
    const fs::path target = saveTarget(path);
    if (target.empty())
        return failed;

    // An existing file must be a plain file the user may write; its replacement keeps its mode
    // and, where allowed, its owner. A new file gets the usual mode less the umask.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failed;
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return failed;

    // The text goes to a new file beside the target first and replaces it only when written
    // whole, so a failure leaves the old file as it was.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp =
            target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return failed;
    }
    if (fd < 0)
        return failed;
    bool ok = true;
    if (exists) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not ours to give away; the file still gets its old mode.
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return failed;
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

std::string dataFileErrorText(const DataFileError& e, bool chinese) {
    using K = DataFileError::Kind;
    const std::string& f = e.path;
    const std::string n = std::to_string(e.index + 1);
    switch (e.kind) {
    case K::Missing:
        return chinese ? "文件不存在：" + f : "The file does not exist: " + f;
    case K::NotAFile:
        return chinese ? "不是数据文件：" + f : "This is not a data file: " + f;
    case K::Unreadable:
        return chinese ? "无法读取文件：" + f : "The file cannot be read: " + f;
    case K::TooFewNumbers:
        return chinese
                   ? "文件数据不完整（只有 " + std::to_string(e.index) + " 个数值）：" + f
                   : "The file is incomplete (only " + std::to_string(e.index) + " values): " + f;
    case K::NotANumber:
        if (e.field.empty())
            return chinese
                       ? "文件第 " + n + " 个数值是空的（逗号前没有数字）：" + f
                       : "Value " + n + " of the file is empty (no number before a comma): " + f;
        return chinese ? "文件第 " + n + " 个数值不是数字（" + e.field + "）：" + f
                       : "Value " + n + " of the file is not a number (" + e.field + "): " + f;
    case K::OutOfRange:
        return chinese ? "文件第 " + n + " 个数值超出 0-255（" + e.field + "）：" + f
                       : "Value " + n + " of the file is outside 0-255 (" + e.field + "): " + f;
    case K::WriteFailed:
        return chinese ? "无法写入文件，参数未保存：" + f
                       : "The file cannot be written; nothing was saved: " + f;
    case K::WrongKind:
        return wrongKindText(e, chinese);
    }
    return f;
}

} // namespace zepha
