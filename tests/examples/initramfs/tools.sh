# The early user-space tools under qemu-user, where they may not change the
# machine: option parsing and usage errors, ls and cat on a fixture folder,
# mkdir in a folder of the test's own, insmod refusing what is not a module
# before it reaches the kernel.  Nothing here mounts, loads a module or
# powers anything off: poweroff and reboot are not run at all, and the
# tools that would change the machine run only with arguments they refuse
# before any such call (switch_root and init refuse to run as anything but
# process 1).  Their real work is checked by the boots on the system-test
# kernel (tools/initramfs/suite).
set -u
fails=0
fail() { echo "FAIL tests/examples/initramfs/tools.sh: $*"; fails=$((fails + 1)); }
bin=$BUILD/examples/initramfs run=$BUILD/bin/tinyrt-run
fixture=tests/examples/initramfs/fixtures/tree
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tinyrt-initramfs.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# tool STATUS "first line of standard error" [ARG...]
expect() {
	local tool=$1 status=$2 message=$3
	shift 3
	"$run" "$bin/$tool" "$@" >"$tmp/out" 2>"$tmp/err"
	local st=$?
	local first
	first=$(head -n1 "$tmp/err")
	[ $st = "$status" ] || fail "$tool $*: status $st, not $status"
	[ "$first" = "$message" ] || fail "$tool $*: said \"$first\", not \"$message\""
}

