# The image and the link model, seen from the host: the image's layout,
# running the image by itself, a program's status, a program started with
# another build's image, the driver's gcc-style use, and an installed copy.
set -u
fails=0
fail() { echo "FAIL tests/startup/image.sh: $*"; fails=$((fails + 1)); }
lib=$BUILD/lib cc=$BUILD/bin/tinyrt-cc run=$BUILD/bin/tinyrt-run
tmp=$BUILD/tmp/image-sh
rm -rf "$tmp"; mkdir -p "$tmp"
R=powerpc-linux-gnu-readelf

tools/check-image "$lib/tinyrt.elf" || fail "the linked image fails the image check"
tools/check-image "$lib/tinyrt.so" || fail "the stripped image fails the image check"
$R -SW "$lib/tinyrt.so" | grep -q -e '\.symtab' -e '\.strtab' && fail "the stripped image has a symbol table"

# The check itself catches what must never get in.
printf 'int v = 1; __attribute__((constructor)) static void c(void) { v = 2; }\n' > "$tmp/ctor.c"
powerpc-linux-gnu-gcc -mcpu=powerpc -O1 -fno-pic -c -o "$tmp/ctor.o" "$tmp/ctor.c"
powerpc-linux-gnu-ld -T startup/image.ld -z max-page-size=0x10000 --no-warn-rwx-segments -o "$tmp/ctor.elf" \
	build/obj/startup/start.S.o "$tmp/ctor.o" 2>/dev/null
tools/check-image "$tmp/ctor.elf" 2>/dev/null && fail "the image check lets a static constructor through"
printf '__thread int t;\nint f(void) { return t; }\n' > "$tmp/tls.c"
powerpc-linux-gnu-gcc -mcpu=powerpc -O1 -fno-pic -c -o "$tmp/tls.o" "$tmp/tls.c"
powerpc-linux-gnu-ld -T startup/image.ld -z max-page-size=0x10000 --no-warn-rwx-segments -o "$tmp/tls.elf" \
	build/obj/startup/start.S.o "$tmp/tls.o" 2>/dev/null
tools/check-image "$tmp/tls.elf" 2>/dev/null && fail "the image check lets thread-local data through"

# The image run as a program by itself says what it is and ends with 127.
out=$(qemu-ppc "$lib/tinyrt.so" 2>&1); st=$?
[ $st = 127 ] || fail "the image run by itself ended with $st, not 127"
case $out in *"tinyrt run-time image"*interpreter*) ;; *) fail "the image run by itself said: $out" ;; esac

# main's result is the status; a signal gives 128 + N.
cat > "$tmp/three.c" <<'END'
int main(void) { return 3; }
END
cat > "$tmp/segv.c" <<'END'
int main(void) { return *(volatile int *)0; }
END
$cc -Os -o "$tmp/three" "$tmp/three.c" || fail "tinyrt-cc could not build a one-line program"
$run "$tmp/three"; st=$?
[ $st = 3 ] || fail "main returning 3 ended with status $st"
$cc -Os -o "$tmp/segv" "$tmp/segv.c"
$run "$tmp/segv" 2>/dev/null; st=$?
[ $st = 139 ] || fail "a program ended by SIGSEGV gave status $st, not 139"

# A program linked against another build: same program, another build's
# interpreter path.  The loader refuses it before any of its code runs.
interp=$(cat "$lib/interp-path")
other=$(echo "$interp" | sed 's/tinyrt-[0-9a-f]*/tinyrt-000000000000/')
sed "s|$interp|$other|" "$tmp/three" > "$tmp/three-other"; chmod +x "$tmp/three-other"
strings "$tmp/three-other" | grep -q "$other" || fail "could not make the other build's program"
out=$(TINYRT_TRACE="$tmp/other.trace" $run "$tmp/three-other" 2>&1); st=$?
[ $st != 0 ] && [ $st != 3 ] || fail "a program of another build started (status $st)"
case $out in *"$other"*) ;; *) fail "the loader's error did not name the missing image: $out" ;; esac
[ -s "$tmp/other.trace" ] && fail "a program of another build made system calls"

