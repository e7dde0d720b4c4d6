#pragma once
// The question before a restore: which files the archive would add and which it would replace,
// and whether the settings (ZEL.INI) go back as well.
#include "core/backup/BackupRestore.h"

#include <QString>

#include <vector>

class QWidget;

namespace zel {

// True on OK; withSettings then tells whether "Also restore settings" was ticked.
bool RunRestoreDialog(QWidget* parent, const std::vector<CRestoreItem>& items, const QString& archive,
                      bool& withSettings);

} // namespace zel
