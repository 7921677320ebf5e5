"""The pieces every screen writer builds its UI objects from: an object node with its rectangle, a rectangle
placed on the reference resolution, an image, a text key. The writers add their own styles on top."""

STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def key(name):
    return {"key": name, "keyName": name}


def node(name, rect, components=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = [{"type": "RectTransform", "fields": rect}] + list(components)
    if children:
        n["children"] = list(children)
    return n


def at(pos, size, **more):
    rect = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    rect.update(more)
    return rect


def image(sprite=None, color=None, sliced=False, border=None, aspect=False, raycast=False):
    """An image; `border` is the sliced picture's border, a dict of its four sides."""
    fields = {}
    if sprite:
        fields["sprite"] = sprite
    if sliced:
        fields["type"] = "Sliced"
    if border:
        fields["border"] = border
    if aspect:
        fields["preserveAspect"] = True
    if color:
        fields["color"] = color
    fields["raycastTarget"] = raycast
    return {"type": "Image", "fields": fields}
