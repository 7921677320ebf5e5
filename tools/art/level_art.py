"""The pieces every level's art is made of, whatever its palette: the writers that name and place a level's
pictures (tiles, hazards and their end-screen frames, collectibles, parallax layers, the map button and map
background) and the drawing helpers they share (seamless tiling of a layer, the collectible sparkle, the map
button's frame and name plate, the end pictures' stars and shock lines, a cloud).

A level's art module (city.py is the model) keeps its palette and shapes and calls these writers from its
`build(m)`; make_sprites.py runs every level module of its list. The sprite names are the ones the level tools
(tools/levels) place: sprites/<Level>/<Level>_Ground_Top ... so a level that follows them needs no other wiring.
"""

import math

from svg import INK, OUT, WHITE, Doc, Sub, circle, path, poly, rect, rounded_poly, star_points

W = 1920
H = 1080
CREAM = "#f8f1e1"
CREAM_SH = "#e3d6bb"


# ---------------------------------------------------------------- tiles

def write_tiles(m, level, ground_top, ground_fill, platform, ledge_use):
    """The ground's top and fill rows (with their left and right ends) and the three ledge tiles:
    ground_top(edge), ground_fill(edge) with edge None, "left" or "right"; platform(kind) with kind "left",
    "middle" or "right". 100 x 100 px ground tiles, 100 x 60 px ledge tiles."""
    p = "%s/%s_" % (level, level)
    m.write(p + "Ground_Top.svg", ground_top(), (0.5, 0.5), "walkable ground, top row; surface at the top")
    m.write(p + "Ground_Top_Left.svg", ground_top("left"), (0.5, 0.5), "ground top row, left end of a gap")
    m.write(p + "Ground_Top_Right.svg", ground_top("right"), (0.5, 0.5), "ground top row, right end")
    m.write(p + "Ground_Fill.svg", ground_fill(), (0.5, 0.5), "ground below the top row")
    m.write(p + "Ground_Fill_Left.svg", ground_fill("left"), (0.5, 0.5), "ground fill, left end")
    m.write(p + "Ground_Fill_Right.svg", ground_fill("right"), (0.5, 0.5), "ground fill, right end")
    for k in ("left", "middle", "right"):
        m.write(p + "Platform_%s.svg" % k.capitalize(), platform(k), (0.5, 1.0), ledge_use)


# ---------------------------------------------------------------- props and hazards

def write_pictures(m, level, kinds, feet_px=6):
    """Pictures that stand on the floor: (name, width, height, draw(d), use); the pivot sits `feet_px` above the
    bottom edge, where the drawing's feet are."""
    for name, w, h, fn, use in kinds:
        d = Doc(w, h)
        fn(d)
        m.write("%s/%s.svg" % (level, name), d, (0.5, feet_px / h), use)


def tile_side(d, edge, y0=0.0):
    """The outline down a 100-wide ground tile's open side ("left" or "right"; nothing for None), from `y0` to
    the tile's foot: where a run of ground ends at a gap."""
    if not edge:
        return
    x = 2.5 if edge == "left" else 97.5
    d.line([(x, y0), (x, 100)], INK, OUT, cap="butt")


def write_end_screens(m, level, frames, size=(640, 480)):
    """Each hazard's game-over picture frames: {hazard name: [draw(d), ...]}; frame 0 is the still."""
    for name, fns in frames.items():
        files = []
        for k, fn in enumerate(fns):
            d = Doc(*size)
            fn(d)
            files.append(m.write("%s/%s_end_%d.svg" % (level, name, k), d, (0.5, 0.5),
                                 "game-over picture: the runner's mishap with %s" % name))
        m.sequence("%s_end" % name, files, 2, True, "end-screen picture frames; frame 0 is the still")


def stars_ring(d, cx, cy, r, k=3, phase=0.0):
    """Dizzy stars circling a head, for end pictures."""
    for i in range(k):
        a = phase + i * 2 * math.pi / k
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r * 0.35
        d.fill(rounded_poly(star_points(x, y, 11, 5), 1.5), WHITE, 3.5)


