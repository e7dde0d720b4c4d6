#include "gui/app/Application.h"

#include "gui/app/CommandLine.h"
#include "gui/app/MainFrame.h"
#include "gui/app/QtAskUser.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/StartupBanner.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/shell/AppContext.h"

#include <QApplication>
#include <QFileInfo>

namespace zel {

int RunApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    CStartupRequest request = ParseCommandLine(arguments);
    // A file for a program that already runs opens there.
    if (request.action == StartupAction::kOpenFile &&
        SendToRunningInstance(QFileInfo(request.fileName).absoluteFilePath()))
        return 0;

    CQtDocumentPrompts prompts;
    CAppContext context(
        CAppPaths::Default(), [](CAnalysisGoals&) { return std::make_unique<CQtAskUser>(); }, prompts);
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
