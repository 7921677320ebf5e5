#!/usr/bin/env python3
"""Writes the kiosk's panels after a run and their pop-ups:

- data/prefabs/ui/StandAlonePanels.json: the win panel (the run's score, register, back to the menu), the
  registration form (pseudonym, e-mail, postal code, the terms, back and submit, Tab between the fields) and the
  level's local leaderboard (the five best, the player's own rank, back to the menu). The level GUI places it.
- data/prefabs/ui/PopUpRegisterPseudo.json, PopUpRegisterMail.json, PopUpConditionsStandAlone.json: the form's
  pop-ups (pseudonym taken, e-mail taken, the terms of participation).

Laid out at the 1920 x 1080 reference resolution, in the style of the level GUI's end screens.
Run from anywhere: python3 tools/screens/kiosk_panels.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_nodes import STRETCH, at, image, node  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UI = os.path.join(ROOT, "data", "prefabs", "ui")

INK = "#1d1a2e"
MUTED = "#5b5675"
CARD = "#f6e7c8"
DIM = "#0b0e22b8"
PANEL_BORDER = {"left": 60, "bottom": 60, "right": 60, "top": 60}
BUTTON_COLORS = {"highlightedColor": "#eef2ff", "pressedColor": "#b8bdcc", "selectedColor": "#fff7e0"}


def text(size, align="MiddleCenter", color=INK, bold=True, fit_min=None, outline=None, content="", italic=False):
    fields = {"text": content, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    elif italic:
        fields["fontStyle"] = "Italic"
    if outline:
        fields["outlineWidth"] = 3.0
        fields["outlineColor"] = outline
    if fit_min:
        fields.update({"resizeTextForBestFit": True, "resizeTextMinSize": fit_min, "resizeTextMaxSize": size})
    return {"type": "Text", "fields": fields}


def typed_text():
    """What the player types: one line that scrolls with the caret instead of wrapping."""
    label = text(34, "MiddleLeft", bold=False)
    label["fields"]["horizontalOverflow"] = "Overflow"
    return label


def localized(key):
    return {"type": "TextLocalizer", "fields": {"Key": key}}


def button(name, path, rect, sprite, target, method, label_key, size=44):
    return node(name, rect, [
        image(sprite, sliced=True, raycast=True,
              border={"left": 64, "bottom": 48, "right": 64, "top": 48} if sprite.startswith("sprites/") else None),
        {"type": "Button", "fields": {"targetGraphic": path, "focusFrame": "ui/focus_frame", "colors": BUTTON_COLORS,
                                      "onClick": [{"target": target, "method": method}]}}],
        [node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-48, -30], "anchoredPosition": [0, 6]},
              [text(size, color="#ffffff", outline=INK, fit_min=int(size * 0.6)), localized(label_key)])])


def header(key, width=1160):
    return node("Header", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 50],
                           "sizeDelta": [width, 150]},
                [image("sprites/common/ui_panel_header", sliced=True,
                       border={"left": 110, "bottom": 40, "right": 110, "top": 40})],
                [node("Title", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-240, -30],
                                "anchoredPosition": [0, 6]},
                      [text(64, color="#ffffff", outline=INK, fit_min=30), localized(key)])])


def panel(size, children, pos=(0, -10)):
    return node("Panel", at(pos, size), [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER,
                                               raycast=True)], children)


def screen(name, panel_node):
    return node(name, dict(STRETCH), [], [node("Dim", dict(STRETCH), [image(color=DIM, raycast=True)]), panel_node],
                active=False)


def win():
    p = "Win/Panel"
    return screen("Win", panel((1100, 820), [
        header("Commun_RaceOver"),
        node("Mode", at((0, 270), (600, 50)), [text(34, color=MUTED), localized("Commun_Endless")]),
        node("Caption", at((0, 190), (900, 70)), [text(44, color=MUTED, fit_min=26), localized("WebglOrvane_yourScore")]),
        node("Score", at((0, 80), (900, 150)), [text(130, fit_min=60, content="0")]),
        node("Stars", at((0, -40), (300, 70)), [], [
            node("Star%d" % i, at((-100 + 100 * i, 12 if i == 1 else 0), (70, 70)),
                 [image("sprites/common/ui_star", aspect=True)]) for i in range(3)]),
        button("Register", p + "/Register", at((-160, -230), (620, 130)), "sprites/common/ui_button", ".",
               "goToRegsiterScreen", "WebglOrvane_RegisterTitle", size=42),
        button("Menu", p + "/Menu", at((330, -230), (300, 130)), "sprites/common/ui_button_alt", ".", "BackToMenu",
               "Commun_Map"),
    ]))


def field(name, form, y, label_key, placeholder_key, content_type, limit, check, width=760):
    """A labelled text input with its underline; the label and the underline turn red while it is not valid."""
    path = form + "/" + name
    return node(name, at((0, y), (width, 150)), [], [
        node("Label", at((0, 48), (width, 46)), [text(32, "MiddleLeft", color=INK, fit_min=20), localized(label_key)]),
        node("Input", at((0, -14), (width, 76)), [
            image("ui/input_field", sliced=True, raycast=True),
            {"type": "InputField", "fields": {
                "targetGraphic": path + "/Input", "focusFrame": "ui/focus_frame",
                "textComponent": path + "/Input/Text", "placeholder": path + "/Input/Placeholder",
                "contentType": content_type, "characterLimit": limit,
                "onValueChanged": [{"target": "Register", "method": check}]}}], [
            node("Placeholder", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -16]},
                 [text(32, "MiddleLeft", color="#8a86a0", bold=False, italic=True), localized(placeholder_key)]),
            node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -16]},
                 [typed_text()]),
        ]),
        node("Line", at((0, -64), (width, 6)), [image(color=INK)], [
            # Shown while the field is not valid: the field reads as wrong without its colour.
            node("Warning", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [44, 50],
                             "sizeDelta": [64, 64]}, [image("sprites/common/ui_close", aspect=True)], active=False)]),
    ])


def register():
    form = "Register/Panel"
    rows = [
        field("Pseudo", form, 200, "LeaderBoardSubmit_Pseudo", "LeaderBoardSubmit_Pseudo_Placeholder", "Standard", 20,
              "ValidatePseudo"),
        field("Email", form, 40, "LeaderBoardSubmit_Mail", "LeaderBoardSubmit_Mail_Placeholder", "EmailAddress", 254,
              "ValidateEmail"),
        field("NPA", form, -120, "LeaderBoardSubmit_PostalCode", "LeaderBoardSubmit_PostalCode_Placeholder",
              "IntegerNumber", 4, "ValidateNPA", width=360),
    ]
    # The postal code sits on the left of its row, the terms of participation beside it.
    rows[2]["components"][0]["fields"]["anchoredPosition"] = [-200, -120]
    terms = node("Terms", at((250, -134), (380, 76)), [
        image("sprites/common/ui_panel", CARD, sliced=True, border=PANEL_BORDER, raycast=True),
        {"type": "Button", "fields": {"targetGraphic": form + "/Terms", "focusFrame": "ui/focus_frame",
                                      "colors": BUTTON_COLORS,
                                      "onClick": [{"target": "Register", "method": "DisplayGeneralConditon"}]}}],
                 [node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, -16]},
                       [text(26, color=MUTED, fit_min=18), localized("LeaderBoardSubmit_GeneralConditon")])])
    back = button("Back", form + "/Back", at((-250, -320), (380, 120)), "sprites/common/ui_button_alt", ".",
                  "backToStandAloneWinScreem", "Commun_Back")
    submit = button("Submit", form + "/Submit", at((230, -320), (460, 120)), "sprites/common/ui_button", "Register",
                    "SumbitData", "Commun_Submit")
    tabs = [form + "/Pseudo/Input", form + "/Email/Input", form + "/NPA/Input", form + "/Terms", form + "/Submit",
            form + "/Back"]
    return node("Register", dict(STRETCH), [
        {"type": "RegisterScreen", "fields": {
            "Register": form,
            "PseudoInput": form + "/Pseudo/Input", "EmailInput": form + "/Email/Input", "NPAInput": form + "/NPA/Input",
            "linePseudo": form + "/Pseudo/Line",
            "textMail": form + "/Email/Label", "lineMail": form + "/Email/Line",
            "textNPA": form + "/NPA/Label", "lineNPA": form + "/NPA/Line",
            "popUpPseudo": "PopUpRegisterPseudo", "popUpMail": "PopUpRegisterMail",
            "popGCStandAlone": "PopUpConditionsStandAlone",
            "validColor": INK, "invalidColor": "#d62828"}},
        {"type": "TabOrder", "fields": {"objectTabs": [{"tabStop": True, "tabObject": t} for t in tabs],
                                        "startIndex": 0}}], [
        node("Dim", dict(STRETCH), [image(color=DIM, raycast=True)]),
        panel((1100, 900), [header("LeaderBoardSubmit_Identity")] + rows + [terms, back, submit], pos=(0, -20)),
    ], active=False)


def rank_row(i, path):
    return node("Row%d" % i, at((0, 230 - 92 * i), (820, 82)), [image("sprites/common/ui_panel", CARD, sliced=True,
                                                                       border=PANEL_BORDER)], [
        node("Medal", at((-360, 0), (70, 70)), [image("sprites/common/hud_collectible_badge", aspect=True)],
             [node("Rank", dict(STRETCH), [text(32, color="#ffffff", outline=INK, content=str(i + 1))])]),
        node("Name", at((-40, 0), (500, 64)), [text(36, "MiddleLeft", fit_min=22)]),
        node("Score", at((280, 0), (180, 64)), [text(38, "MiddleRight", fit_min=24)]),
    ])


def leaderboard():
    p = "Leaderboard/Panel"
    rows = [rank_row(i, p + "/Rows/Row%d" % i) for i in range(5)]
    return node("Leaderboard", dict(STRETCH), [
        {"type": "LeaderBoard", "fields": {
            "numberEntry": p + "/Player/Rank", "nameEntry": p + "/Player/Name",
            "leaderboard": [p + "/Rows/Row%d" % i for i in range(5)]}}], [
        node("Dim", dict(STRETCH), [image(color=DIM, raycast=True)]),
        panel((1100, 940), [
            header("LeaderBoard_Title"),
            node("Top", at((0, 330), (600, 50)), [text(34, color=MUTED), localized("LeaderBoard_Top5")]),
            node("Rows", at((0, 30), (820, 470)), [], rows),
            node("Player", at((0, -240), (820, 96)), [image("sprites/common/ui_panel", "#ffe08a", sliced=True,
                                                            border=PANEL_BORDER)], [
                node("Rank", at((-330, 0), (130, 70)), [text(46, fit_min=26)]),
                node("Name", at((60, 0), (620, 70)), [text(40, "MiddleLeft", fit_min=24)]),
            ]),
            button("Menu", p + "/Menu", at((0, -370), (420, 120)), "sprites/common/ui_button_alt", ".", "BackToMenu",
                   "Commun_Map"),
        ], pos=(0, -20)),
    ], active=False)


def panels():
    return {"name": "StandAlonePanels",
            "components": [{"type": "RectTransform", "fields": dict(STRETCH)}, {"type": "GuiButtonTargets"}],
            "children": [win(), register(), leaderboard()]}


def pop_up(name, title_key, body_key, icon, height=640, detail=None):
    """A message with a close button and an OK button, as the game's other pop-ups; `detail` names a text under the
    message that the code fills (the export's path, the mail's recipient, why a mail failed)."""
    return {
        "name": name,
        "components": [{"type": "RectTransform", "fields": dict(STRETCH)},
                       {"type": "PopUp", "fields": {"backButton": "Panel/Close",
                                                    "text": "Panel/Body" if body_key else "Panel/" + detail,
                                                    "OccureOneTime": False}}],
        "children": [
            node("Shade", dict(STRETCH), [image(color="#141a2ebf", raycast=True)]),
            node("Panel", at((0, 0), (1180, height)), [image("ui/panel", sliced=True, raycast=True)], [
                node("Header", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [620, 116]},
                     [image("ui/header", sliced=True)],
                     [node("Title", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-48, -16]},
                           [text(54, color="#ffffff", outline="#242639", fit_min=30), localized(title_key)])]),
                node("Close", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-18, -18],
                               "sizeDelta": [96, 96]},
                     [image("sprites/common/ui_close", aspect=True, raycast=True),
                      {"type": "Button", "fields": {"targetGraphic": "Panel/Close", "focusFrame": "ui/focus_frame"}}]),
                node("Icon", at((-420, 30), (180, 180)), [image(icon, aspect=True)]),
            ] + ([node("Body", at((110, 70 if detail else 30), (820, height - (380 if detail else 300))),
                       [text(36, "MiddleLeft", color="#242639", bold=False, fit_min=20), localized(body_key)])]
                 if body_key else []) + ([node(detail, at((0, -120), (1060, 90)), [text(26, color=MUTED, bold=False,
                                                                                        fit_min=14)])]
                                         if detail and body_key else []) + (
                [node(detail, at((110, 30), (820, height - 300)), [text(34, "MiddleLeft", color="#242639",
                                                                        bold=False, fit_min=18)])]
                if detail and not body_key else []) + [
                node("Ok", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 90],
                            "sizeDelta": [360, 110]},
                     [image("ui/button_green", sliced=True, raycast=True),
                      {"type": "Button", "fields": {"targetGraphic": "Panel/Ok", "focusFrame": "ui/focus_frame",
                                                    "onClick": [{"target": ".", "method": "OnValidateButtonPress"}]}}],
                     [node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -30]},
                           [{"type": "Text", "fields": {"text": "OK", "fontSize": 44, "alignment": "MiddleCenter",
                                                        "color": "#ffffff", "raycastTarget": False,
                                                        "fontStyle": "Bold", "outlineWidth": 3.0,
                                                        "outlineColor": "#242639"}}])]),
            ]),
        ]}


def write(name, tree):
    path = os.path.join(UI, name + ".json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(tree, out, indent=1, ensure_ascii=False)
        out.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write("StandAlonePanels", panels())
    write("PopUpRegisterPseudo", pop_up("PopUpRegisterPseudo", "PopUp_RegisterLeaderboard_Title",
                                        "PopUp_RegisterLeaderboard_Text1", "sprites/common/ui_star"))
    write("PopUpRegisterMail", pop_up("PopUpRegisterMail", "PopUp_RegisterLeaderboard_Title",
                                      "PopUp_RegisterLeaderboard_Text2", "sprites/common/ui_star"))
    write("PopUpAdminDelete", pop_up("PopUpAdminDelete", "Admin_PopUpEntryTitle", "PopUp_Delete_Texte1",
                                     "sprites/common/ui_close"))
    write("PopUpAdminDeleteAll", pop_up("PopUpAdminDeleteAll", "Admin_ResetAll", "PopUp_Delete_Texte2",
                                        "sprites/common/ui_close"))
    write("PopUpAdminExport", pop_up("PopUpAdminExport", "PopUp_ExportFile_Title", "PopUp_ExportFile_Text",
                                     "sprites/common/ui_objective_finish", 700, detail="Path"))
    write("PopUpAdminMailFail", pop_up("PopUpAdminMailFail", "PopUp_Mail_TitleFailde", "PopUp_Mail_TextFailde",
                                       "sprites/common/ui_close", 700, detail="Reason"))
    write("PopUpAdminMailSuccess", pop_up("PopUpAdminMailSuccess", "PopUp_Mail_TitleSucces", "PopUp_Mail_TextSucces",
                                          "sprites/common/ui_objective_finish", 700, detail="Mail"))
    write("PopUpAdminEntry", pop_up("PopUpAdminEntry", "Admin_PopUpEntryTitle", None, "sprites/common/ui_star", 640,
                                    detail="Text"))
    write("PopUpConditionsStandAlone", pop_up("PopUpConditionsStandAlone", "WebglOrvane_Condition_title",
                                              "WebglLutte_ConditionText", "sprites/common/ui_objective_finish", 860))


if __name__ == "__main__":
    main()
