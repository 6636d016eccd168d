# The byte loops of the block and string routines stay loops: the compiler
# must not turn one into a call of memcpy or memset (inside memcpy, a call
# of itself).  Each routine calls only the routines listed for it.
set -uf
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
		ok=no
		for pattern in $allowed; do
			case $callee in $pattern) ok=yes ;; esac
		done
		if [ $ok = no ]; then
			echo "FAIL tests/string/calls.sh: $routine calls $callee"
			fails=$((fails + 1))
		fi
	done
done <<'END'
# routine      the routines it may call (patterns; a library-internal
#               helper by its mangled name)
memcpy
memmove        memcpy
memset
bzero          memset
memcmp
memchr
memrchr
memccpy
memmem         memcmp memchr
mem_exchange
strlen
strnlen
strcpy
strncpy        stpncpy
copy_at_most
strcat         strchr strcpy
strncat        strchr copy_at_most
strlcpy        copy_at_most strlen
strlcat        strnlen strlen strlcpy
strcmp
strncmp
strcasecmp     _Z*compare*
strncasecmp    _Z*compare*
strchr
strrchr
strstr         strlen memmem
span_count     memset
strspn         span_count
strcspn        span_count
strpbrk        span_count
strsep         strpbrk
strtok         strtok_r
strtok_r       strsep
strndup        strnlen malloc memcpy
strdup         strndup
stpcpy
stpncpy        copy_at_most memset
mempcpy        memcpy
strchrnul
END
[ $fails = 0 ]
