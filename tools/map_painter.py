"""Paints a Tiled map as pictures: the land, its night glow, the highlight of its roads and a preview."""

import base64
import itertools
import math
import random
from pathlib import Path
from typing import Iterable

import map_layout
from asset_build import BuildError
from map_layout import ROAD_RADIUS, Gardener, Point, Thing, distance, from_afar, ribbon, side
from picture_source import USER_UNITS, Picture, Studio, parse

LOOKS = 8  # Drawings of each kind of scenery; the rest are copies.
INLAYS = ("clock-face", "mosaic")  # Props that even the road runs over.
PREVIEW_WIDTH = 2080  # How much of the map a preview shows.
PREVIEW_SIZE = (480, 300)


def picture_names(name: str) -> dict[str, str]:
    return {"land": f"Levels/Maps/{name}", "night": f"Levels/Maps/{name}_glow",
            "roads": f"Levels/Maps/{name}_roads", "preview": f"Levels/Previews/{name}"}


def _line(points: Iterable[Point]) -> str:
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def _outlines(outlines: Iterable[list[Point]]) -> str:
    return "".join(_line(outline) + "Z" for outline in outlines)


def _part(name: str, at: Point = (0, 0), **parameters: object) -> str:
    attributes = "".join(f' {key}="{value}"' for key, value in parameters.items())
    return f'<part of="{name}" at="{at[0]:.1f} {at[1]:.1f}"{attributes}/>'


