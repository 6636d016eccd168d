// The valid login shells: /etc/shells read whole into one heap block,
// cut in place into the path each line names (from its first '/' to
// white space or '#'), with the list of them after the text.
#include <fcntl.h>
#include <paths.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

const char *const default_shells[] = {"/bin/sh", "/bin/csh", nullptr};

char *shells_block;               // the text, then the list
const char *const *shells = nullptr; // the list; null until read
const char *const *next_shell;

// The whole file in a heap block with room for a terminator, or null.
char *read_whole(const char *path, size_t *length)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    size_t size = 0, room = 0;
    char *text = nullptr;
    for (;;) {
        if (size + 1 >= room) {
            room = room ? room * 2 : 512;
            char *bigger = (char *)realloc(text, room);
            if (!bigger)
                break;
            text = bigger;
        }
        ssize_t got = read(fd, text + size, room - 1 - size);
        if (got <= 0) {
            close(fd);
            *length = size;
            return got == 0 ? text : (free(text), nullptr);
        }
        size += (size_t)got;
    }
    close(fd);
    free(text);
    return nullptr;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void read_shells()
{
    size_t length;
    char *text = read_whole(_PATH_SHELLS, &length);
    if (!text) {
        shells = default_shells;
        return;
    }
    // At most one path a line: lines + 1 pointers after the text.
    size_t lines = 1;
    for (size_t i = 0; i < length; i++)
        lines += text[i] == '\n';
    size_t list_at = (length + 1 + 3) & ~(size_t)3;
    char *block = (char *)realloc(text, list_at + lines * sizeof(char *) + sizeof(char *));
    if (!block) {
        free(text);
        shells = default_shells;
        return;
    }
    const char **list = (const char **)(block + list_at), **out = list;
    block[length] = 0;
    for (char *p = block; *p;) {
        while (*p && *p != '#' && *p != '/' && *p != '\n')
            p++;
        if (*p == '/') {
            *out++ = p;
            while (*p && !is_space(*p) && *p != '#')
                p++;
        }
        char *end = p;
        while (*p && *p != '\n')
            p++;
        if (*p)
            p++;
        *end = 0;
    }
    *out = nullptr;
    shells_block = block;
    shells = list;
}

} // namespace

extern "C" {

char *getusershell(void)
{
    if (!shells) {
        read_shells();
        next_shell = shells;
    }
    return *next_shell ? (char *)*next_shell++ : nullptr;
}

void setusershell(void)
{
    endusershell();
}

void endusershell(void)
{
    free(shells_block);
    shells_block = nullptr;
    shells = nullptr;
}

}
