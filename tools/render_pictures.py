#!/usr/bin/env python3
"""Renders the picture sources to PNG files and writes the index that the game reads."""

import argparse
import json
import subprocess
import sys
from pathlib import Path
from typing import Iterator

from asset_build import BuildError, Job, build, write_if_changed
from picture_source import SHARED_FOLDER, Picture, Studio, parse


def collect(source_dir: Path, only: str) -> Iterator[Picture]:
    studio = Studio(source_dir)
    for path in sorted(source_dir.rglob("*.svg")):
        name = path.relative_to(source_dir).with_suffix("").as_posix()
        if not name.startswith(SHARED_FOLDER) and name.startswith(only):
            yield from studio.pictures(parse(path.read_text(encoding="utf-8"), path), name, path)


def rasterise(picture: Picture, target: Path) -> None:
    width, height = picture.pixels
    command = ["rsvg-convert", "--width", str(width), "--height", str(height), "--output", str(target)]
    try:
        result = subprocess.run(command, input=picture.svg, capture_output=True, encoding="utf-8", check=False)
    except FileNotFoundError as error:
        raise BuildError("rsvg-convert is missing: install librsvg2-bin") from error
    if result.returncode != 0:
        raise BuildError(f"{picture.name}: {result.stderr.strip()}")


def job_for(picture: Picture) -> Job:
    return Job(f"{picture.name}.png", f"{picture.pixels}{picture.svg}", lambda target: rasterise(picture, target))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--only", default="", metavar="PREFIX",
                        help="redraw only the sources whose path starts with PREFIX, and leave the index alone")
    options = parser.parse_args()
    try:
        pictures = list(collect(options.source_dir, options.only))
        made = build(map(job_for, pictures), options.out_dir, prune=not options.only)
    except BuildError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    if not options.only:
        index = {picture.name: picture.entry for picture in pictures}
        write_if_changed(options.out_dir / "index.json", json.dumps(index, sort_keys=True) + "\n")
    print(f"Rendered {made} of {len(pictures)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
