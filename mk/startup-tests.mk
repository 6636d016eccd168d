# The stack-protection test is built the way a hardened package is built.
$(BUILD)/tests/startup/stack_protector: TEST_CFLAGS += -fstack-protector-strong
