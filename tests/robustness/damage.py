#!/usr/bin/env python3
"""Damages a rich save in one way at a time and starts the tennis game on it.

Each store is cut short, made no object, given values of the wrong type and ids that the game does not know; then the
save file itself is cut short, filled with garbage or replaced by a folder. In every case the game must reach the menu,
go on into the cup's match where one is left and play it a while, say on stderr what it set aside, and keep every
store that was not touched.
Last, the folder is made read-only, put on a full disk and opened by a second game: each gives one clear line, and the
saves stay as they were.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

FILE = "saves.sqlite3"

# From the menu into the cup and a few seconds of play, or into the pick when there is no cup to go on with.
PLAY = """until screen scr_menu 3000
tap btn_ico_play
frames 150
if texture btn_iko_kostage
  tap btn_iko_kostage
  frames 120
  if texture btn_iko_shoot
    tap btn_iko_shoot
    until screen scr_level 600
    bot strong
    frames 600
  end
end
state
"""

# Stores whose text the game writes back as it goes: the menus and the match rewrite them.
REWRITTEN = {"__engine", "KRV", "KRV.default._common", "_TCup", "_TCup_match", "KRV.default._global", "_Crc",
             "_bItms", "KRV.default._un_pls", "KRV.default._un_rck", "KRV.default._achData"}


def rows(folder):
    connection = sqlite3.connect(os.path.join(folder, FILE))
    try:
        return dict(connection.execute("SELECT id, json FROM stores"))
    finally:
        connection.close()


def set_row(folder, id, text):
    connection = sqlite3.connect(os.path.join(folder, FILE))
    with connection:
        connection.execute("INSERT OR REPLACE INTO stores(id, json) VALUES(?, ?)", (id, text))
    connection.close()


WALLET = "_Crc"
UNLOCKS = ("KRV.default._un_pls", "KRV.default._un_rck")


def coins(stores):
    return json.loads(stores.get(WALLET, "{}")).get("_cs")


def unlocked(stores):
    return {(id, item) for id in UNLOCKS for item, entry in json.loads(stores.get(id, "{}")).items()
            if isinstance(entry, dict) and entry.get("locked") is False}


def other_type(value):
    """A value of another JSON type than this one."""
    if isinstance(value, bool):
        return "yes"
    if isinstance(value, (int, float)):
        return "many"
    if isinstance(value, str):
        return {"a": 1}
    if isinstance(value, list):
        return {"not": "a list"}
    if isinstance(value, dict):
        return [1, "two"]
    return 3


def unknown_ids(value):
    """The same value with every text replaced by an id that nothing names."""
    if isinstance(value, str):
        return "pm_nobody"
    if isinstance(value, list):
        return [unknown_ids(item) for item in value]
    if isinstance(value, dict):
        return {key: unknown_ids(item) for key, item in value.items()}
    return value


# Stores of the local services that the rich save does not reach: the rating prompt's counts, the best scores and the
# sharing permissions. Each is opened at the start.
LATER_STORES = ("__local_rating", "__local_scores", "__local_social")


def store_cases(saved):
    """(name, store id, damaged text) for each way of damaging each store."""
    for id in LATER_STORES:
        if id not in saved:
            yield f"{id}: cut short", id, '{"shown'
            yield f"{id}: not an object", id, "[1]"
    for id, text in sorted(saved.items()):
        data = json.loads(text)
        yield f"{id}: cut short", id, text[: len(text) // 2]
        yield f"{id}: not an object", id, json.dumps([data])
        for key, value in sorted(data.items()):
            yield f"{id}: {key} of the wrong type", id, json.dumps({**data, key: other_type(value)})
            if isinstance(value, dict):
                for inner, item in sorted(value.items()):
                    yield (f"{id}: {key}.{inner} of the wrong type", id,
                           json.dumps({**data, key: {**value, inner: other_type(item)}}))
        if "pm_nobody" not in json.dumps(unknown_ids(data)) or unknown_ids(data) == data:
            continue
        yield f"{id}: unknown ids", id, json.dumps(unknown_ids(data))
        yield f"{id}: an unknown key", id, json.dumps({**data, "pm_nobody": {"locked": False}})


def file_cases():
    """(name, how to damage the file in a folder, the words that stderr must hold)."""

    def truncate(folder):
        path = os.path.join(folder, FILE)
        with open(path, "r+b") as file:
            file.truncate(os.path.getsize(path) // 2)

    def garbage(folder):
        with open(os.path.join(folder, FILE), "wb") as file:
            file.write(b"not a database at all\n" * 300)

    def folder(folder):
        os.remove(os.path.join(folder, FILE))
        os.mkdir(os.path.join(folder, FILE))

    return [("the file cut short", truncate, "is damaged"), ("the file full of garbage", garbage, "is damaged"),
            ("a folder in place of the file", folder, "Cannot open")]


def game(drive, folder, seed=1):
    return [drive, "--app", "tennis", "--data", folder, "--seed", str(seed), "-"]


def run(drive, folder, seed):
    return subprocess.run(game(drive, folder, seed), input=PLAY, capture_output=True, text=True, timeout=600)


def in_namespace(setup, folder, keep, command):
    """Runs the command in a mount namespace of its own after the shell lines `setup`, and keeps the saves."""
    script = f'{setup} && "$@"; code=$?; cp "{folder}/{FILE}" "{keep}"; exit $code'
    return subprocess.run(["unshare", "-rm", "sh", "-c", script, "sh", *command], input=PLAY, capture_output=True,
                          text=True, timeout=600)


def folder_cases(drive, rich, work):
    """(name, result, the words that one line of stderr must hold, the saves afterwards) for a folder that cannot be
    used."""
    read_only = os.path.join(work, "read-only")
    shutil.copytree(rich, read_only)
    keep = os.path.join(work, "read-only.sqlite3")
    setup = f'mount --bind "{read_only}" "{read_only}" && mount -o remount,bind,ro "{read_only}"'
    yield ("a read-only folder", in_namespace(setup, read_only, keep, game(drive, read_only)),
           "Cannot save to", keep)

    full = os.path.join(work, "full")
    os.mkdir(full)
    keep = os.path.join(work, "full.sqlite3")
    setup = (f'mount -t tmpfs -o size=256k tmpfs "{full}" && cp "{rich}/{FILE}" "{full}" &&'
             f' {{ dd if=/dev/zero of="{full}/filler" bs=4k 2>/dev/null; true; }}')
    yield "a full disk", in_namespace(setup, full, keep, game(drive, full)), "disk is full", keep

    second = os.path.join(work, "second")
    shutil.copytree(rich, second)
    first = subprocess.Popen(game(drive, second), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    first.stdin.write("until screen scr_menu 3000\nstate\n")
    first.stdin.flush()
    first.stdout.readline()
    result = subprocess.run(game(drive, second), input=PLAY, capture_output=True, text=True, timeout=600)
    first.stdin.close()
    first.stdout.close()
    if first.wait() != 0:
        result.stderr += "\nThe first game failed."
    yield "a second game on the folder", result, "Another game is already using", os.path.join(second, FILE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--rich-save", required=True, help="the drive script that makes the save")
    parser.add_argument("--jobs", type=int, default=4, help="games at once")
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="wobbet-damage-")
    rich = os.path.join(work, "rich")
    os.mkdir(rich)
    made = subprocess.run([options.drive, "--app", "tennis", "--data", rich, "--seed", "3", options.rich_save],
                          capture_output=True, text=True, timeout=600)
    if made.returncode != 0:
        print(f"damage: the rich save failed: {made.stderr.strip()}", file=sys.stderr)
        return 1
    saved = rows(rich)
    failures = []
    checked = []

    def check(name, folder, result, said, untouched):
        checked.append(name)
        problems = []
        if result.returncode != 0:
            problems.append(f"exit {result.returncode}: {result.stderr.strip()[-400:]}")
        elif said and said not in result.stderr:
            problems.append(f"stderr does not say \"{said}\": {result.stderr.strip()[-400:]}")
        if untouched and result.returncode == 0:
            now = rows(folder)
            changed = [id for id in untouched if id not in REWRITTEN and now.get(id) != saved[id]]
            if changed:
                problems.append(f"changed {changed}")
            # The match in play may pay, but nothing may take coins or unlocks that were not damaged.
            if WALLET in untouched and (coins(now) or 0) < coins(saved):
                problems.append(f"the wallet went from {coins(saved)} to {coins(now)}")
            kept = {unlock for unlock in unlocked(saved) if unlock[0] in untouched}
            if not kept <= unlocked(now):
                problems.append(f"lost the unlocks {sorted(kept - unlocked(now))}")
        if problems:
            failures.append(f"{name}: " + "; ".join(problems))

    def damaged_store(number, name, id, text):
        folder = os.path.join(work, f"case{number}")
        shutil.copytree(rich, folder)
        set_row(folder, id, text)
        try:
            json_object = isinstance(json.loads(text), dict)
        except ValueError:
            json_object = False
        said = None if json_object else f'The store "{id}"'
        untouched = [other for other in saved if other != id]
        check(name, folder, run(options.drive, folder, number), said, untouched)
        if not json_object and not any(f.startswith("damaged-store") for f in os.listdir(folder)):
            failures.append(f"{name}: no copy of the damaged store")

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for done in [pool.submit(damaged_store, number, *case) for number, case in enumerate(store_cases(saved))]:
            done.result()

    for name, damage, said in file_cases():
        folder = os.path.join(work, name.replace(" ", "-"))
        shutil.copytree(rich, folder)
        damage(folder)
        check(name, folder, run(options.drive, folder, 1), said, [])

    for name, result, said, saves in folder_cases(options.drive, rich, work):
        checked.append(name)
        problems = []
        # Only the second game is refused; the others play on without their saves.
        refused = name.startswith("a second game")
        if (result.returncode != 0) != refused:
            problems.append(f"exit {result.returncode}")
        if "The first game failed." in result.stderr:
            problems.append("the first game failed")
        lines = [line for line in result.stderr.splitlines() if said in line]
        if len(lines) != 1:
            problems.append(f"{len(lines)} lines say \"{said}\": {result.stderr.strip()[-400:]}")
        connection = sqlite3.connect(saves)
        if dict(connection.execute("SELECT id, json FROM stores")) != saved:
            problems.append("the saves changed")
        connection.close()
        if problems:
            failures.append(f"{name}: " + "; ".join(problems))

    for failure in sorted(failures):
        print(f"damage: {failure}", file=sys.stderr)
    print(f"damage: {len(checked)} cases, {len(failures)} failed")
    if not failures:
        shutil.rmtree(work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
