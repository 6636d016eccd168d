/* Account lookups over fixture files: comments, malformed lines, a line
 * longer than any first buffer, a zero byte, a last line without a
 * newline; the _r buffer rules; the enumerations; getgrouplist and
 * initgroups; shadow records; the built-in root where a file is missing;
 * errno left alone when nothing is found; no descriptor left open. */
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <shadow.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#include "harness.h"
#include "system_files.h"

/* Builds passwd, group and shadow fixtures in a test folder, points the account lookups at it
   through system_files_folder, and checks what each lookup returns, which errno it leaves and
   whether a descriptor stays open. The tests share those files and run in a fixed order. The
   machine's own files are read first, before the pointer is moved. The tests that only read the
   fixtures follow, and the ones that replace shadow and passwd come last, because they don't put
   the old contents back. */
static char empty_folder[80];

/* 6,000 letters once write_fixtures has filled it; the last byte stays zero, so the tests can also
   use it as the expected string. */
static char long_gecos[6001];

/* Stops in the middle of the "long" record, whose gecos field is added by write_fixtures. The id
   4294967296 is 2^32: a parser that wrapped to 32 bits would read it as 0, root's id. */
static const char passwd_head[] =
	"# accounts\n"
	"root:x:0:0:root:/root:/bin/sh\n"
	"\n"
	"daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
	"short:x:2:2\n"                          /* too few fields */
	"extra:x:3:3:e:/:/bin/sh:more\n"         /* too many */
	"letters:x:4a:4:l:/:/bin/sh\n"           /* not a number */
	"huge:x:4294967296:4:h:/:/bin/sh\n"      /* past 32 bits */
	"negative:x:-5:4:n:/:/bin/sh\n"
	":x:6:6:no name:/:/bin/sh\n"
	"zero\0byte:x:7:7:z:/:/bin/sh\n"
	"empty::8:8:::\n"
	"long:x:1000:100:";
/* Begins with the colon that closes the long gecos field. The second root has the same name and id
   as the first but another gecos and home, so a test can tell which one was returned. */
static const char passwd_tail[] =
	":/home/long:/bin/bash\n"
	"root:x:0:0:second root:/:/bin/sh\n"     /* the first one wins */
	"last:x:4294967295:65534:Last:/nonexistent:/bin/false";

static const char group_text[] =
	"root:x:0:\n"
	"# comment\n"
	"wheel:x:10:root,long,daemon\n"
	"bad:x:ten:long\n"
	"users:x:100:\n"
	"staff::50:long\n"
	"staff-again:x:50:long\n"              /* the same id a second time */
	"audio:x:29:,daemon,,long,\n"
	"nomembers:x:30";                      /* malformed: three fields */

/* Root's last three fields are blank, daemon's are blank from the minimum on, and "long" has a
   different number in each field, so that a value stored in the wrong member shows. */
static const char shadow_text[] =
	"root:$6$salt$hash:19000:0:99999:7:::\n"
	"daemon:*:19000::::::\n"
	"bad:x:1x:0:0:0:0:0:\n"
	"long:!:1:2:3:4:5:6:7\n";

/* Joins the three parts of passwd by length, not with string functions: the zero byte inside
   passwd_head would end a string copy there and lose every record after it. */
static void write_fixtures(void)
{
	char *all;
	size_t head = sizeof passwd_head - 1, gecos = sizeof long_gecos - 1, tail = sizeof passwd_tail - 1;
	memset(long_gecos, 'g', gecos);
	all = malloc(head + gecos + tail);
	memcpy(all, passwd_head, head);
	memcpy(all + head, long_gecos, gecos);
	memcpy(all + head + gecos, passwd_tail, tail);
	put_file("passwd", all, head + gecos + tail);
	free(all);
	put_file("group", group_text, sizeof group_text - 1);
	put_file("shadow", shadow_text, sizeof shadow_text - 1);
}

