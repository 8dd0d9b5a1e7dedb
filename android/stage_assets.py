#!/usr/bin/env python3
"""Lays out what the APK carries as its assets: the game's asset folder, the
level modules a desktop build packed (they are data, the same on every
architecture) with their digests written into the staged settings, and the
manifest of what android/jni/apk_assets.cpp unpacks: the art and settings,
not the modules, which the game reads from the APK itself at every level start
(platform/net/packed_assets.h).

    android/stage_assets.py ASSETS_DIR MODULES_DIR OUT_DIR

ASSETS_DIR is the source tree's assets/, MODULES_DIR a build's modules/ (with
content/ and module_digests.json), OUT_DIR the folder the Gradle build packs
(android/app/build.gradle: build/apk-assets).
"""
import hashlib
import json
import os
import shutil
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    assets, modules, out = sys.argv[1:]
    if os.path.exists(out):
        shutil.rmtree(out)
    shutil.copytree(assets, os.path.join(out, "assets"))
    shutil.copytree(os.path.join(modules, "content"), os.path.join(out, "modules", "content"))

    # No install prefix on a phone for the game to find the shipped digests
    # under: the settings carry them instead.
    with open(os.path.join(modules, "module_digests.json"), encoding="utf-8") as f:
        digests = json.load(f)
    settings_path = os.path.join(out, "assets", "config", "settings.json")
    with open(settings_path, encoding="utf-8") as f:
        settings = json.load(f)
    for level, digest in digests.items():
        if not settings["moduleDigests"].get(level):
            settings["moduleDigests"][level] = digest
    with open(settings_path, "w", encoding="utf-8") as f:
        json.dump(settings, f, indent=2)
        f.write("\n")

    files = []
    for root, dirs, names in os.walk(os.path.join(out, "assets")):
        dirs.sort()
        for n in sorted(names):
            full = os.path.join(root, n)
            files.append((os.path.relpath(full, out).replace(os.sep, "/"), full))
    stamp = hashlib.sha256()
    lines = []
    for rel, full in files:
        with open(full, "rb") as f:
            data = f.read()
        stamp.update(rel.encode() + b"\0" + data)
        lines.append(f"{len(data)} {rel}")
    with open(os.path.join(out, "manifest.txt"), "w", encoding="utf-8") as f:
        f.write(f"escape-assets 1 {stamp.hexdigest()[:32]}\n")
        f.write("\n".join(lines) + "\n")
    print(f"{out}: {len(files)} files")


if __name__ == "__main__":
    main()
