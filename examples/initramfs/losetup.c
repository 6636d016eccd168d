/* losetup [-r] LOOPDEV FILE: attach FILE to the loop device, so that it
 * can be mounted like a disk; -r attaches it read-only.
 * losetup -d LOOPDEV: detach it again. */
#include <fcntl.h>
#include <getopt.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "tool.h"

#define SYNOPSIS "[-r] LOOPDEV FILE, or -d LOOPDEV"

/* The loop driver's requests and its status record. */
enum {
	LOOP_SET_FD = 0x4c00,
	LOOP_CLR_FD = 0x4c01,
	LOOP_SET_STATUS64 = 0x4c04,
	LO_NAME_SIZE = 64,
	LO_KEY_SIZE = 32,
};

struct loop_info64 {
	unsigned long long lo_device, lo_inode, lo_rdevice, lo_offset, lo_sizelimit;
	unsigned int lo_number, lo_encrypt_type, lo_encrypt_key_size, lo_flags;
	unsigned char lo_file_name[LO_NAME_SIZE];
	unsigned char lo_crypt_name[LO_NAME_SIZE];
	unsigned char lo_encrypt_key[LO_KEY_SIZE];
	unsigned long long lo_init[2];
};

int main(int argc, char **argv)
{
	int detach = 0, read_only = 0, device, file, c;
	struct loop_info64 info;
	tool_start(argv, "losetup");
	while ((c = getopt(argc, argv, "dr")) != -1) {
		if (c == 'd')
			detach = 1;
		else if (c == 'r')
			read_only = 1;
		else
			usage(SYNOPSIS);
	}
	if (argc - optind != (detach ? 1 : 2) || (detach && read_only))
		usage(SYNOPSIS);
	device = open(argv[optind], read_only || detach ? O_RDONLY : O_RDWR);
	if (device < 0)
		die(argv[optind]);
	if (detach) {
		if (ioctl(device, LOOP_CLR_FD, 0) != 0)
			die(argv[optind]);
		return 0;
	}
	file = open(argv[optind + 1], read_only ? O_RDONLY : O_RDWR);
	if (file < 0)
		die(argv[optind + 1]);
	if (ioctl(device, LOOP_SET_FD, file) != 0)
		die(argv[optind]);
	/* The file's name is only for the kernel's listings: a failure here
	 * leaves a device that works. */
	memset(&info, 0, sizeof info);
	strncpy((char *)info.lo_file_name, argv[optind + 1], LO_NAME_SIZE - 1);
	if (ioctl(device, LOOP_SET_STATUS64, &info) != 0)
		complain("naming the attached file", errno);
	return 0;
}
