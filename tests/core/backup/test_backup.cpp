// Export and restore of all the user's data: a round trip compared byte for byte, and crafted
// archives that must be refused whole with nothing changed.
#include "core/backup/BackupExport.h"
#include "core/backup/BackupLayout.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/ZipFile.h"
#include "core/common/FileError.h"
#include "core/common/Settings.h"
#include "support/TempDir.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace zel {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const char* name) {
    return test::TempDir::Read(fs::path(ZEL_FIXTURES_DIR) / "cli" / name);
}

// Every file under root with its bytes, by relative path; folders as "name/".
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // A sorted map makes two snapshots comparable whatever order the folder is walked in. Folders
    // are recorded too, so an empty one left behind shows up as a difference.
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::string rel = it->path().lexically_relative(root).string();
        files[it->is_directory() ? rel + "/" : rel] =
            it->is_regular_file() ? test::TempDir::Read(it->path()) : "";
    }
    return files;
}

// Lays out a user's files in a temporary folder, with the diary inside the data folder and one day
// file, lunch.qd, outside both. dir has to stay first, since the paths after it are built from it.
struct Home {
    test::TempDir dir;
    fs::path data = dir / "data";
    fs::path diary = dir / "data" / "diary";
    fs::path settings = dir / "config" / "ZEL.INI";
    fs::path elsewhere = dir / "work" / "lunch.qd";

    Home() {
        fs::create_directories(diary);
        fs::create_directories(settings.parent_path());
        fs::create_directories(elsewhere.parent_path());
        // Each temporary stream is closed at its semicolon, so the bytes are written out before a
        // test exports them. Binary mode keeps line ends untouched for the byte comparisons.
        for (const char* name : {"userfood.txt", "wt.dat", "dt.dat"})
            std::ofstream(data / name, std::ios::binary) << Fixture(name);
        std::ofstream(data / "example.qd", std::ios::binary) << Fixture("example.qd");
        std::ofstream(data / "userfood-sources.tsv", std::ios::binary)
            << "643\tusda\t01001\t14\tButter [1 tbsp]\n";
        std::ofstream(data / "damaged.qd", std::ios::binary) << Fixture("truncated.qd");
        std::ofstream(diary / "2026-12-31.qd", std::ios::binary) << Fixture("personal.qd");
        std::ofstream(elsewhere, std::ios::binary) << Fixture("example.qd");
        // fad.dat is a 16-bit count, low byte first, followed by that many 16-bit words; the word
        // of food n begins at byte 2 + 2 x n. 4643 is 0x1223, so the file opens with 0x23 0x12 and
        // is 9288 bytes long. Food 5 lands on byte 12 and food 650 on byte 1302.
        std::string fad(2 + 2 * ATTRIBUTE_WORDS, '\0');
        fad[0] = static_cast<char>(ATTRIBUTE_WORDS & 0xFF);
        fad[1] = static_cast<char>(ATTRIBUTE_WORDS >> 8);
        fad[2 + 2 * 5] = 1;   // food 5 hidden
        fad[2 + 2 * 650] = 4; // personal food 650 in group 2
        std::ofstream(data / "fad.dat", std::ios::binary) << fad;
        // The recent list is what leads the export to lunch.qd, as Sources names just the data
        // folder, the diary folder and the settings. File2 already lies in the data folder and
        // must not come out again under elsewhere/, because a restore refuses two entries for one
        // file.
        std::ofstream(settings, std::ios::binary)
            << "[Recent File List]\nFile1=" << elsewhere.string()
            << "\nFile2=" << (data / "example.qd").string() << "\n[FoodGroups]\n2=Snacks\n";
    }
    CBackupSources Sources() const { return {data, diary, settings}; }

    static constexpr int ATTRIBUTE_WORDS = 4643;
};

