"""The House's sliding character's own pieces: the wooden sledge it picks up and leaves behind on a floor.

The character itself still wears the runner's frames (its own seated sliding frames come with the House's art).
The sledge sits on a 140 x 60 canvas with its runners on the bottom edge, the pivot under its middle.
"""

from svg import Doc, rect

W, H = 140, 60

WOOD = "#c8843f"
WOOD_SH = "#8f5626"
STEEL = "#55607a"


def draw_sledge(d):
    # the curled runner: a steel bar along the bottom, turning up at the front
    d.line([(12, 54), (112, 54), (126, 48), (132, 36), (126, 28)], STEEL, 7)
    # the two struts between runner and seat
    for x in (34, 92):
        d.line([(x, 52), (x, 34)], STEEL, 6)
    # the slatted seat, lit on top, shaded below
    seat = rect(8, 22, 116, 14, 5)
    d.shaded(seat, WOOD, WOOD_SH, [rect(8, 31, 116, 6)])
    for x in (46, 80):
        d.stroke("M%d 24 L%d 34" % (x, x), WOOD_SH, 3)
    # the pull rope's loop at the front
    d.stroke("M122 28 C 136 14, 140 6, 128 4", "#e7d8b0", 4)


def build(m):
    d = Doc(W, H)
    draw_sledge(d)
    m.write("House/Sledge.svg", d, (0.5, 0.0), "the sliding character's sledge, picked up and left behind")


if __name__ == "__main__":
    from svg import Manifest

    build(Manifest("/tmp/slider"))
