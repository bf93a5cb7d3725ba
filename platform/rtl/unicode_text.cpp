/*
 * Decodes UTF-8 strictly, one character at a time, through decodeAt, and every reader here builds
 * on it: validation, the one-character tests, control removal, direction closing and the
 * right-to-left search all walk the text with it. appendUtf8 and utf8FromUtf16 go the other way,
 * encoding. Character classes come from fixed code-point tables, searched linearly or, for format
 * characters, by binary search over sorted ranges, so no locale state is consulted. onlyCharacter
 * dereferences the decode unchecked, so its text must already have passed isOneCharacter.
 */
#include "rtl/unicode_text.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace rtl {
namespace {

// A decoded code point and the number of bytes it took, which callers add to step to the next
// character.
struct Decoded {
    char32_t code;
    std::size_t length;
};

// The character starting at text[at], or nothing where the bytes there are
// not one well-formed sequence.
std::optional<Decoded> decodeAt(std::string_view text, std::size_t at) {
    // Needs at below text.size(): the loops stop at the end and isOneCharacter refuses empty text
    // before calling.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length;
    char32_t code;
    if (lead < 0x80) {
        return Decoded{lead, 1};
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before any continuation byte is read.
    if (text.size() - at < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[at + i]);
        if ((c & 0xc0) != 0x80) return std::nullopt;
        code = (code << 6) | (c & 0x3f);
    }
    // Indexed by length, the lowest code that needs that many bytes: E0 80 80 decodes to 0, below
    // 0x800, so it is overlong and refused; F4 90 80 80 gives 0x110000 and ED A0 80 gives
    // surrogate 0xD800, both refused.
    static constexpr char32_t lowestOf[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < lowestOf[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return std::nullopt;
    return Decoded{code, length};
}

// Unicode's format characters (general category Cf), first and last of each
// run, in order.
struct Range {
    char32_t first, last;
};
// Sorted and non-overlapping, which the binary search in isControlOrFormat depends on.
constexpr Range formatCharacters[] = {
    {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},
    {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
    {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
};

// Blocks of the scripts written from right to left.
constexpr Range rightToLeftBlocks[] = {
    {0x0590, 0x08ff}, {0xfb1d, 0xfdff}, {0xfe70, 0xfeff}, {0x10800, 0x10fff}, {0x1e800, 0x1efff},
};

// The marks and controls that make what follows them right to left: the
// right-to-left mark, embedding, override and isolate.
constexpr char32_t rightToLeftControls[] = {0x200f, 0x202b, 0x202e, 0x2067};

// The characters that open and close a direction of their own.
constexpr char32_t leftToRightEmbedding = 0x202a, popDirectionalFormatting = 0x202c,
                   rightToLeftOverride = 0x202e;
constexpr char32_t leftToRightIsolate = 0x2066, firstStrongIsolate = 0x2068, popDirectionalIsolate = 0x2069;

// Unicode's common number separators and the Arabic number separators.
constexpr char32_t numberSeparators[] = {0x002c, 0x002e, 0x002f, 0x003a, 0x00a0, 0x060c,
                                         0x066b, 0x066c, 0x202f, 0x2044, 0xfe50, 0xfe52,
                                         0xfe55, 0xff0c, 0xff0e, 0xff0f, 0xff1a};

} // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = decodeAt(text, at);
        if (!decoded) return false;
        at += decoded->length;
    }
    return true;
}

bool isOneCharacter(std::string_view text) {
    if (text.empty()) return false;
    const auto decoded = decodeAt(text, 0);
    return decoded && decoded->length == text.size();
}

char32_t onlyCharacter(std::string_view text) {
    return decodeAt(text, 0)->code;
}

bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

bool isControlOrFormat(char32_t code) {
    if (isControl(code)) return true;
    // upper_bound finds the first range starting above code, so only the range before it can hold
    // code: 0x2065 lands before {0x2066}, and the previous range ends at 0x2064, giving false.
    const auto after = std::upper_bound(std::begin(formatCharacters), std::end(formatCharacters), code,
                                        [](char32_t c, const Range &r) { return c < r.first; });
    return after != std::begin(formatCharacters) && code <= std::prev(after)->last;
}

bool hasRightToLeftCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = decodeAt(text, at);
        // Malformed text ends the search with false, even if a right-to-left character follows.
        if (!decoded) return false;
        for (const Range &block : rightToLeftBlocks)
            if (decoded->code >= block.first && decoded->code <= block.last) return true;
        if (std::find(std::begin(rightToLeftControls), std::end(rightToLeftControls), decoded->code) !=
            std::end(rightToLeftControls))
            return true;
        at += decoded->length;
    }
    return false;
}

bool keepsNumberTogether(std::string_view separator) {
    // An empty separator, a locale that does not group, puts nothing between digits.
    if (separator.empty()) return true;
    if (!isOneCharacter(separator)) return false;
    return std::find(std::begin(numberSeparators), std::end(numberSeparators), onlyCharacter(separator)) !=
           std::end(numberSeparators);
}

std::string withoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = decodeAt(text, at);
        // An undecodable byte is skipped singly and dropped like a control, so the result holds
        // only well-formed characters.
        const std::size_t length = decoded ? decoded->length : 1;
        if (decoded && !isControl(decoded->code)) kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

std::string withDirectionsClosed(std::string_view text) {
    // What is open, innermost last: true for an isolate, false for an
    // embedding or override. A closer with nothing of its kind open does
    // nothing, as in the bidirectional algorithm.
    std::vector<bool> open;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = decodeAt(text, at);
        // Stops at malformed bytes; only what was opened before them gets closed.
        if (!decoded) break;
        at += decoded->length;
        const char32_t code = decoded->code;
        // 0x202a to 0x202e without 0x202c: the two embeddings and two overrides.
        if (code >= leftToRightEmbedding && code <= rightToLeftOverride && code != popDirectionalFormatting) {
            open.push_back(false);
        } else if (code >= leftToRightIsolate && code <= firstStrongIsolate) {
            open.push_back(true);
        } else if (code == popDirectionalFormatting) {
            if (!open.empty() && !open.back()) open.pop_back();
        } else if (code == popDirectionalIsolate) {
            // A pop isolate with no isolate open is ignored; otherwise it also closes every
            // embedding opened inside the innermost isolate, so [isolate, embedding] becomes
            // empty.
            if (std::find(open.begin(), open.end(), true) == open.end()) continue;
            while (!open.back())
                open.pop_back();
            open.pop_back();
        }
    }
    std::string closed(text);
    // Closers go innermost first: text that opens an isolate and then an override ends with
    // U+202C, then U+2069.
    for (auto isolate = open.rbegin(); isolate != open.rend(); ++isolate)
        closed += *isolate ? "\u2069" : "\u202c";
    return closed;
}

// Takes code below 0x110000; larger codes would overflow the four-byte lead.
void appendUtf8(std::string &out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

std::optional<std::string> utf8FromUtf16(std::u16string_view text) {
    std::string out;
    // Three bytes per UTF-16 unit covers every case, since a surrogate pair's two units need only
    // four bytes.
    out.reserve(text.size() * 3);
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t code = text[at];
        // A low surrogate reached here has no high surrogate before it.
        if (code >= 0xdc00 && code <= 0xdfff) return std::nullopt;
        if (code >= 0xd800 && code <= 0xdbff) {
            if (at + 1 == text.size() || text[at + 1] < 0xdc00 || text[at + 1] > 0xdfff) return std::nullopt;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xd800) << 10) + (text[++at] - 0xdc00);
        }
        appendUtf8(out, code);
    }
    return out;
}

} // namespace rtl
