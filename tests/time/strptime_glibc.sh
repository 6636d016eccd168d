# strptime beside GNU libc: a table of formats and texts (ranges, digit
# counts, white space, names, the 12-hour clock, centuries, days of the
# year, offsets, seconds since 1970) and 3,000 texts that strftime makes
# of generated times, each read from a zeroed and from a filled record;
# the program is built with tinyrt-cc and with GNU libc and the outputs
# are compared line by line.  A line may differ only when
# fixtures/strptime_glibc.differences lists it with the reason; a listed
# line that no longer differs fails too.
. tests/side_by_side.sh
side_by_side
build_both tests/time/fixtures/strptime_compare.c
run_env="-i TZ=UTC"
run_both
# The case of a line: before " => ".
listed_differences tests/time/fixtures/strptime_glibc.differences 3000
