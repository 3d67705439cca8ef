#!/usr/bin/env python3
"""Plays the campaign with `ombrevale autoplay`: to measure it, or to make the premade games anew (docs/balancing.md)."""

import argparse
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
LEVELS = ["pillow_meadow", "millpond", "twin_brooks", "toadstool_hollow", "sandman_dunes", "high_bridge",
          "kite_canyon", "mirage_keeps", "last_oasis", "midnight_gate"]
DIFFICULTIES = ["Normal", "Hard", "Insane"]
# The two branches of each kind's skill tree, in an order in which they can be learned.
BRANCHES = {
    "Sensible": ["Laser Laser Laser Range Sparkles Sparkles", "Diffuse Diffuse Diffuse Range Transform Range"],
    "Airy": ["Calamity Calamity Swarm Calamity Swarm Swarm", "Weaken Weaken Range Weaken Foil Range"],
    "Vexing": ["RapidFire DOT RapidFire DOT RapidFire DOT", "Focus Focus Focus Critical Range Fear"],
}
NEW_GAME = {"summary": {"name": "new", "savegame_version": "1"}, "persistent": {"type": 1, "current_level": 0}}


class RunError(Exception):
    pass


@dataclass(frozen=True)
class Run:
    level: int
    difficulty: str = "Normal"
    seed: int = 1

    def own_towers(self) -> list[dict]:
        script = ASSETS / "autoplay" / f"{LEVELS[self.level]}_{self.difficulty.lower()}.json"
        return json.loads(script.read_text())["towers"]

    def heroes(self) -> list[dict]:
        return [order for order in self.own_towers() if order["toy_id"]["toy_type"] == "Hero"]

    def day_islands(self) -> list[str]:
        """Those on which its own script builds, in that order, and then the rest."""
        layers = json.loads((ASSETS / "maps" / f"{LEVELS[self.level]}.tmj").read_text())["layers"]
        names = [item["name"] for layer in layers for item in layer.get("objects", []) if item["type"] == "Permanent"]
        used = [order["island"] for order in self.own_towers() if order["island"] in names]
        return used + [name for name in names if name not in used]


# A player turns a run into a list of build orders, or None for the level's own script.
Player = Callable[[Run], Optional[list[dict]]]


def build_order(island: str, kind: str, skills: str = "") -> dict:
    return {"island": island, "toy_id": {"rune_type": kind, "toy_type": "Normal"},
            "upgrades": [{"effect_type": skill} for skill in skills.split()]}


def scripted(_: Run) -> None:
    return None


def careless(run: Run) -> list[dict]:
    """Places the heroes first, but anywhere, and then towers of any kind and branch."""
    dice = random.Random(run.seed)
    islands = run.day_islands()
    islands = dice.sample(sorted(islands), len(islands))
    orders = [{**order, "island": islands.pop()} for order in run.heroes()]
    for island in islands:
        kind = dice.choice(list(BRANCHES))
        orders.append(build_order(island, kind, dice.choice(BRANCHES[kind])))
    return orders


def only(kind: str) -> Player:
    """Places the heroes as the script does, and then towers of one kind."""
    def player(run: Run) -> list[dict]:
        taken = [order["island"] for order in run.heroes()]
        free = [island for island in run.day_islands() if island not in taken]
        return run.heroes() + [build_order(island, kind, BRANCHES[kind][0]) for island in free]

    return player


def play(game: Path, run: Run, player: Player = scripted, assets: Path = ASSETS) -> dict:
    """The run's report, with the text of its save under "save"."""
    with tempfile.TemporaryDirectory() as folder:
        command = [game, "--headless", "--assets", assets, "--data-dir", folder, "--seed", str(run.seed),
                   "autoplay", "--level", str(run.level), "--difficulty", run.difficulty]
        if (towers := player(run)) is not None:
            script = Path(folder, "script.json")
            script.write_text(json.dumps({"towers": towers}))
            command += ["--script", script]
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            raise RunError(f"{run} failed:\n{done.stderr[-2000:]}")
        return {**json.loads(done.stdout.splitlines()[-1]), "save": Path(folder, "slot2.json").read_text()}


def win(game: Path, run: Run, assets: Path = ASSETS) -> str:
    report = play(game, run, assets=assets)
    if report["result"] != "won":
        raise RunError(f"{run} was {report['result']}: mend its script.")
    return report["save"] + "\n"


def win_first_level(game: Path) -> str:
    """From a new game, in assets without the tutorial, which only taps can finish."""
    replaced = {"preload/level_0.json": NEW_GAME,
                f"scenes/{LEVELS[0]}_scene.json": {"template": "Levels/level", "parameters": {"map": LEVELS[0]}}}
    with tempfile.TemporaryDirectory() as folder:
        assets = Path(folder)
        for source in ASSETS.rglob("*.*"):
            name = source.relative_to(ASSETS).as_posix()
            (assets / name).parent.mkdir(parents=True, exist_ok=True)
            (assets / name).write_bytes(json.dumps(replaced[name]).encode() if name in replaced else source.read_bytes())
        return win(game, Run(0), assets)


def make_premade_games(game: Path) -> None:
    saved = win_first_level(game)
    # The first level is premade as a replay, which skips the tutorial.
    (ASSETS / "preload/level_0.json").write_text(saved)
    for level in range(1, len(LEVELS)):
        (ASSETS / f"preload/level_{level}.json").write_text(saved)
        if level + 1 < len(LEVELS):
            saved = win(game, Run(level))


def print_table(heads: list[str], rows: list[list]) -> None:
    for row in [heads, ["---"] * len(heads), *rows]:
        print("| " + " | ".join(map(str, row)) + " |")
    print(flush=True)


def measure(game: Path, levels: list[int], seeds: int, jobs: int) -> None:
    pool = ThreadPoolExecutor(jobs)

    def series(level: int, difficulty: str, player: Player) -> list[dict]:
        return list(pool.map(lambda seed: play(game, Run(level, difficulty, seed), player), range(1, seeds + 1)))

    def mean(reports: list[dict], field: str, unit: float = 1) -> str:
        return f"{statistics.mean(report[field] for report in reports) / unit:.1f}" if reports else "-"

    def won(reports: list[dict]) -> list[dict]:
        return [report for report in reports if report["result"] == "won"]

    rows = []
    for level in levels:
        for difficulty in DIFFICULTIES[:3 if level > 0 else 1]:
            own, other = series(level, difficulty, scripted), series(level, difficulty, careless)
            rows.append([level, difficulty, f"{len(won(own))}/{seeds}", mean(own, "health"),
                         mean(won(own), "game_seconds", 60), f"{len(won(other))}/{seeds}", mean(other, "health")])
    print_table(["Level", "Difficulty", "Script wins", "Health left", "Minutes", "Careless wins", "Health left"], rows)

    rows = [[level] + [mean(series(level, "Insane", only(kind)), "health") for kind in BRANCHES]
            for level in levels if level > 0]
    print_table(["Level"] + [f"Only {kind}" for kind in BRANCHES], rows)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("task", choices=["measure", "premade"])
    parser.add_argument("--game", type=Path, default=ROOT / "build/ombrevale", help="the built game")
    parser.add_argument("--levels", type=int, nargs="+", choices=range(len(LEVELS)), default=range(len(LEVELS)),
                        metavar="N", help="the levels to measure")
    parser.add_argument("--seeds", type=int, default=10, help="runs for each figure")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="runs at a time")
    options = parser.parse_args()
    try:
        if options.task == "measure":
            measure(options.game, options.levels, options.seeds, options.jobs)
        else:
            make_premade_games(options.game)
    except (RunError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
