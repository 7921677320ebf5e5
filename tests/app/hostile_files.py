#!/usr/bin/env python3
"""Starts the real game on hostile files, one at a time, and checks that it reaches its menu.

Usage: hostile_files.py DASHWELL DATA_DIR WORK_DIR [--quick]

Each case spoils one file — a user's file (settings, the save database, a save value, preference rows) or a
shipped one (the text table, a sound, a prefab, a record, a picture) — with a hostile variant: cut short,
numbers too large to hold, nesting far too deep, huge strings, NUL bytes, wrong types, binary garbage. The game
must then reach its menu (exit 0, "FIGURE scene Menu") or, for a shipped file it cannot do without, stop at
once with one clear line and exit code 2. It may never crash (a signal), hang (the time limit), flood the log
or write a line of more than a short piece of what it read. A user's file the game cannot read is left as it
was, or kept aside under a new name, never lost.

--quick runs one variant of each kind (for the sanitizer build, where each start is slower).
"""
import os
import shutil
import sqlite3
import subprocess
import sys

FRAMES = "500"
TIME_LIMIT_S = 120
LONGEST_LINE = 1100
MOST_LINES = 400


def variants(quick):
    cases = [
        ("cut short", b'{"admin": {"smtpHost": "mail.local", "smtpPort": '),
        ("a number too large to hold", b'{"online": {"timeout": 1e999}}'),
        ("nesting far too deep", b"[" * 100000 + b"]" * 100000),
        ("a huge string", b'{"online": {"serverAddress": "' + b"x" * 3_000_000 + b'"}}'),
        ("a NUL byte", b'{"online"\x00: 1}'),
        ("wrong types", b'{"online": 5, "admin": {"smtpHost": [1, 2], "emailSender": {"a": 1}}}'),
        ("binary garbage", bytes((i * 7919 + 13) % 256 for i in range(4096))),
    ]
    return cases[:3] if quick else cases


def symlinked_copy(data, target):
    """The shipped data as a tree of links, so one file can be replaced without copying the rest."""
    for root, dirs, files in os.walk(data):
        rel = os.path.relpath(root, data)
        os.makedirs(os.path.join(target, rel), exist_ok=True)
        for name in files:
            os.symlink(os.path.join(root, name), os.path.join(target, rel, name))


def replace(path, content):
    if os.path.lexists(path):
        os.remove(path)
    with open(path, "wb") as f:
        f.write(content)


def run(game, data_root, saves, config):
    env = dict(os.environ, XDG_CONFIG_HOME=config, DASHWELL_DATA=data_root)
    try:
        result = subprocess.run([game, "--headless", "--frames", FRAMES, "--stats", "--data-dir", saves],
                                env=env, capture_output=True, timeout=TIME_LIMIT_S)
    except subprocess.TimeoutExpired:
        return None
    return result


def check(story, result, allow_exit_2_naming=None):
    problems = []
    if result is None:
        return [f"{story}: still running after {TIME_LIMIT_S} s"]
    out = result.stdout.decode("utf-8", "replace")
    err = result.stderr.decode("utf-8", "replace")
    lines = err.splitlines()
    if result.returncode < 0:
        problems.append(f"{story}: killed by signal {-result.returncode}")
    elif result.returncode == 2 and allow_exit_2_naming:
        if not any("cannot run without" in l and allow_exit_2_naming in l for l in lines):
            problems.append(f"{story}: exit 2 without a line naming {allow_exit_2_naming}")
    elif result.returncode != 0:
        problems.append(f"{story}: exit code {result.returncode}")
    elif "FIGURE scene Menu" not in out:
        scene = [l for l in out.splitlines() if l.startswith("FIGURE scene")]
        problems.append(f"{story}: did not reach the menu ({scene})")
    if len(lines) > MOST_LINES:
        problems.append(f"{story}: {len(lines)} log lines")
    long_lines = [l for l in lines if len(l) > LONGEST_LINE]
    if long_lines:
        problems.append(f"{story}: a log line of {len(long_lines[0])} characters")
    if "AddressSanitizer" in err or "runtime error:" in err:
        problems.append(f"{story}: sanitizer report: " + err[err.find("ERROR") if "ERROR" in err else 0:][:300])
    return problems


def main():
    game, data, work = (os.path.abspath(p) for p in sys.argv[1:4])
    quick = "--quick" in sys.argv[4:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    problems = []
    count = 0

    def fresh(name):
        base = os.path.join(work, name)
        os.makedirs(os.path.join(base, "config", "dashwell"))
        os.makedirs(os.path.join(base, "saves"))
        return base, os.path.join(base, "saves"), os.path.join(base, "config")

    # The user's settings file.
    for name, content in variants(quick):
        count += 1
        base, saves, config = fresh(f"settings-{count}")
        settings = os.path.join(config, "dashwell", "settings.json")
        replace(settings, content)
        problems += check(f"user settings, {name}", run(game, data, saves, config))
        with open(settings, "rb") as f:
            if f.read() != content:
                problems.append(f"user settings, {name}: the file was changed")

    # The save database itself.
    save_files = [("empty", b""), ("binary garbage", bytes((i * 31 + 7) % 256 for i in range(16384)))]
    for name, content in save_files[: 1 if quick else None]:
        count += 1
        base, saves, config = fresh(f"save-{count}")
        replace(os.path.join(saves, "save.sqlite3"), content)
        problems += check(f"save file, {name}", run(game, data, saves, config))
        kept = [f for f in os.listdir(saves) if "unreadable" in f or f == "save.sqlite3"]
        if content and not any("unreadable" in f for f in kept):
            problems.append(f"save file, {name}: the unreadable file was not kept aside")

    # Values and preference rows inside a healthy save database.
    count += 1
    base, saves, config = fresh(f"values-{count}")
    first = run(game, data, saves, config)
    problems += check("a first start", first)
    db = sqlite3.connect(os.path.join(saves, "save.sqlite3"))
    for key, value in [("playerLevelDataList", "1e999"), ("CurrentLanguage", "[" * 50000),
                       ("Gender", '"' + "x" * 1_000_000 + '"'), ("popUpOccur", '{"a": {"b": 5e400}}')]:
        db.execute("INSERT OR REPLACE INTO save (key, value) VALUES (?, ?)", (key, value))
    db.executemany("INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?, 9, 'x')",
                   [(f"odd{i}",) for i in range(5000)])
    db.commit()
    db.close()
    problems += check("hostile save values and 5,000 bad preference rows", run(game, data, saves, config))

    # Shipped files, one spoiled at a time, in a linked copy of the data folder.
    sounds = sorted(os.listdir(os.path.join(data, "sounds", "effects")))
    shipped = [
        ("localization/Texts.csv", None),
        (f"sounds/effects/{sounds[0]}", None),
        ("sounds/music/menu.wav", None),
        ("prefabs/ui/PopUp.json", None),
        ("records/LevelList.json", None),
        ("scenes/Menu.json", "scenes/Menu.json"),
    ]
    if quick:
        shipped = shipped[:3] + shipped[5:]
    for relative, essential in shipped:
        for name, content in variants(True):
            count += 1
            tree = os.path.join(work, f"data-{count}")
            symlinked_copy(data, tree)
            replace(os.path.join(tree, relative), content)
            base, saves, config = fresh(f"shipped-{count}")
            problems += check(f"{relative}, {name}", run(game, tree, saves, config), essential)
            shutil.rmtree(tree)

    for p in problems:
        print("FAULT", p)
    print(f"{count} hostile starts, {len(problems)} faults")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
