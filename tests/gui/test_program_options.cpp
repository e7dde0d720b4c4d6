/*
 * Checks how a list of command-line words is split into options, option values, file names and an
 * error text. Each test hands plain words to TakeProgramOptions and compares the fields of the
 * CProgramOptions it returns. Most checks run over small tables, where a row pairs the words with
 * the expected result. Leftover words are joined into one string first, so that a mismatch shows
 * both lists in full. Parsing needs nothing from a running application, so the tests run without
 * an application object.
 */
#include "gui/app/ProgramOptions.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace zel;

namespace {

using Words = std::vector<std::string>;

// The bar keeps word limits visible: {"a.qd", "b c.qd"} becomes "a.qd|b c.qd", so a word with a
// space is not mistaken for two. An empty list gives an empty string.
QString Joined(const Words& words) {
    QStringList list;
    for (const std::string& w : words)
        list << QString::fromStdString(w);
    return list.join(QLatin1Char('|'));
}

} // namespace

class TestProgramOptions : public QObject {
    Q_OBJECT

private slots:
    void optionsComeBeforeTheFiles() {
        // One row: the words given, then the folder choice, the two folder values and the words
        // that must be left over. The name is printed when a check on the row fails.
        struct Case {
            const char* name;
            Words arguments;
            DataFolderChoice folder;
            std::string dataDir, screenshotDir;
            Words rest;
        };
        const auto working = DataFolderChoice::kWorkingFolder;
        // The first word that is not a known option ends the options, and it and all after it are
        // left over. A lone "-e" or "/E" is passed on in the same way, not reported as unknown. A
        // leading "--" is itself dropped, and the word behind it counts as a file even if it
        // starts with dashes.
        const Case cases[] = {
            {"nothing", {}, working, "", "", {}},
            {"menu entry",
             {"--xdg-data", "a.qd", "b c.qd"},
             DataFolderChoice::kXdg,
             "",
             "",
             {"a.qd", "b c.qd"}},
            {"data dir, then wait",
             {"--data-dir", "/d", "-e"},
             DataFolderChoice::kExplicit,
             "/d",
             "",
             {"-e"}},
            {"joined values",
             {"--data-dir=/d e", "--screenshot=out"},
             DataFolderChoice::kExplicit,
             "/d e",
             "out",
             {}},
            {"slash e stays", {"/E"}, working, "", "", {"/E"}},
            {"double dash ends options", {"--", "--odd.qd"}, working, "", "", {"--odd.qd"}},
            {"options after a file are files",
             {"monday.qd", "--xdg-data"},
             working,
             "",
             "",
             {"monday.qd", "--xdg-data"}},
            {"bytes pass through",
             {"--data-dir", "/d\xff", "\xfe.qd"},
             DataFolderChoice::kExplicit,
             "/d\xff",
             "",
             {"\xfe.qd"}},
        };
        for (const Case& c : cases) {
            const CProgramOptions options = TakeProgramOptions(c.arguments);
            QVERIFY2(options.error.empty(), c.name);
            QVERIFY2(options.dataFolder == c.folder, c.name);
            // The folders are compared as std::string, byte for byte, so a path that is not valid
            // UTF-8 must come through unchanged.
            QVERIFY2(options.dataDir == c.dataDir && options.screenshotDir == c.screenshotDir, c.name);
            QCOMPARE(Joined(options.rest), Joined(c.rest));
            QVERIFY(!options.help && !options.version);
        }
    }

    void badOptionsAreReported() {
        // A value that is missing and one that is empty after "=" give the same kind of error. The
        // last row has two valid options that contradict each other.
        const std::pair<Words, std::string> cases[] = {
            {{"--data-dir"}, "option --data-dir needs a folder"},
            {{"--screenshot="}, "option --screenshot needs a folder"},
            {{"--verbose", "a.qd"}, "unknown option --verbose"},
            {{"--xdg-data", "--data-dir", "/d"}, "--xdg-data and --data-dir name two different data folders"},
        };
        for (const auto& [arguments, error] : cases) {
            const CProgramOptions options = TakeProgramOptions(arguments);
            QCOMPARE(QString::fromStdString(options.error), QString::fromStdString(error));
            // With an error no words are left over, not even the file name in the --verbose row,
            // so a caller cannot go on to open files by mistake.
            QVERIFY(options.rest.empty());
        }
    }

