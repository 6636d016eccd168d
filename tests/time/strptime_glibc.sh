# strptime beside GNU libc: a table of formats and texts (ranges, digit
# counts, white space, names, the 12-hour clock, centuries, days of the
# year, offsets, seconds since 1970) and 3,000 texts that strftime makes
# of generated times, each read from a zeroed and from a filled record;
# the program is built with tinyrt-cc and with GNU libc and the outputs
# are compared line by line.  A line may differ only when
# fixtures/strptime_glibc.differences lists it with the reason; a listed
# line that no longer differs fails too.
set -u
export LC_ALL=C
tmp=$BUILD/tmp/strptime-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/time/fixtures/strptime_compare.c
list=tests/time/fixtures/strptime_glibc.differences
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/tinyrt" "$src" || { echo "FAIL tests/time/strptime_glibc.sh: build with tinyrt-cc"; exit 1; }
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" || { echo "FAIL tests/time/strptime_glibc.sh: build with GNU libc"; exit 1; }
env -i TZ=UTC "$BUILD/bin/tinyrt-run" "$tmp/tinyrt" > "$tmp/tinyrt.out" || { echo "FAIL tests/time/strptime_glibc.sh: tinyrt build: status $?"; exit 1; }
env -i TZ=UTC qemu-ppc "$tmp/glibc" > "$tmp/glibc.out" || { echo "FAIL tests/time/strptime_glibc.sh: GNU libc build: status $?"; exit 1; }
lines=$(wc -l < "$tmp/tinyrt.out")
[ "$lines" = "$(wc -l < "$tmp/glibc.out")" ] && [ "$lines" -gt 3000 ] ||
	{ echo "FAIL tests/time/strptime_glibc.sh: $lines lines from tinyrt, $(wc -l < "$tmp/glibc.out") from GNU libc"; exit 1; }
# The case of a line: before " => ".
awk -v list="$list" '
	BEGIN {
		while ((getline l < list) > 0) {
			if (l ~ /^#/ || l == "") continue
			t = index(l, "\t")
			listed[substr(l, t + 1)] = 1
		}
	}
	function key(s) { return substr(s, 1, index(s, " => ") - 1) }
	NR == FNR { ours[FNR] = $0; next }
	{
		mine = ours[FNR]
		if (mine == $0) next
		k = key(mine)
		if (k in listed) { seen[k] = 1; next }
		if (++unlisted <= 20) {
			print "FAIL tests/time/strptime_glibc.sh: an unlisted difference"
			print "  tinyrt:   " mine
			print "  GNU libc: " $0
		}
	}
	END {
		for (k in listed)
			if (!(k in seen))
				print "FAIL tests/time/strptime_glibc.sh: listed but no longer different: " k
		exit unlisted > 0
	}' "$tmp/tinyrt.out" "$tmp/glibc.out" > "$tmp/report"
status=$?
cat "$tmp/report"
grep -q FAIL "$tmp/report" && exit 1
exit $status
