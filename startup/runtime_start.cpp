// Start-up: read the initial stack the kernel built, fill the run-time
// cells, and call the program's main, whose address arrives as AT_ENTRY.
// Nothing else runs before main.
#include <stdlib.h>
#include <tinyrt.h>
#include <unistd.h>

extern "C" char _start[];

namespace {

using main_function = int (*)(int, char **, char **);

enum : unsigned long { at_null = 0, at_pagesz = 6, at_entry = 9 };

// Said when the image is run as a program itself, or handed no program.
constexpr char not_a_program[] =
    "tinyrt: this is the tinyrt run-time image; name it as a program's "
    "interpreter instead of running it\n";

[[noreturn]] void refuse_to_run()
{
    write(2, not_a_program, sizeof not_a_program - 1);
    _exit(127);
}

// cntlzw yields 32 for zero, so a missing page size gives 32 ^ 31 = 63.
constexpr int highest_bit(unsigned long x)
{
    return (x ? __builtin_clz(x) : 32) ^ 31;
}
static_assert(highest_bit(4096) == 12);
static_assert(highest_bit(65536) == 16);
static_assert(highest_bit(0) == 63);

// The null word that ends a vector.  Out of line because, alone, the loop
// compiles to one load-with-update per element; inlined, it takes five.
[[gnu::noinline]] unsigned long *end_of_vector(unsigned long *w)
{
    --w;
    while (*++w)
        ;
    return w;
}

} // namespace

extern "C" [[noreturn]] void runtime_start(long *stack, void (*)(void))
{
    int argc = int(stack[0]);
    char **argv = reinterpret_cast<char **>(stack + 1);
    char **envp = argv + argc + 1;

    unsigned long *w = end_of_vector(reinterpret_cast<unsigned long *>(envp));

    // Most types lie above AT_ENTRY: one unsigned compare skips them.
    unsigned long page_size = 0, entry = 0;
    for (--w;;) {
        w += 2;
        unsigned long type = w[0];
        if (type > at_entry)
            continue;
        if (type == at_null)
            break;
        if (type == at_pagesz)
            page_size = w[1];
        else if (type == at_entry)
            entry = w[1];
    }

    rt_page_shift = highest_bit(page_size);
    rt_page_size = page_size;
    environ = envp;

    // Run as a program by itself, the kernel names the image's own entry.
    if (entry == 0 || entry == reinterpret_cast<unsigned long>(_start))
        refuse_to_run();

    exit(reinterpret_cast<main_function>(entry)(argc, argv, envp));
}
