/* The system's own files (passwd, hosts, services, ...) that a test hands
 * the library: written into a folder of the test's own, where
 * system_files_folder points the library. */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

extern const char *system_files_folder;

static char folder[64];

static void folder_path(char *path, const char *name)
{
	strcpy(path, folder);
	strcat(path, "/");
	strcat(path, name);
}

/* A new file of that name (it must not be there yet). */
static void put_file(const char *name, const char *text, size_t length)
{
	char path[128];
	folder_path(path, name);
	int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
	CHECK(fd >= 0);
	CHECK_EQ(write(fd, text, length), (long)length);
	close(fd);
}

static void remove_file(const char *name)
{
	char path[128];
	folder_path(path, name);
	unlink(path);
}
