// The names and texts of the signals, and strsignal.  The tables have an
// entry for every signal up to NSIG - 1.  Signals 1 to 31 have both; 0
// and the real-time signals 32 to 64 have neither, and strsignal
// describes them in a buffer that its next such call reuses.
#include <signal.h>
#include <stdio.h>
#include <string.h>

#include "string/shared_texts.h"

namespace {
constexpr unsigned int table_size = NSIG;
// strsignal calls 32 to 63 real-time signals 0 to 31; 64 is "Signal 64".
constexpr unsigned int first_real_time = 32, real_time_described = 32;
static_assert(first_real_time == SIGRTMIN && table_size == SIGRTMAX + 1);
}

// Entries past the last one given are null.
extern "C" constexpr const char *sys_siglist[table_size] = {
    /*  0 */ nullptr,
    /*  1 */ "Hangup",
    /*  2 */ "Interrupt",
    /*  3 */ "Quit",
    /*  4 */ "Illegal instruction",
    /*  5 */ "Trace/breakpoint trap",
    /*  6 */ "Aborted",
    /*  7 */ "Bus error",
    /*  8 */ "Floating point exception",
    /*  9 */ "Killed",
    /* 10 */ "User signal 1",
    /* 11 */ "Segment violation",
    /* 12 */ "User signal 2",
    /* 13 */ shared_texts::broken_pipe,
    /* 14 */ "Alarm clock",
    /* 15 */ "Terminated",
    /* 16 */ "Stack fault",
    /* 17 */ "Child exited",
    /* 18 */ "Continue",
    /* 19 */ "Stopped (signal)",
    /* 20 */ "Stopped",
    /* 21 */ "Stopped (tty input)",
    /* 22 */ "Stopped (tty output)",
    /* 23 */ "Urgent I/O condition",
    /* 24 */ "CPU time limit exceeded",
    /* 25 */ "File size limit exceeded",
    /* 26 */ "Virtual timer expired",
    /* 27 */ "Profiling timer expired",
    /* 28 */ "Window size changed",
    /* 29 */ "I/O possible",
    /* 30 */ "Power failure",
    /* 31 */ "Bad system call",
};

extern "C" constexpr const char *signal_abbrev_table[table_size] = {
    /*  0 */ nullptr,
    /*  1 */ "HUP",
    /*  2 */ "INT",
    /*  3 */ "QUIT",
    /*  4 */ "ILL",
    /*  5 */ "TRAP",
    /*  6 */ "ABRT",
    /*  7 */ "BUS",
    /*  8 */ "FPE",
    /*  9 */ "KILL",
    /* 10 */ "USR1",
    /* 11 */ "SEGV",
    /* 12 */ "USR2",
    /* 13 */ "PIPE",
    /* 14 */ "ALRM",
    /* 15 */ "TERM",
    /* 16 */ "STKFLT",
    /* 17 */ "CHLD",
    /* 18 */ "CONT",
    /* 19 */ "STOP",
    /* 20 */ "TSTP",
    /* 21 */ "TTIN",
    /* 22 */ "TTOU",
    /* 23 */ "URG",
    /* 24 */ "XCPU",
    /* 25 */ "XFSZ",
    /* 26 */ "VTALRM",
    /* 27 */ "PROF",
    /* 28 */ "WINCH",
    /* 29 */ "IO",
    /* 30 */ "PWR",
    /* 31 */ "SYS",
};

namespace {
constexpr bool named_exactly_1_to_31()
{
    for (unsigned int i = 0; i < table_size; i++)
        if ((sys_siglist[i] != nullptr) != (i >= 1 && i <= 31) ||
            (signal_abbrev_table[i] != nullptr) != (i >= 1 && i <= 31))
            return false;
    return true;
}
static_assert(named_exactly_1_to_31());

char fallback[64];
} // namespace

extern "C" char *strsignal(int sig)
{
    unsigned int n = (unsigned int)sig;
    if (n < table_size && sys_siglist[n])
        return (char *)sys_siglist[n];
    if (n - first_real_time < real_time_described)
        snprintf(fallback, sizeof fallback, "Real-time signal %d", sig - (int)first_real_time);
    else
        snprintf(fallback, sizeof fallback, "Signal %d", sig);
    return fallback;
}
