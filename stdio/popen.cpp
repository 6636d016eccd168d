// popen and pclose: a shell (/bin/sh -c) on the other end of a pipe.  The
// child's end becomes its standard input or output; the caller's end is
// closed across exec, so that no other child holds it open.  Each child
// closes the streams of the earlier popen calls still open, as POSIX
// asks, and pclose waits for the one its stream belongs to, which a table
// of (descriptor, process) records on the heap remembers.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct piped {
    int fd;
    pid_t pid;
};

piped *children;
unsigned int child_count, child_room;

bool make_room()
{
    if (child_count < child_room)
        return true;
    unsigned int room = child_room ? 2 * child_room : 4;
    void *grown = realloc(children, room * sizeof *children);
    if (!grown) {
        errno = ENOMEM;
        return false;
    }
    children = (piped *)grown;
    child_room = room;
    return true;
}

} // namespace

extern "C" {

// mode "r" reads what the command writes, "w" writes what it reads; an
// e after it is accepted (the caller's end is closed across exec anyway).
FILE *popen(const char *command, const char *mode)
{
    bool reading = mode[0] == 'r';
    if ((!reading && mode[0] != 'w') || (mode[1] && (mode[1] != 'e' || mode[2]))) {
        errno = EINVAL;
        return nullptr;
    }
    int ends[2];
    if (!make_room() || pipe(ends) != 0)
        return nullptr;
    int mine = ends[reading ? 0 : 1], theirs = ends[reading ? 1 : 0];
    pid_t pid = fork();
    if (pid == 0) {
        int target = reading ? 1 : 0;
        for (unsigned int i = 0; i < child_count; i++)
            close(children[i].fd);
        close(mine);
        if (theirs != target) {
            dup2(theirs, target);
            close(theirs);
        }
        char *argv[] = {const_cast<char *>("sh"), const_cast<char *>("-c"), const_cast<char *>(command),
                        nullptr};
        execve("/bin/sh", argv, environ);
        _exit(127);
    }
    close(theirs);
    if (pid < 0) {
        int saved = errno;
        close(mine);
        errno = saved;
        return nullptr;
    }
    fcntl(mine, F_SETFD, FD_CLOEXEC);
    FILE *stream = fdopen(mine, mode);
    children[child_count++] = {mine, pid};
    return stream;
}

// The command's status as waitpid gives it; -1 with ECHILD for a stream
// that popen did not make.
int pclose(FILE *stream)
{
    int fd = fileno(stream);
    for (unsigned int i = 0; i < child_count; i++) {
        if (children[i].fd != fd)
            continue;
        pid_t pid = children[i].pid;
        children[i] = children[--child_count];
        fclose(stream);
        int status;
        pid_t got;
        while ((got = waitpid(pid, &status, 0)) < 0 && errno == EINTR)
            ;
        return got < 0 ? -1 : status;
    }
    errno = ECHILD;
    return -1;
}

}
