// Account lookups: the superuser and its group, as constant records.
// The password fields say "x", the mark for a password kept elsewhere:
// an empty field would read as "no password needed".
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <string.h>

namespace {

constexpr char root_name[] = "root";

constexpr char *text(const char *s) { return const_cast<char *>(s); }

constexpr char *no_members[] = {nullptr};

constexpr passwd root_user = {
    text(root_name), text("x"), 0, 0, text(root_name), text("/"), text("/bin/sh"),
};

constexpr group root_group = {
    text(root_name), text("x"), 0, const_cast<char **>(no_members),
};

void *found(const void *record, bool match)
{
    if (match)
        return const_cast<void *>(record);
    errno = ENOENT;
    return nullptr;
}

} // namespace

extern "C" {

passwd *getpwuid(uid_t uid) { return static_cast<passwd *>(found(&root_user, uid == 0)); }

passwd *getpwnam(const char *name)
{
    return static_cast<passwd *>(found(&root_user, strcmp(name, root_name) == 0));
}

group *getgrgid(gid_t gid) { return static_cast<group *>(found(&root_group, gid == 0)); }

group *getgrnam(const char *name)
{
    return static_cast<group *>(found(&root_group, strcmp(name, root_name) == 0));
}

} // extern "C"
