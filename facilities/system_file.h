// The system's text files (/etc/passwd, /etc/hosts, /etc/resolv.conf...)
// read a line at a time: each lookup opens the file, reads it through a
// buffer that grows to hold its longest line, and closes it again, so
// nothing stays open between calls.
#ifndef TINYRT_FACILITIES_SYSTEM_FILE_H
#define TINYRT_FACILITIES_SYSTEM_FILE_H

#include <stddef.h>
#include <sys/types.h>

#include "startup/hidden.h"

// The folder the files are looked for in, "/etc".  A test points it at
// fixtures of its own; nothing outside the program can change it.
extern "C" const char *system_files_folder;

struct system_file {
    int fd;            // -1 when the built-in text stands for the file
    int error;         // the errno of a failed read or allocation, else 0
    char *buffer;
    size_t size, begin, end;
    off_t read_at;     // the file offset of buffer[end]
    off_t line_end;    // the file offset just past the line last returned
    bool at_end;
};

// Opens the file NAME of the folder and starts reading at offset FROM.  A
// file that does not exist reads as BUILT_IN when that is not null.
// Returns 0 or an errno value (ENOENT for a missing file without a text
// to stand for it).
TINYRT_HIDDEN int system_file_open(system_file &f, const char *name, off_t from, const char *built_in);

// The next line, its newline replaced by a terminator, or null at the end
// of the file or on an error (f.error).  Lines that hold a zero byte are
// passed over: no field of them could be told whole.
TINYRT_HIDDEN char *system_file_line(system_file &f, size_t &length);

TINYRT_HIDDEN void system_file_close(system_file &f);

// Splits LINE at each SEPARATOR into at most COUNT fields, in place;
// returns how many there were (COUNT + 1 when there were more).
TINYRT_HIDDEN int split_fields(char *line, char separator, char **fields, int count);

// Splits LINE at blanks (spaces, tabs) into at most MOST words, in
// place, up to a word that begins with '#' or ';' (a comment); returns
// their count.
TINYRT_HIDDEN int split_words(char *line, char **word, int most);

#endif
