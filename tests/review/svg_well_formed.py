#!/usr/bin/env python3
"""The review's SVG documents as Python's own XML parser reads them: each is
well-formed, has an SVG root of SVG's namespace with its size, and the
sample game's title holds the players' names as they were given.

Usage: svg_well_formed.py SAMPLE_GRAPHS FOLDER"""

import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"


def check(path):
    faults = []
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        return [f"{path}: {error}"]
    if root.tag != SVG + "svg":
        faults.append(f"{path}: the root is {root.tag}")
    for attribute in ("width", "height", "viewBox"):
        if not root.get(attribute):
            faults.append(f"{path}: no {attribute}")
    box = root.get("viewBox", "").split()
    if box != ["0", "0", root.get("width"), root.get("height")]:
        faults.append(f"{path}: viewBox {box} is not the picture's size")
    return faults


def main():
    program, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    subprocess.run([program, folder], check=True, timeout=30)
    faults = []
    for name in ("game.svg", "empty.svg"):
        faults += check(os.path.join(folder, name))
    if not faults:
        root = ElementTree.parse(os.path.join(folder, "game.svg")).getroot()
        title = root.findtext(SVG + "title") or ""
        for name in ('Ann <"the wall">', "Bo & Co's", "20-44"):
            if name not in title:
                faults.append(f"game.svg: the title {title!r} lacks {name!r}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
