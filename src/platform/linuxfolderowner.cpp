#include "platform/folderowner.h"

#include <QFile>

#include <cstring>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Debian gives each user a group of the user's own name with no other members, and then a umask that lets the
// group write: such a group is the user alone.
bool isPrivateGroup(gid_t groupId, uid_t userId)
{
    const passwd* user = getpwuid(userId);
    const group* owners = getgrgid(groupId);
    return user && owners && user->pw_gid == groupId && std::strcmp(user->pw_name, owners->gr_name) == 0
        && (!owners->gr_mem || !owners->gr_mem[0]);
}

} // namespace

bool belongsToUserAlone(const QString& folder)
{
    struct stat status
    { };
    if (stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    const uid_t user = geteuid();
    if (status.st_uid != user || (status.st_mode & S_IWOTH))
        return false;
    return !(status.st_mode & S_IWGRP) || isPrivateGroup(status.st_gid, user);
}
