"""Installs the build into a folder of its own, as a user would under /usr/local, and runs the installed game.

Usage: install_test.py CMAKE BUILD README
"""

import os
import re
import shlex
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CMAKE, BUILD, README = sys.argv[1:4]
PATIENCE = 600  # Seconds. Generous, since the program may run under the sanitizers.


class Install(unittest.TestCase):
    def setUp(self):
        self.prefix = Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", self.prefix], check=True, capture_output=True,
                       timeout=PATIENCE)

    def installed(self):
        return {path.relative_to(self.prefix).as_posix() for path in self.prefix.rglob("*") if not path.is_dir()}

    def play(self, *line):
        environment = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "XDG_DATA_HOME")}
        environment["HOME"] = str(self.prefix)
        return subprocess.run([self.prefix / "bin/ombrevale", *line], env=environment, text=True, capture_output=True,
                              timeout=PATIENCE, check=False)

    def test_the_desktop_finds_the_program_and_its_icon_and_no_build_notes_come_along(self):
        entry = dict(re.findall(r"^(\w+)=(.*)$", (self.prefix / "share/applications/ombrevale.desktop").read_text(),
                                re.MULTILINE))
        self.assertTrue((self.prefix / "bin" / entry["Exec"]).is_file())
        icon = self.prefix / f"share/icons/hicolor/256x256/apps/{entry['Icon']}.png"
        width, height = struct.unpack(">II", icon.read_bytes()[16:24])
        self.assertEqual((width, height), (256, 256))
        self.assertEqual([name for name in self.installed() if "/." in name or "pixmaps" in name], [])

    def test_the_installed_game_checks_its_own_data(self):
        checked = self.play("check")
        self.assertEqual(checked.returncode, 0, checked.stderr)
        (self.prefix / "share/ombrevale/templates/bad.json").write_text('{\n"Imago": {}}')
        checked = self.play("check")
        self.assertEqual(checked.returncode, 1)
        self.assertIn("templates/bad.json:2", checked.stderr)

    def test_the_readme_says_how_to_remove_every_file(self):
        command = re.search(r"^cd /usr/local && sudo rm -r (?:.*\\\n)*.*$", Path(README).read_text(), re.MULTILINE)
        self.assertIsNotNone(command, "the README's line that uninstalls")
        words = shlex.split(command[0].replace("\\\n", " "))
        self.assertEqual(words[:5], ["cd", "/usr/local", "&&", "sudo", "rm"])
        for path in words[6:]:
            self.assertFalse(Path(path).is_absolute(), path)
            subprocess.run(["rm", "-r", self.prefix / path], check=True)
        self.assertEqual(self.installed(), set())


unittest.main(argv=sys.argv[:1])
