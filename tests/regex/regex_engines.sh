# The matchers of regexec give the same results: the scan without
# offsets that answers first (and decides alone where no offset is
# wanted), the thread machine (every pattern without back-references,
# from where that scan says a match can start), and the search of every
# path (patterns with them).  The table of cases and 100,000 generated
# patterns and 30,000 that begin with ^ (which the one-pass run takes
# where it can), each against 4 subjects with and without offsets, are run by
# each (regex_compare's switches: as built, the thread machine alone, the
# scan with a cache so small that it gives up and hands over, the search
# of every path) and must print the same lines.  The same seeds as
# regex_glibc.sh.
set -u
tmp=$BUILD/tmp/regex-engines
rm -rf "$tmp"; mkdir -p "$tmp"
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/compare" tests/regex/fixtures/regex_compare.c ||
	{ echo "FAIL tests/regex/regex_engines.sh: build"; exit 1; }
for run in table "7 50000" "11 50000" "13 30000 anchored"; do
	for how in built threads small-cache every-path; do
		arg=$how; [ $how = built ] && arg=
		"$BUILD/bin/tinyrt-run" "$tmp/compare" $run $arg >> "$tmp/$how.out" ||
			{ echo "FAIL tests/regex/regex_engines.sh: $how, $run: status $?"; exit 1; }
	done
done
lines=$(wc -l < "$tmp/built.out")
[ "$lines" -gt 100000 ] || { echo "FAIL tests/regex/regex_engines.sh: only $lines lines"; exit 1; }
for how in threads small-cache every-path; do
	if ! cmp -s "$tmp/built.out" "$tmp/$how.out"; then
		echo "FAIL tests/regex/regex_engines.sh: $how differs from the matchers as built:"
		diff "$tmp/built.out" "$tmp/$how.out" | head -10
		exit 1
	fi
done
echo "$lines lines, the same from every matcher"
