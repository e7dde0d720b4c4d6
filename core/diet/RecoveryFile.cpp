/*
 * Keeps copies of days in one file per process and window, and finds the copies whose process is
 * gone. Write and Remove reach a copy through FileOf, whose name carries the process id; Orphans
 * takes the id back out with OwnerOf, asks Running about it and parses the rest. A copy is a text
 * header followed by the bytes of SerializeDay, and SerializeRecovery and ParseRecovery must agree
 * on its layout. An empty folder path turns the store off.
 */
#include "core/diet/RecoveryFile.h"

#include "core/common/AtomicFile.h"
#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "core/diet/DietFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

// The line feed belongs to the magic, so a first line that goes on after the 1 does not match.
constexpr std::string_view kMagic = "ZELRECOVERY 1\n";
constexpr std::string_view kSuffix = ".zrec";
// A header value longer than this is no title or path of ours.
constexpr std::size_t kMaxValue = 8000;
// The 16 leaves room for the key and '=' next to a value of full length; "changed=" needs 8.
constexpr std::size_t kMaxLine = kMaxValue + 16;

[[noreturn]] void Bad(const std::string& fileName, const std::string& what) {
    throw FileError(FileErrorKind::BadFormat, fileName, "not a recovery file: " + what);
}

// The value of the next "key=value\n" line, moving past it.
std::string_view TakeLine(std::string_view& rest, std::string_view key, const std::string& fileName) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos || end > kMaxLine)
        Bad(fileName, "a header line is cut off or too long");
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    // The size is tested before the character after the key is read. Asking for '=' there keeps
    // "pathx=" from passing as "path".
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=')
        Bad(fileName, "no " + std::string(key) + " line");
    line.remove_prefix(key.size() + 1);
    // The line limit is looser than the value limit: a "path=" line of 8010 characters passes the
    // first test, but its value of 8005 is refused here.
    if (line.size() > kMaxValue)
        Bad(fileName, "a header value is too long");
    // SerializeRecovery turns these characters into spaces, so a header it wrote never fails here.
    if (std::any_of(line.begin(), line.end(), [](char c) { return c == '\0' || c == '\r'; }))
        Bad(fileName, "a control character in the header");
    // Still a view into the caller's bytes; ParseRecovery copies what it keeps.
    return line;
}

// "<pid>-<window>.zrec" as the pid, or 0 for any other name.
pid_t OwnerOf(const std::string& name) {
    if (!name.ends_with(kSuffix))
        return 0;
    pid_t pid = 0;
    int window = 0;
    const char* end = name.data() + name.size() - kSuffix.size();
    auto [dash, ec] = std::from_chars(name.data(), end, pid);
    // from_chars accepts a minus sign, so the range is tested too: kill in Running would take 0 or
    // a negative id for a process group. The test for end comes before dash is read.
    if (ec != std::errc() || pid <= 0 || dash == end || *dash != '-')
        return 0;
    auto [last, ec2] = std::from_chars(dash + 1, end, window);
    // The window number must fill the name up to the suffix: "1234-2.zrec" gives 1234, while
    // "1234-2x.zrec" and "1234-0.zrec" give 0.
    return ec2 == std::errc() && last == end && window > 0 ? pid : 0;
}

struct ProcessStatus {
    std::string name;
    char state = '?';
};

// The program name and state of /proc/<which>/stat ("1234 (zel) S ..."); nothing without /proc.
std::optional<ProcessStatus> StatusOf(const std::string& which) {
    std::ifstream in("/proc/" + which + "/stat");
    std::string text;
    if (!std::getline(in, text))
        return std::nullopt;
    const std::size_t open = text.find('(');
    // Searched from the back, since a program name may itself contain a parenthesis: in "12 (a) b)
    // S 1" the name is "a) b".
    const std::size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open || close + 2 >= text.size())
        return std::nullopt;
    return ProcessStatus{text.substr(open + 1, close - open - 1), text[close + 2]};
}

// Whether the process that wrote a copy may still be keeping it. Process ids come round again
// (after a restart of the computer most of all), so a live process counts only while it runs this
// same program; a dead one waiting to be reaped (a zombie) keeps nothing.
bool Running(pid_t pid) {
    // Signal 0 sends nothing and only asks whether the process exists. EPERM means it does, but
    // belongs to another user.
    if (::kill(pid, 0) != 0 && errno != EPERM)
        return false;
    const std::optional<ProcessStatus> other = StatusOf(std::to_string(pid));
    const std::optional<ProcessStatus> self = StatusOf("self");
    // In doubt the process counts as running, so a copy that may still be in use is not offered as
    // an orphan.
    if (!other || !self)
        return true;
    return other->state != 'Z' && other->state != 'X' && other->name == self->name;
}

} // namespace

