"""Writes a level's two tutorial pop-ups and their manager (data/prefabs/ui/TutoPopUps<Name>, PopUpTutoCoins<Name>,
PopUpTutoCollectibles<Name>) from the City's, which are the model: the level's word in its letters, its six
collectibles, its runner's frames in the animated picture and its own mechanic's text
(LoadingScreen_<Name>_Mechanic, the loading page's).

    python3 tools/levels/tuto_popups.py Work --runner sprites/Work/chair_ride_0,sprites/Work/chair_ride_1,...

Without --runner the shared runner's frames stay. The output is committed; run it again after changing a level's
word, its collectibles or the City's pop-ups.
"""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
MODEL = "City"


def load(rel):
    with open(os.path.join(ROOT, rel)) as f:
        return json.load(f)


def write(rel, value):
    with open(os.path.join(ROOT, rel), "w") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


def walk(node, fn):
    fn(node)
    for child in node.get("children", []):
        walk(child, fn)


def component(node, kind):
    return next((c for c in node.get("components", []) if c.get("type") == kind), None)


def letters_of(level):
    return [name.split("_")[-1] for name in load(f"levels/{level}/Level{level}Letter.json")["letterList"]]


def collectibles_of(level):
    names = load(f"levels/{level}/Level{level}Data.json")["collectableObjects"]
    return [f"sprites/{level}/" + load(f"levels/{level}/collectibles/{n}.json")["sprite"] for n in names]


def coins_popup(level, runner_frames):
    popup = load(f"prefabs/ui/PopUpTutoCoins{MODEL}.json")
    popup["name"] = f"PopUpTutoCoins{level}"
    word = letters_of(level)

    def fix(node):
        if node.get("name") == "Letters":
            letters = [c for c in node["children"] if c["name"] != "Points"]
            others = [c for c in node["children"] if c["name"] == "Points"]
            if len(word) > len(letters):
                # A longer word gets more slots like the model's, the row centred again at the model's spacing.
                rects = [component(c, "RectTransform")["fields"]["anchoredPosition"] for c in letters]
                spacing = rects[1][0] - rects[0][0]
                y = rects[0][1]
                while len(letters) < len(word):
                    letters.append(json.loads(json.dumps(letters[-1])))
                for i, slot in enumerate(letters):
                    x = (i - (len(word) - 1) / 2) * spacing
                    component(slot, "RectTransform")["fields"]["anchoredPosition"] = [round(x), y]
            kept = letters[:len(word)]
            for slot, ch in zip(kept, word):
                slot["name"] = ch
                component(slot, "Image")["fields"]["sprite"] = f"sprites/common/letter_{ch}"
            node["children"] = kept + others
        localizer = component(node, "Text2DLocalizer") or component(node, "TextLocalizer")
        if localizer:
            # The model's text tells the City's controller; each level's pop-up tells its own.
            fields = localizer["fields"]
            translation = fields.get("translation", fields)
            if translation.get("key") == f"LoadingScreen_{MODEL}_Mechanic":
                for field in ("key", "keyName"):
                    if field in translation:
                        translation[field] = f"LoadingScreen_{level}_Mechanic"
        if node.get("name") == "Runner" and runner_frames:
            component(node, "Image")["fields"]["sprite"] = runner_frames[0]
            anim = component(node, "FauxFixeAnimation")
            anim["fields"]["sprites"] = [runner_frames[i % len(runner_frames)] for i in range(len(anim["fields"]["sprites"]))]
    walk(popup, fix)
    return popup


def collectibles_popup(level):
    popup = load(f"prefabs/ui/PopUpTutoCollectibles{MODEL}.json")
    popup["name"] = f"PopUpTutoCollectibles{level}"
    pictures = iter(collectibles_of(level))

    def fix(node):
        image = component(node, "Image")
        if image and image["fields"].get("sprite", "").startswith(f"sprites/{MODEL}/{MODEL}_Collectible_"):
            image["fields"]["sprite"] = next(pictures)
    walk(popup, fix)
    return popup


def manager(level):
    text = json.dumps(load(f"prefabs/ui/TutoPopUps{MODEL}.json"))
    return json.loads(text.replace(f"TutoPopUps{MODEL}", f"TutoPopUps{level}")
                      .replace(f"PopUpTutoCoins{MODEL}", f"PopUpTutoCoins{level}")
                      .replace(f"PopUpTutoCollectibles{MODEL}", f"PopUpTutoCollectibles{level}"))


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    if len(args) < 1:
        print(__doc__, file=sys.stderr)
        return 2
    level = args[0]
    frames = []
    if "--runner" in argv:
        frames = argv[argv.index("--runner") + 1].split(",")
    write(f"prefabs/ui/PopUpTutoCoins{level}.json", coins_popup(level, frames))
    write(f"prefabs/ui/PopUpTutoCollectibles{level}.json", collectibles_popup(level))
    write(f"prefabs/ui/TutoPopUps{level}.json", manager(level))
    print(f"{level}: tutorial pop-ups written")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
