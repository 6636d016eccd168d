# The stack a library function needs: every object of the image is
# compiled with -fstack-usage (mk/stack-usage.mk), and no function's frame
# may be above STACK_FRAME_LIMIT, nor of a size known only at run time.
# With frames this small the deepest chain of calls (a printf into the
# engine's digit routines) stays near 1.5 KiB, so a handler on a SIGSTKSZ
# stack (8192 bytes, of which the kernel's signal frame takes at most
# MINSIGSTKSZ, 2048) has room to call any of them; tests/format/altstack.c
# shows it for printing.  The exported functions' frames are listed in
# the log, largest first.
set -u
STACK_FRAME_LIMIT=1536
fails=0
fail() { echo "FAIL tests/format/stack_usage.sh: $*"; fails=$((fails + 1)); }
image=$BUILD/lib/tinyrt.elf
tmp=$BUILD/tmp/stack-usage
mkdir -p "$tmp"

# Every object of the image compiled from C or C++ has its frames (the
# assembly routines keep at most a few words on the stack).
# The image's own list of its objects, not whatever lies under obj/ (a
# tree that has moved files keeps their old objects there).
objects=$( (grep -v '\.S\.o$' "$BUILD/lib/objects"; find "$BUILD/zlib/obj" -name '*.o') 2>/dev/null)
[ -n "$objects" ] || fail "no objects under $BUILD/obj"
for o in $objects; do
	[ -f "${o%.o}.su" ] || fail "no stack usage for $o (built before mk/stack-usage.mk?)"
done

# file:line:col:name<TAB>bytes<TAB>kind, one line a function.
for o in $objects; do cat "${o%.o}.su"; done > "$tmp/all" 2>/dev/null
[ -s "$tmp/all" ] || fail "no stack usage recorded"
# Functions of other parts of the library still above the limit, by file
# and frame: listed so that the check holds everything else to it, and
# fails once one of them changes (made smaller: take it off the list).
known_over="
process/exec.cpp	4160	the exec search's buffer (a path of PATH_MAX and the name)
process/exec.cpp	dynamic	the execl family's argument vector, sized by the count of arguments
facilities/realpath.cpp	12464	realpath's three buffers of PATH_MAX
facilities/mntent.cpp	dynamic	addmntent's line, sized by the entry
"
echo "$known_over" | awk -F'\t' 'NF >= 2 { print $1 "\t" $2 }' > "$tmp/known"
awk -F'\t' -v limit=$STACK_FRAME_LIMIT '
	FILENAME == ARGV[1] { known[$1 "\t" $2] = 1; next }
	{ split($1, part, ":"); frame = $3 == "static" ? $2 : "dynamic" }
	$3 == "static" && $2 + 0 <= limit { next }
	(part[1] "\t" frame) in known { seen[part[1] "\t" frame] = 1; next }
	$3 != "static" { print "FAIL tests/format/stack_usage.sh: a frame of run-time size (" $3 "): " $1 }
	$2 + 0 > limit { print "FAIL tests/format/stack_usage.sh: " $2 " bytes, above " limit ": " $1 }
	END {
		for (k in known)
			if (!(k in seen))
				print "FAIL tests/format/stack_usage.sh: listed over the limit, now within it: " k " (take it off the list)"
	}
' "$tmp/known" "$tmp/all" > "$tmp/over"
if [ -s "$tmp/over" ]; then
	cat "$tmp/over"
	fails=$((fails + $(wc -l < "$tmp/over")))
fi

# The exported functions' frames, by name where the compiler gives it
# plainly (an extern "C" function is "type name(arguments)").
powerpc-linux-gnu-nm -g --defined-only "$image" | awk '$2 == "T" { print $3 }' | sort -u > "$tmp/exported"
awk -F'\t' '{ n = $1; sub(/\(.*/, "", n); sub(/.* \**/, "", n); print n "\t" $2 }' "$tmp/all" |
	sort -u | sort -t'	' -k1,1 | join -t'	' - "$tmp/exported" | sort -t'	' -k2,2nr > "$tmp/frames"
[ "$(wc -l < "$tmp/frames")" -gt 100 ] || fail "only $(wc -l < "$tmp/frames") exported functions matched their frames"
echo "frames of the exported functions, largest first (limit $STACK_FRAME_LIMIT bytes):"
head -20 "$tmp/frames"

[ $fails = 0 ]