std::vector<std::uint8_t> SerializeRecovery(const CRecoveredDay& recovered) {
    // A line feed inside a title or path would end its header line early and spoil the next one.
    // The cut at kMaxValue keeps the value within what TakeLine accepts.
    auto clean = [](std::string text) {
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\0'; }, ' ');
        return text.substr(0, kMaxValue);
    };
    const std::string header = std::string(kMagic) + "title=" + clean(recovered.title) +
                               "\npath=" + clean(recovered.path) +
                               "\nchanged=" + std::to_string(recovered.changed) + "\n\n";
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    const std::vector<std::uint8_t> day = SerializeDay(recovered.day);
    bytes.insert(bytes.end(), day.begin(), day.end());
    return bytes;
}

CRecoveredDay ParseRecovery(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!rest.starts_with(kMagic))
        Bad(fileName, "no recovery header");
    rest.remove_prefix(kMagic.size());
    CRecoveredDay recovered;
    recovered.title = std::string(TakeLine(rest, "title", fileName));
    recovered.path = std::string(TakeLine(rest, "path", fileName));
    const std::string_view changed = TakeLine(rest, "changed", fileName);
    auto [end, ec] = std::from_chars(changed.data(), changed.data() + changed.size(), recovered.changed);
    // from_chars stops at the first character that is no digit, so the end is compared as well;
    // otherwise "123x" would pass as 123.
    if (ec != std::errc() || end != changed.data() + changed.size() || recovered.changed < 0)
        Bad(fileName, "the change time is no number");
    // The header ends with an empty line. The day after it is binary and may hold line feeds of
    // its own, so it is found by position and never by searching.
    if (!rest.starts_with('\n'))
        Bad(fileName, "the header does not end");
    rest.remove_prefix(1);
    recovered.day = DeserializeDay(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size()),
        fileName);
    return recovered;
}

std::filesystem::path CRecoveryStore::FileOf(int window) const {
    // Window 2 of process 1234 gives "1234-2.zrec", the form OwnerOf reads back. The window must
    // be above 0, or Orphans would pass the copy over.
    return m_folder / (std::to_string(::getpid()) + "-" + std::to_string(window) + std::string(kSuffix));
}

void CRecoveryStore::Write(int window, const CRecoveredDay& recovered) const {
    if (m_folder.empty())
        return;
    std::error_code ec;
    // An error is not looked at here; without the folder the write below cannot succeed.
    std::filesystem::create_directories(m_folder, ec);
    // Unsaved days are nobody else's business.
    struct stat st {};
    // lstat looks at the path itself, so a folder that is a link keeps its mode, as does one of
    // another user. The mask 077 covers the rights of group and others: 0755 becomes 0700, and
    // 0700 is left alone. This comes before the write, so the mode is settled before a new copy
    // appears.
    if (::lstat(m_folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0)
        ::chmod(m_folder.c_str(), 0700);
    WriteFileAtomic(FileOf(window), SerializeRecovery(recovered));
}

void CRecoveryStore::Remove(int window) const {
    if (m_folder.empty())
        return;
    std::error_code ec;
    // A copy that was never written is no error, and other failures are dropped too.
    std::filesystem::remove(FileOf(window), ec);
}

std::vector<CRecoveryStore::Orphan> CRecoveryStore::Orphans() const {
    std::vector<Orphan> found;
    std::error_code ec;
    if (m_folder.empty() || !std::filesystem::is_directory(m_folder, ec))
        return found;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) {
        const pid_t owner = OwnerOf(entry.path().filename().string());
        // Passes over foreign names, this process's own copies and those of a process still
        // running.
        if (owner == 0 || owner == ::getpid() || Running(owner))
            continue;
        try {
            // Allows for the header on top of a diet file of the largest size.
            const auto bytes = ReadFileBytes(entry.path(), MAX_DIET_FILE_BYTES + 4 * kMaxLine);
            found.push_back({entry.path(), ParseRecovery(bytes, entry.path().string())});
        } catch (const FileError&) {
            // Damaged or foreign: left as it is.
        }
    }
    // Oldest change first.
    std::sort(found.begin(), found.end(),
              [](const Orphan& a, const Orphan& b) { return a.recovered.changed < b.recovered.changed; });
    return found;
}

std::filesystem::path DefaultRecoveryFolder() {
    // Only names the folder; CRecoveryStore::Write creates the folder it is given.
    return ResolveStateFolder() / "recovery";
}

} // namespace zel
