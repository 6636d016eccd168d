# The stack a library function needs: every object of the image is
# compiled with -fstack-usage and -fcallgraph-info (mk/stack-usage.mk).
# No function's frame may be of a size known only at run time, and none
# above STACK_FRAME_LIMIT unless every chain of calls through it fits
# with the kernel's signal frame in a SIGSTKSZ stack (below).  With
# frames this small the deepest chain of calls (a printf into the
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
# A frame above the limit fails unless every chain of calls through it
# is known and fits: below the frame (the call graph of -fcallgraph-info,
# each function's frame plus the deepest of its callees', the assembly
# routines touching no stack), and above it (every function that reaches
# it, measured the same way), with room left for the kernel's signal
# frame: deepest chain + MINSIGSTKSZ (2048) <= SIGSTKSZ (8192).  A chain
# through a call by pointer, a recursion or a function of unknown frame
# is not known.
awk -F'\t' -v limit=$STACK_FRAME_LIMIT '
	{ split($1, part, ":") }
	$3 != "static" { print "FAIL tests/format/stack_usage.sh: a frame of run-time size (" $3 "): " $1; next }
	$2 + 0 > limit { print $2 "\t" $1 > "/dev/stderr" }
' "$tmp/all" > "$tmp/over" 2> "$tmp/big"
if [ -s "$tmp/over" ]; then
	cat "$tmp/over"
	fails=$((fails + $(wc -l < "$tmp/over")))
fi
STACK_BUDGET=$((8192 - 2048))
for o in $objects; do
	[ -f "${o%.o}.ci" ] || fail "no call graph for $o"
	cat "${o%.o}.ci" 2>/dev/null
done > "$tmp/graph"
grep '\.S\.o$' "$BUILD/lib/objects" | xargs powerpc-linux-gnu-nm --defined-only 2>/dev/null |
	awk 'NF == 3 { print $3 }' > "$tmp/assembly"
awk -v limit=$STACK_FRAME_LIMIT -v budget=$STACK_BUDGET '
	function quoted(key,   i, rest) {
		i = index($0, key ": \"")
		if (!i) return ""
		rest = substr($0, i + length(key) + 3)
		return substr(rest, 1, index(rest, "\"") - 1)
	}
	FILENAME == ARGV[1] { frame[$1] = 0; known[$1] = 1; next }
	/^node:/ && match($0, /[0-9]+ bytes \(static\)/) {
		n = quoted("title")
		frame[n] = substr($0, RSTART, RLENGTH) + 0
		known[n] = 1
	}
	/^node:/ && /bytes \(dynamic/ { known[quoted("title")] = 1; frame[quoted("title")] = -1 }
	/^edge:/ {
		s = quoted("sourcename"); t = quoted("targetname")
		callees[s] = callees[s] SUBSEP t
	}
	# The deepest chain from n, its own frame included; -1: not known.
	# big[n]: a frame above the limit lies on some chain from n.
	function chain(n,   list, k, i, c, deepest, d) {
		if (n in depth) return depth[n]
		if (state[n] == 1) return -1 # a recursion
		state[n] = 1
		deepest = 0
		if (!(n in known) || frame[n] < 0) deepest = -1
		k = split(substr(callees[n], 2), list, SUBSEP)
		for (i = 1; i <= k; i++) {
			c = list[i]
			d = chain(c)
			if (big[c]) big[n] = 1
			if (d < 0 || deepest < 0) deepest = -1
			else if (d > deepest) deepest = d
		}
		if (frame[n] > limit) big[n] = 1
		state[n] = 2
		depth[n] = deepest < 0 ? -1 : deepest + frame[n]
		return depth[n]
	}
	END {
		for (n in known) chain(n)
		for (n in big) {
			if (!big[n]) continue
			if (depth[n] < 0)
				print "FAIL tests/format/stack_usage.sh: a chain through a frame above " limit " bytes is not known (a call by pointer, a recursion or an unknown frame): " n
			else if (depth[n] > budget)
				print "FAIL tests/format/stack_usage.sh: " depth[n] " bytes of chain, above " budget ": " n
			else
				print "chain " depth[n] "\t" n > "/dev/stderr"
		}
	}
' "$tmp/assembly" "$tmp/graph" > "$tmp/chains" 2> "$tmp/fitting"
if [ -s "$tmp/chains" ]; then
	cat "$tmp/chains"
	fails=$((fails + $(wc -l < "$tmp/chains")))
fi
if [ -s "$tmp/big" ]; then
	echo "frames above $STACK_FRAME_LIMIT bytes, each on chains that fit in $STACK_BUDGET (SIGSTKSZ less MINSIGSTKSZ):"
	cat "$tmp/big"
	sort -t'	' -k1,1r "$tmp/fitting"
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
