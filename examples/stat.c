/* stat: a file's status, in coreutils' layout or under a format.
 *
 *     stat [-L] [-c FORMAT] FILE...
 *
 * -L follows a symbolic link.  FORMAT takes %n (name), %N (quoted name,
 * and the link's target), %s (size), %b (blocks), %B (block unit), %o
 * (I/O block), %h (links), %i (inode), %u %g (ids), %U %G (names), %a
 * (octal mode), %A (mode as text), %f (raw mode, hex), %F (type), %d %D
 * (device, decimal and hex), %t %T (device type, major and minor in hex),
 * %x %y %z (access, modification, change time), %X %Y %Z (the same in
 * seconds since 1970) and %%. */
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

static const char default_format[] = "  File: %N\n"
				     "  Size: %-10s\tBlocks: %-10b IO Block: %-6o %F\n"
				     "Device: %Dh/%dd\tInode: %-11i Links: %h\n"
				     "Access: (%04a/%A)  Uid: (%5u/%8U)   Gid: (%5g/%8G)\n"
				     "Access: %x\nModify: %y\nChange: %z\n";

static const char *type_of(const struct stat *st)
{
	switch (st->st_mode & S_IFMT) {
	case S_IFREG:
		return st->st_size ? "regular file" : "regular empty file";
	case S_IFDIR:
		return "directory";
	case S_IFLNK:
		return "symbolic link";
	case S_IFCHR:
		return "character special file";
	case S_IFBLK:
		return "block special file";
	case S_IFIFO:
		return "fifo";
	case S_IFSOCK:
		return "socket";
	}
	return "weird file";
}

static void mode_text(mode_t m, char *out)
{
	static const char types[] = "?pc?d?b?-?l?s???";
	const char *rwx = "rwxrwxrwx";
	int i;
	out[0] = types[(m >> 12) & 15];
	for (i = 0; i < 9; i++)
		out[i + 1] = (m & (0400 >> i)) ? rwx[i] : '-';
	if (m & S_ISUID)
		out[3] = (m & S_IXUSR) ? 's' : 'S';
	if (m & S_ISGID)
		out[6] = (m & S_IXGRP) ? 's' : 'S';
	if (m & S_ISVTX)
		out[9] = (m & S_IXOTH) ? 't' : 'T';
	out[10] = 0;
}

static void time_text(const struct timespec *t, char *out, size_t size)
{
	struct tm tm;
	char zone[8];
	size_t n;
	localtime_r(&t->tv_sec, &tm);
	n = strftime(out, size, "%Y-%m-%d %H:%M:%S", &tm);
	strftime(zone, sizeof zone, "%z", &tm);
	snprintf(out + n, size - n, ".%09ld %s", t->tv_nsec, zone);
}

/* One conversion: its text into out, printed with the flags and width
 * that came before it as a string (or a number, for the numeric ones). */
static void convert(char c, const char *spec, const char *name, const struct stat *st)
{
	char text[4200], fmt[32];
	unsigned long long number = 0;
	int numeric = 1, hex = 0;
	struct passwd *pw;
	struct group *gr;

	switch (c) {
	case 'n':
		snprintf(text, sizeof text, "%s", name);
		numeric = 0;
		break;
	case 'N':
		if (S_ISLNK(st->st_mode)) {
			char target[4096];
			ssize_t k = readlink(name, target, sizeof target - 1);
			target[k < 0 ? 0 : k] = 0;
			snprintf(text, sizeof text, "'%s' -> '%s'", name, target);
		} else {
			snprintf(text, sizeof text, "'%s'", name);
		}
		numeric = 0;
		break;
	case 's': number = (unsigned long long)st->st_size; break;
	case 'b': number = (unsigned long long)st->st_blocks; break;
	case 'B': number = 512; break;
	case 'o': number = (unsigned long long)st->st_blksize; break;
	case 'h': number = st->st_nlink; break;
	case 'i': number = st->st_ino; break;
	case 'u': number = st->st_uid; break;
	case 'g': number = st->st_gid; break;
	case 'd': number = st->st_dev; break;
	case 'D': number = st->st_dev; hex = 1; break;
	case 't': number = major(st->st_rdev); hex = 1; break;
	case 'T': number = minor(st->st_rdev); hex = 1; break;
	case 'f': number = st->st_mode; hex = 1; break;
	case 'X': number = (unsigned long long)st->st_atim.tv_sec; break;
	case 'Y': number = (unsigned long long)st->st_mtim.tv_sec; break;
	case 'Z': number = (unsigned long long)st->st_ctim.tv_sec; break;
	case 'a':
		snprintf(fmt, sizeof fmt, "%%%sllo", spec);
		printf(fmt, (unsigned long long)(st->st_mode & 07777));
		return;
	case 'U':
		pw = getpwuid(st->st_uid);
		snprintf(text, sizeof text, "%s", pw ? pw->pw_name : "UNKNOWN");
		numeric = 0;
		break;
	case 'G':
		gr = getgrgid(st->st_gid);
		snprintf(text, sizeof text, "%s", gr ? gr->gr_name : "UNKNOWN");
		numeric = 0;
		break;
	case 'A':
		mode_text(st->st_mode, text);
		numeric = 0;
		break;
	case 'F':
		snprintf(text, sizeof text, "%s", type_of(st));
		numeric = 0;
		break;
	case 'x':
	case 'y':
	case 'z':
		time_text(c == 'x' ? &st->st_atim : c == 'y' ? &st->st_mtim : &st->st_ctim, text, sizeof text);
		numeric = 0;
		break;
	default:
		printf("?%c", c);
		return;
	}
	if (numeric) {
		snprintf(fmt, sizeof fmt, "%%%sll%c", spec, hex ? 'x' : 'u');
		printf(fmt, number);
	} else {
		snprintf(fmt, sizeof fmt, "%%%ss", spec);
		printf(fmt, text);
	}
}

static void show(const char *format, const char *name, const struct stat *st)
{
	const char *p;
	for (p = format; *p; p++) {
		char spec[16];
		size_t n = 0;
		if (*p != '%') {
			putchar(*p);
			continue;
		}
		p++;
		while (n < sizeof spec - 1 && *p && strchr("-0123456789", *p))
			spec[n++] = *p++;
		spec[n] = 0;
		if (*p == '%')
			putchar('%');
		else if (*p)
			convert(*p, spec, name, st);
		else
			break;
	}
}

int main(int argc, char **argv)
{
	const char *format = default_format;
	int follow = 0, c, status = 0;
	char line[8192];

	while ((c = getopt(argc, argv, "Lc:")) != -1) {
		switch (c) {
		case 'L':
			follow = 1;
			break;
		case 'c':
			/* a format of one's own ends with a newline */
			snprintf(line, sizeof line, "%s\n", optarg);
			format = line;
			break;
		default:
			fprintf(stderr, "usage: stat [-L] [-c FORMAT] FILE...\n");
			return 2;
		}
	}
	if (optind >= argc) {
		fprintf(stderr, "stat: missing operand\n");
		return 2;
	}
	for (; optind < argc; optind++) {
		struct stat st;
		if ((follow ? stat : lstat)(argv[optind], &st) != 0) {
			fprintf(stderr, "stat: cannot stat '%s': %s\n", argv[optind], strerror(errno));
			status = 1;
			continue;
		}
		show(format, argv[optind], &st);
	}
	return ferror(stdout) ? 1 : status;
}
