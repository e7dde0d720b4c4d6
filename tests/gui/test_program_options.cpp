#include "gui/app/ProgramOptions.h"

#include <QtTest>

using namespace zel;

Q_DECLARE_METATYPE(zel::DataFolderChoice)

class TestProgramOptions : public QObject {
    Q_OBJECT

private slots:
    void optionsComeBeforeTheFiles_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<DataFolderChoice>("folder");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<QString>("screenshotDir");
        QTest::addColumn<QStringList>("rest");
        using L = QStringList;
        const auto working = DataFolderChoice::kWorkingFolder;
        QTest::newRow("nothing") << L{} << working << QString() << QString() << L{};
        QTest::newRow("menu entry") << L{"--xdg-data", "a.qd", "b c.qd"} << DataFolderChoice::kXdg
                                    << QString() << QString() << L{"a.qd", "b c.qd"};
        QTest::newRow("data dir, then wait")
            << L{"--data-dir", "/d", "-e"} << DataFolderChoice::kExplicit << "/d" << QString() << L{"-e"};
        QTest::newRow("joined value")
            << L{"--data-dir=/d e", "--screenshot=out"} << DataFolderChoice::kExplicit << "/d e"
            << "out" << L{};
        QTest::newRow("slash e stays") << L{"/E"} << working << QString() << QString() << L{"/E"};
        QTest::newRow("double dash ends options")
            << L{"--", "--odd.qd"} << working << QString() << QString() << L{"--odd.qd"};
        QTest::newRow("options after a file are file names")
            << L{"monday.qd", "--xdg-data"} << working << QString() << QString()
            << L{"monday.qd", "--xdg-data"};
    }
    void optionsComeBeforeTheFiles() {
        QFETCH(QStringList, arguments);
        const CProgramOptions options = TakeProgramOptions(arguments);
        QVERIFY2(options.error.isEmpty(), qPrintable(options.error));
        QFETCH(DataFolderChoice, folder);
        QCOMPARE(options.dataFolder, folder);
        QTEST(options.dataDir, "dataDir");
        QTEST(options.screenshotDir, "screenshotDir");
        QTEST(options.rest, "rest");
        QVERIFY(!options.help && !options.version);
    }

    void badOptionsAreReported_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing folder") << QStringList{"--data-dir"} << "option --data-dir needs a folder";
        QTest::newRow("empty folder") << QStringList{"--screenshot="} << "option --screenshot needs a folder";
        QTest::newRow("unknown") << QStringList{"--verbose", "a.qd"} << "unknown option --verbose";
        QTest::newRow("two folders") << QStringList{"--xdg-data", "--data-dir", "/d"}
                                     << "--xdg-data and --data-dir name two different data folders";
    }
    void badOptionsAreReported() {
        QFETCH(QStringList, arguments);
        const CProgramOptions options = TakeProgramOptions(arguments);
        QTEST(options.error, "error");
        QVERIFY(options.rest.isEmpty());
    }

    void helpAndVersion() {
        QVERIFY(TakeProgramOptions({"--help"}).help);
        QVERIFY(TakeProgramOptions({"--xdg-data", "--version"}).version);
        // help2man reads these: a usage line, an Options section, and the version on the first line.
        QVERIFY(HelpText().startsWith(QStringLiteral("Usage: zel ")));
        QVERIFY(HelpText().contains(QStringLiteral("\nOptions:\n")));
        QVERIFY(VersionText().startsWith(QStringLiteral("zel (Velmora Nutrition Series) ")));
    }
};

QTEST_APPLESS_MAIN(TestProgramOptions)
#include "test_program_options.moc"
