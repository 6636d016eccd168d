// Account lookups over /etc/passwd, /etc/group and /etc/shadow.  Each call
// reads the file from its start (or, for the enumerations, from the
// offset where the last call stopped) and closes it before returning.
// Where passwd or group does not exist, a built-in text stands for it: the
// superuser and its group.
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <shadow.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <tinyrt.h>
#include <unistd.h>

#include "facilities/system_file.h"

namespace {

// Turns account lines into passwd, group and spwd records. A call makes a key; find opens the
// table of that kind, drops lines that are malformed or do not match, and hands the first one left
// to fill, which packs its strings into a buffer and reports the room needed. The _r calls go
// through answer and use the caller's memory; the others go through answer_static and share one
// record, buffer and file offset for each kind. Group lists are gathered separately by
// collect_groups, and the login name is looked up through getpwuid_r.
enum kind { user, group_kind, shadow_kind, kinds };

// fields is the exact number of colon-separated fields a line must have. The entries below are
// indexed by kind, so their order must follow the enum.
struct table {
    const char *file;
    const char *built_in;
    int fields;
};

constexpr table tables[kinds] = {
    {"passwd", "root:x:0:0:root:/:/bin/sh\n", 7},
    {"group", "root:x:0:\n", 4},
    {"shadow", nullptr, 9},
};

// The widest table, shadow, sets this size for the fields arrays; a table with more fields would
// need it raised.
constexpr int most_fields = 9;

// What a lookup looks for: a name, or (name null) an id.
struct key {
    const char *name;
    unsigned id;
};

// A decimal number of 32 bits: digits only, at least one.
bool number(const char *s, unsigned long &value)
{
    unsigned long long v = 0;
    if (!*s)
        return false;
    for (; *s; s++) {
        if (*s < '0' || *s > '9')
            return false;
        // The limit is tested after each digit, so v is at most 0xffffffff before it is multiplied
        // and cannot overflow 64 bits. 4294967295 is accepted, 4294967296 is refused at its last
        // digit.
        v = v * 10 + (*s - '0');
        if (v > 0xffffffffu)
            return false;
    }
    value = static_cast<unsigned long>(v);
    return true;
}

// Fills fields while testing, so a caller may use them only after true. The ids are checked here,
// which lets id_of ignore the result of number later.
bool well_formed(kind k, char *line, char **fields)
{
    if (line[0] == '#' || split_fields(line, ':', fields, tables[k].fields) != tables[k].fields ||
        !fields[0][0])
        return false;
    unsigned long n;
    switch (k) {
    case user:
        return number(fields[2], n) && number(fields[3], n);
    case group_kind:
        return number(fields[2], n);
    default:
        // The shadow numbers may be empty: fill turns an empty one into -1, or into all one bits
        // for the last field.
        for (int i = 2; i < most_fields; i++)
            if (fields[i][0] && !number(fields[i], n))
                return false;
        return true;
    }
}

// Reads index 2, where passwd and group lines both keep their id. Passing fields + 1 reads index 3
// instead, the group id of a passwd line.
unsigned id_of(char **fields)
{
    unsigned long n = 0;
    number(fields[2], n);
    return n;
}

bool matches(char **fields, const key &want)
{
    return want.name ? strcmp(fields[0], want.name) == 0 : id_of(fields) == want.id;
}

// Copies the strings into a caller's buffer, counting the room they need
// whether or not it is there.
struct packer {
    char *buffer;
    size_t size, used;

