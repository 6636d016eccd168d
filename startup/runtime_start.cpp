// Start-up: read the initial stack the kernel built, fill the run-time
// cells, and call the program's main, whose address arrives as AT_ENTRY.
// Nothing else runs before main.
#include <stdlib.h>
#include <tinyrt.h>
#include <unistd.h>

extern "C" char _start[];

namespace {

using main_function = int (*)(int, char **, char **);

enum : unsigned long { at_null = 0, at_pagesz = 6, at_entry = 9, at_random = 25 };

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

// The stack guard from the kernel's 16 random bytes (AT_RANDOM, which
// need not be word aligned).  Its first byte in memory, the high byte on
// this big-endian machine, is zero, so that a string copy running over a
// buffer ends before it could write the guard back.
inline void fill_stack_guard(const unsigned char *random)
{
    unsigned long bytes;
    __builtin_memcpy(&bytes, random, sizeof bytes);
    __stack_chk_guard = bytes & 0x00ffffff;
}

} // namespace

extern "C" [[noreturn]] void runtime_start(long *stack, void (*)(void))
{
    int argc = int(stack[0]);
    char **argv = reinterpret_cast<char **>(stack + 1);
    char **envp = argv + argc + 1;

    unsigned long *w = end_of_vector(reinterpret_cast<unsigned long *>(envp));

    // Most types lie above AT_ENTRY: one unsigned compare sets them apart,
    // and one more skips them; AT_RANDOM is the only one of them read.
    unsigned long page_size = 0, entry = 0;
    const unsigned char *random = nullptr;
    for (--w;;) {
        w += 2;
        unsigned long type = w[0];
        if (type > at_entry) {
            if (type == at_random)
                random = reinterpret_cast<const unsigned char *>(w[1]);
            continue;
        }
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
    if (random)
        fill_stack_guard(random);

    // Run as a program by itself, the kernel names the image's own entry.
    if (entry == 0 || entry == reinterpret_cast<unsigned long>(_start))
        refuse_to_run();

    exit(reinterpret_cast<main_function>(entry)(argc, argv, envp));
}