    void exportOptionsGoTogether() {
        // The separate form "-o out.pdf" is used here and the joined form "--output=o.pdf" further
        // down; both fill the same field.
        const CProgramOptions files =
            TakeProgramOptions({"--export-pdf", "-o", "out.pdf", "--with-foods", "a.qd", "b.qd"});
        QVERIFY2(files.error.empty(), files.error.c_str());
        QVERIFY(files.exportPdf && files.withFoods);
        QCOMPARE(QString::fromStdString(files.output), QStringLiteral("out.pdf"));
        QCOMPARE(Joined(files.rest), Joined({"a.qd", "b.qd"}));
        // The options may follow the files too, as in "zel --export-pdf a.qd b.qd -o week.pdf";
        // after "--" every word is a file.
        const CProgramOptions after =
            TakeProgramOptions({"--export-pdf", "a.qd", "-o", "out.pdf", "b.qd", "--with-foods", "--", "-o"});
        QVERIFY2(after.error.empty(), after.error.c_str());
        QVERIFY(after.withFoods);
        QCOMPARE(QString::fromStdString(after.output), QStringLiteral("out.pdf"));
        QCOMPARE(Joined(after.rest), Joined({"a.qd", "b.qd", "-o"}));
        // --diary without a value is stored as "-", which keeps it apart from an empty field,
        // meaning not given. A folder can be joined to it, as in "--diary=/d" below. --from and
        // --to are taken in either form.
        const CProgramOptions diary = TakeProgramOptions(
            {"--export-pdf", "--output=o.pdf", "--diary", "--from=2027-01-01", "--to", "2027-01-31"});
        QVERIFY2(diary.error.empty(), diary.error.c_str());
        QVERIFY(diary.diary == "-" && diary.from == "2027-01-01" && diary.to == "2027-01-31" &&
                diary.rest.empty());

        // The rows cover each way the export options can be incomplete or clash. In the last one
        // "1" and "2" are no dates, yet the message is about files together with --diary, so that
        // clash is reported ahead of any complaint about the dates.
        const std::pair<Words, std::string> cases[] = {
            {{"-o", "x.pdf", "a.qd"},
             "-o, --diary, --from, --to, --settings and --with-foods go with --export-pdf"},
            {{"--export-pdf", "a.qd"}, "--export-pdf needs -o OUT.pdf"},
            {{"--export-pdf", "-o"}, "option -o needs a file name"},
            {{"--export-pdf", "-o", "x.pdf"}, "--export-pdf wants diet files or --diary, not both"},
            {{"--export-pdf", "-o", "x.pdf", "--diary", "--from=2027-01-01"},
             "--diary wants both --from and --to"},
            {{"--export-pdf", "-o", "x.pdf", "--from=2027-01-01", "--to=2027-01-02", "a.qd"},
             "--diary goes with --from and --to"},
            {{"--export-pdf", "-o", "x.pdf", "--diary=/d", "--from=1", "--to=2", "a.qd"},
             "--export-pdf wants diet files or --diary, not both"},
        };
        for (const auto& [arguments, error] : cases)
            QCOMPARE(QString::fromStdString(TakeProgramOptions(arguments).error),
                     QString::fromStdString(error));
    }

    void helpAndVersion() {
        QVERIFY(TakeProgramOptions({"--help"}).help);
        // An option in front of --version does not hide it.
        QVERIFY(TakeProgramOptions({"--xdg-data", "--version"}).version);
        // help2man reads these: a usage line, an Options section, the version on the first line.
        const QString help = QString::fromLatin1(HelpText());
        QVERIFY(help.startsWith(QStringLiteral("Usage: zel ")));
        // The line breaks on both sides require the heading to stand on a line of its own.
        QVERIFY(help.contains(QStringLiteral("\nOptions:\n")));
        QVERIFY(
            QString::fromLatin1(VersionText()).startsWith(QStringLiteral("zel (Velmora Nutrition Series) ")));
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestProgramOptions)
#include "test_program_options.moc"
