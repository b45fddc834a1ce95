#!/usr/bin/env python3
"""Bakes the text sources in assets/ into the files that the game loads, remaking only what has changed."""
import argparse
import collections
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import particles
import pictures
import sounds
from jobs import BakeError, write_job

ROOT = Path(__file__).resolve().parents[2]
FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")
LEDGER = ".fingerprints.json"


def all_jobs():
    catalogue = {}
    jobs = [write_job("fonts/arial.ttf", FONT.read_bytes())]
    for area in sorted(path for path in (ROOT / "assets").iterdir() if path.is_dir()):
        jobs += [*sounds.jobs(area), *pictures.jobs(area, catalogue), *particles.jobs(area)]
    jobs.append(write_job("pictures.json", json.dumps(catalogue, sort_keys=True).encode()))
    if twice := [name for name, count in collections.Counter(job.name for job in jobs).items() if count > 1]:
        raise BakeError(f"more than one source makes {', '.join(twice)}")
    return jobs


def make(job, output):
    """Returns what went wrong, if anything did."""
    target = output / job.name
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        job.make(target)
    except BakeError as error:
        target.unlink(missing_ok=True)
        return f"{job.name}: {error}"
    return None


def bake(output):
    jobs = all_jobs()
    ledger = output / LEDGER
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    now = {job.name: job.fingerprint for job in jobs}
    for name in before.keys() - now.keys():
        (output / name).unlink(missing_ok=True)

    stale = [job for job in jobs if before.get(job.name) != now[job.name] or not (output / job.name).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failures = [failure for failure in pool.map(lambda job: make(job, output), stale) if failure]
    ledger.write_text(json.dumps(now))
    if failures:
        raise BakeError("\n".join(failures))
    print(f"baked {len(stale)} of {len(jobs)} assets")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", nargs="?", type=Path, default=ROOT / "build/assets")
    try:
        bake(parser.parse_args().output)
    except (BakeError, OSError) as error:
        sys.exit(f"bake: {error}")
