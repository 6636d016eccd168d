# The arrows between the library's folders, as the image's objects show
# them, are the ones docs/design.md allows; and the check catches an arrow
# the page does not allow, naming both files and the symbol.
set -u
fails=0
fail() { echo "FAIL tests/tools/layers.sh: $*"; fails=$((fails + 1)); }
tmp=$BUILD/tmp/layers-sh
rm -rf "$tmp"; mkdir -p "$tmp"
objects=$(cat "$BUILD/lib/objects")

tools/check-layers docs/design.md $objects > "$tmp/out" 2>&1 ||
	fail "arrows the design page does not allow: $(cat "$tmp/out")"

# One arrow taken off the page: the check must fail and say where.
grep -v '^| `string/duplicate.cpp` | `memory` |' docs/design.md > "$tmp/design.md"
if tools/check-layers "$tmp/design.md" $objects > "$tmp/out" 2>&1; then
	fail "the check passed an arrow the page does not allow"
else
	grep -q '^check-layers: string -> memory: string/duplicate.cpp uses malloc from memory/heap.cpp' "$tmp/out" ||
		fail "the check did not name the arrow: $(cat "$tmp/out")"
	[ "$(grep -c '^check-layers:' "$tmp/out")" = 1 ] || fail "the check reported more than the one arrow: $(cat "$tmp/out")"
fi

# A page with no table is a fault of its own, not a pass.
printf '# no arrows here\n' > "$tmp/empty.md"
tools/check-layers "$tmp/empty.md" $objects > /dev/null 2>&1 && fail "a page without arrows passed"

rm -rf "$tmp"
[ $fails = 0 ]
