# The installed library, used the way projects build: a plain Makefile,
# CMake with the toolchain file (ctest running the test under qemu-ppc),
# Meson with the cross file (its test through the exe_wrapper, the flags
# through tinyrt.pc), and autoconf's configure --host.  Each builds the
# project in tests/tools/fixtures/consumer, which links the image's zlib
# found the way each build system finds zlib, and runs it.  The tree is
# installed under a prefix with a space in it, then moved, and used from
# where it lands; a host's own zlib stays what the host's tools find.
set -u
# The build systems, installed as make check installs them when missing.
tools/need cmake:cmake ctest:cmake meson:meson ninja:ninja-build autoconf:autoconf autoheader:autoconf \
	pkg-config:pkgconf > /dev/null 2>&1 || { echo "skip: cmake, meson, autoconf or pkg-config cannot be installed"; exit 77; }
fails=0
fail() { echo "FAIL tests/tools/consumers.sh: $*"; fails=$((fails + 1)); }
tmp=$(cd "$BUILD" && pwd)/tmp/consumers-sh
fixture=$(pwd)/tests/tools/fixtures/consumer
rm -rf "$tmp"; mkdir -p "$tmp"
first="$tmp/first place/opt"
prefix="$tmp/moved here/opt tinyrt"
want='isqrt(1000) = 31, crc32 b427a317'

