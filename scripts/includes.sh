#!/usr/bin/env bash
# Prints every circle of #include "..." among the files of src/ and tools/ and
# exits non-zero when there is one. A .cpp and the .h of the same name count as
# one unit, so a header that reaches back to a file including it is a circle.
# Also fails on a file of a library in src/ that includes one of a library
# listed after its own in src/CMakeLists.txt (the libraries from the bottom up).
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PY'
import os, re, sys

roots = ["src", "tools"]
search = ["src", "tools", "tests"]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

def unit(path):
    return os.path.splitext(path)[0]

files = []
for root in roots:
    for folder, _, names in os.walk(root):
        files += [os.path.join(folder, n) for n in sorted(names)
                  if n.endswith((".h", ".cpp"))]
known = set(files)

def resolve(src, name):
    for base in [os.path.dirname(src)] + search:
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            return path
    return None

with open("src/CMakeLists.txt", encoding="utf-8") as text:
    order = re.findall(r"^\s*add_subdirectory\((\w+)\)", text.read(), re.M)
rank = {name: i for i, name in enumerate(order)}

def library(path):
    parts = path.split(os.sep)
    return parts[1] if parts[0] == "src" and len(parts) > 2 else None

upward = []
edges = {}
for f in files:
    with open(f, encoding="utf-8") as text:
        body = text.read()
    for name in include.findall(body):
        target = resolve(f, name)
        if target in known and unit(target) != unit(f):
            edges.setdefault(unit(f), set()).add(unit(target))
        mine, theirs = library(f), library(target or "")
        if mine in rank and theirs in rank and rank[theirs] > rank[mine]:
            upward.append(f"{f} includes {target}: {theirs} comes after {mine}")

# Tarjan's strongly connected components, iteratively.
index, low, on_stack, stack, circles = {}, {}, set(), [], []
counter = 0
nodes = sorted(set(edges) | {t for ts in edges.values() for t in ts})
for start in nodes:
    if start in index:
        continue
    work = [(start, iter(sorted(edges.get(start, ()))))]
    index[start] = low[start] = counter; counter += 1
    stack.append(start); on_stack.add(start)
    while work:
        node, children = work[-1]
        child = next(children, None)
        if child is not None:
            if child not in index:
                index[child] = low[child] = counter; counter += 1
                stack.append(child); on_stack.add(child)
                work.append((child, iter(sorted(edges.get(child, ())))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
            continue
        work.pop()
        if work:
            low[work[-1][0]] = min(low[work[-1][0]], low[node])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop(); on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                circles.append(sorted(component))

def path_within(component):
    # One closed walk through the component, to show how the files meet.
    members = set(component)
    first = component[0]
    previous, queue = {first: None}, [first]
    while queue:
        node = queue.pop(0)
        for child in sorted(edges.get(node, ())):
            if child == first:
                walk = [node]
                while previous[walk[-1]] is not None:
                    walk.append(previous[walk[-1]])
                return list(reversed(walk)) + [first]
            if child in members and child not in previous:
                previous[child] = node
                queue.append(child)
    return component

for component in circles:
    print("include circle among " + ", ".join(component))
    print("    e.g. " + " -> ".join(path_within(component)))
for line in upward:
    print("library order: " + line)
if circles or upward:
    sys.exit(1)
print(f"no include circles among {len(nodes)} units, libraries in order")
PY
