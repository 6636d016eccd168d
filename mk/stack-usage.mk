# Every object of the image is compiled with -fstack-usage, which writes
# each function's frame size beside the object (NAME.su); the host-side
# test tests/format/stack_usage.sh reads them and fails on a frame above
# the limit the library keeps.  Target-specific, so that it holds
# whichever fragment sets the flags.
$(BUILD)/obj/%.o: LIB_CXXFLAGS += -fstack-usage
$(BUILD)/zlib/obj/%.o: ZLIB_CFLAGS += -fstack-usage
# Objects made before this fragment have no .su file: make them again.
$(LIB_OBJ) $(wildcard $(BUILD)/zlib/obj/*.o): mk/stack-usage.mk