class MapPainter:
    """Paints one map. `stand_ins` are the pictures of what the game itself puts on it, for the preview."""

    def __init__(self, path: Path, studio: Studio, pictures: dict[str, Picture]):
        self.path = path
        self.studio = studio
        self.layout = map_layout.read(path)
        if self.layout.theme not in studio.themes:
            raise BuildError(f"{path}: unknown theme '{self.layout.theme}'")
        self.theme = studio.themes[self.layout.theme]
        self.sizes = {name: (float(part.get("footprint")), float(part.get("tall")))
                      for name, part in studio.parts.items() if "footprint" in part.attrib}
        for prop in self.layout.props:
            if prop.kind not in self.sizes:
                raise BuildError(f"{path}: unknown prop '{prop.kind}'; there are {', '.join(sorted(self.sizes))}")
        castle = f"Levels/{self.theme['castle']}_castle_icon"
        island = f"Levels/Islands/{self.theme['island']}"
        names = {"Castle": castle, "FakeCastle": castle, "Overpass": self.theme["overpass"],
                 "Permanent": f"{island}_permanent_island", "Temporary": f"{island}_temporary_island"}
        self.stand_ins = {kind: pictures[name] for kind, name in names.items() if name in pictures}

    def size_of(self, role: str) -> list[float]:
        return [length / USER_UNITS for length in (PREVIEW_SIZE if role == "preview" else self.layout.size)]

    def paint(self, role: str) -> Picture:
        body = getattr(self, f"_{role}")()
        width, height = PREVIEW_SIZE if role == "preview" else self.layout.size
        density = {"land": 128, "preview": 160, "night": 64, "roads": 32}[role]
        source = (f'<svg viewBox="{-width / 2} {-height / 2} {width} {height}" data-density="{density}">'
                  f'<theme name="{self.layout.theme}"/><let w="{self.layout.size[0]}" h="{self.layout.size[1]}"/>'
                  f"{body}</svg>")
        return next(self.studio.pictures(parse(source, self.path), self.path.stem, self.path))

    def _land(self) -> str:
        layout = self.layout
        layers = [_part("turf"), *self._terrain("Lawn", "Quilt")]
        layers.append(self._copies([prop for prop in layout.props if prop.kind in INLAYS]))
        layers += [_part("courtyard" if "Castle" in site.kind else "clearing", site.at) for site in layout.islands]
        layers.append(_part("road", d=self._road_outline(ROAD_RADIUS), middle=self._road_outline(ROAD_RADIUS * 0.62)))
        layers += self._cobbles() + self._terrain("Chasm", "Water") + self._bridges()
        layers.append(self._copies([thing for thing in self._all_scenery() if thing.kind not in INLAYS]))
        layers += [_part("flight-path", d=_line(flight)) for flight in layout.flights]
        layers += [_part("gloom", at) for at in sorted({path[0] for path in layout.roads + layout.flights})]
        return "".join(layers) + _part("page-finish")

    def _night(self) -> str:
        layers = [_part("nightfall", d=self._road_outline(ROAD_RADIUS))]
        if "Water" in self.layout.terrain:
            layers.append(_part("Water-night", d=_outlines(self.layout.terrain["Water"])))
        layers += [_part("courtyard-night", island.at) for island in self.layout.islands if "Castle" in island.kind]
        lights = (Thing(f"{thing.kind}-night", thing.at, thing.scale) for thing in self._all_scenery())
        return "".join(layers) + self._copies([light for light in lights if light.kind in self.studio.parts])

    def _roads(self) -> str:
        outline = _outlines(ribbon(path, ROAD_RADIUS * 0.8) for path in self.layout.roads + self.layout.flights)
        return _part("highlight", d=outline)

    def _preview(self) -> str:
        images = ""
        for thing in self.layout.overpasses + self.layout.islands:
            if picture := self.stand_ins.get(thing.kind):
                width, height = (length * USER_UNITS for length in picture.entry["size"])
                across, up = picture.entry.get("pivot", (0.5, 0.5))
                left, top = thing.at[0] - width * across, thing.at[1] - height * (1 - up)
                images += (f'<image x="{left}" y="{top}" width="{width}" height="{height}" '
                           f'href="data:image/svg+xml;base64,{base64.b64encode(picture.svg.encode()).decode()}"/>')
        return f'<g transform="scale({PREVIEW_SIZE[0] / PREVIEW_WIDTH})">{self._land()}{images}</g>'

    def _terrain(self, *kinds: str) -> list[str]:
        return [_part(kind, d=_outlines(self.layout.terrain[kind])) for kind in kinds if kind in self.layout.terrain]

    def _road_outline(self, radius: float) -> str:
        return _outlines(ribbon(from_afar(road), radius, 4.5) for road in self.layout.roads)

    def _cobbles(self) -> list[str]:
        dice = random.Random(self.path.stem)
        spots: list[Point] = []
        for x, y in itertools.chain(*self.layout.roads):
            spot = (x + dice.uniform(-36, 22), y + dice.uniform(-28, 24))
            if distance(spots, spot) > dice.uniform(38, 110):
                spots.append(spot)
        return [_part("cobbles", spot) for spot in spots]

    def _bridges(self) -> list[str]:
        def needs_bridge(point: Point) -> bool:
            kind, away = self.layout.terrain_at(point)
            return kind in ("Water", "Chasm") and away < 36

        spans: list[list[Point]] = []
        for road in self.layout.roads:
            for wet, run in itertools.groupby(road, needs_bridge):
                span = list(run)
                bridged = any(distance(other, span[len(span) // 2]) < ROAD_RADIUS for other in spans)
                if wet and len(span) > 3 and not bridged:
                    spans.append(span)
        return [self._bridge(span) for span in spans]

    @staticmethod
    def _bridge(span: list[Point]) -> str:
        left, right = side(span, ROAD_RADIUS + 6), side(span, -ROAD_RADIUS - 6)
        gaps = math.ceil(len(span) / 5)
        posts = [edge[round(i * (len(span) - 1) / gaps)] for edge in (left, right) for i in range(gaps + 1)]
        return _part("bridge", deck=_outlines([left + right[::-1]]), planks="".join(map(_line, zip(left, right))),
                     rails=_line(left) + _line(right), posts="".join(_line([post]) + "v-22" for post in posts))

    def _all_scenery(self) -> list[Thing]:
        gardener = Gardener(self.layout, self.sizes, self.path.stem)
        wild = [thing for rule in self.theme["scatter"] for thing in gardener.grow(rule)]
        # What lies flat goes under everything that stands; the rest is drawn from back to front.
        return sorted(self.layout.props + wild, key=lambda thing: (self.sizes[thing.kind][1] > 0, thing.at[1]))

    @staticmethod
    def _copies(things: list[Thing]) -> str:
        looks = [(thing, f"{thing.kind}-{int(thing.at[0] * 7) % LOOKS}") for thing in things]
        kinds = {look: thing.kind for thing, look in looks}
        drawings = "".join(f'<g id="{look}">{_part(kind)}</g>' for look, kind in kinds.items())
        uses = "".join(f'<use href="#{look}" transform="translate({thing.at[0]:.1f} {thing.at[1]:.1f}) '
                       f'scale({thing.scale:.2f})"/>' for thing, look in looks)
        return f"<defs>{drawings}</defs>{uses}"