TEST(Backup, ExportThenRestoreIntoAnEmptyFolderGivesEveryFileBackByteForByte) {
    Home home;
    const fs::path zip = home.dir / "all.zip";
    CExportSummary summary = ExportBackup(home.Sources(), zip);
    EXPECT_EQ(summary.entries.front(), "README.txt");
    for (const char* name :
         {"data/userfood.txt", "data/userfood-sources.tsv", "data/fad.dat", "data/wt.dat", "data/dt.dat",
          "data/example.qd", "diary/2026-12-31.qd", "elsewhere/lunch.qd", "settings/ZEL.INI",
          "readable/data/example.qd.json", "readable/data/example.qd.csv", "readable/elsewhere/lunch.qd.json",
          "readable/userfood.csv", "readable/fad.json", "readable/wt.json", "readable/wt-user-1.csv",
          "readable/dt.json"})
        EXPECT_NE(std::find(summary.entries.begin(), summary.entries.end(), name), summary.entries.end())
            << name;
    // The damaged day is kept as it is, without readable copies, and said so.
    EXPECT_NE(std::find(summary.entries.begin(), summary.entries.end(), "data/damaged.qd"),
              summary.entries.end());
    EXPECT_EQ(std::find(summary.entries.begin(), summary.entries.end(), "readable/data/damaged.qd.json"),
              summary.entries.end());
    ASSERT_EQ(summary.notes.size(), 1u);
    EXPECT_NE(summary.notes[0].find("damaged.qd"), std::string::npos);

    test::TempDir target;
    const fs::path into = target / "restored";
    fs::create_directories(into);
    const fs::path newSettings = target / "config" / "ZEL.INI";
    // Building the plan reads and checks the archive and works out the targets; writing waits for
    // Apply. That split lets the test inspect the items first.
    CRestorePlan plan(zip, into, newSettings);
    EXPECT_TRUE(plan.HasSettings());
    for (const CRestoreItem& item : plan.Items())
        EXPECT_FALSE(item.replaces) << item.entry;
    EXPECT_EQ(Snapshot(into), (std::map<std::string, std::string>{})) << "the plan changes nothing";
    // An empty path means that no file had to be kept, as fits an empty target. Passing true
    // restores the settings as well, into a config folder that does not exist yet.
    EXPECT_TRUE(plan.Apply(true).empty());

    // The diary lies inside home.data, so this covers it too. The maps must match exactly, so a
    // readable copy written by the restore would fail the comparison.
    std::map<std::string, std::string> expected = Snapshot(home.data);
    expected["lunch.qd"] = test::TempDir::Read(home.elsewhere); // into the data folder, never its old place
    EXPECT_EQ(Snapshot(into), expected);
    EXPECT_EQ(test::TempDir::Read(newSettings), test::TempDir::Read(home.settings));
    // Nothing is left beside the data folder.
    std::map<std::string, std::string> around = Snapshot(target.Path());
    EXPECT_EQ(around.size(), expected.size() + 3) << "restored/, config/ and config/ZEL.INI";
    for (const auto& [name, bytes] : around)
        EXPECT_TRUE(name.starts_with("restored/") || name.starts_with("config/")) << name;
}

TEST(Backup, RestoreKeepsTheFilesItReplacesAndTheSettingsOnlyWhenAsked) {
    Home home;
    const fs::path zip = home.dir / "all.zip";
    ExportBackup(home.Sources(), zip);
    // These edits come after the export, so the archive now differs from the disk in two day files
    // and the settings, while wt.dat still matches.
    std::ofstream(home.data / "example.qd", std::ios::binary) << "changed since";
    std::ofstream(home.diary / "2026-12-31.qd", std::ios::binary) << "diary changed";
    std::ofstream(home.settings, std::ios::binary) << "[Other]\nA=1\n";
    const std::string settingsNow = test::TempDir::Read(home.settings);

    CRestorePlan plan(zip, home.data, home.settings);
    std::map<std::string, bool> replaces;
    for (const CRestoreItem& item : plan.Items())
        replaces[item.entry] = item.replaces;
    EXPECT_TRUE(replaces.at("data/example.qd"));
    EXPECT_FALSE(replaces.at("elsewhere/lunch.qd"));
    // A file with the same bytes is neither replaced nor kept.
    EXPECT_FALSE(replaces.at("data/wt.dat"));
    EXPECT_TRUE(std::any_of(plan.Items().begin(), plan.Items().end(), [](const CRestoreItem& item) {
        return item.entry == "data/wt.dat" && item.unchanged;
    }));
    // With false the settings stay as they are. The result is a new folder inside the data folder,
    // holding the replaced files under their relative paths, so the diary day is found in its
    // diary subfolder.
    const fs::path kept = plan.Apply(false);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.parent_path(), home.data);
    EXPECT_TRUE(kept.filename().string().starts_with("restore-backup-"));
    EXPECT_EQ(test::TempDir::Read(kept / "example.qd"), "changed since");
    EXPECT_EQ(test::TempDir::Read(kept / "diary" / "2026-12-31.qd"), "diary changed");
    EXPECT_EQ(test::TempDir::Read(home.diary / "2026-12-31.qd"), Fixture("personal.qd"));
    EXPECT_EQ(test::TempDir::Read(home.data / "example.qd"), Fixture("example.qd"));
    EXPECT_EQ(test::TempDir::Read(home.settings), settingsNow);
    EXPECT_FALSE(fs::exists(kept / "settings"));
    EXPECT_FALSE(fs::exists(kept / "wt.dat"));
    // A plan can be applied once; restoring again takes a new plan.
    EXPECT_THROW(plan.Apply(false), FileError);
}

