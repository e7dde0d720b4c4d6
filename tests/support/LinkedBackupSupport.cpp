// Test programs link the backup module rather than look for it next to themselves, and hand it to
// the program's code before any test runs.
#include "gui/backup/BackupModule.h"

namespace {

const bool kBackupSupportLinked = (zel::UseBackupSupport(zel_backup_support()), true);

} // namespace