tools/install "" "$first" "$BUILD/lib" > /dev/null || fail "install into $first failed"
mkdir -p "$(dirname "$prefix")" && mv "$first" "$prefix"
grep -rl -F "first place" "$prefix" | grep -q . && fail "installed files name the prefix they were installed in: $(grep -rl -F "first place" "$prefix")"
cc=$prefix/bin/tinyrt-cc run=$prefix/bin/tinyrt-run pkgconf=$prefix/bin/tinyrt-pkg-config
cmp -s "$("$cc" --print-image)" "$BUILD/lib/tinyrt.so" || fail "the moved driver's --print-image: $("$cc" --print-image)"
echo 'int main(void) { return 3; }' > "$tmp/three.c"
"$cc" -O2 -o "$tmp/three" "$tmp/three.c" || fail "the moved driver did not build a program"
"$run" "$tmp/three"; st=$?
[ $st = 3 ] || fail "the moved runner ran a program that ended with $st"
# pkg-config: the library's file, and zlib's, relative to where they are.
pcvar() { eval "printf '%s' $("$pkgconf" --variable="$1" tinyrt)"; }
[ "$(readlink -f "$(pcvar cc)")" = "$cc" ] || fail "tinyrt.pc names the driver $(pcvar cc)"
[ "$(pcvar interpreter)" = "$("$cc" --print-interpreter)" ] || fail "tinyrt.pc names another interpreter"
"$pkgconf" --exists zlib || fail "tinyrt-pkg-config does not find zlib"
[ "$("$pkgconf" --modversion zlib)" = "$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"$/\1/p' "$BUILD/lib/include/zlib.h")" ] ||
	fail "zlib.pc's version $("$pkgconf" --modversion zlib) is not zlib.h's"
[ "$(echo $("$pkgconf" --cflags --libs zlib))" = -lz ] || fail "zlib's flags: $("$pkgconf" --cflags --libs zlib)"
# The host's own zlib is still the host's, even with the prefix's folders
# on the host's search paths.
if pkg-config --exists zlib 2>/dev/null; then
	hostz=$(pkg-config --variable=libdir zlib)
	[ "$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --variable=libdir zlib)" = "$hostz" ] ||
		fail "the prefix's pkg-config folder hides the host's zlib"
fi
if [ -e /usr/include/zlib.h ]; then
	mkdir -p "$tmp/host/b"
	printf '%s\n' 'cmake_minimum_required(VERSION 3.13)' 'project(host C)' 'find_package(ZLIB REQUIRED)' \
		'message(STATUS "zlib: ${ZLIB_INCLUDE_DIRS} ${ZLIB_LIBRARIES}")' > "$tmp/host/CMakeLists.txt"
	(cd "$tmp/host/b" && cmake -DCMAKE_PREFIX_PATH="$prefix" .. > ../log 2>&1) || fail "a host project's zlib: $(tail -5 "$tmp/host/log")"
	grep 'zlib: ' "$tmp/host/log" | grep -q -F "$prefix" && fail "a host project found the prefix's zlib: $(grep 'zlib: ' "$tmp/host/log")"
fi

# copy NAME: a fresh copy of the project in $tmp/NAME.
copy() {
	cp -R "$fixture" "$tmp/$1"
	cd "$tmp/$1"
}

# Plain make, with -lm as a project that calls sqrt elsewhere would pass.
# make and configure split CC at spaces: the driver is found on PATH.
(copy make && PATH=$prefix/bin:$PATH && make -s CC=tinyrt-cc CFLAGS='-O2 -DHAVE_ZLIB' LDLIBS='-lm -lz' > log 2>&1) || fail "make: $(cat "$tmp/make/log")"
[ "$("$run" "$tmp/make/prog" 1000)" = "$want" ] || fail "the make-built program printed $("$run" "$tmp/make/prog" 1000)"

# CMake and ctest.
(copy cmake && mkdir b && cd b &&
	cmake -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/tinyrt/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release .. > ../log 2>&1 &&
	make -s >> ../log 2>&1 && ctest --output-on-failure >> ../log 2>&1) || fail "cmake: $(tail -20 "$tmp/cmake/log")"
grep -q '100% tests passed' "$tmp/cmake/log" || fail "ctest did not pass its test"
powerpc-linux-gnu-readelf -lW "$tmp/cmake/b/prog" 2>/dev/null | grep -q "interpreter: $("$cc" --print-interpreter)" ||
	fail "the CMake-built program does not name the image"

grep -q "ZLIB: .*$prefix/lib/tinyrt/lib/libz.a" "$tmp/cmake/log" || fail "CMake found another zlib: $(grep -i zlib "$tmp/cmake/log")"

# C++ through the same toolchain file: the driver compiles it too.
mkdir -p "$tmp/cxx/b"
printf '%s\n' 'cmake_minimum_required(VERSION 3.13)' 'project(cxx CXX)' 'add_executable(scope scope.cc)' > "$tmp/cxx/CMakeLists.txt"
printf '%s\n' '#include <stdio.h>' 'struct Say { const char *w; ~Say() { puts(w); } };' \
	'int main() { Say a{"second"}; { Say b{"first"}; } return 4; }' > "$tmp/cxx/scope.cc"
(cd "$tmp/cxx/b" && cmake -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/tinyrt/toolchain.cmake" .. > ../log 2>&1 && make -s >> ../log 2>&1) ||
	fail "cmake (C++): $(tail -20 "$tmp/cxx/log")"
out=$("$run" "$tmp/cxx/b/scope"); st=$?
[ "$st.$out" = "4.$(printf 'first\nsecond')" ] || fail "the CMake-built C++ program ended with $st, printing $out"

# Meson, which finds the programs on PATH: the sanity check runs a program
# through the exe_wrapper too; zlib through tinyrt-pkg-config.
(copy meson && PATH=$prefix/bin:$PATH && meson setup --cross-file "$prefix/lib/tinyrt/cross.ini" b > log 2>&1 &&
	meson compile -C b >> log 2>&1 && meson test -C b >> log 2>&1) || fail "meson: $(tail -20 "$tmp/meson/log")"
[ "$("$run" "$tmp/meson/b/prog" 1000)" = "$want" ] || fail "the Meson-built program printed $("$run" "$tmp/meson/b/prog" 1000)"

# autoconf: a header and a function found, a missing function not.
(copy autoconf && PATH=$prefix/bin:$PATH && autoconf && autoheader &&
	./configure --host=powerpc-linux-gnu CC=tinyrt-cc > log 2>&1 && make -s CC=tinyrt-cc CFLAGS='-O2 -DHAVE_CONFIG_H' >> log 2>&1) || fail "configure: $(tail -20 "$tmp/autoconf/log")"
grep -q '^#define HAVE_SYS_MOUNT_H 1' "$tmp/autoconf/config.h" || fail "configure did not find sys/mount.h"
grep -q '^#define HAVE_MOUNT 1' "$tmp/autoconf/config.h" || fail "configure did not find mount"
grep -q 'HAVE_NO_SUCH_FUNCTION 1' "$tmp/autoconf/config.h" && fail "configure found a function that does not exist"
grep -q '^#define HAVE_LIBZ 1' "$tmp/autoconf/config.h" || fail "configure's AC_CHECK_LIB(z, deflate) did not find zlib"
grep -q "checking for deflate in -lz... yes" "$tmp/autoconf/log" || fail "configure did not say it found deflate"
[ "$("$run" "$tmp/autoconf/prog" 1000)" = "$want (configured)" ] ||
	fail "the configured program printed $("$run" "$tmp/autoconf/prog" 1000)"

[ $fails = 0 ]
