// Copies of unsaved days: what a killed process leaves is found at the next start, what a live
// one keeps is not, and a damaged or foreign file is neither offered nor touched.
#include "core/common/FileError.h"
#include "core/diet/RecoveryFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zel;
using zel::test::TempDir;

namespace {

CRecoveredDay Sample() {
    CRecoveredDay r{"ReriZiv2", "", 1766498520, {}};
    r.day.Meal(kLunch) = {{3, 100}, {0, 244}};
    return r;
}

} // namespace

TEST(Recovery, AKilledProcessLeavesItsDayForTheNextStart) {
    TempDir dir;
    const CRecoveryStore store(dir / "state" / "recovery");
    pid_t child = ::fork();
    if (child == 0) {
        store.Write(1, Sample());
        CRecoveredDay other = Sample();
        other.title = "monday.qd";
        other.path = "/home/ann/monday.qd";
        other.changed -= 60;
        store.Write(2, other);
        ::raise(SIGKILL);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    struct stat st {};
    ASSERT_EQ(::stat(store.Folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const auto found = store.Orphans();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].recovered.title, "monday.qd"); // the older change first
    EXPECT_EQ(found[0].recovered.path, "/home/ann/monday.qd");
    EXPECT_EQ(found[1].recovered.title, "ReriZiv2");
    EXPECT_EQ(found[1].recovered.changed, 1766498520);
    EXPECT_TRUE(found[1].recovered.day == Sample().day);
    EXPECT_EQ(found[1].file.filename(), std::to_string(child) + "-1.zrec");
}

TEST(Recovery, OwnLiveDamagedAndForeignFilesAreNotOffered) {
    TempDir dir;
    const CRecoveryStore store(dir.Path());
    store.Write(7, Sample());
    const auto own = dir / (std::to_string(::getpid()) + "-7.zrec");
    ASSERT_TRUE(std::filesystem::exists(own));
    const std::string good = TempDir::Read(own);
    dir.Write("notes.txt", good);                             // not our name
    dir.Write("99999999-x.zrec", good);                       // not our name
    dir.Write("99999999-1.zrec", "ZELRECOVERY 1\ntitle=x\n"); // damaged: left in place
    EXPECT_TRUE(store.Orphans().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "99999999-1.zrec"));
    store.Remove(7);
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_TRUE(CRecoveryStore({}).Orphans().empty());
}

// Process ids come round again: a copy is left alone only while its pid runs this same program.
TEST(Recovery, ACopyIsKeptOnlyByALiveProcessOfThisProgram) {
    TempDir dir;
    const CRecoveryStore store(dir.Path());
    store.Write(1, Sample());
    const std::string good = TempDir::Read(dir / (std::to_string(::getpid()) + "-1.zrec"));
    store.Remove(1);

    const pid_t live = ::fork(); // this program, still running
    if (live == 0) {
        ::pause();
        ::_exit(0);
    }
    const pid_t zombie = ::fork(); // dead, not yet reaped
    if (zombie == 0)
        ::_exit(0);
    ASSERT_GT(live, 0);
    ASSERT_GT(zombie, 0);
    ::usleep(200 * 1000);
    dir.Write(std::to_string(live) + "-1.zrec", good);
    dir.Write(std::to_string(zombie) + "-1.zrec", good);
    dir.Write("1-1.zrec", good); // pid 1 runs, but another program

    std::set<std::string> offered;
    for (const CRecoveryStore::Orphan& orphan : store.Orphans())
        offered.insert(orphan.file.filename().string());
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
    ::waitpid(zombie, nullptr, 0);
    EXPECT_EQ(offered, (std::set<std::string>{std::to_string(zombie) + "-1.zrec", "1-1.zrec"}));
}

TEST(Recovery, HostileHeadersAreRefused) {
    const std::vector<std::uint8_t> good = SerializeRecovery(Sample());
    const std::string text(good.begin(), good.end());
    EXPECT_TRUE(ParseRecovery(good).day == Sample().day);
    const std::string header = "ZELRECOVERY 1\ntitle=t\npath=\nchanged=5\n";
    const std::string day = text.substr(text.find("\n\n") + 2);
    for (const std::string& bad : {
             std::string(), std::string("ZELRECOVERY 2\n") + text.substr(14),
             header + day,                                          // no blank line
             "ZELRECOVERY 1\ntitle=t\nchanged=5\n\n" + day,         // no path line
             "ZELRECOVERY 1\ntitle=t\npath=\nchanged=-5\n\n" + day, // negative time
             "ZELRECOVERY 1\ntitle=t\npath=\nchanged=5x\n\n" + day, // not a number
             "ZELRECOVERY 1\ntitle=t\npath=\nchanged=99999999999999999999\n\n" + day,
             "ZELRECOVERY 1\ntitle=a\rb\npath=\nchanged=5\n\n" + day,
             "ZELRECOVERY 1\ntitle=" + std::string(9000, 'x') + "\npath=\nchanged=5\n\n" + day,
             header + "\n" + day.substr(0, 3), // the day cut short
         }) {
        std::vector<std::uint8_t> bytes(bad.begin(), bad.end());
        EXPECT_THROW(ParseRecovery(bytes), FileError) << bad.substr(0, 60);
    }
    // Line breaks in a title cannot add header lines.
    CRecoveredDay odd = Sample();
    odd.title = "a\nchanged=1";
    EXPECT_EQ(ParseRecovery(SerializeRecovery(odd)).title, "a changed=1");
}
