#pragma once
// The door to the backup module, found and opened as every private module (gui/common/PrivateModule.h).
#include "gui/backup/BackupSupport.h"

#include <QStringList>

class QWidget;

namespace zel {

// The run's backup support, opened at the first call; nullptr when the module cannot be opened,
// after telling the user why (parent owns the message).
IBackupSupport* BackupSupport(QWidget* parent);

// The module's file name; it is looked for in PrivateModuleFolders() (gui/common/PrivateModule.h).
QString BackupModuleFileName();
// Opens the module from the first folder that holds it; nullptr with the reason in `error`.
IBackupSupport* OpenBackupModule(const QStringList& folders, QString& error);
// A backup support to use instead of opening the module (programs that link it, such as tests);
// nullptr goes back to opening the module.
void UseBackupSupport(IBackupSupport* support);

} // namespace zel
