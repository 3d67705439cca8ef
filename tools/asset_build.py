"""Incremental, parallel building of generated files; shared by the picture and sound builds."""

import hashlib
import json
import os
import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Optional

STAMP_FILE = ".stamps.json"
CACHE_VARIABLE = "OMBREVALE_ASSET_CACHE"


class BuildError(Exception):
    """A fault in a source file. The message names the file and says what to fix."""


@dataclass(frozen=True)
class Job:
    """One generated file: where it goes, all that its content depends on, and how to make it."""

    output: str
    recipe: str
    make: Callable[[Path], None]

    @property
    def key(self) -> str:
        return hashlib.sha256(self.recipe.encode()).hexdigest()[:32]


def write_if_changed(path: Path, text: str) -> None:
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def build(jobs: Iterable[Job], out_dir: Path, prune: bool = True) -> int:
    """Makes the outputs whose recipe changed, and answers how many those were.

    With `prune`, outputs of earlier runs that no job makes any more are removed.
    """
    jobs = _by_output(jobs)
    stamp_path = out_dir / STAMP_FILE
    stamps = json.loads(stamp_path.read_text()) if stamp_path.exists() else {}
    if prune:
        for output in stamps.keys() - jobs.keys():
            (out_dir / output).unlink(missing_ok=True)
            del stamps[output]

    def is_current(job: Job) -> bool:
        return stamps.get(job.output) == job.key and (out_dir / job.output).exists()

    def run(job: Job) -> None:
        _produce(job, out_dir / job.output, _cache_dir())
        stamps[job.output] = job.key

    # Long recipes tend to take longest, so starting with them keeps every core busy to the end.
    outdated = sorted((job for job in jobs.values() if not is_current(job)), key=lambda job: -len(job.recipe))
    try:
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(run, outdated))
    finally:
        write_if_changed(stamp_path, json.dumps(stamps, indent=0, sort_keys=True))
    return len(outdated)


def _by_output(jobs: Iterable[Job]) -> dict[str, Job]:
    indexed = {}
    for job in jobs:
        if indexed.setdefault(job.output, job) is not job:
            raise BuildError(f"{job.output} is made by two sources; rename one")
    return indexed


def _cache_dir() -> Optional[Path]:
    folder = os.environ.get(CACHE_VARIABLE)
    return Path(folder) if folder else None


def _produce(job: Job, target: Path, cache: Optional[Path]) -> None:
    if cache is None:
        _make_atomically(job.make, target)
        return
    cached = cache / (job.key + target.suffix)
    if not cached.exists():
        _make_atomically(job.make, cached)
    _make_atomically(lambda path: shutil.copyfile(cached, path), target)


def _make_atomically(make: Callable[[Path], object], target: Path) -> None:
    """An interrupted or concurrent build never sees half a file."""
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=target.parent, prefix=".making-") as folder:
        draft = Path(folder) / target.name
        make(draft)
        draft.replace(target)
