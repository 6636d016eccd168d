# The consumer test (tests/tools/consumers.sh) builds a small project with
# the installed library under make, CMake, Meson and autoconf, and the
# porting test (tests/tools/porting.sh) runs a configure of its own: make
# check installs those tools first when they are missing.
CONSUMER_TOOLS := cmake:cmake ctest:cmake meson:meson ninja:ninja-build autoconf:autoconf \
	autoheader:autoconf pkg-config:pkgconf

.PHONY: consumer-tools
consumer-tools: | toolchain
	@tools/need $(CONSUMER_TOOLS)

check: consumer-tools
