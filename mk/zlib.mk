# zlib, inside the image.  Its source comes from Debian's source package,
# fetched once into build/zlib/download/ (tools/fetch-source) and unpacked
# into build/zlib/src/; nothing of it is in the repository.  It is compiled
# as it stands with the cross C compiler against the library's include/
# only, and its objects are linked into the image, so that programs reach
# every zlib function at its fixed address.  Its two public headers go to
# build/lib/include/, which tinyrt-cc searches after include/ (installed,
# they sit beside the library's headers).

ZLIB := $(BUILD)/zlib
ZLIB_SRC := $(ZLIB)/src
# The library part of zlib's own makefile (OBJZ and OBJG).
ZLIB_NAMES := adler32 crc32 deflate infback inffast inflate inftrees trees zutil \
	compress uncompr gzclose gzlib gzread gzwrite
ZLIB_OBJ := $(ZLIB_NAMES:%=$(ZLIB)/obj/%.o)
ZLIB_HEADERS := $(LIB)/include/zlib.h $(LIB)/include/zconf.h
# HAVE_HIDDEN, as zlib's configure sets it for gcc, keeps zlib's internal
# routines out of the exported set.  -Os, like the library's own code: it
# makes zlib 16 KiB smaller than -O2 and, counted in guest instructions,
# no slower (make bench).
ZLIB_OPT := -Os -mcpu=powerpc -fno-stack-protector -fno-asynchronous-unwind-tables -DHAVE_HIDDEN
ZLIB_CFLAGS := $(ZLIB_OPT) $(TARGET_FLAGS) -nostdinc -isystem include -Wall

IMAGE_OBJ += $(ZLIB_OBJ)
# Global in zlib's sources, but local in its own symbol map (zlib.map).
IMAGE_LOCAL += deflate_copyright inflate_copyright z_errmsg
$(IMAGE): $(ZLIB_OBJ)
$(CC_T): $(ZLIB_HEADERS)

# The upstream tarball is all that is used: Debian's patches change only
# its build system.  zconf.h gets the one edit zlib's configure makes on a
# system with unistd.h and stdarg.h, so that z_off_t is the library's off_t
# (64 bits) for zlib and for every program alike.
$(ZLIB)/unpacked: | toolchain
	@tools/need bzip2:bzip2
	@ls $(ZLIB)/download/zlib_*.orig.tar.* >/dev/null 2>&1 || tools/fetch-source zlib $(ZLIB)/download
	@rm -rf $(ZLIB_SRC) && mkdir -p $(ZLIB_SRC)
	@tar -xf $$(ls $(ZLIB)/download/zlib_*.orig.tar.* | grep -v '\.asc$$') -C $(ZLIB_SRC) --strip-components=1
	@sed -i -e 's/^#ifdef HAVE_UNISTD_H.*/#if 1/' -e 's/^#ifdef HAVE_STDARG_H.*/#if 1/' $(ZLIB_SRC)/zconf.h
	@echo "  ZLIB $$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' $(ZLIB_SRC)/zlib.h) unpacked in $(ZLIB_SRC)"
	@touch $@

$(ZLIB_OBJ): $(ZLIB)/obj/%.o: $(ZLIB)/unpacked | toolchain
	@mkdir -p $(@D)
	@echo "  CC   $(ZLIB_SRC)/$*.c"
	@$(CROSS)gcc $(ZLIB_CFLAGS) -MMD -MP -c $(ZLIB_SRC)/$*.c -o $@

-include $(ZLIB_OBJ:.o=.d)

$(ZLIB_HEADERS): $(LIB)/include/%: $(ZLIB)/unpacked
	@mkdir -p $(@D)
	@cp $(ZLIB_SRC)/$* $@

# zlib's own test programs, built from the same source the way a user
# builds a program (tinyrt-cc -O2) and run by tests/zlib/programs.sh.
# example, minigzip and zpipe need nothing beyond the library (minigzip
# and zpipe ask the library's own ferror and feof).  infcover asserts that
# malloc(0) gives a pointer, which a shim forced into its build says why,
# and calls zlib's internal inflate_table (not exported), so it gets its
# own copy of inftrees.c and zlib's private headers.
ZLIB_PROGRAMS := $(addprefix $(ZLIB)/programs/,example minigzip zpipe infcover)
$(ZLIB)/programs/example: ZLIB_PROGRAM := test/example.c
$(ZLIB)/programs/minigzip: ZLIB_PROGRAM := test/minigzip.c
$(ZLIB)/programs/zpipe: ZLIB_PROGRAM := examples/zpipe.c
$(ZLIB)/programs/infcover: ZLIB_PROGRAM := test/infcover.c
$(ZLIB)/programs/infcover: ZLIB_SHIM := -include tests/zlib/malloc_zero.h -I $(ZLIB_SRC) \
	$(ZLIB_SRC)/inftrees.c

$(ZLIB_PROGRAMS): $(ZLIB)/programs/%: $(ZLIB)/unpacked $(CC_T) tests/zlib/malloc_zero.h | toolchain
	@mkdir -p $(@D)
	@echo "  CC   $(ZLIB_SRC)/$(ZLIB_PROGRAM)"
	@$(CC_T) -O2 -o $@ $(ZLIB_SRC)/$(ZLIB_PROGRAM) $(ZLIB_SHIM)

test-programs: $(ZLIB_PROGRAMS)

# For make bench: the same zlib source with the same options built against
# GNU libc (static), and the image linked without zlib, for its size.
BENCH_ZLIB := $(BENCH)/zlib-glibc
BENCH_ZLIB_OBJ := $(ZLIB_NAMES:%=$(BENCH_ZLIB)/%.o)
BENCH_NO_ZLIB := $(BENCH)/tinyrt-without-zlib.so

$(BENCH_ZLIB_OBJ): $(BENCH_ZLIB)/%.o: $(ZLIB)/unpacked | toolchain
	@mkdir -p $(@D)
	@$(CROSS)gcc $(ZLIB_OPT) -fno-pie -msdata=none -c $(ZLIB_SRC)/$*.c -o $@

$(BENCH_ZLIB)/libz.a: $(BENCH_ZLIB_OBJ)
	@rm -f $@
	@$(CROSS)ar rcs $@ $^
	@cp $(ZLIB_SRC)/zlib.h $(ZLIB_SRC)/zconf.h $(@D)/

$(BENCH_NO_ZLIB): $(LIB_OBJ) startup/image.ld
	@mkdir -p $(@D)
	@$(LINK_IMAGE) -o $@.elf $(LIB_OBJ) $(LIBGCC)
	@$(CROSS)objcopy --localize-hidden $@.elf
	@$(CROSS)strip -o $@ $@.elf

bench: $(BENCH_ZLIB)/libz.a $(BENCH_NO_ZLIB)
bench: export BENCH_ZLIB_GLIBC = $(CURDIR)/$(BENCH_ZLIB)
bench: export BENCH_IMAGE_WITHOUT_ZLIB = $(CURDIR)/$(BENCH_NO_ZLIB)
