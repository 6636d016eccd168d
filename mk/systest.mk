# Real-kernel system test: a ppc32 Linux built from Debian's linux-source-6.1
# with the configuration fragment tools/systest/kernel.config, the
# fault-injection module tools/systest/module, and tools/systest/boot to run
# an initramfs on it under qemu-system-ppc.  The kernel is built once; a
# second run finds every stamp in place and only boots.
#
#   make systest          build what is missing, boot, check the verdict
#   make systest-kernel   just the kernel (vmlinux, usr/gen_init_cpio)
#   make systest-module   just faulty.ko
#   make systest-smoke    boot the stand-in /init (GNU libc, static)
#   make systest-clean    drop build/systest (about 1.6 GB)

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
	flex:flex bison:bison bc:bc make:make gcc:gcc xz:xz-utils

# The kernel's make must not see this make's flags or command-line variables.
SYSTEST_KMAKE := env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make ARCH=powerpc \
	CROSS_COMPILE=$(CROSS) -j$(SYSTEST_JOBS)

# Arguments for tools/systest/boot that name this build's kernel.
SYSTEST_BOOT := tools/systest/boot --kernel $(SYSTEST_KERNEL) \
	--cpio-tool $(SYSTEST_GEN_INIT_CPIO) --timeout $(SYSTEST_TIMEOUT)

.PHONY: systest systest-tools systest-kernel systest-module systest-smoke systest-clean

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

systest: systest-smoke

systest-clean:
	rm -rf $(SYSTEST)
