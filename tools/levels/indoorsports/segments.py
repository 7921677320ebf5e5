"""The sports hall's segments: the changing-room corridor where a run starts, the finals court with the goal
line, fifteen court sections in three tiers and two calm warm-up stretches.

Every segment begins with a start panel, so the sport it is played in never depends on the one before: a
basketball, handball, volleyball or floorball panel, or the whistle back to plain running. The other team's
players stand where their sport is not being played (a runner that has thrown is running again), except the
floorball players, who are dashed through. Tier 0 teaches one
sport at a time; tier 1 adds a second thing to it (a defender, a gap, a step); tier 2 asks for timing (a high
hoop, a throw over a gap, three floorball players in a row). Coins trace the running line, letters sit on the
harder line, the collectible hides off it.
"""

from functools import partial

import segment_builder

from .hazards import kind

Segment = partial(segment_builder.Segment, theme="IndoorSports")
BASKET, HANDBALL, VOLLEY, FLOOR = (kind("IDS_Basket"), kind("IDS_Handball"), kind("IDS_Volleyball"),
                                   kind("IDS_Unihockey"))
OBJ = "prefabs/objects/IndoorSports/"
# The speed coin arcs are drawn for in each tier.
ARC_SPEED = {0: 7.5, 1: 8.5, 2: 10.0}
PANEL_X = 2.5


def section(name, length, tier, sport):
    """A segment whose sport is `sport` (Basket, Handball, Volleyball, Unihockey, Running): its panel comes
    first."""
    s = Segment(name, length, tier)
    s.sport = sport
    s.place(OBJ + f"StartPanel_{sport}", PANEL_X, 0.0)
    return s


def start_segment():
    s = Segment("IndoorSports_Start", 30, tier=None)
    s.sport = "Running"
    s.ground(-30, 30)
    s.prop("Start_Lockers", -2, pivot=(0.5, 0.02)).prop("Bench", 10).prop("Cones", 19)
    s.coins_line(10, 16, 1.0).coins_line(22, 26, 1.0)
    return s


def end_segment(goal_x=9.5):
    s = Segment("IndoorSports_End", 56, tier=None)
    s.sport = "Running"
    s.ground(0, 56)
    s.place(OBJ + "StartPanel_Running", 2.0, 0.0)
    s.prop("End_Podium", goal_x + 4, pivot=(0.5, 0.02)).prop("Cones", 20).prop("Bench", 28)
    s.prop("Cones", 36).prop("Bench", 44)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


def hoop(s, x, rim):
    """A hoop whose rim is `rim` above the floor."""
    return s.place(OBJ + "BasketHoop", x, rim)


def gentle(j):
    v = ARC_SPEED[0]
    basket = section("IndoorSports_Gentle_Basket", 26, 0, "Basket").ground(0, 26)
    basket.prop("Bench", 7).prop("Cones", 22)
    hoop(basket, 15, 3.4)
    basket.coins_line(5, 9, 1.0).coins_arc(j, 11.6, v, spacing=1.2)

    handball = section("IndoorSports_Gentle_Handball", 26, 0, "Handball").ground(0, 26)
    handball.prop("Cones", 8)
    handball.place(OBJ + "HandballGoal", 19, 0.0)
    handball.coins_line(5, 10, 1.0).letter(12.5, 4.0)

    volley = section("IndoorSports_Gentle_Volleyball", 26, 0, "Volleyball").ground(0, 26)
    volley.prop("Bench", 6)
    volley.place(OBJ + "VolleyNet", 16, 0.0)
    volley.coins_line(5, 10, 1.0).collectible(12.0, 4.0)

    floor = section("IndoorSports_Gentle_Floorball", 28, 0, "Unihockey").ground(0, 28)
    floor.hazard(FLOOR, 10)
    floor.place(OBJ + "FloorBall", 21, 0.0).place(OBJ + "FloorballCage", 25, 0.0)
    floor.coins_line(5, 8, 1.0).coins_line(13, 18, 1.0)

    benches = section("IndoorSports_Gentle_Warmup", 24, 0, "Running").ground(0, 24)
    benches.prop("Bench", 5).prop("Cones", 19)
    benches.hazard(BASKET, 13).coins_line(5, 9, 1.0).coins_arc(j, 11.0, v, spacing=1.2)
    return [basket, handball, volley, floor, benches]


