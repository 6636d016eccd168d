# zlib's own programs, built from its source with tinyrt-cc, on the image's
# zlib: example's checks, infcover's run over inflate's paths, zpipe's round
# trip and its report of damaged data, read errors told from the end of
# the file, and minigzip against the host's gzip both ways on a 10 MiB file
# of text and noise, bit for bit.
set -u
fails=0
fail() { echo "FAIL tests/zlib/programs.sh: $*"; fails=$((fails + 1)); }
run=$BUILD/bin/tinyrt-run
bin=$BUILD/zlib/programs
tmp=$BUILD/tmp/zlib-programs-sh
rm -rf "$tmp"; mkdir -p "$tmp"

# example checks every call it makes and exits 1 on the first failure.
out=$(cd "$tmp" && "$run" "$bin/example" "$tmp/example.gz" 2>&1); st=$?
[ $st = 0 ] || fail "example ended with $st: $out"
case $out in *"large_inflate(): OK"*"inflate with dictionary: hello, hello!"*) ;;
*) fail "example did not finish its checks: $out" ;; esac

# infcover asserts as it goes (an assertion aborts) and ends with 0.
"$run" "$bin/infcover" >"$tmp/infcover.out" 2>&1; st=$?
[ $st = 0 ] || fail "infcover ended with $st: $(tail -n 3 "$tmp/infcover.out")"

# 10 MiB: 64 KiB stretches of words and of noise (perl's generator with a
# fixed seed, the same file every run).
perl -e 'srand(13); my @w = qw(the quick brown fox jumps over a lazy dog stream window block
	code tree length distance literal); my $n = 10 * 1024 * 1024;
	while ($n > 0) { my $s = "";
		if (int(rand(3)) == 0) { $s = pack("C*", map { int(rand(256)) } 1 .. 65536) }
		else { while (length($s) < 65536) { $s .= join(" ", map { $w[int(rand(@w))] } 0 .. rand(12))
			. (rand() < 0.1 ? ".\n" : ", ") } $s = substr($s, 0, 65536) }
		$s = substr($s, 0, $n) if $n < 65536; print $s; $n -= length($s) }' >"$tmp/mixed"
[ "$(wc -c <"$tmp/mixed")" = 10485760 ] || fail "the 10 MiB input has $(wc -c <"$tmp/mixed") bytes"

# zpipe: zlib format through standard input and output.
"$run" "$bin/zpipe" <"$tmp/mixed" >"$tmp/mixed.z" || fail "zpipe could not compress"
"$run" "$bin/zpipe" -d <"$tmp/mixed.z" | cmp -s - "$tmp/mixed" || fail "zpipe's round trip differs"
[ "$(wc -c <"$tmp/mixed.z")" -lt 8000000 ] || fail "zpipe did not compress the text"
out=$(printf 'not deflate data' | "$run" "$bin/zpipe" -d 2>&1 >/dev/null); st=$?
[ $st != 0 ] && [ "$out" = "zpipe: invalid or incomplete deflate data" ] ||
	fail "zpipe -d of junk ended with $st and said: $out"

# A read error (standard input is a folder) is told from the end of the
# file: both programs see it through the library's ferror and give up.
out=$("$run" "$bin/zpipe" <"$tmp" 2>&1 >/dev/null); st=$?
[ $st != 0 ] && [ "$out" = "zpipe: error reading stdin" ] || fail "zpipe of a folder ended with $st and said: $out"
out=$("$run" "$bin/minigzip" <"$tmp" 2>&1 >/dev/null); st=$?
[ $st = 1 ] && [ "$out" = "fread: Is a directory" ] || fail "minigzip of a folder ended with $st and said: $out"

# The target compresses, the host's gzip decompresses.
cp "$tmp/mixed" "$tmp/target"
"$run" "$bin/minigzip" "$tmp/target" || fail "minigzip could not compress a file"
[ -f "$tmp/target.gz" ] && [ ! -e "$tmp/target" ] || fail "minigzip did not replace the file by its .gz"
gzip -t "$tmp/target.gz" || fail "the host's gzip finds the target's file damaged"
gzip -dc "$tmp/target.gz" | cmp -s - "$tmp/mixed" || fail "the target's file decompresses to other bytes on the host"
"$run" "$bin/minigzip" -9 <"$tmp/mixed" >"$tmp/piped.gz" || fail "minigzip -9 through a pipe failed"
gzip -dc "$tmp/piped.gz" | cmp -s - "$tmp/mixed" || fail "the target's -9 stream decompresses to other bytes on the host"

# The host compresses, the target decompresses.
gzip -c "$tmp/mixed" >"$tmp/host.gz"
head -c 100000 "$tmp/host.gz" >"$tmp/cut.gz"
"$run" "$bin/minigzip" -d "$tmp/host.gz" || fail "minigzip -d of the host's file failed"
cmp -s "$tmp/host" "$tmp/mixed" || fail "the host's file decompresses to other bytes on the target"
gzip -9 -c "$tmp/mixed" | "$run" "$bin/minigzip" -d | cmp -s - "$tmp/mixed" ||
	fail "the host's -9 stream decompresses to other bytes through a pipe"

# A cut file: gzread stops at the cut, and gzclose reports it (a
# Z_BUF_ERROR: the file ended early); minigzip says so and ends with 1.
out=$("$run" "$bin/minigzip" -d "$tmp/cut.gz" 2>&1); st=$?
[ $st = 1 ] || fail "minigzip -d of a cut file ended with $st"
case $out in *"failed gzclose") ;; *) fail "minigzip -d of a cut file said: $out" ;; esac

rm -rf "$tmp"
[ $fails = 0 ]
