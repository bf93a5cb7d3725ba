#!/usr/bin/env python3
"""Makes the table of each region's currency at build time, from the Unicode
CLDR's supplemental data as Debian ships it (unicode-cldr-core), so that the
browser build knows which currency a region pays in without a table kept by
hand.

    region_currencies.py SUPPLEMENTAL_DATA.xml OUTPUT.cpp

A region's currency is the first one its entry lists that is still in use
(no end date) and is legal tender; CLDR lists a region's currencies in its
order of preference. Regions with none (Antarctica, the unknown region) are
left out.
"""
import sys
import xml.etree.ElementTree as ElementTree


def region_currencies(root):
    table = {}
    for region in root.iter("region"):
        code = region.get("iso3166")
        if not code or code in table:
            continue
        for currency in region.findall("currency"):
            if currency.get("to") is None and currency.get("tender", "true") != "false":
                table[code] = currency.get("iso4217")
                break
    return table


def check(code, length, what):
    if len(code) != length or not code.isascii() or not code.isupper() or not code.isalnum():
        raise ValueError("odd %s code %r in the CLDR data" % (what, code))


def main():
    source, output = sys.argv[1], sys.argv[2]
    root = ElementTree.parse(source).getroot()
    data = root.find("currencyData")
    if data is None:
        raise ValueError("%s has no currencyData" % source)
    table = region_currencies(data)
    if "US" not in table or "DE" not in table:
        raise ValueError("%s names no currency for the United States or Germany" % source)
    lines = [
        "// Made at build time by scripts/region_currencies.py from",
        "// %s; do not edit." % source,
        '#include "rtl/region_currency.h"',
        "",
        "#include <algorithm>",
        "#include <iterator>",
        "",
        "namespace rtl {",
        "namespace {",
        "",
        "struct RegionCurrency {",
        "    char region[4];",
        "    char currency[4];",
        "};",
        "",
        "// Sorted by region.",
        "constexpr RegionCurrency regionCurrencies[] = {",
    ]
    for region in sorted(table):
        check(region, 2 if region.isalpha() else 3, "region")
        check(table[region], 3, "currency")
        lines.append('    {"%s", "%s"},' % (region, table[region]))
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "std::string_view currencyOfRegion(std::string_view region) {",
        "    const auto found = std::lower_bound(std::begin(regionCurrencies), std::end(regionCurrencies), region,",
        "                                        [](const RegionCurrency &entry, std::string_view code) {",
        "                                            return std::string_view(entry.region) < code;",
        "                                        });",
        "    if (found == std::end(regionCurrencies) || std::string_view(found->region) != region) return {};",
        "    return found->currency;",
        "}",
        "",
        "} // namespace rtl",
        "",
    ]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
