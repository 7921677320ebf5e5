#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Fills data/localization/Texts.csv from the texts in this folder.

The rows and their order come from the CSV itself (the game's key list); this script only fills the
language cells, so a key that has no text here, or a text whose key has no row, is an error.
Run from anywhere: python3 tools/texts/write_texts.py [--check]
"""
import csv
import io
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts_a import TEXTS_A  # noqa: E402
from texts_b import TEXTS_B  # noqa: E402
from texts_c import TEXTS_C  # noqa: E402
from texts_d import TEXTS_D  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TABLE = os.path.join(ROOT, "data", "localization", "Texts.csv")
HEADER = ["Key", "French", "English", "German", "Italian"]
NBSP = "\u00a0"


def french(text):
    """French typography: a no-break space before ! ? : ; so the mark never wraps alone."""
    return re.sub(r" ([!?:;])", NBSP + r"\1", text)


def merged():
    texts = {}
    for part in (TEXTS_A, TEXTS_B, TEXTS_C, TEXTS_D):
        for key, cells in part.items():
            if key in texts:
                raise SystemExit(f"{key}: written twice")
            if len(cells) != 4:
                raise SystemExit(f"{key}: {len(cells)} languages instead of 4")
            texts[key] = cells
    return texts


def main():
    check_only = "--check" in sys.argv[1:]
    with open(TABLE, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    if rows[0] != HEADER:
        raise SystemExit(f"unexpected header {rows[0]}")
    keys = [row[0] for row in rows[1:]]
    texts = merged()
    missing = [k for k in keys if k not in texts]
    extra = [k for k in texts if k not in keys]
    if missing or extra:
        raise SystemExit(f"keys without text: {missing}; texts without row: {extra}")
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(HEADER)
    for key in keys:
        fr, en, de, it = texts[key]
        if key != "_Empty" and not all(c.strip() for c in (fr, en, de, it)):
            raise SystemExit(f"{key}: an empty cell")
        if key == "_Empty" and any((fr, en, de, it)):
            raise SystemExit("_Empty must stay empty")
        writer.writerow([key, french(fr), en, de, it])
    text = out.getvalue()
    if check_only:
        with open(TABLE, encoding="utf-8", newline="") as f:
            same = f.read() == text
        print("up to date" if same else "differs")
        return 0 if same else 1
    with open(TABLE, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    print(f"wrote {len(keys)} rows to {os.path.relpath(TABLE, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
