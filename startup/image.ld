/*
 * The run-time image: one executable at a fixed base, two loadable
 * segments.  The first, from file offset 0, holds the ELF headers, the code
 * (its first byte, the entry point, at base + 0x200) and the read-only data;
 * the second holds the initialised data and then the zero-filled cells.
 * Sections that would need start-up work or a loader (constructors,
 * relocations, unwind tables, thread-local data) are kept, not discarded,
 * so that the image check can see them and fail the build.
 */
OUTPUT_FORMAT("elf32-powerpc")
OUTPUT_ARCH(powerpc:common)
ENTRY(_start)

PHDRS
{
	text PT_LOAD FILEHDR PHDRS FLAGS(5);
	data PT_LOAD FLAGS(6);
}

SECTIONS
{
	. = 0x0f800200;
	.text : {
		KEEP(*(.text.start))
		*(.text.syscalls)
		*(.text .text.*)
	} :text
	.rodata : { *(.rodata .rodata.* .sdata2 .sdata2.*) } :text

	. = ALIGN(0x10000) + (. & 0xffff);
	.data : { *(.data .data.* .sdata .sdata.*) } :data
	.bss : { *(.sbss .sbss.* .bss .bss.* COMMON) } :data

	/DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.gnu.attributes) }
}
