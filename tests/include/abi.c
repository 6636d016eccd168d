/* The headers' records and constants as the kernel reads and fills them:
 * each case hands the kernel a record or a flag and checks what comes
 * back, so a wrong offset, size or PowerPC number shows as a wrong result
 * rather than as a wrong line in a header. */
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "harness.h"

/* The 64-bit file-status record: device numbers in the low words, a size
   beyond 4 GiB at its 64-bit offset, the times' nanoseconds in range. */
static void test_stat(void)
{
	struct stat st, at;
	char path[64], link_path[64];
	int fd, fds[2];

	CHECK_EQ(stat("/dev/null", &st), 0);
	CHECK(S_ISCHR(st.st_mode));
	CHECK_EQ(major(st.st_rdev), 1);
	CHECK_EQ(minor(st.st_rdev), 3);
	CHECK(st.st_nlink >= 1);

	CHECK_EQ(stat("/", &st), 0);
	CHECK(S_ISDIR(st.st_mode));
	CHECK_EQ(fstatat(AT_FDCWD, "/", &at, 0), 0);
	CHECK_EQ(at.st_ino, st.st_ino);
	CHECK_EQ(at.st_dev, st.st_dev);

	CHECK_EQ(pipe(fds), 0);
	CHECK_EQ(fstat(fds[0], &st), 0);
	CHECK(S_ISFIFO(st.st_mode));
	close(fds[0]);
	close(fds[1]);

	test_path(path, "/tmp/tinyrt-abi-");
	test_path(link_path, "/tmp/tinyrt-abi-link-");
	unlink(path); /* left by an earlier run that died */
	unlink(link_path);
	/* openat passes its flags as given: a 32-bit kernel refuses sizes past
	 * 2 GiB on a descriptor opened without O_LARGEFILE (a 64-bit host
	 * kernel under qemu-user never does). */
	fd = openat(AT_FDCWD, path, O_RDWR | O_CREAT | O_EXCL | O_LARGEFILE, 0600);
	CHECK(fd >= 0);
	if (fd < 0)
		return;
	CHECK_EQ(ftruncate(fd, 5LL << 30), 0);
	CHECK_EQ(fstat(fd, &st), 0);
	CHECK_EQ(st.st_size, 5LL << 30);
	CHECK(S_ISREG(st.st_mode));
	CHECK_EQ(st.st_mode & 0777, 0600);
	CHECK_EQ(st.st_uid, getuid());
	CHECK(st.st_blksize > 0);
	CHECK(st.st_blocks < 1024); /* sparse */
	CHECK(st.st_mtim.tv_nsec >= 0 && st.st_mtim.tv_nsec < 1000000000);
	CHECK(st.st_mtime > 1500000000);

	/* PowerPC's O_NOFOLLOW and O_DIRECTORY bits, as the kernel reads them */
	CHECK_EQ(symlink(path, link_path), 0);
	CHECK_FAILS(openat(AT_FDCWD, link_path, O_RDONLY | O_NOFOLLOW, 0), ELOOP);
	CHECK_FAILS(openat(AT_FDCWD, path, O_RDONLY | O_DIRECTORY, 0), ENOTDIR);
	fd = openat(AT_FDCWD, "/", O_RDONLY | O_DIRECTORY, 0);
	CHECK(fd >= 0);
	close(fd);
	unlink(link_path);
	unlink(path);
}

/* PowerPC's ioctl encoding: FIONREAD as the kernel knows it. */
static void test_ioctl(void)
{
	int fds[2], queued = -1;
	CHECK_EQ(pipe(fds), 0);
	CHECK_EQ(write(fds[1], "hello", 5), 5);
	CHECK_EQ(ioctl(fds[0], FIONREAD, &queued), 0);
	CHECK_EQ(queued, 5);
	close(fds[0]);
	close(fds[1]);
}

/* Descriptor sets and poll records: a readable pipe end at descriptor 40,
   bit 8 of the set's second word. */
static void test_select_poll(void)
{
	int fds[2], high;
	fd_set readable;
	struct timeval none = {0, 0};
	struct pollfd p;

	CHECK_EQ(pipe(fds), 0);
	CHECK_EQ(write(fds[1], "x", 1), 1);
	high = dup2(fds[0], 40);
	CHECK_EQ(high, 40);

	FD_ZERO(&readable);
	FD_SET(high, &readable);
	CHECK_EQ(readable.fds_bits[1], 1UL << 8);
	CHECK_EQ(select(high + 1, &readable, 0, 0, &none), 1);
	CHECK(FD_ISSET(high, &readable));
	FD_CLR(high, &readable);
	CHECK(!FD_ISSET(high, &readable));

	p.fd = high;
	p.events = POLLIN | POLLOUT;
	p.revents = 0;
	CHECK_EQ(poll(&p, 1, 0), 1);
	CHECK_EQ(p.revents, POLLIN);

	close(high);
	close(fds[0]);
	close(fds[1]);
}

