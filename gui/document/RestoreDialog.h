#pragma once
// The question before a restore: which files the archive would add and which it would replace,
// and whether the settings (ZEL.INI) go back as well.
#include <QString>

class QWidget;

namespace zel {

class CRestorePlan;

// True on OK; withSettings then tells whether "Also restore settings" was ticked.
bool RunRestoreDialog(QWidget* parent, const CRestorePlan& plan, const QString& archive, bool& withSettings);

} // namespace zel
