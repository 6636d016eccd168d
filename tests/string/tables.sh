# The public tables are as long as their indices reach: a program that
# reads sys_siglist[SIGRTMAX] or sys_errlist[sys_nerr - 1] reads an entry
# of the table, not what the image holds after it.
set -u
fails=0
image=$BUILD/lib/tinyrt.elf
while read -r name entries; do
	size=$(powerpc-linux-gnu-nm -S "$image" | awk -v n="$name" '$4 == n { print $2 }')
	if [ -z "$size" ]; then
		echo "FAIL tests/string/tables.sh: $name is not in the image"
		fails=$((fails + 1))
	elif [ $((0x$size)) -ne $((entries * 4)) ]; then
		echo "FAIL tests/string/tables.sh: $name is $((0x$size)) bytes, not $entries entries of 4"
		fails=$((fails + 1))
	fi
done <<'END'
sys_siglist 65
signal_abbrev_table 65
sys_errlist 132
END
[ $fails = 0 ]
