#!/usr/bin/env python3
"""Each file includes what it uses: every source file of every target is
compiled on its own (the build without the unity build that a packager or an
IDE runs), and every header of the tree is compiled alone, syntax only, so a
file that leans on a header some other file of its unity batch pulled in fails
here, not on the first plain build.

    tests/include_check.py SOURCE_DIR BUILD_DIR [JOBS]

BUILD_DIR is configured (not built) with CMAKE_UNITY_BUILD=OFF; the compile
commands it lists are run with -fsyntax-only, JOBS at a time, the longest
first. A header that some source file includes before anything else is already
compiled alone at the top of that file, so it is not compiled a second time.
Prints each failing file with the compiler's first lines and exits 1, else one
summary line.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import time

# What is not part of the game's own targets: the build trees and the fuzz
# targets (built by clang in their own preset, never by the unity build).
SKIP_DIRS = ("build", "tests/fuzz", ".git")


def configure(src, build):
    subprocess.run(["cmake", "-S", src, "-B", build, "-DCMAKE_UNITY_BUILD=OFF",
                    "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
                   check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        return json.load(f)


def syntax_only(args):
    """The compile line without its object file, optimisation or debug info."""
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-c"):
            skip = a == "-o"
        elif not (a.startswith("-O") or a.startswith("-g")) and not a.endswith((".cpp", ".cc", ".cxx")):
            out.append(a)
    return out + ["-fsyntax-only"]


def first_include(path, directory, flags):
    """The header a source file includes before any other line of code, when
    that is its first preprocessor line (comments and blank lines aside): that
    header is then compiled on its own at the top of the file."""
    in_comment = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            text = line.strip()
            if in_comment:
                if "*/" not in text:
                    continue
                text = text.split("*/", 1)[1].strip()
                in_comment = False
            if text.startswith("/*"):
                rest = text[2:]
                if "*/" not in rest:
                    in_comment = True
                    continue
                text = rest.split("*/", 1)[1].strip()
            if not text or text.startswith("//"):
                continue
            m = re.match(r'#\s*include\s*"([^"]+)"', text)
            if not m:
                return None
            name = m.group(1)
            # Looked up as the compiler does a quoted include: beside the file,
            # then in each -I folder of its compile line.
            folders = [os.path.dirname(path)] + [os.path.join(directory, a[2:]) for a in flags
                                                 if a.startswith("-I") and len(a) > 2]
            folders += [os.path.join(directory, b) for a, b in zip(flags, flags[1:]) if a in ("-I", "-isystem")]
            for d in folders:
                candidate = os.path.normpath(os.path.join(d, name))
                if os.path.isfile(candidate):
                    return candidate
            return None
    return None


def headers(src):
    for root, dirs, files in os.walk(src):
        rel = os.path.relpath(root, src)
        dirs[:] = [d for d in dirs if os.path.normpath(os.path.join(rel, d)) not in SKIP_DIRS and not d.startswith("build")]
        for f in files:
            if f.endswith(".h"):
                yield os.path.join(root, f)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    src, build = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else os.cpu_count() or 2
    start = time.monotonic()
    entries = [e for e in configure(src, build) if not os.path.relpath(e["file"], src).startswith(SKIP_DIRS)]

    work = []  # (what, directory, argv)
    flags_by_dir = {}
    opened_first = set()  # headers compiled alone at the top of a source file
    for e in entries:
        args = shlex.split(e["command"]) if "command" in e else e["arguments"]
        flags = syntax_only(args)
        flags_by_dir.setdefault(os.path.dirname(e["file"]), flags)
        work.append((os.path.relpath(e["file"], src), e["directory"], flags + [e["file"]]))
        first = first_include(e["file"], e["directory"], flags)
        if first:
            opened_first.add(first)
    # A header is compiled with the flags of a source file beside it (its
    # target's include folders and definitions), else of any source file.
    fallback = next(iter(flags_by_dir.values()))
    n_opened_first = 0
    for h in sorted(headers(src)):
        if os.path.normpath(h) in opened_first:
            n_opened_first += 1
            continue
        flags = flags_by_dir.get(os.path.dirname(h), fallback)
        work.append((os.path.relpath(h, src), build, flags + ["-x", "c++", h]))
    # The biggest files first, so that the last ones to finish are short and
    # no worker sits idle while one long file compiles alone.
    work.sort(key=lambda w: -os.path.getsize(w[2][-1]))

    def run(item):
        what, directory, argv = item
        r = subprocess.run(argv, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return what, r.returncode, r.stdout

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for what, rc, out in pool.map(run, work):
            if rc != 0:
                errors = [l for l in out.splitlines() if "error" in l][:5]
                failed.append(what)
                print(f"include check: {what} does not compile on its own:\n  " + "\n  ".join(errors))
    took = time.monotonic() - start
    n_headers = sum(1 for w in work if w[0].endswith(".h"))
    print(f"include check: {len(work) - n_headers} source files and {n_headers + n_opened_first} headers "
          f"({n_opened_first} of them at the top of a source file), "
          f"each on its own: {len(failed)} failed ({took:.0f} s, {jobs} at a time)")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