/* The lowest free descriptor: a lookup that left one open moves it. */
static int lowest_free(void)
{
	/* open takes the lowest number not in use, and closing it at once leaves the table as it was,
	   so two calls agree unless something was opened or closed between them. */
	int fd = open("/dev/null", O_RDONLY);
	close(fd);
	return fd;
}

/* Looks up each good record by name and by id, then names and ids that only malformed lines,
   comments or near misses could supply. */
static void test_lookups(void)
{
	static const struct { const char *name; unsigned uid, gid; const char *home; } users[] = {
		{"root", 0, 0, "/root"},
		{"daemon", 1, 1, "/usr/sbin"},
		{"empty", 8, 8, ""},
		{"long", 1000, 100, "/home/long"},
		{"last", 4294967295u, 65534, "/nonexistent"},
	};
	static const char *const absent[] = {"short", "extra", "letters", "huge", "negative", "", "zero",
					     "Root", "roo", "# accounts", "nobody"};
	/* Ids from the rejected lines: 4 would come from "4a" cut at the letter, 5 from "-5" without
	   its sign. 65534 is the group of "last", not its user id. */
	static const unsigned absent_ids[] = {2, 3, 4, 6, 7, 5, 65534};
	size_t i;
	struct passwd *pw;

	for (i = 0; i < sizeof users / sizeof users[0]; i++) {
		test_case(users[i].name);
		pw = getpwnam(users[i].name);
		CHECK(pw != NULL);
		if (!pw)
			continue;
		CHECK_STR(pw->pw_name, users[i].name);
		CHECK_EQ(pw->pw_uid, users[i].uid);
		CHECK_EQ(pw->pw_gid, users[i].gid);
		CHECK_STR(pw->pw_dir, users[i].home);
		pw = getpwuid(users[i].uid);
		CHECK(pw != NULL && strcmp(pw->pw_name, users[i].name) == 0);
	}
	test_case(0);
	pw = getpwnam("long");
	CHECK(pw && strcmp(pw->pw_gecos, long_gecos) == 0 && strcmp(pw->pw_shell, "/bin/bash") == 0);
	pw = getpwnam("empty");
	CHECK(pw && pw->pw_passwd[0] == 0 && pw->pw_gecos[0] == 0 && pw->pw_shell[0] == 0);
	pw = getpwnam("last");
	CHECK(pw && strcmp(pw->pw_shell, "/bin/false") == 0);
	/* The second root's gecos is "second root", so this fails if a later duplicate replaces the
	   first. */
	CHECK_STR(getpwuid(0)->pw_gecos, "root");

	for (i = 0; i < sizeof absent / sizeof absent[0]; i++) {
		test_case(absent[i]);
		/* 1234 is a marker: a lookup that finds nothing must neither set errno nor clear it, which
		   is how callers tell "absent" from an error. */
		errno = 1234;
		CHECK(getpwnam(absent[i]) == NULL);
		CHECK_EQ(errno, 1234);
		CHECK(getgrnam(absent[i]) == NULL);
		CHECK(getspnam(absent[i]) == NULL);
		CHECK_EQ(errno, 1234);
	}
	for (i = 0; i < sizeof absent_ids / sizeof absent_ids[0]; i++) {
		errno = 1234;
		CHECK(getpwuid(absent_ids[i]) == NULL);
		CHECK_EQ(errno, 1234);
	}
	test_case(0);
	errno = 1234;
	CHECK(getgrgid(11) == NULL);
	CHECK_EQ(errno, 1234);
	CHECK(getpwnam("root") != NULL);
	CHECK_EQ(errno, 1234);
}

