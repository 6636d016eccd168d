// Directory streams: the kernel's records are handed out where
// getdents64 put them, one buffer of records per call.
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <tinyrt.h>
#include <unistd.h>

namespace {
constexpr size_t record_buffer_size = 4200;
} // namespace

// The records hold 64-bit fields at 8-byte multiples from the buffer's
// start, so the buffer is 8-byte aligned.
struct __tinyrt_dir {
    int dir_fd;
    int unread_bytes;
    char *next_record;
    alignas(8) char record_buffer[record_buffer_size];
};

extern "C" {

DIR *opendir(const char *path)
{
    DIR *stream = static_cast<DIR *>(malloc(sizeof(DIR)));
    if (!stream)
        return nullptr;
    stream->dir_fd = open(path, O_RDONLY | O_DIRECTORY);
    if (stream->dir_fd == -1) {
        free(stream);
        return nullptr;
    }
    stream->unread_bytes = 0;
    return stream;
}

struct dirent *readdir(DIR *stream)
{
    if (stream->unread_bytes == 0) {
        ssize_t n = getdents64(stream->dir_fd, stream->record_buffer, record_buffer_size);
        if (n <= 0)
            return nullptr;
        stream->unread_bytes = static_cast<int>(n);
        stream->next_record = stream->record_buffer;
    }
    struct dirent *record = reinterpret_cast<struct dirent *>(stream->next_record);
    stream->unread_bytes -= record->d_reclen;
    stream->next_record += record->d_reclen;
    return record;
}

int closedir(DIR *stream)
{
    int result = close(stream->dir_fd);
    free(stream);
    return result;
}

// The large-file name: the record is the 64-bit one already.
struct dirent *readdir64(DIR *stream) __attribute__((alias("readdir")));

} // extern "C"
