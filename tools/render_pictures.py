#!/usr/bin/env python3
"""Renders the picture sources to PNG files and writes the index that the game reads."""

import argparse
import json
import subprocess
import sys
from functools import partial
from pathlib import Path
from typing import Iterator

from asset_build import BuildError, Job, build, write_if_changed
from map_painter import MapPainter, picture_names
from picture_source import SHARED_FOLDER, Picture, Studio, parse

MAPS = "maps/"


def collect(studio: Studio, source_dir: Path, only: str) -> Iterator[Picture]:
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
    return Job(f"{picture.name}.png", f"{picture.pixels}{picture.svg}", partial(rasterise, picture))


def map_jobs(studio: Studio, source_dir: Path, pictures: list[Picture], only: str) -> Iterator[tuple[Job, dict]]:
    """Laying a map out takes seconds, so its recipe is what it is made from and not the finished drawing."""
    shared, tools = source_dir / SHARED_FOLDER, Path(__file__).parent
    inputs = [*sorted(shared.glob("scenery/*")), shared / "paint.svg", shared / "palette.json", shared / "style.css",
              tools / "map_layout.py", tools / "map_painter.py", tools / "picture_source.py"]
    common = "".join(path.read_text(encoding="utf-8") for path in inputs)
    for path in sorted((source_dir.parent / MAPS).glob("*.tmj")):
        if not (MAPS + path.stem).startswith(only):
            continue
        painter = MapPainter(path, studio, {picture.name: picture for picture in pictures})
        for role, name in picture_names(path.stem).items():
            recipe = name + path.read_text(encoding="utf-8") + common
            if role == "preview":
                recipe += "".join(picture.svg for picture in painter.stand_ins.values())
            yield Job(f"{name}.png", recipe, partial(paint_map, painter, role)), {"size": painter.size_of(role)}


def paint_map(painter: MapPainter, role: str, target: Path) -> None:
    rasterise(painter.paint(role), target)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--only", default="", metavar="PREFIX",
                        help="redraw only the sources that start with PREFIX (or maps/NAME); keep the index")
    options = parser.parse_args()
    try:
        studio = Studio(options.source_dir)
        pictures = list(collect(studio, options.source_dir, options.only))
        work = [(job_for(picture), picture.entry) for picture in pictures]
        work += map_jobs(studio, options.source_dir, pictures, options.only)
        made = build((job for job, _ in work), options.out_dir, prune=not options.only)
    except BuildError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    if not options.only:
        index = {job.output.removesuffix(".png"): entry for job, entry in work}
        write_if_changed(options.out_dir / "index.json", json.dumps(index, sort_keys=True) + "\n")
    # Nothing to render is no failure: say so, not "0 of".
    print(f"Rendered {made} of {len(work)} pictures" if made else f"All {len(work)} pictures are up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
