# A grep and a sed s/// of our own (fixtures/regex_grep.c, regex_sed.c),
# built with tinyrt-cc -O2 and with GNU libc's cross compiler (static),
# over the same fixture file: every command prints the same lines with
# both builds, and the same exit status.
. tests/side_by_side.sh
side_by_side
d=tests/regex/fixtures
for prog in regex_grep regex_sed; do
	build_both "$d/$prog.c"
done
cp "$d/regex_lines.txt" "$tmp/lines"

fails=0 runs=0
same() { # program, arguments...
	prog=$1; shift
	run_tinyrt "$@" "$tmp/lines" > "$tmp/out.tinyrt" 2>&1; st=$?
	run_glibc "$@" "$tmp/lines" > "$tmp/out.glibc" 2>&1; sg=$?
	runs=$((runs + 1))
	if [ $st != $sg ] || ! cmp -s "$tmp/out.tinyrt" "$tmp/out.glibc"; then
		echo "FAIL $test_file: $prog $* (status $st, GNU libc's $sg)"
		diff "$tmp/out.tinyrt" "$tmp/out.glibc" | head -10
		fails=$((fails + 1))
	fi
}

same regex_grep '^/dev/'
same regex_grep -n 'ext4'
same regex_grep -c -v '^#'
same regex_grep -E '^[A-Z]+='
same regex_grep -E -i 'the (quick|lazy)'
same regex_grep -E -n '[0-9]{4}-[0-9]{2}-[0-9]{2}'
same regex_grep -x 'x*'
same regex_grep -E '(abc){3}'
same regex_grep '\(aaa\).*\1'
same regex_grep -E '(a+) b+ \1'
same regex_grep -E '[[:space:]]$'
same regex_grep '^$'
same regex_grep -E '[[:upper:]]{3,}'
same regex_grep -E 'fs \([a-z0-9]+\)'
same regex_grep '[][(){}]'
same regex_grep -E 'a\.b\*c\+d\?e\|f\^g\$h\\i'
same regex_grep -E 'x{2}'
same regex_grep -n -i 'QUICK'
same regex_grep -E '((('
same regex_sed 's/a/A/'
same regex_sed 's/a/A/g'
same regex_sed -E 's/^([A-Z]+)=(.*)$/\2 <- \1/'
same regex_sed -E 's/([a-z]+)=/[&]/g'
same regex_sed 's/x*/-/g'
same regex_sed -E 's/(abc)+/<\1>/'
same regex_sed -E 's/[[:space:]]+/ /g'
same regex_sed -E 's|/dev/([a-z]+)([0-9]*)|\1 number \2|'
same regex_sed -E -i 's/the/THE/g'
same regex_sed 's/\(aaa\)\(.*\)\1/\2/'
same regex_sed -E 's/[0-9]{2}:[0-9]{2}:[0-9]{2}/TIME/'
same regex_sed -E 's/b*/<&>/g'
same regex_sed -E 's/(,|=)/ \1 /g'
echo "$runs commands, $fails differing"
[ $fails = 0 ]
