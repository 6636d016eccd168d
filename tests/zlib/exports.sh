# zlib's interface in the image: every function that zlib.h declares to a
# program is exported at a fixed address, and nothing of zlib's own inside
# (the names its symbol map keeps local) is; an installed copy has zlib's
# headers beside the library's, and its driver builds a zlib program (-lz
# names the image).
set -u
fails=0
fail() { echo "FAIL tests/zlib/exports.sh: $*"; fails=$((fails + 1)); }
exports=$BUILD/lib/exports.txt
tmp=$BUILD/tmp/zlib-exports-sh
rm -rf "$tmp"; mkdir -p "$tmp"

# The declarations as a program sees them, one statement a line.
echo '#include <zlib.h>' >"$tmp/z.c"
"$BUILD/bin/tinyrt-cc" -E -P "$tmp/z.c" | tr '\n' ' ' | tr ';' '\n' |
	sed -n 's/^ *extern [^(]*[^A-Za-z0-9_(]\([A-Za-z_][A-Za-z0-9_]*\) *(.*/\1/p' | sort -u >"$tmp/declared"
n=$(wc -l <"$tmp/declared")
[ "$n" -ge 80 ] || fail "only $n functions found in zlib.h"
for name in zlibVersion deflate inflate compress uncompress gzopen gzprintf crc32 adler32; do
	grep -qx "$name" "$tmp/declared" || fail "zlib.h declares no $name (the list is wrong)"
done
for name in $(cat "$tmp/declared"); do
	grep -qx "$name" "$exports" || fail "zlib.h declares $name, which the image does not export"
done
for name in deflate_copyright inflate_copyright inflate_fast inflate_table zcalloc zcfree \
	z_errmsg gz_error gz_intmax _tr_init _tr_flush_block _dist_code _length_code; do
	grep -qx "$name" "$exports" && fail "the image exports zlib's internal $name"
done
tools/install "$tmp/root" /opt/tinyrt "$BUILD/lib" >/dev/null || fail "install failed"
inc=$tmp/root/opt/tinyrt/lib/tinyrt/include
[ -f "$inc/zlib.h" ] && [ -f "$inc/zconf.h" ] && [ -f "$inc/stdio.h" ] ||
	fail "install did not put zlib.h and zconf.h beside the library's headers"
cmp -s "$inc/zconf.h" "$BUILD/lib/include/zconf.h" || fail "the installed zconf.h is not the build's"
cat >"$tmp/crc.c" <<'END'
#include <zlib.h>
int main(void) { return crc32(0, (const Bytef *)"123456789", 9) == 0xcbf43926 ? 0 : 1; }
END
# The DESTDIR copy runs as it is: its paths are relative to itself.
"$tmp/root/opt/tinyrt/bin/tinyrt-cc" -O2 -o "$tmp/crc" "$tmp/crc.c" -lz || fail "the installed driver could not build a zlib program with -lz"
"$tmp/root/opt/tinyrt/bin/tinyrt-run" "$tmp/crc" || fail "the installed zlib program ended with $?"

rm -rf "$tmp"
[ $fails = 0 ]
