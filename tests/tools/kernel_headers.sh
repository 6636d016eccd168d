# The kernel's own headers through the driver: the kernel-header package's
# files and none of GNU libc's; every one of them that compiles at all
# compiles together with all the library's headers, before and after them,
# but for the clashes listed (with their reasons) in
# tests/tools/fixtures/kernel-headers/clashes; and a program that includes
# headers of every folder with the library's builds with -O2 and runs, in
# both orders, finding the records and numbers the same.
set -u
fails=0
fail() { echo "FAIL tests/tools/kernel_headers.sh: $*"; fails=$((fails + 1)); }
cc=$BUILD/bin/tinyrt-cc run=$BUILD/bin/tinyrt-run
kernel=$BUILD/lib/kernel-include
fixtures=tests/tools/fixtures/kernel-headers
tmp=$BUILD/tmp/kernel-headers-sh
rm -rf "$tmp"; mkdir -p "$tmp/c"

# What is offered: the package's folders, none of GNU libc's headers.
for d in linux asm asm-generic mtd scsi sound video; do
	[ -d "$kernel/$d" ] || fail "no $d/ among the kernel's headers"
done
for h in stdio.h bits/types.h gnu/stubs.h scsi/sg.h scsi/scsi.h sys/cdefs.h features.h; do
	[ -e "$kernel/$h" ] && fail "$h, GNU libc's, is among the kernel's headers"
	printf '#include <%s>\n' "$h" > "$tmp/libc.c"
	$cc -E -o /dev/null "$tmp/libc.c" > "$tmp/libc.out" 2>&1 || continue
	grep -q '/usr/powerpc-linux-gnu/include' "$tmp/libc.out" && fail "<$h> came from GNU libc's folder"
done
if command -v dpkg-query > /dev/null && dpkg-query -L linux-libc-dev-powerpc-cross > "$tmp/package" 2>/dev/null; then
	(cd "$kernel" && find . -type f | sed 's|^\./|/usr/powerpc-linux-gnu/include/|') | sort > "$tmp/offered"
	sort "$tmp/package" | comm -13 - "$tmp/offered" > "$tmp/extra"
	[ -s "$tmp/extra" ] && fail "files not of the kernel-header package: $(head -3 "$tmp/extra" | tr '\n' ' ')"
fi

# Every header, alone, then after and before all the library's headers.
(cd include && find . -name '*.h' ! -path './tinyrt/*' | sed 's|^\./||' | sort) |
	sed 's/.*/#include <&>/' > "$tmp/library.h"
[ -s "$tmp/library.h" ] || fail "no library headers found"
(cd "$kernel" && find . -name '*.h' | sed 's|^\./||' | sort) > "$tmp/headers"
cat > "$tmp/one.sh" <<'END'
# one.sh CC TMP HEADER: "HEADER alone" when it does not compile by itself,
# else "HEADER ORDER" for each order in which it does not compile.
cc=$1 tmp=$2 h=$3
n=$(printf '%s' "$h" | tr / _)
printf '#include <%s>\n' "$h" > "$tmp/c/$n.alone.c"
{ cat "$tmp/library.h"; printf '#include <%s>\n' "$h"; } > "$tmp/c/$n.library-first.c"
{ printf '#include <%s>\n' "$h"; cat "$tmp/library.h"; } > "$tmp/c/$n.kernel-first.c"
"$cc" -fsyntax-only "$tmp/c/$n.alone.c" > /dev/null 2>&1 || { echo "$h alone"; exit 0; }
for order in library-first kernel-first; do
	"$cc" -fsyntax-only "$tmp/c/$n.$order.c" > "$tmp/c/$n.$order.err" 2>&1 || echo "$h $order"
done
END
jobs=$(nproc 2>/dev/null || echo 2)
xargs -P "$jobs" -n 1 sh "$tmp/one.sh" "$cc" "$tmp" < "$tmp/headers" > "$tmp/results"
[ "$(wc -l < "$tmp/headers")" -gt 500 ] || fail "only $(wc -l < "$tmp/headers") kernel headers"
grep -v ' alone$' "$tmp/results" | sort > "$tmp/failed"
while read -r h order; do
	allowed=$(awk -v h="$h" '$1 == h { print $2 }' "$fixtures/clashes")
	case $allowed in
	both) continue ;;
	"$order") continue ;;
	esac
	n=$(printf '%s' "$h" | tr / _)
	fail "<$h> clashes with the library's headers ($order): $(grep -m1 error "$tmp/c/$n.$order.err")"
done < "$tmp/failed"
# The headers named in the issue's list, at least, compile alone.
for h in linux/fs.h linux/loop.h linux/rtc.h linux/vt.h linux/if_tun.h linux/watchdog.h asm/termbits.h; do
	grep -q "^$h alone$" "$tmp/results" && fail "<$h> does not compile alone"
done

# The program, both ways round: built as programs are, and run.
{ cat "$tmp/library.h"; cat "$fixtures/uses.c"; } > "$tmp/library-first.c"
{ grep '^#include <' "$fixtures/uses.c"; cat "$tmp/library.h"; grep -v '^#include <' "$fixtures/uses.c"; } > "$tmp/kernel-first.c"
for order in library-first kernel-first; do
	for std in -std=c99 -std=gnu11 -std=c2x; do
		$cc -O2 $std -Wall -Wextra -o "$tmp/$order" "$tmp/$order.c" > "$tmp/$order.out" 2>&1 ||
			fail "the program ($order, $std) did not build: $(grep -m3 error "$tmp/$order.out")"
	done
	out=$($run "$tmp/$order"); st=$?
	[ "$st.$out" = "0.ok" ] || fail "the program ($order) ended with $st: $out"
done
cp "$tmp/library-first.c" "$tmp/library-first.cc"
$cc -O2 -std=c++17 -Wall -o "$tmp/cxx" "$tmp/library-first.cc" > "$tmp/cxx.out" 2>&1 ||
	fail "the program as C++ did not build: $(grep -m3 error "$tmp/cxx.out")"

[ $fails = 0 ]
