/* The error and signal texts: every table entry, the shared text, and
 * the fallbacks of strerror and strsignal with their reused buffers. */
#include "harness.h"
#include <limits.h>
#include <signal.h>
#include <string.h>

/* Holds the library's error and signal tables against literal copies indexed by number, then asks
   strerror and strsignal for numbers that have no entry. A null in a copy is an expectation too:
   the library's slot must be null, and the number gets a composed text instead, as 0 and 41 do in
   the last group of checks. The table checks also compare addresses, so a lookup must return the
   table's own string; the fallback checks build on that difference between a table string and a
   reused buffer. */
static const char *const error_texts[132] = {
	/*   0 */ 0,
	/*   1 */ "Operation not permitted",
	/*   2 */ "No such file or directory",
	/*   3 */ "No such process",
	/*   4 */ "Interrupted system call",
	/*   5 */ "I/O error",
	/*   6 */ "No such device or address",
	/*   7 */ "Argument list too long",
	/*   8 */ "Exec format error",
	/*   9 */ "Bad file number",
	/*  10 */ "No child processes",
	/*  11 */ "Try again",
	/*  12 */ "Out of memory",
	/*  13 */ "Permission denied",
	/*  14 */ "Bad address",
	/*  15 */ "Block device required",
	/*  16 */ "Device or resource busy",
	/*  17 */ "File exists",
	/*  18 */ "Cross-device link",
	/*  19 */ "No such device",
	/*  20 */ "Not a directory",
	/*  21 */ "Is a directory",
	/*  22 */ "Invalid argument",
	/*  23 */ "File table overflow",
	/*  24 */ "Too many open files",
	/*  25 */ "Not a typewriter",
	/*  26 */ "Text file busy",
	/*  27 */ "File too large",
	/*  28 */ "No space left on device",
	/*  29 */ "Illegal seek",
	/*  30 */ "Read-only file system",
	/*  31 */ "Too many links",
	/*  32 */ "Broken pipe",
	/*  33 */ "Math argument out of domain of func",
	/*  34 */ "Math result not representable",
	/*  35 */ "Resource deadlock would occur",
	/*  36 */ "File name too long",
	/*  37 */ "No record locks available",
	/*  38 */ "Function not implemented",
	/*  39 */ "Directory not empty",
	/*  40 */ "Too many symbolic links encountered",
	/*  41 */ 0,
	/*  42 */ "No message of desired type",
	/*  43 */ "Identifier removed",
	/*  44 */ "Channel number out of range",
	/*  45 */ "Level 2 not synchronized",
	/*  46 */ "Level 3 halted",
	/*  47 */ "Level 3 reset",
	/*  48 */ "Link number out of range",
	/*  49 */ "Protocol driver not attached",
	/*  50 */ "No CSI structure available",
	/*  51 */ "Level 2 halted",
	/*  52 */ "Invalid exchange",
	/*  53 */ "Invalid request descriptor",
	/*  54 */ "Exchange full",
	/*  55 */ "No anode",
	/*  56 */ "Invalid request code",
	/*  57 */ "Invalid slot",
	/*  58 */ "File locking deadlock error",
	/*  59 */ "Bad font file format",
	/*  60 */ "Device not a stream",
	/*  61 */ "No data available",
	/*  62 */ "Timer expired",
	/*  63 */ "Out of streams resources",
	/*  64 */ "Machine is not on the network",
	/*  65 */ "Package not installed",
	/*  66 */ "Object is remote",
	/*  67 */ "Link has been severed",
	/*  68 */ "Advertise error",
	/*  69 */ "Srmount error",
	/*  70 */ "Communication error on send",
	/*  71 */ "Protocol error",
	/*  72 */ "Multihop attempted",
	/*  73 */ "RFS specific error",
	/*  74 */ "Not a data message",
	/*  75 */ "Value too large for defined data type",
	/*  76 */ "Name not unique on network",
	/*  77 */ "File descriptor in bad state",
	/*  78 */ "Remote address changed",
	/*  79 */ "Can not access a needed shared library",
	/*  80 */ "Accessing a corrupted shared library",
	/*  81 */ ".lib section in a.out corrupted",
	/*  82 */ "Attempting to link in too many shared libraries",
	/*  83 */ "Cannot exec a shared library directly",
	/*  84 */ "Illegal byte sequence",
	/*  85 */ "Interrupted system call should be restarted",
	/*  86 */ "Streams pipe error",
	/*  87 */ "Too many users",
	/*  88 */ "Socket operation on non-socket",
	/*  89 */ "Destination address required",
	/*  90 */ "Message too long",
	/*  91 */ "Protocol wrong type for socket",
	/*  92 */ "Protocol not available",
	/*  93 */ "Protocol not supported",
	/*  94 */ "Socket type not supported",
	/*  95 */ "Operation not supported on transport endpoint",
	/*  96 */ "Protocol family not supported",
	/*  97 */ "Address family not supported by protocol",
	/*  98 */ "Address already in use",
	/*  99 */ "Cannot assign requested address",
	/* 100 */ "Network is down",
	/* 101 */ "Network is unreachable",
	/* 102 */ "Network dropped connection because of reset",
	/* 103 */ "Software caused connection abort",
	/* 104 */ "Connection reset by peer",
	/* 105 */ "No buffer space available",
	/* 106 */ "Transport endpoint is already connected",
	/* 107 */ "Transport endpoint is not connected",
	/* 108 */ "Cannot send after transport endpoint shutdown",
	/* 109 */ "Too many references: cannot splice",
	/* 110 */ "Connection timed out",
	/* 111 */ "Connection refused",
	/* 112 */ "Host is down",
	/* 113 */ "No route to host",
	/* 114 */ "Operation already in progress",
	/* 115 */ "Operation now in progress",
	/* 116 */ "Stale NFS file handle",
	/* 117 */ "Structure needs cleaning",
	/* 118 */ "Not a XENIX named type file",
	/* 119 */ "No XENIX semaphores available",
	/* 120 */ "Is a named type file",
	/* 121 */ "Remote I/O error",
	/* 122 */ "Quota exceeded",
	/* 123 */ "No medium found",
	/* 124 */ "Wrong medium type",
	/* 125 */ "Operation Canceled",
	/* 126 */ "Required key not available",
	/* 127 */ "Key has expired",
	/* 128 */ "Key has been revoked",
	/* 129 */ "Key was rejected by service",
	/* 130 */ "Owner died",
	/* 131 */ "State not recoverable",
};

