# The stream functions beside GNU libc: fixtures/stdio_compare.c (fscanf
# from a file and a pipe, scanf, dprintf, %m, setvbuf, freopen, popen and
# pclose, the _unlocked names, fgets with little room, fopen "a") built
# once with tinyrt-cc and once with GNU libc's cross compiler (static),
# both run under qemu-ppc; the outputs must be the same line for line.
set -u
tmp=$BUILD/tmp/stdio-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/stdio/fixtures/stdio_compare.c
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null || [ ! -x /bin/sh ]; then
	echo "skip: no qemu-ppc, no GNU libc cross compiler or no /bin/sh"
	exit 77
fi
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/tinyrt" "$src" || { echo "FAIL tests/stdio/stdio_glibc.sh: build with tinyrt-cc"; exit 1; }
powerpc-linux-gnu-gcc -O2 -static -w -o "$tmp/glibc" "$src" || { echo "FAIL tests/stdio/stdio_glibc.sh: build with GNU libc"; exit 1; }
mkdir -p "$tmp/t" "$tmp/g"
"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" "$tmp/t" > "$tmp/tinyrt.out" < /dev/null ||
	{ echo "FAIL tests/stdio/stdio_glibc.sh: tinyrt build: status $?"; exit 1; }
qemu-ppc "$tmp/glibc" "$tmp/g" > "$tmp/glibc.out" < /dev/null ||
	{ echo "FAIL tests/stdio/stdio_glibc.sh: GNU libc build: status $?"; exit 1; }
lines=$(wc -l < "$tmp/tinyrt.out")
[ "$lines" -gt 100 ] || { echo "FAIL tests/stdio/stdio_glibc.sh: only $lines lines"; exit 1; }
if ! diff "$tmp/glibc.out" "$tmp/tinyrt.out" > "$tmp/diff"; then
	echo "FAIL tests/stdio/stdio_glibc.sh: tinyrt differs from GNU libc (< GNU libc, > tinyrt):"
	head -20 "$tmp/diff"
	exit 1
fi
echo "$lines lines the same"
