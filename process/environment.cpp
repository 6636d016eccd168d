// The environment: lookups and changes of environ.  Entries keep their
// insertion order and every lookup acts on the first match.  The vector
// the kernel placed on the stack is used as it is until the first new
// name, which moves it into a heap vector with 32 free slots; that vector
// doubles when it fills.  Strings made here are never freed, so a pointer
// that getenv returned stays valid after its entry is replaced or
// removed; and each NAME=value is made once, so setting the same one
// again takes no more memory.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "process/internal.h"

extern "C" {
char **env_heap_vector;
unsigned env_heap_slots;
char *env_empty_vector[1];
}

namespace {

// Whether entry begins with the n bytes of prefix, which holds no NUL in
// them: the same answer as strncmp(entry, prefix, n) == 0, without a call
// per entry (most entries differ at their first byte).
bool begins_with(const char *entry, const char *prefix, size_t n)
{
    for (size_t i = 0; i < n; i++)
        if (entry[i] != prefix[i])
            return false;
    return true;
}

// The slot of the first entry named name, or null; *value is then where
// its value starts.  An entry's first byte turns most entries away before
// any loop: it must be the name's first byte, or '=' for the empty name.
// The name's length comes out of the comparison itself.
char **find_entry(const char *name, char **value)
{
    if (environ == nullptr)
        return nullptr;
    const char first = *name ? *name : '=';
    char **slot = environ;
    for (char *entry = *slot; entry; entry = *++slot) {
        if (entry[0] != first)
            continue;
        size_t i = 0;
        while (name[i] && entry[i] == name[i])
            i++;
        if (name[i] == 0 && entry[i] == '=') {
            *value = entry + i + 1;
            return slot;
        }
    }
    return nullptr;
}

bool valid_name(const char *name)
{
    return name && *name && strchr(name, '=') == nullptr;
}

int invalid()
{
    errno = EINVAL;
    return -1;
}

constexpr unsigned first_spare_slots = 32;

// The slot for an entry of the name of length n (the n bytes at name,
// then '='): the first entry of that name, or the terminator's slot of a
// vector with room for one more entry, which the caller fills.  Null when
// no memory was left for that room, with the environment as it was.  A
// null environ, stored by the program, counts as an empty vector.
char **env_slot(const char *name, size_t n)
{
    // count: the entries plus the terminator.
    unsigned count = 1;
    for (char **slot = environ; slot && *slot; slot++, count++)
        if ((*slot)[0] == name[0] && begins_with(*slot, name, n) && (*slot)[n] == '=')
            return slot;

    // The program moved environ elsewhere: the old heap vector is ours
    // and no longer in use.
    if (env_heap_vector && environ != env_heap_vector) {
        free(env_heap_vector);
        env_heap_vector = nullptr;
        env_heap_slots = 0;
    }

    char **vector = env_heap_vector;
    if (vector == nullptr || count >= env_heap_slots) {
        if (vector) {
            vector = static_cast<char **>(realloc(vector, 2 * env_heap_slots * sizeof *vector));
        } else {
            vector = static_cast<char **>(malloc((count + first_spare_slots) * sizeof *vector));
            if (vector)
                memcpy(vector, environ, (count - 1) * sizeof *vector);
        }
        if (vector == nullptr)
            return nullptr;
        env_heap_slots = env_heap_vector ? 2 * env_heap_slots : count + first_spare_slots;
        environ = env_heap_vector = vector;
    }
    vector[count - 1] = nullptr;
    vector[count] = nullptr;
    return &vector[count - 1];
}

// Every string made here, in an open-addressed table of made_slots
// pointers (a power of two, at most half of them in use), found by a
// hash of its text.
char **made;
unsigned made_slots, made_count;

// FNV-1a, piece by piece: the hash of a text is the same whether it is
// taken whole or in parts.
constexpr unsigned fnv_basis = 2166136261u;
[[gnu::noinline]] unsigned hash_more(unsigned h, const char *s, size_t n)
{
    while (n--)
        h = (h ^ static_cast<unsigned char>(*s++)) * 16777619u;
    return h;
}

// The slot of NAME=value (the n bytes of name) in the table, or the free
// slot where it would go; h is its hash.
char **probe(unsigned h, const char *name, size_t n, const char *value)
{
    for (unsigned i = h;; i++) {
        char **slot = &made[i & (made_slots - 1)];
        char *s = *slot;
        if (s == nullptr || (begins_with(s, name, n) && s[n] == '=' && strcmp(s + n + 1, value) == 0))
            return slot;
    }
}

// Room in the table for one more string: doubled (from 16) once it would
// be more than half full.  False when no memory was left.
bool made_room()
{
    if (2 * (made_count + 1) <= made_slots)
        return true;
    const unsigned slots = made_slots ? 2 * made_slots : 16;
    char **table = static_cast<char **>(calloc(slots, sizeof *table));
    if (table == nullptr)
        return false;
    // The strings differ from one another: each takes the first free slot.
    for (unsigned i = 0; i < made_slots; i++) {
        if (char *s = made[i]) {
            unsigned k = hash_more(fnv_basis, s, strlen(s));
            while (table[k & (slots - 1)])
                k++;
            table[k & (slots - 1)] = s;
        }
    }
    free(made);
    made = table;
    made_slots = slots;
    return true;
}

// The string "NAME=value" for the n bytes of name and value: the one made
// before if there is one, else a new heap string, recorded.  Null when no
// memory was left.
char *made_string(const char *name, size_t n, const char *value)
{
    const size_t value_length = strlen(value);
    const unsigned h = hash_more(hash_more(hash_more(fnv_basis, name, n), "=", 1), value, value_length);
    if (made_slots) {
        if (char *s = *probe(h, name, n, value))
            return s;
    }
    if (!made_room())
        return nullptr;
    char *s = static_cast<char *>(malloc(n + value_length + 2));
    if (s == nullptr)
        return nullptr;
    memcpy(s, name, n);
    s[n] = '=';
    memcpy(s + n + 1, value, value_length + 1);
    *probe(h, name, n, value) = s;
    made_count++;
    return s;
}

// Installs NAME=value (the n bytes of name): replaces the first entry of
// the name, unless there is one and overwrite is 0, or appends.  Nothing
// changes when no memory was left.
int install(const char *name, size_t n, const char *value, int overwrite)
{
    char **slot = env_slot(name, n);
    if (slot == nullptr)
        return -1;
    if (*slot && !overwrite)
        return 0;
    char *s = made_string(name, n, value);
    if (s == nullptr)
        return -1;
    *slot = s;
    return 0;
}

} // namespace

extern "C" {

char *getenv(const char *name)
{
    char *value;
    return find_entry(name, &value) ? value : nullptr;
}

int setenv(const char *name, const char *value, int overwrite)
{
    if (!valid_name(name))
        return invalid();
    return install(name, strlen(name), value, overwrite);
}

// What is installed is the library's own string: changing the caller's
// later changes nothing here.
int putenv(char *string)
{
    const char *equals = string ? strchr(string, '=') : nullptr;
    if (equals == nullptr)
        return invalid();
    return install(string, static_cast<size_t>(equals - string), equals + 1, 1);
}

// Later entries move up one slot, the terminator with them; the removed
// string is not freed.
int unsetenv(const char *name)
{
    if (!valid_name(name))
        return invalid();
    char *value;
    char **slot = find_entry(name, &value);
    if (slot) {
        do
            slot[0] = slot[1];
        while (*slot++);
    }
    return 0;
}

// A heap vector left behind is freed by the next installation.
int clearenv(void)
{
    environ = env_empty_vector;
    return 0;
}

} // extern "C"
