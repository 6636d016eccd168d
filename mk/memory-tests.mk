# The heap tests look at blocks after they are freed and at the heap's own
# cells across calls; the compiler's knowledge of malloc and free (that they
# touch no other memory, that a freed block is dead) would fold those reads
# away.
$(BUILD)/tests/memory/%: TEST_CFLAGS += -fno-builtin
