// The texts of the error numbers of Linux on PowerPC, and strerror.  A
// number without a text of its own (0, 41, anything outside the table)
// reads "error N", written into a buffer that the next such call reuses.
#include <string.h>

#include "string/shared_texts.h"

namespace shared_texts {
// A const array at namespace scope is local to its file by default; extern gives this one external
// linkage, so that other files can use the same copy. Its address is a constant, which lets it
// stand as entry 32 below.
extern const char broken_pipe[] = "Broken pipe";
}

// The position of an entry is its error number; the numbers in the comments are not seen by the
// compiler, so an entry put in or taken out shifts all that follow. constexpr lets the assertion
// below read the pointers, and extern "C" directly before the declaration keeps the table visible
// to other files although it is constant.
extern "C" constexpr const char *sys_errlist[] = {
    /*   0 */ nullptr,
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
    /*  32 */ shared_texts::broken_pipe,
    /*  33 */ "Math argument out of domain of func",
    /*  34 */ "Math result not representable",
    /*  35 */ "Resource deadlock would occur",
    /*  36 */ "File name too long",
    /*  37 */ "No record locks available",
    /*  38 */ "Function not implemented",
    /*  39 */ "Directory not empty",
    /*  40 */ "Too many symbolic links encountered",
    /*  41 */ nullptr,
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
namespace {
// Comparing the two truth values checks both directions: a null elsewhere fails, and so does a
// text at 0 or 41. An entry lost before 41 moves that null to 40 and is caught here.
constexpr bool null_exactly_at_0_and_41()
{
    for (unsigned int i = 0; i < sizeof sys_errlist / sizeof *sys_errlist; i++)
        if ((sys_errlist[i] == nullptr) != (i == 0 || i == 41))
            return false;
    return true;
}
// 132 entries are the numbers 0 to 131. The length also catches an entry lost after 41, but two
// texts that changed places would pass.
static_assert(sizeof sys_errlist / sizeof *sys_errlist == 132 && null_exactly_at_0_and_41());
} // namespace

// One more than the highest number in the table, so it is an exclusive bound.
extern "C" const int sys_nerr = sizeof sys_errlist / sizeof *sys_errlist;

namespace {
// Used only for its length; its text must stay the same as the one fallback starts with, or the
// digits land in the wrong place.
constexpr char fallback_prefix[] = "error ";
// Without the terminator: 7 - 1 = 6, the index in fallback where the first digit goes, over the
// terminator that the initializer put there.
constexpr unsigned int prefix_length = sizeof fallback_prefix - 1;
// The prefix is written once, here; a fallback writes only what follows.
char fallback[32] = "error ";
// The largest 32-bit unsigned number, 4294967295, has 10 digits, so the longest text takes 6 + 11
// = 17 bytes.
static_assert(sizeof fallback >= prefix_length + 11, "10 digits and a terminator after the prefix");
} // namespace

// The result is never null and never the caller's to free or write to: it is either a constant
// text of the table, with const cast away to suit the return type, or the one static buffer. A
// caller that needs a fallback text beyond the next unknown number must copy it.
extern "C" char *strerror(int errnum)
{
    // A negative number becomes a very large one, so the single comparison below rejects it too;
    // -1 then reads "error 4294967295".
    unsigned int n = (unsigned int)errnum;
    // The bound is tested before the entry is read. Numbers 0 and 41 pass it, find null and go on
    // to the fallback.
    if (n < (unsigned int)sys_nerr && sys_errlist[n])
        return (char *)sys_errlist[n];
    // The number as unsigned, last digit first, then copied after the
    // prefix with its terminator.
    char digits[11];
    // p starts one past the end and moves down before each store, so it ends on the first digit
    // whatever the length.
    char *p = digits + sizeof digits;
    *--p = 0;
    // The body runs before the test, so that 0 still gets its one digit. For 200 it stores 0, 0
    // and 2 downwards, which reads "200" from p.
    do
        *--p = (char)('0' + n % 10);
    while (n /= 10);
    // The length counts the terminator, which cuts off what a longer number left behind: 41 after
    // 4294967295 copies 3 bytes and reads "error 41".
    memcpy(fallback + prefix_length, p, (size_t)(digits + sizeof digits - p));
    return fallback;
}
