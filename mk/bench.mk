# make bench: the benchmark tables (see bench/README.md).  Figures are
# guest instructions and system calls counted by a qemu plugin of our own,
# bench/insn_count.c, built with the host compiler against qemu-plugin.h
# from Debian's qemu source package.  The header is fetched once into
# build/bench/qemu/ (tools/fetch-source) and kept there.  Benchmarks report; they never fail.

BENCH := $(BUILD)/bench
BENCH_QEMU_H := $(BENCH)/qemu/qemu-plugin.h
BENCH_PLUGIN := $(BENCH)/insn_count.so
BENCH_HOSTCC := gcc
BENCH_TOOLS := $(BENCH_HOSTCC):gcc xz:xz-utils

.PHONY: bench-tools bench-plugin

bench-tools: | toolchain
	@tools/need $(BENCH_TOOLS)

# Only the upstream tarball is opened, and only the one header is taken out
# of it; Debian's patches leave that header alone.  The installed qemu's own
# source is asked for first.
$(BENCH_QEMU_H): | bench-tools
	@tools/fetch-source qemu $(@D)/src "$$(dpkg-query -W -f='$${source:Version}' qemu-user 2>/dev/null)"
	@tar -xf $$(ls $(@D)/src/qemu_*.orig.tar.* | grep -v '\.asc$$') -C $(@D)/src --wildcards '*/include/qemu/qemu-plugin.h'
	@cp $(@D)/src/*/include/qemu/qemu-plugin.h $@.tmp
	@mv $@.tmp $@
	@rm -rf $(@D)/src

$(BENCH_PLUGIN): bench/insn_count.c $(BENCH_QEMU_H) | bench-tools
	$(BENCH_HOSTCC) -O2 -Wall -Wextra -shared -fPIC -I $(dir $(BENCH_QEMU_H)) -o $@ $<

bench-plugin: $(BENCH_PLUGIN)

bench: $(SEALED) $(CC_T) $(BENCH_PLUGIN) | toolchain
	@CROSS=$(CROSS) bench/run $(BENCH) $(CC_T) $(LIB)
