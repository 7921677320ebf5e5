#!/usr/bin/env python3
"""Writes data/prefabs/menus/GameServicesDisplay.json: the panels of the game services' records.

The leaderboard panel has one level's five best scores (rows with a rank medal), every level's best score (two
columns of ten rows) and an empty state that says how to get a score; the trophies panel has one card per level
(the level's picture with a trophy or a lock, its name, what the trophy asks and the three objectives it takes).
The screens that open the display carry their own buttons. Laid out at the 1920 x 1080 reference resolution.
Run from anywhere: python3 tools/screens/game_services_display.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_nodes import STRETCH, at, key, node  # noqa: E402
from ui_nodes import image as ui_image  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "data", "prefabs", "menus", "GameServicesDisplay.json")

INK = "#242639"
MUTED = "#5b5675"
CARD = "#f6e7c8"
LEVELS = ["City", "Mountain", "Country", "Lake", "Work", "House", "Store", "Orvane", "Lutte", "IndoorSports"]


def image(sprite=None, color=None, sliced=False, aspect=False, raycast=False, border=None):
    """The shared image, with `border` one width for all four sides of a sliced picture."""
    sides = {"left": border, "bottom": border, "right": border, "top": border} if border else None
    return ui_image(sprite, color, sliced, sides, aspect, raycast)


def text(size, align="MiddleCenter", color=INK, bold=True, fit_min=None, outline=None, wrap=True, content=""):
    fields = {"text": content, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    if not wrap:
        fields["horizontalOverflow"] = "Overflow"
    if outline:
        fields["outlineWidth"] = 3.0
        fields["outlineColor"] = outline
    if fit_min:
        fields.update({"resizeTextForBestFit": True, "resizeTextMinSize": fit_min, "resizeTextMaxSize": size})
    return {"type": "Text", "fields": fields}


def localized(name):
    return {"type": "Text2DLocalizer", "fields": {"translation": key(name)}}


def button(name, rect, sprite, path, method, label_key, size=36):
    return node(name, rect, [
        image(sprite, sliced=True, raycast=True),
        {"type": "Button", "fields": {"targetGraphic": path, "onClick": [{"target": ".", "method": method}],
                                      "focusFrame": "ui/focus_frame"}}],
        [node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -36]},
              [text(size, color="#ffffff", outline=INK, fit_min=int(size * 0.8)), localized(label_key)])])


def header(title_components):
    return node("Header", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [820, 140]},
                [image("ui/header", sliced=True)],
                [node("Title", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -28]},
                      title_components)])


def close(panel_path):
    return node("Close", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                          "anchoredPosition": [-18, -18], "sizeDelta": [96, 96]},
                [image("sprites/common/ui_close", aspect=True, raycast=True),
                 {"type": "Button", "fields": {"targetGraphic": panel_path + "/Close",
                                               "onClick": [{"target": ".", "method": "CloseDisplay"}],
                                               "focusFrame": "ui/focus_frame"}}])


def score_row(name, path, pos, size, with_medal):
    w = size[0]
    children = []
    fields = {}
    if with_medal:
        children.append(node("Medal", at((-w / 2 + 70, 0), (76, 76)),
                             [image("sprites/common/hud_collectible_badge", aspect=True)],
                             [node("Rank", STRETCH, [text(34, color="#ffffff", outline=INK)])]))
        children.append(node("Score", at((40, 0), (w - 240, 70)), [text(44, "MiddleRight", fit_min=30)]))
        fields = {"medal": path + "/Medal", "rank": path + "/Medal/Rank", "score": path + "/Score"}
    else:
        # The level's name from the left edge, its score (or that it has none) up to the right edge, each on
        # up to two lines.
        children.append(node("Label", at((-w / 2 + 24 + 125, 0), (250, 76)), [text(28, "MiddleLeft", fit_min=22)]))
        children.append(node("Score", at((w / 2 - 16 - 100, 0), (200, 76)), [text(28, "MiddleRight", fit_min=22)]))
        fields = {"label": path + "/Label", "score": path + "/Score"}
    return node(name, at(pos, size), [image("ui/panel", CARD, sliced=True),
                                      {"type": "ScoreRow", "fields": fields}], children)


def board():
    panel = "Board/Panel"
    level_rows = [score_row("Row%d" % i, panel + "/LevelRows/Row%d" % i, (0, 200 - 100 * i), (700, 88), True)
                  for i in range(5)]
    all_rows = [score_row(LEVELS[i], panel + "/AllRows/" + LEVELS[i],
                          (-255 if i < 5 else 255, 200 - 100 * (i % 5)), (500, 88), False) for i in range(10)]
    empty = node("Empty", at((0, 40), (820, 480)), [], [
        node("Icon", at((0, 120), (170, 170)), [image("sprites/common/map_icon_endless", "#3b3f73", aspect=True)]),
        node("Text", at((0, -80), (780, 200)), [text(40, color=MUTED, fit_min=26)])], active=False)
    return node("Board", dict(STRETCH), [], [
        node("Shade", dict(STRETCH), [image(color="#141a2ebf", raycast=True)]),
        node("Panel", at((0, -20), (1100, 880)), [image("ui/panel", sliced=True, raycast=True)], [
            header([text(50, color="#ffffff", outline=INK, fit_min=28)]),
            close(panel),
            node("LevelRows", at((0, 40), (700, 488)), [], level_rows),
            node("AllRows", at((0, 40), (1020, 488)), [], all_rows, active=False),
            empty,
            button("LevelTab", at((-230, 70), (400, 100), anchorMin=[0.5, 0], anchorMax=[0.5, 0]), "ui/button_blue",
                   panel + "/LevelTab", "DisplayLevelLeaderboard", "Commun_Level"),
            button("AllTab", at((230, 70), (400, 100), anchorMin=[0.5, 0], anchorMax=[0.5, 0]), "ui/button_orange",
                   panel + "/AllTab", "DisplayLeaderboard", "LeaderBoard_AllLevels"),
        ])], active=False)


def picture(level):
    return "sprites/City/City_MapButton_Normal" if level == "City" else "sprites/%s/map_button_normal" % level


def trophy_card(i):
    level = LEVELS[i]
    path = "Trophies/Panel/Cards/" + level
    objectives = []
    for j, (goal, icon) in enumerate((("Finish", "finish"), ("Collectibles", "collectibles"), ("Score", "score"))):
        objectives.append(node(goal, at((185 + 58 * j, 0), (56, 100)), [], [
            node("Icon", at((0, 16), (54, 54)), [image("sprites/common/ui_objective_" + icon, aspect=True)]),
            node("Mark", at((0, -30), (36, 36)), [image("sprites/common/ui_tick_empty", aspect=True)])]))
    return node(level, at((-385 if i < 5 else 385, 215 - 135 * (i % 5)), (740, 124)), [
        image("ui/panel", CARD, sliced=True),
        {"type": "AchievementCard", "fields": {
            "picture": path + "/Picture", "badge": path + "/Badge", "title": path + "/Title",
            "status": path + "/Status", "finishMark": path + "/Finish/Mark",
            "collectiblesMark": path + "/Collectibles/Mark", "scoreMark": path + "/Score/Mark"}}], [
        node("Picture", at((-298, 4), (104, 110)), [image(picture(level), aspect=True)]),
        node("Badge", at((-248, -32), (54, 54)), [image("sprites/common/ui_lock", aspect=True)]),
        node("Title", at((-30, 24), (360, 50)), [text(34, "MiddleLeft", fit_min=22)]),
        node("Status", at((-30, -26), (360, 46)), [text(28, "MiddleLeft", color=MUTED, bold=False, fit_min=20)]),
    ] + objectives)


def trophies():
    return node("Trophies", dict(STRETCH), [], [
        node("Shade", dict(STRETCH), [image(color="#141a2ebf", raycast=True)]),
        node("Panel", at((0, -30), (1620, 960)), [image("ui/panel", sliced=True, raycast=True)], [
            header([text(50, color="#ffffff", outline=INK, fit_min=28), localized("CollectiblesScreen_Success")]),
            close("Trophies/Panel"),
            node("Count", at((0, 335), (500, 56)), [text(38, color=MUTED)]),
            node("Cards", at((0, 0), (1540, 700)), [], [trophy_card(i) for i in range(10)]),
        ])], active=False)


def display():
    return {
        "name": "GameServicesDisplay",
        "components": [
            {"type": "RectTransform", "fields": dict(STRETCH)},
            {"type": "GameServicesDisplay", "fields": {
                "leaderboardPanel": "Board",
                "leaderboardTitle": "Board/Panel/Header/Title",
                "levelRows": "Board/Panel/LevelRows",
                "allRows": "Board/Panel/AllRows",
                "emptyState": "Board/Panel/Empty",
                "emptyText": "Board/Panel/Empty/Text",
                "achievementPanel": "Trophies",
                "achievementCards": "Trophies/Panel/Cards",
                "achievementCount": "Trophies/Panel/Count",
                "levelLeaderboardTitle": key("LeaderBoard_Title"),
                "allLeaderboardsTitle": key("Commun_Leardboard"),
                "emptyLevelText": key("LeaderBoard_Empty"),
                "emptyAllText": key("LeaderBoard_EmptyAll"),
                "noScoreText": key("LeaderBoard_NoScore"),
                "achievementTitle": key("Commun_Unlock"),
                "lockedText": key("Achivement_Locked"),
                "unlockedBadge": "sprites/common/ui_objective_achievement",
                "lockedBadge": "sprites/common/ui_lock",
                "metSprite": "sprites/common/ui_tick",
                "unmetSprite": "sprites/common/ui_tick_empty",
                "podiumColors": ["#f7c531", "#c9d2e0", "#e09a5a"],
                "otherRankColor": "#d8cdb6",
                "lockedPictureColor": "#8a8fa3",
                "unlockedStatusColor": "#8f5600",
                "lockedStatusColor": MUTED,
            }}],
        "children": [board(), trophies()],
    }


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(json.dumps(display(), indent=1, ensure_ascii=False) + "\n")
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
