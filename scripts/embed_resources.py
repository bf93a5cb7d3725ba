#!/usr/bin/env python3
"""Makes the source that carries a web program's resources in itself, at
build time: each file's bytes under its resource name, looked up by
web::programResource (platform/web/program_resources.h).

    embed_resources.py OUTPUT.cpp NAME=FILE...
"""
import sys


def main():
    output, entries = sys.argv[1], sys.argv[2:]
    lines = [
        "// Made at build time by scripts/embed_resources.py; do not edit.",
        '#include "web/program_resources.h"',
        "",
        "#include <string_view>",
        "",
        "namespace web {",
        "namespace {",
        "",
    ]
    names = []
    for index, entry in enumerate(entries):
        name, path = entry.split("=", 1)
        with open(path, "rb") as f:
            data = f.read()
        names.append((name, index, len(data)))
        lines.append("// %s" % path)
        lines.append("constexpr unsigned char resource%d[] = {" % index)
        for start in range(0, len(data), 16):
            lines.append("    " + ", ".join(str(b) for b in data[start:start + 16]) + ",")
        lines.append("    0};")
        lines.append("")
    lines += [
        "} // namespace",
        "",
        "std::optional<std::string> programResource(const std::string &name) {",
    ]
    for name, index, size in names:
        lines.append('    if (name == "%s") return std::string(reinterpret_cast<const char *>(resource%d), %d);'
                     % (name, index, size))
    lines += [
        "    return std::nullopt;",
        "}",
        "",
        "} // namespace web",
        "",
    ]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
