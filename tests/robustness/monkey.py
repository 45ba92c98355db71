#!/usr/bin/env python3
"""Lets drive's monkey loose on a game for many updates, on an empty save or on a copy of a rich one.

The run fails on any crash, uncaught error or sanitizer report (drive's exit code), and on a screen or window that the
monkey cannot leave: one that stays the same through the whole of `--stuck` updates while the monkey taps, keys and
minimises at random.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

SAMPLE = 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--app", choices=["tennis", "team"], default="tennis")
    parser.add_argument("--seeds", default="1", help="comma-separated")
    parser.add_argument("--updates", type=int, default=5000)
    parser.add_argument("--rich-save", help="a drive script that makes the save to start from")
    parser.add_argument("--stuck", type=int, default=60000, help="updates on one screen and window that count as stuck")
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="wobbet-monkey-")
    rich = None
    if options.rich_save:
        rich = os.path.join(work, "rich")
        os.mkdir(rich)
        made = subprocess.run([options.drive, "--app", options.app, "--data", rich, "--seed", "3", options.rich_save],
                              capture_output=True, text=True)
        if made.returncode != 0:
            print(f"monkey: the rich save failed: {made.stderr.strip()[-600:]}", file=sys.stderr)
            return 1

    failed = False
    samples = max(1, options.updates // SAMPLE)
    script = f"repeat {samples}\nmonkey {options.updates // samples}\nstate\nend\n"
    for seed in options.seeds.split(","):
        folder = os.path.join(work, f"seed{seed}")
        if rich:
            shutil.copytree(rich, folder)
        else:
            os.mkdir(folder)
        result = subprocess.run([options.drive, "--app", options.app, "--data", folder, "--seed", seed, "-"],
                                input=script, capture_output=True, text=True)
        places, longest, run, previous = set(), 0, 0, None
        for line in result.stdout.splitlines():
            if not line.startswith("{"):
                continue
            state = json.loads(line)
            place = (state["screen"], state["window"])
            places.add(place)
            run = run + 1 if place == previous else 1
            previous = place
            longest = max(longest, run)
        summary = (f"monkey: {options.app} seed {seed}, {options.updates} updates"
                   f"{' from a rich save' if rich else ''}: {len(places)} places, longest stay"
                   f" {longest * (options.updates // samples)} updates")
        if result.returncode != 0:
            print(f"{summary}; exit {result.returncode}:\n{result.stderr.strip()[-3000:]}", file=sys.stderr)
            failed = True
        elif longest * (options.updates // samples) >= options.stuck:
            print(f"{summary}; stuck on {previous}", file=sys.stderr)
            failed = True
        else:
            print(summary)
    if not failed:
        shutil.rmtree(work)
    else:
        print(f"monkey: saves in {work}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
