// random and its kin, and ISO C's rand over it.  The generator is the
// additive one of the BSD tradition: a table of 7, 15, 31 or 63 words,
// seeded by the multiplicative generator 16807 * x mod (2^31 - 1), where
// each draw adds the word `separation` places back into the front word
// and gives the sum shifted right by one; the first 10 * degree draws
// after a seed are thrown away.  A state of fewer than 32 bytes holds
// the plain linear generator instead.  A state buffer's first word holds
// its kind and where its rear index stands, so that setstate can take it
// back.
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>

namespace {

struct kind {
    uint8_t degree, separation;
};
constexpr kind kinds[] = {{0, 0}, {7, 3}, {15, 1}, {31, 3}, {63, 1}};
constexpr int kind_count = 5;

struct generator {
    int32_t *table; // after the buffer's first word
    int kind, front, rear;
};

constexpr int32_t next_seed(int32_t x)
{
    // 16807 * x mod (2^31 - 1) without overflow (Schrage's method)
    const int32_t hi = x / 127773, lo = x % 127773;
    const int32_t t = 16807 * lo - 2836 * hi;
    return t < 0 ? t + 2147483647 : t;
}

constexpr int32_t draw(generator &g)
{
    if (g.kind == 0) {
        g.table[0] = (g.table[0] * 1103515245u + 12345u) & 0x7fffffff;
        return g.table[0];
    }
    const int degree = kinds[g.kind].degree;
    const uint32_t sum = uint32_t(g.table[g.front]) + uint32_t(g.table[g.rear]);
    g.table[g.front] = int32_t(sum);
    g.front = g.front + 1 == degree ? 0 : g.front + 1;
    g.rear = g.rear + 1 == degree ? 0 : g.rear + 1;
    return int32_t(sum >> 1);
}

constexpr void seed(generator &g, uint32_t s)
{
    g.table[0] = s ? int32_t(s) : 1;
    if (g.kind == 0)
        return;
    const int degree = kinds[g.kind].degree;
    for (int i = 1; i < degree; i++)
        g.table[i] = next_seed(g.table[i - 1]);
    g.front = kinds[g.kind].separation;
    g.rear = 0;
    for (int i = 0; i < 10 * degree; i++)
        draw(g);
}

// The library's own state: a table of 31, seeded with 1 at compile time.
struct initial_state {
    int32_t words[32];
    int rear;
};
constexpr initial_state seeded_with_1()
{
    initial_state s{};
    generator g{s.words + 1, 3, 0, 0};
    seed(g, 1);
    s.rear = g.rear;
    s.words[0] = g.rear * kind_count + 3;
    return s;
}
constinit int32_t own_state[32] = {};
constexpr initial_state first_state = seeded_with_1();
constinit generator current{nullptr, 3, (first_state.rear + 3) % 31, first_state.rear};
constinit bool started = false;

void start()
{
    if (!started) {
        for (int i = 0; i < 32; i++)
            own_state[i] = first_state.words[i];
        current.table = own_state + 1;
        started = true;
    }
}

// Records where the current generator stands in its buffer's first word.
void save()
{
    current.table[-1] = current.rear * kind_count + current.kind;
}

} // namespace

extern "C" {

long random(void)
{
    start();
    return draw(current);
}

void srandom(unsigned s)
{
    start();
    seed(current, s);
}

char *initstate(unsigned s, char *state, size_t size)
{
    if (size < 8) {
        errno = EINVAL;
        return nullptr;
    }
    start();
    save();
    char *before = reinterpret_cast<char *>(current.table - 1);
    const int k = size >= 256 ? 4 : size >= 128 ? 3 : size >= 64 ? 2 : size >= 32 ? 1 : 0;
    current = {reinterpret_cast<int32_t *>(state) + 1, k, 0, 0};
    seed(current, s);
    save();
    return before;
}

char *setstate(char *state)
{
    const int32_t *words = reinterpret_cast<const int32_t *>(state);
    const int k = words[0] % kind_count, rear = words[0] / kind_count;
    if (words[0] < 0 || (k && rear >= kinds[k].degree)) {
        errno = EINVAL;
        return nullptr;
    }
    start();
    save();
    char *before = reinterpret_cast<char *>(current.table - 1);
    const int degree = kinds[k].degree;
    current = {reinterpret_cast<int32_t *>(state) + 1, k, k ? (rear + kinds[k].separation) % degree : 0, rear};
    return before;
}

int rand(void) { return static_cast<int>(random()); }

void srand(unsigned s) { srandom(s); }
}
