// The exec family over execve.  The list forms build their argument
// vector in a fixed array on the stack; the search forms try the
// elements of PATH in order, each joined to the name in a buffer of
// PATH_MAX on the stack, as long a path as the kernel takes.  Nothing
// here touches the heap, so a child of vfork may call any of them.
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// Without PATH, the system folders only: never the current directory,
// where anyone may have left a program of the same name.
constexpr char default_search_path[] = "/bin:/usr/bin";
constexpr size_t candidate_size = PATH_MAX;
// The list forms' vector, its null included: room for the longest list
// a C call is sure to carry (127 arguments, the path among them).
constexpr size_t list_max = 128;

// Errors after which a later element would fail alike (or the program
// was found and cannot run): the search stops there.
bool ends_search(int error)
{
    return error == E2BIG || error == ENOEXEC || error == ENOMEM || error == ETXTBSY;
}

// arg0 and the list after it up to its null pointer, as a vector; then
// the environment after that pointer when with_environment is set.  A
// list longer than the vector is E2BIG, before anything runs.
int exec_list(const char *file, const char *arg0, va_list arguments, bool search,
              bool with_environment)
{
    char *vector[list_max];
    vector[0] = const_cast<char *>(arg0);
    for (size_t i = 1; (vector[i] = va_arg(arguments, char *)); i++) {
        if (i == list_max - 1) {
            errno = E2BIG;
            return -1;
        }
    }
    char *const *envp = with_environment ? va_arg(arguments, char *const *) : environ;
    return search ? execvpe(file, vector, envp) : execve(file, vector, envp);
}

} // namespace

extern "C" {

int execv(const char *path, char *const argv[])
{
    return execve(path, argv, environ);
}

int execvp(const char *file, char *const argv[])
{
    return execvpe(file, argv, environ);
}

// An empty element names the current directory; an element that ends
// in '/' is joined to the name without another.  A candidate that does
// not fit in the buffer is skipped without changing errno.  An empty
// name is no file: it goes to execve as it stands (ENOENT), not joined
// to the elements, which would name the folders themselves (EACCES).
int execvpe(const char *file, char *const argv[], char *const envp[])
{
    if (!*file || strchr(file, '/'))
        return execve(file, argv, envp);
    const char *search_path = getenv("PATH");
    if (search_path == nullptr)
        search_path = default_search_path;
    const size_t file_length = strlen(file);
    char candidate[candidate_size];

    errno = ENOENT;
    for (const char *element = search_path;; element++) {
        const char *end = element;
        while (*end && *end != ':')
            end++;
        const size_t length = static_cast<size_t>(end - element);
        const size_t slash = length > 0 && end[-1] != '/';
        if (length + slash + file_length < candidate_size) {
            memcpy(candidate, element, length);
            candidate[length] = '/';
            memcpy(candidate + length + slash, file, file_length + 1);
            execve(candidate, argv, envp);
            if (ends_search(errno))
                return -1;
        }
        if (*end == 0)
            return -1;
        element = end;
    }
}

int execl(const char *path, const char *arg0, ...)
{
    va_list arguments;
    va_start(arguments, arg0);
    int result = exec_list(path, arg0, arguments, false, false);
    va_end(arguments);
    return result;
}

int execle(const char *path, const char *arg0, ...)
{
    va_list arguments;
    va_start(arguments, arg0);
    int result = exec_list(path, arg0, arguments, false, true);
    va_end(arguments);
    return result;
}

int execlp(const char *file, const char *arg0, ...)
{
    va_list arguments;
    va_start(arguments, arg0);
    int result = exec_list(file, arg0, arguments, true, false);
    va_end(arguments);
    return result;
}

int execlpe(const char *file, const char *arg0, ...)
{
    va_list arguments;
    va_start(arguments, arg0);
    int result = exec_list(file, arg0, arguments, true, true);
    va_end(arguments);
    return result;
}

} // extern "C"
