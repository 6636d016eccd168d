# The network headers beside GNU libc's: sizes, member offsets, bit-field
# placement and constants printed by one program built against each, run
# under qemu-ppc; the outputs must be the same.
set -u
tmp=$BUILD/tmp/net-layout-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/include/fixtures/net_layout.c
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
"$BUILD/bin/tinyrt-cc" -O2 -Wall -Werror -o "$tmp/tinyrt" "$src" || { echo "FAIL: build with tinyrt-cc"; exit 1; }
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" || { echo "FAIL: build with GNU libc"; exit 1; }
"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" > "$tmp/tinyrt.out" || { echo "FAIL: tinyrt build: status $?"; exit 1; }
qemu-ppc "$tmp/glibc" > "$tmp/glibc.out" || { echo "FAIL: GNU libc build: status $?"; exit 1; }
if ! diff -u "$tmp/glibc.out" "$tmp/tinyrt.out" > "$tmp/diff"; then
	echo "FAIL: the layouts differ from GNU libc's:"
	head -40 "$tmp/diff"
	exit 1
fi
echo "$(wc -l < "$tmp/tinyrt.out") lines alike"
