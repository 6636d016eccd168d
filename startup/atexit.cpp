// Registering exit handlers: one heap record each, pushed at the head of
// the list that exit walks, so the newest runs first.  Records are never
// freed; the same function registered twice runs twice.
#include <stdlib.h>
#include <tinyrt.h>

extern "C" {

int on_exit(void (*function)(int status, void *argument), void *argument)
{
    auto *record = static_cast<exit_handler *>(malloc(sizeof(exit_handler)));
    if (record == nullptr)
        return -1;
    record->handler = function;
    record->argument = argument;
    record->next = exit_handler_list;
    exit_handler_list = record;
    return 0;
}

// The handler is called like every other, with the status and a null
// argument; a function of no arguments ignores both under this ABI.
int atexit(void (*function)(void))
{
    return on_exit(reinterpret_cast<void (*)(int, void *)>(function), nullptr);
}

} // extern "C"
