"""What every kind of asset has in common: a job that makes one file, and is run only when its recipe changes."""
import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A source is faulty or a tool failed. The message names the file."""


@dataclass
class Job:
    name: str  # the baked file, relative to the output folder
    recipe: bytes  # everything the result depends on
    make: Callable[[Path], None]  # writes the file at the given path

    @property
    def fingerprint(self):
        return hashlib.sha1(self.recipe).hexdigest()


def write_job(name, content):
    return Job(name, content, lambda target: target.write_bytes(content))


def run(*command, stdin=None):
    """Runs a tool and returns what it printed."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; scripts/setup installs it") from None
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
