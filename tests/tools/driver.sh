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

# Whatever the link drops or reorders, the program keeps the section that
# names its interpreter, and runs.
cat > "$tmp/greet.c" <<'END'
#include <stdio.h>
static int unused(void) { return 1; }
int spare;
int main(int argc, char **argv) { printf("hello %s\n", argc > 1 ? argv[1] : "none"); return 5; }
END
while IFS='|' read -r opts; do
	case $opts in '' | \#*) continue ;; esac
	rm -f "$tmp/greet"
	# shellcheck disable=SC2086
	$cc -O2 $opts -o "$tmp/greet" "$tmp/greet.c" > "$tmp/greet.out" 2>&1 || fail "$opts did not link: $(cat "$tmp/greet.out")"
	powerpc-linux-gnu-readelf -lW "$tmp/greet" 2>/dev/null | grep -q "interpreter: $($cc --print-interpreter)]" ||
		fail "$opts: the program names no interpreter"
	out=$($run "$tmp/greet" there 2>&1); st=$?
	[ "$st.$out" = "5.hello there" ] || fail "$opts: the program ended with $st, printing $out"
done <<'END'
-Wl,--gc-sections
-ffunction-sections -fdata-sections -Wl,--gc-sections
-ffunction-sections -fdata-sections
-flto
-flto -Wl,--gc-sections
-flto -ffunction-sections -fdata-sections -Wl,--gc-sections
-Wl,--as-needed
-Wl,--as-needed -Wl,--gc-sections -Wl,-O1
-Os -Wl,--gc-sections -Wl,--sort-section=name
END

# A -x of the user's is for the user's inputs, never the driver's own: the
# way configure scripts probe, from standard input, in both languages.
for lang in "-xc" "-x c" "-x c++" "-xc++"; do
	rm -f "$tmp/probe"
	# shellcheck disable=SC2086
	echo 'int main(void) { return 9; }' | $cc $lang - -o "$tmp/probe" > "$tmp/probe.out" 2>&1 ||
		fail "$lang - did not build: $(head -3 "$tmp/probe.out")"
	$run "$tmp/probe"; st=$?
	[ $st = 9 ] || fail "the program built with $lang from standard input ended with $st"
done
# ... and with a library probe's -l after it.
echo 'char deflate(void); int main(void) { return deflate() != 0 && 0; }' |
	$cc -x c - -o "$tmp/probe" -lz > "$tmp/probe.out" 2>&1 || fail "-x c - -lz: $(head -3 "$tmp/probe.out")"

# Constructors would never run: the link refuses them with one line.
printf '%s\n' 'int ready;' '__attribute__((constructor)) static void early(void) { ready = 1; }' 'int main(void) { return !ready; }' > "$tmp/ctor.c"
$cc -O2 -o "$tmp/ctor" "$tmp/ctor.c" > "$tmp/ctor.out" 2>&1 && fail "a constructor linked"
grep -q 'tinyrt-cc: nothing runs before main' "$tmp/ctor.out" || fail "a constructor's refusal said: $(cat "$tmp/ctor.out")"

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
# Position-independent code calls the guard's failure through a local name;
# an overrun still ends the program with SIGABRT, after one line.
cat > "$tmp/overrun.c" <<'END'
#include <stdio.h>
#include <string.h>
__attribute__((noinline)) static size_t copy(const char *s)
{
	char small[8];
	strcpy(small, s);
	return strlen(small);
}
int main(int argc, char **argv) { printf("%zu\n", copy(argc > 1 ? argv[1] : "short")); return 0; }
END
for opts in "-fPIC -fstack-protector-strong" "-fPIE -fstack-protector-strong" "-fpic -fstack-protector-all" "-fpie -fstack-protector"; do
	# shellcheck disable=SC2086
	$cc -O2 $opts -o "$tmp/overrun" "$tmp/overrun.c" > "$tmp/overrun.out" 2>&1 || fail "$opts did not link: $(cat "$tmp/overrun.out")"
	[ "$($run "$tmp/overrun")" = 5 ] || fail "$opts: the program did not run"
	$run "$tmp/overrun" xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx > "$tmp/overrun.out" 2> "$tmp/overrun.err"; st=$?
	[ $st = 134 ] || fail "$opts: an overrun ended the program with $st"
	grep -q '^tinyrt: stack overrun detected' "$tmp/overrun.err" || fail "$opts: an overrun said $(cat "$tmp/overrun.err")"
	powerpc-linux-gnu-nm -u "$tmp/overrun" | grep -q . && fail "$opts: the program has undefined symbols"
done

# C++ without its run-time library: objects with destructors at every
# standard, exceptions and constructors before main refused with one line.
cat > "$tmp/scope.cc" <<'END'
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
class Text {
public:
	explicit Text(const char *s) : text_(strdup(s)) {}
	~Text() { printf("-%s\n", text_); free(text_); }
	size_t size() const { return strlen(text_); }
private:
	char *text_;
};
static size_t measure(const char *s)
{
	Text t(s);
	if (t.size() > 3)
		return t.size();
	printf("short %s\n", s);
	return 0;
}
int main(int argc, char **argv)
{
	Text outer("outer");
	return (int)(measure(argc > 1 ? argv[1] : "ab") + measure("abcdef"));
}
END
want=$(printf 'short ab\n-ab\n-abcdef\n-outer')
for std in c++11 c++14 c++17 c++20; do
	$cc -O2 -std=$std -Wall -Wextra -Werror -o "$tmp/scope" "$tmp/scope.cc" > "$tmp/scope.out" 2>&1 ||
		fail "C++ at -std=$std did not build: $(head -5 "$tmp/scope.out")"
	out=$($run "$tmp/scope"); st=$?
	[ "$st.$out" = "6.$want" ] || fail "C++ at -std=$std ended with $st, printing $out"
done
for opt in -fexceptions -frtti; do
	$cc -O2 $opt -o "$tmp/refused" "$tmp/scope.cc" > "$tmp/refused.out" 2>&1 && fail "C++ with $opt was accepted"
	[ "$(cat "$tmp/refused.out")" = "tinyrt-cc: $opt: tinyrt has no C++ run-time library; C++ is built with -fno-exceptions -fno-rtti" ] ||
		fail "C++ with $opt said: $(cat "$tmp/refused.out")"
done
printf '%s\n' 'struct Count { Count(); int n; };' 'Count::Count() : n(1) {}' 'Count c;' 'int main() { return c.n; }' > "$tmp/global.cc"
$cc -O2 -o "$tmp/global" "$tmp/global.cc" > "$tmp/global.out" 2>&1 && fail "a C++ object constructed before main linked"
grep -q 'tinyrt-cc: nothing runs before main' "$tmp/global.out" || fail "a static object's refusal said: $(cat "$tmp/global.out")"
# C code may ask for unwind tables; nothing changes for it.
$cc -O2 -fexceptions -Werror -o "$tmp/seven-eh" "$tmp/seven.c" || fail "C with -fexceptions did not build"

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
