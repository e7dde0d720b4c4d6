#pragma once
// The messages a user sees when a diet file cannot be opened or saved.
#include "core/common/FileError.h"

#include <QString>

namespace zel {

// "Unexpected file format." for content that is no day, the "Cannot find this file." text for a
// missing file, otherwise "Failed to open document."; the file's name follows on its own line.
QString OpenFailureMessage(const FileError& error, const QString& path);
// "Destination disk drive is full.", the read-only text, the read-only folder question (which
// offers Save As), otherwise "Failed to save document.".
QString SaveFailureMessage(const FileError& error, const QString& path);

} // namespace zel