def splash_lines(d, x, y, k=5, r=30):
    """Short shock lines fanning out above a hit, for end pictures."""
    for i in range(k):
        a = math.radians(-150 + i * 30)
        d.line([(x + math.cos(a) * r, y + math.sin(a) * r), (x + math.cos(a) * (r + 16), y + math.sin(a) *
                                                                                (r + 16))], INK, 5)


# ---------------------------------------------------------------- collectibles

def sparkle(d, x, y, r):
    d.fill(rounded_poly(star_points(x, y, r, r * 0.3, 4), 1.5), WHITE, 3)


def write_collectibles(m, level, drawings):
    """The six collectibles: [(name, draw(d)), ...] on a 90 x 90 canvas, each with the white sparkle."""
    for name, fn in drawings:
        d = Doc(90, 90)
        fn(d)
        sparkle(d, 78, 12, 10)
        m.write("%s/%s_Collectible_%s.svg" % (level, level, name), d, (0.5, 0.5),
                "%s collectible: in the level and on the screens" % level)


# ---------------------------------------------------------------- parallax

def wrap(d, x, w, fn):
    """Draw fn at x, and again one layer width away where it crosses an edge, so the layer tiles."""
    fn(x)
    if x + w > W:
        fn(x - W)
    if x < 0:
        fn(x + W)


def write_parallax(m, level, far, middle, near, uses):
    """The three layers (1920 x 1080, pivot bottom-left, each tiling with itself in x): far is opaque, middle
    and near transparent above their contents. `uses` names what each shows (far, middle, near)."""
    m.layers[level] = (far, middle, near)
    for name, d, use in (("Far", far, uses[0]), ("Middle", middle, uses[1]), ("Near", near, uses[2])):
        m.write("%s/%s_Parallax_%s.svg" % (level, level, name), d, (0.0, 0.0),
                "%s layer: %s; tiles in x" % (name.lower(), use))


def cloud(d, x, y, s, ink, ow, colour=CREAM):
    blobs = [(0, 0, 34), (-36, 10, 24), (36, 10, 26), (14, -16, 26)]
    if ink:
        d.add('<g fill="%s">%s</g>' % (ink, "".join(circle(x + bx * s, y + by * s, (r + ow) * s).el()
                                                     for bx, by, r in blobs)))
    for bx, by, r in blobs:
        d.flat(circle(x + bx * s, y + by * s, r * s), colour)
    d.flat(rect(x - 60 * s, y + 14 * s, 124 * s, 22 * s, 11 * s), colour)


# ---------------------------------------------------------------- map

def name_plate(d, cx, band, band_sh, state):
    """The plate a map button's name is written on: a band in the level's colour around a light plate, so the
    name the map writes in red (black when locked) reads on it, in colour and in greyscale."""
    plate, plate_sh = (CREAM, CREAM_SH) if state != "locked" else ("#dfe2ea", "#c9ced8")
    for side in (-1, 1):
        d.fill(poly([(cx + side * 136, 262), (cx + side * 160, 262), (cx + side * 151, 286),
                     (cx + side * 160, 310), (cx + side * 136, 310)]), band_sh, 6)
    d.shaded(rect(cx - 148, 246, 296, 60, 10), band, band_sh, [rect(cx - 150, 296, 300, 12)], 6)
    d.shaded(rect(cx - 138, 253, 276, 44, 6), plate, plate_sh, [rect(cx - 140, 291, 280, 8)], 4)


