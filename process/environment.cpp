// The environment: lookups and changes of environ.  Entries keep their
// insertion order and every lookup acts on the first match.  The vector
// the kernel placed on the stack is used as it is until the first new
// name, which moves it into a heap vector with 32 free slots; that vector
// doubles when it fills.  Strings installed here are never freed, so a
// pointer that getenv returned stays valid after its entry is replaced
// or removed.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "process/internal.h"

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

} // namespace

extern "C" {

char **env_heap_vector;
unsigned env_heap_slots;
char *env_empty_vector[1];

char *getenv(const char *name)
{
    char *value;
    return find_entry(name, &value) ? value : nullptr;
}

int env_install(char *string, size_t match_length, int overwrite)
{
    // count: the entries plus the terminator.  A null environ, stored by
    // the program, counts as an empty vector.
    unsigned count = 1;
    for (char **slot = environ; slot && *slot; slot++, count++) {
        if ((*slot)[0] == string[0] && begins_with(*slot, string, match_length)) {
            if (overwrite)
                *slot = string;
            else
                free(string);
            return 0;
        }
    }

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
        if (vector == nullptr) {
            free(string);
            return -1;
        }
        env_heap_slots = env_heap_vector ? 2 * env_heap_slots : count + first_spare_slots;
        environ = env_heap_vector = vector;
    }
    vector[count - 1] = string;
    vector[count] = nullptr;
    return 0;
}

int setenv(const char *name, const char *value, int overwrite)
{
    if (!valid_name(name))
        return invalid();
    const size_t name_length = strlen(name), value_length = strlen(value);
    char *string = static_cast<char *>(malloc(name_length + value_length + 2));
    if (string == nullptr)
        return -1;
    memcpy(string, name, name_length);
    string[name_length] = '=';
    memcpy(string + name_length + 1, value, value_length + 1);
    return env_install(string, name_length + 1, overwrite);
}

// The caller's string is copied, so that changing it later changes
// nothing here.
int putenv(char *string)
{
    const char *equals = string ? strchr(string, '=') : nullptr;
    if (equals == nullptr)
        return invalid();
    char *copy = strdup(string);
    if (copy == nullptr)
        return -1;
    return env_install(copy, static_cast<size_t>(equals - string) + 1, 1);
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