// A zip (or, with tar, a tar archive) made with libarchive's writer from entries.
struct Crafted {
    std::string name = {};
    std::string content = {};
    unsigned type = AE_IFREG;
    std::string link = {}; // symbolic link target, or hard link target with hard
    bool hard = false;
    // Negative means that the content's real length is written; zero or more goes into the header
    // as given, even when it disagrees with the content.
    long long declared = -1; // a size to declare in place of the content's
};

std::string Archive(const std::vector<Crafted>& entries, bool tar = false) {
    std::string out;
    struct archive* a = archive_write_new();
    tar ? archive_write_set_format_pax_restricted(a) : archive_write_set_format_zip(a);
    // A last block size of 1 stops libarchive from padding the end of the archive.
    archive_write_set_bytes_in_last_block(a, 1);
    archive_write_open(
        a, &out, nullptr,
        [](struct archive*, void* o, const void* b, size_t n) -> la_ssize_t {
            // o is the address of out, handed to archive_write_open. The callback reports all n
            // bytes as taken; a smaller number would make libarchive offer the rest again.
            static_cast<std::string*>(o)->append(static_cast<const char*>(b), n);
            return static_cast<la_ssize_t>(n);
        },
        nullptr);
    for (const Crafted& c : entries) {
        struct archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, c.name.c_str());
        archive_entry_set_filetype(e, c.type);
        archive_entry_set_perm(e, 0644);
        if (c.hard)
            archive_entry_set_hardlink(e, c.link.c_str());
        else if (!c.link.empty())
            archive_entry_set_symlink(e, c.link.c_str());
        archive_entry_set_size(e, c.declared >= 0 ? c.declared : static_cast<la_int64_t>(c.content.size()));
        archive_write_header(a, e);
        if (!c.content.empty())
            archive_write_data(a, c.content.data(), c.content.size());
        archive_entry_free(e);
    }
    // Closing flushes what is buffered and writes the zip's central directory through the
    // callback, so it has to happen before out is returned.
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