static void test_groups(void)
{
	struct group *gr = getgrnam("wheel");
	CHECK(gr != NULL);
	if (gr) {
		CHECK_EQ(gr->gr_gid, 10);
		CHECK(gr->gr_mem[0] && strcmp(gr->gr_mem[0], "root") == 0);
		CHECK(gr->gr_mem[1] && strcmp(gr->gr_mem[1], "long") == 0);
		CHECK(gr->gr_mem[2] && strcmp(gr->gr_mem[2], "daemon") == 0);
		CHECK(gr->gr_mem[3] == NULL);
	}
	gr = getgrgid(100);
	CHECK(gr && strcmp(gr->gr_name, "users") == 0 && gr->gr_mem[0] == NULL);
	/* Both staff and staff-again have id 50; the first in the file is the answer. */
	gr = getgrgid(50);
	CHECK(gr && strcmp(gr->gr_name, "staff") == 0 && gr->gr_passwd[0] == 0);
	/* Empty names between commas are no members. */
	gr = getgrnam("audio");
	CHECK(gr != NULL);
	if (gr) {
		int n = 0;
		while (gr->gr_mem[n])
			n++;
		CHECK_EQ(n, 2);
		CHECK_STR(gr->gr_mem[0], "daemon");
		CHECK_STR(gr->gr_mem[1], "long");
	}
	CHECK(getgrnam("bad") == NULL);
	CHECK(getgrnam("nomembers") == NULL);
}

static void test_grouplist(void)
{
	/* The result starts with the group passed in, then follows the order of the group file, with
	   no id repeated. For "long" and 100 that is 100, 10, 50, 29; with 50 passed in, neither staff
	   record adds anything and three remain. */
	gid_t list[8];
	int count = 8;
	static const gid_t want[] = {100, 10, 50, 29};

	/* The first group, then wheel, staff (50 once), audio. */
	CHECK_EQ(getgrouplist("long", 100, list, &count), 4);
	CHECK_EQ(count, 4);
	CHECK_MEM(list, want, sizeof want);
	count = 8;
	CHECK_EQ(getgrouplist("long", 50, list, &count), 3);
	CHECK(list[0] == 50 && list[1] == 10 && list[2] == 29);
	count = 8;
	CHECK_EQ(getgrouplist("nobody", 7, list, &count), 1);
	CHECK(list[0] == 7);
	/* Too small: -1, the count needed, as many as fit. */
	count = 2;
	/* A marker just past the two entries allowed, to show that nothing is written beyond the
	   caller's count. */
	list[2] = 12345;
	CHECK_EQ(getgrouplist("long", 100, list, &count), -1);
	CHECK_EQ(count, 4);
	CHECK(list[0] == 100 && list[1] == 10 && list[2] == 12345);
}

/* Ends with _exit in a process of its own, since initgroups changes the groups of the whole
   process. Status 77 means no permission to set groups, 1 another failure, 2 a wrong list. */
static void child_initgroups(void)
{
	gid_t list[8];
	int n;
	if (initgroups("long", 100) != 0)
		_exit(errno == EPERM ? 77 : 1);
	n = getgroups(8, list);
	/* the kernel keeps the list sorted */
	_exit(n == 4 && list[0] == 10 && list[1] == 29 && list[2] == 50 && list[3] == 100 ? 0 : 2);
}

static void test_initgroups(void)
{
	int status = run_child(child_initgroups);
	CHECK(WIFEXITED(status));
	/* Without the privilege to set groups there is nothing to check, so the test passes over it. */
	if (WEXITSTATUS(status) == 77)
		return;
	CHECK_EQ(WEXITSTATUS(status), 0);
}

/* Every size below what a record needs is ERANGE; that size works,
 * at every alignment of the buffer. */
