"""Expands picture sources (SVG with parameters, see docs/art.md) into plain SVG."""

import functools
import json
import math
import random
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path
from typing import Iterator

from asset_build import BuildError

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
SHARED_FOLDER = "_shared"
USER_UNITS = 100
DEFAULT_DENSITY = 128
MAX_PIXELS = 2560

EXPRESSION = re.compile(r"\{([^{}]+)\}")
REFERENCE = re.compile(r"(?:url\(#|href=\"#)([\w-]+)")
CLASS_LIST = re.compile(r"class=\"([^\"]*)\"")
STYLE_RULE = re.compile(r"\.([\w-]+)\s*\{[^}]*\}")


@dataclass(frozen=True)
class Picture:
    """A self-contained SVG document, its size in pixels and its entry in the picture index."""

    name: str
    svg: str
    pixels: tuple[int, int]
    entry: dict


def mix(first: str, second: str, share: float) -> str:
    """The colour that lies `share` of the way from `first` to `second`; both are #rrggbb."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def polar(radius: float, degrees: float) -> str:
    """A point for a path, clockwise from twelve o'clock."""
    angle = math.radians(degrees)
    return f"{radius * math.sin(angle):.2f} {-radius * math.cos(angle):.2f}"


def star(points: int, outer: float, inner: float) -> str:
    corners = (polar(inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))
    return "M" + "L".join(corners) + "Z"


def scallop(lobes: int, width: float, height: float, bulge: float = 0.6) -> str:
    """An ellipse with these radii, edged with round lobes: a cloud, a crown of leaves, a rosette."""
    angles = [2 * math.pi * i / lobes for i in range(lobes + 1)]
    corners = [(width * math.sin(angle), -height * math.cos(angle)) for angle in angles]
    path = f"M{corners[0][0]:.1f} {corners[0][1]:.1f}"
    for start, end in zip(corners, corners[1:]):
        radius = math.dist(start, end) * bulge
        path += f"A{radius:.1f} {radius:.1f} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    return path + "Z"


FUNCTIONS = {
    "mix": mix,
    "light": lambda colour, share=0.35: mix(colour, "#fffbe8", share),
    "dark": lambda colour, share=0.3: mix(colour, "#2b2148", share),
    "polar": polar,
    "star": star,
    "scallop": scallop,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "sqrt": math.sqrt,
    **{function.__name__: function for function in (abs, min, max, int, round, range, len)},
}


