# Login records beside GNU libc: one program, built with tinyrt-cc and
# with GNU libc, writes a utmp file (records put, one written over) and a
# wtmp file; the two libraries' files must be the same bytes, and each
# library reads both files alike (every record, the searches by id and by
# line).
set -u
tmp=$BUILD/tmp/utmp-glibc
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/facilities/fixtures/utmp_compare.c
if ! command -v qemu-ppc >/dev/null || ! command -v powerpc-linux-gnu-gcc >/dev/null; then
	echo "skip: no qemu-ppc or no GNU libc cross compiler"
	exit 77
fi
fail() { echo "FAIL tests/facilities/utmp_glibc.sh: $*"; exit 1; }
"$BUILD/bin/tinyrt-cc" -O2 -o "$tmp/tinyrt" "$src" || fail "build with tinyrt-cc"
powerpc-linux-gnu-gcc -O2 -static -o "$tmp/glibc" "$src" || fail "build with GNU libc"
# The files must exist: neither library makes them.
for f in by-tinyrt by-glibc; do : > "$tmp/$f"; : > "$tmp/$f.wtmp"; done
"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" write "$tmp/by-tinyrt" > "$tmp/put.tinyrt" || fail "tinyrt write: status $?"
qemu-ppc "$tmp/glibc" write "$tmp/by-glibc" > "$tmp/put.glibc" || fail "GNU libc write: status $?"
cmp "$tmp/put.tinyrt" "$tmp/put.glibc" || fail "pututxline's results differ"
[ "$(wc -c < "$tmp/by-glibc")" = 1536 ] || fail "GNU libc's file is not 4 records"
cmp "$tmp/by-tinyrt" "$tmp/by-glibc" || fail "the utmp files differ"
cmp "$tmp/by-tinyrt.wtmp" "$tmp/by-glibc.wtmp" || fail "the wtmp files differ"
for f in by-tinyrt by-glibc; do
	"$BUILD/bin/tinyrt-run" "$tmp/tinyrt" read "$tmp/$f" > "$tmp/$f.read-tinyrt" || fail "tinyrt read $f: status $?"
	qemu-ppc "$tmp/glibc" read "$tmp/$f" > "$tmp/$f.read-glibc" || fail "GNU libc read $f: status $?"
	if ! diff "$tmp/$f.read-glibc" "$tmp/$f.read-tinyrt" > "$tmp/diff"; then
		echo "FAIL tests/facilities/utmp_glibc.sh: reading $f, GNU libc (<) and tinyrt (>) differ:"
		head -20 "$tmp/diff"
		exit 1
	fi
done
[ "$(grep -c '^entry' "$tmp/by-glibc.read-glibc")" = 4 ] || fail "not 4 records read"
