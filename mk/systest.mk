# Real-kernel system test: a ppc32 Linux built from Debian's linux-source-6.1
# with the configuration fragment tools/systest/kernel.config, the
# fault-injection module tools/systest/module, and tools/systest/boot to run
# an initramfs on it under qemu-system-ppc.  The kernel is built once; a
# second run finds every stamp in place and only boots.
#
#   make systest          every test program on the real kernel (tools/systest/suite)
#   make check            runs the same after the qemu-user tests, in the same counts
#   make systest-vm       what the suite needs: kernel, module, /init, ext2 fixture
#   make systest-kernel   just the kernel (vmlinux, usr/gen_init_cpio)
#   make systest-module   just faulty.ko
#   make systest-smoke    boot the GNU libc smoke /init: kernel and module alone
#   make systest-clean    drop build/systest (about 1.6 GB)
#
# SYSTEST_CHECK=no leaves the real kernel out of make check (counted as a
# skip, and said so); SYSTEST_TEST_TIMEOUT (seconds, default 30) bounds
# each test program inside the VM.

SYSTEST := $(BUILD)/systest
SYSTEST_TARBALL := /usr/src/linux-source-6.1.tar.xz
SYSTEST_SRC := $(SYSTEST)/linux-source-6.1
SYSTEST_KBUILD := $(SYSTEST)/kernel
SYSTEST_KERNEL := $(SYSTEST_KBUILD)/vmlinux
SYSTEST_GEN_INIT_CPIO := $(SYSTEST_KBUILD)/usr/gen_init_cpio
SYSTEST_KERNEL_STAMP := $(SYSTEST)/kernel.stamp
SYSTEST_MODULE_DIR := $(SYSTEST)/module
SYSTEST_MODULE := $(SYSTEST_MODULE_DIR)/faulty.ko
SYSTEST_MODULE_SRC := tools/systest/module/faulty.c tools/systest/module/Kbuild tools/systest/faulty.h
SYSTEST_JOBS ?= $(shell nproc)
SYSTEST_TIMEOUT ?= 120

SYSTEST_TOOLS := $(SYSTEST_TARBALL):linux-source-6.1 qemu-system-ppc:qemu-system-ppc \
	flex:flex bison:bison bc:bc make:make gcc:gcc xz:xz-utils /usr/sbin/mke2fs:e2fsprogs

# The kernel's make must not see this make's flags or command-line variables.
SYSTEST_KMAKE := env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make ARCH=powerpc \
	CROSS_COMPILE=$(CROSS) -j$(SYSTEST_JOBS)

# Arguments for tools/systest/boot that name this build's kernel.
SYSTEST_BOOT := tools/systest/boot --kernel $(SYSTEST_KERNEL) \
	--cpio-tool $(SYSTEST_GEN_INIT_CPIO) --timeout $(SYSTEST_TIMEOUT)

.PHONY: systest systest-tools systest-kernel systest-module systest-smoke systest-clean \
	systest-vm systest-prepare

systest-tools:
	@tools/need $(SYSTEST_TOOLS)

$(SYSTEST)/source.stamp: | systest-tools
	rm -rf $(SYSTEST_SRC) && mkdir -p $(SYSTEST)
	tar -xf $(SYSTEST_TARBALL) -C $(SYSTEST)
	test -f $(SYSTEST_SRC)/Makefile
	touch $@

$(SYSTEST_KBUILD)/.config: tools/systest/kernel.config tools/systest/configure-kernel \
		$(SYSTEST)/source.stamp | toolchain
	tools/systest/configure-kernel $(SYSTEST_SRC) $(SYSTEST_KBUILD) $<

# vmlinux (loaded by qemu as it is, no boot wrapper) and modules together:
# out-of-tree modules link only against a tree whose modules step ran.
$(SYSTEST_KERNEL_STAMP): $(SYSTEST_KBUILD)/.config
	@echo "systest: building the kernel (-j$(SYSTEST_JOBS), log in $(SYSTEST_KBUILD)/build.log)"
	@start=$$(date +%s); \
	$(SYSTEST_KMAKE) -C $(SYSTEST_SRC) O=$(abspath $(SYSTEST_KBUILD)) vmlinux modules \
		>$(SYSTEST_KBUILD)/build.log 2>&1 || { tail -40 $(SYSTEST_KBUILD)/build.log; exit 1; }; \
	echo "systest: kernel built in $$(( $$(date +%s) - start )) s"
	test -f $(SYSTEST_KERNEL) && test -x $(SYSTEST_GEN_INIT_CPIO)
	touch $@

systest-kernel: $(SYSTEST_KERNEL_STAMP)

# Kbuild writes beside the sources, so they are built from a copy.
$(SYSTEST_MODULE): $(SYSTEST_MODULE_SRC) $(SYSTEST_KERNEL_STAMP)
	rm -rf $(SYSTEST_MODULE_DIR) && mkdir -p $(SYSTEST_MODULE_DIR)
	cp $(SYSTEST_MODULE_SRC) $(SYSTEST_MODULE_DIR)/
	@echo "systest: building $@"
	@$(SYSTEST_KMAKE) -C $(SYSTEST_KBUILD) M=$(abspath $(SYSTEST_MODULE_DIR)) W=1 modules \
		>$(SYSTEST_MODULE_DIR)/build.log 2>&1 || { cat $(SYSTEST_MODULE_DIR)/build.log; exit 1; }
	@if grep -E 'warning|error' $(SYSTEST_MODULE_DIR)/build.log; then rm -f $@; exit 1; fi

