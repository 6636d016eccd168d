# Every name the image exports is declared where a C programmer looks for it
# (a public header) or listed in tools/internal-names; every declaration in
# the headers is backed by an export.  The check itself sees a fault of each
# kind.
set -u
fails=0
fail() { echo "FAIL tests/tools/exports.sh: $*"; fails=$((fails + 1)); }
tmp=$BUILD/tmp/exports-sh
rm -rf "$tmp"; mkdir -p "$tmp/inc"
exports=$BUILD/lib/exports.txt

tools/check-exports "$exports" tools/internal-names include "$BUILD/lib/include" || fail "the exports and the headers differ"

printf 'extern int not_exported_cell;\nint not_exported(void);\n' > "$tmp/inc/extra.h"
grep -v '^heap_head ' tools/internal-names > "$tmp/internal"
echo 'not_a_name  stale entry' >> "$tmp/internal"
tools/check-exports "$exports" "$tmp/internal" include "$BUILD/lib/include" "$tmp/inc" > "$tmp/out" 2>&1 && fail "the check passed faults"
for want in "not_exported_cell: declared" "not_exported: declared" "heap_head: exported" "not_a_name: listed"; do
	grep -q "^check-exports: $want" "$tmp/out" || fail "the check did not report $want: $(cat "$tmp/out")"
done
[ "$(wc -l < "$tmp/out")" = 4 ] || fail "the check reported more: $(cat "$tmp/out")"

[ $fails = 0 ]
