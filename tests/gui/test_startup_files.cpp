// The user's own files when they are damaged, too large or cannot be written: the program says so
// once, naming the file, keeps what it cannot read, and goes on.
#include "FrameTestSupport.h"

#include "core/fooddb/PersonalFoods.h"
#include "gui/app/CommandLine.h"

#include <QtTest>

#include <algorithm>

using namespace zel;
using namespace zel::test;

namespace {

int CountContaining(const std::vector<std::string>& texts, const std::string& part) {
    return static_cast<int>(std::count_if(
        texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; }));
}

} // namespace

class StartupFilesTest : public QObject {
    Q_OBJECT

private slots:
    // A damaged fad.dat and a userfood.txt over the size limit are each told once at start-up;
    // fad.dat is kept as fad.dat.damaged before the save at exit writes a fresh one.
    void damagedAndOversizedFilesAreToldOnceAndKept() {
        FrameFixture f;
        // The first run ends (writing its fad.dat) before the files are spoilt.
        f.frame.reset();
        f.context.reset();
        const std::vector<unsigned char> damaged = {0x22, 0x12, 0x01, 0x00};
        f.dir.WriteBytes("fad.dat", damaged);
        std::filesystem::resize_file(
            f.dir.Write("userfood.txt", "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n"),
            PERSONAL_FILE_MAX_BYTES + 1);
        f.Restart();
        f.frame->Start(ParseCommandLine({}));
        const auto& messages = f.ask->messages;
        QCOMPARE(static_cast<int>(messages.size()), 2);
        QCOMPARE(CountContaining(messages, (f.dir / "fad.dat").string() + ":"), 1);
        QCOMPARE(CountContaining(messages, (f.dir / "fad.dat.damaged").string()), 1);
        QCOMPARE(CountContaining(messages, (f.dir / "userfood.txt").string() + ":"), 1);
        QCOMPARE(f.context->PersonalFoods().GetPersonalFoodCount(), 0);

        f.frame->close();
        QCOMPARE(TempDir::Read(f.dir / "fad.dat.damaged"), std::string(damaged.begin(), damaged.end()));
        QCOMPARE(TempDir::Read(f.dir / "fad.dat").size(), std::size_t{2 + 2 * 4643});
    }

    // With a settings file that cannot be written, the first start asks each of its questions once
    // and says once which file cannot be written; the answers hold for the rest of the run.
    void anUnwritableSettingsFileAsksOnceAndSaysSoOnce() {
        FrameFixture f(/*returningUser=*/false);
        std::filesystem::remove(f.SettingsPath());
        std::filesystem::create_directory(f.SettingsPath()); // no file can replace a folder
        f.Restart();
        f.frame->Start(ParseCommandLine({}));
        f.NewDay();
        std::vector<std::string> questions = f.ask->questions;
        std::sort(questions.begin(), questions.end());
        QVERIFY(!questions.empty());
        QVERIFY2(std::adjacent_find(questions.begin(), questions.end()) == questions.end(),
                 "a first-start question came back");
        QCOMPARE(CountContaining(f.ask->messages, f.SettingsPath().string()), 1);
        QCOMPARE(f.Settings().GetSettingInt("Caloric Need", "Ideal Weight", 0), 180);
    }
};

QTEST_MAIN(StartupFilesTest)
#include "test_startup_files.moc"
