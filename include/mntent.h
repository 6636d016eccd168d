#ifndef __TINYRT_MNTENT_H
#define __TINYRT_MNTENT_H

#include <stdio.h>
#include <paths.h>

#define MNTTAB _PATH_MNTTAB
#define MOUNTED _PATH_MOUNTED

#define MNTTYPE_IGNORE "ignore"
#define MNTTYPE_NFS "nfs"
#define MNTTYPE_SWAP "swap"

#define MNTOPT_DEFAULTS "defaults"
#define MNTOPT_RO "ro"
#define MNTOPT_RW "rw"
#define MNTOPT_SUID "suid"
#define MNTOPT_NOSUID "nosuid"
#define MNTOPT_NOAUTO "noauto"

/* One line of a mount table (/etc/fstab, /proc/mounts): six fields split
   by blanks, in which a blank, a tab, a newline or a backslash stands as
   a three-digit octal escape (\040, \011, \012, \134). */
struct mntent {
    char *mnt_fsname;
    char *mnt_dir;
    char *mnt_type;
    char *mnt_opts;
    int mnt_freq;
    int mnt_passno;
};

__TINYRT_BEGIN

/* fopen of the table. */
FILE *setmntent(const char *path, const char *mode);
/* The next entry, skipping blank lines and comments; null at the end.
   getmntent's record and text are static and the next call overwrites
   them; getmntent_r keeps the text in the caller's buffer, where a line
   longer than the buffer is cut. */
struct mntent *getmntent(FILE *stream);
struct mntent *getmntent_r(FILE *stream, struct mntent *entry, char *buffer, int size);
/* Writes an entry as one line, escaping what needs it; 0, or 1 when the
   line could not be written. */
int addmntent(FILE *stream, const struct mntent *entry);
/* Closes the table; always 1. */
int endmntent(FILE *stream);
/* The option opt in the entry's options (as a whole word, alone or with
   "=value"), or null. */
char *hasmntopt(const struct mntent *entry, const char *opt);

__TINYRT_END

#endif
