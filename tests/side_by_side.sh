# Sourced, not run: the shared part of the host-side tests that build one
# fixture program twice, with tinyrt-cc -O2 and with GNU libc's cross
# compiler (-O2 -static), run both builds under qemu-ppc and compare what
# they print.  (The Makefile leaves this file out of the tests.)  A test
# starts from the top of the tree with
#	. tests/side_by_side.sh
#	side_by_side
# and then has:
#   $test_file  the test, as every FAIL line names it
#   $tmp        a private folder, empty at the start
#   fail TEXT, skip TEXT
#   build_both SOURCE   $tmp/$prog.tinyrt and $tmp/$prog.glibc; $prog is
#               "prog" unless the test sets it (one test builds several);
#               $tinyrt_flags and $glibc_flags, when set, go to the one
#               compiler.  A failed build fails the test, naming the build,
#               with the compiler's first lines.
#   run_tinyrt ARG..., run_glibc ARG...   run $prog's one build; the status
#               is the program's.  $run_env, when set, goes to env(1) first
#               ("POSIXLY_CORRECT=1", "-i TZ=UTC"); $glibc_root, when set,
#               is the folder qemu-ppc shows the GNU libc build as / (-L).
#   run_both ARG...   both, their outputs added to $tmp/tinyrt.out and
#               $tmp/glibc.out; a status other than 0 fails the test.
#   run_over_etc ROOT   both, over the files of ROOT/etc: the tinyrt build
#               is given that folder as its argument, the GNU libc build
#               sees ROOT as / ($glibc_root); outputs and statuses as above.
#   same_output [GLIBC_OUT TINYRT_OUT [WHAT]]   the two files (by default
#               the two .out files) must be the same, line for line.
#   more_lines_than N [FILE]   FILE (by default $tmp/tinyrt.out) must hold
#               more than N lines: the run printed what it is there for.
#   listed_differences LIST N   the .out files line for line, each more
#               than N lines long: a line may differ only where LIST holds
#               its case (the text before " => ") after a tab and the
#               reason; a listed case that no longer differs fails too.
set -u
export LC_ALL=C

fail() { echo "FAIL $test_file: $*"; exit 1; }
skip() { echo "skip: $*"; exit 77; }

side_by_side() {
	test_file=${0#"$(pwd)/"}
	tmp=$BUILD/tmp/side-by-side/${test_file#tests/}
	tmp=${tmp%.sh}
	rm -rf "$tmp"; mkdir -p "$tmp"
	prog=prog
	command -v qemu-ppc >/dev/null && command -v powerpc-linux-gnu-gcc >/dev/null ||
		skip "no qemu-ppc or no GNU libc cross compiler"
}

build_both() { # SOURCE
	"$BUILD/bin/tinyrt-cc" -O2 ${tinyrt_flags-} -o "$tmp/$prog.tinyrt" "$1" 2> "$tmp/$prog.tinyrt.err" ||
		{ echo "FAIL $test_file: $1: build with tinyrt-cc"; head -20 "$tmp/$prog.tinyrt.err"; exit 1; }
	powerpc-linux-gnu-gcc -O2 -static ${glibc_flags-} -o "$tmp/$prog.glibc" "$1" 2> "$tmp/$prog.glibc.err" ||
		{ echo "FAIL $test_file: $1: build with GNU libc"; head -20 "$tmp/$prog.glibc.err"; exit 1; }
}

run_tinyrt() { env ${run_env-} "$BUILD/bin/tinyrt-run" "$tmp/$prog.tinyrt" "$@"; }
run_glibc() { env ${run_env-} qemu-ppc ${glibc_root:+-L "$glibc_root"} "$tmp/$prog.glibc" "$@"; }

run_both() { # ARG...
	run_tinyrt "$@" >> "$tmp/tinyrt.out" || fail "tinyrt build${1+, $*}: status $?"
	run_glibc "$@" >> "$tmp/glibc.out" || fail "GNU libc build${1+, $*}: status $?"
}

run_over_etc() { # ROOT
	run_tinyrt "$1/etc" > "$tmp/tinyrt.out" || fail "tinyrt build: status $?"
	glibc_root=$1
	run_glibc > "$tmp/glibc.out" || fail "GNU libc build: status $?"
}

same_output() { # [GLIBC_OUT TINYRT_OUT [WHAT]]
	glibc_out=${1-$tmp/glibc.out} tinyrt_out=${2-$tmp/tinyrt.out}
	if ! diff -u "$glibc_out" "$tinyrt_out" > "$tmp/diff"; then
		echo "FAIL $test_file: ${3+$3: }GNU libc (-) and tinyrt (+) differ:"
		head -60 "$tmp/diff"
		exit 1
	fi
	echo "${3+$3: }$(wc -l < "$tinyrt_out") lines alike"
}

more_lines_than() { # N [FILE]
	lines=$(wc -l < "${2-$tmp/tinyrt.out}")
	[ "$lines" -gt "$1" ] || fail "only $lines lines in ${2-$tmp/tinyrt.out}"
}

listed_differences() { # LIST N
	lines=$(wc -l < "$tmp/tinyrt.out")
	[ "$lines" = "$(wc -l < "$tmp/glibc.out")" ] && [ "$lines" -gt "$2" ] ||
		fail "$lines lines from tinyrt, $(wc -l < "$tmp/glibc.out") from GNU libc"
	awk -v list="$1" -v test_file="$test_file" '
		BEGIN {
			while ((getline l < list) > 0) {
				if (l ~ /^#/ || l == "") continue
				listed[substr(l, index(l, "\t") + 1)] = 1
			}
		}
		function key(s) { return substr(s, 1, index(s, " => ") - 1) }
		NR == FNR { ours[FNR] = $0; next }
		{
			mine = ours[FNR]
			if (mine == $0) next
			k = key(mine)
			if (k in listed) { seen[k] = 1; next }
			if (++unlisted <= 20) {
				print "FAIL " test_file ": an unlisted difference"
				print "  tinyrt:   " mine
				print "  GNU libc: " $0
			}
		}
		END {
			for (k in listed)
				if (!(k in seen)) {
					print "FAIL " test_file ": listed but no longer different: " k
					stale++
				}
			n = 0; for (k in seen) n++
			print FNR " lines, " n " listed differences"
			exit unlisted + stale > 0
		}' "$tmp/tinyrt.out" "$tmp/glibc.out" || exit 1
}