def map_button(state, emblem, band, ring=(CREAM, CREAM_SH)):
    """A 320 x 340 map button: a ring (gold when finished, grey when locked) around a disc showing
    emblem(sub-document), dimmed and locked when locked, a name plate on a band of the level's colour
    (band = (colour, shade)), and the finish flag and tick when finished."""
    d = Doc(320, 340)
    cx, cy, r = 160, 150, 128
    ring_col = "#f7c531" if state == "finished" else (ring[0] if state == "normal" else "#c9ced8")
    ring_sh = "#dc9420" if state == "finished" else (ring[1] if state == "normal" else "#a5acbb")
    d.fill(circle(cx, cy + 8, r), ring_sh, 7)
    d.shaded(circle(cx, cy, r), ring_col, ring_sh, [circle(cx + 40, cy + 60, r)], 7)
    cid = d.uid()
    disc = circle(cx, cy, r - 22)
    d.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, disc.el()))
    s = Sub(d)
    emblem(s)
    inner = "".join(s.body)
    if state == "locked":
        d.add('<g clip-path="url(#%s)"><g opacity="0.45">%s</g><rect width="320" height="340" fill="%s" '
              'fill-opacity="0.55"/></g>' % (cid, inner, "#5d6172"))
    else:
        d.add('<g clip-path="url(#%s)">%s</g>' % (cid, inner))
    d.add(disc.el(fill="none", stroke=INK, stroke_width=6))
    # ribbon for the level's name
    band_col = band[0] if state != "locked" else "#788197"
    band_sh = band[1] if state != "locked" else "#5d6172"
    name_plate(d, cx, band_col, band_sh, state)
    if state == "locked":
        from common import lock
        lock(d, cx, cy, 1.1)
    if state == "finished":
        d.line([(262, 34), (262, 120)], INK, 6)
        flag = path("M264 34 h50 v34 h-50 Z")
        d.fill(flag, WHITE, 0)
        for i in range(5):
            for j in range(3):
                if (i + j) % 2 == 0:
                    d.flat(rect(264 + i * 10, 34 + j * 11.33, 10, 11.33), INK)
        d.add(flag.el(fill="none", stroke=INK, stroke_width=5, stroke_linejoin="round"))
        d.fill(circle(64, 52, 30), "#45c566", 6)
        d.line([(50, 52), (60, 62), (78, 42)], INK, 14)
        d.line([(50, 52), (60, 62), (78, 42)], WHITE, 7)
    return d


def write_map_art(m, level, button, background):
    """The level's map buttons (button(state) for normal, locked, finished) and its map background."""
    for state in ("normal", "locked", "finished"):
        m.write("%s/%s_MapButton_%s.svg" % (level, level, state.capitalize()), button(state), (0.5, 0.5),
                "%s button on the level map (%s); title text sits on the ribbon" % (level, state))
    m.write("%s/%s_MapBackground.svg" % (level, level), background(), (0.5, 0.5),
            "%s background behind the level map" % level)


# ---------------------------------------------------------------- the runner's frames for a level's controller

def write_runner_frames(m, level, frames, extra=None):
    """A level's own runner frames on the shared runner canvas (feet where the common frames have them, so they
    swap without offsets): {frame name: runner.Pose or a list of poses (a cycle)}, written as
    sprites/<Level>/<Level>_runner_<name>[_<i>]; a cycle also becomes a sequence at 12 frames a second.
    `extra(d, name, i)` draws the controller's gear over each frame (a board, a bike, a ball ...)."""
    import common
    import runner
    pivot = (0.5, common.RUNNER_FOOT / common.RUNNER_H)
    at = "translate(%d %d)" % (common.RUNNER_W // 2, common.RUNNER_H - common.RUNNER_FOOT)
    for name, poses in frames.items():
        cycle = isinstance(poses, (list, tuple))
        files = []
        for i, pose in enumerate(poses if cycle else [poses]):
            d = Doc(common.RUNNER_W, common.RUNNER_H)
            runner.draw(d, pose, at)
            if extra:
                extra(d, name, i)
            rel = "%s/%s_runner_%s%s.svg" % (level, level, name, "_%d" % i if cycle else "")
            files.append(m.write(rel, d, pivot, "%s runner: %s" % (level, name)))
        if cycle:
            m.sequence("%s_runner_%s" % (level, name), files, 12, True, "%s runner: %s cycle" % (level, name))
