# Option parsing beside GNU libc: the fixed cases and 60,000 generated ones
# of tests/process/fixtures/getopt_compare.c (getopt, getopt_long and
# getopt_long_only; '+', '-', ':' and "::" in the option strings), built
# once with tinyrt-cc and once with GNU libc's cross compiler (static),
# both run under qemu-ppc with POSIXLY_CORRECT set (GNU libc otherwise
# reorders the vector, which this library never does); the outputs must
# be the same line for line.
. tests/side_by_side.sh
side_by_side
build_both tests/process/fixtures/getopt_compare.c
run_env=POSIXLY_CORRECT=1
for run in table "1 20000" "2 20000" "3 20000"; do
	run_both $run
done
more_lines_than 60000
same_output
