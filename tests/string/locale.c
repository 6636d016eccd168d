/* The one locale: setlocale's answers for each category and name,
 * newlocale and its kin, localeconv's values and nl_langinfo's texts. */
#include "harness.h"
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <string.h>

int main(void)
{
	static const char *const accepted[] = {"C", "POSIX", ""};
	/* Names match exactly: a lower-case "c" and a trailing space after "POSIX" are both refused. */
	static const char *const refused[] = {"en_US.UTF-8", "C.UTF-8", "c", "POSIX ", "de_DE"};
	/* Relies on the category constants running without gaps from LC_CTYPE to LC_ALL. */
	for (int category = LC_CTYPE; category <= LC_ALL; category++) {
		for (size_t i = 0; i < sizeof accepted / sizeof *accepted; i++) {
			test_case2("accepted", accepted[i]);
			CHECK_STR(setlocale(category, accepted[i]), "C");
		}
		for (size_t i = 0; i < sizeof refused / sizeof *refused; i++) {
			test_case2("refused", refused[i]);
			CHECK(setlocale(category, refused[i]) == NULL);
		}
		test_case("the question");
		/* A null name only asks. Coming after the refused names, it also shows that a failed call
		   leaves the locale at "C". */
		CHECK_STR(setlocale(category, NULL), "C");
	}
	test_case("unknown categories");
	CHECK(setlocale(-1, "C") == NULL);
	/* Even a question, with a null name, fails when the category is out of range. */
	CHECK(setlocale(LC_ALL + 1, NULL) == NULL);
	test_case(0);

	locale_t c = newlocale(LC_ALL_MASK, "", (locale_t)0);
	CHECK(c != NULL);
	/* Changing one category of an existing locale must hand back the same handle, not a new one. */
	CHECK(newlocale(LC_CTYPE_MASK, "POSIX", c) == c);
	/* Cleared first, so that the value checked comes from this call and not an earlier one. */
	errno = 0;
	CHECK(newlocale(LC_ALL_MASK, "en_US.UTF-8", (locale_t)0) == NULL);
	CHECK_ERRNO(ENOENT);
	errno = 0;
	/* The name is valid here, so the mask bit alone must cause EINVAL. */
	CHECK(newlocale(1 << 20, "C", (locale_t)0) == NULL);
	CHECK_ERRNO(EINVAL);
	CHECK(duplocale(c) == c);
	CHECK(duplocale(LC_GLOBAL_LOCALE) == c);
	/* A null argument asks without switching; any other returns the locale it replaces. Hence each
	   answer depends on the call before it, and the global locale is back in use before c is
	   freed. */
	CHECK(uselocale((locale_t)0) == LC_GLOBAL_LOCALE);
	CHECK(uselocale(c) == LC_GLOBAL_LOCALE);
	CHECK(uselocale((locale_t)0) == c);
	CHECK(uselocale(LC_GLOBAL_LOCALE) == c);
	CHECK(uselocale((locale_t)0) == LC_GLOBAL_LOCALE);
	freelocale(c);

	struct lconv *l = localeconv();
	CHECK_STR(l->decimal_point, ".");
	CHECK_STR(l->thousands_sep, "");
	CHECK_STR(l->grouping, "");
	CHECK_STR(l->currency_symbol, "");
	CHECK_STR(l->mon_decimal_point, "");
	CHECK_STR(l->negative_sign, "");
	/* In the C locale CHAR_MAX marks a numeric field as unspecified. */
	CHECK_EQ(l->frac_digits, CHAR_MAX);
	CHECK_EQ(l->int_n_sign_posn, CHAR_MAX);

	static const struct {
		nl_item item;
		/* Both the expected answer and the case label; the items -1 and 1000 expect an empty
		   string, not null. */
		const char *text;
	} texts[] = {
		{CODESET, "ISO-8859-1"}, {D_T_FMT, "%a %b %e %H:%M:%S %Y"}, {D_FMT, "%m/%d/%y"},
		{T_FMT, "%H:%M:%S"}, {T_FMT_AMPM, "%I:%M:%S %p"}, {AM_STR, "AM"}, {PM_STR, "PM"},
		{DAY_1, "Sunday"}, {DAY_7, "Saturday"}, {ABDAY_1, "Sun"}, {ABDAY_4, "Wed"},
		{MON_1, "January"}, {MON_12, "December"}, {ABMON_5, "May"}, {ABMON_9, "Sep"},
		{ERA, ""}, {ALT_DIGITS, ""}, {RADIXCHAR, "."}, {THOUSEP, ""}, {YESEXPR, "^[yY]"},
		{NOEXPR, "^[nN]"}, {CRNCYSTR, "-"}, {-1, ""}, {1000, ""},
	};
	for (size_t i = 0; i < sizeof texts / sizeof *texts; i++) {
		test_case(texts[i].text);
		CHECK_STR(nl_langinfo(texts[i].item), texts[i].text);
		CHECK_STR(nl_langinfo_l(texts[i].item, LC_GLOBAL_LOCALE), texts[i].text);
	}
	test_case(0);
	return test_end();
}
