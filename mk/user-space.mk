# The early user space of examples/initramfs: init, switch_root and the
# tools, built with the library's driver into build/examples/initramfs,
# packed with a compressed copy of the system-test module and an ext2
# second root into build/initramfs.cpio.gz, and booted on the system-test
# kernel.
#
#   make initramfs   the archive (needs the system-test kernel: its module
#                    and gen_init_cpio)
#   make boot        boot it; exits 0 only on the second stage's PASS (and
#                    the rescue boot's)
#   make check       the tools' qemu-user tests, then both boots as
#                    kernel:initramfs/... lines
#
# Read after systest.mk (the Makefile reads mk/*.mk in name order), whose
# kernel, module and suite list it uses.

IRFS := $(BUILD)/examples/initramfs
IRFS_STAGE := $(BUILD)/initramfs
INITRAMFS := $(BUILD)/initramfs.cpio.gz
IRFS_NAMES := init switch_root insmod rmmod lsmod mount umount dmesg losetup cat ls mkdir sleep \
	rescue stage2
IRFS_BIN := $(IRFS_NAMES:%=$(IRFS)/%) $(IRFS)/poweroff $(IRFS)/reboot
IRFS_FLAGS := -O2 -Wall -Wextra

.PHONY: initramfs boot initramfs-prepare

$(IRFS)/%: examples/initramfs/%.c examples/initramfs/tool.h $(CC_T)
	@mkdir -p $(@D)
	@echo "  CC   $<"
	@$(CC_T) $(IRFS_FLAGS) -o $@ $<

$(IRFS)/switch_root: examples/initramfs/empty_tree.h

# One program, two names: the name it is run by decides.
$(IRFS)/poweroff $(IRFS)/reboot: examples/initramfs/power.c examples/initramfs/tool.h $(CC_T)
	@mkdir -p $(@D)
	@echo "  CC   $< ($(@F))"
	@$(CC_T) $(IRFS_FLAGS) -o $@ $<

$(INITRAMFS): $(IRFS_BIN) $(SEALED) $(SYSTEST_MODULE) tools/initramfs/build tools/systest/boot | systest-tools
	@echo "  PACK $@"
	@tools/initramfs/build --tools $(IRFS) --image $(LIB)/tinyrt.so --interp "$$(cat $(LIB)/interp-path)" \
		--module $(SYSTEST_MODULE) --cpio-tool $(SYSTEST_GEN_INIT_CPIO) --stage $(IRFS_STAGE) --out $@

initramfs: $(INITRAMFS)

boot: $(INITRAMFS)
	@echo ready >$(IRFS_STAGE)/status
	@tools/initramfs/suite $(BUILD) | tee $(IRFS_STAGE)/boot-results; ! grep -qv '^pass ' $(IRFS_STAGE)/boot-results

# make builds the tools too; their own tests under qemu-user run them from
# the build folder.
all test-programs: $(IRFS_BIN)

# For make check: never fails; the suite reads the status it leaves.
initramfs-prepare: systest-prepare
	@mkdir -p $(IRFS_STAGE); \
	if [ "$$(cat $(SYSTEST_VM)/status 2>/dev/null)" != ready ]; then \
		echo "unavailable: the system-test kernel is not available" >$(IRFS_STAGE)/status; \
	elif $(MAKE) --no-print-directory $(INITRAMFS) >$(IRFS_STAGE)/prepare.log 2>&1; then \
		echo ready >$(IRFS_STAGE)/status; \
	else \
		tail -20 $(IRFS_STAGE)/prepare.log; \
		echo "unavailable: the archive did not build (log: $(IRFS_STAGE)/prepare.log)" >$(IRFS_STAGE)/status; \
	fi

check: initramfs-prepare
CHECK_SUITES += --suite=tools/initramfs/suite

# make bench sets the archive beside GNU libc's (bench/initramfs) when the
# system-test kernel is there; make bench never builds the kernel.
bench: $(if $(wildcard $(SYSTEST_KERNEL_STAMP)),$(INITRAMFS) $(IRFS_BIN))
