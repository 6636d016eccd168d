# An autoconf configure of a project of its own (tests/tools/fixtures/
# porting) that asks for every header, function and type the library
# offers for porting finds each of them, and finds no function that is
# not there; alloca works the ordinary way (AC_FUNC_ALLOCA).
set -u
fails=0
fail() { echo "FAIL tests/tools/porting.sh: $*"; fails=$((fails + 1)); }
build=$(cd "$BUILD" && pwd)
tmp=$build/tmp/porting-sh
rm -rf "$tmp"; mkdir -p "$tmp"
cp -R tests/tools/fixtures/porting "$tmp/p"
cd "$tmp/p"
(autoconf && autoheader && ./configure --host=powerpc-linux-gnu CC="$build/bin/tinyrt-cc" > log 2>&1) ||
	fail "configure: $(tail -20 log)"

# Every HAVE_ the configure script could define, from its own checks.
for name in $(sed -n 's/^#undef \(HAVE_[A-Z0-9_]*\).*/\1/p' config.h.in); do
	case $name in
	HAVE_NO_SUCH_FUNCTION) grep -q "^#define $name 1" config.h && fail "configure found no_such_function" ;;
	# AC_USE_SYSTEM_EXTENSIONS's own probes: MINIX's header, and wide
	# characters, which the library does not offer
	HAVE_MINIX_CONFIG_H | HAVE_WCHAR_H) ;;
	*) grep -q "^#define $name 1" config.h || fail "configure did not find $name: $(grep -i -A3 "checking .*$(echo "${name#HAVE_}" | tr 'A-Z_' 'a-z.')" config.log | head -20)" ;;
	esac
done
[ "$(grep -c '^#define HAVE_' config.h)" -ge 60 ] || fail "fewer checks than expected passed: $(grep -c '^#define HAVE_' config.h)"
grep -q '^#define STDC_HEADERS 1' config.h || fail "the standard headers did not pass"
grep -q '^/\* #undef C_ALLOCA \*/' config.h || fail "alloca was not found the ordinary way"
[ $fails = 0 ]
