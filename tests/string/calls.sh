# The byte loops of the block and string routines stay loops: the compiler
# must not turn one into a call of memcpy or memset (inside memcpy, a call
# of itself).  Each routine calls only the routines listed for it.
set -u
fails=0
image=$BUILD/lib/tinyrt.elf
D=powerpc-linux-gnu-objdump

while read -r routine allowed; do
	case $routine in '' | '#'*) continue ;; esac
	body=$($D -d --no-show-raw-insn --disassemble="$routine" "$image" | sed -n '/^[0-9a-f]* <'"$routine"'>:/,$p')
	if [ -z "$body" ]; then
		echo "FAIL tests/string/calls.sh: $routine is not in the image"
		fails=$((fails + 1))
		continue
	fi
	# Direct calls (bl) and tail calls (b to another routine's start); the
	# compiler's register save and restore helpers do not count.
	callees=$(printf '%s\n' "$body" | awk -v self="$routine" '
		$2 ~ /^(bl|b)$/ && $NF ~ /^<[^+]*>$/ {
			name = $NF; gsub(/[<>]/, "", name)
			if (name ~ /^_(save|rest)gpr/) next
			if (name != self || $2 == "bl") print name
		}' | sort -u)
	for callee in $callees; do
		case " $allowed " in
		*" $callee "*) ;;
		*)
			echo "FAIL tests/string/calls.sh: $routine calls $callee"
			fails=$((fails + 1))
			;;
		esac
	done
done <<'END'
# routine      the routines it may call
memcpy
memmove
memset
bzero          memset
memcmp
memchr
memrchr
memccpy
memmem         memcmp memchr
mem_exchange
END
[ $fails = 0 ]
