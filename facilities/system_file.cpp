// Line-at-a-time reading of the system's text files.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <tinyrt.h>
#include <unistd.h>

#include "facilities/system_file.h"

// Opens a text file in one folder, hands out its lines one by one from a growing heap buffer, and
// cuts a line into fields or words in place. The state between calls lives in the caller's
// system_file, so a successful open must come before the first line call, and close gives back the
// descriptor and the buffer. Lines point into that buffer: a line and the pieces cut from it last
// only until the next line call or close.
const char *system_files_folder = "/etc";

namespace {
constexpr size_t first_size = 4096;
constexpr size_t path_room = 256;
} // namespace

int system_file_open(system_file &f, const char *name, off_t from, const char *built_in)
{
    f = system_file{-1, 0, nullptr, 0, 0, 0, from, from, false};
    char path[path_room];
    size_t folder = strlen(system_files_folder), length = strlen(name);
    // The 2 is for the slash and the terminator: after "/etc" a name of 250 characters just fits.
    if (folder + length + 2 > path_room)
        return ENAMETOOLONG;
    memcpy(path, system_files_folder, folder);
    path[folder] = '/';
    memcpy(path + folder + 1, name, length + 1);

    int saved = errno;
    f.fd = open_cloexec(path, O_RDONLY, 0);
    int error = errno;
    errno = saved;
    // Only a missing file gives way to the built-in text; any other failure to open is returned.
    if (f.fd < 0 && (error != ENOENT || !built_in))
        return error;
    f.size = first_size;
    f.buffer = static_cast<char *>(malloc(f.size));
    if (!f.buffer) {
        system_file_close(f);
        return ENOMEM;
    }
    if (f.fd < 0) {
        // The built-in text, read as if it were the file's.
        length = strlen(built_in);
        off_t skip = from < static_cast<off_t>(length) ? from : static_cast<off_t>(length);
        memcpy(f.buffer, built_in + skip, length - skip);
        f.end = length - skip;
        f.at_end = true;
    }
    return 0;
}

char *system_file_line(system_file &f, size_t &length)
{
    for (;;) {
        char *start = f.buffer + f.begin;
        size_t held = f.end - f.begin;
        char *newline = static_cast<char *>(memchr(start, '\n', held));
        if (newline || (f.at_end && held)) {
            if (!newline) {
                // The last line has no newline: the room for its
                // terminator is there, since a full buffer is read again.
                if (f.end == f.size)
                    goto grow;
                newline = f.buffer + f.end;
            }
            *newline = 0;
            length = newline - start;
            // The comparison adds 1 for a real newline and 0 for an end without one: "ab\ncd"
            // moves on by 3, then by 2.
            f.line_end += length + (newline < f.buffer + f.end);
            f.begin += length + (newline < f.buffer + f.end);
            if (memchr(start, 0, length))
                continue;
            return start;
        }
        if (f.at_end)
            return nullptr;
        // Sliding the unfinished line to the front comes first, so the buffer doubles only when
        // one line fills it.
        if (f.begin) {
            memmove(f.buffer, start, held);
            f.end = held;
            f.begin = 0;
        }
        if (f.end == f.size) {
        grow:
            char *bigger = static_cast<char *>(realloc(f.buffer, f.size * 2));
            if (!bigger) {
                f.error = ENOMEM;
                return nullptr;
            }
            f.buffer = bigger;
            f.size *= 2;
            continue;
        }
        ssize_t got = pread(f.fd, f.buffer + f.end, f.size - f.end, f.read_at);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            f.error = errno;
            return nullptr;
        }
        f.end += got;
        f.read_at += got;
        // Only a read of no bytes marks the end; the next round then returns an unterminated last
        // line.
        f.at_end = got == 0;
    }
}

void system_file_close(system_file &f)
{
    if (f.fd >= 0)
        close(f.fd);
    f.fd = -1;
    free(f.buffer);
    f.buffer = nullptr;
}

int split_fields(char *line, char separator, char **fields, int count)
{
    int n = 0;
    for (;;) {
        // A separator followed the last field allowed: "a:b:c" with a count of 2 returns 3. Empty
        // fields count too.
        if (n == count)
            return count + 1;
        fields[n++] = line;
        char *next = strchr(line, separator);
        if (!next)
            return n;
        *next = 0;
        line = next + 1;
    }
}

int split_words(char *line, char **word, int most)
{
    int n = 0;
    for (char *p = line; n < most;) {
        while (*p == ' ' || *p == '\t' || *p == '\r')
            p++;
        if (!*p || *p == '#' || *p == ';')
            break;
        word[n++] = p;
        while (*p && *p != ' ' && *p != '\t' && *p != '\r')
            p++;
        // At the terminator p stays put, so the next round stops there.
        if (*p)
            *p++ = 0;
    }
    return n;
}
