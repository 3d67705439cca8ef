#!/usr/bin/env python3
"""Renders the scores and recipes of assets/sounds/ to OGG files of even loudness (see docs/sound.md)."""

import argparse
import configparser
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Iterator, Optional

from asset_build import BuildError, Job, build

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RATE = 44100
EFFECT_LOUDNESS = -17.0
MUSIC_LOUDNESS = -25.0
PEAK_CEILING = -2.0  # Vorbis overshoots a little.
MAX_RING_OUT_SECONDS = 15
FLOAT_WAV = ("-e", "floating-point", "-b", 32)


def run(*command: object) -> str:
    words = [str(word) for word in command]
    try:
        result = subprocess.run(words, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    except FileNotFoundError as error:
        raise BuildError(f"{words[0]} is missing: scripts/play installs it") from error
    if result.returncode != 0:
        raise BuildError(result.stdout.strip())
    return result.stdout


def sox(*arguments: object) -> str:
    return run("sox", "-R", *arguments)  # -R: the same noise in every build.


def measure(sound: Path, *effects: object) -> dict[str, float]:
    """The figures of sox's `stats`, such as "Pk lev dB", over all channels."""
    report = sox(sound, "-n", *effects, "stats")
    rows = re.findall(r"^([A-Za-z][A-Za-z ]+?) +(-?[\d.]+|-inf)(?: |$)", report, re.MULTILINE)
    return {name: float(figure) for name, figure in rows}


@dataclass(frozen=True)
class Score:
    """One tune in ABC notation, played on the General MIDI instruments."""

    text: str

    def record(self, folder: Path) -> Path:
        score, midi, take = folder / "score.abc", folder / "score.mid", folder / "take.wav"
        score.write_text(self.text)
        if complaints := re.findall(r"^(?:Error|Warning).*", run("abc2midi", score, "-o", midi), re.MULTILINE):
            raise BuildError("; ".join(complaints))
        if not SOUND_FONT.exists():
            raise BuildError(f"{SOUND_FONT} is missing: install musescore-general-soundfont-small")
        run("fluidsynth", "-niq", "-r", RATE, "-g", 0.3, "-O", "float", "-o", "synth.dynamic-sample-loading=1",
            "-o", "synth.reverb.room-size=0.6", "-F", take, SOUND_FONT, midi)
        return take


@dataclass(frozen=True)
class Recipe:
    """Chains of sox effects, each making a layer out of silence; their mix is shifted by `cents`."""

    layers: tuple[str, ...]
    cents: str

    def record(self, folder: Path) -> Path:
        inputs = []
        for number, chain in enumerate(self.layers):
            layer = folder / f"layer{number}.wav"
            sox("-r", RATE, "-c", 1, "-n", *FLOAT_WAV, layer, *chain.split())
            inputs += ["-v", 0.25, layer]
        take = folder / "take.wav"
        sox(*(["-m"] if len(self.layers) > 1 else []), *inputs, take, "speed", f"{self.cents}c")
        return take


@dataclass(frozen=True)
class Sound:
    """What to record, and how to finish it. A loop is levelled by its average, any other by its loudest moment."""

    name: str
    source: Score | Recipe
    loudness: float
    loop_seconds: Optional[float]

    def render(self, target: Path) -> None:
        with tempfile.TemporaryDirectory() as folder:
            try:
                take = self.source.record(Path(folder))
                cut = close_loop(take, self.loop_seconds) if self.loop_seconds else trim_silence(take)
                sox(cut, "-C", 4, target, "gain", self._gain(cut))
            except BuildError as error:
                raise BuildError(f"{self.name}: {error}") from error

    def _gain(self, cut: Path) -> float:
        # The meter needs a moment to settle before it sees a short effect.
        figures = measure(cut) if self.loop_seconds else measure(cut, "pad", 0.5)
        level = figures.get("RMS lev dB" if self.loop_seconds else "RMS Pk dB", float("-inf"))
        if level == float("-inf"):
            raise BuildError("it is silent")
        return min(self.loudness - level, PEAK_CEILING - figures["Pk lev dB"])


def close_loop(take: Path, seconds: float) -> Path:
    """Lays what rings on past the end over the beginning, so that the seam cannot be heard."""
    recorded = measure(take)["Length s"]
    if not seconds <= recorded + 0.001 < seconds + MAX_RING_OUT_SECONDS:
        raise BuildError(f"the loop is {seconds:.1f} s long, but {recorded:.1f} s were recorded")
    body, tail, loop = (take.with_stem(stem) for stem in ("body", "tail", "loop"))
    length = f"{round(seconds * RATE)}s"
    sox(take, body, "trim", 0, length)
    sox(take, tail, "pad", 0, 0.1, "trim", length)
    sox("-m", "-v", 1, body, "-v", 1, tail, loop)
    return loop


def trim_silence(take: Path) -> Path:
    """Effects are mono, and end when they have died away."""
    trimmed = take.with_stem("trimmed")
    sox(take, trimmed, "channels", 1, "norm", -3, "reverse", "silence", 1, "1s", "-48d", "fade", 0.02, "reverse",
        "pad", 0, 0.06)
    return trimmed


def field(tune: str, prefix: str) -> Optional[str]:
    found = re.search(f"^{prefix}(.*)", tune, re.MULTILINE)
    return found[1].strip() if found else None


def read_scores(path: Path, folder: str) -> Iterator[Sound]:
    for tune in re.findall(r"^X:.*?(?=^X:|\Z)", path.read_text(), re.MULTILINE | re.DOTALL):
        title, tempo, beats = field(tune, "T:"), field(tune, r"Q:\d+/\d+="), field(tune, "% loop-beats")
        if not title or not tempo:
            raise ValueError("every tune needs a title (T:) and a tempo (Q:)")
        loudness = float(field(tune, "% loudness") or (MUSIC_LOUDNESS if beats else EFFECT_LOUDNESS))
        yield Sound(f"{folder}/{title}", Score(tune), loudness, int(beats) * 60 / int(tempo) if beats else None)


def read_recipes(path: Path, folder: str) -> Iterator[Sound]:
    book = configparser.ConfigParser(interpolation=None)
    book.read(path)
    for title in book.sections():
        recipe = book[title]
        layers = tuple(book.get(title, "layers").strip().splitlines())
        variants = recipe.get("variants", "0").split()
        for number, cents in enumerate(variants, 1):
            name = f"{folder}/{title}_{number}" if len(variants) > 1 else f"{folder}/{title}"
            yield Sound(name, Recipe(layers, cents), recipe.getfloat("loudness", EFFECT_LOUDNESS),
                        recipe.getfloat("loop_seconds"))


def collect(source_dir: Path) -> Iterator[Sound]:
    for pattern, read in (("*.abc", read_scores), ("*.ini", read_recipes)):
        for path in sorted(source_dir.rglob(pattern)):
            try:
                yield from read(path, path.parent.relative_to(source_dir).as_posix())
            except (ValueError, configparser.Error) as error:
                raise BuildError(f"{path}: {error}") from error


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    options = parser.parse_args()
    method = Path(__file__).read_text()  # A change to the mastering makes every sound anew.
    try:
        jobs = [Job(f"{sound.name}.ogg", f"{method}{sound}", sound.render) for sound in collect(options.source_dir)]
        made = build(jobs, options.out_dir)
    except BuildError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    # Nothing to render is no failure: say so, not "0 of".
    print(f"Rendered {made} of {len(jobs)} sounds" if made else f"All {len(jobs)} sounds are up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
