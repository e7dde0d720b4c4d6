// Every file the program writes, with each step of the atomic writer failing as a failing device
// would: the old file keeps its bytes, no temporary is left, and the caller hears of it.
#include "core/common/AtomicFile.h"
#include "core/common/FileError.h"
#include "core/common/Settings.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/trackers/TrackerFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

using namespace zel;
using zel::test::TempDir;

namespace {

struct Writer {
    const char* file;
    // Writes new content over the file; throws FileError on failure.
    std::function<void(const std::filesystem::path&)> write;
};

std::vector<Writer> Writers() {
    return {
        // The diet file, as the desktop program and zel-cli menu -o write it.
        {"day.qd",
         [](const auto& p) {
             CDay day;
             day.Meal(kLunch).push_back({3, 100});
             SaveDietFile(p, day);
         }},
        {"fad.dat", [](const auto& p) { CFoodAttributeDatabase().Save(p); }},
        {"wt.dat",
         [](const auto& p) {
             CWeightTracker t;
             t.AddUser("Ann");
             SaveTrackerFile(p, t);
         }},
        {"dt.dat",
         [](const auto& p) {
             CDietTracker t;
             t.AddUser("Bob");
             SaveTrackerFile(p, t);
         }},
        {"ZEL.INI",
         [](const auto& p) {
             // The store reports a failed write as false; the table wants the error itself.
             if (!CSettingsStore(p).WriteSettingInt("Options", "Fat Warning Percent", 25))
                 throw FileError(FileErrorKind::WriteFailed, p.string(), "settings not written");
         }},
        {"userfood.txt",
         [](const auto& p) {
             CPersonalFoodFile(p, false).AppendPersonalLine("\"Soup [1 cup]\", 1, 2, 3, 4, 5, 6\n");
         }},
    };
}

struct Fault {
    const char* name;
    CWriteFault fault;
    FileErrorKind kind; // what the writer reports (the settings store only says it failed)
};

const Fault kFaults[] = {
    {"folder refuses the temporary", {WriteStep::Create, EACCES}, FileErrorKind::FolderReadOnly},
    {"no room for the temporary", {WriteStep::Create, ENOSPC}, FileErrorKind::DiskFull},
    {"disk full at once", {WriteStep::Write, ENOSPC, 0}, FileErrorKind::DiskFull},
    {"disk full after 3 bytes", {WriteStep::Write, ENOSPC, 3}, FileErrorKind::DiskFull},
    {"quota after 3 bytes", {WriteStep::Write, EDQUOT, 3}, FileErrorKind::DiskFull},
    {"device error in a write", {WriteStep::Write, EIO, 1}, FileErrorKind::WriteFailed},
    {"device error on fsync", {WriteStep::Sync, EIO}, FileErrorKind::WriteFailed},
    {"space runs out on fsync", {WriteStep::Sync, ENOSPC}, FileErrorKind::DiskFull},
    {"close reports a lost write", {WriteStep::Close, EIO}, FileErrorKind::WriteFailed},
    {"rename refused", {WriteStep::Rename, EIO}, FileErrorKind::WriteFailed},
};

class FaultGuard {
public:
    explicit FaultGuard(CWriteFault fault) { SetWriteFaultForTesting(fault); }
    ~FaultGuard() { SetWriteFaultForTesting(std::nullopt); }
};

std::vector<std::string> FolderEntries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FailingWrites, EveryWriterKeepsTheOldFileAndLeavesNoTemporaryAtEveryStep) {
    const std::string old = "old bytes\nthat must survive\n";
    for (const Writer& writer : Writers()) {
        for (const Fault& f : kFaults) {
            SCOPED_TRACE(std::string(writer.file) + ": " + f.name);
            TempDir dir;
            const auto path = dir.Write(writer.file, old);
            std::optional<FileErrorKind> reported;
            {
                FaultGuard guard(f.fault);
                try {
                    writer.write(path);
                } catch (const FileError& e) {
                    reported = e.Kind();
                    EXPECT_EQ(e.Path(), path.string());
                }
            }
            ASSERT_TRUE(reported.has_value()) << "the failure was not reported";
            if (std::string(writer.file) != "ZEL.INI") {
                EXPECT_EQ(*reported, f.kind);
            }
            EXPECT_EQ(TempDir::Read(path), old);
            EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{writer.file});
            // Without the fault the same writer replaces the file.
            writer.write(path);
            EXPECT_NE(TempDir::Read(path), old);
            EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{writer.file});
        }
    }
}
