/*
 * Directory streams.  readdir returns the kernel's own 64-bit record,
 * straight from the stream's buffer: it stays valid until the next
 * readdir or closedir on the same stream.
 */
#ifndef __TINYRT_DIRENT_H
#define __TINYRT_DIRENT_H

#define __TINYRT_NEED_ino_t
#define __TINYRT_NEED_off_t
#include <tinyrt/types.h>

/* d_type */
#define DT_UNKNOWN 0
#define DT_FIFO 1
#define DT_CHR 2
#define DT_DIR 4
#define DT_BLK 6
#define DT_REG 8
#define DT_LNK 10
#define DT_SOCK 12
#define DT_WHT 14

/* The record as getdents64 writes it; d_reclen counts from d_ino to the
   next record, and the name, with its terminator, fills the rest. */
struct dirent {
    ino_t d_ino;
    off_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[256];
};

typedef struct __tinyrt_dir DIR;

__TINYRT_BEGIN

DIR *opendir(const char *path);
/* Null at the end and on an error; errno is untouched at the end. */
struct dirent *readdir(DIR *stream);
int closedir(DIR *stream);

__TINYRT_END

/* The large-file names: the record is the kernel's 64-bit one already, so
   readdir64 is readdir and struct dirent64 is struct dirent. */
#if defined(_LARGEFILE64_SOURCE) || defined(_GNU_SOURCE)
__TINYRT_BEGIN
struct dirent *readdir64(DIR *stream);
__TINYRT_END
#define dirent64 dirent
#endif

#endif
