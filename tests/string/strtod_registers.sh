# strtod, strtof and strtold hand their value over in the floating-point
# registers and in the general ones alike, so that a program built with
# -msoft-float gets it too: the fixture built both ways (that is why this
# test passes a flag to tinyrt-cc) and run.
set -u
tmp=$BUILD/tmp/strtod-registers
rm -rf "$tmp"; mkdir -p "$tmp"
src=tests/string/fixtures/strtod_registers.c
for flags in "" -msoft-float; do
	"$BUILD/bin/tinyrt-cc" -O2 $flags -o "$tmp/prog" "$src" ||
		{ echo "FAIL tests/string/strtod_registers.sh: build with '$flags'"; exit 1; }
	"$BUILD/bin/tinyrt-run" "$tmp/prog"
	status=$?
	[ $status = 0 ] || { echo "FAIL tests/string/strtod_registers.sh: built with '$flags': status $status"; exit 1; }
done
exit 0
