#pragma once
// The folder that holds the single-instance socket and lock: one only its user can enter, so no
// other local user can listen in the user's place or plant a link there.
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zel {

enum class FolderCheck {
    kPrivate,      // a real folder of the user's, closed to everybody else
    kMissing,      // nothing there
    kNotAFolder,   // a file, a socket or a link (links are never followed)
    kForeignOwner, // somebody else's
    kOpenToOthers, // the user's, but with group or other permission bits
    kUnreadable,   // lstat failed for another reason
};

// Looks at the path itself with lstat.
FolderCheck CheckPrivateFolder(const std::string& path, uid_t uid);
// Why a folder cannot serve, for the message on standard error.
std::string DescribeFolderCheck(FolderCheck check, const std::string& path);

struct CInstanceFolder {
    std::optional<std::string> path; // nullopt when no safe place exists
    std::string problem;             // why not, when path is nullopt
};

// The first of `runtimeDirs` that is private (the value of XDG_RUNTIME_DIR, then the session's
// /run/user/<uid>, so a start from su or cron finds the desktop session's program); otherwise the
// folder velmora-zel-<uid> inside `fallbackBase`, created with mode 0700 when missing and refused
// unless private.
CInstanceFolder FindInstanceFolder(const std::vector<std::string>& runtimeDirs,
                                   const std::string& fallbackBase, uid_t uid);

} // namespace zel
