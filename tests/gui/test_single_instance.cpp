// The command line, requests handed over by a later start of the program, and file names that are
// not valid UTF-8 on every way into the program.
#include "FrameTestSupport.h"

#include "core/diet/DietFile.h"
#include "core/instance/InstanceChannel.h"
#include "gui/app/CommandLine.h"
#include "gui/app/SingleInstance.h"
#include "gui/common/FilePath.h"
#include "gui/document/DocManager.h"
#include "gui/document/ZelDoc.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <future>

#include <sys/stat.h>
#include <unistd.h>

using namespace zel;
using namespace zel::test;

namespace {

const std::string kLatin1Name = "\xff\xfe-latin.qd";

std::vector<std::string> Args(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

std::string Bytes(const std::filesystem::path& path) {
    return path.string();
}

QStringList Titles(CMainFrame& frame) {
    QStringList titles;
    for (CDietWindow* window : frame.DietWindows())
        titles << window->Document().Title();
    return titles;
}

// What a later start says, sent from a thread while the test's event loop serves it.
CInstanceClaim SendWhileServing(const std::string& folder, const CInstanceRequest& request) {
    auto sent = std::async(std::launch::async, [&] {
        return ClaimInstance(folder, request, ::geteuid(), {3000, 3000, 10});
    });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(5);
    return sent.get();
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void commandLine();
    void startOpensEachFileOrWaits();
    void requestsOfALaterStartReachTheFrame();
    void namesThatAreNotUtf8KeepTheirBytes();
    void aNameListedLossilyByTheDialogIsFoundAgain();
};

void SingleInstanceTest::commandLine() {
    using A = StartupAction;
    const struct {
        std::vector<std::string> arguments;
        StartupAction action;
        std::vector<std::string> files;
    } cases[] = {
        {{}, A::kNewDay, {}},
        {Args({"-e"}), A::kWait, {}},
        {Args({"/E"}), A::kWait, {}},
        // Only the whole argument is the switch: these are files.
        {Args({"-Embedding"}), A::kOpenFiles, Args({"-Embedding"})},
        {Args({"/x"}), A::kOpenFiles, Args({"/x"})},
        {Args({"/etc/x.qd"}), A::kOpenFiles, Args({"/etc/x.qd"})},
        {Args({"/export/home/me/day.qd"}), A::kOpenFiles, Args({"/export/home/me/day.qd"})},
        // Several files stay several, whatever switch comes with them.
        {Args({"day2.qd", "pers.qd"}), A::kOpenFiles, Args({"day2.qd", "pers.qd"})},
        {Args({"-e", "a.qd", "/e"}), A::kOpenFiles, Args({"a.qd"})},
        {{kLatin1Name}, A::kOpenFiles, {kLatin1Name}},
    };
    for (const auto& c : cases) {
        const CStartupRequest request = ParseCommandLine(c.arguments);
        QCOMPARE(request.action, c.action);
        QCOMPARE(request.files, c.files);
    }
}

void SingleInstanceTest::startOpensEachFileOrWaits() {
    FrameFixture f;
    f.frame->Start(ParseCommandLine(Args({"-e"})));
    QVERIFY(f.frame->DietWindows().empty());
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Slimwell"));

    SaveDietFile(f.dir / "day2.qd", CDay());
    SaveDietFile(f.dir / "pers.qd", CDay());
    f.frame->Start(ParseCommandLine({Bytes(f.dir / "day2.qd"), Bytes(f.dir / "pers.qd"), "/export/new.qd"}));
    QCOMPARE(Titles(*f.frame), QStringList({"day2.qd", "pers.qd"}));
    // The file that is not there is named in the message for a missing file.
    QCOMPARE(f.ask->messages.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(f.ask->messages[0])
                .startsWith(QStringLiteral("/export/new.qd\nCannot find this file.")));
}

void SingleInstanceTest::requestsOfALaterStartReachTheFrame() {
    FrameFixture f;
    TempDir folderDir;
    const std::string folder = folderDir.Path().string();
    ::chmod(folder.c_str(), 0700);
    CInstanceClaim owner = ClaimInstance(folder, {InstanceRequestKind::kNewWindow, {}}, ::geteuid());
    QCOMPARE(owner.outcome, ClaimOutcome::kOwner);
    bool accepting = true;
    int handled = 0;
    CInstanceServer server(
        owner.ownership.listener.Get(), [&accepting] { return accepting; },
        [&](const CInstanceRequest& request) {
            ApplyInstanceRequest(*f.frame, request);
            ++handled;
        });

    SaveDietFile(f.dir / kLatin1Name, CDay());
    SaveDietFile(f.dir / "b.qd", CDay());
    const CInstanceRequest open{InstanceRequestKind::kOpenFiles,
                                {Bytes(f.dir / kLatin1Name), Bytes(f.dir / "b.qd")}};
    QCOMPARE(SendWhileServing(folder, open).outcome, ClaimOutcome::kHandedOver);
    QTRY_COMPARE(handled, 1);
    QCOMPARE(Titles(*f.frame), QStringList({QStringLiteral("\ufffd\ufffd-latin.qd"), "b.qd"}));

    QCOMPARE(SendWhileServing(folder, {InstanceRequestKind::kNewWindow, {}}).outcome,
             ClaimOutcome::kHandedOver);
    QTRY_COMPARE(handled, 2);
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{3});
    QCOMPARE(SendWhileServing(folder, {InstanceRequestKind::kBringForward, {}}).outcome,
             ClaimOutcome::kHandedOver);
    QTRY_COMPARE(handled, 3);
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{3});

