// The system's limits and options, and a file's.  Fixed values come from
// a table; the rest are asked of the kernel: resource limits, memory
// counts, the processors the caller may run on, a file system's longest
// name.
#include <errno.h>
#include <string.h>
#include <limits.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/sysinfo.h>
#include <tinyrt.h>
#include <unistd.h>

namespace {

constexpr long none = -1; // no such limit, or an option not offered

// What the kernel decides at run time.
enum : long {
    asked_arg_max = -100,
    asked_child_max,
    asked_open_max,
    asked_page_size,
    asked_processors,
    asked_phys_pages,
    asked_avphys_pages,
};

constexpr long system_values[] = {
    [_SC_ARG_MAX] = asked_arg_max,
    [_SC_CHILD_MAX] = asked_child_max,
    [_SC_CLK_TCK] = 100, // the kernel's USER_HZ, which times and /proc count in
    [_SC_NGROUPS_MAX] = NGROUPS_MAX,
    [_SC_OPEN_MAX] = asked_open_max,
    [_SC_STREAM_MAX] = asked_open_max, // every descriptor is a stream
    [_SC_TZNAME_MAX] = 6,
    [_SC_JOB_CONTROL] = _POSIX_JOB_CONTROL,
    [_SC_SAVED_IDS] = _POSIX_SAVED_IDS,
    [_SC_VERSION] = _POSIX_VERSION,
    [_SC_PAGESIZE] = asked_page_size,
    [_SC_LINE_MAX] = LINE_MAX,
    [_SC_HOST_NAME_MAX] = HOST_NAME_MAX,
    [_SC_LOGIN_NAME_MAX] = 256,
    [_SC_TTY_NAME_MAX] = TTY_NAME_MAX,
    [_SC_SYMLOOP_MAX] = 40,
    [_SC_IOV_MAX] = IOV_MAX,
    [_SC_NPROCESSORS_CONF] = asked_processors,
    [_SC_NPROCESSORS_ONLN] = asked_processors,
    [_SC_PHYS_PAGES] = asked_phys_pages,
    [_SC_AVPHYS_PAGES] = asked_avphys_pages,
    [_SC_RE_DUP_MAX] = 255,
    [_SC_GETPW_R_SIZE_MAX] = none,
    [_SC_GETGR_R_SIZE_MAX] = none,
    [_SC_THREADS] = none,
    [_SC_MONOTONIC_CLOCK] = _POSIX_VERSION,
    [_SC_TIMERS] = none,
    [_SC_2_VERSION] = _POSIX2_VERSION,
};

constexpr long file_values[] = {
    [_PC_LINK_MAX] = LINK_MAX,
    [_PC_MAX_CANON] = MAX_CANON,
    [_PC_MAX_INPUT] = MAX_INPUT,
    [_PC_NAME_MAX] = NAME_MAX, // replaced by the file system's own
    [_PC_PATH_MAX] = PATH_MAX,
    [_PC_PIPE_BUF] = PIPE_BUF,
    [_PC_CHOWN_RESTRICTED] = 1,
    [_PC_NO_TRUNC] = 1,
    [_PC_VDISABLE] = _POSIX_VDISABLE,
    [_PC_FILESIZEBITS] = 64,
    [_PC_SYMLINK_MAX] = none,
};

// A soft resource limit, LONG_MAX when it is larger (or unlimited).
long soft_limit(unsigned int resource)
{
    unsigned long long limit[2];
    if (kernel_prlimit64(0, resource, nullptr, limit) != 0)
        return none;
    return limit[0] > (unsigned long long)LONG_MAX ? LONG_MAX : (long)limit[0];
}

long processors()
{
    unsigned long mask[32];
    int bytes = kernel_sched_getaffinity(0, sizeof mask, mask);
    if (bytes < 0)
        return 1;
    long n = 0;
    for (int i = 0; i < bytes / 4; i++)
        n += __builtin_popcountl(mask[i]);
    return n;
}

long memory_pages(bool available)
{
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return none;
    unsigned long long bytes = (unsigned long long)(available ? info.freeram : info.totalram) *
                               (info.mem_unit ? info.mem_unit : 1);
    return (long)(bytes / rt_page_size);
}

} // namespace

extern "C" {

long sysconf(int name)
{
    if ((unsigned int)name >= sizeof system_values / sizeof *system_values) {
        errno = EINVAL;
        return -1;
    }
    switch (long value = system_values[name]) {
    case asked_arg_max: {
        // The kernel lets arguments and environment take a quarter of
        // the stack limit, and never less than ARG_MAX.
        long stack = soft_limit(RLIMIT_STACK);
        return stack / 4 > ARG_MAX ? stack / 4 : ARG_MAX;
    }
    case asked_child_max: {
        long children = soft_limit(RLIMIT_NPROC);
        return children == LONG_MAX ? none : children;
    }
    case asked_open_max:
        return soft_limit(RLIMIT_NOFILE);
    case asked_page_size:
        return (long)rt_page_size;
    case asked_processors:
        return processors();
    case asked_phys_pages:
    case asked_avphys_pages:
        return memory_pages(value == asked_avphys_pages);
    default:
        return value;
    }
}

// The file is asked about even where the answer is fixed, so that a
// missing file or a bad descriptor is reported.
static long file_value(int asked, const struct statfs &fs, int name)
{
    if (asked != 0)
        return -1;
    if ((unsigned int)name >= sizeof file_values / sizeof *file_values) {
        errno = EINVAL;
        return -1;
    }
    return name == _PC_NAME_MAX ? (long)fs.f_namelen : file_values[name];
}

long fpathconf(int fd, int name)
{
    struct statfs fs;
    return file_value(fstatfs(fd, &fs), fs, name);
}

long pathconf(const char *path, int name)
{
    struct statfs fs;
    return file_value(statfs(path, &fs), fs, name);
}

int getpagesize(void) { return (int)rt_page_size; }

// The one string: where the standard utilities are.
size_t confstr(int name, char *buffer, size_t size)
{
    static constexpr char path[] = "/bin:/usr/bin";
    if (name != _CS_PATH) {
        errno = EINVAL;
        return 0;
    }
    if (size > 0) {
        size_t n = size < sizeof path ? size - 1 : sizeof path - 1;
        memcpy(buffer, path, n);
        buffer[n] = 0;
    }
    return sizeof path;
}

}
