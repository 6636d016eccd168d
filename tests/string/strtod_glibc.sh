# strtod and strtof beside GNU libc: 4,000,000 generated texts (four seeds,
# tests/string/fixtures/strtod_compare.c), the program built once with
# tinyrt-cc and once with GNU libc's cross compiler (static), both run
# under qemu-ppc; the results (bits, errno, characters read) are compared
# a thousand texts at a time, and the texts of a block that differs are
# compared one by one.
#
# One difference is allowed, and only for it: GNU libc 2.36 rounds some
# hexadecimal texts whose value is subnormal to the wrong neighbour, and
# leaves errno alone for some inexact subnormal results of hexadecimal
# texts, where the library gives the nearest value and ERANGE (the
# differences page says so).  A differing text is let pass only when it is
# hexadecimal (white space shows as _), both read the same characters, and each result that differs
# is subnormal (or the least normal value) on one side or the other.
. tests/side_by_side.sh
side_by_side
build_both tests/string/fixtures/strtod_compare.c

seeds="101 202 303 404"
count=1000000
for seed in $seeds; do
	{ run_tinyrt hash $seed $count > "$tmp/tinyrt.$seed" || echo "tinyrt build, hash $seed: status $?"; } >> "$tmp/statuses" &
	{ run_glibc hash $seed $count > "$tmp/glibc.$seed" || echo "GNU libc build, hash $seed: status $?"; } >> "$tmp/statuses" &
done
wait
[ -s "$tmp/statuses" ] && fail "$(head -1 "$tmp/statuses")"

status=0 total=0 allowed=0
for seed in $seeds; do
	lines=$(wc -l < "$tmp/tinyrt.$seed")
	if [ "$lines" != $((count / 1000)) ] || [ "$lines" != "$(wc -l < "$tmp/glibc.$seed")" ]; then
		fail "seed $seed: $lines blocks from tinyrt, $(wc -l < "$tmp/glibc.$seed") from GNU libc"
	fi
	total=$((total + count))
	for block in $(paste -d' ' "$tmp/tinyrt.$seed" "$tmp/glibc.$seed" | awk '$2 != $4 { print $1 }'); do
		first=$((block - 999))
		run_tinyrt show $seed $first $block > "$tmp/show.tinyrt" || fail "tinyrt build, show $seed: status $?"
		run_glibc show $seed $first $block > "$tmp/show.glibc" || fail "GNU libc build, show $seed: status $?"
		paste -d'\n' "$tmp/show.tinyrt" "$tmp/show.glibc" | awk -v seed=$seed -v test_file="$test_file" '
			function tiny64(h) { return substr(h, 1, 1) ~ /[08]/ && substr(h, 2, 2) ~ /^0[01]$/ }
			function tiny32(h) { return substr(h, 1, 1) ~ /[08]/ && substr(h, 2, 1) == "0" }
			NR % 2 == 1 { mine = $0; split($0, a, " "); next }
			{
				if (mine == $0) next
				split($0, b, " ")
				text = substr($0, index($0, "\""))
				ok = text ~ /^"[ _]*[-+]?0[xX]/ && a[4] == b[4] && a[7] == b[7]
				if ((a[2] != b[2] || a[3] != b[3]) && !(tiny64(a[2]) || tiny64(b[2]))) ok = 0
				if ((a[5] != b[5] || a[6] != b[6]) && !(tiny32(a[5]) || tiny32(b[5]))) ok = 0
				if (ok) { allowed++; next }
				bad++
				print "FAIL " test_file ": seed " seed ", text " a[1] ": " text
				print "  tinyrt:   " a[2] " " a[3] " " a[4] " " a[5] " " a[6] " " a[7]
				print "  GNU libc: " b[2] " " b[3] " " b[4] " " b[5] " " b[6] " " b[7]
			}
			END { print "allowed " allowed + 0; exit bad > 0 }' > "$tmp/report" || status=1
		grep -v '^allowed' "$tmp/report" | head -20
		allowed=$((allowed + $(sed -n 's/^allowed //p' "$tmp/report")))
	done
done
echo "$total texts, $allowed allowed differences (hexadecimal subnormals)"
exit $status