/* Socket option numbers (PowerPC's SO_RCVLOWAT and SO_PEERCRED), the
   credentials record, and a descriptor passed in a control message. */
static void test_sockets(void)
{
	int sv[2], fds[2], value = -1, lowat = 7, received = -1;
	socklen_t length = sizeof value;
	struct ucred cred;
	struct msghdr msg;
	struct iovec iov;
	struct cmsghdr *cmsg;
	union {
		struct cmsghdr align;
		unsigned char bytes[CMSG_SPACE(sizeof(int))];
	} control;
	char byte = 'm';
	char got[2] = {0, 0};

	CHECK_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
	CHECK_EQ(getsockopt(sv[0], SOL_SOCKET, SO_TYPE, &value, &length), 0);
	CHECK_EQ(value, SOCK_STREAM);

	CHECK_EQ(setsockopt(sv[0], SOL_SOCKET, SO_RCVLOWAT, &lowat, sizeof lowat), 0);
	length = sizeof value;
	CHECK_EQ(getsockopt(sv[0], SOL_SOCKET, SO_RCVLOWAT, &value, &length), 0);
	CHECK_EQ(value, 7);

	length = sizeof cred;
	CHECK_EQ(getsockopt(sv[0], SOL_SOCKET, SO_PEERCRED, &cred, &length), 0);
	CHECK_EQ(length, sizeof cred);
	CHECK_EQ(cred.pid, getpid());
	CHECK_EQ(cred.uid, getuid());
	CHECK_EQ(cred.gid, getgid());

	CHECK_EQ(pipe(fds), 0);
	iov.iov_base = &byte;
	iov.iov_len = 1;
	msg.msg_name = 0;
	msg.msg_namelen = 0;
	msg.msg_iov = &iov;
	msg.msg_iovlen = 1;
	msg.msg_control = control.bytes;
	msg.msg_controllen = sizeof control.bytes;
	msg.msg_flags = 0;
	cmsg = CMSG_FIRSTHDR(&msg);
	cmsg->cmsg_len = CMSG_LEN(sizeof(int));
	cmsg->cmsg_level = SOL_SOCKET;
	cmsg->cmsg_type = SCM_RIGHTS;
	*(int *)(void *)CMSG_DATA(cmsg) = fds[1];
	CHECK_EQ(sendmsg(sv[1], &msg, 0), 1);
	close(fds[1]);

	byte = 0;
	msg.msg_controllen = sizeof control.bytes;
	CHECK_EQ(recvmsg(sv[0], &msg, 0), 1);
	CHECK_EQ(byte, 'm');
	cmsg = CMSG_FIRSTHDR(&msg);
	CHECK(cmsg != 0);
	if (cmsg) {
		CHECK_EQ(cmsg->cmsg_level, SOL_SOCKET);
		CHECK_EQ(cmsg->cmsg_type, SCM_RIGHTS);
		CHECK_EQ(cmsg->cmsg_len, CMSG_LEN(sizeof(int)));
		received = *(int *)(void *)CMSG_DATA(cmsg);
		CHECK(CMSG_NXTHDR(&msg, cmsg) == 0);
	}
	/* The descriptor that arrived is the pipe's write end. */
	CHECK_EQ(write(received, "z", 1), 1);
	CHECK_EQ(read(fds[0], got, 1), 1);
	CHECK_EQ(got[0], 'z');
	close(received);
	close(fds[0]);
	close(sv[0]);
	close(sv[1]);
}

/* The IPv4 address record, bound on loopback and read back. */
static void test_sockaddr_in(void)
{
	struct sockaddr_in a, b;
	socklen_t length = sizeof b;
	int fd = socket(AF_INET, SOCK_DGRAM, 0);

	CHECK(fd >= 0);
	if (fd < 0)
		return;
	a.sin_family = AF_INET;
	a.sin_port = 0;
	a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	CHECK_EQ(bind(fd, (struct sockaddr *)&a, sizeof a), 0);
	CHECK_EQ(getsockname(fd, (struct sockaddr *)&b, &length), 0);
	CHECK_EQ(length, sizeof b);
	CHECK_EQ(b.sin_family, AF_INET);
	CHECK_EQ(b.sin_addr.s_addr, 0x7f000001);
	CHECK(b.sin_port != 0);
	close(fd);
}

