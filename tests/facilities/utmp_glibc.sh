# Login records beside GNU libc: one program, built with tinyrt-cc and
# with GNU libc, writes a utmp file (records put, one written over) and a
# wtmp file; the two libraries' files must be the same bytes, and each
# library reads both files alike (every record, the searches by id and by
# line).
. tests/side_by_side.sh
side_by_side
build_both tests/facilities/fixtures/utmp_compare.c
# The files must exist: neither library makes them.
for f in by-tinyrt by-glibc; do : > "$tmp/$f"; : > "$tmp/$f.wtmp"; done
run_tinyrt write "$tmp/by-tinyrt" > "$tmp/put.tinyrt" || fail "tinyrt write: status $?"
run_glibc write "$tmp/by-glibc" > "$tmp/put.glibc" || fail "GNU libc write: status $?"
cmp "$tmp/put.tinyrt" "$tmp/put.glibc" || fail "pututxline's results differ"
[ "$(wc -c < "$tmp/by-glibc")" = 1536 ] || fail "GNU libc's file is not 4 records"
cmp "$tmp/by-tinyrt" "$tmp/by-glibc" || fail "the utmp files differ"
cmp "$tmp/by-tinyrt.wtmp" "$tmp/by-glibc.wtmp" || fail "the wtmp files differ"
for f in by-tinyrt by-glibc; do
	run_tinyrt read "$tmp/$f" > "$tmp/$f.read-tinyrt" || fail "tinyrt read $f: status $?"
	run_glibc read "$tmp/$f" > "$tmp/$f.read-glibc" || fail "GNU libc read $f: status $?"
	same_output "$tmp/$f.read-glibc" "$tmp/$f.read-tinyrt" "reading $f"
done
[ "$(grep -c '^entry' "$tmp/by-glibc.read-glibc")" = 4 ] || fail "not 4 records read"
