# The records, request numbers and constants of the headers that tool
# suites include (login records, System V IPC, the clock discipline,
# terminals, tapes, consoles, byte order, the least POSIX limits, the
# kernel log's names, call numbers), printed by one program built with
# tinyrt-cc and with GNU libc: the outputs must be the same line for line.
. tests/side_by_side.sh
side_by_side
tinyrt_flags=-Wall
build_both tests/include/fixtures/abi_compare.c
run_both
more_lines_than 300 "$tmp/glibc.out"
same_output
