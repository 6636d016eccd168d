# tinyrt: the whole build, in one non-recursive Makefile.  Everything is
# built into build/.  Library sources are found by folder; every tests/**/*.c
# is a test program and every tests/**/*.sh a host-side test (but
# tests/side_by_side.sh, which those that compare with GNU libc source).

BUILD := build
CROSS := powerpc-linux-gnu-
PREFIX ?= /usr/local
DESTDIR ?=

LIBDIRS := startup syscalls format stdio memory string regex time process facilities

TARGET_FLAGS := -mcpu=powerpc -msoft-float -msdata=none -fno-pic
LIB_CXXFLAGS := -std=c++20 -Os $(TARGET_FLAGS) -ffreestanding -nostdinc -nostdlib \
	-fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-asynchronous-unwind-tables \
	-fno-stack-protector -fno-tree-loop-distribute-patterns -fno-use-cxa-atexit \
	-Wall -Wextra -I include -I .
LIB_ASFLAGS := $(TARGET_FLAGS) -nostdinc -I include -I .

LIB_SRC := $(sort $(wildcard $(addsuffix /*.cpp,$(LIBDIRS)) $(addsuffix /*.S,$(LIBDIRS))))
LIB_OBJ := $(LIB_SRC:%=$(BUILD)/obj/%.o)
LIB := $(BUILD)/lib
IMAGE := $(LIB)/tinyrt.elf
SEALED := $(LIB)/interp.o
CC_T := $(BUILD)/bin/tinyrt-cc
RUN_T := $(BUILD)/bin/tinyrt-run

TESTS_C := $(sort $(shell find tests -name '*.c' -not -path '*/fixtures/*'))
TESTS_SH := $(sort $(filter-out tests/side_by_side.sh,$(shell find tests -name '*.sh' -not -path '*/fixtures/*')))
TEST_BIN := $(TESTS_C:tests/%.c=$(BUILD)/tests/%)
TEST_CFLAGS := -O2 -g -Wall -Wextra -Wno-unused-parameter -I tests

# make check ONLY="tests/regex tests/stdio/getline.c": the tests in those
# folders, or of those files, alone, under qemu-user; with KERNEL=yes their
# programs run on the real kernel too.
ONLY_PATHS := $(patsubst %/,%,$(ONLY))
ONLY_BIN := $(foreach p,$(ONLY_PATHS:tests/%=$(BUILD)/tests/%),$(p) $(p)/% $(p:.c=))
CHECK_TESTS := $(if $(ONLY_PATHS),$(filter $(ONLY_BIN),$(TEST_BIN)) \
	$(filter $(ONLY_PATHS) $(ONLY_PATHS:%=%/%),$(TESTS_SH)),$(TEST_BIN) $(TESTS_SH))
CHECK_RUN_SUITES = $(if $(ONLY_PATHS),$(if $(filter yes,$(KERNEL)),--suite=tools/systest/suite),$(CHECK_SUITES))
ifneq ($(ONLY_PATHS),)
ifneq ($(KERNEL),yes)
SYSTEST_CHECK := no
endif
endif

TOOLS := powerpc-linux-gnu-g++:g++-powerpc-linux-gnu powerpc-linux-gnu-gcc:gcc-powerpc-linux-gnu \
	powerpc-linux-gnu-ld:binutils-powerpc-linux-gnu qemu-ppc:qemu-user \
	/usr/powerpc-linux-gnu/include/linux/version.h:linux-libc-dev-powerpc-cross

.PHONY: all toolchain demo check test-programs bench install install-image clean
.DEFAULT_GOAL := all

all: $(SEALED) $(CC_T) $(RUN_T)

# Every target starts here; a machine that has everything installs nothing.
toolchain:
	@tools/need $(TOOLS)

$(BUILD)/obj/%.cpp.o: %.cpp | toolchain
	@mkdir -p $(@D)
	@echo "  CXX  $<"
	@$(CROSS)g++ $(LIB_CXXFLAGS) -MMD -MP -c $< -o $@

$(BUILD)/obj/%.S.o: %.S | toolchain
	@mkdir -p $(@D)
	@echo "  AS   $<"
	@$(CROSS)gcc $(LIB_ASFLAGS) -MMD -MP -c $< -o $@

# The byte loops of the block and string routines, the files of string/
# that step through string/byte_step.h: without -fno-ivopts the compiler
# walks two pointers by one shared index, an add per byte more than the
# update-form loads and stores need.
BYTE_LOOPS := $(shell grep -l '"string/byte_step.h"' string/*.cpp)
$(BYTE_LOOPS:%=$(BUILD)/obj/%.o): LIB_CXXFLAGS += -fno-ivopts

-include $(LIB_OBJ:.o=.d)

# The compiler's own helpers (64-bit shifts and the like) come from libgcc,
# linked into the image so that programs share the image's copy.  Besides
# the library's own objects the image holds what mk/ adds (zlib's).  A
# symbol of hidden visibility (TINYRT_HIDDEN), one with C++ linkage (the
# library's namespaced helpers: no C program can name them), or one named
# in IMAGE_LOCAL, is local to the image, not exported.
IMAGE_OBJ := $(LIB_OBJ)
IMAGE_LOCAL :=
LINK_IMAGE = $(CROSS)ld -T startup/image.ld -z max-page-size=0x10000 --no-warn-rwx-segments
LIBGCC = $$($(CROSS)gcc -mcpu=powerpc -print-libgcc-file-name)
$(IMAGE): $(LIB_OBJ) startup/image.ld tools/check-image
	@mkdir -p $(@D)
	@echo "  LD   $@"
	@$(LINK_IMAGE) -o $@.tmp $(IMAGE_OBJ) $(LIBGCC)
	@$(CROSS)objcopy --localize-hidden --wildcard --localize-symbol='_Z*' $(IMAGE_LOCAL:%=--localize-symbol=%) $@.tmp
	@tools/check-image $@.tmp
	@printf '%s\n' $(LIB_OBJ) > $(LIB)/objects
	@mv $@.tmp $@

$(SEALED): $(IMAGE) tools/seal-image
	@tools/seal-image $(LIB)

$(LIB)/program.ld: startup/program.ld
	@mkdir -p $(@D)
	cp $< $@

# gcc's link line without gcc's own library folders (GNU libc's among
# them): an empty link_libgcc spec drops the -L options it stands for.
$(LIB)/tinyrt.specs: tools/tinyrt.specs
	@mkdir -p $(@D)
	cp $< $@

# The driver and runner of the build tree name the build tree's files, by
# paths relative to their own folder.
BIN_TO = $(shell realpath -m --relative-to=$(BUILD)/bin $(1))
$(CC_T): tools/tinyrt-cc.in $(SEALED) $(LIB)/program.ld $(LIB)/tinyrt.specs $(LIB)/kernel-include.stamp
	@mkdir -p $(@D)
	@sed -e 's|@INCLUDE@|$(call BIN_TO,include)|' -e 's|@LIBDIR@|$(call BIN_TO,$(LIB))|' \
		-e "s|@INTERP@|$$(cat $(LIB)/interp-path)|" $< > $@
	@chmod +x $@

$(RUN_T): tools/tinyrt-run.in $(SEALED)
	@mkdir -p $(@D)
	@sed -e 's|@SYSROOT@|$(call BIN_TO,$(LIB)/sysroot)|' $< > $@
	@chmod +x $@

# The kernel's own headers, the kernel-header package's files alone (the
# same folder holds GNU libc's headers, which programs must not see).
$(LIB)/kernel-include.stamp: tools/kernel-headers | toolchain
	@mkdir -p $(@D)
	@tools/kernel-headers $(LIB)/kernel-include
	@touch $@

# Test programs relink whenever the image changes: its addresses move.
$(BUILD)/tests/%: tests/%.c tests/harness.h $(CC_T) | toolchain
	@mkdir -p $(@D)
	@echo "  CC   $<"
	@$(CC_T) $(TEST_CFLAGS) -MMD -MP -o $@ $<

-include $(TEST_BIN:=.d)

# The public headers must stay clean C++ as well as C99.
$(BUILD)/tests/include/headers_cxx.stamp: $(wildcard include/*.h include/*/*.h) tests/include/headers_compile.c tests/harness.h | toolchain
	@mkdir -p $(@D)
	@echo "  C++  tests/include/headers_compile.c"
	@$(CROSS)g++ -std=c++20 -ffreestanding -nostdinc -isystem include -I tests -Wall -Wextra -fsyntax-only \
		-x c++ tests/include/headers_compile.c
	@touch $@

test-programs: $(TEST_BIN) $(BUILD)/tests/include/headers_cxx.stamp

demo: $(SEALED) $(CC_T) $(RUN_T)
	@mkdir -p $(BUILD)/examples
	$(CC_T) -Os -Wall -o $(BUILD)/examples/hello examples/hello.c
	@echo "--- running examples/hello.c under qemu-ppc:"
	@status=0; env -i HOME=/home/demo USER=demo LANG=C \
		$(RUN_T) $(BUILD)/examples/hello one "two words" three || status=$$?; \
		echo "--- hello exited with status $$status"

check: all test-programs
	@[ -n "$(strip $(CHECK_TESTS))" ] || { echo "make check: no test in ONLY=$(ONLY)" >&2; exit 2; }
	@tools/run-tests $(BUILD) $(CHECK_TESTS) $(CHECK_EXTRA) $(CHECK_RUN_SUITES)

install: all
	tools/install "$(DESTDIR)" "$(PREFIX)" $(LIB)

# Just the image, under its interpreter path, into a target root file system
# (ROOT=dir), the way an initramfs is put together.
install-image: $(SEALED)
	@[ -n "$(ROOT)" ] || { echo "usage: make install-image ROOT=dir" >&2; exit 2; }
	install -D -m 755 $(LIB)/tinyrt.so "$(ROOT)$$(cat $(LIB)/interp-path)"

clean:
	rm -rf $(BUILD)

-include $(sort $(wildcard mk/*.mk))