static void test_buffers(void)
{
	static char room[8192 + 8];
	struct passwd pw, *pr;
	struct group gr, *gres;
	struct spwd sp, *sres;
	size_t size, need;
	int shift;

	/* Each string counts with its ending zero, and the 2 is for "x": 5 + 2 + 6001 + 11 + 10 = 6029
	   bytes. */
	need = strlen("long") + 1 + 2 + strlen(long_gecos) + 1 + strlen("/home/long") + 1 + strlen("/bin/bash") + 1;
	/* Tries every size near both ends and strides of 97 between: 0 to 40 by ones, on to 5957 by
	   97, then by ones to 6029. The final size is the one that succeeds, so pw holds the record
	   after the loop. */
	for (size = 0; size <= need; size += size < 40 || size + 97 > need - 40 ? 1 : 97) {
		/* Set to a non-null value first, so that NULL afterwards proves the call stored it. */
		pr = &pw;
		CHECK_EQ(getpwnam_r("long", &pw, room, size, &pr), size < need ? ERANGE : 0);
		CHECK(pr == (size < need ? NULL : &pw));
	}
	CHECK_STR(pw.pw_gecos, long_gecos);
	pr = &pw;
	CHECK_EQ(getpwnam_r("nobody", &pw, room, sizeof room, &pr), 0);
	CHECK(pr == NULL);
	/* Seven bytes hold "daemon" and its zero but none of the other fields. */
	CHECK_EQ(getpwuid_r(1, &pw, room, 7, &pr), ERANGE);
	CHECK_EQ(getpwuid_r(1, &pw, room, sizeof room, &pr), 0);
	CHECK(pr == &pw && strcmp(pw.pw_shell, "/usr/sbin/nologin") == 0);

	for (shift = 0; shift < 4; shift++) {
		/* wheel: a vector of four pointers, then 6 + 2 + 5 + 5 + 7 bytes. */
		size_t pad = (4 - ((unsigned long)(room + shift) & 3)) & 3;
		/* The pad moves the pointer vector to a multiple of four. With four-byte pointers, an
		   address one past such a multiple needs 3 + 16 + 25 = 44 bytes, an aligned one 41. */
		need = pad + 4 * sizeof(char *) + 6 + 2 + 5 + 5 + 7;
		test_case2("group at shift", shift == 0 ? "0" : shift == 1 ? "1" : shift == 2 ? "2" : "3");
		for (size = 0; size <= need; size++) {
			gres = &gr;
			CHECK_EQ(getgrnam_r("wheel", &gr, room + shift, size, &gres), size < need ? ERANGE : 0);
		}
		CHECK(gres == &gr && ((unsigned long)gr.gr_mem & 3) == 0);
		CHECK(gr.gr_mem[2] && strcmp(gr.gr_mem[2], "daemon") == 0 && gr.gr_mem[3] == NULL);
		CHECK_EQ(getgrgid_r(10, &gr, room + shift, need - 1, &gres), ERANGE);
		CHECK_EQ(getgrgid_r(10, &gr, room + shift, need, &gres), 0);
	}
	test_case(0);
	CHECK_EQ(getspnam_r("root", &sp, room, 5, &sres), ERANGE);
	CHECK_EQ(getspnam_r("root", &sp, room, sizeof room, &sres), 0);
	CHECK(sres == &sp && strcmp(sp.sp_pwdp, "$6$salt$hash") == 0);
}

/* Blank numeric fields read as -1, a blank flag as all ones, and a record with a malformed number
   ("1x") is dropped whole. */
static void test_shadow(void)
{
	struct spwd *sp = getspnam("root");
	CHECK(sp != NULL);
	if (sp) {
		CHECK_EQ(sp->sp_lstchg, 19000);
		CHECK_EQ(sp->sp_min, 0);
		CHECK_EQ(sp->sp_max, 99999);
		CHECK_EQ(sp->sp_warn, 7);
		CHECK_EQ(sp->sp_inact, -1);
		CHECK_EQ(sp->sp_expire, -1);
		CHECK(sp->sp_flag == ~0ul);
	}
	sp = getspnam("long");
	CHECK(sp && sp->sp_lstchg == 1 && sp->sp_expire == 6 && sp->sp_flag == 7);
	sp = getspnam("daemon");
	CHECK(sp && strcmp(sp->sp_pwdp, "*") == 0 && sp->sp_min == -1);
	CHECK(getspnam("bad") == NULL);
}

/* Enumeration gives the well-formed records in file order, duplicates included, unlike the
   lookups, which stop at the first match. */