/* The set as the kernel reads it: signal n at bit n - 1. */
static void test_sigset_bits(void)
{
	static const struct {
		int sig;
		int word;
		unsigned long bit;
	} cases[] = {
		{1, 0, 1UL}, {SIGUSR1, 0, 1UL << 9}, {32, 0, 1UL << 31},
		{33, 1, 1UL}, {64, 1, 1UL << 31},
	};
	sigset_t set;
	unsigned int i;

	for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
		sigemptyset(&set);
		CHECK_EQ(sigaddset(&set, cases[i].sig), 0);
		CHECK_EQ(set.__bits[cases[i].word], cases[i].bit);
		CHECK_EQ(set.__bits[1 - cases[i].word], 0);
		CHECK_EQ(sigismember(&set, cases[i].sig), 1);
		CHECK_EQ(sigdelset(&set, cases[i].sig), 0);
		CHECK_EQ(sigismember(&set, cases[i].sig), 0);
	}
	sigfillset(&set);
	CHECK_EQ(set.__bits[0] & set.__bits[1], ~0UL);
	errno = 0;
	CHECK_FAILS(sigaddset(&set, 0), EINVAL);
	errno = 0;
	CHECK_FAILS(sigismember(&set, 65), EINVAL);
}

/* SIGUSR1 blocked through the set, raised, pending, then let through. */
static void blocked_then_delivered(void)
{
	sigset_t set, old, pending;
	int failures_before = test_failures; /* the parent's, inherited */
	sigemptyset(&set);
	sigaddset(&set, SIGUSR1);
	CHECK_EQ(sigprocmask(SIG_BLOCK, &set, 0), 0);
	CHECK_EQ(sigprocmask(SIG_SETMASK, 0, &old), 0);
	CHECK_EQ(sigismember(&old, SIGUSR1), 1);
	CHECK_EQ(sigismember(&old, SIGUSR2), 0);
	CHECK_EQ(kill(getpid(), SIGUSR1), 0);
	CHECK_EQ(sigpending(&pending), 0);
	CHECK_EQ(sigismember(&pending, SIGUSR1), 1);
	if (test_failures != failures_before)
		return;
	sigprocmask(SIG_UNBLOCK, &set, 0);
	_exit(0); /* not reached: SIGUSR1 ends the process */
}

static void exits_with_3(void)
{
	_exit(3);
}

static int go_on[2];

/* Stops, and once continued waits for word to exit, so that the parent
 * sees the continue before the exit. */
static void stops_itself(void)
{
	char c;
	kill(getpid(), SIGSTOP);
	read(go_on[0], &c, 1);
	_exit(4);
}

/* The status macros on statuses the kernel made. */
static void test_wait_status(void)
{
	int status = run_child(blocked_then_delivered);
	pid_t pid;

	CHECK(WIFSIGNALED(status));
	CHECK(!WIFEXITED(status));
	CHECK(!WIFSTOPPED(status));
	CHECK_EQ(WTERMSIG(status), SIGUSR1);

	status = run_child(exits_with_3);
	CHECK(WIFEXITED(status));
	CHECK(!WIFSIGNALED(status));
	CHECK_EQ(WEXITSTATUS(status), 3);

	pipe(go_on);
	pid = fork();
	if (pid == 0)
		stops_itself();
	CHECK_EQ(wait4(pid, &status, WUNTRACED, 0), pid);
	CHECK(WIFSTOPPED(status));
	CHECK(!WIFEXITED(status) && !WIFSIGNALED(status));
	CHECK_EQ(WSTOPSIG(status), SIGSTOP);
	CHECK_EQ(kill(pid, SIGCONT), 0);
	CHECK_EQ(wait4(pid, &status, WCONTINUED, 0), pid);
	CHECK(WIFCONTINUED(status));
	write(go_on[1], "", 1);
	CHECK_EQ(wait4(pid, &status, 0, 0), pid);
	CHECK(WIFEXITED(status));
	CHECK_EQ(WEXITSTATUS(status), 4);
}

/* Records the kernel fills whole: the system name and the system summary. */
static void test_system_records(void)
{
	struct utsname name;
	struct sysinfo info;
	struct timeval now;
	time_t seconds;
	unsigned int i;

	CHECK_EQ(uname(&name), 0);
	CHECK_STR(name.sysname, "Linux");
	for (i = 0; i < sizeof name.domainname && name.domainname[i]; i++)
		;
	CHECK(i < sizeof name.domainname);

	CHECK_EQ(sysinfo(&info), 0);
	CHECK(info.mem_unit >= 1);
	CHECK(info.totalram > 0);
	/* qemu-user hands on a large host's counts cut to 32 bits, so only a
	 * real kernel's can be compared */
	if (!under_qemu_user())
		CHECK(info.freeram <= info.totalram);
	CHECK(info.procs >= 1);

	CHECK_EQ(gettimeofday(&now, 0), 0);
	seconds = time(0);
	CHECK(now.tv_usec >= 0 && now.tv_usec < 1000000);
	/* time reads the clock as of the last tick, so it may trail by one */
	CHECK(seconds - now.tv_sec >= -1 && seconds - now.tv_sec <= 2);
}

int main(void)
{
	test_stat();
	test_ioctl();
	test_select_poll();
	test_sockets();
	test_sockaddr_in();
	test_sigset_bits();
	test_wait_status();
	test_system_records();
	return test_end();
}
