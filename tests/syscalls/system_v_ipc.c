/* System V IPC: a message queue, a semaphore set and a shared memory
 * segment, each private to the test and removed at its end, carrying
 * data and reporting through IPC_STAT what the kernel recorded; semop
 * and semtimedop through the multiplexer, semctl's optional argument,
 * ftok's key. */
#include <errno.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <time.h>

#include "harness.h"

union semun {
	int val;
	struct semid_ds *buf;
	unsigned short *array;
};

static void message_queue(void)
{
	struct {
		long type;
		char text[16];
	} out = {7, "seven"}, in;
	struct msqid_ds ds;
	int q = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
	CHECK(q >= 0);
	if (q < 0)
		return;
	CHECK_EQ(msgsnd(q, &out, 6, 0), 0);
	out.type = 3;
	CHECK_EQ(msgsnd(q, &out, 6, IPC_NOWAIT), 0);
	CHECK_EQ(msgctl(q, IPC_STAT, &ds), 0);
	CHECK_EQ(ds.msg_qnum, 2);
	CHECK_EQ(ds.msg_perm.mode & 0777, 0600);
	CHECK_EQ(ds.msg_perm.uid, geteuid());
	CHECK_EQ(ds.msg_lspid, getpid());
	/* qemu-user's copy of the record swaps each time's two words */
	if (under_qemu_user())
		CHECK(ds.__msg_stime_high > 0 && ds.__msg_stime_high <= (unsigned long)time(0));
	else
		CHECK(ds.msg_stime > 0 && ds.msg_stime <= time(0));
	/* by type: 3 first although 7 came first; then a text too long */
	CHECK_EQ(msgrcv(q, &in, sizeof in.text, 3, 0), 6);
	CHECK_EQ(in.type, 3);
	CHECK_STR(in.text, "seven");
	CHECK_FAILS(msgrcv(q, &in, 2, 0, IPC_NOWAIT), E2BIG);
	CHECK_EQ(msgrcv(q, &in, 2, 0, MSG_NOERROR), 2);
	CHECK_EQ(in.type, 7);
	CHECK_FAILS(msgrcv(q, &in, sizeof in.text, 0, IPC_NOWAIT), ENOMSG);
	CHECK_EQ(msgctl(q, IPC_RMID, 0), 0);
	CHECK_FAILS(msgsnd(q, &out, 6, 0), EINVAL);
}

static void semaphores(void)
{
	struct sembuf up = {1, 2, 0}, down = {1, -3, IPC_NOWAIT}, wait_zero = {0, 0, 0};
	struct timespec soon = {0, 20000000};
	unsigned short values[2];
	struct semid_ds ds;
	union semun arg;
	int s = semget(IPC_PRIVATE, 2, IPC_CREAT | 0640);
	CHECK(s >= 0);
	if (s < 0)
		return;
	arg.buf = &ds;
	CHECK_EQ(semctl(s, 0, IPC_STAT, arg), 0);
	CHECK_EQ(ds.sem_nsems, 2);
	CHECK_EQ(ds.sem_perm.mode & 0777, 0640);
	arg.val = 5;
	CHECK_EQ(semctl(s, 0, SETVAL, arg), 0);
	CHECK_EQ(semctl(s, 0, GETVAL), 5);
	CHECK_EQ(semop(s, &up, 1), 0);
	CHECK_EQ(semop(s, &up, 1), 0);
	CHECK_EQ(semctl(s, 1, GETVAL), 4);
	CHECK_EQ(semctl(s, 1, GETPID), getpid());
	CHECK_EQ(semop(s, &down, 1), 0);
	CHECK_FAILS(semop(s, &down, 1), EAGAIN);
	arg.array = values;
	CHECK_EQ(semctl(s, 0, GETALL, arg), 0);
	CHECK_EQ(values[0], 5);
	CHECK_EQ(values[1], 1);
	/* waiting for semaphore 0 to reach zero: the time-out ends it */
	trace_mark("semtimedop");
	CHECK_FAILS(semtimedop(s, &wait_zero, 1, &soon), EAGAIN);
	trace_mark("semtimedop-end");
	CHECK_TRACE(trace_between("semtimedop", "semtimedop-end"), "ipc(", 1);
	CHECK_EQ(semctl(s, 0, IPC_RMID), 0);
	CHECK_FAILS(semop(s, &up, 1), EINVAL);
}

static void shared_memory(void)
{
	struct shmid_ds ds;
	char *a, *b;
	int m = shmget(IPC_PRIVATE, 10000, IPC_CREAT | 0600);
	CHECK(m >= 0);
	if (m < 0)
		return;
	a = shmat(m, 0, 0);
	b = shmat(m, 0, SHM_RDONLY);
	CHECK(a != (void *)-1 && b != (void *)-1 && a != b);
	if (a == (void *)-1 || b == (void *)-1)
		return;
	a[9999] = 'z';
	CHECK_EQ(b[9999], 'z');
	CHECK_EQ(shmctl(m, IPC_STAT, &ds), 0);
	CHECK_EQ(ds.shm_segsz, 10000);
	CHECK_EQ(ds.shm_nattch, 2);
	CHECK_EQ(ds.shm_cpid, getpid());
	CHECK_EQ(ds.shm_perm.mode & 0777, 0600);
	CHECK_EQ(shmdt(b), 0);
	CHECK_EQ(shmctl(m, IPC_STAT, &ds), 0);
	CHECK_EQ(ds.shm_nattch, 1);
	CHECK_EQ(shmctl(m, IPC_RMID, 0), 0);
	CHECK_EQ(a[9999], 'z'); /* still there while attached */
	CHECK_EQ(shmdt(a), 0);
	CHECK_FAILS(shmdt(a), EINVAL);
	CHECK(shmat(m, 0, 0) == (void *)-1);
}

/* The key: the inode's low 16 bits, the device's low 8, the id's low 8. */
static void key(void)
{
	struct stat st;
	CHECK_EQ(stat("/", &st), 0);
	CHECK_EQ(ftok("/", 0x1ab),
		 (key_t)((st.st_ino & 0xffff) | ((st.st_dev & 0xff) << 16) | (0xabUL << 24)));
	CHECK_FAILS(ftok("/nonexistent-tinyrt", 1), ENOENT);
}

int main(void)
{
	errno = 0;
	if (msgget(IPC_PRIVATE, 0600) < 0 && errno == ENOSYS)
		return test_skip("no System V IPC in this kernel");
	message_queue();
	semaphores();
	shared_memory();
	key();
	return test_end();
}
