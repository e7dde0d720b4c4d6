#pragma once
// Finding and opening the backup module: next to the program (its build folder) or in the
// program's library folder of an installed tree, as the print module.
#include "gui/backup/BackupSupport.h"

#include <QStringList>

class QWidget;

namespace zel {

// The run's backup support, opened at the first call; nullptr when the module cannot be opened,
// after telling the user why (parent owns the message).
IBackupSupport* BackupSupport(QWidget* parent);

// The module's file name and the folders searched for it, in order.
QString BackupModuleFileName();
QStringList BackupModuleFolders();
// Opens the module from the first folder that holds it; nullptr with the reason in `error`.
IBackupSupport* OpenBackupModule(const QStringList& folders, QString& error);
// A backup support to use instead of opening the module (programs that link it, such as tests);
// nullptr goes back to opening the module.
void UseBackupSupport(IBackupSupport* support);

} // namespace zel
