# The three small tools of examples/ (a mount lister, df, stat), built the
# way a user builds them and run under qemu-user on what needs no
# privilege, against the host's own tools and files: stat's fields beside
# coreutils' stat, df's sizes beside df's, the mount list beside
# /proc/mounts and a fixture table.
set -u
fails=0
fail() { echo "FAIL tests/examples/tools.sh: $*"; fails=$((fails + 1)); }
build=$(cd "$BUILD" && pwd)
cc=$build/bin/tinyrt-cc run=$build/bin/tinyrt-run
tmp=$build/tmp/tools-sh
rm -rf "$tmp"; mkdir -p "$tmp/t"
for tool in mounts df stat; do
	$cc -O2 -Wall -o "$tmp/$tool" "examples/$tool.c" 2> "$tmp/$tool.cc" || fail "$tool did not build: $(cat "$tmp/$tool.cc")"
done

# stat: every field of coreutils' format on each kind of file.
cd "$tmp/t"
printf 'hello\n' > file; : > empty; mkdir folder; ln -s file link; mkfifo fifo; chmod 4751 folder
fmt='%n|%s|%b|%B|%o|%h|%i|%u|%g|%U|%G|%a|%A|%f|%F|%d|%D|%t|%T|%X|%Y|%Z|%x|%y|%z|%N'
for f in file empty folder link fifo /dev/null; do
	# reading a link's target (%N) moves its access time: not for links
	case $f in link) f_fmt=$(echo "$fmt" | sed 's/|%X//; s/|%x//') ;; *) f_fmt=$fmt ;; esac
	want=$(TZ=UTC stat -c "$f_fmt" "$f" 2>&1)
	got=$(TZ=UTC "$run" "$tmp/stat" -c "$f_fmt" "$f" 2>&1)
	[ "$got" = "$want" ] || fail "stat -c of $f: got '$got', expected '$want'"
done
want=$(TZ=UTC stat -L -c '%n %F %s' link)
got=$(TZ=UTC "$run" "$tmp/stat" -L -c '%n %F %s' link)
[ "$got" = "$want" ] || fail "stat -L of a link: got '$got', expected '$want'"
got=$(TZ=UTC "$run" "$tmp/stat" file | head -1)
[ "$got" = "  File: 'file'" ] || fail "stat's first line: '$got'"
got=$("$run" "$tmp/stat" missing 2>&1); st=$?
[ $st = 1 ] && [ "$got" = "stat: cannot stat 'missing': No such file or directory" ] ||
	fail "stat of a missing file: status $st, '$got'"
cd - > /dev/null

# df: the same sizes and mount point for / and for a path below it.
for p in / "$tmp/t"; do
	want=$(df -Pk "$p" | awk 'NR == 2 { print $2, $6 }')
	got=$("$run" "$tmp/df" -k "$p" | awk 'NR == 2 { print $2, $6 }')
	[ "$got" = "$want" ] || fail "df -k $p: got '$got', expected '$want'"
done
got=$("$run" "$tmp/df" -k "$tmp/missing" 2>&1 > /dev/null); st=$?
[ $st = 1 ] && [ "$got" = "df: $tmp/missing: No such file or directory" ] || fail "df of a missing path: $st, '$got'"

# mounts: /proc/mounts as mount(8) prints it (entries without escapes),
# a type filter, and a fixture table with an escape and a comment.
awk 'index($0, "\\") == 0 { print $1 " on " $2 " type " $3 " (" $4 ")" }' /proc/mounts > "$tmp/want"
"$run" "$tmp/mounts" | grep -v '\\' > "$tmp/got" 2>&1 || true
cmp -s "$tmp/want" "$tmp/got" || fail "mounts differs from /proc/mounts: $(diff "$tmp/want" "$tmp/got" | head -5)"
[ "$("$run" "$tmp/mounts" -t proc | grep -c ' type proc ')" = "$(awk '$3 == "proc"' /proc/mounts | wc -l)" ] ||
	fail "mounts -t proc"
printf '# root\n/dev/sda1 / ext4 rw,noatime 0 1\nLABEL=a\\040b /mnt/x vfat ro,noauto 0 2\n' > "$tmp/fstab"
got=$("$run" "$tmp/mounts" -o noauto "$tmp/fstab")
[ "$got" = "LABEL=a b on /mnt/x type vfat (ro,noauto)" ] || fail "mounts -o of a fixture: '$got'"
got=$("$run" "$tmp/mounts" "$tmp/none" 2>&1); st=$?
[ $st = 1 ] && [ "$got" = "$tmp/none: No such file or directory" ] || fail "mounts of a missing table: $st, '$got'"

[ $fails = 0 ]
