#!/usr/bin/env python3
"""Kills the tennis game at random moments of play and shopping, and checks its saves after each kill.

The game runs under drive, on one data folder, and takes its lines from our standard output. A Python bot walks it
through the menus: it buys players, rackets and upgrades and plays cup matches with drive's bot. After each step it
asks for the state, and while the game waits for its next line the saves are read back: that is the last checkpoint.
At a random moment the process gets SIGKILL. Then the saves must
  - still hold everything that the last checkpoint held: no unlock, upgrade, coin earned or spent, finished match or
    finished game of the match in play is lost;
  - be one whole turn: the coins are the first wallet plus what was earned less what was spent, and the played
    matches agree with the match history, so nothing is doubled or half-written;
and the next start must reach the menu without a word about damaged saves, and change none of that.
"""

import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading

FIRST_WALLET = 10000
HISTORY_LENGTH = 3


class Failure(Exception):
    pass


def read_saves(folder):
    path = os.path.join(folder, "saves.sqlite3")
    if not os.path.exists(path):
        return {}
    connection = sqlite3.connect(path)
    try:
        return {id: json.loads(text) for id, text in connection.execute("SELECT id, json FROM stores")}
    finally:
        connection.close()


class Saves:
    """What the checks look at in one reading of the saves."""

    def __init__(self, stores):
        statistics = stores.get("KRV.default._global", {})
        self.coins = stores.get("_Crc", {}).get("_cs", FIRST_WALLET)
        self.earned = statistics.get("coinsEarned", 0)
        self.spent = statistics.get("coinsSpent", 0)
        self.played = statistics.get("spMatches", 0)
        self.history = stores.get("_tmHist", {}).get("matches", [])
        self.unlocked = {
            (store, item)
            for store in ("KRV.default._un_pls", "KRV.default._un_rck")
            for item, entry in stores.get(store, {}).items()
            if entry.get("locked") is False
        }
        # The players' and rackets' upgrades, by level; the bonus items in "_bItms" are used up in play.
        self.upgrades = {
            (item, key): value
            for store in ("KRV.default._un_pls", "KRV.default._un_rck")
            for item, entry in stores.get(store, {}).items()
            for key, value in entry.items()
            if isinstance(value, (int, float)) and not isinstance(value, bool)
        }
        self.bonus_items = stores.get("_bItms", {})
        cup = stores.get("_TCup", {})
        self.cup = (cup.get("_players"), cup.get("_player")) if cup.get("_initDone") else None
        self.results = {name: match for name, match in cup.get("_matches", {}).items() if match.get("s1")}
        match = stores.get("_TCup_match", {})
        self.match = (match.get("p1ID"), match.get("p2ID"))
        self.games = sum(len(s.get("gms", [])) for s in match.get("_sets", []))
        self.ended = bool(match.get("mEnd"))

    def ledger(self):
        return (self.coins, self.earned, self.spent, self.played, len(self.history), sorted(self.unlocked),
                sorted(self.upgrades.items()), sorted(self.bonus_items.items()))

    def check_whole(self, where):
        if self.coins != FIRST_WALLET + self.earned - self.spent:
            raise Failure(f"{where}: {self.coins} coins, but {FIRST_WALLET} + {self.earned} earned"
                          f" - {self.spent} spent")
        if min(self.played, HISTORY_LENGTH) != len(self.history):
            raise Failure(f"{where}: {self.played} matches counted, {len(self.history)} in the history")
        if self.coins < 0:
            raise Failure(f"{where}: {self.coins} coins")

    def check_keeps(self, before, where):
        """Fails if something that `before` held is gone."""
        lost = []
        if self.earned < before.earned:
            lost.append(f"coins earned {before.earned} -> {self.earned}")
        if self.spent < before.spent:
            lost.append(f"coins spent {before.spent} -> {self.spent}")
        if not before.unlocked <= self.unlocked:
            lost.append(f"unlocks {sorted(before.unlocked - self.unlocked)}")
        for key, level in before.upgrades.items():
            if self.upgrades.get(key, 0) < level:
                lost.append(f"upgrade {key} {level} -> {self.upgrades.get(key)}")
        if self.played < before.played:
            lost.append(f"matches played {before.played} -> {self.played}")
        elif self.played == before.played and self.history != before.history:
            lost.append("matches of the history")
        if before.cup and self.cup == before.cup:
            for name, result in before.results.items():
                if self.results.get(name) != result:
                    lost.append(f"the cup's result {name}")
            if self.match == before.match and self.games < before.games and not before.ended:
                lost.append(f"games of the match in play {before.games} -> {self.games}")
        if lost:
            raise Failure(f"{where}: lost " + "; ".join(lost))


