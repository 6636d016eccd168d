# The records, request numbers and constants of the headers that tool
# suites include (login records, System V IPC, the clock discipline,
# terminals, tapes, consoles, byte order, the least POSIX limits, the
# kernel log's names, call numbers), printed by one program built with
# tinyrt-cc and with GNU libc: the outputs must be the same line for line.
set -u
tmp=$BUILD/tmp/abi-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/include/fixtures/abi_compare.c
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
"$BUILD/bin/tinyrt-cc" -O2 -Wall -o "$tmp/tinyrt" "$src" 2> "$tmp/tinyrt.err" ||
	{ echo "FAIL tests/include/abi_glibc.sh: build with tinyrt-cc"; head -20 "$tmp/tinyrt.err"; exit 1; }
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" 2> "$tmp/glibc.err" ||
	{ echo "FAIL tests/include/abi_glibc.sh: build with GNU libc"; head -20 "$tmp/glibc.err"; exit 1; }
"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" > "$tmp/tinyrt.out" || { echo "FAIL tests/include/abi_glibc.sh: tinyrt build: status $?"; exit 1; }
qemu-ppc "$tmp/glibc" > "$tmp/glibc.out" || { echo "FAIL tests/include/abi_glibc.sh: GNU libc build: status $?"; exit 1; }
[ "$(wc -l < "$tmp/glibc.out")" -gt 300 ] || { echo "FAIL tests/include/abi_glibc.sh: too few lines"; exit 1; }
if ! diff "$tmp/glibc.out" "$tmp/tinyrt.out" > "$tmp/diff"; then
	echo "FAIL tests/include/abi_glibc.sh: GNU libc (<) and tinyrt (>) differ:"
	head -40 "$tmp/diff"
	exit 1
fi