while IFS='|' read -r tool status message args; do
	case $tool in '' | \#*) continue ;; esac
	# The fields without the spaces that align them.
	message=${message#"${message%%[![:space:]]*}"}
	message=${message%"${message##*[![:space:]]}"}
	# shellcheck disable=SC2086
	expect $tool $status "$message" $args
done <<'END'
# tool       | status | first line of standard error                          | arguments
mount        | 2 | usage: mount [-r] [-t TYPE] [-o OPTIONS] SOURCE TARGET | -x
mount        | 2 | usage: mount [-r] [-t TYPE] [-o OPTIONS] SOURCE TARGET | -t
mount        | 2 | usage: mount [-r] [-t TYPE] [-o OPTIONS] SOURCE TARGET | -t ext2 /dev/x
mount        | 2 | usage: mount [-r] [-t TYPE] [-o OPTIONS] SOURCE TARGET | -r
mount        | 2 | mount: /dev/x: no file system type given (-t TYPE)     | /dev/x /mnt
umount       | 2 | usage: umount [-l] TARGET...                           |
umount       | 2 | usage: umount [-l] TARGET...                           | -l
umount       | 2 | usage: umount [-l] TARGET...                           | -f /mnt
insmod       | 2 | usage: insmod FILE [PARAM...]                          |
insmod       | 2 | usage: insmod FILE [PARAM...]                          | -f x.ko
rmmod        | 2 | usage: rmmod [-f] NAME...                              |
rmmod        | 2 | usage: rmmod [-f] NAME...                              | -x loop
lsmod        | 2 | usage: lsmod                                           | -a
dmesg        | 2 | usage: dmesg [-c] [-r] [-n LEVEL]                      | -x
dmesg        | 2 | usage: dmesg [-c] [-r] [-n LEVEL]                      | -n
dmesg        | 2 | usage: dmesg [-c] [-r] [-n LEVEL]                      | -n 0
dmesg        | 2 | usage: dmesg [-c] [-r] [-n LEVEL]                      | -n 9
dmesg        | 2 | usage: dmesg [-c] [-r] [-n LEVEL]                      | -n 4x
dmesg        | 2 | usage: dmesg [-c] [-r] [-n LEVEL]                      | -c extra
losetup      | 2 | usage: losetup [-r] LOOPDEV FILE, or -d LOOPDEV        |
losetup      | 2 | usage: losetup [-r] LOOPDEV FILE, or -d LOOPDEV        | /dev/loop7
losetup      | 2 | usage: losetup [-r] LOOPDEV FILE, or -d LOOPDEV        | -d
losetup      | 2 | usage: losetup [-r] LOOPDEV FILE, or -d LOOPDEV        | -d -r /dev/loop7
cat          | 2 | usage: cat [FILE...]                                   | -n x
ls           | 2 | usage: ls [-a] [-l] [PATH...]                          | -R
mkdir        | 2 | usage: mkdir [-p] DIR...                               |
mkdir        | 2 | usage: mkdir [-p] DIR...                               | -m 700 x
sleep        | 2 | usage: sleep SECONDS                                   |
sleep        | 2 | usage: sleep SECONDS                                   | x
sleep        | 2 | usage: sleep SECONDS                                   | 1 2
sleep        | 2 | usage: sleep SECONDS                                   | 1s
switch_root  | 2 | usage: switch_root NEWROOT INIT [ARG...]               |
switch_root  | 2 | usage: switch_root NEWROOT INIT [ARG...]               | /newroot
switch_root  | 1 | switch_root: must be run as process 1                  | /newroot /sbin/init
init         | 1 | init: must be run as process 1                         |
END

# ls: names in byte order, dot names only with -a, one line each with -l.
"$run" "$bin/ls" "$fixture" >"$tmp/out" 2>&1 || fail "ls $fixture failed: $(cat "$tmp/out")"
[ "$(cat "$tmp/out")" = "$(printf 'a\nb\nsub')" ] || fail "ls listed: $(cat "$tmp/out")"
"$run" "$bin/ls" -a "$fixture" >"$tmp/out" 2>&1
[ "$(cat "$tmp/out")" = "$(printf '.\n..\n.hidden\na\nb\nsub')" ] || fail "ls -a listed: $(cat "$tmp/out")"
"$run" "$bin/ls" -l "$fixture" >"$tmp/out" 2>&1
grep -Eq '^-rw-r--r-- +1 [^ ]+ +[^ ]+ +6 a$' "$tmp/out" || fail "ls -l line for a: $(grep ' a$' "$tmp/out")"
grep -Eq '^drwx' "$tmp/out" && grep -Eq ' sub$' "$tmp/out" || fail "ls -l line for sub: $(grep sub "$tmp/out")"
"$run" "$bin/ls" "$fixture/a" "$fixture/missing" >"$tmp/out" 2>"$tmp/err"
[ $? = 1 ] || fail "ls of a missing file did not end with 1"
[ "$(cat "$tmp/out")" = "$fixture/a" ] || fail "ls of a file printed: $(cat "$tmp/out")"
[ "$(cat "$tmp/err")" = "ls: $fixture/missing: No such file or directory" ] || fail "ls said: $(cat "$tmp/err")"
"$run" "$bin/ls" "$fixture/sub" "$fixture/sub" >"$tmp/out" 2>&1
[ "$(cat "$tmp/out")" = "$(printf '%s:\nc\n\n%s:\nc' "$fixture/sub" "$fixture/sub")" ] ||
	fail "ls of two folders printed: $(cat "$tmp/out")"

# cat: every byte of every file in order, a missing one reported and skipped.
"$run" "$bin/cat" "$fixture/a" "$fixture/missing" "$fixture/b" - <"$fixture/sub/c" >"$tmp/out" 2>"$tmp/err"
[ $? = 1 ] || fail "cat with a missing file did not end with 1"
cat "$fixture/a" "$fixture/b" "$fixture/sub/c" | cmp -s - "$tmp/out" || fail "cat copied: $(od -c "$tmp/out" | head -3)"
[ "$(cat "$tmp/err")" = "cat: $fixture/missing: No such file or directory" ] || fail "cat said: $(cat "$tmp/err")"
head -c 100000 /dev/urandom >"$tmp/random"
"$run" "$bin/cat" <"$tmp/random" | cmp -s - "$tmp/random" || fail "cat of standard input changed the bytes"

# mkdir: -p makes the parents and accepts what exists; without it, neither.
"$run" "$bin/mkdir" -p "$tmp/x/y/z" "$tmp/x" || fail "mkdir -p failed"
[ -d "$tmp/x/y/z" ] || fail "mkdir -p made no $tmp/x/y/z"
expect mkdir 1 "mkdir: $tmp/x: File exists" "$tmp/x"
expect mkdir 1 "mkdir: $tmp/q/r: No such file or directory" "$tmp/q/r"
: >"$tmp/file"
expect mkdir 1 "mkdir: $tmp/file/d: Not a directory" -p "$tmp/file/d"

# insmod refuses what is no module before it asks the kernel.
printf 'not a module\n' >"$tmp/text.ko"
expect insmod 1 "insmod: $tmp/text.ko: not a kernel module" "$tmp/text.ko"
printf 'not a module\n' | gzip -9n >"$tmp/text.ko.gz"
expect insmod 1 "insmod: $tmp/text.ko.gz: not a kernel module" "$tmp/text.ko.gz"
printf '\037\213\010\000\000\000\000\000\000\003garbage, not deflate data' >"$tmp/corrupt.ko.gz"
"$run" "$bin/insmod" "$tmp/corrupt.ko.gz" 2>"$tmp/err"
[ $? = 1 ] || fail "insmod of a corrupt .gz did not end with 1"
grep -q "^insmod: $tmp/corrupt.ko.gz: " "$tmp/err" || fail "insmod of a corrupt .gz said: $(cat "$tmp/err")"
head -c 3000 /dev/urandom | gzip -9n | head -c 200 >"$tmp/short.ko.gz"
expect insmod 1 "insmod: $tmp/short.ko.gz: compressed data cut short" "$tmp/short.ko.gz"
expect insmod 1 "insmod: $tmp/none.ko: No such file or directory" "$tmp/none.ko"

# sleep: a fraction of a second, and back.
"$run" "$bin/sleep" 0.05 || fail "sleep 0.05 failed"

# lsmod and mount only read the kernel's lists.
if [ -e /proc/modules ]; then
	"$run" "$bin/lsmod" >"$tmp/out" 2>&1 || fail "lsmod failed: $(cat "$tmp/out")"
	head -n1 "$tmp/out" | grep -q '^Module  *Size  Used by$' || fail "lsmod's heading: $(head -n1 "$tmp/out")"
	[ $(($(wc -l <"$tmp/out") - 1)) = "$(wc -l </proc/modules)" ] || fail "lsmod listed $(cat "$tmp/out")"
else
	expect lsmod 1 "lsmod: /proc/modules: No such file or directory"
fi
"$run" "$bin/mount" >"$tmp/out" 2>&1 || fail "mount with no arguments failed: $(cat "$tmp/out")"
[ -s "$tmp/out" ] || fail "mount with no arguments listed nothing"

# rescue, not as process 1: commands from standard input, run from PATH
# (the host's echo), and the end of the input ends it.  It logs to
# /dev/kmsg: a sysroot of the test's own holds a plain file there, so that
# nothing reaches the machine's kernel log.
mkdir -p "$tmp/root/dev"
cp -R "$BUILD/lib/sysroot/." "$tmp/root/"
: >"$tmp/root/dev/kmsg"
rescue() { qemu-ppc -L "$tmp/root" "$bin/rescue" "$@" >"$tmp/out" 2>"$tmp/err"; }
xs() { head -c "$1" /dev/zero | tr '\0' x; }
trim() { local v=${1#"${1%%[![:space:]]*}"}; printf '%s' "${v%"${v##*[![:space:]]}"}"; }
# A line longer than the buffer is refused whole: its tail is not run as
# a command of its own; the lines around it run.  Too many words the same.
words32="echo $(seq -s ' ' 2 32)"
words33="$words32 33"
while IFS='|' read -r label input want refusal; do
	case $label in '' | \#*) continue ;; esac
	label=$(trim "$label") input=$(trim "$input") want=$(trim "$want") refusal=$(trim "$refusal")
	# shellcheck disable=SC2059
	printf "$input" | rescue "testing" || fail "rescue ($label) ended with $?"
	[ "$(cat "$tmp/out")" = "$(printf "$want")" ] || fail "rescue ($label) printed: $(head -c 300 "$tmp/out")"
	if [ -n "$refusal" ]; then
		grep -q "rescue: $refusal: not run$" "$tmp/err" || fail "rescue ($label) said: $(tail -c 300 "$tmp/err")"
	else
		grep -q 'not run' "$tmp/err" && fail "rescue ($label) refused: $(tail -c 300 "$tmp/err")"
	fi
done <<END
# label           | input                                               | output             | refusal
long line         | echo one\\n$(xs 1023)echo SECOND\\necho three\\n      | one\\nthree          | line too long (more than 1023 characters)
long, words       | $(xs 1018) echo SECOND\\necho three\\n              | three              | line too long (more than 1023 characters)
far too long      | $(xs 5000) reboot\\necho three\\n                   | three              | line too long (more than 1023 characters)
long, at the end  | echo one\\n$(xs 2000)                                | one                | line too long (more than 1023 characters)
longest line      | echo $(xs 1018)\\necho three\\n                     | $(xs 1018)\\nthree   |
longest, no end   | echo $(xs 1018)                                     | $(xs 1018)         |
33 words          | $words33\\necho three\\n                            | three              | too many words (more than 32)
32 words          | $words32\\n                                         | $(seq -s ' ' 2 32) |
END
head -n1 "$tmp/err" | grep -q '^rescue: the system did not start: testing$' || fail "rescue's first line: $(head -n1 "$tmp/err")"
grep -q 'rescue: the system did not start: testing' "$tmp/root/dev/kmsg" || fail "rescue logged: $(cat "$tmp/root/dev/kmsg")"

[ $fails = 0 ]
