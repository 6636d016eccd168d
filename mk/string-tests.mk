# The string and character tests call the library's routines, not the
# compiler's built-in versions of them, which would fold constant cases
# away or expand them in line.
$(BUILD)/tests/string/%: TEST_CFLAGS += -fno-builtin
