/*
 * Gathers locale variables from the environment or from a system list of assignments, resolves the
 * monetary and numeric locales with the C library's precedence, and moves the program's variables
 * to a new system locale. Empty values count as unset everywhere, so valueOf is the one test for
 * presence.
 */
#include "rtl/locale_variables.h"

#include <cstdlib>

namespace rtl {
namespace {

constexpr const char *moneyVariables[] = {"LC_ALL", "LC_MONETARY", "LC_NUMERIC", "LANG"};
constexpr const char *systemVariables[] = {"LC_MONETARY", "LC_NUMERIC", "LANG"};

std::optional<std::string> valueOf(const LocaleVariables &variables, const std::string &name) {
    const auto it = variables.find(name);
    if (it == variables.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

std::string resolve(const LocaleVariables &variables, const char *category) {
    if (auto all = valueOf(variables, "LC_ALL")) return *all;
    if (auto own = valueOf(variables, category)) return *own;
    if (auto lang = valueOf(variables, "LANG")) return *lang;
    return "C";
}

} // namespace

LocaleVariables processLocaleVariables() {
    LocaleVariables variables;
    for (const char *name : moneyVariables) {
        const char *value = std::getenv(name);
        if (value && *value) variables[name] = value;
    }
    return variables;
}

std::optional<LocaleVariables> parseLocaleAssignments(const std::vector<std::string> &assignments) {
    LocaleVariables variables;
    for (const std::string &entry : assignments) {
        const auto equals = entry.find('=');
        if (equals == std::string::npos || equals == 0) return std::nullopt;
        // An empty value is skipped like an unset variable, and a later nonempty duplicate
        // overwrites an earlier one.
        if (equals + 1 == entry.size()) continue;
        variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    return variables;
}

CategoryLocales categoryLocales(const LocaleVariables &variables) {
    return {resolve(variables, "LC_MONETARY"), resolve(variables, "LC_NUMERIC")};
}

LocaleVariables followSystemLocale(const LocaleVariables &atStart,
                                   const std::optional<LocaleVariables> &systemAtStart,
                                   const LocaleVariables &systemNow) {
    LocaleVariables result = atStart;
    for (const char *name : systemVariables) {
        const auto started = valueOf(atStart, name);
        // With a known start, a variable follows when the program's value equals the system's,
        // both unset included; with an unknown start, only unset ones follow. For example, LANG
        // started as de_DE with the system at de_DE, and the system now at fr_FR, gives
        // LANG=fr_FR; if the system now lacks LANG, it is erased.
        const bool follows = systemAtStart ? started == valueOf(*systemAtStart, name) : !started;
        if (!follows) continue;
        if (auto now = valueOf(systemNow, name))
            result[name] = *now;
        else
            result.erase(name);
    }
    return result;
}

} // namespace rtl
