/*
 * Programs built against the run-time image: the image is the program's
 * interpreter (PT_INTERP, with PT_PHDR so the kernel can find the headers),
 * and the program's entry is its main.  The image sits below 0x10000000,
 * so programs start at the usual address.  The interpreter's section is
 * kept whatever the link drops (--gc-sections): without it the kernel
 * would start the program with no image at all.  Nothing runs before main,
 * so constructors (C++ objects of static duration with a constructor,
 * __attribute__((constructor))) and destructor functions are refused at the
 * link rather than never run.
 */
OUTPUT_FORMAT("elf32-powerpc")
OUTPUT_ARCH(powerpc:common)
ENTRY(main)

PHDRS
{
	phdr PT_PHDR PHDRS;
	interp PT_INTERP;
	text PT_LOAD FILEHDR PHDRS;
	data PT_LOAD;
}

SECTIONS
{
	. = 0x10000000 + SIZEOF_HEADERS;
	.interp : { KEEP(*(.interp)) } :text :interp
	.text : { *(.text .text.*) } :text
	.rodata : { *(.rodata .rodata.* .sdata2 .sdata2.*) } :text
	.got2 : { *(.got2) } :text

	. = ALIGN(0x10000) + (. & 0xffff);
	.data : { *(.data .data.* .sdata .sdata.* .got .got.*) } :data
	.bss : { *(.sbss .sbss.* .bss .bss.* COMMON) } :data

	.init_array : { KEEP(*(.preinit_array .init_array .init_array.* .ctors .ctors.*)) } :data
	.fini_array : { KEEP(*(.fini_array .fini_array.* .dtors .dtors.*)) } :data
	ASSERT(SIZEOF(.init_array) == 0, "tinyrt-cc: nothing runs before main: a constructor (a static C++ object's, or __attribute__((constructor))) would never run")
	ASSERT(SIZEOF(.fini_array) == 0, "tinyrt-cc: a destructor function (__attribute__((destructor))) would never run: register it with atexit")

	/DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.gnu.attributes) }
}
