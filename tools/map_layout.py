"""Reads a Tiled map (see docs/maps.md) and works out its curves and where the wild scenery grows.

Coordinates are the map's pixels, which are SVG units, counted from the middle of the map with y downwards.
"""

import json
import math
import random
from dataclasses import dataclass, field
from pathlib import Path

from asset_build import BuildError

Point = tuple[float, float]

ROAD_RADIUS = 50
STEP = 16
BLEED = (100, 125)  # Scenery beyond the map's edges, for screens that see further than the camera may pan.
ROOM = {"Permanent": 66, "Temporary": 66, "Castle": 150, "FakeCastle": 150}
SHORE = {"Water": 30, "Chasm": 8, "Quilt": 10, "Lawn": 0}
SHORE_WIDTH = 45
CHASM_WALL = 45


def between(a: Point, b: Point, share: float = 0.5) -> Point:
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def smooth(corners: list[Point], closed: bool = False) -> list[Point]:
    """Rounds each corner with a parabola between the middles of its edges.

    Monsters walk the same curve: keep this in step with src/content/maps/curve.cpp.
    """
    if closed:
        corners = [corners[-1], *corners, corners[0]]
    middles = [between(a, b) for a, b in zip(corners, corners[1:])]
    arcs = list(zip(middles, corners[1:], middles[1:]))
    if not closed:
        arcs.insert(0, (corners[0], between(corners[0], middles[0]), middles[0]))
        arcs.append((middles[-1], between(middles[-1], corners[-1]), corners[-1]))
    points = []
    for start, corner, end in arcs:
        steps = max(1, round((math.dist(start, corner) + math.dist(corner, end)) / STEP))
        for t in (i / steps for i in range(steps)):
            points.append(between(between(start, corner, t), between(corner, end, t), t))
    return points if closed else points + [corners[-1]]


def from_afar(road: list[Point]) -> list[Point]:
    """The road carried on backwards: monsters start at the map's edge, but the picture reaches further."""
    (x, y), (next_x, next_y) = road[:2]
    return [(x + (x - next_x) * i, y + (y - next_y) * i) for i in range(14, 0, -1)] + road


def noise(x: float, y: float) -> float:
    """Smooth and between -1 and 1, with hills about one unit apart. Where roads merge, their edges wobble alike."""
    return (math.sin(x * 2.1 + 1.7 * math.sin(y * 1.3)) + math.sin(y * 2.7 + 1.3 * math.sin(x * 1.9 + 2))) / 2


def side(line: list[Point], offset: float, wobble: float = 0) -> list[Point]:
    """The line moved sideways."""
    moved = []
    for i, (x, y) in enumerate(line):
        before, after = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        reach = (offset + wobble * noise(x / 70 + offset, y / 70)) / math.dist(before, after)
        moved.append((x - (after[1] - before[1]) * reach, y + (after[0] - before[0]) * reach))
    return moved


def ribbon(line: list[Point], radius: float, wobble: float = 0) -> list[Point]:
    return clockwise(side(line, radius, wobble) + side(line, -radius, wobble)[::-1])


def clockwise(outline: list[Point]) -> list[Point]:
    """Outlines that turn the same way add up when they share a path; others would cancel out."""
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def contains(outline: list[Point], point: Point) -> bool:
    x, y = point
    crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]))
    return crossings % 2 == 1


def distance(points: list[Point], point: Point) -> float:
    return min((math.dist(other, point) for other in points), default=math.inf)


@dataclass(frozen=True)
class Thing:
    kind: str
    at: Point
    scale: float = 1


@dataclass
class Layout:
    theme: str
    size: Point
    roads: list[list[Point]] = field(default_factory=list)
    flights: list[list[Point]] = field(default_factory=list)
    terrain: dict[str, list[list[Point]]] = field(default_factory=dict)
    islands: list[Thing] = field(default_factory=list)
    overpasses: list[Thing] = field(default_factory=list)
    props: list[Thing] = field(default_factory=list)

    def terrain_at(self, point: Point) -> tuple[str, float]:
        """The nearest kind of terrain and the distance to its edge, which is negative inside it."""
        def signed(outline: list[Point]) -> float:
            return distance(outline[::2], point) * (-1 if contains(outline, point) else 1)

        found = ((kind, signed(outline) - SHORE[kind]) for kind, outlines in self.terrain.items()
                 for outline in outlines if kind != "Lawn")
        return min(found, key=lambda entry: entry[1], default=("", math.inf))


def _properties(owner: dict) -> dict:
    return {entry["name"]: entry["value"] for entry in owner.get("properties", [])}