static void test_enumeration(void)
{
	static const char *const names[] = {"root", "daemon", "empty", "long", "root", "last"};
	static const char *const groups[] = {"root", "wheel", "users", "staff", "staff-again", "audio"};
	struct passwd *pw;
	struct group *gr;
	size_t i;
	int fd = lowest_free();

	setpwent();
	for (i = 0; (pw = getpwent()) != NULL; i++) {
		CHECK(i < 6);
		if (i < 6)
			CHECK_STR(pw->pw_name, names[i]);
		/* a lookup between two steps does not move the place */
		CHECK(getpwnam("daemon") != NULL);
		/* Holds in the middle of the enumeration too: no descriptor is kept between steps. */
		CHECK_EQ(lowest_free(), fd);
	}
	CHECK_EQ(i, 6);
	CHECK(getpwent() == NULL);
	setpwent();
	pw = getpwent();
	CHECK(pw && strcmp(pw->pw_name, "root") == 0);
	/* endpwent also returns to the start, so the next getpwent gives root again without a
	   setpwent. */
	endpwent();
	pw = getpwent();
	CHECK(pw && strcmp(pw->pw_name, "root") == 0);
	endpwent();

	for (i = 0; (gr = getgrent()) != NULL; i++)
		if (i < 6)
			CHECK_STR(gr->gr_name, groups[i]);
	CHECK_EQ(i, 6);
	endgrent();
	/* Each getspent call takes a record: this line uses up root and daemon, the next takes "long"
	   (passing over "bad") and then meets the end. */
	CHECK(getspent() && strcmp(getspent()->sp_namp, "daemon") == 0);
	CHECK(getspent() && getspent() == NULL);
	endspent();
	CHECK_EQ(lowest_free(), fd);
}

/* No files at all: root and its group, built in; no shadow records. */
static void test_missing_files(void)
{
	struct passwd *pw;
	struct group *gr;
	gid_t list[4];
	int count = 4;

	system_files_folder = empty_folder;
	pw = getpwnam("root");
	CHECK(pw && pw->pw_uid == 0 && pw->pw_gid == 0);
	CHECK(pw && strcmp(pw->pw_dir, "/") == 0 && strcmp(pw->pw_shell, "/bin/sh") == 0);
	/* Compares addresses, not contents: both lookups must hand back the same record, and the
	   enumeration below gives it exactly once. */
	CHECK(getpwuid(0) == pw);
	gr = getgrgid(0);
	CHECK(gr && strcmp(gr->gr_name, "root") == 0 && gr->gr_mem[0] == NULL);
	errno = 1234;
	CHECK(getpwuid(1000) == NULL);
	CHECK(getpwnam("Root") == NULL);
	CHECK(getgrnam("wheel") == NULL);
	CHECK(getspnam("root") == NULL);
	CHECK_EQ(errno, 1234);
	setpwent();
	CHECK(getpwent() == pw && getpwent() == NULL);
	endpwent();
	CHECK_EQ(getgrouplist("root", 0, list, &count), 1);
	/* The later tests change files in the fixture folder, so the lookups must look there again. */
	system_files_folder = folder;
}

/* A file that cannot be read is an error, not an absent record. */
static void test_unreadable(void)
{
	struct passwd pw, *pr;
	char buffer[256];
	remove_file("shadow");
	put_file("shadow", "", 0);
	{
		char path[128];
		strcpy(path, folder);
		strcat(path, "/shadow");
		chmod(path, 0);
	}
	errno = 0;
	/* Root may read a file whatever its mode, so the refusal can only be seen as another user. */
	if (geteuid() != 0) {
		CHECK(getspnam("root") == NULL);
		CHECK_ERRNO(EACCES);
	}
	remove_file("passwd");
	/* A folder in place of passwd can be opened for reading, but read then fails with EISDIR, even
	   for root. */
	mkdir(strcat(strcpy(buffer, folder), "/passwd"), 0700);
	CHECK_EQ(getpwnam_r("root", &pw, buffer, sizeof buffer, &pr), EISDIR);
	CHECK(pr == NULL);
	/* The lookup was given buffer as its work space, so the path is built again. */
	rmdir(strcat(strcpy(buffer, folder), "/passwd"));
}

