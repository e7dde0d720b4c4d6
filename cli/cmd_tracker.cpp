// zel-cli tracker show: the users and values of a weight or diet tracker file.
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/common/Archive.h"
#include "core/common/AtomicFile.h"
#include "core/exports/DataExports.h"
#include "core/trackers/TrackerFiles.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace zel::cli {
namespace {

// The kind decides which tracker class TrackerShow builds, and with it the text or JSON printer
// that runs.
enum class TrackerKind { kWeight, kDiet };

// The first user record names its history class, which tells the two files apart. A file without
// users says nothing, so its name decides. Anything unreadable is left to the weight reader, which
// reports the failure.
TrackerKind DetectKind(const std::vector<std::uint8_t>& bytes, const std::string& path) {
    // The reader moves forward with each call, so the reads below must follow the order of the
    // record: user count, class tag, schema, name length, name.
    try {
        CArchiveReader ar(bytes, path);
        // With no users there is no class name to read. Only the last path component is compared,
        // and exactly, so a folder in front does not matter but a different letter case gives the
        // weight kind.
        if (ar.ReadWord() == 0)
            return std::filesystem::path(path).filename() == DIET_TRACKER_FILE ? TrackerKind::kDiet
                                                                               : TrackerKind::kWeight;
        if (ar.ReadWord() != ARCHIVE_NEW_CLASS_TAG)
            return TrackerKind::kWeight;
        // Read only to move on to the name length; the value plays no part in the choice.
        ar.ReadWord(); // schema
        std::uint16_t length = ar.ReadWord();
        // Comparing lengths first means that a damaged length is never used to request bytes, and
        // that the name is read only when it can match.
        if (length != CUserDietHistory::kClassName.size())
            return TrackerKind::kWeight;
        std::vector<std::uint8_t> name = ar.ReadBytes(length);
        // The bytes carry no terminating zero, so the view takes its length from the vector.
        return std::string_view(reinterpret_cast<const char*>(name.data()), name.size()) ==
                       CUserDietHistory::kClassName
                   ? TrackerKind::kDiet
                   : TrackerKind::kWeight;
    } catch (const FileError&) {
        return TrackerKind::kWeight;
    }
}

// Only exactly 1 takes the singular: "0 users", "1 user", "2 users".
std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Names are shown as they are, except that control characters cannot break the layout.
std::string Visible(const std::string& name) {
    std::string out = name;
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there, fall
    // below 0x20 and turn into '?'. With it, accented letters survive and only control characters
    // are replaced.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

void PrintWeights(const std::string& path, const CWeightTracker& tracker) {
    std::cout << path << ": weight tracker, " << Count(tracker.Users().size(), "user", "users") << "\n";
    for (const auto& user : tracker.Users()) {
        std::cout << "\n"
                  << Visible(user.DisplayName()) << " ("
                  << Count(user.m_values.size(), "weighing", "weighings") << ")\n";
        for (std::size_t i = 0; i < user.m_values.size(); ++i)
            std::cout << "  week " << i + 1 << ": " << user.m_values[i] << "\n";
    }
}

void PrintDiets(const std::string& path, const CDietTracker& tracker) {
    std::cout << path << ": diet tracker, " << Count(tracker.Users().size(), "user", "users") << "\n";
    constexpr std::size_t group = DIET_VALUES_PER_DAY;
    for (const auto& user : tracker.Users()) {
        // The heading counts whole days only. With four values a day, nine values are announced as
        // "2 days" and the ninth follows as an incomplete day.
        const auto& v = user.m_values;
        std::cout << "\n"
                  << Visible(user.DisplayName()) << " (" << Count(v.size() / group, "day", "days") << ")\n";
        std::size_t i = 0;
        // Adding to i, instead of subtracting from the size, keeps the test right for a list
        // shorter than one group, where an unsigned subtraction would wrap. The day number counts
        // from 1: with groups of four, i = 4 gives 4 / 4 + 1 = day 2.
        for (; i + group <= v.size(); i += group)
            std::cout << "  day " << i / group + 1 << ": protein " << v[i + kProteinEnergy]
                      << ", carbohydrate " << v[i + kCarbohydrateEnergy] << ", fat " << v[i + kFatEnergy]
                      << ", total " << v[i + kTotalEnergy] << " kcal\n";
        // i was declared outside the loop because it now marks the first value that belongs to no
        // full group.
        if (i < v.size()) {
            std::cout << "  incomplete day:";
            for (; i < v.size(); ++i)
                std::cout << " " << v[i];
            std::cout << "\n";
        }
    }
}

struct ShowOptions {
    bool json = false;
    std::string file;
};

int TrackerShow(const ShowOptions& o) {
    const bool json = o.json;
    const std::string& path = o.file;
    // The file is read once, and both the detection and the full reading work on these bytes, so
    // they cannot see different contents.
    std::vector<std::uint8_t> bytes = ReadFileBytes(path, MAX_TRACKER_FILE_BYTES);
    if (DetectKind(bytes, path) == TrackerKind::kDiet) {
        CDietTracker tracker;
        // Reading finishes before anything is printed, so an exception leaves standard output
        // empty; main turns it into the one-line report and the exit status.
        DeserializeTracker(bytes, tracker, path);
        json ? PrintJson(TrackerJson(path, tracker)) : PrintDiets(path, tracker);
    } else {
        CWeightTracker tracker;
        DeserializeTracker(bytes, tracker, path);
        json ? PrintJson(TrackerJson(path, tracker)) : PrintWeights(path, tracker);
    }
    return kExitOk;
}

// The group word must be one of kGroups in main.cpp, because Build looks it up with at(), which
// throws for an unknown name.
const CCliRegistration kShow{
    {"tracker", "show", "the users and values of a weight (wt.dat) or diet (dt.dat) tracker file",
     "Shows every user of a tracker file in order with its values: weighings for a weight\n"
     "tracker, groups of protein, carbohydrate, fat and total energy (kcal) per day for a\n"
     "diet tracker. The kind is read from the file; a file without users is a diet tracker\n"
     "when it is named dt.dat. With --json,\n"
     "{\"file\", \"kind\": \"weight\"|\"diet\", \"users\": [{\"name\", \"values\": [...]}]}.\n\n"
     "A missing, unreadable or damaged file is reported on one line, exit status 2.\n",
     [](CLI::App& app) -> CliAction {
         // The options live on the heap because the parser keeps references to these fields and
         // fills them only after this function has returned. The action's copy of the pointer
         // keeps them alive until it runs.
         auto o = std::make_shared<ShowOptions>();
         app.add_option("FILE", o->file, "the tracker file")->required();
         app.add_flag("--json", o->json, "print one JSON object");
         return [o] { return TrackerShow(*o); };
     }}};

} // namespace
} // namespace zel::cli