class Game:
    """One drive process, which runs the lines we send it."""

    def __init__(self, drive, folder, seed, log):
        self.process = subprocess.Popen(
            [drive, "--app", "tennis", "--data", folder, "--seed", str(seed), "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)

    def run(self, lines):
        """Sends the lines and a `state`, and answers the state, or None once the process is gone."""
        try:
            self.process.stdin.write("\n".join(lines) + "\nstate\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            return None
        for line in self.process.stdout:
            if line.startswith("{"):
                return json.loads(line)
        return None

    def kill(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGKILL)

    def wait(self):
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass
        return self.process.wait()


def next_lines(state, rng, shopping):
    """The next step from where the game stands: shopping, starting or playing a cup match. No step can fail."""
    screen, window, textures = state["screen"], state["window"], set(state["textures"])
    texts = set(state["texts"])
    count = state["textures"].count
    if window not in (None, "none"):
        if "Continue" in texts:
            return ["taptext Continue", "frames 120"]
        if screen == "scr_level":
            return ["bot strong", "frames 120"]
        if "btn_ico_okay" in textures and rng.random() < 0.7:
            return ["tap btn_ico_okay", "frames 40"]
        return ["key Escape press", "frames 60"]
    if screen == "scr_menu":
        return ["tap btn_ico_play", "frames 120"]
    if screen == "P_P_SCR":
        if "btn_gentlemen" in textures:
            return [f"tap {rng.choice(['btn_gentlemen', 'btn_ladies'])}", "frames 90"]
        choice = rng.random()
        if "ico_lock" in textures:
            # Buy what is shown, or look at the next player or racket: the coins may not be enough.
            if choice < 0.5 or "btn_ico_back" not in textures:
                return ["tap ico_lock", "frames 40"]
            return [f"tap btn_ico_back {rng.randint(1, count('btn_ico_back'))}", "frames 40"]
        if shopping:
            if choice < 0.6 and "btn_ico_buy" in textures:
                return [f"tap btn_ico_buy {rng.randint(1, count('btn_ico_buy'))}", "frames 40"]
            if "btn_ico_back" in textures:
                return [f"tap btn_ico_back {rng.randint(1, count('btn_ico_back'))}", "frames 40"]
            return ["frames 60"]
        if choice < 0.2 and "btn_ico_buy" in textures:
            return [f"tap btn_ico_buy {rng.randint(1, count('btn_ico_buy'))}", "frames 40"]
        if choice < 0.3 and "btn_ico_back" in textures:
            return [f"tap btn_ico_back {rng.randint(1, count('btn_ico_back'))}", "frames 40"]
        if "btn_iko_kostage" in textures:
            return ["tap btn_iko_kostage", "frames 120"]
        if "btn_ico_play" in textures:
            return ["tap btn_ico_play -1", "frames 120"]
        return ["frames 60"]
    if screen == "T_RES_SCR":
        if "btn_ico_endtournament" in textures:
            return ["tap btn_ico_endtournament", "frames 120"]
        if "btn_ico_winscreen" in textures:
            return ["tap btn_ico_winscreen", "frames 200"]
        if "btn_iko_shoot" in textures:
            return ["tap btn_iko_shoot", "frames 120"]
        return ["frames 60"]
    if screen == "scr_level":
        return ["bot strong", f"frames {rng.randint(300, 3000)}"]
    return ["frames 60"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--most-seconds", type=float, default=4.0, help="latest moment of a kill after the start")
    parser.add_argument("--verbose", action="store_true", help="a line for each kill")
    parser.add_argument("--data", help="the data folder (a new temporary one by default)")
    options = parser.parse_args()

    rng = random.Random(options.seed)
    folder = options.data or tempfile.mkdtemp(prefix="wobbet-kills-")
    log_path = os.path.join(folder, "drive-stderr.txt")
    checkpoint = Saves(read_saves(folder))
    steps = purchases = matches = 0
    killed_on = {}
    try:
        for kill in range(1, options.kills + 1):
            with open(log_path, "w") as log:
                game = Game(options.drive, folder, options.seed * 1000 + kill, log)
                state = game.run(["until screen scr_menu 3000"])
                if state is None or state["screen"] != "scr_menu":
                    raise Failure(f"start {kill}: the menu did not come ({game.wait()})")
                started = Saves(read_saves(folder))
                started.check_whole(f"start {kill}")
                started.check_keeps(checkpoint, f"start {kill}")
                if started.ledger() != checkpoint.ledger():
                    raise Failure(f"start {kill}: starting changed the saves")
                checkpoint = started

                # Every other run only shops, and ends sooner.
                shopping = kill % 2 == 0
                latest = options.most_seconds / 2 if shopping else options.most_seconds
                timer = threading.Timer(rng.uniform(0.2, latest), game.kill)
                timer.start()
                while state is not None:
                    where = state["screen"] if state["window"] in (None, "none") else state["window"]
                    lines = next_lines(state, rng, shopping)
                    state = game.run(lines)
                    if state is None:
                        break
                    steps += 1
                    saves = Saves(read_saves(folder))
                    saves.check_whole(f"step {steps}")
                    saves.check_keeps(checkpoint, f"step {steps}")
                    purchases += len(saves.unlocked - checkpoint.unlocked) + sum(
                        saves.upgrades.get(k, 0) - checkpoint.upgrades.get(k, 0) for k in saves.upgrades)
                    matches += saves.played - checkpoint.played
                    checkpoint = saves
                timer.join()
                killed_on[where] = killed_on.get(where, 0) + 1
                code = game.wait()
                if code != -signal.SIGKILL:
                    raise Failure(f"run {kill} ended by itself with {code}")
            with open(log_path) as log:
                problems = [line for line in log if "damaged" in line or "Cannot" in line]
            if problems:
                raise Failure(f"run {kill}: {problems[0].strip()}")
            killed = Saves(read_saves(folder))
            killed.check_whole(f"kill {kill}")
            killed.check_keeps(checkpoint, f"kill {kill}")
            checkpoint = killed
            if options.verbose:
                print(f"kill {kill}: on {where}, {killed.coins} coins, {killed.played} matches", file=sys.stderr,
                      flush=True)
    except Failure as failure:
        print(f"kills: {failure} (data in {folder})", file=sys.stderr)
        return 1
    print(f"kills: {options.kills} kills, {steps} steps, {purchases} purchases, {matches} matches finished;"
          f" {checkpoint.coins} coins, {len(checkpoint.unlocked)} unlocks; killed on "
          + ", ".join(f"{name} {count}" for name, count in sorted(killed_on.items())))
    if not options.data:
        subprocess.run(["rm", "-rf", folder], check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