# gcc-style use: -c, -o, -I, -D, several sources and objects in one call.
mkdir -p "$tmp/inc"
printf '#define GREETING "hi\\n"\n' > "$tmp/inc/greet.h"
cat > "$tmp/a.c" <<'END'
#include <unistd.h>
#include "greet.h"
int helper(void);
int main(void) { write(1, GREETING, 3); return helper() + VALUE; }
END
echo 'int helper(void) { return 1; }' > "$tmp/b.c"
echo 'int helper2(void) { return 2; }' > "$tmp/c.c"
$cc -O2 -g -Wall -Werror -I "$tmp/inc" -DVALUE=4 -c "$tmp/a.c" -o "$tmp/a.o" || fail "-c with -I, -D, -g, -W failed"
$cc -Os -c "$tmp/b.c" -o "$tmp/b.o" || fail "-c failed"
$cc -o "$tmp/ab" "$tmp/a.o" "$tmp/b.o" "$tmp/c.c" || fail "linking objects and a source together failed"
out=$($run "$tmp/ab"); st=$?
[ "$out" = hi ] && [ $st = 5 ] || fail "the program of several parts printed '$out' and ended with $st"
$cc -E "$tmp/a.c" -I "$tmp/inc" 2>/dev/null | grep -q '/usr/powerpc-linux-gnu/include' && fail "tinyrt-cc sees GNU libc's headers"
$R -lW "$tmp/ab" | grep -q "Requesting program interpreter: $interp" || fail "the program does not name $interp"
$R -h "$tmp/ab" | grep -q "Entry point address: *0x$(powerpc-linux-gnu-nm "$tmp/ab" | awk '$3 == "main" { sub(/^0*/, "", $1); print $1 }')\$" ||
	fail "the program's entry is not its main"
powerpc-linux-gnu-nm -u "$tmp/ab" | grep -q . && fail "the program has undefined symbols"
$R -SW "$tmp/ab" | grep -q '\.dynamic' && fail "the program has a dynamic section"

# An installed copy builds and runs programs by itself.
tools/install "$tmp/root" /opt/tinyrt "$lib" >/dev/null || fail "install failed"
[ -x "$tmp/root/opt/tinyrt/lib/tinyrt/sysroot$interp" ] || fail "install did not put the image into tinyrt-run's sysroot"
outside=$(cd "$tmp/root" && find . ! -type d ! -path './opt/tinyrt/*')
[ -z "$outside" ] || fail "install wrote outside DESTDIR/PREFIX: $outside"
[ -f "$tmp/root/opt/tinyrt/lib/tinyrt/include/unistd.h" ] || fail "install did not put the headers"
grep -q -F -e "$(pwd)" -e /opt/tinyrt "$tmp/root/opt/tinyrt/bin/tinyrt-cc" "$tmp/root/opt/tinyrt/bin/tinyrt-run" &&
	fail "the installed driver or runner names the build tree or the prefix"
# The installed driver names its files relative to itself: its DESTDIR copy runs as it is.
"$tmp/root/opt/tinyrt/bin/tinyrt-cc" -Os -o "$tmp/three-installed" "$tmp/three.c" || fail "the installed driver could not build"
"$tmp/root/opt/tinyrt/bin/tinyrt-run" "$tmp/three-installed"; st=$?
[ $st = 3 ] || fail "a program built by the installed driver ended with $st"

# install-image puts just the image into a root file system.
make -s install-image ROOT="$tmp/initramfs" >/dev/null || fail "make install-image failed"
[ "$(cd "$tmp/initramfs" && find . -type f)" = ".$interp" ] || fail "install-image put more than the image"

[ $fails = 0 ]
