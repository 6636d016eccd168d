// System V IPC beside the direct entry points: semctl's optional fourth
// argument, semop and semtimedop through the IPC multiplexer (the direct
// call this kernel has for them takes a 64-bit time record; the
// multiplexer's takes this library's own), and ftok.
#include <stdarg.h>
#include <sys/sem.h>
#include <sys/stat.h>

namespace {

// The multiplexer's operation numbers.
constexpr unsigned int ipc_semop = 1, ipc_semtimedop = 4;

} // namespace

extern "C" {

int kernel_semctl(int id, int number, int command, unsigned long argument);
int kernel_ipc(unsigned int call, int first, unsigned long second, unsigned long third, void *pointer,
               const void *fifth);

// The fourth argument is a union, which this machine passes by its
// address; the word inside it goes to the kernel.  Only the commands
// that take it read it: with the others the caller passes nothing.
int semctl(int id, int number, int command, ...)
{
    union word {
        int value;
        void *pointer;
    };
    word argument{};
    switch (command & 0xff) {
    case SETVAL:
    case GETALL:
    case SETALL:
    case IPC_STAT:
    case IPC_SET:
    case IPC_INFO:
    case SEM_INFO:
    case SEM_STAT:
    case SEM_STAT_ANY:
        va_list args;
        va_start(args, command);
        argument = va_arg(args, word);
        va_end(args);
    }
    return kernel_semctl(id, number, command, (unsigned long)argument.pointer);
}

int semtimedop(int id, struct sembuf *operations, size_t count, const struct timespec *timeout)
{
    return kernel_ipc(ipc_semtimedop, id, count, 0, operations, timeout);
}

int semop(int id, struct sembuf *operations, size_t count)
{
    return kernel_ipc(ipc_semop, id, count, 0, operations, nullptr);
}

key_t ftok(const char *path, int id)
{
    struct stat st;
    if (stat(path, &st) != 0)
        return -1;
    return (key_t)((st.st_ino & 0xffff) | ((st.st_dev & 0xff) << 16) | ((unsigned long)(id & 0xff) << 24));
}

}
