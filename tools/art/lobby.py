#!/usr/bin/env python3
"""Writes the race lobby's pictures into data/sprites/lobby/:

- press_ready.svg: the ready prompt before the player is ready, a key cap pressed by a finger;
- ready.svg: the prompt once the player is ready, a green badge with a check mark;
- seat_ready.svg: the ready mark on a participant's panel of the host's screen.

Flat shapes with the game's dark outline. Run from anywhere: python3 tools/art/lobby.py
"""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "data", "sprites", "lobby")
INK = "#1d1a2e"


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (width, height, width, height, body))


def press_ready():
    return svg(320, 320, f"""  <circle cx="160" cy="160" r="150" fill="#ffc94a" stroke="{INK}" stroke-width="10"/>
  <circle cx="160" cy="160" r="122" fill="none" stroke="#fff7e0" stroke-width="8" stroke-dasharray="26 18"/>
  <rect x="78" y="150" width="164" height="104" rx="22" fill="#5b5675" stroke="{INK}" stroke-width="9"/>
  <rect x="78" y="128" width="164" height="104" rx="22" fill="#eef2ff" stroke="{INK}" stroke-width="9"/>
  <path d="M160 34 v66 M130 76 l30 30 l30 -30" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"
        stroke-linejoin="round"/>
  <path d="M160 34 v66 M130 76 l30 30 l30 -30" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"
        stroke-linejoin="round"/>
""")


def ready():
    return svg(320, 320, f"""  <circle cx="160" cy="160" r="150" fill="#3fb37f" stroke="{INK}" stroke-width="10"/>
  <circle cx="160" cy="160" r="118" fill="#57cf96" stroke="#2a8a5f" stroke-width="6"/>
  <path d="M96 166 l44 44 l86 -96" fill="none" stroke="{INK}" stroke-width="36" stroke-linecap="round"
        stroke-linejoin="round"/>
  <path d="M96 166 l44 44 l86 -96" fill="none" stroke="#ffffff" stroke-width="20" stroke-linecap="round"
        stroke-linejoin="round"/>
""")


def seat_ready():
    return svg(128, 128, f"""  <circle cx="64" cy="64" r="56" fill="#3fb37f" stroke="{INK}" stroke-width="8"/>
  <path d="M38 66 l18 18 l34 -38" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"
        stroke-linejoin="round"/>
""")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, picture in (("press_ready", press_ready()), ("ready", ready()), ("seat_ready", seat_ready())):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(picture)
        print("wrote", os.path.relpath(os.path.join(OUT, name + ".svg"), ROOT))


if __name__ == "__main__":
    main()
