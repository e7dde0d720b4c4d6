/*
 * Gathers the user's files into memory and packs them, with readable JSON and CSV copies, into one
 * zip. BuildBackupArchive runs a Collector, whose Collect() fills a list of entries while notes on
 * skipped or unparsable files go straight into the caller's summary. Only then can README.txt be
 * composed, since it lists both, yet it is written as the archive's first entry. The collector's
 * steps share a set of entry names and a set of canonical day paths, so the data folder and the
 * diary must be gathered before the recent-file list, which consults both.
 */
#include "core/backup/BackupExport.h"

#include "core/analysis/Requirements.h"
#include "core/backup/BackupLayout.h"
#include "core/backup/ZipFile.h"
#include "core/catalogue/FoodSources.h"
#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/Settings.h"
#include "core/common/Text.h"
#include "core/common/Utf8.h"
#include "core/diet/DietFile.h"
#include "core/diet/DietFileList.h"
#include "core/exports/DataExports.h"
#include "core/exports/DayReport.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/nutrients/ReferenceIntakes.h"
#include "core/trackers/TrackerFiles.h"

#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <set>
#include <sstream>

namespace zel {

namespace {

constexpr const char* kRecentSection = "Recent File List";
// AddRecentDays counts from 0 but the settings keys count from 1: File1 to File4.
constexpr int kRecentFiles = 4;

// One file to be zipped. The name is the full path inside the archive, with '/' between the parts,
// and must be one that PlaceBackupEntry accepts, or a restore refuses the whole archive.
struct Entry {
    std::string name;
    std::string bytes;
    std::time_t modified = 0;
    std::string about; // README's line; empty for the readable copies, which a paragraph covers
};

// Keeps references to the sources and the summary, so both must outlive it. The order of the
// members matters, because they are initialised as declared: m_settings must exist before the
// goals and the life stage are read from it, and m_foods before m_scope takes its address. On
// destruction the scope goes first, while the file it points to is still there.
class Collector {
public:
    Collector(const CBackupSources& sources, CExportSummary& summary)
        : m_sources(sources), m_summary(summary), m_settings(sources.settingsFile),
          m_foods(Folder(sources.dataFolder) / "userfood.txt", /*create=*/false), m_scope(&m_foods),
          m_goals(ReadGoals(m_settings)), m_stage(ReadLifeStage(m_settings)) {}

    void Collect();
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    // Turns an empty folder, which means the working folder, into "." so that it can be listed,
    // compared and joined like another path.
    static std::filesystem::path Folder(const std::filesystem::path& folder) {
        return folder.empty() ? std::filesystem::path(".") : folder;
    }
    // The file's bytes, or no value (and a note) when it is larger than limit. A file that is there
    // but cannot be read throws.
    std::optional<std::string> Read(const std::filesystem::path& path, std::size_t limit,
                                    std::time_t& modified);
    void Note(const std::filesystem::path& path, const std::string& why) {
        m_summary.notes.push_back(Concat({TextAsUtf8(path.string()), ": ", why}));
    }
    // The one place where m_entries grows, so that m_taken stays complete for ElsewhereName. The
    // name goes into the set before it is moved from.
    void Add(std::string name, std::string bytes, std::time_t modified, std::string about) {
        m_taken.insert(name);
        m_entries.push_back({std::move(name), std::move(bytes), modified, std::move(about)});
    }
    // The empty description keeps the copy out of README's file list. For the day "data/a.qd"
    // AddDay passes "data/a.qd.json", which becomes "readable/data/a.qd.json".
    void AddReadable(const std::string& name, std::string bytes, std::time_t modified) {
        Add(Concat({"readable/", name}), std::move(bytes), modified, {});
    }
    void AddDay(const std::filesystem::path& path, const std::string& entry, const std::string& about);
    void AddDataFiles();
    void AddTracker(const char* file, bool diet);
    void AddFolderDays(const std::filesystem::path& folder, const std::string& prefix, const char* about);
    void AddRecentDays();
    std::string ElsewhereName(const std::filesystem::path& path) const;

