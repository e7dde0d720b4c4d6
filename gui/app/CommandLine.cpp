#include "gui/app/CommandLine.h"

namespace zel {

CStartupRequest ParseCommandLine(const QStringList& arguments) {
    CStartupRequest request;
    const QString line = arguments.join(QLatin1Char(' '));
    if (line.isEmpty())
        return request;
    if (line.size() >= 2 && (line[0] == QLatin1Char('-') || line[0] == QLatin1Char('/')) &&
        (line[1] == QLatin1Char('e') || line[1] == QLatin1Char('E'))) {
        request.action = StartupAction::kWait;
        return request;
    }
    request.action = StartupAction::kOpenFile;
    request.fileName = line;
    return request;
}

} // namespace zel