    // Once a string does not fit, used stays above size, so later strings fail too and only add to
    // the count. The pointers may then be null, and the record must not be handed out until used
    // has been compared with size.
    char *put(const char *s)
    {
        size_t n = strlen(s) + 1;
        char *at = buffer + used;
        used += n;
        if (used > size)
            return nullptr;
        memcpy(at, s, n);
        return at;
    }
};

long shadow_number(const char *field)
{
    unsigned long n;
    return number(field, n) ? static_cast<long>(n) : -1;
}

// Fills RECORD from a well-formed line's fields; returns the room needed.
size_t fill(kind k, char **fields, void *record, char *buffer, size_t size)
{
    packer p{buffer, size, 0};
    if (k == user) {
        auto *pw = static_cast<passwd *>(record);
        // The built-in root line needs 5 + 2 + 5 + 2 + 8 = 22 bytes here; the ids live in the
        // record and take no room.
        pw->pw_name = p.put(fields[0]);
        pw->pw_passwd = p.put(fields[1]);
        pw->pw_uid = id_of(fields);
        pw->pw_gid = id_of(fields + 1);
        pw->pw_gecos = p.put(fields[4]);
        pw->pw_dir = p.put(fields[5]);
        pw->pw_shell = p.put(fields[6]);
    } else if (k == group_kind) {
        auto *gr = static_cast<group *>(record);
        // The member vector first, aligned, then the strings.  Empty
        // names between commas are no members.
        size_t members = 0;
        // Counts a name at its last character, one that is followed by a comma or the end. In
        // "ann,,bob" that is the second n of ann and the last b of bob, so 2.
        for (char *m = fields[3]; *m; m++)
            members += *m != ',' && (m[1] == ',' || !m[1]);
        // The caller's buffer may start at any address. With 8-byte pointers, one whose address
        // ends in 3 gets a pad of 5.
        size_t pad = -reinterpret_cast<uintptr_t>(buffer) & (alignof(char *) - 1);
        char **vector = reinterpret_cast<char **>(buffer + pad);
        p.used = pad + (members + 1) * sizeof(char *);
        // Tells whether the vector itself fits. Without room nothing is stored through it, but the
        // strings are still counted.
        bool room = p.used <= size;
        gr->gr_name = p.put(fields[0]);
        gr->gr_passwd = p.put(fields[1]);
        gr->gr_gid = id_of(fields);
        gr->gr_mem = vector;
        size_t i = 0;
        // Cuts the list at its commas and skips the same empty names as the count above, so i ends
        // at members and the closing null takes the last slot.
        for (char *member = fields[3]; *member;) {
            char *comma = strchr(member, ',');
            if (comma)
                *comma = 0;
            if (*member) {
                char *at = p.put(member);
                if (room)
                    vector[i++] = at;
            }
            if (!comma)
                break;
            member = comma + 1;
        }
        if (room)
            vector[i] = nullptr;
    } else {
        auto *sp = static_cast<spwd *>(record);
        sp->sp_namp = p.put(fields[0]);
        sp->sp_pwdp = p.put(fields[1]);
        long *numbers[] = {&sp->sp_lstchg, &sp->sp_min,   &sp->sp_max,
                           &sp->sp_warn,   &sp->sp_inact, &sp->sp_expire};
        for (int i = 0; i < 6; i++)
            *numbers[i] = shadow_number(fields[2 + i]);
        unsigned long flag;
        sp->sp_flag = number(fields[8], flag) ? flag : ~0ul;
    }
    return p.used;
}

// The first line that matches WANT, or with PLACE the first well-formed
// line from *PLACE on (and *PLACE moved past it when it fits).  Returns
// 0 or an errno value; FOUND and NEEDED tell the rest.
int find(kind k, const key &want, off_t *place, void *record, char *buffer, size_t size, bool &found,
         size_t &needed)
{
    found = false;
    system_file f;
    int error = system_file_open(f, tables[k].file, place ? *place : 0, tables[k].built_in);
    // ENOENT is a plain miss with found left false, so an absent shadow file is no error.
    if (error)
        return error == ENOENT ? 0 : error;
    // The character at name_length is read only after that many have matched, so the test stays
    // inside the line. The colon keeps bob from matching bobby.
    size_t length, name_length = want.name ? strlen(want.name) : 0;
    while (char *line = system_file_line(f, length)) {
        char *fields[most_fields];
        // a name is looked for before the line is taken apart
        if (!place && want.name && (strncmp(line, want.name, name_length) != 0 || line[name_length] != ':'))
            continue;
        if (!well_formed(k, line, fields) || (!place && !matches(fields, want)))
            continue;
        found = true;
        needed = fill(k, fields, record, buffer, size);
        // The offset stays put when the record did not fit, so a retry with a larger buffer meets
        // the same line again.
        if (place && needed <= size)
            *place = f.line_end;
        break;
    }
    // Callers need this to tell a failed read from the end of the table.
    error = f.error;
    system_file_close(f);
    return error;
}

// No match is 0 with *result null, as the _r calls promise. On ERANGE the record may already be
// partly overwritten, but *result stays null.
int answer(kind k, const key &want, void *record, char *buffer, size_t size, void **result)
{
    *result = nullptr;
    bool found;
    size_t needed;
    if (int error = find(k, want, nullptr, record, buffer, size, found, needed))
        return error;
    if (!found)
        return 0;
    if (needed > size)
        return ERANGE;
    *result = record;
    return 0;
}

// The records the forms without _r return, one of each kind, with
// buffers that grow to the longest line asked for.
union any_record {
    passwd pw;
    group gr;
    spwd sp;
};
// These start zeroed: with a null buffer of size 0, the first find of a kind can only measure. A
// record from getpwnam is overwritten by a later getpwent or getpwuid, since they share the slot.
any_record records[kinds];
char *buffers[kinds];
size_t buffer_sizes[kinds];
off_t places[kinds];

// Measures, grows the buffer and searches again until the record fits. A miss returns null without
// setting errno; a failure sets it.
void *answer_static(kind k, const key &want, off_t *place)
{
    for (;;) {
        bool found;
        size_t needed;
        int error = find(k, want, place, &records[k], buffers[k], buffer_sizes[k], found, needed);
        if (error) {
            errno = error;
            return nullptr;
        }
        if (!found)
            return nullptr;
        if (needed <= buffer_sizes[k])
            return &records[k];
        // A failed realloc leaves the old block valid, so buffers[k] and its size change only
        // after success.
        char *bigger = static_cast<char *>(realloc(buffers[k], needed));
        if (!bigger) {
            errno = ENOMEM;
            return nullptr;
        }
        buffers[k] = bigger;
        buffer_sizes[k] = needed;
    }
}

void *by_name(kind k, const char *name) { return answer_static(k, key{name, 0}, nullptr); }

void *by_id(kind k, unsigned id) { return answer_static(k, key{nullptr, id}, nullptr); }

// The key is ignored here, because find does not match lines when it is given a place.
void *next_record(kind k) { return answer_static(k, key{nullptr, 0}, &places[k]); }

// The groups of getgrouplist, in a heap vector without repeats.
struct group_list {
    gid_t *ids;
    int count, room;