    const CBackupSources& m_sources;
    CExportSummary& m_summary;
    const CSettingsStore m_settings;
    CPersonalFoodFile m_foods;
    ScopedPersonalFoodFile m_scope;
    CAnalysisGoals m_goals;
    std::optional<LifeStage> m_stage;
    std::vector<Entry> m_entries;
    std::set<std::string> m_taken;
    std::set<std::string> m_savedFiles; // canonical paths of the days already in the archive
};

std::optional<std::string> Collector::Read(const std::filesystem::path& path, std::size_t limit,
                                           std::time_t& modified) {
    struct stat st {};
    // A file of exactly limit bytes still passes. A failed stat is not reported here; control goes
    // on to ReadFileBytes.
    if (::stat(path.c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > limit) {
        Note(path, Concat({"left out: larger than the ", std::to_string(limit), " bytes the program reads"}));
        return std::nullopt;
    }
    // Set only on the way to returning bytes, so callers may use it only when they got a value.
    modified = st.st_mtime;
    std::vector<std::uint8_t> bytes = ReadFileBytes(path, limit);
    return std::string(bytes.begin(), bytes.end());
}

// Stores the day's own bytes first and only then tries to analyse them, so a damaged day is still
// backed up and loses no more than its readable copies. A file that cannot be read is different:
// the error from Read arises outside the try and ends the whole export.
void Collector::AddDay(const std::filesystem::path& path, const std::string& entry,
                       const std::string& about) {
    std::time_t modified = 0;
    std::optional<std::string> bytes = Read(path, MAX_DIET_FILE_BYTES, modified);
    if (!bytes)
        return;
    std::error_code ec;
    // Recorded in canonical form, so that AddRecentDays recognises the same day when it is reached
    // through a link or another spelling of its path. A day left out for its size is not recorded.
    m_savedFiles.insert(std::filesystem::weakly_canonical(path, ec).string());
    // Add gets a copy, since the parser below still reads from bytes.
    Add(entry, *bytes, modified, about);
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        CDayReport report =
            AnalyzeDay(path.string(), DeserializeDay({data, bytes->size()}, path.string()), m_goals, m_stage);
        AddReadable(Concat({entry, ".json"}), DayReportJson(report).dump() + "\n", modified);
        std::ostringstream csv;
        WriteDayCsv(csv, report, true);
        AddReadable(Concat({entry, ".csv"}), csv.str(), modified);
    } catch (const FileError& e) {
        Note(path, Concat({"kept as it is, without JSON and CSV: ", e.Detail()}));
    }
}

// A tracker that does not exist is passed over without a note.
void Collector::AddTracker(const char* file, bool diet) {
    const std::filesystem::path path = Folder(m_sources.dataFolder) / file;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return;
    std::time_t modified = 0;
    std::optional<std::string> bytes = Read(path, MAX_TRACKER_FILE_BYTES, modified);
    if (!bytes)
        return;
    // "wt.dat" gives the stem "wt", hence wt.json, and wt-user-1.csv for the user at index 0.
    const std::string stem = std::filesystem::path(file).stem().string();
    Add(Concat({"data/", file}), *bytes, modified,
        diet ? "the diet tracker: each user's protein, carbohydrate, fat and total energy per day"
             : "the weight tracker: each user's weighings");
    // A view into bytes, not a copy, so bytes must stay alive and unmoved until the parsing is
    // done.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    // Generic, because the two trackers are different types. It is called only after
    // DeserializeTracker has returned, so a tracker that fails to parse there leaves its raw entry
    // and a note but no readable copies.
    auto readable = [&](const auto& tracker) {
        AddReadable(Concat({stem, ".json"}), TrackerJson(file, tracker).dump() + "\n", modified);
        for (std::size_t i = 0; i < tracker.Users().size(); ++i)
            AddReadable(Concat({stem, "-user-", std::to_string(i + 1), ".csv"}),
                        TrackerUserCsv(tracker.Users()[i]), modified);
    };
    try {
        if (diet) {
            CDietTracker tracker;
            DeserializeTracker(data, tracker, path.string());
            readable(tracker);
        } else {
            CWeightTracker tracker;
            DeserializeTracker(data, tracker, path.string());
            readable(tracker);
        }
    } catch (const FileError& e) {
        Note(path, Concat({"kept as it is, without JSON and CSV: ", e.Detail()}));
    }
}

// Each file is optional, and a missing one is passed over silently. The variable modified is
// shared, but Read sets it anew each time it returns bytes.
void Collector::AddDataFiles() {
    const std::filesystem::path folder = Folder(m_sources.dataFolder);
    std::error_code ec;
    std::time_t modified = 0;
    if (std::filesystem::exists(folder / "userfood.txt", ec)) {
        if (std::optional<std::string> bytes =
                Read(folder / "userfood.txt", PERSONAL_FILE_MAX_BYTES, modified)) {
            Add("data/userfood.txt", *bytes, modified, "the personal foods, one line per food (id 643 on)");
            AddReadable("userfood.csv", PersonalFoodsCsv(m_foods), modified);
        }
    }
    const std::filesystem::path sources = folder / FOOD_SOURCES_FILE_NAME;
    if (std::filesystem::exists(sources, ec))
        if (std::optional<std::string> bytes = Read(sources, FOOD_SOURCES_MAX_BYTES, modified))
            Add(Concat({"data/", FOOD_SOURCES_FILE_NAME}), *bytes, modified,
                "where personal foods came from: the USDA catalogue food or a recipe's ingredients");
    if (std::filesystem::exists(folder / "fad.dat", ec)) {
        // The same 1,048,576 bytes that PlaceBackupEntry allows for data/fad.dat. Keep the two
        // equal, or an archive could hold an entry larger than a restore accepts.
        if (std::optional<std::string> bytes = Read(folder / "fad.dat", 1u << 20, modified)) {
            Add("data/fad.dat", *bytes, modified,
                "the food attributes: hidden foods and personal food groups");
            CFoodAttributeDatabase attributes;
            // Bad content is reported by a false result here, not by a FileError as with the days
            // and trackers, so the note is written in the else branch.
            if (attributes.Deserialize(std::vector<std::uint8_t>(bytes->begin(), bytes->end())))
                AddReadable("fad.json", AttributesJson(attributes, m_settings).dump() + "\n", modified);
            else
                Note(folder / "fad.dat", "kept as it is, without JSON: not an attribute file");
        }
    }
    AddTracker(WEIGHT_TRACKER_FILE, false);
    AddTracker(DIET_TRACKER_FILE, true);
}

void Collector::AddFolderDays(const std::filesystem::path& folder, const std::string& prefix,
                              const char* about) {
    for (const std::string& name : ListDietFiles(folder)) {
        // PlaceBackupEntry has no place for such a name, and one such entry would make a restore
        // refuse the whole archive, so the file is noted and skipped.
        if (!IsBackupDayName(TextAsUtf8(name))) {
            Note(folder / name, "left out: a hidden file");
            continue;
        }
        AddDay(folder / name, Concat({prefix, TextAsUtf8(name)}), about);
    }
}

// Fits the file's name to what IsBackupDayName asks for, then makes it unique. Leading dots are
// dropped and ".qd" is added where it is missing: ".plan.qd" gives "plan.qd", and "monday.txt"
// gives "monday.txt.qd".
std::string Collector::ElsewhereName(const std::filesystem::path& path) const {
    std::string name = TextAsUtf8(path.filename().string());
    while (name.starts_with('.'))
        name.erase(0, 1);
    if (!IsBackupDayName(name))
        name.append(".qd");
    // The extension is the last three characters, kept in their own case: "Day.QD" splits into
    // "Day" and ".QD".
    const std::string stem = name.substr(0, name.size() - 3);
    const std::string ext = name.substr(name.size() - 3);
    // Restored into the data folder, so a name may be taken by a data/ entry as well.
    auto taken = [this](const std::string& n) {
        return m_taken.contains(Concat({"data/", n})) || m_taken.contains(Concat({"elsewhere/", n}));
    };
    // With data/a.qd and elsewhere/a-2.qd in the archive, both "a.qd" and "a-2.qd" are taken and
    // the result is "a-3.qd". Without the numbering, a restore would find two entries for one
    // destination and refuse.
    std::string candidate = name;
    for (int k = 2; taken(candidate); ++k)
        candidate = Concat({stem, "-", std::to_string(k), ext});
    return candidate;
}

// An empty slot, a file that is gone and a day already in the archive are skipped without a note.
// As AddDay records each day it stores, two slots that name the same file give one entry.
void Collector::AddRecentDays() {
    for (int i = 0; i < kRecentFiles; ++i) {
        const std::string stored =
            m_settings.GetSettingText(kRecentSection, Concat({"File", std::to_string(i + 1)}), "");
        if (stored.empty())
            continue;
        const std::filesystem::path path(stored);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec) ||
            m_savedFiles.contains(std::filesystem::weakly_canonical(path, ec).string()))
            continue;
        const std::string name = ElsewhereName(path);
        // A restore puts the day into the data folder; the description in README.txt tells where
        // it was kept before.
        AddDay(path, Concat({"elsewhere/", name}),
               Concat({"a day of the recent-file list, from ",
                       TextAsUtf8(std::filesystem::absolute(path, ec).string())}));
    }
}

