# Option parsing beside GNU libc: the fixed cases and 60,000 generated ones
# of tests/process/fixtures/getopt_compare.c (getopt, getopt_long and
# getopt_long_only; '+', '-', ':' and "::" in the option strings), built
# once with tinyrt-cc and once with GNU libc's cross compiler (static),
# both run under qemu-ppc with POSIXLY_CORRECT set (GNU libc otherwise
# reorders the vector, which this library never does); the outputs must
# be the same line for line.
set -u
export LC_ALL=C
tmp=$BUILD/tmp/getopt-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/process/fixtures/getopt_compare.c
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/tinyrt" "$src" || { echo "FAIL tests/process/getopt_glibc.sh: build with tinyrt-cc"; exit 1; }
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" || { echo "FAIL tests/process/getopt_glibc.sh: build with GNU libc"; exit 1; }

for run in table "1 20000" "2 20000" "3 20000"; do
	POSIXLY_CORRECT=1 "$BUILD/bin/tinyrt-run" "$tmp/tinyrt" $run >> "$tmp/tinyrt.out" || { echo "FAIL tests/process/getopt_glibc.sh: tinyrt build, $run: status $?"; exit 1; }
	POSIXLY_CORRECT=1 qemu-ppc "$tmp/glibc" $run >> "$tmp/glibc.out" || { echo "FAIL tests/process/getopt_glibc.sh: GNU libc build, $run: status $?"; exit 1; }
done

lines=$(wc -l < "$tmp/tinyrt.out")
[ "$lines" -gt 60000 ] || { echo "FAIL tests/process/getopt_glibc.sh: only $lines lines"; exit 1; }
if ! cmp -s "$tmp/tinyrt.out" "$tmp/glibc.out"; then
	echo "FAIL tests/process/getopt_glibc.sh: the outputs differ (first lines: tinyrt <, GNU libc >)"
	diff "$tmp/tinyrt.out" "$tmp/glibc.out" | head -20
	exit 1
fi
echo "$lines cases, the same"
