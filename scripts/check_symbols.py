#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the built object files of src/ call each other in a cycle, or against the layers.

An include that points up can be avoided while a call still goes up: a function declared in
a header of one folder may be defined in a file of another. This check reads what each object
file defines and what it uses (nm), maps every use to the source file that defines it, and
fails when
- source files form a cycle of uses (a.cpp uses b.cpp and b.cpp, directly or through others,
  uses a.cpp), naming the files of the cycle and a symbol on each step;
- a file uses a symbol defined in a folder (or a room of ui/) of a higher layer, or sideways
  in another folder of its own layer: the same order as the includes, from
  scripts/check_layers.cmake.

Only definitions that belong to one file count: strong text symbols (T) and the strong data
symbols (D, B, R) of the namespace tabulark. Inline functions and template instantiations
(weak) and Qt's generated files (moc, resources) are left out.

Run: check_symbols.py --source-dir <dir> --cmake <cmake> <object files or ;-lists of them>
"""

import argparse
import os
import re
import subprocess
import sys
from collections import defaultdict

DEFINING = set("TDBR")


def source_of(obj):
    """The source file under src/ an object file was compiled from, or None (generated files)."""
    path = os.path.normpath(obj).replace(os.sep, "/")
    match = re.search(r"\.dir/(src/.+)\.o(bj)?$", path)
    if match is None or "_autogen/" in path:
        return None
    return match.group(1)


def folder_of(source):
    """The layer folder of src/<source>: its top folder, or ui/<room> for a room of ui/."""
    parts = source.split("/")[1:]  # without "src"
    if parts[0] == "ui" and len(parts) > 2:
        return "ui/" + parts[1]
    return parts[0]


def ranks(cmake, source_dir):
    result = subprocess.run(
        [cmake, "-DSRC=" + source_dir, "-DPRINT_RANKS=ON", "-P", os.path.join(source_dir, "scripts/check_layers.cmake")],
        capture_output=True, text=True, check=True)
    found = {}
    for line in (result.stdout + result.stderr).splitlines():
        match = re.match(r"^rank (\d+) (\S+)$", line.strip())
        if match:
            found[match.group(2)] = int(match.group(1))
    if not found:
        sys.exit("check_symbols: scripts/check_layers.cmake gave no ranks")
    return found


def symbols(obj):
    """(defined, used): the symbols the object file defines, with their type, and those it uses."""
    out = subprocess.run(["nm", "-P", obj], capture_output=True, text=True, check=True).stdout
    defined, used = {}, set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            used.add(name)
        elif kind in DEFINING:
            defined[name] = kind
    return defined, used


def demangle(names):
    names = sorted(names)
    if not names:
        return {}
    out = subprocess.run(["c++filt"], input="\n".join(names) + "\n", capture_output=True, text=True,
                         check=True).stdout.splitlines()
    return dict(zip(names, out))


def ours(plain):
    for prefix in ("tabulark::", "vtable for tabulark::", "typeinfo for tabulark::", "typeinfo name for tabulark::"):
        if plain.startswith(prefix):
            return True
    return False


def strongly_connected(graph):
    """Tarjan's strongly connected components of the graph {node: {successor: symbol}}."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for succ in sorted(graph.get(node, {})):
            if succ not in index:
                visit(succ)
                low[node] = min(low[node], low[succ])
            elif succ in on_stack:
                low[node] = min(low[node], index[succ])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            components.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return components


def a_cycle(graph, component):
    """One cycle through the first file of a strongly connected component, as a list of files."""
    members = set(component)
    start = component[0]
    came_from = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for succ in sorted(graph.get(node, {})):
            if succ not in members:
                continue
            if succ == start:
                path = [node]
                while came_from[path[-1]] is not None:
                    path.append(came_from[path[-1]])
                return list(reversed(path)) + [start]
            if succ not in came_from:
                came_from[succ] = node
                queue.append(succ)
    return component + [start]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("objects", nargs="+")
    args = parser.parse_args()

    objects = [o for arg in args.objects for o in arg.split(";") if o]
    rank = ranks(args.cmake, os.path.abspath(args.source_dir))

    defined_by = {}  # symbol -> source file
    kinds = {}
    uses = {}  # source file -> used symbols
    for obj in objects:
        source = source_of(obj)
        if source is None:
            continue
        defined, used = symbols(obj)
        for name, kind in defined.items():
            defined_by[name] = source
            kinds[name] = kind
        uses[source] = used
    if not uses:
        sys.exit("check_symbols: no object file of src/ among the arguments")

    plain = demangle(defined_by)
    # Text is ours wherever it is defined in src/; data only in the program's namespace.
    defined_by = {name: source for name, source in defined_by.items() if kinds[name] == "T" or ours(plain[name])}
    graph = defaultdict(dict)  # file -> {file it uses: a symbol it uses there}
    for source, used in uses.items():
        graph[source] = {}
        for name in sorted(used):
            target = defined_by.get(name)
            if target is None or target == source:
                continue
            graph[source].setdefault(target, plain[name])

    faults = []
    for component in strongly_connected(graph):
        if len(component) < 2:
            continue
        cycle = a_cycle(graph, component)
        steps = [cycle[0]]
        for a, b in zip(cycle, cycle[1:]):
            steps.append(f"  uses {graph[a][b]}\n    in {b}")
        faults.append("files that use each other in a cycle:\n    " + "\n".join(steps))

    for source in sorted(graph):
        here = folder_of(source)
        for target, symbol in sorted(graph[source].items()):
            there = folder_of(target)
            if here == there:
                continue
            if here not in rank or there not in rank:
                faults.append(f"{source} uses {symbol} of {target}: a folder with no layer")
            elif rank[there] > rank[here]:
                faults.append(f"{source} uses {symbol} of {target}: points up")
            elif rank[there] == rank[here]:
                faults.append(f"{source} uses {symbol} of {target}: points sideways")

    if faults:
        print("Uses between the object files against the layers:")
        for fault in faults:
            print("  " + fault)
        return 1
    print(f"{len(uses)} object files, {sum(len(t) for t in graph.values())} pairs of files with uses between them: "
          "no cycle, every use points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
