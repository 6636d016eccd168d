// Ending the process: run the registered exit handlers, newest first,
// then _exit.  Nothing is flushed or closed: nothing is buffered.
#include <stdlib.h>
#include <tinyrt.h>
#include <unistd.h>

extern "C" exit_handler *exit_handler_list;
exit_handler *exit_handler_list;

namespace {
// A handler may itself call exit.  The walk then goes on from where it
// stood, with the new status, so that every record runs once and the
// process still ends, instead of starting over and recursing for ever.
exit_handler *exit_walk;
bool exit_walking;
} // namespace

extern "C" [[noreturn]] void exit(int status)
{
    if (!exit_walking) {
        exit_walking = true;
        exit_walk = exit_handler_list;
    }
    while (exit_handler *h = exit_walk) {
        exit_walk = h->next;
        h->handler(status, h->argument);
    }
    _exit(status);
}
