#!/usr/bin/env python3
"""Lays rendered pictures out on one captioned sheet, to judge them side by side."""

import argparse
import base64
import fnmatch
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

CAPTION_HEIGHT = 16
GAP = 10


def cell_markup(path: Path, left: int, top: int, cell: int) -> str:
    """A picture keeps its own size unless it has to shrink to fit."""
    data = path.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    scale = min(1, cell / max(width, height))
    width, height = width * scale, height * scale
    return (f'<image x="{left + (cell - width) / 2}" y="{top + (cell - height) / 2}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
            f'<text x="{left + cell / 2}" y="{top + cell + 12}" font-size="11" font-family="sans-serif" '
            f'text-anchor="middle">{path.stem[-cell // 6:]}</text>')


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pictures", type=Path, help="the folder of rendered pictures")
    parser.add_argument("sheet", type=Path, help="the PNG file to write")
    parser.add_argument("patterns", nargs="*", default=["*"], help="resource paths to show, such as 'GUI/Icons/*'")
    parser.add_argument("--cell", type=int, default=150, help="the room for one picture, in pixels")
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--ground", default="#9dbb78", help="the colour behind the pictures")
    options = parser.parse_args()

    def wanted(path: Path) -> bool:
        name = path.relative_to(options.pictures).with_suffix("").as_posix()
        return any(fnmatch.fnmatchcase(name, pattern) for pattern in options.patterns)

    paths = sorted(filter(wanted, options.pictures.rglob("*.png")))
    if not paths:
        print("error: no picture matches", file=sys.stderr)
        return 1
    across, down = options.cell + GAP, options.cell + GAP + CAPTION_HEIGHT
    columns = max(1, min(len(paths), options.width // across))
    rows = -(-len(paths) // columns)
    cells = "".join(cell_markup(path, GAP + i % columns * across, GAP + i // columns * down, options.cell)
                    for i, path in enumerate(paths))
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as sheet:
        sheet.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * across + GAP}" '
                    f'height="{rows * down + GAP}">{cells}</svg>')
        sheet.flush()
        command = ["rsvg-convert", "--unlimited", "-b", options.ground, "-o", str(options.sheet), sheet.name]
        return subprocess.run(command, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
