# The installed library, used the way projects build: a plain Makefile,
# CMake with the toolchain file (ctest running the test under qemu-ppc),
# Meson with the cross file (its test through the exe_wrapper, the flags
# through tinyrt.pc), and autoconf's configure --host.  Each builds the
# project in tests/tools/fixtures/consumer and runs it.
set -u
fails=0
fail() { echo "FAIL tests/tools/consumers.sh: $*"; fails=$((fails + 1)); }
tmp=$(cd "$BUILD" && pwd)/tmp/consumers-sh
fixture=$(pwd)/tests/tools/fixtures/consumer
rm -rf "$tmp"; mkdir -p "$tmp"
prefix=$tmp/opt
want='isqrt(1000) = 31'

tools/install "" "$prefix" "$BUILD/lib" > /dev/null || fail "install into $prefix failed"
cc=$prefix/bin/tinyrt-cc run=$prefix/bin/tinyrt-run
cmp -s "$("$cc" --print-image)" "$BUILD/lib/tinyrt.so" || fail "the installed driver's --print-image: $("$cc" --print-image)"
pc() { PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig pkg-config "$@"; }
[ "$(pc --variable=cc tinyrt)" = "$cc" ] || fail "tinyrt.pc names the driver $(pc --variable=cc tinyrt)"
[ "$(pc --variable=interpreter tinyrt)" = "$("$cc" --print-interpreter)" ] || fail "tinyrt.pc names another interpreter"

# copy NAME: a fresh copy of the project in $tmp/NAME.
copy() {
	cp -R "$fixture" "$tmp/$1"
	cd "$tmp/$1"
}

# Plain make, with -lm as a project that calls sqrt elsewhere would pass.
(copy make && make -s CC="$cc" CFLAGS=-O2 LDLIBS=-lm > log 2>&1) || fail "make: $(cat "$tmp/make/log")"
[ "$("$run" "$tmp/make/prog" 1000)" = "$want" ] || fail "the make-built program printed $("$run" "$tmp/make/prog" 1000)"

# CMake and ctest.
(copy cmake && mkdir b && cd b &&
	cmake -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/tinyrt/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release .. > ../log 2>&1 &&
	make -s >> ../log 2>&1 && ctest --output-on-failure >> ../log 2>&1) || fail "cmake: $(tail -20 "$tmp/cmake/log")"
grep -q '100% tests passed' "$tmp/cmake/log" || fail "ctest did not pass its test"
powerpc-linux-gnu-readelf -lW "$tmp/cmake/b/prog" 2>/dev/null | grep -q "interpreter: $("$cc" --print-interpreter)" ||
	fail "the CMake-built program does not name the image"

# Meson: the sanity check runs a program through the exe_wrapper too.
(copy meson && meson setup --cross-file "$prefix/lib/tinyrt/cross.ini" b > log 2>&1 &&
	meson compile -C b >> log 2>&1 && meson test -C b >> log 2>&1) || fail "meson: $(tail -20 "$tmp/meson/log")"
[ "$("$run" "$tmp/meson/b/prog" 1000)" = "$want" ] || fail "the Meson-built program printed $("$run" "$tmp/meson/b/prog" 1000)"

# autoconf: a header and a function found, a missing function not.
(copy autoconf && autoconf && autoheader && ./configure --host=powerpc-linux-gnu CC="$cc" > log 2>&1 &&
	make -s CC="$cc" CFLAGS='-O2 -DHAVE_CONFIG_H' >> log 2>&1) || fail "configure: $(tail -20 "$tmp/autoconf/log")"
grep -q '^#define HAVE_SYS_MOUNT_H 1' "$tmp/autoconf/config.h" || fail "configure did not find sys/mount.h"
grep -q '^#define HAVE_MOUNT 1' "$tmp/autoconf/config.h" || fail "configure did not find mount"
grep -q 'HAVE_NO_SUCH_FUNCTION 1' "$tmp/autoconf/config.h" && fail "configure found a function that does not exist"
[ "$("$run" "$tmp/autoconf/prog" 1000)" = "$want (configured)" ] ||
	fail "the configured program printed $("$run" "$tmp/autoconf/prog" 1000)"

[ $fails = 0 ]
