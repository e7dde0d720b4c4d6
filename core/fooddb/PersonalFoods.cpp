#include "core/fooddb/PersonalFoods.h"

#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/Text.h"
#include "core/common/Utf8.h"

#include <algorithm>
#include <limits>
#include <sys/stat.h>

namespace zel {

namespace {

std::int32_t ReadField(std::string_view field) {
    return static_cast<std::int32_t>(SaturatedLeadingNumber(field, std::numeric_limits<std::int32_t>::max()));
}

// Quotes and brackets would end the name early; a line break would split the food into two
// lines and move every later personal food to another id.
std::string Clean(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '"' || c == '[' || c == ']' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

} // namespace

CPersonalFood ParsePersonalLine(std::string_view line) {
    if (line.size() > PERSONAL_LINE_MAX)
        line = line.substr(0, PERSONAL_LINE_MAX);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);

    CPersonalFood food;
    if (line == DELETED_PERSONAL_LINE) {
        food.nameWithUnit = std::string(DELETED_PERSONAL_NAME) + " []";
        food.deleted = true;
        return food;
    }
    std::string_view rest;
    if (!line.empty()) {
        std::string_view afterFirst = line.substr(1);
        std::size_t quote = afterFirst.find('"');
        food.nameWithUnit = TextAsUtf8(afterFirst.substr(0, quote));
        if (quote != std::string_view::npos)
            rest = afterFirst.substr(quote + 1);
    }
    // The numbers follow the first comma after the closing quote.
    std::int32_t numbers[6] = {};
    std::size_t comma = rest.find(',');
    if (comma != std::string_view::npos) {
        rest.remove_prefix(comma + 1);
        for (int k = 0; k < 6; ++k) {
            std::size_t next = rest.find(',');
            numbers[k] = ReadField(rest.substr(0, next));
            if (next == std::string_view::npos)
                break;
            rest.remove_prefix(next + 1);
        }
    }
    food.p[0] = numbers[0] > 0 ? numbers[0] : 100;
    for (int k = 1; k < 5; ++k)
        food.p[k] = numbers[k] > 0 ? numbers[k] : 0;
    food.group = static_cast<std::int16_t>(static_cast<std::uint16_t>(numbers[5]));
    return food;
}

void SplitNameAndUnit(std::string_view nameWithUnit, std::string& name, std::string& unit) {
    std::size_t open = nameWithUnit.rfind(" [");
    if (open == std::string_view::npos) {
        name = std::string(nameWithUnit);
        unit.clear();
        return;
    }
    name = std::string(nameWithUnit.substr(0, open));
    std::string_view rest = nameWithUnit.substr(open + 2);
    if (!rest.empty() && rest.back() == ']')
        rest.remove_suffix(1);
    unit = std::string(rest);
}

std::string FormatPersonalLine(std::string_view name, std::string_view unit, const std::int32_t values[5],
                               int group) {
    std::string line = Concat({"\"", Clean(name), " [", Clean(unit), "]\", "});
    for (int k = 0; k < 5; ++k)
        line += (values[k] < 0 ? std::string("NA ") : std::to_string(values[k])) + ", ";
    line += group < 0 ? std::string("NA ") : std::to_string(group);
    line += "\n";
    return line;
}

CPersonalFoodFile::CPersonalFoodFile(std::filesystem::path path, bool create) : m_path(std::move(path)) {
    std::error_code ec;
    if (create && !std::filesystem::exists(m_path, ec))
        WriteFileAtomic(m_path, std::string_view());
}

void CPersonalFoodFile::Refresh() const {
    struct stat st {};
    if (::stat(m_path.c_str(), &st) != 0) {
        m_lines.clear();
        m_foods.clear();
        m_loaded = false;
        m_readProblem.clear();
        return;
    }
    std::int64_t mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (m_loaded && static_cast<std::uintmax_t>(st.st_size) == m_size && mtimeNs == m_mtimeNs &&
        static_cast<std::uint64_t>(st.st_ino) == m_inode)
        return;

    m_lines.clear();
    m_foods.clear();
    std::vector<std::uint8_t> bytes;
    m_readProblem.clear();
    try {
        bytes = ReadFileBytes(m_path, PERSONAL_FILE_MAX_BYTES);
    } catch (const FileError& e) {
        m_readProblem = e.what();
        bytes.clear();
    }
    std::string line;
    for (std::uint8_t b : bytes) {
        if (b == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            m_lines.push_back(std::move(line));
            line.clear();
        } else {
            line += static_cast<char>(b);
        }
    }
    if (!line.empty())
        m_lines.push_back(std::move(line));
    m_foods.reserve(m_lines.size());
    for (const std::string& l : m_lines)
        m_foods.push_back(ParsePersonalLine(l));
    m_size = static_cast<std::uintmax_t>(st.st_size);
    m_mtimeNs = mtimeNs;
    m_inode = static_cast<std::uint64_t>(st.st_ino);
    m_loaded = true;
}

int CPersonalFoodFile::GetPersonalFoodCount() const {
    Refresh();
    return static_cast<int>(m_lines.size());
}

std::string CPersonalFoodFile::ReadPersonalLine(int index) const {
    Refresh();
    if (index < 0 || static_cast<std::size_t>(index) >= m_lines.size())
        return {};
    return m_lines[static_cast<std::size_t>(index)];
}

const CPersonalFood* CPersonalFoodFile::Food(int index) const {
    Refresh();
    if (index < 0 || static_cast<std::size_t>(index) >= m_foods.size())
        return nullptr;
    return &m_foods[static_cast<std::size_t>(index)];
}

const std::vector<CPersonalFood>& CPersonalFoodFile::Foods() const {
    Refresh();
    return m_foods;
}

std::string CPersonalFoodFile::ReadProblem() const {
    Refresh();
    return m_readProblem;
}

void CPersonalFoodFile::AppendPersonalLine(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    if (std::filesystem::exists(m_path, ec))
        bytes = ReadFileBytes(m_path, PERSONAL_FILE_MAX_BYTES);
    if (!bytes.empty() && bytes.back() != '\n')
        bytes.push_back('\n');
    bytes.insert(bytes.end(), text.begin(), text.end());
    if (text.empty() || text.back() != '\n')
        bytes.push_back('\n');
    WriteFileAtomic(m_path, bytes);
    m_loaded = false;
}

void CPersonalFoodFile::ReplacePersonalLine(int index, std::string_view text) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(m_path, PERSONAL_FILE_MAX_BYTES);
    // Find line index by its line feeds, so the other lines keep their bytes (and line ends).
    std::size_t start = 0;
    for (int line = 0; line < index && start < bytes.size(); ++line) {
        auto lf = std::find(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), '\n');
        start = lf == bytes.end() ? bytes.size() : static_cast<std::size_t>(lf - bytes.begin()) + 1;
    }
    if (index < 0 || start >= bytes.size())
        throw FileError(FileErrorKind::BadIndex, m_path.string(),
                        "there is no line " + std::to_string(index + 1));
    auto lf = std::find(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), '\n');
    const std::size_t end =
        lf == bytes.end() ? bytes.size() : static_cast<std::size_t>(lf - bytes.begin()) + 1;

    std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
    out.insert(out.end(), text.begin(), text.end());
    if (text.empty() || text.back() != '\n')
        out.push_back('\n');
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(end), bytes.end());
    WriteFileAtomic(m_path, out);
    m_loaded = false;
}

void CPersonalFoodFile::DeletePersonalLine(int index) {
    ReplacePersonalLine(index, DELETED_PERSONAL_LINE);
}

} // namespace zel