static void test_login(void)
{
	char text[32], name[32];
	int fd = open("/proc/self/loginuid", O_RDONLY);
	long got = fd >= 0 ? read(fd, text, sizeof text - 1) : -1;
	if (fd >= 0)
		close(fd);
	/* 4294967295 is the kernel's mark for a process with no login user. In that case, or where the
	   file can't be read, only the failure answers are checked. */
	if (got <= 0 || strncmp(text, "4294967295", 10) == 0) {
		errno = 0;
		CHECK(getlogin() == NULL);
		CHECK_ERRNO(ENXIO);
		CHECK_EQ(getlogin_r(name, sizeof name), ENXIO);
		return;
	}
	text[got] = 0;
	{
		/* Gives the real login id a name in passwd; with id 1000 the line is
		   "loginuser:x:1000:0::/:/bin/sh". */
		char line[80] = "loginuser:x:";
		strcat(line, text);
		strcat(line, ":0::/:/bin/sh\n");
		remove_file("passwd");
		put_file("passwd", line, strlen(line));
	}
	CHECK(getlogin() && strcmp(getlogin(), "loginuser") == 0);
	CHECK_EQ(getlogin_r(name, sizeof name), 0);
	CHECK_STR(name, "loginuser");
	/* "loginuser" has nine letters and needs a tenth byte for its zero. */
	CHECK_EQ(getlogin_r(name, 9), ERANGE);
}

/* The system's own files, read only: each account found by its name,
 * the first account of each id by its id, each group by its name. */
static void test_system_files(void)
{
	static char names[64][64];
	static unsigned ids[64];
	struct passwd *pw;
	struct group *gr;
	int n = 0, i;

	setpwent();
	while ((pw = getpwent()) != NULL && n < 64) {
		/* Names and ids are copied out, because the lookups below may reuse the storage getpwent
		   returned. Longer names are passed over, and at most 64 accounts are kept. */
		if (strlen(pw->pw_name) < 64) {
			strcpy(names[n], pw->pw_name);
			ids[n++] = pw->pw_uid;
		}
	}
	endpwent();
	CHECK(n > 0);
	for (i = 0; i < n; i++) {
		test_case(names[i]);
		pw = getpwnam(names[i]);
		CHECK(pw && pw->pw_uid == ids[i]);
		pw = getpwuid(ids[i]);
		/* Only existence is checked: where two accounts share an id, the record found may carry
		   the other name. */
		CHECK(pw != NULL);
	}
	test_case(0);
	pw = getpwuid(0);
	CHECK(pw && pw->pw_uid == 0);
	setgrent();
	for (n = 0; (gr = getgrent()) != NULL && n < 64; n++) {
		char name[64];
		/* Saved before getgrnam, which may overwrite the record gr points to. */
		gid_t gid = gr->gr_gid;
		if (strlen(gr->gr_name) >= sizeof name)
			continue;
		strcpy(name, gr->gr_name);
		gr = getgrnam(name);
		CHECK(gr && gr->gr_gid == gid);
	}
	endgrent();
}

int main(void)
{
	/* Must come before system_files_folder is set below, while the lookups still read the
	   machine's own files. */
	test_system_files();

	strcpy(folder, test_dir());
	strcpy(empty_folder, folder);
	strcat(empty_folder, "/nothing");
	mkdir(empty_folder, 0700);
	write_fixtures();
	system_files_folder = folder;

	test_lookups();
	test_groups();
	test_grouplist();
	test_initgroups();
	test_buffers();
	test_shadow();
	test_enumeration();
	test_missing_files();
	test_unreadable();
	test_login();

	remove_file("passwd");
	remove_file("group");
	remove_file("shadow");
	rmdir(empty_folder);
	return test_end();
}