void Collector::Collect() {
    AddDataFiles();
    AddFolderDays(Folder(m_sources.dataFolder), "data/", "a day of the data folder");
    std::error_code ec;
    // When the diary is the data folder itself, its days are already stored under data/, and a
    // second pass would store each of them twice. Canonical paths are compared so that links and
    // relative spellings count as equal.
    if (std::filesystem::weakly_canonical(Folder(m_sources.diaryFolder), ec) !=
        std::filesystem::weakly_canonical(Folder(m_sources.dataFolder), ec))
        AddFolderDays(m_sources.diaryFolder, "diary/", "a day of the diary");
    AddRecentDays();
    // The settings get no readable copy. The limit equals the one PlaceBackupEntry sets for this
    // entry.
    if (std::filesystem::is_regular_file(m_sources.settingsFile, ec)) {
        std::time_t modified = 0;
        if (std::optional<std::string> bytes = Read(m_sources.settingsFile, 16u << 20, modified))
            Add(std::string(BACKUP_SETTINGS_ENTRY), *bytes, modified,
                "the settings (restored only when asked for)");
    }
}

// The text must open with BACKUP_SIGNATURE and a line feed, since CRestorePlan refuses an archive
// whose README.txt begins otherwise.
std::string Readme(const std::vector<Entry>& entries, const std::vector<std::string>& notes) {
    // Stays empty if the time cannot be converted; the line then reads "Made ." and the export
    // goes on.
    char when[32] = "";
    std::time_t now = std::time(nullptr);
    struct tm utc {};
    if (gmtime_r(&now, &utc))
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &utc);
    std::string text = Concat({BACKUP_SIGNATURE, "\nMade ", when, ".\n\n",
                               "The files as the program keeps them (a restore puts these back):\n\n"});
    for (const Entry& e : entries)
        if (!e.about.empty())
            text += Concat({"  ", e.name, "\n      ", e.about, "\n"});
    text += "\nReadable copies (never restored), in readable/:\n\n"
            "  readable/data/, readable/diary/, readable/elsewhere/: each day as JSON and as CSV, in the\n"
            "      forms of \"zel-cli analyze --json\" and \"zel-cli analyze --csv --all-nutrients\"\n"
            "  readable/userfood.csv: the personal foods, one row per line of userfood.txt\n"
            "  readable/fad.json: the hidden foods and the personal food groups with their names\n"
            "  readable/wt.json, readable/dt.json: the trackers as \"zel-cli tracker show --json\"\n"
            "  readable/wt-user-N.csv, readable/dt-user-N.csv: one user's history each, in the\n"
            "      order of the users in the JSON\n";
    if (!notes.empty()) {
        text += "\nNotes:\n\n";
        for (const std::string& note : notes)
            text += Concat({"  ", note, "\n"});
    }
    return text;
}

} // namespace

std::string BuildBackupArchive(const CBackupSources& sources, CExportSummary& summary) {
    // Cleared first, because everything after this only appends, and a caller may pass a summary
    // that was used before.
    summary = {};
    Collector collector(sources, summary);
    collector.Collect();
    CZipWriter zip;
    // The notes are complete only after Collect(). README.txt has no source file, so it is stamped
    // with the present time.
    zip.Add(BACKUP_README, Readme(collector.Entries(), summary.notes), std::time(nullptr));
    summary.entries.push_back(std::string(BACKUP_README));
    for (const Entry& e : collector.Entries()) {
        zip.Add(e.name, e.bytes, e.modified);
        summary.entries.push_back(e.name);
    }
    return zip.Finish();
}

// The archive is complete in memory before the zip path is touched, so a source file that cannot
// be read leaves an earlier backup as it was.
CExportSummary ExportBackup(const CBackupSources& sources, const std::filesystem::path& zip) {
    CExportSummary summary;
    std::string bytes = BuildBackupArchive(sources, summary);
    WriteFileAtomic(zip, bytes);
    return summary;
}

} // namespace zel
