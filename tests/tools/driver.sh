# The driver's link: only the library and the libraries named with -L,
# one-line refusals of what the library cannot do, the options that
# name the image.
set -u
fails=0
fail() { echo "FAIL tests/tools/driver.sh: $*"; fails=$((fails + 1)); }
lib=$BUILD/lib cc=$BUILD/bin/tinyrt-cc run=$BUILD/bin/tinyrt-run
tmp=$BUILD/tmp/driver-sh
rm -rf "$tmp"; mkdir -p "$tmp"

# -lm adds nothing: a function the library lacks stays undefined, by name,
# and nothing of GNU libc's libm is tried.
cat > "$tmp/root.c" <<'END'
double sqrt(double);
int main(int argc, char **argv) { (void)argv; return (int)sqrt(argc); }
END
$cc -O2 -o "$tmp/root" "$tmp/root.c" -lm > "$tmp/root.out" 2>&1 && fail "a program calling sqrt linked with -lm"
grep -q "undefined reference to \`sqrt'" "$tmp/root.out" || fail "-lm with sqrt did not name sqrt: $(cat "$tmp/root.out")"
[ "$(grep -c 'undefined reference' "$tmp/root.out")" = 1 ] || fail "-lm with sqrt left more undefined: $(cat "$tmp/root.out")"
grep -q -i -e glibc -e 'libm\.' "$tmp/root.out" && fail "-lm reached GNU libc's libm: $(cat "$tmp/root.out")"
# GNU libc's other libraries are not found either.
$cc -O2 -o "$tmp/rt" "$tmp/root.c" -lrt > "$tmp/rt.out" 2>&1 && fail "-lrt found a library"
grep -q 'cannot find -lrt' "$tmp/rt.out" || fail "-lrt: $(cat "$tmp/rt.out")"

# -lc, -lm (also as two words), -static: accepted, nothing changes.
echo 'int main(void) { return 7; }' > "$tmp/seven.c"
$cc -O2 -static -o "$tmp/seven" "$tmp/seven.c" -lc -l m -lm || fail "-static -lc -l m -lm did not link"
$run "$tmp/seven"; st=$?
[ $st = 7 ] || fail "the program linked with -static -lc -lm ended with $st"

# Position-independent code links, at the fixed address.
$cc -O2 -fPIE -o "$tmp/seven-pie" "$tmp/seven.c" || fail "-fPIE code did not link"
$run "$tmp/seven-pie"; st=$?
[ $st = 7 ] || fail "the program of -fPIE code ended with $st"

# A library named with -L and -l links as usual.
cat > "$tmp/twice.c" <<'END'
int twice(int x) { return 2 * x; }
END
cat > "$tmp/use.c" <<'END'
int twice(int);
int main(void) { return twice(21); }
END
$cc -O2 -c -o "$tmp/twice.o" "$tmp/twice.c" && powerpc-linux-gnu-ar rcs "$tmp/libtwice.a" "$tmp/twice.o" ||
	fail "could not make libtwice.a"
$cc -O2 -o "$tmp/use" "$tmp/use.c" -L"$tmp" -ltwice || fail "-L with -ltwice did not link"
$run "$tmp/use"; st=$?
[ $st = 42 ] || fail "the program linked with -ltwice ended with $st"

# What the library cannot do fails at once with one line.
for opt in -shared -pthread -static-pie -pie; do
	$cc $opt -o "$tmp/refused" "$tmp/seven.c" > "$tmp/refused.out" 2>&1 && fail "$opt was accepted"
	[ "$(wc -l < "$tmp/refused.out")" = 1 ] || fail "$opt said: $(cat "$tmp/refused.out")"
	grep -q "^tinyrt-cc: $opt: " "$tmp/refused.out" || fail "$opt said: $(cat "$tmp/refused.out")"
	[ -e "$tmp/refused" ] && fail "$opt left an output file"
done

# Stack protection, as hardened builds ask for it: the program runs, and the
# guard differs from run to run.
cat > "$tmp/guard.c" <<'END'
#include <stdio.h>
#include <string.h>
#include <tinyrt.h>
int main(int argc, char **argv)
{
	char name[16];
	strncpy(name, argv[0], sizeof name - 1);
	name[sizeof name - 1] = 0;
	printf("%lx %d\n", __stack_chk_guard, argc + (int)strlen(name) - (int)strlen(name));
	return 0;
}
END
for opt in -fstack-protector-strong -fstack-protector-all -fstack-protector; do
	$cc -O2 $opt -o "$tmp/guard" "$tmp/guard.c" || fail "$opt did not build"
	[ "$($run "$tmp/guard" | cut -d' ' -f2)" = 1 ] || fail "a program built with $opt did not run"
done
powerpc-linux-gnu-nm -u "$tmp/guard" | grep -q . && fail "a protected program has undefined symbols"
one=$($run "$tmp/guard") two=$($run "$tmp/guard")
[ "$one" != "$two" ] || fail "two runs saw the same guard: $one"

# A hardened package's flags (Debian's build flags) build a program that
# runs; -D_FORTIFY_SOURCE is harmless: no checked __*_chk forms are asked for.
cat > "$tmp/fortify.c" <<'END'
#include <stdio.h>
#include <string.h>
int main(int argc, char **argv)
{
	char buf[16];
	strcpy(buf, argc > 1 ? "many" : "few");
	memcpy(buf, "abc", 4);
	snprintf(buf, sizeof buf, "%d", argc);
	printf("%s\n", buf);
	return 0;
}
END
$cc -g -O2 -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security \
	-Wdate-time -D_FORTIFY_SOURCE=2 -Wl,-z,relro -Wl,-z,now -o "$tmp/fortify" "$tmp/fortify.c" ||
	fail "a hardened package's flags did not build"
[ "$($run "$tmp/fortify")" = 1 ] || fail "the program built with hardening flags printed $($run "$tmp/fortify")"

# The image a program names, for initramfs builders.
[ "$($cc --print-interpreter)" = "$(cat "$lib/interp-path")" ] || fail "--print-interpreter: $($cc --print-interpreter)"
image=$($cc --print-image)
cmp -s "$image" "$lib/tinyrt.so" || fail "--print-image names $image, not the stripped image"
powerpc-linux-gnu-readelf -lW "$tmp/seven" | grep -q "interpreter: $($cc --print-interpreter)]" ||
	fail "the program does not name the path --print-interpreter gives"

[ $fails = 0 ]
