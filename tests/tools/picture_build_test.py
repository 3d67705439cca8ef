"""The picture build, run as the build runs it, on a few small sources."""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import map_layout

MILL = """<svg viewBox="0 0 200 100" data-pivot="50 100" data-border="10 20 30 40">
  <variant name="mill_{frame}" frames="2"/>
  <part of="glow" at="{frame * 50} 0" colour="{berry}"/>
</svg>"""


class PictureBuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = folder / "pictures", folder / "out"
        shutil.copytree(ROOT / "assets/pictures/_shared", self.sources / "_shared")
        (self.sources / "Props").mkdir()
        (self.sources / "Props/mill.svg").write_text(MILL)
        (self.sources / "plain.svg").write_text('<svg viewBox="0 0 10 10"><circle r="5" fill="{sea}"/></svg>')

    def render(self) -> subprocess.CompletedProcess:
        command = [sys.executable, "-B", ROOT / "tools/render_pictures.py", self.sources, self.out]
        return subprocess.run(command, capture_output=True, text=True, env=os.environ | {"OMBREVALE_ASSET_CACHE": ""})

    def test_variants_get_files_and_index_entries(self):
        self.render()
        index = json.loads((self.out / "index.json").read_text())
        self.assertEqual(index["Props/mill_1"], {"size": [2, 1], "pivot": [0.25, 0], "border": [0.1, 0.2, 0.3, 0.4]})
        first, second = ((self.out / f"Props/mill_{frame}.png").read_bytes() for frame in (0, 1))
        self.assertEqual(struct.unpack(">II", first[16:24]), (256, 128))
        self.assertNotEqual(first, second)

    def test_only_what_changed_is_redrawn_and_orphans_go(self):
        self.assertIn("3 of 3", self.render().stdout)
        self.assertEqual(self.render().stdout, "All 3 pictures are up to date\n")
        palette = self.sources / "_shared/palette.json"
        palette.write_text(json.dumps(json.loads(palette.read_text()) | {"sea": "#123456"}))
        self.assertIn("1 of 3", self.render().stdout)
        (self.sources / "plain.svg").unlink()
        self.render()
        self.assertFalse((self.out / "plain.png").exists())

    def test_a_bad_source_fails_the_build_by_name(self):
        for good, bad, reason in (("{berry}", "{bery}", "bery"), ('"glow"', '"glo"', "no part 'glo'"),
                                  ("</svg>", "", "line"), ("<part", '<g filter="url(#nil)"/><part', "'nil'")):
            (self.sources / "Props/mill.svg").write_text(MILL.replace(good, bad))
            result = self.render()
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, f"mill.svg.*{reason}")

    def test_roads_are_painted_along_the_curve_that_is_walked(self):
        # The same corner and apex as in the game's own test of its waypoints.
        road = map_layout.smooth([(-1200, 0), (600, 0), (600, -300)])
        self.assertLess(map_layout.distance(road, (375, -37.5)), map_layout.STEP)


if __name__ == "__main__":
    unittest.main()
