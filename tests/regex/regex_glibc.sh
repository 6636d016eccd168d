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
. tests/side_by_side.sh
side_by_side
build_both tests/regex/fixtures/regex_compare.c
for run in table "7 50000" "11 50000"; do
	run_both $run
done
# The case of a line: its flags and pattern, before " => ".
listed_differences tests/regex/fixtures/regex_glibc.differences 100000