def medium(j):
    v = ARC_SPEED[1]
    basket = section("IndoorSports_Medium_Basket", 28, 1, "Basket").ground(0, 28)
    basket.hazard(BASKET, 9)
    hoop(basket, 20, 3.4)
    basket.coins_arc(j, 6.6, v).letter(17.5, 4.6).power_up(25, 1.2)

    handball = section("IndoorSports_Medium_Handball", 28, 1, "Handball").ground(0, 10).ground(13, 28)
    handball.place(OBJ + "HandballGoal", 22, 0.0)
    handball.coins_arc(j, 8.4, v).coins_line(15, 18, 1.0)

    volley = section("IndoorSports_Medium_Volleyball", 28, 1, "Volleyball").ground(0, 9).ground(12, 28)
    volley.place(OBJ + "VolleyNet", 19, 0.0)
    volley.coins_arc(j, 7.8, v).letter(10.5, 4.2)

    floor = section("IndoorSports_Medium_Floorball", 30, 1, "Unihockey").ground(0, 30)
    floor.hazard(FLOOR, 9).hazard(FLOOR, 15)
    floor.place(OBJ + "FloorBall", 24, 0.0).place(OBJ + "FloorballCage", 27, 0.0)
    floor.coins_line(4, 7, 1.0).coins_line(11, 13, 1.0).collectible(19.5, 1.0)

    steps = section("IndoorSports_Medium_Stands", 28, 1, "Running").ground(0, 9).ground(9, 17, top=1.0)
    steps.ground(17, 28)
    steps.prop("Cones", 5).hazard(VOLLEY, 13, 1.0).hazard(HANDBALL, 22)
    steps.coins_arc(j, 7.0, v, land=1.0).coins_arc(j, 11.2, v, base=1.0, land=1.0).coins_arc(j, 20.2, v)
    steps.power_up(26, 1.2)
    return [basket, handball, volley, floor, steps]


def hard(j):
    v = ARC_SPEED[2]
    basket = section("IndoorSports_Hard_Basket", 30, 2, "Basket").ground(0, 10).ground(14, 30)
    hoop(basket, 22, 4.6)
    basket.coins_arc(j, 8.6, v).letter(22.0, 6.6)

    handball = section("IndoorSports_Hard_Handball", 30, 2, "Handball").ground(0, 9).ground(12, 16)
    handball.ground(19, 30)
    handball.place(OBJ + "HandballGoal", 25, 0.0)
    handball.coins_arc(j, 7.8, v).coins_arc(j, 15.0, v)

    floor = section("IndoorSports_Hard_Floorball", 32, 2, "Unihockey").ground(0, 32)
    floor.hazard(FLOOR, 8).hazard(FLOOR, 11.5).hazard(FLOOR, 15)
    floor.place(OBJ + "FloorBall", 26, 0.0).place(OBJ + "FloorballCage", 29, 0.0)
    floor.coins_line(4, 6, 1.0).letter(12.0, 1.0).coins_line(18, 22, 1.0)

    volley = section("IndoorSports_Hard_Volleyball", 30, 2, "Volleyball").ground(0, 8).ground(11, 16)
    volley.ground(19, 30)
    volley.place(OBJ + "VolleyNet", 23, 0.0)
    volley.coins_arc(j, 6.8, v).coins_arc(j, 14.8, v).collectible(17.5, 4.0)

    stands = section("IndoorSports_Hard_Bleachers", 30, 2, "Running").ground(0, 8).ground(24, 30)
    stands.platform(10, 14, 1.5).platform(16, 21, 3.0)
    stands.coins_arc(j, 6.5, v, land=1.5).coins_line(17, 20, 4.0).letter(18.5, 6.0)
    stands.coins_arc(j, 20.4, v, base=3.0, land=0.0)
    return [basket, handball, floor, volley, stands]


def fallbacks(j):
    jog = section("IndoorSports_Calm_Jog", 20, "fallback", "Running").ground(0, 20)
    jog.prop("Bench", 6).prop("Cones", 14)
    jog.coins_line(5, 15, 1.0)

    stretch = section("IndoorSports_Calm_Stretch", 20, "fallback", "Running").ground(0, 20)
    stretch.prop("Cones", 5).prop("Bench", 13)
    stretch.coins_line(4, 7, 1.0).coins_arc(j, 9.0, ARC_SPEED[0], spacing=1.3).coins_line(15, 17, 1.0)
    return [jog, stretch]


# After a hard section a breather; the two gap sections never follow each other.
SUCCESSORS = {
    "IndoorSports_Hard_Basket": ["IndoorSports_Calm_Jog", "IndoorSports_Calm_Stretch"],
    "IndoorSports_Hard_Handball": ["IndoorSports_Calm_Jog", "IndoorSports_Calm_Stretch"],
    "IndoorSports_Hard_Volleyball": ["IndoorSports_Calm_Jog", "IndoorSports_Calm_Stretch"],
    "IndoorSports_Hard_Bleachers": ["IndoorSports_Hard_Floorball", "IndoorSports_Calm_Jog"],
    "IndoorSports_Medium_Volleyball": ["IndoorSports_Medium_Floorball", "IndoorSports_Medium_Basket",
                                       "IndoorSports_Medium_Handball"],
}


def all_segments(j):
    return gentle(j) + medium(j) + hard(j) + fallbacks(j)
