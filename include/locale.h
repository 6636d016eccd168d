/*
 * Locales: the library has one, the C (POSIX) locale, over its one 8-bit
 * character set (ASCII, then Latin-1).  setlocale and newlocale accept
 * the names "C", "POSIX" and "" (which names it too) and refuse others.
 */
#ifndef __TINYRT_LOCALE_H
#define __TINYRT_LOCALE_H

#define __TINYRT_NEED_NULL
#include <tinyrt/types.h>
#include <tinyrt/header.h>

#define LC_CTYPE 0
#define LC_NUMERIC 1
#define LC_TIME 2
#define LC_COLLATE 3
#define LC_MONETARY 4
#define LC_MESSAGES 5
#define LC_ALL 6

#define LC_CTYPE_MASK (1 << LC_CTYPE)
#define LC_NUMERIC_MASK (1 << LC_NUMERIC)
#define LC_TIME_MASK (1 << LC_TIME)
#define LC_COLLATE_MASK (1 << LC_COLLATE)
#define LC_MONETARY_MASK (1 << LC_MONETARY)
#define LC_MESSAGES_MASK (1 << LC_MESSAGES)
#define LC_ALL_MASK 0x3f

struct lconv {
    char *decimal_point;
    char *thousands_sep;
    char *grouping;
    char *int_curr_symbol;
    char *currency_symbol;
    char *mon_decimal_point;
    char *mon_thousands_sep;
    char *mon_grouping;
    char *positive_sign;
    char *negative_sign;
    char int_frac_digits;
    char frac_digits;
    char p_cs_precedes;
    char p_sep_by_space;
    char n_cs_precedes;
    char n_sep_by_space;
    char p_sign_posn;
    char n_sign_posn;
    char int_p_cs_precedes;
    char int_p_sep_by_space;
    char int_n_cs_precedes;
    char int_n_sep_by_space;
    char int_p_sign_posn;
    char int_n_sign_posn;
};

typedef struct __tinyrt_locale *locale_t;
/* What uselocale reports while no locale was set with it. */
#define LC_GLOBAL_LOCALE ((locale_t)-1L)

__TINYRT_BEGIN

/* "C" for the names "C", "POSIX" and "" and for a null name (the
   question); null for any other name or an unknown category. */
char *setlocale(int category, const char *name);
/* The C locale's values: "." and empty strings, CHAR_MAX for the rest.
   Read-only. */
struct lconv *localeconv(void);

/* The one locale object, for the same names; null with ENOENT for other
   names, EINVAL for an unknown mask.  freelocale frees nothing. */
locale_t newlocale(int category_mask, const char *name, locale_t base);
locale_t duplocale(locale_t locale);
void freelocale(locale_t locale);
/* The locale set before (LC_GLOBAL_LOCALE at first); null asks only. */
locale_t uselocale(locale_t locale);

__TINYRT_END

#endif
