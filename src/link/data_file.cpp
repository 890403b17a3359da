#include "link/data_file.h"

#include "shell/memory_map.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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
    while (out.values.size() < count) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (i == text.size()) {
            // The numbers read so far stay: a reader that takes shorter texts can use them.
            out.error =
                DataFileError{DataFileError::Kind::TooFewNumbers, path, out.values.size(), {}};
            return out;
        }
        // A comma closes the field before it, so one met here closes a field with no number
        // in it. Skipping it would move every later value up one place.
        if (text[i] == ',')
            return fail(DataFileError::Kind::NotANumber, out.values.size());
        const std::size_t start = i;
        while (i < text.size() && !endsField(text[i]))
            ++i;
        const std::string field = text.substr(start, i - start);
        // The comma that closes this field, if there is one, belongs to it.
        std::size_t j = i;
        while (j < text.size() && isBlank(text[j]))
            ++j;
        if (j < text.size() && text[j] == ',')
            i = j + 1;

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
    while (i < text.size() && isSpace(text[i]))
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

std::optional<DataFileError> writeDataFile(const std::string& path, const std::string& text) {
    const DataFileError failed{DataFileError::Kind::WriteFailed, path, 0, {}};
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return failed;

    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return failed;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return failed;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return failed;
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
    }
    return f;
}

} // namespace zepha
