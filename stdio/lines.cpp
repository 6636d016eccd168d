// Lines and strings.  fgets reads a byte at a time, the price of taking
// nothing after the newline from the descriptor without a buffer.
#include <stdio.h>
#include <string.h>

extern "C" {

char *fgets(char *buffer, int size, FILE *stream)
{
    // No room even for the terminator: no string can be returned.
    if (size <= 0)
        return nullptr;
    char *at = buffer;
    for (; size > 1; size--) {
        int c = fgetc(stream);
        if (c == EOF) {
            // A last line without its newline is still a line; only
            // nothing at all before end of file or an error is none, and
            // then the buffer stays as it was.
            if (at == buffer)
                return nullptr;
            *at = 0;
            return buffer;
        }
        *at++ = (char)c;
        if (c == '\n')
            break;
    }
    *at = 0;
    return buffer;
}

int fputs(const char *s, FILE *stream)
{
    size_t n = strlen(s);
    return write_fully(s, n, stream) == n ? (int)n : EOF;
}

// The string and the newline are two writes; a newline that was not
// written fails the call as the string would.
int puts(const char *s)
{
    if (fputs(s, stdout) < 0 || write_fully("\n", 1, stdout) != 1)
        return EOF;
    return 1;
}

}
