#!/usr/bin/env python3
"""Lists the loops through the windows in the include graph of src/ that do not pass through Program.

A source file and the header it includes first (its own header) are one node; app/program is left out, since the
windows meet there. A loop counts when one of its nodes is a window (it has a .ui design). Prints each loop and
exits 1 when there is one. Usage: tools/include_loops.py [src]"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
files = {p.relative_to(root).as_posix(): p for p in root.rglob("*") if p.suffix in (".h", ".cpp")}


def includes(name):
    text = files[name].read_text(errors="replace")
    found = []
    for target in include.findall(text):
        if target in files:
            found.append(target)
        else:
            local = (pathlib.PurePosixPath(name).parent / target).as_posix()
            if local in files:
                found.append(local)
    return found


def node(name):
    stem = name.rsplit(".", 1)[0]
    if name.endswith(".cpp") and stem + ".h" not in files:
        first = includes(name)
        if first:
            return first[0].rsplit(".", 1)[0]
    return stem


graph = {}
for name in files:
    source = node(name)
    graph.setdefault(source, set())
    for target in includes(name):
        target = node(target)
        if target != source:
            graph[source].add(target)
graph.pop("app/program", None)
for targets in graph.values():
    targets.discard("app/program")

# Tarjan's strongly connected components.
index, low, stack, on_stack, loops = {}, {}, [], set(), []
sys.setrecursionlimit(10000)


def visit(v):
    index[v] = low[v] = len(index)
    stack.append(v)
    on_stack.add(v)
    for w in graph.get(v, ()):
        if w not in index:
            visit(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        component = []
        while True:
            w = stack.pop()
            on_stack.discard(w)
            component.append(w)
            if w == v:
                break
        if len(component) > 1:
            loops.append(sorted(component))


for v in sorted(graph):
    if v not in index:
        visit(v)
windows = {name.rsplit(".", 1)[0] for name in (p.relative_to(root).as_posix() for p in root.rglob("*.ui"))}
loops = [loop for loop in loops if windows.intersection(loop)]
for loop in loops:
    print(f"loop of {len(loop)}: " + " ".join(loop))
sys.exit(1 if loops else 0)
