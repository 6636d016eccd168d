// The kernel log writer: one line per message on /dev/kmsg, written with
// one write call, so that the kernel takes it as one record.
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <syslog.h>
#include <tinyrt.h>
#include <unistd.h>

namespace {
// The longest write /dev/kmsg takes: it refuses a longer one whole
// (EINVAL), so a line is cut to fit rather than lost.
constexpr size_t line_size = 992;
constexpr size_t ident_size = 32;
} // namespace

// The log device's descriptor, -1 while none is open; the options and
// identity of the last openlog, kept whether or not the device opened.
extern "C" {
int syslog_fd = -1;
int syslog_options;
char syslog_ident[ident_size];
}

namespace {
// While the device cannot be opened, each message tries again.
void open_device()
{
    if (syslog_fd == -1)
        syslog_fd = open_cloexec("/dev/kmsg", O_WRONLY, 0);
}
} // namespace

extern "C" {

void openlog(const char *ident, int options, int)
{
    open_device();
    syslog_options = options;
    strncpy(syslog_ident, ident ? ident : "", ident_size - 1);
}

// The next message starts afresh, as a program's first does.
void closelog(void)
{
    if (syslog_fd != -1) {
        close(syslog_fd);
        syslog_fd = -1;
    }
    syslog_options = 0;
    syslog_ident[0] = 0;
}

void vsyslog(int priority, const char *format, va_list args)
{
    open_device();

    char line[line_size];
    line[0] = '<';
    line[1] = static_cast<char>('0' + (priority & LOG_PRIMASK));
    line[2] = '>';
    size_t used = 3;
    if (syslog_options & LOG_PID)
        used += sprintf(line + used, "%s[%u]: ", syslog_ident, static_cast<unsigned>(getpid()));
    else if (syslog_ident[0])
        used += sprintf(line + used, "%s: ", syslog_ident);

    used += vsnprintf(line + used, line_size - used, format, args);
    if (used > line_size - 1)
        used = line_size - 1;
    if (line[used - 1] != '\n')
        line[used++] = '\n';

    // Without the device the line goes to standard error, once: as
    // LOG_PERROR writes it when that is set, else with its severity.
    const bool copy = syslog_options & LOG_PERROR;
    if (syslog_fd != -1)
        write(syslog_fd, line, used);
    else if (!copy)
        write(2, line, used);
    if (copy)
        write_fully(line + 3, used - 3, stderr);
}

void syslog(int priority, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsyslog(priority, format, args);
    va_end(args);
}

} // extern "C"
