#include "gui/app/Application.h"

#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "core/common/Settings.h"
#include "gui/app/CommandLine.h"
#include "gui/app/MainFrame.h"
#include "gui/app/ProgramOptions.h"
#include "gui/app/QtAskUser.h"
#include "gui/app/Screenshots.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/StartupBanner.h"
#include "gui/common/ModalRunner.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/shell/AppContext.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace zel {

namespace {

constexpr int kExitUsage = 2;

// --help, --version and bad options end the run before the main window; nullopt to go on.
std::optional<int> AnswerWithoutWindow(const CProgramOptions& options) {
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "zel: %s\nTry 'zel --help' for more information.\n", qPrintable(options.error));
        return kExitUsage;
    }
    if (options.help || options.version) {
        std::fputs(qPrintable(options.help ? HelpText() : VersionText()), stdout);
        return 0;
    }
    return std::nullopt;
}

std::filesystem::path ChosenDataFolder(const CProgramOptions& options) {
    switch (options.dataFolder) {
    case DataFolderChoice::kXdg:
        return XdgDataFolder();
    case DataFolderChoice::kExplicit:
        return ExplicitDataFolder(QFile::encodeName(options.dataDir).toStdString());
    case DataFolderChoice::kWorkingFolder:
        break;
    }
    return WorkingDataFolder();
}

} // namespace

int RunApplication(int argc, char** argv) {
    // Help, version and bad options need no display, so they are answered before Qt starts. Qt's
    // own options (with one minus: -platform, -style) end this first reading.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    const CProgramOptions early = TakeProgramOptions(raw);
    if (std::optional<int> status = AnswerWithoutWindow(early))
        return *status;
    if (!early.screenshotDir.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zel"));
    QApplication::setApplicationVersion(QStringLiteral(ZEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Zel"));

    // Qt has taken its own options (-platform and the like) out of the arguments by now.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const CProgramOptions options = TakeProgramOptions(arguments);
    if (std::optional<int> status = AnswerWithoutWindow(options))
        return *status;
    if (!options.screenshotDir.isEmpty())
        return RunScreenshots(options.screenshotDir);

    std::filesystem::path dataFolder;
    try {
        dataFolder = ChosenDataFolder(options);
    } catch (const FileError& error) {
        std::fprintf(stderr, "zel: %s\n", error.what());
        // Started from the menu there is no terminal to read, so the reason is shown as well.
        if (options.dataFolder == DataFolderChoice::kXdg)
            ShowMessageBox(nullptr, QStringLiteral("The data folder cannot be used.\n%1")
                                        .arg(QString::fromStdString(error.what())));
        return kExitUsage;
    }

    CStartupRequest request = ParseCommandLine(options.rest);
    // A file for a program that already runs opens there.
    if (request.action == StartupAction::kOpenFile &&
        SendToRunningInstance(QFileInfo(request.fileName).absoluteFilePath()))
        return 0;

    CQtDocumentPrompts prompts;
    CAppContext context(
        CAppPaths{DefaultSettingsPath(), dataFolder},
        [](CAnalysisGoals&) { return std::make_unique<CQtAskUser>(); }, prompts);
    CMainFrame frame(context);
    CInstanceServer server;
    QObject::connect(&server, &CInstanceServer::openRequested, &frame, [&frame](const QString& path) {
        frame.OpenDocumentFile(path);
        frame.activateWindow();
        frame.raise();
    });
    server.listen();

    frame.showMaximized();
    if (!frame.isMinimized() && request.action == StartupAction::kNewDay)
        (new CStartupBanner(&frame))->start();
    frame.Start(request);
    return app.exec();
}

} // namespace zel
