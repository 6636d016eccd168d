# The two matchers of regexec give the same results: the thread machine
# (every pattern without back-references) and the search of every path
# (patterns with them).  The table of cases and 100,000 generated
# patterns, each against 4 subjects, are run by both (regex_compare's
# every-path switch) and must print the same lines.  The same seeds as
# regex_glibc.sh.
set -u
tmp=$BUILD/tmp/regex-engines
rm -rf "$tmp"; mkdir -p "$tmp"
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/compare" tests/regex/fixtures/regex_compare.c ||
	{ echo "FAIL tests/regex/regex_engines.sh: build"; exit 1; }
for run in table "7 50000" "11 50000"; do
	for how in threads every-path; do
		arg=; [ $how = every-path ] && arg=every-path
		"$BUILD/bin/tinyrt-run" "$tmp/compare" $run $arg >> "$tmp/$how.out" ||
			{ echo "FAIL tests/regex/regex_engines.sh: $how, $run: status $?"; exit 1; }
	done
done
lines=$(wc -l < "$tmp/threads.out")
[ "$lines" -gt 100000 ] || { echo "FAIL tests/regex/regex_engines.sh: only $lines lines"; exit 1; }
if ! cmp -s "$tmp/threads.out" "$tmp/every-path.out"; then
	echo "FAIL tests/regex/regex_engines.sh: the matchers differ:"
	diff "$tmp/threads.out" "$tmp/every-path.out" | head -10
	exit 1
fi
echo "$lines lines, the same from both matchers"
