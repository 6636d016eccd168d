# Every public header compiles, all of them in one file, under each
# language standard a program may be written in: C89 to C2x and C++98 to
# C++20, pedantic, warnings as errors.  Once the way the driver includes
# them (as system headers), once as a program's own -I would (where the
# compiler's pedantic checks look inside them too; C++98 and C++03 then
# allow long long, which the 64-bit file offset needs).  Each header also
# compiles alone, so none leans on another being included first, and
# offers by itself the names programs take from it.
set -u
fails=0
tmp=$BUILD/tmp/standards-sh
rm -rf "$tmp"; mkdir -p "$tmp"
CC=powerpc-linux-gnu-gcc CXX=powerpc-linux-gnu-g++
FLAGS="-mcpu=powerpc -ffreestanding -nostdinc -fsyntax-only -pedantic-errors -Wall -Wextra -Werror"

headers=$(cd include && find . -name '*.h' | sed 's|^\./||' | LC_ALL=C sort)
for h in $headers; do echo "#include <$h>"; done > "$tmp/every.c"
echo 'int main(void) { return 0; }' >> "$tmp/every.c"

compile() { # what, compiler and flags...
	what=$1; shift
	if ! out=$("$@" 2>&1); then
		echo "FAIL tests/include/standards.sh: $what"
		printf '%s\n' "$out" | head -20
		fails=$((fails + 1))
	fi
}

for std in c89 c99 c11 c17 c2x; do
	compile "every header, -std=$std" $CC $FLAGS -std=$std -isystem include "$tmp/every.c"
	compile "every header, -std=$std, -I" $CC $FLAGS -std=$std -I include "$tmp/every.c"
done
for std in c++98 c++03 c++11 c++14 c++17 c++20; do
	compile "every header, -std=$std" $CXX $FLAGS -std=$std -isystem include -x c++ "$tmp/every.c"
	case $std in c++98 | c++03) own=-Wno-long-long ;; *) own= ;; esac
	compile "every header, -std=$std, -I" $CXX $FLAGS $own -std=$std -I include -x c++ "$tmp/every.c"
done
for h in $headers; do
	printf '#include <%s>\ntypedef int not_empty;\n' "$h" > "$tmp/alone.c"
	compile "<$h> alone, -std=c89" $CC $FLAGS -std=c89 -I include "$tmp/alone.c"
	compile "<$h> alone, -std=c++98" $CXX $FLAGS -Wno-long-long -std=c++98 -I include -x c++ "$tmp/alone.c"
done
# Names a program takes from one header alone: a declaration missing
# there is an error under -std=c89 -pedantic-errors as much as later.
while IFS='|' read -r h code; do
	case $h in '' | '#'*) continue ;; esac
	printf '#include <%s>\n%s\n' "$h" "$code" > "$tmp/names.c"
	for std in c89 c2x; do
		compile "names from <$h>, -std=$std" $CC $FLAGS -Werror=implicit-function-declaration \
			-std=$std -I include "$tmp/names.c"
	done
done <<'END'
stdio.h|int f(const char *a, const char *b, va_list ap) { char buf[BUFSIZ + FILENAME_MAX]; (void)buf; (void)ap; return rename(a, b); }
stdlib.h|div_t f(ldiv_t l) { div_t d = div(7, 2); (void)lldiv; (void)llabs; d.rem += (int)MB_CUR_MAX + abs(-1) + (int)labs(l.quot); if (d.quot) _Exit(1); return d; }
limits.h|char line[LINE_MAX];
unistd.h|long version = _POSIX_VERSION;
sys/resource.h|int f(struct rlimit *r) { r->rlim_max = RLIM_INFINITY; (void)setrlimit; return getrlimit(RLIMIT_NOFILE, r) + RLIMIT_CORE + RLIMIT_NLIMITS; }
time.h|int f(struct timespec *t) { clockid_t c = CLOCK_MONOTONIC; return clock_gettime(c, t) + clock_gettime(CLOCK_REALTIME, t); }
string.h|char *f(char *s, char **at) { return strtok_r(s, ",", at); }
END
[ $fails = 0 ]
