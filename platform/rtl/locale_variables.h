// The locale variables that decide the regional settings, and how they follow
// a change of the system's locale while the program runs.
//
// The C library takes a program's locale from LC_ALL, LC_MONETARY,
// LC_NUMERIC and LANG as the program was started with them; a running program
// never sees its environment change. A desktop's session usually starts with
// the system's locale in LANG (and sometimes LC_*), so when the system locale
// changes, the variables that came from it are given its new values, and the
// ones the user set differently are left as they are.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rtl {

// Variable name to value, e.g. "LANG" -> "de_DE.UTF-8". An empty value is no
// value, as the C library treats it.
using LocaleVariables = std::map<std::string, std::string>;

// The variables the money categories depend on, from the process environment.
LocaleVariables processLocaleVariables();

// "NAME=value" entries as the system's locale setting lists them; an entry
// with an empty value is left out, as an unset variable. Nothing when some
// entry is not an assignment (no "=", or nothing before it): such a list is
// not the system's locale, and reading it as one would drop settings the
// system still has.
std::optional<LocaleVariables> parseLocaleAssignments(const std::vector<std::string> &assignments);

// The locales the monetary and numeric categories resolve to: LC_ALL, else
// the category's own variable, else LANG, else "C".
struct CategoryLocales {
    std::string monetary;
    std::string numeric;
    bool operator==(const CategoryLocales &) const = default;
};
CategoryLocales categoryLocales(const LocaleVariables &variables);

// The program's variables once the system's locale has become systemNow. A
// variable follows the system when the program started with the value the
// system had then (both unset counts as the same); when what the system had
// then is unknown, only the variables the program started without follow.
// LC_ALL is never part of a system locale, so a program started with it
// keeps it.
LocaleVariables followSystemLocale(const LocaleVariables &atStart,
                                   const std::optional<LocaleVariables> &systemAtStart,
                                   const LocaleVariables &systemNow);

} // namespace rtl
