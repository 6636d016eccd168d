// System V IPC beside the direct entry points: semctl's optional fourth
// argument, semop over the one operation call the kernel has here (with
// a 64-bit time-out record), and ftok.
#include <stdarg.h>
#include <sys/sem.h>
#include <sys/stat.h>

namespace {

struct kernel_timespec64 {
    long long seconds;
    long long nanoseconds;
};

} // namespace

extern "C" {

int kernel_semctl(int id, int number, int command, unsigned long argument);
int kernel_semtimedop_time64(int id, struct sembuf *operations, size_t count,
                             const kernel_timespec64 *timeout);

// The fourth argument is a union of an int and pointers, all one word
// here: passed on as that word whatever the command.
int semctl(int id, int number, int command, ...)
{
    va_list args;
    va_start(args, command);
    unsigned long argument = va_arg(args, unsigned long);
    va_end(args);
    return kernel_semctl(id, number, command, argument);
}

int semtimedop(int id, struct sembuf *operations, size_t count, const struct timespec *timeout)
{
    kernel_timespec64 wide;
    if (timeout) {
        wide.seconds = timeout->tv_sec;
        wide.nanoseconds = timeout->tv_nsec;
    }
    return kernel_semtimedop_time64(id, operations, count, timeout ? &wide : nullptr);
}

int semop(int id, struct sembuf *operations, size_t count)
{
    return kernel_semtimedop_time64(id, operations, count, nullptr);
}

key_t ftok(const char *path, int id)
{
    struct stat st;
    if (stat(path, &st) != 0)
        return -1;
    return (key_t)((st.st_ino & 0xffff) | ((st.st_dev & 0xff) << 16) | ((unsigned long)(id & 0xff) << 24));
}

}
