#!/usr/bin/env python3
"""Writes data/scenes/MenuStandAlone.json: the kiosk edition's menu scene ("Menu" in its build list).

It shares the phone menu's sound, music, backdrop, settings and credits (copied from data/scenes/Menu.json, so run
this again after changing those) and has its own views:
- the start view: the title, "Let's go!", the settings and credits, and the four keyboard layouts of the stand
  (the main action on A, S, D or F; "-A" to "-F" on the command line choose one at start);
- the level choice: one card per level the stand offers (the level list's kiosk flags);
- the kiosk start screen: the level's name and runner, its best endless score, start (always endless), its local
  leaderboard, back;
- the settings gain the admin button, which opens the staff login.
Laid out at the 1920 x 1080 reference resolution. Run from anywhere: python3 tools/screens/kiosk_menu.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kiosk_panels import (INK, MUTED, CARD, PANEL_BORDER, BUTTON_COLORS, STRETCH, at, button, header, image,  # noqa
                          localized, node, rank_row, text, typed_text)

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PHONE_MENU = os.path.join(ROOT, "data", "scenes", "Menu.json")
OUT = os.path.join(ROOT, "data", "scenes", "MenuStandAlone.json")
CANVAS = "MenuCanvas"


def child(parent, name):
    return next(c for c in parent["children"] if c.get("name") == name)


def start_view(phone):
    view = copy.deepcopy(child(phone, "StartView"))
    # A stand has no profile to show and is not quit by its players.
    view["children"] = [c for c in view["children"] if c["name"] not in ("Collection", "Quit")]
    for c in view["children"]:
        rect = c["components"][0]["fields"]
        if c["name"] == "Settings":
            rect["anchoredPosition"] = [-300, -180]
        elif c["name"] == "Credits":
            rect["anchoredPosition"] = [300, -180]
    path = CANVAS + "/StartView/Keys"
    keys = []
    for i, key in enumerate("ASDF"):
        keys.append(node("Layout%d" % (i + 1), at((-150 + 135 * i, -8), (104, 104)), [
            image("ui/button_blue", sliced=True, raycast=True),
            {"type": "Button", "fields": {"targetGraphic": path + "/Layout%d" % (i + 1), "focusFrame": "ui/focus_frame",
                                          "colors": BUTTON_COLORS,
                                          "onClick": [{"target": path,
                                                       "method": "OnLayoutKeyboardButtonPress%d" % (i + 1)}]}}],
            [node("Key", dict(STRETCH), [text(46, color="#ffffff", outline=INK, content=key)])]))
    view["children"].append(node("Keys", at((0, -360), (760, 150)), [
        image("sprites/common/ui_panel", CARD, sliced=True, border=PANEL_BORDER),
        {"type": "LayoutKeyboardChooser", "fields": {
            "playerId": 0, "ButtonSprite": [path + "/Layout%d" % (i + 1) for i in range(4)], "color": "#ffc94a"}}], [
        node("Jump", at((-290, -8), (90, 90)), [
            image("sprites/common/ui_objective_finish", aspect=True)], []),
    ] + keys))
    return view


def level_choice():
    path = CANVAS + "/Levels/Panel/Cards/Card"
    card = node("Card", at((0, 0), (420, 470)), [
        image("sprites/common/ui_panel", CARD, sliced=True, border=PANEL_BORDER, raycast=True),
        {"type": "Button", "fields": {"targetGraphic": path, "focusFrame": "ui/focus_frame", "colors": BUTTON_COLORS}}], [
        node("Picture", at((0, 50), (340, 300)), [image(aspect=True)]),
        node("Label", at((0, -170), (380, 80)), [text(44, fit_min=24)]),
    ], active=False)
    return node("Levels", dict(STRETCH), [], [
        node("Panel", at((0, -30), (1800, 820)), [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER,
                                                        raycast=True)], [
            header("MapScreen_StartText", width=1300),
            node("Cards", at((0, -20), (1700, 500)), [
                {"type": "StandAloneLevelList", "fields": {"menu": CANVAS, "cardTemplate": path,
                                                           "cards": CANVAS + "/Levels/Panel/Cards",
                                                           "spacing": 440}}], [card]),
            button("Back", CANVAS + "/Levels/Panel/Back", at((0, -330), (380, 110)), "sprites/common/ui_button_alt",
                   CANVAS, "BackButtonPress", "Commun_Back", size=40),
        ]),
    ], active=False)


def start_screen():
    view = CANVAS + "/StartLevelScreenStandAlone"
    p = view + "/Panel"
    board = view + "/Board/Panel"
    rows = [rank_row(i, board + "/Rows/Row%d" % i) for i in range(5)]
    return node("StartLevelScreenStandAlone", dict(STRETCH), [
        {"type": "StartLevelGuiStandAloneManager", "fields": {
            "guiManager": CANVAS, "scoreTextNormal": p + "/Best/Text",
            "bestScoreText": {"key": "Commun_BestScore", "keyName": "Commun_BestScore"},
            "worldLabelNormal": p + "/Header/Title", "characterNormal": p + "/Character",
            "characterAnimatorControllerNormal": p + "/Character",
            "bikeAnimatorControllerNormal": p + "/Character/Bike",
            "levelStartDataList": "prefabs/menus/map/LevelStartDataList",
            "selectSound": "ui_select", "backSound": "ui_back", "leaderBoard": view + "/Board"}}], [
        node("Panel", at((0, -30), (1400, 860)), [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER,
                                                        raycast=True)], [
            node("Header", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                            "anchoredPosition": [0, 50], "sizeDelta": [1000, 150]},
                 [image("sprites/common/ui_panel_header", sliced=True,
                        border={"left": 110, "bottom": 40, "right": 110, "top": 40})],
                 [node("Title", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-240, -30],
                                 "anchoredPosition": [0, 6]}, [text(64, color="#ffffff", outline=INK, fit_min=30)])]),
            node("Character", at((-380, -20), (400, 440)), [
                image("sprites/common/runner_run_0", aspect=True), {"type": "Animator"}, {"type": "UiAnimatedImage"}],
                [node("Bike", at((0, -110), (400, 220)), [image(aspect=True), {"type": "Animator"},
                                                          {"type": "UiAnimatedImage"}], active=False)]),
            node("Mode", at((250, 250), (600, 60)), [text(40, color=MUTED), localized("Commun_Endless")]),
            node("Best", at((250, 150), (640, 100)), [image("sprites/common/ui_panel", CARD, sliced=True,
                                                            border=PANEL_BORDER)],
                 [node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-60, -20]},
                       [text(46, fit_min=26)])]),
            button("Play", p + "/Play", at((250, 0), (560, 150)), "sprites/common/ui_button", view, "StartLevel",
                   "Commun_Go", size=56),
            button("Leaderboard", p + "/Leaderboard", at((250, -160), (560, 120)), "ui/button_orange", view,
                   "ShowLeadeBoard", "Commun_Leardboard", size=44),
            button("Back", p + "/Back", at((250, -310), (380, 110)), "sprites/common/ui_button_alt", view,
                   "QuitStartLevelView", "Commun_Back", size=40),
        ]),
        node("Board", dict(STRETCH), [
            {"type": "LeaderBoard", "fields": {"leaderboard": [board + "/Rows/Row%d" % i for i in range(5)],
                                               "emptyState": board + "/Empty"}}], [
            node("Dim", dict(STRETCH), [image(color="#0b0e22b8", raycast=True)]),
            node("Panel", at((0, -20), (1100, 860)), [image("sprites/common/ui_panel", sliced=True,
                                                            border=PANEL_BORDER, raycast=True)], [
                header("LeaderBoard_Title"),
                node("Top", at((0, 300), (600, 50)), [text(34, color=MUTED), localized("LeaderBoard_Top5")]),
                node("Rows", at((0, 0), (820, 470)), [], rows),
                node("Empty", at((0, 20), (820, 300)), [], [
                    node("Icon", at((0, 80), (150, 150)), [image("sprites/common/map_icon_endless", "#3b3f73",
                                                                 aspect=True)]),
                    node("Text", at((0, -70), (800, 140)), [text(38, color=MUTED, fit_min=24),
                                                            localized("LeaderBoard_Empty")])], active=False),
                button("Close", board + "/Close", at((0, -330), (380, 110)), "sprites/common/ui_button_alt", view,
                       "QuitLeadeBoard", "Commun_Back", size=40),
            ]),
        ], active=False),
    ], active=False)


def settings(phone):
    view = copy.deepcopy(child(phone, "SettingsView"))
    fields = next(c for c in view["components"] if c["type"] == "SettingView")["fields"]
    fields["AdminButton"] = CANVAS + "/SettingsView/Panel/AdminButton"
    fields["adminButtonShown"] = True
    fields["PopUp"] = CANVAS + "/SettingsView/AdminLogin"
    panel = child(view, "Panel")
    # The kiosk offers no assists: its settings have the admin button where the phone's have the assists one.
    panel["children"] = [c for c in panel["children"] if c.get("name") != "AssistsButton"]
    fields.pop("AssistsButton", None)
    back = child(panel, "BackButton")
    credits = child(panel, "CreditsButton")
    for button_node, x in ((credits, -380), (back, 380)):
        rect = button_node["components"][0]["fields"]
        rect["anchoredPosition"] = [x, rect["anchoredPosition"][1]]
        rect["sizeDelta"] = [340, rect["sizeDelta"][1]]
    admin = copy.deepcopy(credits)
    admin["name"] = "AdminButton"
    admin["components"][0]["fields"]["anchoredPosition"] = [0, credits["components"][0]["fields"]["anchoredPosition"][1]]
    admin_button = next(c for c in admin["components"] if c["type"] == "Button")["fields"]
    admin_button["targetGraphic"] = CANVAS + "/SettingsView/Panel/AdminButton"
    admin_button["onClick"] = [{"target": CANVAS + "/SettingsView", "method": "OnAdminButtonPress"}]
    next(c for c in admin["components"] if c["type"] == "Image")["fields"]["sprite"] = "ui/button_orange"
    for part in admin.get("children", []):
        for comp in part["components"]:
            if comp["type"] == "TextLocalizer":
                comp["fields"]["Key"] = "Admin_admin"
            if comp["type"] == "Image":
                comp["fields"]["sprite"] = "sprites/common/ui_lock"
    panel["children"].insert(panel["children"].index(back), admin)
    view["children"].append(admin_login())
    return view


def admin_login():
    path = CANVAS + "/SettingsView/AdminLogin"
    p = path + "/Panel"
    return node("AdminLogin", dict(STRETCH), [
        {"type": "AdminLogin", "fields": {"passwordInput": p + "/Password/Input", "menu": CANVAS,
                                          "selectSound": "ui_select", "waitText": p + "/Wait",
                                          "waitMessage": {"key": "Admin_PopUpWait", "keyName": "Admin_PopUpWait"}}}], [
        node("Shade", dict(STRETCH), [image(color="#141a2ebf", raycast=True)]),
        node("Panel", at((0, 0), (1000, 600)), [image("ui/panel", sliced=True, raycast=True)], [
            node("Header", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [620, 116]},
                 [image("ui/header", sliced=True)],
                 [node("Title", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-48, -16]},
                       [text(54, color="#ffffff", outline="#242639", fit_min=30), localized("Admin_PopUpTitle")])]),
            node("Close", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-18, -18],
                           "sizeDelta": [96, 96]},
                 [image("sprites/common/ui_close", aspect=True, raycast=True),
                  {"type": "Button", "fields": {"targetGraphic": p + "/Close", "focusFrame": "ui/focus_frame",
                                                "onClick": [{"target": path, "method": "Close"}]}}]),
            node("Text", at((0, 130), (860, 70)), [text(38, color=MUTED, fit_min=24), localized("Admin_PopUpTexte")]),
            node("Password", at((0, 10), (700, 100)), [], [
                node("Input", at((0, 0), (700, 86)), [
                    image("ui/input_field", sliced=True, raycast=True),
                    {"type": "InputField", "fields": {
                        "targetGraphic": p + "/Password/Input", "focusFrame": "ui/focus_frame",
                        "textComponent": p + "/Password/Input/Text", "placeholder": p + "/Password/Input/Placeholder",
                        "contentType": "Password", "characterLimit": 128,
                        "onSubmit": [{"target": path, "method": "OnValidationButtonPress"}]}}], [
                    node("Placeholder", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -16]},
                         [text(34, "MiddleLeft", color="#8a86a0", bold=False, italic=True),
                          localized("Admin_PopUpSubText")]),
                    node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -16]},
                         [typed_text()])])]),
            node("Wait", at((0, -80), (860, 56)), [text(32, color="#d62828", fit_min=20)], active=False),
            button("Ok", p + "/Ok", at((0, -190), (380, 110)), "sprites/common/ui_button", path,
                   "OnValidationButtonPress", "Commun_Submit", size=44),
        ]),
    ], active=False)


def admin_view():
    view = CANVAS + "/AdminView"
    p = view + "/Panel"
    toggles = []
    for i in range(4):
        path = p + "/Levels/Level%d" % i
        toggles.append(node("Level%d" % i, at((0, 150 - 110 * i), (360, 96)), [
            {"type": "Toggle", "fields": {"targetGraphic": path + "/Background", "graphic": path + "/Background/Checkmark",
                                          "group": p + "/Levels", "isOn": False, "colors": BUTTON_COLORS,
                                          "focusFrame": "ui/focus_frame"}}], [
            node("Background", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [44, 0],
                                "sizeDelta": [80, 80]}, [image("ui/toggle_box", sliced=True, raycast=True)],
                 [node("Checkmark", at((0, 3), (72, 72)), [image("ui/checkmark", aspect=True)])]),
            node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [50, 0],
                           "sizeDelta": [-100, 0]}, [text(38, "MiddleLeft", fit_min=22)]),
        ], active=False))
    columns = [("Pseudo", -400, 280, "LeaderBoardSubmit_Pseudo"), ("Email", -30, 440, "LeaderBoardSubmit_Mail"),
               ("NPA", 270, 140, "LeaderBoardSubmit_PostalCode"), ("Score", 410, 140, "Commun_Score")]
    heads = [node(name, at((x, 0), (w, 50)), [text(28, "MiddleLeft", color=MUTED, fit_min=16), localized(key)])
             for name, x, w, key in columns]
    rows = []
    for i in range(10):
        row = p + "/Table/Row%d" % i
        rows.append(node("Row%d" % i, at((0, 225 - 46 * i), (1180, 42)),
                         [image("sprites/common/ui_panel", CARD, sliced=True, border=PANEL_BORDER),
                          {"type": "AdminLeaderboardEntry", "fields": {"ContentTransform": view,
                                                                       "DisplayPopUp": "PopUpAdminEntry"}}],
                         [node(name, at((x, 0), (w, 40)), [text(26, "MiddleLeft", bold=(name == "Pseudo"),
                                                                fit_min=14)])
                          for name, x, w, key in columns] + [
                             node("Details", at((500, 0), (40, 40)), [
                                 image("sprites/common/map_icon_info", aspect=True, raycast=True),
                                 {"type": "Button", "fields": {"targetGraphic": row + "/Details",
                                                               "focusFrame": "ui/focus_frame",
                                                               "colors": BUTTON_COLORS,
                                                               "onClick": [{"target": row,
                                                                            "method": "DisplayAllData"}]}}]),
                             node("Delete", at((555, 0), (40, 40)), [
                                 image("sprites/common/ui_close", aspect=True, raycast=True),
                                 {"type": "Button", "fields": {"targetGraphic": row + "/Delete",
                                                               "focusFrame": "ui/focus_frame",
                                                               "colors": BUTTON_COLORS}}])], active=False))
    # The export mail: its recipient and send button under the board, the server it goes through under the levels.
    mail = p + "/Mail"
    mail_row = node("Mail", at((200, -222), (1200, 96)), [], [
        node("Label", at((-430, 0), (340, 60)), [text(32, "MiddleRight", color=MUTED, fit_min=18),
                                                 localized("Admin_EmailSender")]),
        node("Recipient", at((50, 0), (580, 82)), [
            image("ui/input_field", sliced=True, raycast=True),
            {"type": "InputField", "fields": {
                "targetGraphic": mail + "/Recipient", "focusFrame": "ui/focus_frame",
                "textComponent": mail + "/Recipient/Text", "placeholder": mail + "/Recipient/Placeholder",
                "contentType": "EmailAddress", "characterLimit": 254,
                "onSubmit": [{"target": view, "method": "OnSendButtonPress"}]}}], [
            node("Placeholder", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -16]},
                 [text(30, "MiddleLeft", color="#8a86a0", bold=False, italic=True),
                  localized("Admin_RecipientPlaceholder")]),
            node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -16]}, [typed_text()])]),
        button("Send", mail + "/Send", at((480, 0), (240, 96)), "sprites/common/ui_button", view,
               "OnSendButtonPress", "Admin_Send", size=36),
    ])
    server = node("Server", at((-690, -200), (380, 50)), [text(26, "MiddleLeft", color=MUTED, bold=False,
                                                                  fit_min=14)])
    sending = node("Sending", at((-690, -250), (380, 50)), [text(28, "MiddleLeft", color="#2a7d46", fit_min=14)],
                   active=False)
    return node("AdminView", dict(STRETCH), [
        {"type": "AdminView", "fields": {
            "levelSelector": p + "/Levels", "leaderboardSA": p + "/Table",
            "leaderboardListSA": [p + "/Table/Row%d" % i for i in range(10)],
            "exportButton": p + "/Export", "EmailRecever": mail + "/Recipient", "sendButton": mail + "/Send",
            "sendingText": p + "/Sending", "sendingMessage": {"key": "Admin_Sending", "keyName": "Admin_Sending"},
            "serverText": p + "/Server", "mailTest": view + "/MailTest", "selectSound": "ui_select",
            "backSound": "ui_back",
            "popUpExport": "PopUpAdminExport", "popUpDeleteAll": "PopUpAdminDeleteAll",
            "popUpDelete": "PopUpAdminDelete", "popUpMailFail": "PopUpAdminMailFail",
            "popUpMailSucces": "PopUpAdminMailSuccess"}}], [
        node("Panel", at((0, -30), (1840, 940)), [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER,
                                                        raycast=True)], [
            header("Admin_adminPanel", width=1000),
            node("Levels", at((-690, 60), (380, 520)), [{"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}],
                 toggles),
            node("Table", at((200, 60), (1200, 560)), [], [node("Head", at((0, 275), (1180, 50)), [], heads)] + rows),
            mail_row, server, sending,
            button("Export", p + "/Export", at((-290, -370), (420, 110)), "sprites/common/ui_button", view,
                   "OnExportButtonPress", "Admin_ExportCSV", size=38),
            button("Reset", p + "/Reset", at((190, -370), (420, 110)), "ui/button_orange", view,
                   "OnResetLeaderBoard", "Admin_ResetAll", size=38),
            button("Back", p + "/Back", at((640, -370), (340, 110)), "sprites/common/ui_button_alt", CANVAS,
                   "BackButtonPress", "Commun_Back", size=38),
            button("MailTest", p + "/MailTest", at((-700, -370), (320, 110)), "ui/button_blue", view,
                   "OnMailTestButtonPress", "Admin_MailServer", size=32),
        ]),
        mail_test(),
    ], active=False)


def mail_test():
    """The form for trying mail settings by hand (`Example`): two columns of labelled inputs, the outcome under
    them, send and close. Its labels are the settings' technical names, the same in every language."""
    path = CANVAS + "/AdminView/MailTest"
    p = path + "/Panel"
    fields = [("SMTPClient", "SMTP server", "Standard", 253), ("SMTPPort", "Port", "IntegerNumber", 5),
              ("UserName", "Account", "EmailAddress", 254), ("UserPass", "Password", "Password", 256),
              ("To", "To", "EmailAddress", 254), ("Subject", "Subject", "Standard", 200),
              ("Body", "Body", "Standard", 1000), ("AttachFile", "Attachment (path of a file)", "Standard", 1024)]
    rows = []
    for i, (name, label, content, limit) in enumerate(fields):
        x = -360 if i < 4 else 360
        y = 230 - 140 * (i % 4)
        field = p + "/" + name + "/Input"
        rows.append(node(name, at((x, y), (640, 130)), [], [
            node("Label", at((0, 40), (640, 44)), [text(30, "MiddleLeft", color=MUTED, fit_min=18, content=label)]),
            node("Input", at((0, -20), (640, 76)), [
                image("ui/input_field", sliced=True, raycast=True),
                {"type": "InputField", "fields": {
                    "targetGraphic": field, "focusFrame": "ui/focus_frame", "textComponent": field + "/Text",
                    "contentType": content, "characterLimit": limit}}], [
                node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -16]}, [typed_text()])]),
        ]))
    return node("MailTest", dict(STRETCH), [
        {"type": "Example", "fields": dict({name: p + "/" + name + "/Input" for name, _, _, _ in fields},
                                           resultText=p + "/Result", sendButton=p + "/Send")},
        {"type": "TabOrder", "fields": {"objectTabs": [{"tabObject": p + "/" + name + "/Input"}
                                                       for name, _, _, _ in fields] +
                                        [{"tabObject": p + "/Send"}, {"tabObject": p + "/Close"}]}}], [
        node("Shade", dict(STRETCH), [image(color="#141a2ebf", raycast=True)]),
        node("Panel", at((0, -20), (1560, 900)), [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER,
                                                        raycast=True)], [
            header("Admin_MailServer", width=900),
        ] + rows + [
            node("Result", at((0, -300), (1400, 60)), [text(30, color=INK, bold=False, fit_min=16)]),
            button("Close", p + "/Close", at((-220, -385), (380, 110)), "sprites/common/ui_button_alt", path, "Close",
                   "Commun_Back", size=40),
            button("Send", p + "/Send", at((220, -385), (380, 110)), "sprites/common/ui_button", path, "sendEmail",
                   "Admin_Send", size=40),
        ]),
    ], active=False)