def parse(text: str, origin: object) -> ET.Element:
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        raise BuildError(f"{origin}: {error}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.attrib.items()}
    return root


@functools.cache
def _compiled(expression: str):
    return compile(expression.strip(), "<picture>", "eval")


def _evaluate(expression: str, scope: dict):
    try:
        return eval(_compiled(expression), scope)
    except Exception as error:
        raise BuildError(f"in {{{expression}}}: {error}") from error


def _text(value: object) -> str:
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _fill(text: str, scope: dict) -> str:
    if "{" not in text:
        return text
    return EXPRESSION.sub(lambda match: _text(_evaluate(match[1], scope)), text)


def _value(text: str, scope: dict):
    """A parameter's value: a lone expression keeps its type, and digits become a number."""
    if whole := EXPRESSION.fullmatch(text):
        return _evaluate(whole[1], scope)
    text = _fill(text, scope)
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return float(text) if re.fullmatch(r"-?\d*\.\d+", text) else text


def _bind(element: ET.Element, scope: dict, skip: tuple[str, ...] = ()) -> None:
    for key, text in element.attrib.items():
        if key not in skip and key != "if":
            scope[key] = _value(text, scope)


def _read_themes(path: Path) -> dict:
    """A theme that is "like" an earlier one differs from it only in the colours it lists."""
    themes = {}
    for name, theme in json.loads(path.read_text()).items():
        base = themes[theme["like"]] if "like" in theme else theme
        themes[name] = base | {"colours": base["colours"] | theme["colours"]}
    return themes


class Studio:
    """The palette, styles, definitions and parts that all pictures share."""

    def __init__(self, source_dir: Path):
        shared = source_dir / SHARED_FOLDER
        self.palette = json.loads((shared / "palette.json").read_text())
        self.themes = _read_themes(shared / "scenery" / "themes.json")
        self.parts: dict[str, ET.Element] = {}
        self.definitions: dict[str, str] = {}
        style = (shared / "style.css").read_text()
        style = re.sub(r"var\(--(\w+)\)", lambda match: self.palette[match[1]], style)
        self.rules = {match[1]: match[0] for match in STYLE_RULE.finditer(style)}
        for path in sorted(shared.rglob("*.svg")):
            self._learn(parse(path.read_text(encoding="utf-8"), path), path)

    def pictures(self, root: ET.Element, name: str, origin: object) -> Iterator[Picture]:
        """Every picture of one source; `name` is the resource path of the source itself."""
        folder, _, stem = name.rpartition("/")
        parts = self.parts | {part.get("id"): part for part in root.findall("define")}
        try:
            for variant in root.findall("variant") or [ET.Element("variant", name=stem)]:
                for frame in range(int(variant.get("frames", 1))):
                    scope = self._scope(name) | {"frame": frame, "_parts": parts}
                    for parameters in (*root.findall("defaults"), variant):
                        _bind(parameters, scope)
                    scope["_content"] = (variant, dict(scope))
                    path = str(scope["name"])
                    yield self._picture(path[1:] if path[0] == "/" else f"{folder}/{path}".lstrip("/"), root, scope)
        except BuildError as error:
            raise BuildError(f"{origin}: {error}") from error

    def _scope(self, seed: str) -> dict:
        dice = random.Random(seed)
        chance = {"rand": dice.uniform, "pick": lambda *options: dice.choice(options), "seed": dice.seed}
        return {"__builtins__": {}, **FUNCTIONS, **chance, **self.palette, "_parts": self.parts}

    def _learn(self, library: ET.Element, origin: Path) -> None:
        for element in library:
            name = element.get("id")
            known = self.parts if element.tag == "define" else self.definitions
            if name is None or name in known:
                raise BuildError(f"{origin}: <{element.tag} id={name!r}> needs an id of its own")
            known[name] = element if element.tag == "define" else self._expand([element], self._scope(name))

    def _picture(self, name: str, root: ET.Element, scope: dict) -> Picture:
        settings = {key: _fill(text, scope) for key, text in root.attrib.items()}
        if "viewBox" not in settings:
            raise BuildError("the root needs a viewBox")
        left, top, width, height = map(float, settings["viewBox"].split())
        density = float(settings.get("data-density") or DEFAULT_DENSITY) / USER_UNITS
        density = min(density, MAX_PIXELS / max(width, height))
        entry = {"size": [width / USER_UNITS, height / USER_UNITS]}
        if border := [float(side) / USER_UNITS for side in settings.get("data-border", "").split()]:
            entry["border"] = border * (4 // len(border))
        if settings.get("data-hollow") == "true":
            entry["hollow"] = True
        if pivot := [float(axis) for axis in settings.get("data-pivot", "").split()]:
            entry["pivot"] = [round((pivot[0] - left) / width, 5), round(1 - (pivot[1] - top) / height, 5)]
        body = self._expand(root, scope)
        svg = (f'<svg xmlns="{SVG_NAMESPACE}" viewBox="{settings["viewBox"]}" preserveAspectRatio="none">'
               f"{self._shared_head(body)}{body}</svg>")
        return Picture(name, svg, (max(1, round(width * density)), max(1, round(height * density))), entry)

    def _shared_head(self, body: str) -> str:
        """Only what the picture uses, so that editing a shared file re-renders no other picture."""
        known = set(re.findall(r' id="([^"]+)"', body))
        definitions = ""
        while wanted := sorted(set(REFERENCE.findall(body + definitions)) - known):
            for name in wanted:
                if name not in self.definitions:
                    raise BuildError(f"nothing has the id '{name}'")
                definitions += self.definitions[name]
            known.update(re.findall(r' id="([^"]+)"', definitions))
        classes = set(" ".join(CLASS_LIST.findall(body + definitions)).split())
        style = "".join(rule for name, rule in self.rules.items() if name in classes)
        return f"<style>{style}</style><defs>{definitions}</defs>"

    def _expand(self, elements, scope: dict) -> str:
        return "".join(self._expand_one(element, scope) for element in elements)

    def _expand_one(self, element: ET.Element, scope: dict) -> str:
        tag = element.tag
        if tag in ("variant", "define", "defaults") or not _evaluate(element.get("if", "True"), scope):
            return ""
        if tag == "let":
            _bind(element, scope)
            return ""
        if tag == "theme":
            scope.update(self.themes[_fill(element.get("name"), scope)]["colours"])
            return ""
        if tag == "for":
            return self._repeat(element, scope)
        if tag == "part":
            return self._place(element, scope)
        if tag == "content":
            holder, outer = scope["_content"]
            return self._expand(holder, dict(outer))
        attributes = "".join(f' {key}="{_fill(text, scope)}"' for key, text in element.attrib.items() if key != "if")
        text = (element.text or "").strip()
        text = text if tag == "style" else _fill(text, scope)
        return f"<{tag}{attributes}>{text}{self._expand(element, scope)}</{tag}>"

    def _repeat(self, loop: ET.Element, scope: dict) -> str:
        names = loop.get("each").replace(",", " ").split()
        result = ""
        for item in _evaluate(loop.get("in"), scope):
            result += self._expand(loop, scope | dict(zip(names, item if len(names) > 1 else [item])))
        return result

    def _place(self, use: ET.Element, scope: dict) -> str:
        name = _fill(use.get("of", ""), scope)
        if name not in scope["_parts"]:
            raise BuildError(f"there is no part '{name}'")
        part = scope["_parts"][name]
        placing = {"at": "translate", "rotate": "rotate", "scale": "scale"}
        inner = dict(scope, _content=(use, scope))
        given = {key: text for key, text in use.attrib.items() if key not in ("of", "if", *placing)}
        inner.update({key: _value(text, scope) for key, text in given.items()})
        _bind(part, inner, skip=("id", *use.attrib))
        transform = " ".join(f"{step}({_fill(use.get(key), scope)})" for key, step in placing.items() if use.get(key))
        body = self._expand(part, inner)
        return f'<g transform="{transform}">{body}</g>' if transform else body
