/*
 * Programs built against the run-time image: the image is the program's
 * interpreter (PT_INTERP, with PT_PHDR so the kernel can find the headers),
 * and the program's entry is its main.  The image sits below 0x10000000,
 * so programs start at the usual address.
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
	.interp : { *(.interp) } :text :interp
	.text : { *(.text .text.*) } :text
	.rodata : { *(.rodata .rodata.* .sdata2 .sdata2.*) } :text
	.got2 : { *(.got2) } :text

	. = ALIGN(0x10000) + (. & 0xffff);
	.data : { *(.data .data.* .sdata .sdata.* .got .got.*) } :data
	.bss : { *(.sbss .sbss.* .bss .bss.* COMMON) } :data

	/DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.gnu.attributes) }
}
