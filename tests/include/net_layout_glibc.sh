# The network headers beside GNU libc's: sizes, member offsets, bit-field
# placement and constants printed by one program built against each, run
# under qemu-ppc; the outputs must be the same.
. tests/side_by_side.sh
side_by_side
tinyrt_flags="-Wall -Werror"
build_both tests/include/fixtures/net_layout.c
run_both
same_output
