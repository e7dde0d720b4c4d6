/*
 * Picks the folder for the single-instance socket and lock, and words the reason when none will
 * do. FindInstanceFolder puts each candidate through CheckPrivateFolder and takes the first that
 * passes, then falls back to a folder it creates itself. Only a refusal of that fallback is
 * reported; a rejected runtime folder is passed over silently.
 */
#include "core/instance/PrivateFolder.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace zel {

FolderCheck CheckPrivateFolder(const std::string& path, uid_t uid) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? FolderCheck::kMissing : FolderCheck::kUnreadable;
    // The owner is tested before the type, so kNotAFolder always means something the user owns.
    // The replacement of an old socket in FindInstanceFolder relies on this order.
    if (info.st_uid != uid)
        return FolderCheck::kForeignOwner;
    if (!S_ISDIR(info.st_mode))
        return FolderCheck::kNotAFolder;
    // Any single group or other bit is enough to refuse: 0700 passes, 0710 does not.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return FolderCheck::kOpenToOthers;
    return FolderCheck::kPrivate;
}

std::string DescribeFolderCheck(FolderCheck check, const std::string& path) {
    switch (check) {
    case FolderCheck::kPrivate:
        return path + " is private";
    case FolderCheck::kMissing:
        return path + " does not exist";
    case FolderCheck::kNotAFolder:
        return path + " is not a folder (or is a link)";
    case FolderCheck::kForeignOwner:
        return path + " belongs to another user";
    case FolderCheck::kOpenToOthers:
        return path + " is open to other users";
    case FolderCheck::kUnreadable:
        break;
    }
    return path + " cannot be examined";
}

CInstanceFolder FindInstanceFolder(const std::vector<std::string>& runtimeDirs,
                                   const std::string& fallbackBase, uid_t uid) {
    for (const std::string& dir : runtimeDirs)
        if (!dir.empty() && CheckPrivateFolder(dir, uid) == FolderCheck::kPrivate)
            return {dir, {}};
    const std::string fallback = fallbackBase + "/velmora-zel-" + std::to_string(uid);
    // An existing name is no failure here, since the check below judges whatever stands there.
    if (::mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST)
        return {std::nullopt, fallback + " cannot be created: " + std::strerror(errno)};
    FolderCheck check = CheckPrivateFolder(fallback, uid);
    // Earlier versions put their socket itself under this name: the user's own goes.
    struct stat info {};
    // Only a socket is removed; a plain file or a link stays and is refused. The new folder is
    // checked again like any other, and if a step fails the earlier result stands.
    if (check == FolderCheck::kNotAFolder && ::lstat(fallback.c_str(), &info) == 0 &&
        S_ISSOCK(info.st_mode) && ::unlink(fallback.c_str()) == 0 && ::mkdir(fallback.c_str(), 0700) == 0)
        check = CheckPrivateFolder(fallback, uid);
    if (check != FolderCheck::kPrivate)
        return {std::nullopt, DescribeFolderCheck(check, fallback)};
    return {fallback, {}};
}

} // namespace zel