/* The position is the signal number, so an entry added or dropped in the middle shifts every later
   expectation. Names stand without the SIG prefix, and slot 0 is null in both columns because no
   signal has that number. */
static const struct {
	const char *name, *text;
} signals[32] = {
	{0, 0},
	{"HUP", "Hangup"},
	{"INT", "Interrupt"},
	{"QUIT", "Quit"},
	{"ILL", "Illegal instruction"},
	{"TRAP", "Trace/breakpoint trap"},
	{"ABRT", "Aborted"},
	{"BUS", "Bus error"},
	{"FPE", "Floating point exception"},
	{"KILL", "Killed"},
	{"USR1", "User signal 1"},
	{"SEGV", "Segment violation"},
	{"USR2", "User signal 2"},
	{"PIPE", "Broken pipe"},
	{"ALRM", "Alarm clock"},
	{"TERM", "Terminated"},
	{"STKFLT", "Stack fault"},
	{"CHLD", "Child exited"},
	{"CONT", "Continue"},
	{"STOP", "Stopped (signal)"},
	{"TSTP", "Stopped"},
	{"TTIN", "Stopped (tty input)"},
	{"TTOU", "Stopped (tty output)"},
	{"URG", "Urgent I/O condition"},
	{"XCPU", "CPU time limit exceeded"},
	{"XFSZ", "File size limit exceeded"},
	{"VTALRM", "Virtual timer expired"},
	{"PROF", "Profiling timer expired"},
	{"WINCH", "Window size changed"},
	{"IO", "I/O possible"},
	{"PWR", "Power failure"},
	{"SYS", "Bad system call"},
};

/* Numbers with a text are checked twice, once for the content of the table and once for the
   pointer strerror returns. */
static void error_table(void)
{
	int i;
	/* The loop's bound is the same 132, which makes 131 the last index read from sys_errlist. */
	CHECK_EQ(sys_nerr, 132);
	for (i = 0; i < 132; i++) {
		if (!error_texts[i]) {
			/* strerror is not compared with the table here, since for a null slot it returns a
			   composed text: 41 gives "error 41", not null. */
			CHECK(sys_errlist[i] == 0);
			continue;
		}
		CHECK_STR(sys_errlist[i], error_texts[i]);
		/* Equal addresses, not just equal characters: a copy placed in a buffer would fail. */
		CHECK(strerror(i) == sys_errlist[i]);
	}
}

