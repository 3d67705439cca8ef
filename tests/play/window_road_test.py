"""Plays the real program in a window under Xvfb, with real pointer events, from the title to a win and out again.

Usage: window_road_test.py PROGRAM ASSETS

It knows only what a player knows: where things are on a 16:9 screen, and what colour they have.
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 960, 540
CANVAS_UNIT = WIDTH / 20
MAP_UNIT = HEIGHT / 11.5
PATIENCE = 240  # Seconds. Generous, since the game draws in software and may run under the sanitizers.
MAP = "pillow_meadow"


def on_canvas(x, y):
    return round(WIDTH / 2 + x * CANVAS_UNIT), round(HEIGHT / 2 - y * CANVAS_UNIT)


def green(r, g, b):
    return g > r + 30 and g > b + 30


def blue(r, g, b):
    return b > r + 50 and b > 150


def red(r, g, b):
    return r > g + 70 and r > b + 70


def cream(r, g, b):
    return min(r, g) > 235 and b > 200


# A point on each control that is clear of its caption, and the colour there once the control is up.
SLOT = on_canvas(5.3, 0.65), cream
HOME = on_canvas(-9.55, 4.85), blue
FIRST_LEVEL = on_canvas(-8.2, -2.3)
PLAY = on_canvas(5.0, -2.4), green
CONFIRM_PLAY = on_canvas(3.4, -1.15), green
HEART = on_canvas(-9.37, 4.95), red
TOWER_TRAY = on_canvas(-9.28, -4.8)
WAVE = on_canvas(8.8, -4.4)
WON_PAGE = on_canvas(-3.1, -2.6), cream
CONTINUE = on_canvas(1.9, -3.15), green
QUIT = on_canvas(-3.75, 4.85), red
CONFIRM_QUIT = on_canvas(1.6, -1.15), red


class Player:
    """Looks at the X server's frame buffer, and moves its mouse."""

    def __init__(self, game, environment, frame_buffer):
        self.game, self.environment, self.frame_buffer = game, environment, frame_buffer

    def mouse(self, *steps):
        subprocess.run(["xdotool", *map(str, steps)], env=self.environment, check=True)
        time.sleep(0.25)

    def tap(self, point):
        self.mouse("mousemove", *point, "mousedown", 1)
        self.mouse("mouseup", 1)

    def drag(self, start, end):
        self.mouse("mousemove", *start, "mousedown", 1)
        self.mouse("mousemove", (start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        self.mouse("mousemove", *end)
        self.mouse("mouseup", 1)

    def colour_at(self, point):
        x, y = point
        dump = self.frame_buffer.read_bytes()
        header = struct.unpack(">20I", dump[:80])
        header_size, row_size, colour_count = header[0], header[12], header[19]
        offset = header_size + 12 * colour_count + y * row_size + 4 * x
        b, g, r = dump[offset : offset + 3]
        return r, g, b

    def sees(self, control):
        point, colour = control
        return colour(*self.colour_at(point))

    def wait_for(self, name, control, meanwhile=lambda: time.sleep(0.1)):
        deadline = time.monotonic() + PATIENCE
        while not self.sees(control):
            if self.game.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"Never saw {name}")
            meanwhile()

    def wait_until_still(self, point):
        before = None
        while before != (before := self.colour_at(point)):
            time.sleep(1)

    def use(self, name, control):
        self.wait_for(name, control)
        self.tap(control[0])


def prepare_assets(assets, folder):
    """The first level becomes one soldier against a castle of one heart: it is won only if the towers get built."""
    own = shutil.copytree(assets, folder / "assets")
    wavelet = {"interval": 1, "enemies": [{"name": "Soldier", "c": 1, "p": 0}]}
    wave = {"time_start": "Day", "time_end": "Day", "points": 10, "wavelets": [wavelet]}
    level = {
        "init_stats": {"dreams": 900, "health": 1, "env": "Forest"},
        "wave_types": [{"type": "normal", "waves": [wave]}],
    }
    (own / "levels" / f"{MAP}.json").write_text(json.dumps(level))
    without_tutorial = {"template": "Levels/level", "parameters": {"map": MAP}}
    (own / "scenes" / f"{MAP}_scene.json").write_text(json.dumps(without_tutorial))
    return own


def island_points(assets):
    tiled = json.loads((assets / "maps" / f"{MAP}.tmj").read_text())
    tile = tiled["tilewidth"]
    islands = next(layer for layer in tiled["layers"] if layer["name"] == "islands")["objects"]
    return [
        (
            round(WIDTH / 2 + (island["x"] / tile - tiled["width"] / 2) * MAP_UNIT),
            round(HEIGHT / 2 + (island["y"] / tile - tiled["height"] / 2) * MAP_UNIT),
        )
        for island in islands
        if island.get("type", island.get("class")) == "Permanent"
    ]


def play(player, assets):
    player.use("the title", SLOT)
    player.wait_for("the map", HOME)
    player.tap(FIRST_LEVEL)
    player.use("the level's page", PLAY)
    player.use("the question before a level", CONFIRM_PLAY)

    player.wait_for("the level", HEART)
    # The loading screen takes drags until it has faded, for longer on a slower machine.
    islands = island_points(assets)[:4]
    player.wait_until_still(islands[0])
    for island in islands:
        bare = player.colour_at(island)
        built = island, lambda *colour: colour != bare
        player.wait_for("a tower", built, meanwhile=lambda: player.drag(TOWER_TRAY, island))
    player.wait_for("the win", WON_PAGE, meanwhile=lambda: player.tap(WAVE))

    player.use("the way on", CONTINUE)
    player.use("the map again", HOME)
    player.use("the title again", QUIT)
    player.use("the question before quitting", CONFIRM_QUIT)


def main(program, assets, folder):
    assets = prepare_assets(assets, folder)
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-noreset"],
        stdout=subprocess.PIPE,
        text=True,
    )
    game = None
    try:
        environment = dict(os.environ, DISPLAY=":" + server.stdout.readline().strip())
        environment.update(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        options = ["--assets", assets, "--data-dir", folder / "data", "--window", f"{WIDTH}x{HEIGHT}"]
        game = subprocess.Popen([program, *options, "--language", "en", "--seed", "1"], env=environment)
        play(Player(game, environment, folder / "Xvfb_screen0"), assets)
        if game.wait(PATIENCE) != 0:
            sys.exit(f"The game ended with status {game.returncode}")
    finally:
        for process in filter(None, (game, server)):
            process.terminate()
            process.wait()

    if json.loads((folder / "data" / "slot0.json").read_text())["persistent"]["current_level"] != 1:
        sys.exit("The win was not saved")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        main(sys.argv[1], Path(sys.argv[2]), Path(scratch))
