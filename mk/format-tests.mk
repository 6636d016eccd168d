# The formatting, printing and stream tests call the library's routines,
# not the compiler's built-in versions of them: printf("") would vanish,
# printf("x\n") become puts, and snprintf of constants be worked out at
# compile time.
$(BUILD)/tests/format/%: TEST_CFLAGS += -fno-builtin
$(BUILD)/tests/stdio/%: TEST_CFLAGS += -fno-builtin