static void signal_tables(void)
{
	int i;
	/* Every signal up to NSIG - 1 has its entries (null ones above 31);
	 * tables.sh checks that they are that long. */
	for (i = 0; i < NSIG; i++) {
		/* The expectations end at index 31, so the bound is tested before indexing; from 32 up to
		   NSIG - 1 null is expected. */
		const char *name = i < 32 ? signals[i].name : 0;
		const char *text = i < 32 ? signals[i].text : 0;
		/* For 0 and for numbers above 31 the expected pointer is null, so here and in the next
		   check a null must match a null. */
		CHECK_STR(signal_abbrev_table[i], name);
		CHECK_STR(sys_siglist[i], text);
		/* Without a table text strsignal composes one, as in "Signal 0", and its result cannot
		   equal the null slot. */
		if (text)
			CHECK(strsignal(i) == sys_siglist[i]);
	}
	/* One text for error 32 and signal 13. */
	CHECK(sys_errlist[32] == sys_siglist[13]);
}

/* First the wording of the composed texts, then, by keeping an old pointer and calling again,
   which calls overwrite the buffer. */
static void fallbacks(void)
{
	/* Errors are printed as unsigned 32-bit numbers, so -1 becomes 4294967295, while signals keep
	   their sign. Signals 32 to 63 count from 32: 34 gives 34 - 32 = 2 and 63 gives 31; 64 is
	   already back to the plain form. */
	static const struct {
		int number;
		const char *text;
	} errors[] = {
		{0, "error 0"}, {41, "error 41"}, {132, "error 132"},
		{-1, "error 4294967295"}, {INT_MIN, "error 2147483648"}, {1000, "error 1000"},
	}, signals_out[] = {
		{0, "Signal 0"}, {32, "Real-time signal 0"}, {34, "Real-time signal 2"},
		{63, "Real-time signal 31"}, {64, "Signal 64"}, {-1, "Signal -1"},
		{INT_MIN, "Signal -2147483648"}, {INT_MAX, "Signal 2147483647"},
	};
	size_t i;
	char *first, *p;

	/* Each result is compared before the next call, because a later fallback overwrites the same
	   storage. */
	for (i = 0; i < sizeof errors / sizeof errors[0]; i++)
		CHECK_STR(strerror(errors[i].number), errors[i].text);
	for (i = 0; i < sizeof signals_out / sizeof signals_out[0]; i++)
		CHECK_STR(strsignal(signals_out[i].number), signals_out[i].text);
	/* A known signal still gets its table text after a run of fallbacks. */
	CHECK_STR(strsignal(15), "Terminated");

	/* Fallbacks share one buffer, which a table entry leaves alone. */
	first = strerror(1000000);
	CHECK_STR(first, "error 1000000");
	/* 7 has a table entry, so its pointer must differ from the buffer's. */
	CHECK(strerror(7) != first);
	CHECK_STR(first, "error 1000000");
	p = strerror(5);
	CHECK_STR(p, "I/O error");
	/* 41 lies inside the table's range but its slot is null, so this call writes to the buffer
	   again. */
	p = strerror(41);
	CHECK(p == first);
	/* The pointer obtained for 1000000 now reads "error 41": a caller that needs a fallback text
	   later has to copy it before the next such call. */
	CHECK_STR(first, "error 41");
	p = strerror(2);
	CHECK_STR(p, "No such file or directory");
	CHECK_STR(first, "error 41");

	/* 40 takes the real-time wording and 100 the plain one, so the equal pointers show that both
	   forms are written to one buffer. */
	first = strsignal(40);
	CHECK(strsignal(100) == first);
	CHECK_STR(first, "Signal 100");
	CHECK_STR(strsignal(9), "Killed");
	/* The lookup of signal 9 in between came from the table and left the text for 100 in place. */
	CHECK_STR(first, "Signal 100");
}

int main(void)
{
	error_table();
	signal_tables();
	fallbacks();
	/* The value of test_end becomes the exit status of the program. */
	return test_end();
}