systest-module: $(SYSTEST_MODULE)

# Stand-in /init until the runner built against the library exists: GNU libc,
# static, used as a black box.  It loads the module, exercises the device
# and powers off; its verdict is "smoke: PASS".
SYSTEST_SMOKE := $(SYSTEST)/smoke

$(SYSTEST_SMOKE)/root/init: tools/systest/smoke/init.c tools/systest/faulty.h | toolchain
	@mkdir -p $(@D)
	$(CROSS)gcc -static -Os -Wall -Wextra -I tools/systest -o $@ $<

$(SYSTEST_SMOKE)/root/faulty.ko: $(SYSTEST_MODULE)
	@mkdir -p $(@D)
	cp $< $@

systest-smoke: $(SYSTEST_KERNEL_STAMP) $(SYSTEST_SMOKE)/root/init $(SYSTEST_SMOKE)/root/faulty.ko | systest-tools
	@status=0; $(SYSTEST_BOOT) --work $(SYSTEST_SMOKE)/run $(SYSTEST_SMOKE)/root \
		>$(SYSTEST_SMOKE)/verdict || status=$$?; \
	cat $(SYSTEST_SMOKE)/verdict; \
	if [ $$status -eq 0 ] && grep -qx 'smoke: PASS' $(SYSTEST_SMOKE)/verdict; then \
		echo "systest: smoke boot passed"; \
	else \
		echo "systest: smoke boot FAILED (boot status $$status; console: $(SYSTEST_SMOKE)/run/console)"; \
		exit 1; \
	fi

# ---------------------------------------------------------------------------
# The real-kernel suite: /init is the runner tools/systest/init.c, built
# against the library; tools/systest/suite packs it with the image, the
# module, the ext2 fixture and the test programs, boots and reports.
SYSTEST_VM := $(SYSTEST)/vm
# The runner must not lean on library routines the compiler would call for
# it (it runs before anything else is trusted).
SYSTEST_INIT_FLAGS := -Os -fno-builtin -fno-tree-loop-distribute-patterns -Wall -Wextra -I tools/systest
# Free space the kernel build needs (about 1.6 GB), with room to spare.
SYSTEST_DISK_KB := 2000000
SYSTEST_EXT2 := tests/system/fixtures/ext2
CHECK_SUITES = $(if $(filter no,$(SYSTEST_CHECK)),,--suite=tools/systest/suite)

$(SYSTEST_VM)/init: tools/systest/init.c tools/systest/faulty.h $(CC_T) | toolchain
	@mkdir -p $(@D)
	@echo "  CC   $<"
	@$(CC_T) $(SYSTEST_INIT_FLAGS) -o $@ $<

$(SYSTEST_VM)/faulty.ko: $(SYSTEST_MODULE)
	@mkdir -p $(@D)
	cp $< $@

# The ext2 fixture the mount and swap tests use: 4 MiB, 4 KiB blocks (a
# swap file needs whole pages), with the files of $(SYSTEST_EXT2).
$(SYSTEST_VM)/ext2.img: $(shell find $(SYSTEST_EXT2)) | systest-tools
	@mkdir -p $(@D)
	rm -f $@
	/usr/sbin/mke2fs -q -F -t ext2 -b 4096 -L tinyrt -E root_owner=0:0 -d $(SYSTEST_EXT2) $@ 4M

systest-vm: $(SYSTEST_KERNEL_STAMP) $(SYSTEST_VM)/init $(SYSTEST_VM)/faulty.ko $(SYSTEST_VM)/ext2.img $(SEALED)

# For make check: never fails.  It builds what the suite needs if it can
# and leaves its verdict in $(SYSTEST_VM)/status, which the suite reads:
# "ready", or "unavailable: why", which the suite reports as a skip.
systest-prepare: all test-programs
	@mkdir -p $(SYSTEST_VM); rm -f $(SYSTEST_VM)/status; \
	free=$$(df -Pk $(BUILD) | awk 'NR == 2 { print $$4 }'); \
	if [ "$(SYSTEST_CHECK)" = no ]; then \
		echo "unavailable: left out (SYSTEST_CHECK=no)" >$(SYSTEST_VM)/status; \
	elif [ ! -f $(SYSTEST_KERNEL_STAMP) ] && [ "$$free" -lt $(SYSTEST_DISK_KB) ]; then \
		echo "unavailable: only $$((free / 1024)) MB free in $(BUILD); the kernel build needs about 1.6 GB" \
			>$(SYSTEST_VM)/status; \
	else \
		[ -f $(SYSTEST_KERNEL_STAMP) ] || \
			echo "systest: building the real-kernel test kernel, once (about a minute on 15 cores)"; \
		if $(MAKE) --no-print-directory systest-vm >$(SYSTEST_VM)/prepare.log 2>&1; then \
			echo ready >$(SYSTEST_VM)/status; \
		else \
			tail -20 $(SYSTEST_VM)/prepare.log; \
			echo "unavailable: the kernel, module or /init did not build (log: $(SYSTEST_VM)/prepare.log)" \
				>$(SYSTEST_VM)/status; \
		fi; \
	fi

check: systest-prepare

systest: SYSTEST_CHECK :=
systest: systest-prepare
	@tools/run-tests $(BUILD) --suites-only --suite=tools/systest/suite $(TEST_BIN)

systest-clean:
	rm -rf $(SYSTEST)