def scene():
    with open(PHONE_MENU, encoding="utf-8") as source:
        phone_scene = json.load(source)
    tops = {o["name"]: o for o in phone_scene["objects"]}
    phone = tops[CANVAS]
    canvas = copy.deepcopy(phone)
    manager = next(c for c in canvas["components"] if c["type"] == "MenuGuiManager")
    manager["fields"] = {
        "scrollView": CANVAS + "/Levels", "startLevelViewStandAlone": CANVAS + "/StartLevelScreenStandAlone",
        "settingView": CANVAS + "/SettingsView", "startView": CANVAS + "/StartView",
        "creditView": CANVAS + "/CreditsView", "adminView": CANVAS + "/AdminView", "selectSound": "ui_select",
        "backSound": "ui_back"}
    canvas["components"].append({"type": "Info", "fields": {"keyboardChooser": CANVAS + "/StartView/Keys",
                                                            "debug": False, "language": "German",
                                                            "debugText": CANVAS + "/Debug"}})
    debug = node("Debug", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [5, -5],
                           "sizeDelta": [800, 500]}, [text(26, "UpperLeft", color="#ffffff", bold=False)],
                 active=False)
    canvas["children"] = [child(phone, "Background"), start_view(phone), level_choice(), start_screen(),
                          settings(phone), admin_view(), child(phone, "CreditsView"), debug]
    objects = [copy.deepcopy(tops[name]) for name in ("Sound", "Music", "EventSystem")] + [canvas]
    return {"objects": objects}


def main():
    with open(OUT, "w", encoding="utf-8") as out:
        json.dump(scene(), out, indent=1, ensure_ascii=False)
        out.write("\n")
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