// Sets the uncompressed size of the entry in its local header and in the central directory alike,
// as an archive made to exhaust the reader would.
std::string DeclareSize(std::string zip, const std::string& name, std::uint32_t size) {
    // Zip numbers are stored low byte first, whatever the machine: 0xFFFFFFF0 becomes F0 FF FF FF.
    auto put = [&zip](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            zip[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto word = [&zip](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(zip[at]) |
                                        static_cast<unsigned char>(zip[at + 1]) << 8);
    };
    // A central directory record has 46 fixed bytes before its name and a local header 30, so this
    // bound keeps the fixed fields and the start of either name inside the string.
    for (std::size_t at = 0; at + 46 < zip.size(); ++at) {
        // A local header has the size at 22, the name length at 26 and the name at 30; a central
        // directory record has them at 24, 28 and 46. Comparing over the stored length keeps a
        // longer name that merely begins with this one from matching.
        if (zip.compare(at, 4, "PK\x03\x04") == 0 && zip.compare(at + 30, word(at + 26), name) == 0)
            put(at + 22, size);
        if (zip.compare(at, 4, "PK\x01\x02") == 0 && zip.compare(at + 46, word(at + 28), name) == 0)
            put(at + 24, size);
    }
    return zip;
}

// The restore looks at how README.txt begins, so the signature must come first in it. With it in
// place, a crafted archive is refused for its own fault.
const std::string kReadme = std::string(BACKUP_SIGNATURE) + "\n";

TEST(Backup, CraftedOrDamagedArchivesAreRefusedWholeAndNothingChanges) {
    Home home;
    const fs::path real = home.dir / "real.zip";
    ExportBackup(home.Sources(), real);
    const std::string good = test::TempDir::Read(real);
    const std::string day = Fixture("example.qd");
    // Where a good data/a.qd comes before the bad entry, a restore that wrote while it read would
    // leave a.qd behind and be caught. message tells the reasons apart, since a refusal for
    // another reason would prove nothing: the tar case, for one, is turned away for its format and
    // not for its hard link.
    struct Case {
        const char* what;
        std::string bytes;
        const char* message; // a piece of the refusal
    } cases[] = {
        {"a name that climbs out",
         Archive({{"README.txt", kReadme}, {"data/a.qd", day}, {"data/../../evil.qd", day}}), "\"..\""},
        {"an absolute name", Archive({{"README.txt", kReadme}, {"data/a.qd", day}, {"/tmp/evil.qd", day}}),
         "absolute"},
        {"a symbolic link", Archive({{"README.txt", kReadme}, {"data/b.qd", "", AE_IFLNK, "/etc/passwd"}}),
         "symbolic link"},
        {"a hard link (tar)",
         Archive(
             {{"README.txt", kReadme}, {"data/a.qd", day}, {"data/b.qd", "", AE_IFREG, "data/a.qd", true}},
             true),
         "not a zip archive"},
        {"a cut-short zip", good.substr(0, good.size() / 2), "not a zip archive"},
        {"a damaged zip",
         [&] {
             std::string b = good;
             for (std::size_t i = 200; i < 400 && i < b.size(); ++i)
                 b[i] ^= 0x5A;
             return b;
         }(),
         "damaged"},
        {"not a zip at all", "just some text\n", "not a zip archive"},
        {"a foreign zip", Archive({{"holiday/photo.jpg", "JFIF"}, {"notes.txt", "hello"}}),
         "not part of a backup"},
        {"a zip with no README", Archive({{"data/a.qd", day}}), "no README.txt"},
        {"a README of another program", Archive({{"README.txt", "Some other backup\n"}, {"data/a.qd", day}}),
         "README.txt does not begin"},
        {"a size that disagrees",
         Archive({{"README.txt", kReadme}, {"data/a.qd", day, AE_IFREG, "", false, 1ll << 40}}), "damaged"},
        {"a huge declared size",
         DeclareSize(Archive({{"README.txt", kReadme}, {"data/a.qd", day}}), "data/a.qd", 0xFFFFFFF0u),
         "declares 4294967280 bytes"},
        {"a day larger than a day file",
         Archive({{"README.txt", kReadme}, {"data/a.qd", std::string(5u << 20, 'x')}}), "bytes"},
        {"two entries for one file",
         Archive({{"README.txt", kReadme}, {"data/a.qd", day}, {"elsewhere/a.qd", day}}),
         "would both be restored"},
        {"a name that climbs with backslashes", Archive({{"README.txt", kReadme}, {"data\\..\\a.qd", day}}),
         "\"..\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path zip = home.dir / "crafted.zip";
        std::ofstream(zip, std::ios::binary | std::ios::trunc) << c.bytes;
        // Taken after crafted.zip is written, so the archive itself does not count as a change.
        // The wider snapshot also covers the settings, the day kept elsewhere and anything dropped
        // beside the data folder.
        const auto dataBefore = Snapshot(home.data);
        const auto allBefore = Snapshot(home.dir.Path());
        // The refusal has to come from the constructor, as Apply is not called here. ADD_FAILURE
        // records an accepted archive without ending the loop, so the snapshots and the remaining
        // cases are still checked.
        try {
            CRestorePlan plan(zip, home.data, home.settings);
            ADD_FAILURE() << "accepted";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Path(), zip.string());
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(Snapshot(home.data), dataBefore);
        EXPECT_EQ(Snapshot(home.dir.Path()), allBefore);
    }
}

TEST(Backup, ADiaryKeptElsewhereIsToldAfterARestore) {
    test::TempDir dir;
    fs::create_directories(dir / "data" / "diary");
    const std::vector<CRestoreItem> withDiary{
        {"data/a.qd", dir / "data" / "a.qd"},
        {"diary/2026-12-31.qd", dir / "data" / "diary" / "2026-12-31.qd"}};
    EXPECT_EQ(DiaryElsewhere(withDiary, dir / "data", dir / "data" / "diary"), "");
    // Without diary days in the archive there is nothing to tell, wherever the diary is.
    EXPECT_EQ(DiaryElsewhere({withDiary.front()}, dir / "data", dir / "mine"), "");
    // Restored diary days go to data/diary. When the diary in use is another folder, the text has
    // to name both, or the user could not tell where the days went.
    const std::string told = DiaryElsewhere(withDiary, dir / "data", dir / "mine");
    EXPECT_NE(told.find((dir / "data" / "diary").string()), std::string::npos) << told;
    EXPECT_NE(told.find((dir / "mine").string()), std::string::npos) << told;
}

TEST(Backup, EntryNamesAreCheckedPartByPart) {
    // Names are judged by whole parts between slashes: an empty part, "." and ".." are refused,
    // but "..a.qd" is an ordinary name. A single trailing slash, as on a folder entry, is dropped.
    struct Row {
        const char* name;
        const char* cleaned; // "" when refused
    } rows[] = {
        {"data/a.qd", "data/a.qd"},
        {"data/", "data"},
        {"data/./a.qd", ""},
        {"data//a.qd", ""},
        {"..", ""},
        {"a/..", ""},
        {"/a", ""},
        {"C:/a", ""},
        {"a\x01", ""},
        {"", ""},
        {"data/..a.qd", "data/..a.qd"},
    };
    for (const Row& r : rows) {
        // Starts empty for each row, because the second check takes an empty reason to mean
        // accepted: a name gives either a cleaned form or a reason, never both.
        std::string why;
        EXPECT_EQ(CheckEntryName(r.name, why), r.cleaned) << r.name;
        EXPECT_EQ(why.empty(), *r.cleaned != '\0') << r.name;
    }
}

} // namespace
} // namespace zel
