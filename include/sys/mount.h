/*
 * Gives the flags and calls for attaching and detaching file systems, with the block-device
 * requests used around them. The MS_ bits are or-ed into mount's flags argument, and the MNT_ and
 * UMOUNT_ bits into that of umount2. The device requests are built by the macros of sys/ioctl.h
 * and go to ioctl, not to mount.
 */
#ifndef __TINYRT_SYS_MOUNT_H
#define __TINYRT_SYS_MOUNT_H

#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>
#include <sys/ioctl.h>

#define MS_RDONLY 1
#define MS_NOSUID 2
#define MS_NODEV 4
#define MS_NOEXEC 8
#define MS_SYNCHRONOUS 16
#define MS_REMOUNT 32
#define MS_MANDLOCK 64
#define MS_DIRSYNC 128
#define MS_NOSYMFOLLOW 256
#define MS_NOATIME 1024
#define MS_NODIRATIME 2048
#define MS_BIND 4096
#define MS_MOVE 8192
#define MS_REC 16384
#define MS_SILENT 32768
#define MS_VERBOSE MS_SILENT
#define MS_POSIXACL (1 << 16)
/* MS_UNBINDABLE, MS_PRIVATE, MS_SLAVE and MS_SHARED set a mount's propagation; a call takes one of
   them, with MS_REC to reach the mounts below. */
#define MS_UNBINDABLE (1 << 17)
#define MS_PRIVATE (1 << 18)
#define MS_SLAVE (1 << 19)
#define MS_SHARED (1 << 20)
#define MS_RELATIME (1 << 21)
#define MS_KERNMOUNT (1 << 22)
#define MS_I_VERSION (1 << 23)
#define MS_STRICTATIME (1 << 24)
#define MS_LAZYTIME (1 << 25)
#define MS_ACTIVE (1 << 30)
#define MS_NOUSER (1U << 31)
/* A marker in the top 16 bits, which MS_MGC_MSK selects. Those bits also hold the flags from
   MS_POSIXACL up. */
#define MS_MGC_VAL 0xc0ed0000U
#define MS_MGC_MSK 0xffff0000U

/* umount2 flags */
#define MNT_FORCE 1
#define MNT_DETACH 2
#define MNT_EXPIRE 4
#define UMOUNT_NOFOLLOW 8

/* Block-device requests that mounting and formatting tools use. */
#define BLKROSET _IO(0x12, 93)
#define BLKROGET _IO(0x12, 94)
#define BLKRRPART _IO(0x12, 95)
#define BLKGETSIZE _IO(0x12, 96)
#define BLKFLSBUF _IO(0x12, 97)
#define BLKRASET _IO(0x12, 98)
#define BLKRAGET _IO(0x12, 99)
#define BLKFRASET _IO(0x12, 100)
#define BLKFRAGET _IO(0x12, 101)
#define BLKSECTSET _IO(0x12, 102)
#define BLKSECTGET _IO(0x12, 103)
#define BLKSSZGET _IO(0x12, 104)
#define BLKBSZGET _IOR(0x12, 112, size_t)
#define BLKBSZSET _IOW(0x12, 113, size_t)
/* With a 4-byte size_t this is 0x40041272, yet the caller must pass the address of a 64-bit
   variable, or the bytes after a smaller one are overwritten. */
#define BLKGETSIZE64 _IOR(0x12, 114, size_t) /* the kernel's number: sized as size_t, fills 64 bits */
#define BLKDISCARD _IO(0x12, 119)
#define BLKIOMIN _IO(0x12, 120)
#define BLKIOOPT _IO(0x12, 121)
#define BLKALIGNOFF _IO(0x12, 122)
#define BLKPBSZGET _IO(0x12, 123)
#define BLKDISCARDZEROES _IO(0x12, 124)
#define BLKSECDISCARD _IO(0x12, 125)
#define BLKROTATIONAL _IO(0x12, 126)
#define BLKZEROOUT _IO(0x12, 127)

__TINYRT_BEGIN

int mount(const char *source, const char *target, const char *type, unsigned long flags,
          const void *data);
int umount(const char *target);
int umount2(const char *target, int flags);

__TINYRT_END

#endif
