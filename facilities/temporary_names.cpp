// Files and folders of new names.  The six X's at the end of the template
// become letters and digits from the kernel's random bytes, and the
// object is created with O_EXCL (mkdir never takes over a name either),
// so a name someone else made first only means another try.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>

namespace {

constexpr size_t random_length = 6;
constexpr int attempts = 100;
constexpr char symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
static_assert(sizeof symbols - 1 == 62);

// Where the X's begin, or null (EINVAL) when there are not six.
char *random_part(char *name)
{
    size_t n = strlen(name);
    if (n < random_length || strcmp(name + n - random_length, "XXXXXX") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    return name + n - random_length;
}

bool fill_random(char *at)
{
    unsigned char bytes[random_length];
    ssize_t n;
    while ((n = getrandom(bytes, sizeof bytes, 0)) < 0 && errno == EINTR)
        ;
    if (n != (ssize_t)sizeof bytes)
        return false;
    for (size_t i = 0; i < random_length; i++)
        at[i] = symbols[bytes[i] % (sizeof symbols - 1)];
    return true;
}

// Tries names until create succeeds or fails for another reason than a
// name already taken; the template keeps the last name tried.
int make_unique(char *name, int (*create)(const char *, int), int flags)
{
    char *at = random_part(name);
    if (!at)
        return -1;
    for (int i = 0; i < attempts; i++) {
        if (!fill_random(at))
            return -1;
        int result = create(name, flags);
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1; // EEXIST from the last try
}

int create_file(const char *name, int flags)
{
    return open(name, (flags & ~O_ACCMODE) | O_RDWR | O_CREAT | O_EXCL, 0600);
}

int create_folder(const char *name, int)
{
    return mkdir(name, 0700);
}

// Nothing is made: the name only has to be free, which another process
// can change before the caller uses it.
int name_is_free(const char *name, int)
{
    struct stat st;
    if (lstat(name, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return errno == ENOENT ? 0 : -1;
}

} // namespace

extern "C" {

int mkostemp(char *template_name, int flags)
{
    return make_unique(template_name, create_file, flags);
}

int mkstemp(char *template_name)
{
    return make_unique(template_name, create_file, 0);
}

char *mkdtemp(char *template_name)
{
    return make_unique(template_name, create_folder, 0) == 0 ? template_name : nullptr;
}

char *mktemp(char *template_name)
{
    if (make_unique(template_name, name_is_free, 0) != 0)
        *template_name = 0;
    return template_name;
}

}
