#!/usr/bin/env python3
"""Adds the assists and controls page to the phone menu (data/scenes/Menu.json) and its button to the settings.

The page is built from the settings' own pieces (their toggles, state boxes, labels and buttons), so it looks
like the settings wherever they change: the game's speed, no deaths and reduced motion, a line on what an
assisted run counts for, the keys and controller buttons of the main action, pause and back, the message line,
default controls and back. The settings gain an "Assists" button under their rows, above credits and back (the kiosk
menu, copied from this one, drops it: the kiosk offers no assists). Running it again rebuilds the page.
Laid out at the 1920 x 1080 reference resolution. Run from anywhere: python3 tools/screens/assist_page.py, then
python3 tools/screens/kiosk_menu.py.
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_nodes import key  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MENU = os.path.join(ROOT, "data", "scenes", "Menu.json")
CANVAS = "MenuCanvas"
SETTINGS = CANVAS + "/SettingsView"
PAGE = CANVAS + "/AssistView"
PANEL = PAGE + "/Panel"
MUTED = "#4d4a63"


def child(parent, name):
    return next(c for c in parent["children"] if c.get("name") == name)


def component(n, kind):
    return next(c for c in n["components"] if c["type"] == kind)


def place(n, pos, size=None):
    rect = component(n, "RectTransform")["fields"]
    rect["anchoredPosition"] = list(pos)
    if size:
        rect["sizeDelta"] = list(size)


def retarget(n, old_prefix, new_prefix):
    """Every path in `n` that starts with `old_prefix` now starts with `new_prefix`."""
    text = json.dumps(n)
    return json.loads(text.replace('"%s/' % old_prefix, '"%s/' % new_prefix).replace('"%s"' % old_prefix,
                                                                                       '"%s"' % new_prefix))


def localize(n, text_key):
    for part in [n] + n.get("children", []):
        for c in part["components"]:
            if c["type"] == "TextLocalizer":
                c["fields"]["Key"] = text_key


def toggle_row(template, state_template, name, y, text_key, method):
    row = copy.deepcopy(template)
    row["name"] = name + "Toggle"
    row = retarget(row, SETTINGS + "/Panel/" + template["name"], PANEL + "/" + row["name"])
    place(row, (-170, y))
    component(row, "Toggle")["fields"]["onValueChanged"] = [{"target": PAGE, "method": method}]
    component(row, "Toggle")["fields"]["isOn"] = False
    localize(child(row, "Label"), text_key)
    state = copy.deepcopy(state_template)
    state["name"] = name + "State"
    place(state, (360, y))
    return [row, state]


def button_row(label_template, button_template, name, y, text_key, method):
    label = copy.deepcopy(label_template)
    label["name"] = name + "Label"
    place(label, (-170, y), (620, 90))
    localize(label, text_key)
    button = copy.deepcopy(button_template)
    button["name"] = name + "Button"
    button = retarget(button, SETTINGS + "/Panel/" + button_template["name"], PANEL + "/" + button["name"])
    place(button, (360, y), (360, 96))
    component(button, "Button")["fields"]["onClick"] = [{"target": PAGE, "method": method}]
    caption = child(button, "Text")
    caption["components"] = [c for c in caption["components"] if c["type"] != "TextLocalizer"]
    component(caption, "Text")["fields"]["text"] = ""
    return [label, button]


def wide_button(template, name, x, y, text_key, target, method, icon=None):
    button = copy.deepcopy(template)
    button["name"] = name
    button = retarget(button, SETTINGS + "/Panel/" + template["name"], PANEL + "/" + name)
    place(button, (x, y), (440, 104))
    component(button, "Button")["fields"]["onClick"] = [{"target": target, "method": method}]
    localize(child(button, "Text"), text_key)
    if icon:
        component(child(button, "Icon"), "Image")["fields"]["sprite"] = icon
    return button


def line(name, y, height, size, text_key=None, color=MUTED):
    fields = {"text": "", "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False,
              "resizeTextForBestFit": True, "resizeTextMinSize": 28, "resizeTextMaxSize": size}
    components = [{"type": "RectTransform", "fields": {"anchoredPosition": [0, y], "sizeDelta": [1040, height]}},
                  {"type": "Text", "fields": fields}]
    if text_key:
        components.append({"type": "TextLocalizer", "fields": {"Key": text_key}})
    return {"name": name, "components": components}


def page(settings):
    panel = child(settings, "Panel")
    music, music_state = child(panel, "MusicToggle"), child(panel, "MusicState")
    language_label, language_button = child(panel, "LanguageLabel"), child(panel, "LanguageButton")
    credits, back = child(panel, "CreditsButton"), child(panel, "BackButton")

    header = copy.deepcopy(child(panel, "Header"))
    place(header, (0, 460))
    localize(child(header, "Title"), "OptionScreen_AssistsTitle")

    children = [header]
    children += button_row(language_label, language_button, "GameSpeed", 340, "OptionScreen_GameSpeed",
                           "OnGameSpeedPress")
    children += toggle_row(music, music_state, "NoDeaths", 235, "OptionScreen_NoDeaths", "OnNoDeathsTogglePress")
    children += toggle_row(music, music_state, "ReduceMotion", 130, "OptionScreen_ReduceMotion",
                           "OnReduceMotionTogglePress")
    children.append(line("AssistNote", 40, 84, 30, "OptionScreen_AssistNote"))
    children += button_row(language_label, language_button, "MainAction", -55, "OptionScreen_BindMainAction",
                           "OnBindMainActionPress")
    children += button_row(language_label, language_button, "Pause", -155, "OptionScreen_BindPause",
                           "OnBindPausePress")
    children += button_row(language_label, language_button, "Back", -255, "OptionScreen_BindBack",
                           "OnBindBackPress")
    children.append(line("Message", -335, 56, 34, color="#b3261e"))
    children.append(wide_button(credits, "ResetButton", -240, -412, "OptionScreen_ResetControls", PAGE,
                                "OnResetControlsPress", icon="common/ui_back"))
    children.append(wide_button(back, "BackButton", 240, -412, "Commun_Back", CANVAS, "BackButtonPress"))

    panel_node = copy.deepcopy(panel)
    panel_node["children"] = children
    place(panel_node, (0, -20), (1160, 960))

    fields = {
        "gameSpeedButton": PANEL + "/GameSpeedButton", "gameSpeedText": PANEL + "/GameSpeedButton/Text",
        "noDeathsToggle": PANEL + "/NoDeathsToggle", "noDeathsText": PANEL + "/NoDeathsState/Text",
        "reduceMotionToggle": PANEL + "/ReduceMotionToggle", "reduceMotionText": PANEL + "/ReduceMotionState/Text",
        "mainActionText": PANEL + "/MainActionButton/Text", "pauseText": PANEL + "/PauseButton/Text",
        "backText": PANEL + "/BackButton/Text", "messageText": PANEL + "/Message",
        "OnText": key("OptionScreen_On"), "OffText": key("OptionScreen_Off"),
        "waitingText": key("OptionScreen_BindWaiting"), "takenText": key("OptionScreen_BindTaken"),
        "selectSound": "ui_select", "backSound": "ui_back",
    }
    # The bind row named Back and the page's own back button share a name: the row's button is the control.
    fields["backText"] = PANEL + "/BackBindButton/Text"
    for n in children:
        if n["name"] == "BackButton" and component(n, "Button")["fields"]["onClick"][0]["method"] == "OnBindBackPress":
            n["name"] = "BackBindButton"
            component(n, "Button")["fields"]["targetGraphic"] = PANEL + "/BackBindButton"
    return {"name": "AssistView", "active": False,
            "components": [copy.deepcopy(settings["components"][0]), {"type": "AssistView", "fields": fields}],
            "children": [copy.deepcopy(child(settings, "Dim")), panel_node]}


# The settings' rows move up to make room for the assists button between them and credits and back.
SETTINGS_ROWS = {"MusicToggle": 270, "MusicState": 270, "SfxToggle": 150, "SfxState": 150, "GenderToggle": 30,
                 "GenderState": 30, "LanguageLabel": -90, "LanguageButton": -90}


def settings_button(settings):
    panel = child(settings, "Panel")
    credits, back = child(panel, "CreditsButton"), child(panel, "BackButton")
    panel["children"] = [c for c in panel["children"] if c["name"] != "AssistsButton"]
    for name, y in SETTINGS_ROWS.items():
        row = child(panel, name)
        place(row, (component(row, "RectTransform")["fields"]["anchoredPosition"][0], y))
    assists = copy.deepcopy(credits)
    assists["name"] = "AssistsButton"
    assists = retarget(assists, SETTINGS + "/Panel/CreditsButton", SETTINGS + "/Panel/AssistsButton")
    place(assists, (0, -205), (560, 104))
    component(assists, "Button")["fields"]["onClick"] = [{"target": CANVAS, "method": "OnAssistsButtonPress"}]
    component(assists, "Image")["fields"]["sprite"] = "ui/button_blue"
    localize(child(assists, "Text"), "OptionScreen_AssistsButton")
    component(child(assists, "Icon"), "Image")["fields"]["sprite"] = "common/menu_icon_settings"
    panel["children"].insert(panel["children"].index(back), assists)
    component(settings, "SettingView")["fields"]["AssistsButton"] = SETTINGS + "/Panel/AssistsButton"


def main():
    with open(MENU, encoding="utf-8") as f:
        menu = json.load(f)
    canvas = next(o for o in menu["objects"] if o["name"] == CANVAS)
    settings = child(canvas, "SettingsView")
    settings_button(settings)
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "AssistView"]
    canvas["children"].append(page(settings))
    component(canvas, "MenuGuiManager")["fields"]["assistView"] = PAGE
    with open(MENU, "w", encoding="utf-8") as f:
        f.write(json.dumps(menu, indent=1, ensure_ascii=False) + "\n")
    print("wrote", os.path.relpath(MENU, ROOT))


if __name__ == "__main__":
    main()
