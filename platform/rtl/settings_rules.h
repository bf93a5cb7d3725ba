// The rules every platform's locale reader applies to what the platform
// reports, so that odd locale data is refused alike everywhere.
#pragma once

#include "rtl/regional_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// The symbol as it is drawn: whole, its marks and format characters
// included, since they order its own text (ar-SA's ends in a right-to-left
// mark). Controls are no part of any text drawn on one line and are left
// out; an embedding, override or isolate it leaves open is closed at its
// end, so that it cannot reorder the amount's digits. A text that is not
// well-formed UTF-8 would be drawn as replacement marks, so it cannot be
// read at all (nothing).
std::optional<std::string> drawableSymbol(std::string_view utf8);

// Takes the two separators as the platform reports them (UTF-8; nothing
// where unreadable). Each is one character, or takes its default. A pair
// that could be misread, because one is confusable or both are the same, is
// replaced by the default pair as a whole, so that neither default can
// collide with the other's locale value. A locale without a thousands
// separator whose decimal separator is the default thousands separator
// (pt_PT, bg_BG and others: "1234,50") shows its amounts ungrouped.
void takeSeparators(const std::optional<std::string> &thousands, const std::optional<std::string> &decimal,
                    RegionalSettings &settings);

} // namespace rtl