    // While the program closes, a request is refused and its sender keeps asking until the
    // program has ended or, as here, the close was cancelled.
    accepting = false;
    auto sent = std::async(std::launch::async, [&] {
        return ClaimInstance(folder, open, ::geteuid(), {3000, 3000, 10}).outcome;
    });
    QTest::qWait(200);
    QCOMPARE(sent.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    QCOMPARE(handled, 3);
    accepting = true;
    QTRY_COMPARE(sent.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
    QCOMPARE(sent.get(), ClaimOutcome::kHandedOver);
    QTRY_COMPARE(handled, 4);

    // The frame is closing from the user's Exit until a Cancel.
    f.frame->ActiveDietWindow()->Document().SetModifiedFlag();
    f.prompts.saveChoices = {SaveChoice::kCancel};
    QVERIFY(!f.frame->close());
    QVERIFY(!f.frame->IsClosing());
}

void SingleInstanceTest::namesThatAreNotUtf8KeepTheirBytes() {
    FrameFixture f;
    const std::filesystem::path folder = f.dir / "dir\xe9";
    std::filesystem::create_directory(folder);
    SaveDietFile(folder / "x.qd", CDay());
    SaveDietFile(f.dir / kLatin1Name, CDay());

    // The command line, relative to the current folder.
    f.frame->Start(ParseCommandLine({"dir\xe9/x.qd"}));
    QCOMPARE(Titles(*f.frame), QStringList({"x.qd"}));
    QCOMPARE(PathToBytes(f.frame->ActiveDietWindow()->Document().PathName()), Bytes(folder / "x.qd"));
    QVERIFY(f.ask->messages.empty());

    // A drop: the URL's percent-encoded bytes.
    QMimeData dropped;
    dropped.setUrls({QUrl::fromEncoded(QByteArray("file://") +
                                       QByteArray::fromStdString(Bytes(f.dir.Path())).toPercentEncoding("/") +
                                       "/%FF%FE-latin.qd")});
    f.frame->OpenDroppedFiles(dropped);
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{2});
    QVERIFY(f.ask->messages.empty());

    // The same file again only comes forward.
    QCOMPARE(f.frame->OpenDocumentFile(PathFromBytes(Bytes(f.dir / kLatin1Name))),
             f.frame->ActiveDietWindow());
    QCOMPARE(f.frame->DietWindows().size(), std::size_t{2});

    // The recent-file list keeps the bytes in the settings and opens the file again from there.
    f.frame->DocManager().WriteRecentFiles();
    QCOMPARE(f.Settings().GetSettingText("Recent File List", "File1", ""), Bytes(f.dir / kLatin1Name));
    QVERIFY(
        f.frame->DocManager().RecentFiles().MenuText(0).endsWith(QStringLiteral("/\ufffd\ufffd-latin.qd")));
    f.Restart();
    f.frame->RunCommand(ID_FILE_MRU_FILE1);
    QCOMPARE(Titles(*f.frame), QStringList({QStringLiteral("\ufffd\ufffd-latin.qd")}));
    QVERIFY(f.ask->messages.empty());

    // Saved under such a name, the day is written to exactly that name.
    f.prompts.saveFile = PathFromBytes(Bytes(f.dir / "new\xe9.qd"));
    f.frame->RunCommand(ID_FILE_SAVE_AS);
    QVERIFY(std::filesystem::exists(f.dir / "new\xe9.qd"));
}

void SingleInstanceTest::aNameListedLossilyByTheDialogIsFoundAgain() {
    TempDir dir;
    std::filesystem::create_directory(dir / "dir\xe9");
    dir.Write(std::string("dir\xe9/") + kLatin1Name, "x");
    const std::string real = Bytes(dir / ("dir\xe9/" + kLatin1Name));
    // What the dialog's own listing makes of it.
    const QString listed = QString::fromUtf8(real.c_str());
    QVERIFY(listed.contains(QChar::ReplacementCharacter));
    QCOMPARE(PathToBytes(RepairListedPath(listed)), real);
    // A new name typed in such a folder keeps the folder's bytes.
    QCOMPARE(PathToBytes(RepairListedPath(QString::fromUtf8(Bytes(dir / "dir\xe9/new.qd").c_str()))),
             Bytes(dir / "dir\xe9/new.qd"));
    // Names that exist as chosen are left alone.
    QCOMPARE(RepairListedPath(QStringLiteral("/tmp/\ufffd-none.qd")), QStringLiteral("/tmp/\ufffd-none.qd"));
}

QTEST_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
