/* switch_root's delete (examples/initramfs/empty_tree.h) on a tree deeper
 * than any path can name: 3,000 levels, with files along the way, a wide
 * folder and a symbolic link out of the tree.  It runs in a child, in a
 * signal handler on an alternate stack of 32 KiB with an inaccessible page
 * below it, and with 24 descriptors at most: a delete whose stack or
 * descriptors grew with the depth would end the child by SIGSEGV or fail.
 * Nothing outside the tree goes, nothing of it stays, and the working
 * directory is left at the tree's top.  With another device's number, it
 * deletes nothing. */
#include "harness.h"
#include "../../../examples/initramfs/empty_tree.h"
#include <fcntl.h>
#include <stdio.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#define DEPTH 3000
#define WIDE 300
#define STACK (32 * 1024)

static char top[256], outside[256];
static dev_t device;
static volatile int result = -2;

static void delete_in_handler(int sig)
{
	(void)sig;
	result = empty_tree(top, device);
}

static int make_file(int dir, const char *name)
{
	int fd = openat(dir, name, O_WRONLY | O_CREAT | O_EXCL, 0600);
	if (fd < 0)
		return -1;
	write(fd, name, strlen(name));
	return close(fd);
}

/* top/deep/d/d/.../d, a file at every 100th level; top/wide/0..299;
 * top/link, a link to the folder outside. */
static int make_tree(void)
{
	int fd = open(top, O_RDONLY | O_DIRECTORY), next, i;
	char name[16];
	if (fd < 0 || mkdirat(fd, "wide", 0700) != 0 || symlinkat(outside, fd, "link") != 0)
		return -1;
	next = openat(fd, "wide", O_RDONLY | O_DIRECTORY);
	for (i = 0; i < WIDE; i++) {
		snprintf(name, sizeof name, "%d", i);
		if (make_file(next, name) != 0)
			return -1;
	}
	close(next);
	if (mkdirat(fd, "deep", 0700) != 0)
		return -1;
	next = openat(fd, "deep", O_RDONLY | O_DIRECTORY);
	close(fd);
	fd = next;
	for (i = 0; i < DEPTH; i++) {
		if (i % 100 == 0 && make_file(fd, "file") != 0)
			return -1;
		if (mkdirat(fd, "d", 0700) != 0 || (next = openat(fd, "d", O_RDONLY | O_DIRECTORY)) < 0)
			return -1;
		close(fd);
		fd = next;
	}
	make_file(fd, "bottom");
	return close(fd);
}

static int entries(const char *path)
{
	DIR *d = opendir(path);
	struct dirent *e;
	int n = 0;
	if (d == NULL)
		return -1;
	while ((e = readdir(d)) != NULL)
		n += strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0;
	closedir(d);
	return n;
}

int main(void)
{
	struct stat st, here;
	struct rlimit few = { 24, 24 };
	struct sigaction sa;
	stack_t ss;
	char *stack;
	int status;
	pid_t pid;

	snprintf(top, sizeof top, "%s/top", test_dir());
	snprintf(outside, sizeof outside, "%s/outside", test_dir());
	CHECK_EQ(mkdir(top, 0700), 0);
	CHECK_EQ(mkdir(outside, 0700), 0);
	CHECK_EQ(make_file(open(outside, O_RDONLY | O_DIRECTORY), "keep"), 0);
	CHECK_EQ(make_tree(), 0);
	CHECK_EQ(stat(top, &st), 0);

	/* Another device's number: everything is left. */
	test_case("another device");
	CHECK_EQ(empty_tree(top, st.st_dev + 1), 0);
	CHECK_EQ(entries(top), 3);
	CHECK_EQ(entries(outside), 1);
	test_case(0);

	pid = fork();
	if (pid == 0) {
		stack = mmap(0, STACK + 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
		if (stack == MAP_FAILED || mprotect(stack, 4096, PROT_NONE) != 0)
			_exit(20);
		ss.ss_sp = stack + 4096;
		ss.ss_size = STACK;
		ss.ss_flags = 0;
		memset(&sa, 0, sizeof sa);
		sa.sa_handler = delete_in_handler;
		sa.sa_flags = SA_ONSTACK;
		if (sigaltstack(&ss, 0) != 0 || sigaction(SIGUSR1, &sa, 0) != 0 || setrlimit(RLIMIT_NOFILE, &few) != 0)
			_exit(21);
		device = st.st_dev;
		raise(SIGUSR1);
		if (stat(".", &here) != 0 || here.st_ino != st.st_ino)
			_exit(22);
		_exit(result == 0 ? 0 : 23);
	}
	CHECK(pid > 0);
	CHECK_EQ(waitpid(pid, &status, 0), pid);
	CHECK(WIFEXITED(status));
	if (WIFSIGNALED(status))
		CHECK_EQ(WTERMSIG(status), 0);
	CHECK_EQ(WEXITSTATUS(status), 0);

	CHECK_EQ(entries(top), 0);
	CHECK_EQ(entries(outside), 1);
	CHECK_EQ(rmdir(top), 0);
	CHECK_EQ(empty_tree(outside, st.st_dev), 0);
	CHECK_EQ(rmdir(outside), 0);
	return test_end();
}
