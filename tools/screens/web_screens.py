#!/usr/bin/env python3
"""Writes the web edition's screens, which the web build list puts in place of the shared ones.

- data/prefabs/ui/web/LevelGUIWebgl.json: the level GUI of data/prefabs/ui/LevelGUI.json with the web manager, the
  registration form (sport, team with its auto-complete list, nickname, e-mail, birth date), the result panel (score,
  team, the three online rankings with their selector) and the bonus ribbon;
- data/prefabs/ui/web/PopUp*.json: the form's and the rankings' pop-ups, from data/prefabs/ui/PopUp.json;
- data/scenes/web/MenuWebgl.json: the web menu (start screen and the online rankings) over the phone menu's
  background and start-screen art.
Laid out at the 1920 x 1080 reference resolution. Run it again after LevelGUI.json, PopUp.json or Menu.json
change. Run from anywhere: python3 tools/screens/web_screens.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_nodes import STRETCH, at, image, key, node  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")

INK = "#1d1a2e"
MUTED = "#5b5675"
CARD = "#f3e3c2"
RED = "#d62a1e"
WHITE = "#ffffff"
GOLD = "#f7c531"
PANEL_BORDER = {"left": 60, "bottom": 60, "right": 60, "top": 60}
HEADER_BORDER = {"left": 110, "bottom": 40, "right": 110, "top": 40}
BUTTON_BORDER = {"left": 64, "bottom": 48, "right": 64, "top": 48}
BUTTON_COLORS = {"highlightedColor": "#eef2ff", "pressedColor": "#b8bdcc", "selectedColor": "#fff7e0",
                 "disabledColor": "#9e9ea8b3"}
SELECT, BACK = "ui_select", "ui_back"


def read(path):
    with open(os.path.join(DATA, path), encoding="utf-8") as f:
        return json.load(f)


def write(path, value):
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(json.dumps(value, indent=1, ensure_ascii=False) + "\n")
    print("wrote", os.path.relpath(full, ROOT))


def text(size, align="MiddleCenter", color=INK, bold=True, fit_min=None, outline=None, content="", italic=False):
    fields = {"text": content, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold or italic:
        fields["fontStyle"] = "Bold" if bold else "Italic"
    if outline:
        fields["outlineWidth"] = 2.5
        fields["outlineColor"] = outline
    if fit_min:
        fields.update({"resizeTextForBestFit": True, "resizeTextMinSize": fit_min, "resizeTextMaxSize": size})
    return {"type": "Text", "fields": fields}


def localized(name):
    return {"type": "TextLocalizer", "fields": {"Key": name}}


def label(name, rect, size, key_name, **style):
    return node(name, rect, [text(size, **style), localized(key_name)])


def button(name, path, rect, sprite, calls, label_key, size=44, extra=(), label_children=None, navigation=None):
    """A game-style button: `calls` is a list of (target path, message)."""
    clicks = [{"target": target, "method": method} for target, method in calls]
    fields = {"targetGraphic": path, "focusFrame": "ui/focus_frame", "colors": BUTTON_COLORS, "onClick": clicks}
    if navigation:
        fields["navigation"] = navigation
    components = [image(sprite, sliced=True, border=BUTTON_BORDER if sprite.startswith("sprites/") else None,
                        raycast=True),
                  {"type": "Button", "fields": fields}] + list(extra)
    children = label_children or [
        node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-48, -30], "anchoredPosition": [0, 6]},
             [text(size, color=WHITE, outline=INK, fit_min=int(size * 0.55)), localized(label_key)])]
    return node(name, rect, components, children)


def panel(rect, children, header_key=None, header_path=None):
    kids = []
    if header_key:
        kids.append(node("Header", at((0, 50), (1100, 150), anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1]),
                         [image("sprites/common/ui_panel_header", sliced=True, border=HEADER_BORDER)],
                         [node("Title", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-240, -30],
                                         "anchoredPosition": [0, 6]},
                               [text(64, color=WHITE, fit_min=30, outline=INK), localized(header_key)])]))
    return node("Panel", rect, [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER, raycast=True)],
                kids + list(children))


def dim():
    return node("Dim", dict(STRETCH), [image(color="#0b0e22b8", raycast=True)])


# The registration form ----------------------------------------------------------------------------------------


def explicit(up=None, down=None, left=None, right=None):
    nav = {"mode": "Explicit"}
    for side, target in (("selectOnUp", up), ("selectOnDown", down), ("selectOnLeft", left), ("selectOnRight", right)):
        if target:
            nav[side] = target
    return nav


def input_field(name, path, rect, placeholder_key, content_type="Standard", limit=0, on_change=None, navigation=None):
    fields = {"targetGraphic": path, "textComponent": path + "/Text", "placeholder": path + "/Placeholder",
              "contentType": content_type, "characterLimit": limit, "focusFrame": "ui/focus_frame",
              "colors": {"highlightedColor": "#f4f7ff", "selectedColor": "#fffaf0"}}
    if on_change:
        fields["onValueChanged"] = [{"target": t, "method": m} for t, m in on_change]
    if navigation:
        fields["navigation"] = navigation
    inset = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -18], "anchoredPosition": [0, 0]}
    return node(name, rect, [image("ui/input_field", sliced=True, raycast=True), {"type": "InputField", "fields": fields}],
                [node("Placeholder", dict(inset), [text(32, "MiddleLeft", color="#8c88a3", bold=False, italic=True),
                                                   localized(placeholder_key)]),
                 node("Text", dict(inset), [text(32, "MiddleLeft", color=INK, bold=False)])])


def dropdown(name, path, rect, on_change):
    item = path + "/Template/Viewport/Content/Item"
    list_rect = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 5 * 64 + 24],
                 "anchoredPosition": [0, -6]}
    template = node("Template", list_rect,
                    [image("ui/input_field", sliced=True, raycast=True),
                     {"type": "ScrollRect", "fields": {"content": path + "/Template/Viewport/Content",
                                                       "viewport": path + "/Template/Viewport", "horizontal": False,
                                                       "movementType": "Clamped"}}],
                    [node("Viewport", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -24]},
                          [{"type": "RectClip"}],
                          [node("Content", at((0, 0), (0, 64), anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1]), [],
                                [node("Item", at((0, 0), (0, 64), anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1]),
                                      [{"type": "Toggle", "fields": {"targetGraphic": item + "/Item Background",
                                                                     "graphic": item + "/Item Checkmark",
                                                                     "focusFrame": "ui/focus_frame",
                                                                     "colors": {"highlightedColor": "#d9eaff"}}}],
                                      [node("Item Background", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                "sizeDelta": [0, -4]},
                                            [image("ui/list_item", sliced=True, raycast=True)]),
                                       node("Item Checkmark", at((30, 0), (36, 36), anchorMin=[0, 0.5],
                                                                 anchorMax=[0, 0.5]),
                                            [image("ui/checkmark")]),
                                       node("Item Label", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                           "sizeDelta": [-74, 0], "anchoredPosition": [25, 0]},
                                            [text(32, "MiddleLeft", bold=False)])])])])],
                    active=False)
    return node(name, rect,
                [image("ui/input_field", sliced=True, raycast=True),
                 {"type": "Dropdown", "fields": {"targetGraphic": path, "listTemplate": path + "/Template",
                                                 "captionText": path + "/Label", "focusFrame": "ui/focus_frame",
                                                 "colors": {"highlightedColor": "#f4f7ff", "selectedColor": "#fffaf0"},
                                                 "onValueChanged": on_change}},
                 {"type": "SportsSeleted", "fields": {
                     "autoComplete": "RegisterPanel/Panel/Form/Team", "sportInputText": path,
                     "TeamGo": "RegisterPanel/Panel/Form/Team", "PseudoGo": "RegisterPanel/Panel/Form/Pseudo",
                     "EmailGo": "RegisterPanel/Panel/Form/Email", "BirthDateGo": "RegisterPanel/Panel/Form/Birth",
                     "option0Text": key("LeaderBoardSubmit_Sports_Placeholder")}}],
                [node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-110, -18],
                                "anchoredPosition": [-33, 0]}, [text(32, "MiddleLeft", bold=False)]),
                 node("Arrow", at((-38, 0), (34, 28), anchorMin=[1, 0.5], anchorMax=[1, 0.5]),
                      [image("ui/dropdown_arrow")]),
                 template])


FIELD_X, FIELD_W, ROW_H = 190, 680, 88


def form_row(name, y, label_key, control, label_name="Label", extra_children=(), components=()):
    path = "RegisterPanel/Panel/Form/" + name
    return node(name, at((0, y), (1080, 110)), list(components), [
        label(label_name, at((-370, 0), (320, 80)), 38, label_key, align="MiddleRight", color=INK, fit_min=24),
        control,
        node("Line", at((FIELD_X, -ROW_H / 2 - 6), (FIELD_W, 6)), [image(color=INK)]),
    ] + list(extra_children))


def team_row(y):
    path = "RegisterPanel/Panel/Form/Team"
    field = input_field("Field", path + "/Field", at((FIELD_X, 0), (FIELD_W, ROW_H)), "LeaderBoardSubmit_Team_Placeholder",
                        limit=100, on_change=[(path, "OnValueChanged")])
    option_path = path + "/OptionTemplate"
    option = node("OptionTemplate", at((0, 0), (FIELD_W - 20, 64)), [
        image("ui/list_item", sliced=True, raycast=True),
        {"type": "Button", "fields": {"targetGraphic": option_path, "focusFrame": "ui/focus_frame",
                                      "colors": {"highlightedColor": "#d9eaff", "selectedColor": "#fff2c4"}}},
        {"type": "LayoutElement", "fields": {"preferredHeight": 64}},
        {"type": "OptionButton", "fields": {"m_ButtonTitle": option_path + "/Label", "m_Button": option_path,
                                            "m_LayoutElement": option_path, "m_RectTransform": option_path}}],
        [node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]},
              [text(32, "MiddleLeft", bold=False, fit_min=20)])], active=False)
    # The list hangs from the field's lower edge; its height follows the number of matches.
    scroll = node("List", at((FIELD_X, -ROW_H / 2 - 10), (FIELD_W, 0), pivot=[0.5, 1]), [
        image("ui/input_field", sliced=True, raycast=True),
        {"type": "ScrollRect", "fields": {"content": path + "/List/Viewport/Content", "viewport": path + "/List/Viewport",
                                          "horizontal": False, "movementType": "Clamped"}}],
        [node("Viewport", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -12]}, [{"type": "RectClip"}],
              [node("Content", at((0, 0), (0, 0), anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1]), [
                  {"type": "VerticalLayoutGroup", "fields": {"spacing": 0}},
                  {"type": "SizeToContent", "fields": {"verticalFit": "PreferredSize"}}])])], active=False)
    auto = {"type": "AutoCompleteScrollRect", "fields": {
        "m_InputField": path + "/Field", "m_ScrollRect": path + "/List", "m_ScrollRectTransform": path + "/List",
        "m_OptionTemplate": option_path, "m_OptionsParent": path + "/List/Viewport/Content",
        "m_ComponentsHeight": 64, "m_OptionsOnDisplay": 3, "closedPosition": [0, y], "openPosition": [0, y]}}
    return form_row("Team", y, "LeaderBoardSubmit_Team", field, extra_children=[option, scroll], components=[auto])


def register_panel():
    form = "RegisterPanel/Panel/Form/"
    rows_y = {"Sport": 200, "Team": 90, "Pseudo": -20, "Email": -130, "Birth": -240}
    sport = form_row("Sport", rows_y["Sport"], "LeaderBoardSubmit_Sports",
                     dropdown("Field", form + "Sport/Field", at((FIELD_X, 0), (FIELD_W, ROW_H)),
                              [{"target": form + "Sport/Field", "method": "OnSportEditEnd"}]))
    pseudo = form_row("Pseudo", rows_y["Pseudo"], "LeaderBoardSubmit_Pseudo",
                      input_field("Field", form + "Pseudo/Field", at((FIELD_X, 0), (FIELD_W, ROW_H)),
                                  "LeaderBoardSubmit_Pseudo_Placeholder", limit=32,
                                  on_change=[("RegisterPanel", "ValidatePseudo")],
                                  navigation=explicit(form + "Team/Field", form + "Email/Field")))
    email = form_row("Email", rows_y["Email"], "LeaderBoardSubmit_Mail",
                     input_field("Field", form + "Email/Field", at((FIELD_X, 0), (FIELD_W, ROW_H)),
                                 "LeaderBoardSubmit_Mail_Placeholder", "EmailAddress", 254,
                                 on_change=[("RegisterPanel", "ValidateEmail")],
                                 navigation=explicit(form + "Pseudo/Field", form + "Birth/Field")))
    birth = form_row("Birth", rows_y["Birth"], "LeaderBoardSubmit_BirthDate",
                     input_field("Field", form + "Birth/Field", at((FIELD_X, 0), (FIELD_W, ROW_H)),
                                 "LeaderBoardSubmit_BirthDate_Placeholder", limit=32,
                                 on_change=[("RegisterPanel", "ValidateAge")],
                                 navigation=explicit(form + "Email/Field", "RegisterPanel/Panel/Buttons/Submit")))
    # The team row comes last so that its open list draws over the rows below it.
    rows = [sport, pseudo, email, birth, team_row(rows_y["Team"])]
    buttons = "RegisterPanel/Panel/Buttons/"
    bar = node("Buttons", at((0, -378), (1100, 120)), [], [
        button("Conditions", buttons + "Conditions", at((-390, 0), (330, 110)), "ui/button_blue",
               [("RegisterPanel", "CGButtonPress")], "LeaderBoardSubmit_GeneralConditon", 34),
        button("Submit", buttons + "Submit", at((0, 0), (400, 120)), "ui/button_green",
               [("RegisterPanel", "SumbitData")], "Commun_Submit", 50,
               navigation=explicit(form + "Birth/Field", None, buttons + "Conditions", buttons + "Menu")),
        button("Menu", buttons + "Menu", at((390, 0), (330, 110)), "sprites/common/ui_button_alt",
               [(".", "BackToMenu")], "Commun_Back", 40),
    ])
    score = node("Score", at((0, 300), (1000, 70)), [], [
        label("Label", at((-160, 0), (520, 60)), 36, "WebglOrvane_yourScore", align="MiddleRight", color=MUTED),
        node("Value", at((300, 0), (360, 70)), [text(56, "MiddleLeft", color=INK)])])
    panel_node = panel(at((0, -20), (1240, 940)), [score, node("Form", at((0, 0), (1100, 600)), [], rows), bar],
                       header_key="WebglOrvane_RegisterTitle")
    tabs = [{"tabStop": True, "tabObject": form + name + "/Field"} for name in ("Sport", "Team", "Pseudo", "Email", "Birth")]
    tabs.append({"tabStop": True, "tabObject": buttons + "Submit"})
    screen = {"type": "RegisterScreenWebgl", "fields": {
        "manager": ".", "Register": "RegisterPanel/Panel",
        "PseudoInput": form + "Pseudo/Field", "EmailInput": form + "Email/Field", "BirthInput": form + "Birth/Field",
        "sportInput": form + "Sport/Field", "linePseudo": form + "Pseudo/Line",
        "textMail": form + "Email/Label", "lineMail": form + "Email/Line",
        "textBirth": form + "Birth/Label", "lineBirth": form + "Birth/Line",
        "textTeam": form + "Team/Label", "lineTeam": form + "Team/Line", "TeamInput": form + "Team/Field",
        "popUpClient": "prefabs/ui/web/PopUpRegisterClient", "popUpClientTeam": "prefabs/ui/web/PopUpRegisterTeam",
        "popUpServer": "prefabs/ui/web/PopUpRegisterServer", "popUpInternet": "prefabs/ui/web/PopUpRegisterInternet",
        "popUpCG": "prefabs/ui/web/PopUpConditions", "PopUpFailGetLeaderboard": "prefabs/ui/web/PopUpRankingsFailed",
        "sportsSeleted": form + "Sport/Field", "autoComplete": form + "Team", "tabOrder": "RegisterPanel",
        "scoreText": "RegisterPanel/Panel/Score/Value",
        "validColor": INK, "invalidColor": RED}}
    tab_order = {"type": "TabOrder", "fields": {"objectTabs": tabs, "startIndex": 0}}
    return node("RegisterPanel", dict(STRETCH), [tab_order, screen], [dim(), panel_node], active=False)


# The rankings ------------------------------------------------------------------------------------------------


def ranking_view(name, path, kind, title_key, share=False, find_player=True):
    rows = []
    for i in range(10):
        row = path + "/List/Row%d" % i
        rows.append(node("Row%d" % i, at((-40, 262 - 58 * i), (880, 54)), [], [
            node("Card", dict(STRETCH), [image("ui/panel", CARD, sliced=True)]),
            node("Highlight", dict(STRETCH), [image("ui/panel", GOLD, sliced=True)], active=False),
            node("Rank", at((-370, 0), (110, 50)), [text(30, "MiddleRight", fit_min=18)]),
            node("Name", at((-20, 0), (560, 50)), [text(30, "MiddleLeft", bold=False, fit_min=18)]),
            node("Score", at((350, 0), (150, 50)), [text(30, "MiddleRight", fit_min=18)])]))
    arrows = [
        button("Up", path + "/List/Up", at((470, 200), (84, 84)), "ui/button_blue", [(path, "OnArrowUp")], "",
               label_children=[node("Icon", at((0, 0), (54, 54)), [image("sprites/common/map_arrow_up", aspect=True)])]),
        button("Down", path + "/List/Down", at((470, -200), (84, 84)), "ui/button_blue", [(path, "OnArrowDown")], "",
               label_children=[node("Icon", at((0, 0), (54, 54)),
                                    [image("sprites/common/map_arrow_down", aspect=True)])]),
    ]
    children = [
        node("Title", at((0, 322), (900, 56)), [text(40, color=INK, fit_min=24)] +
             ([localized(title_key)] if kind != "LeaderBoardTeamPlayer" else [])),
        node("Loading", at((0, 40), (800, 80)), [text(36, color=MUTED, fit_min=24), localized("Leaderboard_Loading")]),
        node("List", dict(STRETCH), [], rows + arrows, active=False),
        node("RankLine", at((-280 if share else 0, -328), (480 if share else 900, 50)),
             [text(32, color=INK, fit_min=20)]),
    ]
    fields = {
        "rankText": path + "/RankLine", "leaderboard": path + "/List", "loading": path + "/Loading",
        "buttonArrowUp": path + "/List/Up", "bodyArrowUp": path + "/List/Up/Icon",
        "buttonArrowDown": path + "/List/Down", "bodyArrowDown": path + "/List/Down/Icon",
        "disableColor": "#8a8fa366", "enableColor": WHITE,
        "leaderboards": [path + "/List/Row%d" % i for i in range(10)],
        "findPlayer": find_player, "PopUpFailGetLeaderboard": "prefabs/ui/web/PopUpRankingsFailed",
        "rankTranslatedText": key("Leaderboard_Ranking"), "highlightTextColor": "#9e1208", "rowTextColor": INK}
    if share:
        def share(name, x, sprite, network, method):
            p = path + "/" + name
            return button(name, p, at((x, -328), (190, 70)), sprite, [(path, method)], "", label_children=[
                node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, -22], "anchoredPosition": [0, 4]},
                     [text(30, color=WHITE, outline=INK, fit_min=16, content=network)])])
        children += [label("ShareLabel", at((20, -328), (180, 60)), 30, "Leaderboard_Share", align="MiddleRight",
                           color=MUTED, fit_min=18),
                     share("Facebook", 215, "ui/button_blue", "Facebook", "OnFacebookButtonPress"),
                     share("Twitter", 415, "ui/button_blue", "Twitter", "OnTwitterButtonPress")]
        fields.update({"facebookButton": path + "/Facebook", "twitterButton": path + "/Twitter"})
    if kind == "LeaderBoardTeamPlayer":
        fields.update({"Title": path + "/Title", "titleTeamPlayer": key("Leaderboard_LeaderboardTeamsPlayer")})
    return node(name, at((0, -50), (1100, 720)), [{"type": kind, "fields": fields}], children)


def rankings(path, rect, with_team_players, level=None):
    """The rankings with their selector; the result panel's know the player (and their team), the menu's do not."""
    find = with_team_players
    views = [ranking_view("Players", path + "/Players", "LeaderBoardWebgl", "Leaderboard_LeaderboardPlayers", True,
                          find)]
    names = ["Players"]
    arrow_keys = ["Leaderboard_Button_Players"]
    icons = ["sprites/common/map_icon_profile"]
    if with_team_players:
        views.append(ranking_view("TeamPlayers", path + "/TeamPlayers", "LeaderBoardTeamPlayer", ""))
        names.append("TeamPlayers")
        arrow_keys.append("Leaderboard_Button_MyTeams")
        icons.append("sprites/common/ui_star")
    views.append(ranking_view("Teams", path + "/Teams", "LeaderboardTeam", "Leaderboard_LeaderboardTeams",
                              find_player=find))
    names.append("Teams")
    arrow_keys.append("Leaderboard_Button_Teams")
    icons.append("sprites/common/ui_objective_achievement")

    def arrow(side, x, method):
        p = path + "/" + side
        return button(side, p, at((x, 350), (300, 86)), "ui/button_blue", [(path, method)], "", label_children=[
            node("Icon", at((-100 if side == "Left" else 100, 0), (56, 56)), [image(aspect=True)]),
            node("Label", at((30 if side == "Left" else -30, 4), (190, 60)),
                 [text(32, color=WHITE, outline=INK, fit_min=18)])])
    selector = {"type": "LeaderboardSelector", "fields": {
        "leaderBoards": [path + "/" + n for n in names], "arrowTexts": [key(k) for k in arrow_keys], "icons": icons,
        "rightArrowText": path + "/Right/Label", "rightArrowImage": path + "/Right/Icon",
        "leftArrowText": path + "/Left/Label", "leftArrowImage": path + "/Left/Icon",
        "index": 1 if with_team_players else 0}}
    if with_team_players:
        selector["fields"]["LeaderBoardTeamPlayer"] = path + "/TeamPlayers"
    if level:
        selector["fields"]["levelName"] = level
    return node("Rankings", rect, [image("ui/panel", "#fbf3e2", sliced=True), selector],
                [arrow("Left", -380, "OnLeftArrowPress"), arrow("Right", 380, "OnRightArrowPress")] + views)


# The result panel --------------------------------------------------------------------------------------------


def result_panel():
    base = "ResultPanel/Panel/"
    left = [
        label("ScoreLabel", at((-560, 300), (440, 56)), 38, "WebglOrvane_yourScore", color=MUTED),
        node("Score", at((-560, 215), (440, 120)), [text(104, color=INK, fit_min=40)]),
        label("TeamLabel", at((-560, 110), (440, 50)), 34, "LeaderBoardSubmit_Team", color=MUTED),
        node("TeamName", at((-560, 55), (440, 64)), [text(44, color=INK, fit_min=22)]),
        node("Subtitle", at((-560, -45), (440, 100)), [text(32, color=MUTED, bold=False, fit_min=20)]),
        button("PlayAgain", base + "PlayAgain", at((-560, -140), (420, 100)), "sprites/common/ui_button",
               [(base + "PlayAgain", "RestartLevel")], "Commun_Restart", 42,
               extra=[{"type": "LevelSelector", "fields": {"selectSound": SELECT, "backSound": BACK}}],
               navigation=explicit(None, base + "NewPlayer", None, base + "Rankings/Left")),
        button("NewPlayer", base + "NewPlayer", at((-560, -252), (420, 100)), "ui/button_blue",
               [(".", "RestartWithNewPlayer")], "WebglOrvane_NewPlayer", 40,
               navigation=explicit(base + "PlayAgain", base + "Menu", None, base + "Rankings/Left")),
        button("Menu", base + "Menu", at((-560, -364), (420, 100)), "sprites/common/ui_button_alt",
               [(".", "BackToMenu")], "Commun_Back", 40,
               navigation=explicit(base + "NewPlayer", None, None, base + "Rankings/Left")),
    ]
    ranks = rankings("ResultPanel/Panel/Rankings", at((250, -40), (1140, 860)), True)
    return node("ResultPanel", dict(STRETCH), [], [
        dim(), panel(at((0, -30), (1720, 960)), left + [ranks], header_key="WebglOrvane_PopUpInfoEndThank")],
        active=False)


def bonus_ribbon():
    # A sticker on the panels' top right corner, under their headers.
    return node("BonusText", at((-16, -140), (470, 88), anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1]),
                [image("ui/button_orange", sliced=True)],
                [node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -22],
                                "anchoredPosition": [0, 4]},
                      [text(38, color=WHITE, outline=INK, fit_min=20), localized("IDS_DayDouble")])], active=False)


def level_gui():
    gui = read("prefabs/ui/LevelGUI.json")
    gui["name"] = "LevelGUIWebgl"
    for component in gui["components"]:
        if component["type"] == "DWGUIManager":
            component["type"] = "DWGUIManagerWebgl"
            fields = component["fields"]
            for name in [n for n, value in fields.items() if isinstance(value, str) and value.startswith("StandAlone")]:
                del fields[name]
            component["fields"].update({
                "winStandAlone": "ResultPanel", "registerStandAlone": "RegisterPanel",
                "scoreStandAlone": "ResultPanel/Panel/Score", "TeamName": "ResultPanel/Panel/TeamName",
                "leaderboardSelector": "ResultPanel/Panel/Rankings", "GameOverSubtitle": "ResultPanel/Panel/Subtitle",
                "GameOverSubtitleText": key("IDS_ButtonTitle"), "FrameMenu": "GameView",
                "bonusStartDate": {"Year": 2027, "Month": 8, "Day": 12},
                "bonusEndDate": {"Year": 2027, "Month": 8, "Day": 13},
                "BonusText": "BonusText"})
    # The kiosk's own panels have no place in the web edition, which has its own.
    gui["children"] = [c for c in gui["children"] if c.get("prefab") != "prefabs/ui/StandAlonePanels"]
    gui["children"] += [register_panel(), result_panel(), bonus_ribbon()]
    return gui


# Pop-ups -----------------------------------------------------------------------------------------------------


def popup(name, title_key, body_key, button_key="Commun_Continue"):
    box = copy.deepcopy(read("prefabs/ui/PopUp.json"))
    box["name"] = name
    panel_node = next(c for c in box["children"] if c["name"] == "Panel")
    for child in panel_node["children"]:
        if child["name"] == "Header":
            title = child["children"][0]
            title["components"].append(localized(title_key))
        elif child["name"] == "Body":
            child["components"].append(localized(body_key))
        elif child["name"] == "Continue":
            child["children"][0]["components"].append(localized(button_key))
    return box


POPUPS = {
    "PopUpRegisterClient": ("Register_PopUp_ClientTitle", "Register_PopUp_Client"),
    "PopUpRegisterTeam": ("Register_PopUp_TeamTitle", "Register_PopUp_ClientTeam"),
    "PopUpRegisterServer": ("Register_PopUp_ServerTitle", "Register_PopUp_Server"),
    "PopUpRegisterInternet": ("Register_PopUp_InternetTitle", "Register_PopUp_Internet"),
    "PopUpConditions": ("IDS_CGU_title", "IDS_CGU_text"),
    "PopUpRankingsFailed": ("WebglOrvane_PopUpTitleLeaderbordFail", "Leaderboard_FailText"),
}


# The web menu ------------------------------------------------------------------------------------------------


def web_menu():
    phone = read("scenes/Menu.json")
    objects = [copy.deepcopy(o) for o in phone["objects"] if o["name"] in ("Sound", "Music")]
    objects.append({"name": "EventSystem", "components": [
        {"type": "EventSystem", "fields": {"firstSelected": "MenuCanvas/StartScreen/Play"}}]})
    canvas = next(o for o in phone["objects"] if o["name"] == "MenuCanvas")
    background = copy.deepcopy(canvas["children"][0])
    start_view = next(c for c in canvas["children"] if c["name"] == "StartView")
    art = [copy.deepcopy(c) for c in start_view["children"] if c["name"] in
           ("Shade", "Title", "Runner", "Coin0", "Coin1", "Coin2")]
    for piece in art:
        for component in piece["components"]:
            if component["type"] == "FauxFixeAnimation":
                component["fields"]["image"] = "MenuCanvas/StartScreen/" + piece["name"]
    start = "MenuCanvas/StartScreen/"
    art.append(label("Tagline", at((0, 190), (1500, 70)), 50, "IDS_ButtonTitle", color=WHITE, outline=INK, fit_min=24))
    art.append(button("Play", start + "Play", at((0, 20), (600, 160)), "ui/button_green",
                      [("MenuCanvas", "StartLevel"), (start + "Play", "GoToLevel")], "Commun_Go", 64,
                      extra=[{"type": "LevelSelector", "fields": {"LevelName": "LevelCity", "indexLevel": -1,
                                                                 "selectSound": SELECT, "backSound": BACK}}]))
    art.append(button("Rankings", start + "Rankings", at((0, -170), (540, 124)), "ui/button_blue",
                      [("MenuCanvas", "GoToLeaderboardScreen")], "Commun_Leardboard", 46))
    board = "MenuCanvas/LeaderboardScreen/"
    # The web edition plays the City for now: its menu shows the City's rankings.
    ranks = rankings(board + "Panel/Rankings", at((0, -40), (1140, 840)), False, level="LevelCity")
    back = board + "Panel/Back"
    board_panel = panel(at((0, -20), (1240, 960)), [
        ranks,
        node("Back", at((30, -30), (110, 110), anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1]), [
            image("sprites/common/ui_back", aspect=True, raycast=True),
            {"type": "Button", "fields": {"targetGraphic": back, "focusFrame": "ui/focus_frame", "colors": BUTTON_COLORS,
                                          "onClick": [{"target": "MenuCanvas", "method": "GoToStartScreen"}]}}])],
        header_key="Commun_Leardboard")
    leaderboard = node("LeaderboardScreen", dict(STRETCH), [], [
        node("Shade", dict(STRETCH), [image(color="#0b0e2280", raycast=True)]), board_panel], active=False)
    manager = {"type": "MenuGuiManagerWebgl", "fields": {
        "startScreen": "MenuCanvas/StartScreen", "leaderboardScreen": "MenuCanvas/LeaderboardScreen",
        "rankings": board + "Panel/Rankings", "selectSound": SELECT, "backSound": BACK}}
    components = [c for c in canvas["components"] if c["type"] != "MenuGuiManager"] + [manager]
    objects.append({"name": "MenuCanvas", "components": components, "children": [
        background, node("StartScreen", dict(STRETCH), [], art), leaderboard]})
    return {"objects": objects}


def main():
    write("prefabs/ui/web/LevelGUIWebgl.json", level_gui())
    for name, (title_key, body_key) in POPUPS.items():
        write("prefabs/ui/web/%s.json" % name, popup(name, title_key, body_key))
    write("scenes/web/MenuWebgl.json", web_menu())


if __name__ == "__main__":
    main()
