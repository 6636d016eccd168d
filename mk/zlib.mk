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
# routines out of the exported set.  zlib's optimisation level is its own
# choice for speed; the library's code keeps -Os.
ZLIB_CFLAGS := -O2 $(TARGET_FLAGS) -nostdinc -isystem include -fno-stack-protector \
	-fno-asynchronous-unwind-tables -DHAVE_HIDDEN -Wall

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
