"""Runs the real program as a person would from a terminal, and reads its output and exit status.

Usage: command_line_test.py PROGRAM ASSETS VERSION
"""

import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM, ASSETS, VERSION = (os.path.abspath(sys.argv[1]), *sys.argv[2:4])
PATIENCE = 600  # Seconds. Generous, since the program may run under the sanitizers.
SHORT_LEVEL = {
    "init_stats": {"dreams": 300, "health": 3, "env": "Forest"},
    "wave_types": [{"type": "null", "waves": 2 * [
        {"wavelets": [{"interval": 4, "end_wait": -1, "enemies": [{"name": "Soldier", "c": 2}]}]}]}],
}
# Its castle outlasts a million soldiers, so that a run of it lasts until it is ended from outside, or until
# autoplay gives up on its wave.
ENDLESS_LEVEL = {"init_stats": {**SHORT_LEVEL["init_stats"], "health": 1000000}, "wave_types": [{"type": "null", "waves": [
    {"wavelets": [{"interval": 4, "end_wait": -1, "enemies": [{"name": "Soldier", "c": 1000000}]}]}]}]}
DEFENDER = {"force_all_towers": True, "towers": [
    {"island": f"island_{n}", "label": f"tower_{n}", "toy_id": {"rune_type": "Sensible", "toy_type": "Normal"}}
    for n in range(1, 7)]}


def unused_user_id():
    """One that no account has."""
    return next(uid for uid in range(54321, 65000) if not any(account.pw_uid == uid for account in pwd.getpwall()))


