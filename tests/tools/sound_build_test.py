"""The sound build's mastering, on the game's own sources and on broken ones."""

import array
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from render_sounds import MUSIC_LOUDNESS, collect, measure

RENDERED = Path(sys.argv.pop(1))
TUNE = "X:1\nT:tune\n{}\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF | {} | CDEF |\n"


class SoundBuildTest(unittest.TestCase):
    def test_nothing_clips_and_loops_are_even_and_seamless(self):
        sounds = list(collect(ROOT / "assets/sounds"))
        self.assertTrue(sounds)
        for sound in sounds:
            with self.subTest(sound.name):
                file = RENDERED / f"{sound.name}.ogg"
                figures = measure(file)
                self.assertLess(figures["Pk lev dB"], -1)
                if sound.name.startswith("Music/"):
                    self.assertGreaterEqual(figures["Length s"], 60)
                    self.assertAlmostEqual(figures["RMS lev dB"], MUSIC_LOUDNESS, delta=1)
                if sound.loop_seconds:
                    samples = array.array("f", subprocess.check_output(["sox", file, "-t", "f32", "-", "remix", "1"]))
                    self.assertLess(abs(samples[0] - samples[-1]), 0.02)

    def test_a_broken_source_fails_the_build_by_name(self):
        for file, text in (("tune.abc", TUNE.format("%", "CDE")),
                           ("tune.abc", TUNE.format("% loop-beats 64", "CDEF")),
                           ("noises.ini", "[tune]\nlayers = synth 1 kazoo")):
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                (Path(folder) / "Music").mkdir()
                (Path(folder) / "Music" / file).write_text(text)
                result = subprocess.run([sys.executable, "-B", ROOT / "tools/render_sounds.py", folder, f"{folder}/out"],
                                        capture_output=True, text=True, check=False)
                self.assertEqual(result.returncode, 1)
                self.assertIn("Music/tune", result.stderr)


if __name__ == "__main__":
    unittest.main()
