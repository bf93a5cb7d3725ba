/*
 * Each method checks one DescriptionProperty's value against the kind and range that property
 * needs, then either returns the value or throws EFormDescriptionError through fail, naming the
 * source and the property's own line. The typed readers build on one another: boolean and expect
 * read through identifier, and color through integer or identifier. geometry and fontProperty
 * return false for names they don't handle, so a caller can offer a property to each in turn and
 * call unknownProperty when none takes it.
 */
#include "forms/description_reader.h"

#include <cstdint>

void DescriptionReader::fail(int line, const std::string &what) const {
    throw EFormDescriptionError(source_, line, what);
}

void DescriptionReader::unknownProperty(const DescriptionObject &o, const DescriptionProperty &p) const {
    fail(p.line, "unknown property '" + p.name + "' of " + o.name + ": " + o.className);
}

long long DescriptionReader::integer(const DescriptionProperty &p, long long lo, long long hi) const {
    // The kind is checked before the range, so a string given for a number is refused as the wrong
    // kind rather than as out of range.
    if (p.value.kind != DescriptionValue::Kind::Integer) fail(p.line, "'" + p.name + "' takes an integer");
    if (p.value.integer < lo || p.value.integer > hi)
        fail(p.line, "'" + p.name + "' = " + std::to_string(p.value.integer) + " is out of range");
    return p.value.integer;
}

const std::string &DescriptionReader::string(const DescriptionProperty &p) const {
    if (p.value.kind != DescriptionValue::Kind::String) fail(p.line, "'" + p.name + "' takes a string");
    return p.value.text;
}

const std::string &DescriptionReader::identifier(const DescriptionProperty &p) const {
    if (p.value.kind != DescriptionValue::Kind::Identifier)
        fail(p.line, "'" + p.name + "' takes an identifier");
    return p.value.text;
}

bool DescriptionReader::boolean(const DescriptionProperty &p) const {
    const std::string &v = identifier(p);
    if (v == "True") return true;
    if (v == "False") return false;
    // Only the exact spellings True and False are accepted; true or FALSE are refused.
    fail(p.line, "'" + v + "' is not a valid value for '" + p.name + "'");
}

void DescriptionReader::expect(const DescriptionProperty &p,
                               std::initializer_list<const char *> allowed) const {
    const std::string &v = identifier(p);
    // The comparison is exact and case-sensitive, and the value is only checked, never returned.
    for (const char *a : allowed)
        if (v == a) return;
    fail(p.line, "'" + v + "' is not a supported value for '" + p.name + "'");
}

// A number is the colour's stored value, written as an unsigned or a signed
// 32-bit integer (a desktop colour, with its top bit set, is negative then).
TColor DescriptionReader::color(const DescriptionProperty &p) const {
    if (p.value.kind == DescriptionValue::Kind::Integer)
        return TColor(std::uint32_t(integer(p, -0x80000000LL, 0xFFFFFFFFLL)));
    const auto c = colorByName(identifier(p));
    if (!c) fail(p.line, "'" + p.value.text + "' is not a known colour");
    return *c;
}

TNotifyEvent DescriptionReader::handler(const DescriptionProperty &p) const {
    const std::string &name = identifier(p);
    // When two entries share a name, the first one in the list wins.
    for (const auto &[n, h] : handlers_)
        if (n == name) return h;
    fail(p.line, "the handler '" + name + "' is not a published method");
}

bool DescriptionReader::geometry(const DescriptionProperty &p, DescriptionBounds &b) const {
    // lim is 1048576, so Left and Top run from -lim to lim, while Width and Height run only from 0
    // to lim.
    constexpr long long lim = 1 << 20;
    if (p.name == "Left")
        b.left = int(integer(p, -lim, lim));
    else if (p.name == "Top")
        b.top = int(integer(p, -lim, lim));
    else if (p.name == "Width")
        b.width = int(integer(p, 0, lim));
    else if (p.name == "Height")
        b.height = int(integer(p, 0, lim));
    else
        return false;
    return true;
}

bool DescriptionReader::fontProperty(const DescriptionProperty &p, TFont &font) const {
    if (p.name == "Font.Charset")
        expect(p, {"DEFAULT_CHARSET", "ANSI_CHARSET"});
    else if (p.name == "Font.Color")
        font.color = color(p);
    else if (p.name == "Font.Height")
        font.height = int(integer(p, -1000, 1000));
    else if (p.name == "Font.Name")
        font.name = string(p);
    else if (p.name == "Font.Style") {
        if (p.value.kind != DescriptionValue::Kind::Set) fail(p.line, "'Font.Style' takes a set");
        // Bold is cleared first, so the set replaces the earlier style: [] leaves bold off,
        // [fsBold] turns it on, and any other element is refused.
        font.bold = false;
        for (const std::string &s : p.value.items) {
            if (s == "fsBold")
                font.bold = true;
            else
                fail(p.line, "'" + s + "' is not a supported font style");
        }
    } else
        return false;
    return true;
}
