/* The wrappers that fix or add an argument, each seen at the kernel
 * boundary in the trace: the call it makes and the arguments it fixes.
 * Every call either changes nothing or is refused (reboot's command is
 * not one the kernel knows; the path to unmount does not exist). */
#include "harness.h"
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/statfs.h>
#include <sys/wait.h>

static int status;
static struct statfs fs;

static void call_wait(void) { wait(&status); }
static void call_wait3(void) { wait3(&status, WNOHANG, 0); }
static void call_waitpid(void) { waitpid(123456, &status, WNOHANG); }
static void call_setpgrp(void) { setpgrp(); }
static void call_getpgrp(void) { getpgrp(); }
static void call_seteuid(void) { seteuid(0); }
static void call_setegid(void) { setegid(0); }
static void call_umount(void) { umount("/nonexistent-tinyrt"); }
static void call_statfs(void) { statfs("/", &fs); }
static void call_fstatfs(void) { fstatfs(0, &fs); }
static void call_reboot(void) { reboot(0x12345678); }

static const struct {
	void (*call)(void);
	const char *mark, *end_mark, *wanted;
} cases[] = {
	{call_wait, "wait", "wait-end", "wait4(-1,"},
	{call_wait, "wait", "wait-end", ",0,0,"}, /* no options, no usage record */
	{call_wait3, "wait3", "wait3-end", "wait4(-1,"},
	{call_waitpid, "waitpid", "waitpid-end", "wait4(123456,"},
	{call_waitpid, "waitpid", "waitpid-end", ",1,0,"}, /* WNOHANG, no usage record */
	{call_setpgrp, "setpgrp", "setpgrp-end", "setpgid(0,0)"},
	{call_getpgrp, "getpgrp", "getpgrp-end", "getpgid(0)"},
	{call_seteuid, "seteuid", "seteuid-end", "setreuid(4294967295,0)"},
	{call_setegid, "setegid", "setegid-end", "setregid(-1,0,"},
	{call_umount, "umount", "umount-end", "umount2(\"/nonexistent-tinyrt\",0)"},
	{call_statfs, "statfs", "statfs-end", "statfs64(\"/\",0x00000058)"},
	{call_fstatfs, "fstatfs", "fstatfs-end", "fstatfs64(0,0x58)"},
	{call_reboot, "reboot", "reboot-end", "reboot(-18751827,672274793,305419896,0,"},
};

/* In a child: setpgrp and seteuid would otherwise change the test. */
static void make_calls(void)
{
	unsigned int i;
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		if (i > 0 && cases[i].call == cases[i - 1].call)
			continue;
		trace_mark(cases[i].mark);
		cases[i].call();
		trace_mark(cases[i].end_mark);
	}
}

int main(void)
{
	unsigned int i;
	if (!trace_available())
		return test_skip("needs the system-call trace");
	CHECK(EXITED_WITH(run_child(make_calls), 0));
	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		test_case(cases[i].mark);
		CHECK_TRACE(trace_between(cases[i].mark, cases[i].end_mark), cases[i].wanted, 1);
	}
	test_case(0);
	return test_end();
}
