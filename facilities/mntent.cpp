// Mount tables: one entry per line, six fields split by blanks, octal
// escapes for the bytes a field cannot hold as they are.  Lines are read
// a byte at a time, like every stream line, so that nothing past a line
// leaves the descriptor.
#include <mntent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

constexpr int line_max = 4096;
constexpr size_t small_line = 512; // an entry written from the stack
constexpr size_t numbers_max = 32; // "%d %d\n" and its terminator

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Reads a line into buffer without its newline, cutting what does not
// fit; false at the end of the stream with nothing read.
bool read_line(FILE *stream, char *buffer, int size)
{
    int n = 0, c;
    bool any = false;
    while ((c = fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (n < size - 1)
            buffer[n++] = (char)c;
    }
    buffer[n] = 0;
    return any;
}

// Decodes \ooo escapes in place.
void unescape(char *s)
{
    char *to = s;
    for (; *s; s++) {
        if (s[0] == '\\' && (unsigned char)(s[1] - '0') < 4 && (unsigned char)(s[2] - '0') < 8 &&
            (unsigned char)(s[3] - '0') < 8) {
            *to++ = (char)((s[1] - '0') * 64 + (s[2] - '0') * 8 + (s[3] - '0'));
            s += 3;
        } else {
            *to++ = *s;
        }
    }
    *to = 0;
}

// The next field of the line, terminated and decoded in place, or "" when
// the line has no more.
char *next_field(char *&at)
{
    while (is_blank(*at))
        at++;
    char *field = at;
    while (*at && !is_blank(*at))
        at++;
    if (*at)
        *at++ = 0;
    unescape(field);
    return field;
}

int number(const char *s)
{
    int n = 0;
    for (; (unsigned char)(*s - '0') < 10; s++)
        n = n * 10 + (*s - '0');
    return n;
}

bool needs_escape(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\\'; }

size_t escaped_length(const char *s)
{
    size_t n = 0;
    for (; *s; s++)
        n += needs_escape(*s) ? 4 : 1;
    return n;
}

// s with its blanks, tabs, newlines and backslashes escaped, then a
// blank (or the newline after the last field) into out.
char *escape(char *out, const char *s, char after)
{
    for (; *s; s++) {
        if (needs_escape(*s)) {
            *out++ = '\\';
            *out++ = (char)('0' + ((unsigned char)*s >> 6));
            *out++ = (char)('0' + (((unsigned char)*s >> 3) & 7));
            *out++ = (char)('0' + ((unsigned char)*s & 7));
        } else {
            *out++ = *s;
        }
    }
    *out++ = after;
    return out;
}

} // namespace

extern "C" {

FILE *setmntent(const char *path, const char *mode)
{
    return fopen(path, mode);
}

int endmntent(FILE *stream)
{
    if (stream)
        fclose(stream);
    return 1;
}

struct mntent *getmntent_r(FILE *stream, struct mntent *entry, char *buffer, int size)
{
    while (read_line(stream, buffer, size)) {
        char *at = buffer;
        while (is_blank(*at))
            at++;
        if (!*at || *at == '#')
            continue;
        entry->mnt_fsname = next_field(at);
        entry->mnt_dir = next_field(at);
        entry->mnt_type = next_field(at);
        entry->mnt_opts = next_field(at);
        entry->mnt_freq = number(next_field(at));
        entry->mnt_passno = number(next_field(at));
        return entry;
    }
    return nullptr;
}

struct mntent *getmntent(FILE *stream)
{
    static struct mntent entry;
    static char line[line_max];
    return getmntent_r(stream, &entry, line, sizeof line);
}

// One fwrite of the whole line, so that the stream takes it as one
// piece: in a buffer on the stack when it fits, as nearly every entry
// does, else in a heap block of its length (none to be had: ENOMEM, and
// nothing is written).
int addmntent(FILE *stream, const struct mntent *entry)
{
    const char *fields[4] = {entry->mnt_fsname, entry->mnt_dir, entry->mnt_type, entry->mnt_opts};
    size_t length = numbers_max;
    for (const char *field : fields)
        length += escaped_length(field) + 1;
    char small[small_line];
    char *line = length <= sizeof small ? small : static_cast<char *>(malloc(length));
    if (!line)
        return 1;
    char *at = line;
    for (const char *field : fields)
        at = escape(at, field, ' ');
    at += snprintf(at, numbers_max, "%d %d\n", entry->mnt_freq, entry->mnt_passno);
    size_t n = (size_t)(at - line);
    bool written = fwrite(line, 1, n, stream) == n;
    if (line != small)
        free(line);
    return written ? 0 : 1;
}

char *hasmntopt(const struct mntent *entry, const char *opt)
{
    size_t n = strlen(opt);
    for (char *at = entry->mnt_opts; at && *at;) {
        if (strncmp(at, opt, n) == 0 && (at[n] == 0 || at[n] == ',' || at[n] == '='))
            return at;
        at = strchr(at, ',');
        if (at)
            at++;
    }
    return nullptr;
}

}
