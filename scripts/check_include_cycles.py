#!/usr/bin/env python3
"""Fails, naming them, when units include each other in a circle.

A unit is NAME.h together with NAME.cpp (or NAME.c) in the same folder; a
header or a source file alone is a unit of its own. A unit uses another when
its header or its source file includes the other's header. Quoted includes
are looked up beside the including file, then under each folder given (the
tree's include roots). Every elementary cycle is listed, up to a limit.

    python3 scripts/check_include_cycles.py [FOLDER...]   # default: platform src
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = (".h", ".cpp", ".c")
MAX_LISTED = 100


def files_under(folders):
    for folder in folders:
        for dirpath, _, names in os.walk(folder):
            for name in sorted(names):
                if name.endswith(SOURCES):
                    yield os.path.normpath(os.path.join(dirpath, name))


def unit_of(path):
    return os.path.splitext(path)[0]


def resolve(include, including, roots, known):
    for base in [os.path.dirname(including)] + roots:
        candidate = os.path.normpath(os.path.join(base, include))
        if candidate in known:
            return candidate
    return None


def include_graph(folders):
    files = set(files_under(folders))
    graph = {}
    for path in sorted(files):
        uses = graph.setdefault(unit_of(path), set())
        with open(path, encoding="utf-8", errors="replace") as source:
            for include in INCLUDE.findall(source.read()):
                header = resolve(include, path, folders, files)
                if header and unit_of(header) != unit_of(path):
                    uses.add(unit_of(header))
                elif header and path.endswith(".h") and header == path:
                    uses.add(unit_of(path))
    return graph


def strongly_connected(graph):
    """Tarjan's components, iteratively."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = counter
                    counter += 1
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(sorted(graph.get(successor, ())))))
                    advanced = True
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def elementary_cycles(graph, component, limit):
    """Each cycle once, starting from its least member (the order of sorting)."""
    members = set(component)
    cycles = []
    for start in component:
        allowed = {m for m in members if m >= start}
        path, blocked = [start], {start}

        def walk(node):
            for successor in sorted(graph.get(node, ())):
                if len(cycles) >= limit:
                    return
                if successor == start:
                    cycles.append(path + [start])
                elif successor in allowed and successor not in blocked:
                    path.append(successor)
                    blocked.add(successor)
                    walk(successor)
                    blocked.discard(successor)
                    path.pop()

        walk(start)
    return cycles


def main(argv):
    folders = [os.path.normpath(f) for f in (argv[1:] or ["platform", "src"])]
    graph = include_graph(folders)
    cycles = []
    for component in strongly_connected(graph):
        if len(component) > 1 or component[0] in graph.get(component[0], ()):
            cycles += elementary_cycles(graph, component, MAX_LISTED + 1 - len(cycles))
    if not cycles:
        print("include cycles: none among %d units under %s" % (len(graph), " ".join(folders)))
        return 0
    for cycle in cycles[:MAX_LISTED]:
        print("include cycle: " + " -> ".join(cycle), file=sys.stderr)
    more = "more than %d" % MAX_LISTED if len(cycles) > MAX_LISTED else "%d" % len(cycles)
    print("FAIL: %s include cycles between units; a unit may not reach itself" % more, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
