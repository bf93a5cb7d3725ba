/*
 * Splits an amount's text into sign, integer digits, fraction digits and exponent without
 * arithmetic on the digits, reading left to right with a Reader cursor. The digit fields are views
 * into the text, valid only while it lives. Anything left after the trailing blanks fails the
 * whole text.
 */
#include "rtl/amount_grammar.h"

namespace rtl {
namespace {

// The exponent stops taking digits once it reaches this; a digit after that
// point is left over and spoils the text.
constexpr int exponentDigitsStop = 500;

bool isDigit(char c) {
    // In unsigned char, a character below '0' wraps to a large value, so one comparison checks
    // both ends; '/' gives 255.
    return static_cast<unsigned char>(c - '0') < 10;
}

class Reader {
public:
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool atEnd() const { return at_ == end_; }
    bool take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    // An empty separator never matches, so no fraction can be read with it.
    bool take(std::string_view word) {
        if (word.empty() || static_cast<std::size_t>(end_ - at_) < word.size() ||
            std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }
    bool nextIsDigit() const { return at_ != end_ && isDigit(*at_); }
    // Only after nextIsDigit() has returned true.
    int takeDigit() { return *at_++ - '0'; }
    std::string_view takeDigits() {
        const char *start = at_;
        while (at_ != end_ && isDigit(*at_))
            ++at_;
        return {start, static_cast<std::size_t>(at_ - start)};
    }
    void skipBlanks() {
        while (at_ != end_ && *at_ == ' ')
            ++at_;
    }

private:
    const char *at_;
    const char *end_;
};

} // namespace

std::optional<ScannedAmount> scanAmount(std::string_view text, std::string_view decimalSeparator) {
    Reader in(text);
    ScannedAmount amount;
    in.skipBlanks();
    if (in.take('-'))
        amount.negative = true;
    else
        in.take('+');

    amount.integerDigits = in.takeDigits();
    const bool separator = in.take(decimalSeparator);
    if (separator) amount.fractionDigits = in.takeDigits();
    // A sign with no digits fails, as "-" does, while "5." and ".5" pass.
    if (amount.integerDigits.empty() && !separator) return std::nullopt;

    // An "E" with no digits after it is taken with exponent 0, as in "5E".
    if (in.take('E') || in.take('e')) {
        bool negativeExponent = false;
        if (in.take('-'))
            negativeExponent = true;
        else
            in.take('+');
        // While the exponent is below 500 one more digit takes it to at most 4999; any later digit
        // stays unread and fails the end check, as in "1E5000".
        while (amount.exponent < exponentDigitsStop && in.nextIsDigit())
            amount.exponent = amount.exponent * 10 + in.takeDigit();
        if (negativeExponent) amount.exponent = -amount.exponent;
    }

    in.skipBlanks();
    if (!in.atEnd()) return std::nullopt;
    return amount;
}

} // namespace rtl