def read(path: Path) -> Layout:
    try:
        return _read(json.loads(path.read_text(encoding="utf-8")))
    except (KeyError, IndexError, ValueError, ZeroDivisionError) as error:
        raise BuildError(f"{path}: not a usable map ({error!r}); see docs/maps.md") from error


def _read(data: dict) -> Layout:
    width, height = data["width"] * data["tilewidth"], data["height"] * data["tileheight"]
    settings = _properties(data)
    layout = Layout(settings.get("theme", settings["environment"]), (width + 2 * BLEED[0], height + 2 * BLEED[1]))
    layers = {layer["name"]: layer.get("objects", []) for layer in data["layers"]}

    def place(item: dict) -> Point:
        return item["x"] - width / 2, item["y"] - height / 2

    def corners(item: dict) -> list[Point]:
        x, y = place(item)
        return [(x + point["x"], y + point["y"]) for point in item.get("polyline") or item["polygon"]]

    for item in layers["paths"]:
        (layout.flights if item["type"] == "Flight" else layout.roads).append(smooth(corners(item)))
    for item in layers.get("terrain", []):
        if item["type"] not in SHORE:
            raise ValueError(f"unknown terrain '{item['type']}'")
        if "polyline" in item:
            outline = ribbon(smooth(corners(item)), _properties(item).get("width", 50) / 2, 7)
        else:
            outline = [(x + 5 * noise(x / 50, y / 50), y + 5 * noise(y / 50, x / 50))
                       for x, y in smooth(corners(item), closed=True)]
        layout.terrain.setdefault(item["type"], []).append(clockwise(outline))
    for name, things in (("islands", layout.islands), ("overpasses", layout.overpasses), ("props", layout.props)):
        things += [Thing(item["type"], place(item), _properties(item).get("scale", 1)) for item in layers.get(name, [])]
    return layout


class Gardener:
    """Scatters a theme's scenery over whatever room the roads, islands, terrain and placed props leave."""

    def __init__(self, layout: Layout, sizes: dict[str, Point], seed: str):
        self.layout = layout
        self.sizes = sizes
        self.dice = random.Random(seed)
        self.road = [point for road in layout.roads for point in from_afar(road)[::2]]
        self.kept_clear = [((thing.at[0], thing.at[1] - 20), ROOM[thing.kind]) for thing in layout.islands]
        self.kept_clear += [(thing.at, 135) for thing in layout.overpasses]
        for prop in layout.props:
            footprint, tall = (length * prop.scale for length in sizes[prop.kind])
            self.kept_clear.append(((prop.at[0], prop.at[1] - tall * 0.3), footprint * 0.9))
        self.planted: list[tuple[Point, float]] = []

    def grow(self, rule: dict) -> list[Thing]:
        grown = []
        for _ in range(rule["tries"]):
            at = tuple(self.dice.uniform(-0.52, 0.54) * length for length in self.layout.size)
            thing = Thing(self.dice.choice(rule["parts"]), at, self.dice.uniform(0.82, 1.15))
            footprint, tall = (length * thing.scale for length in self.sizes[thing.kind])
            if self._wildness(at) >= rule.get("wild", -math.inf) and self._fits(at, footprint, tall, rule):
                self.planted.append((at, footprint))
                grown.append(thing)
        return grown

    def _wildness(self, at: Point) -> float:
        """About 0 in the middle and 1 at the edges, with bays and spurs."""
        x, y = (abs(at[axis]) * 2 / self.layout.size[axis] for axis in (0, 1))
        return max(x, y * 1.1) + 0.3 * noise(at[0] / 330 + 5, at[1] / 330) - 0.08

    def _fits(self, at: Point, footprint: float, tall: float, rule: dict) -> bool:
        pack = rule.get("pack", 1)
        if any(math.dist(at, other) < (footprint + room) * pack for other, room in self.planted):
            return False
        crown = (at[0], at[1] - tall * 0.7)
        if min(self._clearance(at), self._clearance(crown) + rule["gap"] / 2) < footprint * 0.8 + rule["gap"]:
            return False
        kind, away = self.layout.terrain_at(at)
        if "on" not in rule:
            return away > footprint * 0.8 and self.layout.terrain_at(crown)[1] > 0
        if rule["on"] == "shore":
            return kind == "Water" and 0 < away < SHORE_WIDTH
        return kind == rule["on"] and away < -footprint - (CHASM_WALL if kind == "Chasm" else 0)

    def _clearance(self, at: Point) -> float:
        gaps = (math.dist(at, spot) - room for spot, room in self.kept_clear)
        return min(distance(self.road, at) - ROAD_RADIUS, *gaps)
