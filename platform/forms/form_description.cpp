/*
 * Turns a form description's text into a tree of DescriptionObject. An "object Name: TClass" line
 * opens an object, and the lines that follow are its properties or nested objects, up to a line
 * that reads "end". Parser reads one trimmed line at a time and recurses for each nested object.
 * It counts every line, blank ones included, so the line number in each EFormDescriptionError
 * matches the text. The text must hold exactly one root object.
 */
#include "forms/form_description.h"

#include "rtl/unicode_text.h"

#include <cctype>
#include <charconv>

namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string &source) : text_(text), source_(source) {}

    DescriptionObject parseRoot() {
        std::string_view line;
        // Text made only of blank lines counts as empty as well.
        if (!nextLine(line)) fail("the description is empty");
        DescriptionObject root = parseObject(line);
        // Any non-blank line after the root's "end" fails at once, so this loop body never runs
        // twice.
        while (nextLine(line))
            fail("text after the last 'end': '" + std::string(line) + "'");
        return root;
    }

private:
    [[noreturn]] void fail(const std::string &what) const {
        // lineNo_ is the line nextLine read last; for a missing "end" that is the last line of the
        // text.
        throw EFormDescriptionError(source_, lineNo_, what);
    }

    // The next line that is not blank, trimmed.
    bool nextLine(std::string_view &line) {
        while (pos_ < text_.size()) {
            // find gives npos when no newline is left, and min turns that into the text's end, so
            // a last line without a newline is still read. For "a\nb", end is 1 and then 3, and
            // pos_ becomes 4, which stops the loop.
            const size_t end = std::min(text_.find('\n', pos_), text_.size());
            line = trim(text_.substr(pos_, end - pos_));
            pos_ = end + 1;
            ++lineNo_;
            if (!line.empty()) return true;
        }
        return false;
    }

    static std::string_view trim(std::string_view s) {
        // isspace also strips a trailing '\r', so text with CRLF line ends reads the same.
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
            s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
            s.remove_suffix(1);
        return s;
    }

    static bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    static bool isIdentifier(std::string_view s, bool dotted) {
        if (s.empty() || !isIdentStart(s.front())) return false;
        for (size_t i = 1; i < s.size(); ++i) {
            // A dot passes only between identifier parts: "Font.Name" is accepted, while "Font.",
            // "Font..Name" and "Font.2" fail.
            if (dotted && s[i] == '.' && i + 1 < s.size() && isIdentStart(s[i + 1])) continue;
            if (!isIdentChar(s[i])) return false;
        }
        return true;
    }

    DescriptionObject parseObject(std::string_view header) {
        DescriptionObject object;
        object.line = lineNo_;
        constexpr std::string_view keyword = "object ";
        // The line is already trimmed, so it must begin with exactly the lowercase keyword and one
        // space.
        if (header.substr(0, keyword.size()) != keyword)
            fail("expected 'object Name: TClass', found '" + std::string(header) + "'");
        header.remove_prefix(keyword.size());
        // The split is at the first colon, so a second colon leaves the class part invalid.
        const size_t colon = header.find(':');
        if (colon == std::string_view::npos) fail("expected 'Name: TClass' after 'object'");
        const std::string_view name = trim(header.substr(0, colon));
        const std::string_view cls = trim(header.substr(colon + 1));
        if (!isIdentifier(name, false)) fail("'" + std::string(name) + "' is not a valid component name");
        if (!isIdentifier(cls, false)) fail("'" + std::string(cls) + "' is not a valid class name");
        object.name = name;
        object.className = cls;

        std::string_view line;
        while (nextLine(line)) {
            if (line == "end") return object;
            if (line.substr(0, keyword.size()) == keyword) {
                // The nested call reads up to and including its own "end", so this loop resumes on
                // the line after it.
                object.children.push_back(parseObject(line));
                continue;
            }
            object.properties.push_back(parseProperty(line));
        }
        // Reached when the text ends inside an object; with nesting, the innermost open object is
        // the one named.
        fail("'object " + object.name + "' has no 'end'");
    }

    DescriptionProperty parseProperty(std::string_view line) {
        DescriptionProperty property;
        property.line = lineNo_;
        // The split is at the first '=', so an '=' inside a string value stays in the value.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            fail("expected 'Property = value', found '" + std::string(line) + "'");
        const std::string_view name = trim(line.substr(0, eq));
        if (!isIdentifier(name, true)) fail("'" + std::string(name) + "' is not a valid property name");
        property.name = name;
        property.value = parseValue(trim(line.substr(eq + 1)));
        return property;
    }

    DescriptionValue parseValue(std::string_view v) {
        DescriptionValue value;
        if (v.empty()) fail("a property without a value");
        // A string may begin with a quoted piece or a code: #65'bc' gives "Abc".
        if (v.front() == '\'' || v.front() == '#') {
            value.kind = DescriptionValue::Kind::String;
            value.text = parseString(v);
        } else if (v.front() == '[') {
            if (v.back() != ']') fail("a set without its closing ']'");
            value.kind = DescriptionValue::Kind::Set;
            const std::string_view inner = trim(v.substr(1, v.size() - 2));
            size_t start = 0;
            // The condition start <= size makes a trailing comma produce an empty item, which is
            // then refused. For "[a, b]", the items are "a" (comma 1) and then "b" (comma at size
            // 4), and start becomes 5, which ends the loop. For [], there are no items.
            while (!inner.empty() && start <= inner.size()) {
                const size_t comma = std::min(inner.find(',', start), inner.size());
                const std::string_view item = trim(inner.substr(start, comma - start));
                if (!isIdentifier(item, false))
                    fail("'" + std::string(item) + "' is not a valid set element");
                value.items.emplace_back(item);
                start = comma + 1;
            }
        } else if (v.front() == '-' || v.front() == '+' ||
                   std::isdigit(static_cast<unsigned char>(v.front()))) {
            value.kind = DescriptionValue::Kind::Integer;
            // from_chars does not take a leading '+', so it is skipped here; a '-' is left for
            // from_chars to read. A value beyond long long fails with out_of_range.
            const char *first = v.data() + (v.front() == '+' ? 1 : 0);
            const auto [end, ec] = std::from_chars(first, v.data() + v.size(), value.integer);
            if (ec != std::errc() || end != v.data() + v.size())
                fail("'" + std::string(v) + "' is not a valid integer");
        } else if (v.front() == '$') {
            // Hexadecimal, as a colour is often written: $00800000.
            value.kind = DescriptionValue::Kind::Integer;
            // For "$00800000" the value is 8388608. A bare "$" and a negative result are both
            // refused.
            const auto [end, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), value.integer, 16);
            if (v.size() < 2 || ec != std::errc() || end != v.data() + v.size() || value.integer < 0)
                fail("'" + std::string(v) + "' is not a valid integer");
        } else if (isIdentifier(v, false)) {
            value.kind = DescriptionValue::Kind::Identifier;
            value.text = v;
        } else {
            fail("'" + std::string(v) + "' is not a valid value");
        }
        return value;
    }

    // 'text' pieces, with '' for a quote, joined to #nnn character codes.
    std::string parseString(std::string_view v) {
        std::string out;
        size_t i = 0;
        while (i < v.size()) {
            if (v[i] == '\'') {
                ++i;
                for (;;) {
                    if (i >= v.size()) fail("a string without its closing quote");
                    if (v[i] == '\'') {
                        // Inside a quoted piece, a doubled quote stands for one quote: 'it''s'
                        // gives it's.
                        if (i + 1 < v.size() && v[i + 1] == '\'') {
                            out += '\'';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Bytes between the quotes are copied unchanged.
                    out += v[i++];
                }
            } else if (v[i] == '#') {
                ++i;
                unsigned code = 0;
                // The code is decimal; a '#' with no digits after it fails with invalid_argument.
                const auto [end, ec] = std::from_chars(v.data() + i, v.data() + v.size(), code);
                // Codes above 0x10FFFF and surrogate codes are refused, so appendUtf8 receives
                // only Unicode scalar values; #8230 adds U+2026.
                if (ec != std::errc() || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                    fail("'" + std::string(v) + "' has a bad character code");
                i = size_t(end - v.data());
                rtl::appendUtf8(out, code);
            } else {
                // Nothing may stand between pieces, not even a space: 'a' #65 fails at the space.
                fail("'" + std::string(v) + "' is not a valid string");
            }
        }
        return out;
    }

    std::string_view text_;
    const std::string &source_;
    size_t pos_ = 0;
    int lineNo_ = 0;
};

} // namespace

DescriptionObject parseFormDescription(std::string_view text, const std::string &sourceName) {
    // The parser is a temporary that lives for this whole statement, so its views into text and
    // sourceName stay valid while it parses.
    return Parser(text, sourceName).parseRoot();
}