def holds_a_lock(pid, inode):
    """Whether the process holds a whole-file lock on that file or folder, by the system's own table."""
    for line in Path("/proc/locks").read_text().splitlines():
        fields = line.split()
        if fields[1] == "FLOCK" and fields[4] == str(pid) and fields[5].endswith(f":{inode}"):
            return True
    return False


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def environment(self, session=True):
        """That of a machine without a display, whose home and temporary folder are the test's own.

        Without a session, it has no XDG_RUNTIME_DIR either, as on a console or over ssh."""
        hidden = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME", "XDG_RUNTIME_DIR")
        environment = {name: value for name, value in os.environ.items() if name not in hidden}
        environment.update(dict.fromkeys(("HOME", "TMPDIR", *(["XDG_RUNTIME_DIR"] if session else [])),
                                         str(self.folder)))
        return environment

    def run_program(self, line, status, session=True, environment=None, user=None, stdout=subprocess.PIPE):
        """The line is split at blanks, unless it comes as a list of arguments.

        With a user id it runs as that user, and with stdout None its standard output is closed."""
        arguments = line if isinstance(line, list) else line.split()
        if user is not None:
            self.folder.chmod(0o777)  # Where it starts, and where its TMPDIR is.

        def prepare():
            if user is not None:
                os.setgroups([])
                os.setgid(user)
                os.setuid(user)
            if stdout is None:
                os.close(1)

        result = subprocess.run([PROGRAM, *arguments], cwd=self.folder, env=environment or self.environment(session),
                                text=True, stdout=stdout or subprocess.DEVNULL, stderr=subprocess.PIPE,
                                preexec_fn=prepare, timeout=PATIENCE, check=False)
        self.assertEqual(result.returncode, status, f"{line}\n{result.stdout}{result.stderr}")
        return result

    def skip_unless_root(self):
        if os.geteuid() != 0:
            self.skipTest("only root can run the game as another user here")

    def start_holding(self, folder, command="autoplay --level 9", output=subprocess.DEVNULL):
        """Starts a copy of the game on the folder, and stops it while it holds the folder. None if it ended first."""
        game = subprocess.Popen([PROGRAM, "--headless", "--data-dir", str(folder), *command.split()],
                                cwd=self.folder, env=self.environment(), stdout=output, stderr=output, text=True)
        inode = None
        while game.poll() is None and not (inode and holds_a_lock(game.pid, inode)):
            inode = inode or (folder.exists() and os.stat(folder).st_ino)
        game.send_signal(signal.SIGSTOP)
        if game.poll() is None and holds_a_lock(game.pid, inode):
            return game
        game.kill()
        game.wait()
        return None

    def outcome(self, line):
        return json.loads(self.run_program(line, 0).stdout.splitlines()[-1])

    def write(self, name, contents):
        (self.folder / name).write_text(contents if isinstance(contents, str) else json.dumps(contents))

    def copy_assets(self):
        """Into "own", with a level 1 that is short and has no scripted events."""
        shutil.copytree(ASSETS, self.folder / "own")
        self.write("own/levels/millpond.json", SHORT_LEVEL)
        self.write("own/scenes/millpond_scene.json", {"template": "Levels/level", "parameters": {"map": "millpond"}})

    def test_help_and_version(self):
        usage = self.run_program("--help", 0).stdout
        for word in ("check", "autoplay", "replay", "lineup", "waves", "--headless", "--data-dir", "--dev"):
            self.assertIn(word, usage)
        self.assertIn("--script", self.run_program("autoplay --help", 0).stdout)
        self.assertEqual(self.run_program("--version", 0).stdout, f"Ombrevale {VERSION}\n")

    def test_bad_usage_exits_2_and_says_what_to_fix(self):
        for line, hint in [("--frobnicate", "--frobnicate"), ("dance", "dance"), ("--window 5x900", "1280x720"),
                           ("--language tlh", "pt-BR"), ("--assets nowhere check", "nowhere"), ("autoplay", "--level"),
                           ("waves --level one", "--level"), ("waves --level 1 --difficulty Easy", "Insane"),
                           ("--seed -1 check", "--seed"), ("--seed 18446744073709551616 check", "18446744073709551615"),
                           ("replay", "FILE"), (["replay", ""], "give the analytics file to replay"),
                           ("lineup", "NAME"), ("--headless --dev", "autoplay --level 0")]:
            with self.subTest(line):
                self.assertIn(hint, self.run_program(line, 2).stderr)

    def test_a_bad_request_exits_1_and_says_what_to_fix(self):
        self.write("broken.json", '{\n"towers": [')
        self.write("misspelt.json", {"towres": []})
        self.write("adrift.json", {"towers": [{"island": "atlantis"}]})
        self.write("chatter.csv", "event\nTowerBuilt,a,b\n")
        self.write("beyond.csv", "event\nLoadGame,Normal|BeginningOfLevel,,77\n")
        for name, level in (("nan", "nan"), ("huge", "1e999"), ("blank", "")):
            self.write(f"{name}.csv", f"event\nXP,,,,,1\nLoadGame,Normal|BeginningOfLevel,,{level}\n")
        self.write("astray.csv", "event\nLoadGame,Normal|BeginningOfLevel,,0\nTowerBuilt,Sensible_Normal,atlantis\n")
        for line, hint in [("autoplay --level 10", "no level 10"), ("waves --level -1", "no level -1"),
                           ("autoplay --level 0 --difficulty Hard", "cannot be played on Hard"),
                           ("autoplay --level 1 --script absent.json", "absent.json"),
                           ("autoplay --level 1 --script broken.json", "broken.json"),
                           ("autoplay --level 1 --script misspelt.json", "towres"),
                           ("autoplay --level 1 --script adrift.json", "atlantis"),
                           ("replay absent.csv", "absent.csv"), ("replay /dev/zero", "/dev/zero"),
                           ("replay chatter.csv", "LoadGame"),
                           ("replay beyond.csv", "no level 77"), ("replay nan.csv", 'line 3 holds "nan" as its metric_1'),
                           ("replay huge.csv", 'line 3 holds "1e999"'),
                           ("replay blank.csv", "LoadGame row on line 3 names no level"),
                           ("replay astray.csv", "FAILED to execute"), ("lineup Nonesuch", "Level2_Vexing")]:
            with self.subTest(line):
                self.assertIn(hint, self.run_program("--headless " + line, 1).stderr)

    def test_the_data_folder_must_be_one_that_can_be_used(self):
        self.write("afile", "")
        os.symlink("loop", self.folder / "loop")
        os.symlink(self.folder / "unplugged/saves", self.folder / "disk")  # As to a disk that is not mounted.
        long_name = "a" * 300  # Longer than any file system takes.
        for line, hint in [(["--data-dir", "", "check"], "may not be empty"),
                           (["--data-dir", "afile", "check"], f"{self.folder / 'afile'}: it is not a folder"),
                           (["--data-dir", "afile/saves", "check"], str(self.folder / "afile/saves")),
                           (["--data-dir", "loop", "check"], f"{self.folder / 'loop'}: "),
                           (["--data-dir", "disk", "check"], f"{self.folder / 'disk'}: it is a link that leads to "
                                                             f"{self.folder / 'unplugged/saves'}, which is not there"),
                           (["--data-dir", "disk/slots", "check"], f"the link {self.folder / 'disk'} leads to"),
                           (["--data-dir", long_name, "check"], f"{self.folder / long_name}: ")]:
            with self.subTest(line[1][:20]):
                self.assertIn(hint, self.run_program(line, 2).stderr)
        self.assertEqual(sorted(os.listdir(self.folder)), ["afile", "disk", "loop"])

    def test_without_home_the_saves_go_to_the_accounts_own_and_never_where_it_started(self):
        self.skip_unless_root()
        environment = {name: value for name, value in self.environment().items() if name != "HOME"}
        nobody = pwd.getpwnam("nobody")
        cases = [(unused_user_id(), "This account has no home folder to keep the saves in: set HOME")]
        if not os.path.exists(nobody.pw_dir):
            cases.append((nobody.pw_uid, f"Cannot keep the saves in {nobody.pw_dir}/.local/share/ombrevale: "))
        for user, hint in cases:
            with self.subTest(user=user):
                self.assertIn(hint, self.run_program("", 1, environment=environment, user=user).stderr)
                self.assertEqual(os.listdir(self.folder), [])

    def test_a_folder_that_cannot_be_written_in_is_named_with_why(self):
        missing, locked = self.folder / "missing", self.folder / "locked"
        tells = "Set TMPDIR to a folder that can be written in, or give --data-dir a folder to work in."
        said = self.run_program("check", 1, environment=self.environment() | {"TMPDIR": str(missing)}).stderr
        self.assertEqual(said, f"Could not make a temporary folder in {missing}: No such file or directory. {tells}\n")
        self.skip_unless_root()
        locked.mkdir(mode=0o555)
        nobody = pwd.getpwnam("nobody").pw_uid
        said = self.run_program("check", 1, environment=self.environment() | {"TMPDIR": str(locked)}, user=nobody)
        self.assertEqual(said.stderr, f"Could not make a temporary folder in {locked}: Permission denied. {tells}\n")
        # The data is sound, but the game could keep nothing in that folder.
        said = self.run_program(["--data-dir", str(locked), "check"], 1, user=nobody).stderr
        self.assertRegex(said, f"Could not save {locked}/slot[0-2].json: Permission denied. Give --data-dir a folder "
                               "that can be written in.")
        self.assertNotIn("sound", said)

    def test_output_that_cannot_be_written_fails_the_command(self):
        self.copy_assets()
        self.write("start.csv", "event\nLoadGame,Normal|BeginningOfLevel,,1\n")
        with open("/dev/full", "w") as full:
            for line in ("check", "waves --level 0", "--headless lineup RapidFire",
                         "--headless --assets own autoplay --level 1 --script none",
                         "--headless --assets own replay start.csv"):
                for stdout, reason in ((full, "No space left on device"), (None, "Bad file descriptor")):
                    with self.subTest(line, reason=reason):
                        self.assertEqual(self.run_program(line, 1, stdout=stdout).stderr.splitlines()[-1],
                                         f"Could not write the output: {reason}. Send it to a file or a pipe that "
                                         f"takes it.")

    def test_a_second_copy_on_a_folder_in_use_stops_and_names_it(self):
        self.copy_assets()
        self.write("own/levels/millpond.json", ENDLESS_LEVEL)
        data = self.folder / "data"
        first = subprocess.Popen([PROGRAM, *"--headless --assets own --data-dir data autoplay --level 1 --script none".split()],
                                 cwd=self.folder, env=self.environment(), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            # Well after it started: once it has written its slots and gone into the level.
            analytics = data / "analytics.csv"
            while not (all((data / f"slot{n}.json").exists() for n in range(3)) and analytics.exists()
                       and "LoadGame" in analytics.read_text()):
                self.assertIsNone(first.poll(), "the first copy ended by itself")
                time.sleep(0.01)
            first.send_signal(signal.SIGSTOP)  # So that it cannot end by itself meanwhile.
            self.assertIsNone(first.poll(), "the first copy ended by itself")
            second = self.run_program("--headless --data-dir data/ autoplay --level 1", 1)
            self.assertIn(f"Another copy of the game is using the data folder {data}.", second.stderr)
            self.run_program("check", 0)  # In a folder of its own.
        finally:
            first.kill()
            first.wait()

    def test_a_copy_writes_only_in_the_folder_it_holds_wherever_that_goes(self):
        """Once its folder is moved away or deleted, another copy may start on its name, and is left alone."""
        self.copy_assets()
        play = "--assets own autoplay --level 1 --script none"
        data = self.folder / "data"
        for ending in ("moved", "deleted"):
            with self.subTest(ending):
                for _ in range(20):
                    first = self.start_holding(data, play, subprocess.PIPE)
                    if first:
                        break
                self.assertIsNotNone(first, "the first copy never held its folder")
                if ending == "moved":
                    data.rename(self.folder / "moved")
                else:
                    shutil.rmtree(data)
                self.outcome(f"--headless --data-dir data {play}")
                second = {entry.name: (entry.stat().st_ino, entry.stat().st_mtime_ns) for entry in data.iterdir()}
                first.send_signal(signal.SIGCONT)
                said, complaints = first.communicate(timeout=PATIENCE)
                self.assertEqual({entry.name: (entry.stat().st_ino, entry.stat().st_mtime_ns)
                                  for entry in data.iterdir()}, second, "the second copy's folder was written in")
                if ending == "moved":
                    self.assertEqual(first.returncode, 0, complaints)
                    self.assertEqual(json.loads(said.splitlines()[-1])["errors"], 0)
                    self.assertIn('"current_wave":1', (self.folder / "moved/slot2.json").read_text())
                else:
                    self.assertEqual(first.returncode, 1, complaints)
                    self.assertRegex(complaints, r"Could not save .*/data/\w+\.json: the data folder is gone\.")
                shutil.rmtree(data)
        self.assertEqual(sorted(os.listdir(self.folder)), ["moved", "own"])

    def test_without_a_display_it_says_so_alone_and_points_to_what_ends(self):
        for session in (True, False):
            with self.subTest(session=session):
                said = self.run_program("", 1, session).stderr
                # Named as it was started, since it need not be installed.
                self.assertRegex(said, rf"^Could not open a window: there is no display\. .*`{re.escape(PROGRAM)} "
                                       r"--headless autoplay --level 0` plays the first level by itself\.\n$")

    def test_check_passes_the_games_data_and_names_what_is_bad(self):
        # Quietly: notes for developers are for --dev.
        self.assertEqual(self.run_program("check", 0).stderr, "")
        self.assertIn("info: Scaled Canvas Y 1\n", self.run_program("--dev check", 0).stderr)
        self.copy_assets()
        self.write("own/templates/bad.json", '{\n"Imago": {}}')
        self.assertRegex(self.run_program("check --assets own", 1).stderr, r"bad\.json:2.*Imago")

    def test_check_names_the_place_of_what_play_needs(self):
        self.copy_assets()
        scene = (self.folder / "own/scenes/main.json").read_text()
        camera = '"Camera": {"Persistent": {}, "Camera": {"background": "#1d1838"}}'
        keeper = '"ScoreKeeper": {"ScoreKeeper": {"won_visual": "won_rays", "new_level_score_text": "won_score/text"}}'
        slot = '{"summary": {"name": "slot0", "id": 0}}'
        for sound, damaged, hint in [
                (camera, '"Camera": {"Persistent": {}}', r"main\.json:4: there is no main camera"),
                (camera, '"Camera": {"Camera": {"background": "#1d1838"}}',
                 r'main\.json:4: the main camera on "Camera" is not kept across scenes'),
                ('"Sun": {"Sun": {}}', '"Sun": {}', r"main\.json: there is no Sun, which play needs"),
                (keeper, '"ScoreKeeper": {}', r"main\.json: there is no ScoreKeeper"),
                ('"my_inventory": "Inventory"', '"my_inventory": null',
                 r'main\.json:\d+: Peripheral\.my_inventory on "Managers/Peripheral" refers to nothing'),
                ('"Zoo": {"template": "Managers/Zoo"}', '"Zoo": {"template": "Managers/Zoo", "Zoo": null}',
                 r"main\.json: there is no Zoo"),
                (slot, slot.replace("slot0", "../../x"), r'the save name "\.\./\.\./x" is no plain file name'),
                # This one once made every slot look for a free name to be set aside under, for ever.
                (slot, slot.replace("slot0", "\\u0000slot0"), r'the save name "\\u0000slot0" is no plain file name'),
                (slot, slot.replace("slot0", "Slot1"), r'the save name "slot1" is taken already'),
                ('"level_0", "level_1"', '"level_0", "level_0"', r'the save name "level_0" is taken already')]:
            with self.subTest(damaged):
                self.assertIn(sound, scene)
                self.write("own/scenes/main.json", scene.replace(sound, damaged, 1))
                self.assertRegex(self.run_program("check --assets own", 1).stderr, hint)

    def test_a_command_ended_from_outside_clears_away_its_folder(self):
        self.copy_assets()
        self.write("own/levels/millpond.json", ENDLESS_LEVEL)
        # A hang-up is what a closed terminal sends. A run started with SIGINT ignored, as a job in the background is,
        # keeps ignoring it, and one started under nohup keeps ignoring hang-ups.
        for ending, ignored in ((signal.SIGINT, None), (signal.SIGTERM, None), (signal.SIGHUP, None),
                                (signal.SIGTERM, signal.SIGINT), (signal.SIGTERM, signal.SIGHUP)):
            with self.subTest(ending=ending.name, ignored=ignored):
                program = subprocess.Popen([PROGRAM, *"--headless --assets own autoplay --level 1 --script none".split()],
                                           cwd=self.folder, env=self.environment(), text=True, stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE,
                                           preexec_fn=ignored and (lambda: signal.signal(ignored, signal.SIG_IGN)))
                # Until the game has put its slots and premade games into the folder.
                while not any(len(os.listdir(found)) >= 13 for found in self.folder.glob("ombrevale-*")):
                    self.assertIsNone(program.poll(), "the run ended by itself")
                    time.sleep(0.05)
                if ignored:
                    program.send_signal(ignored)
                    time.sleep(0.3)
                program.send_signal(ending)
                program.communicate(timeout=PATIENCE)
                self.assertEqual(program.returncode, -ending)
                self.assertEqual(os.listdir(self.folder), ["own"])

    def test_options_stand_before_or_after_the_command_and_no_file_is_left(self):
        self.copy_assets()
        first = self.outcome("--headless --seed 7 --assets own autoplay --level 1 --script none")
        self.assertEqual(self.outcome("autoplay --level 1 --script none --assets own --seed 7 --headless"), first)
        self.assertGreater(first.pop("game_seconds"), 0)
        self.assertLessEqual(first.pop("waves"), 2)
        self.assertEqual(first, {"level": 1, "difficulty": "Normal", "result": "lost", "health": 0, "max_health": 3,
                                 "errors": 0})
        self.assertEqual(os.listdir(self.folder), ["own"])

    def test_what_autoplay_recorded_is_replayed(self):
        self.copy_assets()
        self.write("defender.json", {"towers": DEFENDER["towers"]})
        played = "--headless --assets own --data-dir data autoplay --level 1 --script "
        self.assertEqual(self.outcome(played + "defender.json")["result"], "won")
        self.assertEqual(self.outcome(played + "none")["result"], "lost")
        saved = (self.folder / "data/slot2.json").read_text()

        replayed = "--headless --assets own replay data/analytics.csv"
        self.assertEqual(self.outcome(replayed)["result"], "lost")
        self.assertEqual(self.outcome(replayed + " --run 0")["result"], "won")
        self.assertEqual((self.folder / "data/slot2.json").read_text(), saved)

    def test_waves_prints_a_table(self):
        self.copy_assets()
        table = self.run_program("--assets own waves --level 1 --difficulty hard", 0).stdout
        self.assertRegex(table, r"Wave +Duration +Damage +DPS.*\n +1 +0 +8\.40 +6\.86 ")
        self.assertRegex(table, r"Soldier +3\.00 +0\.12 +3\.43\n")

    def test_lineup_prints_a_comparison_line_for_each_tower(self):
        *lines, report = self.run_program("--headless lineup RapidFire", 0).stdout.splitlines()
        self.assertEqual(json.loads(report)["result"], "won")
        self.assertEqual(len(lines), 4)
        self.assertRegex(lines[3], r"^RapidFire,rapidfire3,[1-9]\d*,[1-9]\d*,RapidFire,3,[\d.]+,$")


unittest.main(argv=sys.argv[:1])
