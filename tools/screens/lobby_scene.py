#!/usr/bin/env python3
"""Writes the kiosk's local-network race scenes:

- data/scenes/Lobby.json, the race's lobby: the joining device's screen (the host's address, join, host, then the
  ready prompt the main action answers), the host's screen (a panel per participant with its ready mark, the game
  counter, the start buttons, the administration button) and the administration screen (the counter's reset), on
  the kiosk menu's backdrop, sound and music; and the object "LobbyManager" that runs the race;
- data/scenes/LevelNetwork.json, the scene the race plays in: the wrestling fair's normal scene without its tutorial
  pop-ups (they stop the clock), with the race's game flow (NetworkGameManager, scene id 1) added, until the wrestling course's networked level takes its place.

Laid out at the 1920 x 1080 reference resolution. Run from anywhere: python3 tools/screens/lobby_scene.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kiosk_panels import (INK, MUTED, CARD, PANEL_BORDER, STRETCH, at, button, header, image,  # noqa: E402
                          localized, node, text, typed_text)
from ui_nodes import key  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
KIOSK_MENU = os.path.join(ROOT, "data", "scenes", "MenuStandAlone.json")
LUTTE = os.path.join(ROOT, "data", "scenes", "LevelLutte.json")
LOBBY_OUT = os.path.join(ROOT, "data", "scenes", "Lobby.json")
PLAY_OUT = os.path.join(ROOT, "data", "scenes", "LevelNetwork.json")
CANVAS = "LobbyCanvas"
PLAY_SCENE = "LevelNetwork"
SEATS = 5
PORT = 7777


def start_screen():
    path = CANVAS + "/StartScreen"
    p = path + "/Panel"
    connect = p + "/Connect"
    field = connect + "/Address/Input"
    return node("StartScreen", dict(STRETCH), [], [
        node("Panel", at((0, -30), (1300, 860)), [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER,
                                                        raycast=True)], [
            header("Lobby_Title", width=900),
            node("Connect", at((0, 40), (1100, 520)), [], [
                node("Label", at((0, 190), (900, 60)), [text(40, color=MUTED), localized("Lobby_Address")]),
                node("Address", at((0, 90), (700, 100)), [], [
                    node("Input", at((0, 0), (700, 96)), [
                        image("ui/input_field", sliced=True, raycast=True),
                        {"type": "InputField", "fields": {
                            "targetGraphic": field, "focusFrame": "ui/focus_frame",
                            "textComponent": field + "/Text", "characterLimit": 45,
                            "onSubmit": [{"target": CANVAS, "method": "OnClickJoin"}]}}], [
                        node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -16]},
                             [typed_text()])])]),
                button("Join", connect + "/Join", at((-220, -80), (400, 130)), "sprites/common/ui_button", CANVAS,
                       "OnClickJoin", "Lobby_Join", size=50),
                button("Host", connect + "/Host", at((220, -80), (400, 130)), "ui/button_orange", CANVAS,
                       "OnClickHost", "Lobby_Host", size=50),
            ]),
            node("TapToStart", at((0, 70), (190, 190)), [image("sprites/lobby/press_ready", aspect=True)],
                 active=False),
            node("Prompt", at((0, -250), (1100, 70)), [text(44, color=INK, fit_min=24), localized("Lobby_PressReady")],
                 active=False),
            node("Status", at((0, -340), (1150, 90)), [text(32, color="#d62828", fit_min=18)]),
        ]),
    ])


def seat(i):
    """A seat of the host's screen: the card behind, and the participant's panel shown on it."""
    x = -560 + 280 * i
    card = node("Seat%d" % i, at((x, 70), (250, 330)), [
        image("sprites/common/ui_panel", CARD, sliced=True, border=PANEL_BORDER)], [
        node("Number", at((-78, 122), (70, 70)), [text(48, color=MUTED, content=str(i + 1))])])
    # The panel's first picture is its ready mark.
    panel = node("Player%d" % i, at((x, 70), (250, 330)), [], [
        node("ReadyMark", at((72, 118), (96, 96)), [image("sprites/lobby/seat_ready", aspect=True)]),
        node("Runner", at((0, -30), (190, 230)), [image("sprites/common/runner_run_0", aspect=True)]),
    ], active=False)
    return card, panel


def setting_screen():
    path = CANVAS + "/SettingScreen"
    p = path + "/Panel"
    cards, panels = zip(*(seat(i) for i in range(SEATS)))
    return node("SettingScreen", dict(STRETCH), [], [
        node("Panel", at((0, -30), (1700, 860)), [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER,
                                                        raycast=True)], [
            header("Lobby_Players", width=900),
            node("Seats", at((0, 0), (1600, 500)), [], list(cards) + list(panels)),
            node("Counter", at((-480, -200), (600, 60)), [text(38, "MiddleLeft", color=MUTED, fit_min=20)]),
            button("Start", p + "/Start", at((250, -200), (460, 120)), "sprites/common/ui_button", CANVAS,
                   "OnAdminReadyToStartButtonPress", "Lobby_Start", size=44),
            button("TestStart", p + "/TestStart", at((250, -335), (460, 100)), "ui/button_blue", CANVAS,
                   "OnAdminReadyToStartTestButtonPress", "Lobby_TestStart", size=38),
            button("Admin", p + "/Admin", at((-480, -335), (380, 100)), "ui/button_orange", CANVAS,
                   "GoToAdminScreen", "Admin_admin", size=38),
        ]),
    ], active=False)


def admin_screen():
    p = CANVAS + "/AdminScreen/Panel"
    return node("AdminScreen", dict(STRETCH), [], [
        node("Panel", at((0, -30), (1100, 700)), [image("sprites/common/ui_panel", sliced=True, border=PANEL_BORDER,
                                                        raycast=True)], [
            header("Admin_adminPanel", width=800),
            button("Reset", p + "/Reset", at((0, 60), (560, 130)), "ui/button_orange", CANVAS, "ResetCounter",
                   "Lobby_ResetCounter", size=44),
            button("Back", p + "/Back", at((0, -150), (380, 110)), "sprites/common/ui_button_alt", CANVAS,
                   "GoToSettingScreen", "Commun_Back", size=40),
        ]),
    ], active=False)


def lobby_scene():
    with open(KIOSK_MENU, encoding="utf-8") as source:
        menu = json.load(source)
    tops = {o["name"]: o for o in menu["objects"]}
    kiosk_canvas = tops["MenuCanvas"]
    components = [copy.deepcopy(c) for c in kiosk_canvas["components"]
                  if c["type"] in ("RectTransform", "Canvas", "CanvasScaling", "GuiCamera")]
    setting = CANVAS + "/SettingScreen/Panel"
    components.append({"type": "MultiplayerLobbyMenu", "fields": {
        "startScreen": CANVAS + "/StartScreen", "settingScreen": CANVAS + "/SettingScreen",
        "adminScreen": CANVAS + "/AdminScreen", "ipInput": CANVAS + "/StartScreen/Panel/Connect/Address/Input",
        "gameCounterText": setting + "/Counter", "PressReady": "sprites/lobby/press_ready",
        "Ready": "sprites/lobby/ready", "TapToStart": CANVAS + "/StartScreen/Panel/TapToStart",
        "selectSound": "ui_select", "ClientsUI": [setting + "/Seats/Player%d" % i for i in range(SEATS)],
        "ButtonReady": setting + "/Start", "ButtonReadyTest": setting + "/TestStart",
        "connectPanel": CANVAS + "/StartScreen/Panel/Connect", "statusText": CANVAS + "/StartScreen/Panel/Status",
        "readyPromptText": CANVAS + "/StartScreen/Panel/Prompt",
        "noHostText": key("Lobby_NoHost"), "lobbyFullText": key("Lobby_Full"),
        "raceUnderWayText": key("Lobby_RaceUnderWay"), "otherVersionText": key("Lobby_OtherVersion"),
        "notAnAddressText": key("Lobby_NotAnAddress"), "cannotHostText": key("Lobby_CannotHost")}})
    background = next(c for c in kiosk_canvas["children"] if c["name"] == "Background")
    canvas = {"name": CANVAS, "components": components,
              "children": [copy.deepcopy(background), start_screen(), setting_screen(), admin_screen()]}
    lobby = {"name": "LobbyManager", "components": [{"type": "InkboltLobbyManager", "fields": {
        "lobbyScene": "Lobby", "playScene": PLAY_SCENE, "lobbyPlayerPrefab": "prefabs/net/LobbyPlayer",
        "gamePlayerPrefab": "prefabs/net/GamePlayer", "maxPlayers": SEATS, "networkPort": PORT,
        "lobbyMenu": CANVAS}}]}
    objects = [copy.deepcopy(tops[name]) for name in ("Sound", "Music", "EventSystem")] + [lobby, canvas]
    events = next(c for c in objects[2]["components"] if c["type"] == "EventSystem")
    events["fields"]["firstSelected"] = CANVAS + "/StartScreen/Panel/Connect/Join"
    return {"objects": objects}


def play_scene():
    with open(LUTTE, encoding="utf-8") as source:
        level = json.load(source)
    # A race is not stopped for the tutorial's pop-ups: every device's clock runs on.
    level["objects"] = [o for o in level["objects"] if not o.get("prefab", "").startswith("prefabs/ui/TutoPopUps")]
    level["objects"].append({"name": "NetworkGameManager", "components": [
        {"type": "NetworkObject", "fields": {"sceneId": 1, "sendInterval": 0.01}},
        {"type": "NetworkGameManager", "fields": {"maxTime": 10}}]})
    return level


def write(path, scene):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(scene, out, indent=1, ensure_ascii=False)
        out.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(LOBBY_OUT, lobby_scene())
    write(PLAY_OUT, play_scene())


if __name__ == "__main__":
    main()
