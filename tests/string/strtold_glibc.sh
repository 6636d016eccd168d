# strtold beside GNU libc: 2,000,000 generated texts (four seeds,
# tests/string/fixtures/strtod_compare.c in its strtold mode), the program
# built once with tinyrt-cc and once with GNU libc's cross compiler
# (static), both run under qemu-ppc; each text's pair (both halves),
# errno and characters read are compared.
#
# GNU libc 2.36 differs on about a fifth of the texts, so each text where
# the two differ goes to a model of the rule in exact rationals
# (tests/string/fixtures/strtold_rule.py, on the host): the library's
# result must be the rule's, and GNU libc's must differ from it in a
# known way, counted by class:
# - "106 bits": GNU libc keeps about 106 bits of the value and splits
#   those, so the low part loses what lies further down (1 + 2^-132
#   gives a low part of 0) and is often a unit or a few off in its last
#   place, and where the 106 bits end on a halfway point the high part
#   goes to the even neighbour instead of the nearest double; its pair
#   still lies within 2^-105 of the value (relative).
# - "low part of a negative NaN": GNU libc gives -0, the library +0.
# - "hexadecimal subnormal": strtod's known difference (strtod_glibc.sh).
. tests/side_by_side.sh
side_by_side
rule=tests/string/fixtures/strtold_rule.py
command -v python3 >/dev/null || skip "no python3 for the model of the rule"
build_both tests/string/fixtures/strtod_compare.c

seeds="11 22 33 44"
count=500000
for seed in $seeds; do
	mkfifo "$tmp/tinyrt.$seed" "$tmp/glibc.$seed"
	run_tinyrt lshow $seed 1 $count > "$tmp/tinyrt.$seed" &
	run_glibc lshow $seed 1 $count > "$tmp/glibc.$seed" &
	# the differing texts, the library's line then GNU libc's
	(paste -d'\n' "$tmp/tinyrt.$seed" "$tmp/glibc.$seed" |
		awk -v count=$count 'NR % 2 == 1 { mine = $0; short += mine == ""; next }
			{ short += $0 == "" }
			mine != $0 { print mine; print $0 }
			END { if (NR != 2 * count || short) print "lines " NR - short }' > "$tmp/differ.$seed"
	 python3 "$rule" < "$tmp/differ.$seed" > "$tmp/report.$seed" 2>&1; echo $? > "$tmp/status.$seed") &
done
wait

status=0
for seed in $seeds; do
	if grep -q '^lines' "$tmp/differ.$seed"; then
		echo "FAIL $test_file: seed $seed: $(grep '^lines' "$tmp/differ.$seed") lines, not $((2 * count))"
		status=1
		continue
	fi
	if [ "$(cat "$tmp/status.$seed")" != 0 ]; then
		status=1
		grep -q '^FAIL' "$tmp/report.$seed" ||
			{ echo "FAIL $test_file: seed $seed: the model failed:"; tail -5 "$tmp/report.$seed"; }
	fi
	grep -A2 '^FAIL' "$tmp/report.$seed" | head -30 | sed "s|^FAIL|FAIL $test_file: seed $seed|"
done
total=$(echo $seeds | wc -w)
echo "$((total * count)) texts; differences from GNU libc by class:"
cat "$tmp"/report.* | awk -F': ' '/^[0-9]+: / { n[$2] += $1 } END { for (c in n) print "  " n[c] " " c }' | sort -k2
exit $status
