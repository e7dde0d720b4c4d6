#include "gui/app/Application.h"

#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "core/common/PathText.h"
#include "core/common/Settings.h"
#include "core/diet/RecoveryFile.h"
#include "core/instance/InstanceChannel.h"
#include "gui/app/CommandLine.h"
#include "gui/app/FirstPaint.h"
#include "gui/app/FontPreload.h"
#include "gui/app/MainFrame.h"
#include "gui/app/PdfExportRun.h"
#include "gui/app/ProgramOptions.h"
#include "gui/app/QtAskUser.h"
#include "gui/app/Screenshots.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/StartupBanner.h"
#include "gui/common/Icons.h"
#include "gui/common/ModalRunner.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/shell/AppContext.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <system_error>

namespace zel {

namespace {

constexpr int kExitUsage = 2;

// --help, --version and bad options end the run before the main window; nullopt to go on.
std::optional<int> AnswerWithoutWindow(const CProgramOptions& options) {
    if (!options.error.empty()) {
        std::cerr << "zel: " << options.error << "\nTry 'zel --help' for more information.\n";
        return kExitUsage;
    }
    if (options.help || options.version) {
        std::fputs(options.help ? HelpText() : VersionText(), stdout);
        return 0;
    }
    return std::nullopt;
}

// The data folder of the options, made when missing; the working folder as an absolute path, so
// the About box and the file dialogs can name it.
std::filesystem::path ChosenDataFolder(const CProgramOptions& options) {
    std::filesystem::path folder =
        ResolveDataFolder(options.dataDir, options.dataFolder == DataFolderChoice::kXdg);
    CreateDataFolder(folder);
    std::error_code ec;
    folder = std::filesystem::absolute(folder.empty() ? std::filesystem::path(".") : folder, ec);
    return ec ? std::filesystem::path(".") : folder.lexically_normal();
}

// The request for a running program; the file names become absolute here, for both ends.
CInstanceRequest HandOverRequest(CStartupRequest& request) {
    for (std::string& file : request.files)
        if (std::string absolute = AbsolutePath(file); !absolute.empty())
            file = std::move(absolute);
    switch (request.action) {
    case StartupAction::kOpenFiles:
        return {InstanceRequestKind::kOpenFiles, request.files};
    case StartupAction::kWait:
        return {InstanceRequestKind::kBringForward, {}};
    case StartupAction::kNewDay:
        break;
    }
    return {InstanceRequestKind::kNewWindow, {}};
}

} // namespace

int RunApplication(int argc, char** argv) {
    // Help, version and bad options need no display, so they are answered before Qt starts. Qt's
    // own options (with one minus: -platform, -style) end this first reading.
    const CProgramOptions early = TakeProgramOptions(ArgumentBytes(argc, argv));
    if (std::optional<int> status = AnswerWithoutWindow(early))
        return *status;
    if (!early.screenshotDir.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An export shows nothing, so it needs no display whatever the session has.
    if (early.exportPdf)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // A window is coming: its fonts' configuration is read while Qt connects to the display.
    if (early.screenshotDir.empty() && !early.exportPdf)
        StartFontPreload();

    // Qt takes its own options out of argv; what remains is ours, as bytes.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zel"));
    QApplication::setApplicationVersion(QStringLiteral(ZEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Zel"));

    const CProgramOptions options = TakeProgramOptions(ArgumentBytes(argc, argv));
    if (std::optional<int> status = AnswerWithoutWindow(options))
        return *status;
    if (!options.screenshotDir.empty())
        return RunScreenshots(QString::fromLocal8Bit(options.screenshotDir));
    if (options.exportPdf)
        return RunPdfExport(options);

    std::filesystem::path dataFolder;
    try {
        dataFolder = ChosenDataFolder(options);
    } catch (const FileError& error) {
        std::cerr << "zel: " << error.what() << '\n';
        // Started from the menu there is no terminal to read, so the reason is shown as well.
        if (options.dataFolder == DataFolderChoice::kXdg)
            ShowMessageBox(nullptr, QStringLiteral("The data folder cannot be used.\n%1")
                                        .arg(QString::fromStdString(error.what())));
        return kExitUsage;
    }

    CStartupRequest request = ParseCommandLine(options.rest);
    // Decided before anything reads the user's files: only the owner of the channel does. The
    // claim lives to the end, so the lock goes only after the files are written at exit.
    const CInstanceClaim claim = ClaimUserInstance(HandOverRequest(request));
    switch (claim.outcome) {
    case ClaimOutcome::kHandedOver:
        return 0;
    case ClaimOutcome::kNoAnswer:
        std::cerr << "zel: " << claim.problem << '\n';
        return 1;
    case ClaimOutcome::kAlone:
        std::cerr << "zel: " << claim.problem << "; running without single-instance\n";
        break;
    case ClaimOutcome::kOwner:
        break;
    }

    CQtDocumentPrompts prompts;
    CAppContext context(
        CAppPaths{DefaultSettingsPath(), dataFolder, DefaultRecoveryFolder()},
        [](CAnalysisGoals&) { return std::make_unique<CQtAskUser>(); }, prompts);
    CMainFrame frame(context);
    std::unique_ptr<CInstanceServer> server;
    if (claim.outcome == ClaimOutcome::kOwner)
        server = std::make_unique<CInstanceServer>(
            claim.ownership.listener.Get(), [&frame] { return !frame.IsClosing(); },
            [&frame](const CInstanceRequest& handed) { ApplyInstanceRequest(frame, handed); });

    frame.showMaximized();
    // The window system takes the program's picture in every size there is (up to 256 pixels,
    // decoded and sent whole), which would delay the first paint; a minimized window is shown
    // by its picture alone, so it gets it at once.
    if (frame.isMinimized())
        frame.setWindowIcon(ProgramIcon());
    else
        CallAfterFirstPaint(frame, [&frame] { frame.setWindowIcon(ProgramIcon()); });
    // The banner stands in front of the window, so it waits for the window's first picture.
    if (!frame.isMinimized() && request.action == StartupAction::kNewDay)
        CallAfterFirstPaint(frame, [&frame] { (new CStartupBanner(&frame))->start(); });
    // For start-up measurements (bench/startup): leave as soon as the first picture is painted,
    // without writing or tidying anything, so a profile ends there.
    if (!qEnvironmentVariableIsEmpty("ZEL_QUIT_AT_FIRST_PAINT"))
        CallAfterFirstPaint(frame, [] { std::_Exit(0); });
    frame.Start(request);
    return app.exec();
}

} // namespace zel
