"""Makes packaged files in parallel, and only those whose recipe has changed."""

import hashlib
import json
import os
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class RecipeError(Exception):
    """A source is wrong, or a tool refused it."""


@dataclass(frozen=True)
class Job:
    name: str  # the packaged file
    recipe: str  # everything its content depends on
    make: Callable[[Path], None]  # writes the file; its folder is scratch space

    @property
    def fingerprint(self):
        return hashlib.sha256(self.recipe.encode()).hexdigest()


def run(*command, stdin=None):
    """Runs a tool and returns its output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except OSError as error:
        raise RecipeError(f"{command[0]}: {error.strerror}") from error
    if done.returncode != 0:
        said = done.stderr.decode(errors="replace").strip()
        # A tool that the system kills, say for want of memory, dies without a word.
        if not said:
            said = f"killed by signal {-done.returncode}" if done.returncode < 0 else f"exit status {done.returncode}"
        raise RecipeError(f"{command[0]}: {said}")
    return done.stdout


def broken(name, reason):
    """Stands for a file whose source cannot be read, so that the others are still made."""

    def fail(_):
        raise RecipeError(reason)

    return Job(name, f"broken: {reason}", fail)


def copy(name, source):
    if not source.is_file():
        return broken(name, f"{source} not found")
    data = source.read_bytes()
    return Job(name, hashlib.sha256(data).hexdigest(), lambda target: target.write_bytes(data))


def _make(job, folder):
    try:
        with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
            made = Path(scratch) / job.name
            job.make(made)
            made.replace(folder / job.name)
        return True
    except RecipeError as error:
        print(f"{job.name}: {error}", file=sys.stderr)
        return False


def build(wanted, folder, label="assets"):
    """Brings the folder up to date, and says so under the label. Returns whether every file could be made."""
    twice = [name for name, count in Counter(job.name for job in wanted).items() if count > 1]
    if twice:
        print("more than one source for: " + ", ".join(twice), file=sys.stderr)
        return False

    folder = folder.resolve()
    folder.mkdir(parents=True, exist_ok=True)
    ledger = folder.with_name(folder.name + ".json")
    known = json.loads(ledger.read_text()) if ledger.exists() else {}
    for name in known.keys() - {job.name for job in wanted}:
        (folder / name).unlink(missing_ok=True)

    stale = [job for job in wanted if known.get(job.name) != job.fingerprint or not (folder / job.name).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failed = {job.name for job, made in zip(stale, pool.map(lambda job: _make(job, folder), stale)) if not made}

    ledger.write_text(json.dumps({job.name: "" if job.name in failed else job.fingerprint for job in wanted}, indent=0))
    if stale:
        print(f"{label}: made {len(stale) - len(failed)} of {len(wanted)}")
    return not failed
