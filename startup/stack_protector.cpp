// Stack protection for programs built with -fstack-protector*: tinyrt-cc
// adds -mstack-protector-guard=global, so a protected function keeps a
// copy of __stack_chk_guard in its frame and compares it with the cell
// before it returns.  Start-up fills the cell (runtime_start.cpp).
#include <signal.h>
#include <stdlib.h>
#include <tinyrt.h>
#include <unistd.h>

extern "C" {

unsigned long __stack_chk_guard;

// The stack is not to be trusted any more: one line, then SIGABRT with its
// default action, so that no handler of the program runs on it.
[[noreturn]] void __stack_chk_fail(void)
{
    static constexpr char line[] = "tinyrt: stack overrun detected; ending the process\n";
    write(2, line, sizeof line - 1);
    install_signal(SIGABRT, SIG_DFL, 0);
    abort();
}
}
