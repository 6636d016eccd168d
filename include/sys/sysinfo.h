#ifndef __TINYRT_SYS_SYSINFO_H
#define __TINYRT_SYS_SYSINFO_H

#include <tinyrt/header.h>

/* Load averages are fixed-point numbers with this many fraction bits. */
#define SI_LOAD_SHIFT 16

/* The kernel's record, 64 bytes; memory sizes count units of mem_unit
   bytes.  The kernel's linux/sysinfo.h (under linux/kernel.h) holds this
   same record: whichever of the two comes first defines it. */
#ifndef _LINUX_SYSINFO_H
#define _LINUX_SYSINFO_H
struct sysinfo {
    long uptime;
    unsigned long loads[3];
    unsigned long totalram;
    unsigned long freeram;
    unsigned long sharedram;
    unsigned long bufferram;
    unsigned long totalswap;
    unsigned long freeswap;
    unsigned short procs;
    unsigned short pad;
    unsigned long totalhigh;
    unsigned long freehigh;
    unsigned int mem_unit;
    char _f[8];
};
#endif

__TINYRT_BEGIN

int sysinfo(struct sysinfo *info);

__TINYRT_END

#endif
