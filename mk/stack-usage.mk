# Every object of the image is compiled with -fstack-usage, which writes
# each function's frame size beside the object (NAME.su), and with
# -fcallgraph-info=su, which writes its calls and their frames (NAME.ci);
# the host-side test tests/format/stack_usage.sh reads them and fails on
# a frame above the limit the library keeps whose chains of calls do not
# fit in a signal stack.  Target-specific, so that it holds whichever
# fragment sets the flags.
$(BUILD)/obj/%.o: LIB_CXXFLAGS += -fstack-usage -fcallgraph-info=su
$(BUILD)/zlib/obj/%.o: ZLIB_CFLAGS += -fstack-usage -fcallgraph-info=su
# Objects made before this fragment have no .su file: make them again.
$(LIB_OBJ) $(wildcard $(BUILD)/zlib/obj/*.o): mk/stack-usage.mk
