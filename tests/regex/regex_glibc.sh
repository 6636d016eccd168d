# Regular expressions beside GNU libc: the table of cases (regex_cases.h)
# and 100,000 generated patterns, each against 4 generated subjects, built
# once with tinyrt-cc and once with GNU libc's cross compiler (static),
# both run under qemu-ppc, outputs compared line by line.  A line may
# differ only when fixtures/regex_glibc.differences lists its case with the
# reason (the differences page says why); a listed case that no longer
# differs fails too, so that the list stays true.
#
# The seeds are fixed: 7 and 11, 50,000 patterns each.  (GNU libc takes
# minutes over some patterns of other seeds and ends with SIGSEGV on one
# of seed 1, a back-reference search of its own.)
set -u
export LC_ALL=C
tmp=$BUILD/tmp/regex-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/regex/fixtures/regex_compare.c
list=tests/regex/fixtures/regex_glibc.differences
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/tinyrt" "$src" || { echo "FAIL tests/regex/regex_glibc.sh: build with tinyrt-cc"; exit 1; }
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" || { echo "FAIL tests/regex/regex_glibc.sh: build with GNU libc"; exit 1; }

for run in table "7 50000" "11 50000"; do
	"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" $run >> "$tmp/tinyrt.out" || { echo "FAIL tests/regex/regex_glibc.sh: tinyrt build, $run: status $?"; exit 1; }
	qemu-ppc "$tmp/glibc" $run >> "$tmp/glibc.out" || { echo "FAIL tests/regex/regex_glibc.sh: GNU libc build, $run: status $?"; exit 1; }
done

lines=$(wc -l < "$tmp/tinyrt.out")
[ "$lines" = "$(wc -l < "$tmp/glibc.out")" ] && [ "$lines" -gt 100000 ] ||
	{ echo "FAIL tests/regex/regex_glibc.sh: $lines lines from tinyrt, $(wc -l < "$tmp/glibc.out") from GNU libc"; exit 1; }

# The case of a line: its flags and pattern, before " => ".
awk -v list="$list" '
	BEGIN {
		while ((getline l < list) > 0) {
			if (l ~ /^#/ || l == "") continue
			t = index(l, "\t")
			listed[substr(l, t + 1)] = substr(l, 1, t - 1)
		}
	}
	function key(s) { return substr(s, 1, index(s, " => ") - 1) }
	NR == FNR { ours[FNR] = $0; next }
	{
		mine = ours[FNR]
		if (mine == $0) next
		k = key(mine)
		if (k in listed) { seen[k] = 1; next }
		if (++unlisted <= 10) {
			print "FAIL tests/regex/regex_glibc.sh: an unlisted difference"
			print "  tinyrt:   " mine
			print "  GNU libc: " $0
		}
	}
	END {
		for (k in listed)
			if (!(k in seen))
				print "FAIL tests/regex/regex_glibc.sh: listed but no longer different: " k
		n = 0; for (k in seen) n++
		print FNR " lines, " n " listed differences"
		exit unlisted > 0
	}' "$tmp/tinyrt.out" "$tmp/glibc.out" > "$tmp/report"
status=$?
cat "$tmp/report"
grep -q '^FAIL' "$tmp/report" && exit 1
exit $status
