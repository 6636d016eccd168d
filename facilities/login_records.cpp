// Login records: the utmp file read and written one 384-byte record at
// a time through a descriptor.  The record last read stays in a static
// record; pututxline looks at it first, so that a record found with
// getutxid is written over in place.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <utmpx.h>

static_assert(sizeof(struct utmpx) == 384);

namespace {

int records_fd = -1;
char *records_path; // null: /var/run/utmp
bool have_record;   // login_record holds the record just before the offset
struct utmpx login_record;

int open_records()
{
    if (records_fd < 0) {
        const char *path = records_path ? records_path : UTMPX_FILE;
        records_fd = open(path, O_RDWR | O_CLOEXEC);
        if (records_fd < 0)
            records_fd = open(path, O_RDONLY | O_CLOEXEC);
        have_record = false;
    }
    return records_fd;
}

bool read_record()
{
    have_record = open_records() >= 0 &&
                  read(records_fd, &login_record, sizeof login_record) == (ssize_t)sizeof login_record;
    return have_record;
}

bool same_text(const char *a, const char *b, size_t size) { return strncmp(a, b, size) == 0; }

bool matches_id(const struct utmpx &entry, const struct utmpx &wanted)
{
    switch (wanted.ut_type) {
    case RUN_LVL:
    case BOOT_TIME:
    case NEW_TIME:
    case OLD_TIME:
        return entry.ut_type == wanted.ut_type;
    case INIT_PROCESS:
    case LOGIN_PROCESS:
    case USER_PROCESS:
    case DEAD_PROCESS:
        return entry.ut_type >= INIT_PROCESS && entry.ut_type <= DEAD_PROCESS &&
               same_text(entry.ut_id, wanted.ut_id, sizeof entry.ut_id);
    default:
        return false;
    }
}

bool matches_line(const struct utmpx &entry, const struct utmpx &wanted)
{
    return (entry.ut_type == LOGIN_PROCESS || entry.ut_type == USER_PROCESS) &&
           same_text(entry.ut_line, wanted.ut_line, sizeof entry.ut_line);
}

struct utmpx *search(const struct utmpx *wanted, bool (*matches)(const struct utmpx &, const struct utmpx &))
{
    while (read_record())
        if (matches(login_record, *wanted))
            return &login_record;
    return nullptr;
}

} // namespace

extern "C" {

void setutxent(void)
{
    if (records_fd >= 0)
        lseek(records_fd, 0, SEEK_SET);
    have_record = false;
}

void endutxent(void)
{
    if (records_fd >= 0)
        close(records_fd);
    records_fd = -1;
    have_record = false;
}

struct utmpx *getutxent(void) { return read_record() ? &login_record : nullptr; }

struct utmpx *getutxid(const struct utmpx *ut)
{
    if (ut->ut_type < RUN_LVL || ut->ut_type > DEAD_PROCESS) {
        errno = EINVAL;
        return nullptr;
    }
    return search(ut, matches_id);
}

struct utmpx *getutxline(const struct utmpx *ut) { return search(ut, matches_line); }

struct utmpx *pututxline(const struct utmpx *ut)
{
    struct utmpx copy = *ut; // ut may be the static record itself
    if (open_records() < 0)
        return nullptr;
    off_t at = -1;
    if ((have_record && matches_id(login_record, copy)) || search(&copy, matches_id))
        at = lseek(records_fd, -(off_t)sizeof copy, SEEK_CUR);
    else
        at = lseek(records_fd, 0, SEEK_END);
    if (at < 0)
        return nullptr;
    // A file cut off in the middle of a record is written from a whole
    // record on.
    at -= at % (off_t)sizeof copy;
    if (pwrite(records_fd, &copy, sizeof copy, at) != (ssize_t)sizeof copy)
        return nullptr;
    lseek(records_fd, at + (off_t)sizeof copy, SEEK_SET);
    login_record = copy;
    have_record = true;
    return &login_record;
}

int utmpxname(const char *file)
{
    char *copy = strdup(file);
    if (!copy) {
        errno = ENOMEM;
        return -1;
    }
    endutxent();
    free(records_path);
    records_path = copy;
    return 0;
}

void updwtmpx(const char *file, const struct utmpx *ut)
{
    int fd = open(file, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return;
    write(fd, ut, sizeof *ut);
    close(fd);
}

}

// The older names are the same functions: struct utmp is struct utmpx.
asm(R"(
    .macro same_function name, as
    .globl \name
    .type \name, @function
    .set \name, \as
    .endm
    same_function setutent, setutxent
    same_function endutent, endutxent
    same_function getutent, getutxent
    same_function getutid, getutxid
    same_function getutline, getutxline
    same_function pututline, pututxline
    same_function utmpname, utmpxname
    same_function updwtmp, updwtmpx
    .purgem same_function
)");