    // Room grows 16, 32, 64 and so on. A failed realloc keeps the old vector in ids, and the list
    // has no destructor, so its owner must free ids after failure too.
    bool add(gid_t id)
    {
        for (int i = 0; i < count; i++)
            if (ids[i] == id)
                return true;
        if (count == room) {
            int more = room ? room * 2 : 16;
            auto *bigger = static_cast<gid_t *>(realloc(ids, more * sizeof(gid_t)));
            if (!bigger)
                return false;
            ids = bigger;
            room = more;
        }
        ids[count++] = id;
        return true;
    }
};

bool is_member(char *members, const char *user_name)
{
    size_t n = strlen(user_name);
    // An empty name would otherwise equal the gap between two commas.
    if (!n)
        return false;
    for (char *m = members; *m;) {
        char *end = strchr(m, ',');
        // Lengths are compared first, so ann is not found in anna.
        size_t length = end ? static_cast<size_t>(end - m) : strlen(m);
        if (length == n && memcmp(m, user_name, n) == 0)
            return true;
        if (!end)
            break;
        m = end + 1;
    }
    return false;
}

// 0 or an errno value.
int collect_groups(const char *user_name, gid_t first, group_list &list)
{
    // Must come before the first return, because callers free list.ids whatever the outcome.
    list = group_list{nullptr, 0, 0};
    if (!list.add(first))
        return ENOMEM;
    system_file f;
    int error = system_file_open(f, tables[group_kind].file, 0, tables[group_kind].built_in);
    if (error)
        return error == ENOENT ? 0 : error;
    size_t length;
    while (char *line = system_file_line(f, length)) {
        char *fields[most_fields];
        if (well_formed(group_kind, line, fields) && is_member(fields[3], user_name) &&
            !list.add(id_of(fields))) {
            // Sends the allocation failure out the same way as a read error, so the file is closed
            // in either case.
            f.error = ENOMEM;
            break;
        }
    }
    error = f.error;
    system_file_close(f);
    return error;
}

char login_name[256];

} // namespace

