#include "gui/app/Application.h"

#include "core/common/PathText.h"
#include "core/instance/InstanceChannel.h"
#include "gui/app/CommandLine.h"
#include "gui/app/FirstPaint.h"
#include "gui/app/MainFrame.h"
#include "gui/app/QtAskUser.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/StartupBanner.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/shell/AppContext.h"

#include <QApplication>

#include <iostream>

namespace zel {

namespace {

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
    // Qt takes its own options out of argv; what remains is ours, as bytes.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));

    CStartupRequest request = ParseCommandLine(ArgumentBytes(argc, argv));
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
        CAppPaths::Default(), [](CAnalysisGoals&) { return std::make_unique<CQtAskUser>(); }, prompts);
    CMainFrame frame(context);
    std::unique_ptr<CInstanceServer> server;
    if (claim.outcome == ClaimOutcome::kOwner)
        server = std::make_unique<CInstanceServer>(
            claim.ownership.listener.Get(), [&frame] { return !frame.IsClosing(); },
            [&frame](const CInstanceRequest& handed) { ApplyInstanceRequest(frame, handed); });

    frame.showMaximized();
    // The banner stands in front of the window, so it waits for the window's first picture.
    if (!frame.isMinimized() && request.action == StartupAction::kNewDay)
        CallAfterFirstPaint(frame, [&frame] { (new CStartupBanner(&frame))->start(); });
    frame.Start(request);
    return app.exec();
}

} // namespace zel
