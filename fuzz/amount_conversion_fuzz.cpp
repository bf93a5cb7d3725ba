// Any text the clerk can type, read by the amount conversion: it either
// fails with the conversion error naming the text, or gives the value the
// C library reads from the same number.
#include "c_library_reading.h"
#include "property_check.h"
#include "settings_from_bytes.h"

#include "rtl/amount_conversion.h"
#include "rtl/exceptions.h"

#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Parse result. For instance, "-12,5E3" with separator "," gives cText "-12.5e3": a dot separator
// and an exponent that is always written.
struct Reading {
    std::string cText;         // the same number written for the C library
    bool plainDecimal = false; // digits and at most one separator, nothing else
    // Counted from the first to the last nonzero digit of whole and fraction together. "0100.50"
    // gives "010050", indices 1 to 4, so 4. It stays 0 when every digit is zero.
    int significantDigits = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The amount grammar as the clerk's documentation gives it, written
// separately from the register's reader.
std::optional<Reading> read(std::string_view text, std::string_view separator) {
    std::size_t at = 0;
    // Only the space character counts as a blank here.
    auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    // Returns a view into text, which is empty when no digit follows.
    auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return text.substr(start, at - start);
    };
    Reading r;
    skipBlanks();
    const bool leadingBlanks = at > 0;
    bool signed_ = false;
    // A plus sign is consumed but left out of cText. Either sign clears plainDecimal.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-') r.cText += '-';
        signed_ = true;
        ++at;
    }
    const std::string_view whole = digits();
    bool separated = false;
    std::string_view fraction;
    // The separator may be several UTF-8 bytes, so it is matched as a string right after the whole
    // digits.
    if (text.substr(at).starts_with(separator)) {
        separated = true;
        at += separator.size();
        fraction = digits();
    }
    // Whole digits or a separator must be present. An empty whole becomes "0", so ".25" gives
    // "0.25e0".
    if (whole.empty() && !separated) return std::nullopt;
    r.cText += whole.empty() ? "0" : std::string(whole);
    r.cText += '.';
    r.cText += fraction;

    bool exponent = false;
    int power = 0;
    bool negativePower = false;
    // A bare E with no digits leaves power 0, so "5E" reads as "5.e0".
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        exponent = true;
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) negativePower = text[at++] == '-';
        // Digits are taken only while the exponent is under 500.
        while (at < text.size() && isDigit(text[at]) && power < 500)
            power = power * 10 + (text[at++] - '0');
    }
    // Marks the end before any trailing blanks, so that plainDecimal can exclude them.
    const std::size_t beforeTrailing = at;
    skipBlanks();
    // Rejects leftover text, including exponent digits left unread by the cap. In "1E5000", power
    // stops at 500 with a "0" left, so the text fails.
    if (at != text.size()) return std::nullopt;
    r.cText += 'e';
    if (negativePower) r.cText += '-';
    r.cText += std::to_string(power);

    r.plainDecimal = !leadingBlanks && !signed_ && !exponent && beforeTrailing == text.size();
    const std::string all = std::string(whole) + std::string(fraction);
    const auto first = all.find_first_not_of('0');
    if (first != std::string::npos)
        r.significantDigits = static_cast<int>(all.find_last_not_of('0') - first + 1);
    return r;
}

// Snapshot of the x87 control word, the x87 exception flags and the SSE MXCSR, read from the x86
// fenv_t fields of the GNU C library.
struct FloatingPointState {
    unsigned short x87Control, x87Flags;
    unsigned int sse;
    static FloatingPointState now() {
        std::fenv_t e;
        std::fegetenv(&e);
        // The mask keeps the six exception flags and drops the rest of the status word, such as
        // the stack-top field.
        return {e.__control_word, static_cast<unsigned short>(e.__status_word & 0x3f), e.__mxcsr};
    }
    bool operator==(const FloatingPointState &) const = default;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // An empty input has no byte to choose the separator from.
    if (size < 1) return 0;
    // Only the decimal separator varies; every other setting keeps its default.
    rtl::RegionalSettings settings;
    settings.decimalSeparator = fuzzing::decimalSeparatorFrom(data[0]);
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::string failure = "'" + text + "' is not a valid floating point value";

    const std::optional<Reading> reading = read(text, settings.decimalSeparator);
    const rtl::Extended libraryValue = reading ? reference::cLibraryReading(reading->cText) : rtl::Extended();
    // The text is in the grammar but the C library overflows. "1E4999" reads power 4999 and gives
    // infinity, so the register must reject it.
    const bool outOfRange = reading && libraryValue.isInfinite();

    // Flags are cleared first, so any flag that textToAmount raises shows up as a difference from
    // the snapshot.
    std::feclearexcept(FE_ALL_EXCEPT);
    const FloatingPointState before = FloatingPointState::now();
    std::optional<rtl::Extended> value;
    // Any other exception escapes uncaught and ends the run, which keeps the input.
    try {
        value = rtl::textToAmount(text, settings);
    } catch (const rtl::EConvertError &e) {
        fuzzing::require(e.Message() == failure, "the conversion error names the text", e.Message());
    }
    // Checked on both paths, after a value and after a conversion error.
    fuzzing::require(FloatingPointState::now() == before, "the floating-point environment is left as found",
                     text);

    if (!reading || outOfRange) {
        fuzzing::require(!value, "an invalid or out-of-range text fails", text);
        return 0;
    }
    fuzzing::require(value.has_value(), "a well-formed text in range gives a value", text);
    // Plain typed decimals of fewer than 20 significant digits must match the C library bit for
    // bit.
    if (reading->plainDecimal && reading->significantDigits < 20)
        fuzzing::require(reference::sameExtended(*value, libraryValue),
                         "a typed decimal reads as the C library reads it", reading->cText);
    // Below the smallest normal extended value, the C library can give a subnormal, but the
    // register must give a zero with the C result's sign. "1E-4940" must read as +0.
    if (libraryValue.magnitude() < std::numeric_limits<rtl::Extended>::min())
        fuzzing::require(*value == 0 && value->isNegative() == libraryValue.isNegative(),
                         "a value below the extended range reads as a signed zero", reading->cText);
    else
        fuzzing::require(reference::sameExtended(*value, libraryValue),
                         "a number reads as the C library reads it", reading->cText);
    return 0;
}