extern "C" {

passwd *getpwuid(uid_t uid) { return static_cast<passwd *>(by_id(user, uid)); }
passwd *getpwnam(const char *name) { return static_cast<passwd *>(by_name(user, name)); }
group *getgrgid(gid_t gid) { return static_cast<group *>(by_id(group_kind, gid)); }
group *getgrnam(const char *name) { return static_cast<group *>(by_name(group_kind, name)); }
spwd *getspnam(const char *name) { return static_cast<spwd *>(by_name(shadow_kind, name)); }

int getpwuid_r(uid_t uid, passwd *record, char *buffer, size_t size, passwd **result)
{
    return answer(user, key{nullptr, uid}, record, buffer, size, reinterpret_cast<void **>(result));
}

int getpwnam_r(const char *name, passwd *record, char *buffer, size_t size, passwd **result)
{
    return answer(user, key{name, 0}, record, buffer, size, reinterpret_cast<void **>(result));
}

int getgrgid_r(gid_t gid, group *record, char *buffer, size_t size, group **result)
{
    return answer(group_kind, key{nullptr, gid}, record, buffer, size, reinterpret_cast<void **>(result));
}

int getgrnam_r(const char *name, group *record, char *buffer, size_t size, group **result)
{
    return answer(group_kind, key{name, 0}, record, buffer, size, reinterpret_cast<void **>(result));
}

int getspnam_r(const char *name, spwd *record, char *buffer, size_t size, spwd **result)
{
    return answer(shadow_kind, key{name, 0}, record, buffer, size, reinterpret_cast<void **>(result));
}

passwd *getpwent(void) { return static_cast<passwd *>(next_record(user)); }
// No file stays open between calls, so set and end both only rewind the offset.
void setpwent(void) { places[user] = 0; }
void endpwent(void) { places[user] = 0; }
group *getgrent(void) { return static_cast<group *>(next_record(group_kind)); }
void setgrent(void) { places[group_kind] = 0; }
void endgrent(void) { places[group_kind] = 0; }
spwd *getspent(void) { return static_cast<spwd *>(next_record(shadow_kind)); }
void setspent(void) { places[shadow_kind] = 0; }
void endspent(void) { places[shadow_kind] = 0; }

int getgrouplist(const char *user_name, gid_t first, gid_t *groups, int *count)
{
    group_list list;
    if (int error = collect_groups(user_name, first, list)) {
        free(list.ids);
        errno = error;
        return -1;
    }
    // When the array is too small it gets the first *count ids, and the call returns -1 with
    // *count set to the full number, so the caller can size a second try.
    int fits = list.count <= *count ? list.count : *count;
    memcpy(groups, list.ids, fits * sizeof(gid_t));
    int total = list.count;
    free(list.ids);
    int room = *count;
    *count = total;
    return total <= room ? total : -1;
}

int initgroups(const char *user_name, gid_t first)
{
    group_list list;
    int error = collect_groups(user_name, first, list);
    int status = -1;
    // The process's groups are set only from a complete list, never from one cut short by an
    // error.
    if (error)
        errno = error;
    else
        status = setgroups(list.count, list.ids);
    free(list.ids);
    return status;
}

// The login name is the account of the session's audit login id (the
// kernel's /proc/self/loginuid, set when a login program opened the
// session); there is no login record file to read.
int getlogin_r(char *name, size_t size)
{
    char text[16];
    int fd = open_cloexec("/proc/self/loginuid", O_RDONLY, 0);
    if (fd < 0)
        return ENXIO;
    ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    unsigned long uid;
    text[got > 0 ? got : 0] = 0;
    if (got > 0 && text[got - 1] == '\n')
        text[got - 1] = 0;
    // An empty or failed read leaves text empty, which number refuses. The value 0xffffffff is the
    // kernel's mark for a login id that was not set.
    if (!number(text, uid) || uid == 0xffffffffu)
        return ENXIO;
    passwd record, *found;
    char buffer[NSS_BUFLEN_PASSWD];
    int error = getpwuid_r(uid, &record, buffer, sizeof buffer, &found);
    if (error)
        return error;
    if (!found)
        return ENXIO;
    size_t length = strlen(found->pw_name);
    // The closing zero needs a byte as well: a name of 8 characters needs a size of 9.
    if (length >= size)
        return ERANGE;
    memcpy(name, found->pw_name, length + 1);
    return 0;
}

// The result lives in one static buffer that the next call overwrites.
char *getlogin(void)
{
    int error = getlogin_r(login_name, sizeof login_name);
    if (error) {
        errno = error;
        return nullptr;
    }
    return login_name;
}

} // extern "C"
