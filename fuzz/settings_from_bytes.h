// Regional settings picked by fuzz input bytes, among symbols and separators
// of one to three UTF-8 bytes, some of them alike, and placements and forms
// beyond the last one that counts.
#pragma once

#include "rtl/extended.h"
#include "rtl/regional_settings.h"

#include <cstdint>
#include <iterator>

namespace fuzzing {

inline const char *const symbols[] = {"", "$", "\u20ac", "K\u010d", "CHF", "R$", "kr.", "-", "(", " "};
inline const char *const thousandsSeparators[] = {",", ".", " ", "\u00a0", "'", "\u202f"};
inline const char *const decimalSeparators[] = {".", ",", "\u066b", "'"};

template <class Table> const char *pick(const Table &table, std::uint8_t byte) {
    return table[byte % std::size(table)];
}

inline std::string decimalSeparatorFrom(std::uint8_t byte) {
    return pick(decimalSeparators, byte);
}

// Takes five bytes.
inline rtl::RegionalSettings settingsFrom(const std::uint8_t *bytes) {
    rtl::RegionalSettings s;
    s.currencyPlacement = bytes[0] % 6;
    s.negativeCurrencyForm = bytes[1] % 18;
    s.currencySymbol = pick(symbols, bytes[2]);
    s.thousandsSeparator = pick(thousandsSeparators, bytes[3]);
    s.decimalSeparator = pick(decimalSeparators, bytes[4]);
    return s;
}

// Takes ten bytes, laid out as the x87 stores an extended value: the
// significand's eight bytes, lowest first, then the sign and exponent's two.
inline rtl::Extended extendedFrom(const std::uint8_t *bytes) {
    rtl::ExtendedBits bits{0, 0};
    for (int i = 7; i >= 0; --i)
        bits.significand = bits.significand << 8 | bytes[i];
    bits.signAndExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    return rtl::fromBits(bits);
}

} // namespace fuzzing
