#!/usr/bin/env python3
"""Writes the world map scene content/Scenes/World.json and its interface templates
(content/Objects/UI/PanelMissionInfo, PanelHuntingSettings, PanelLicenceBuy) and the marker
pulse (content/Animators/WorldMarker, content/Animations/World/MarkerPulse).

The land is an island in the sea, seen by the same tilted camera as the village: the
village in the south, then the forest, the desert and the ice fields of the three battle
maps, and the dark fortress in the north. A dashed path ("MapPath") runs from the village
through one marker per mission; the hunting grounds have their own markers. The markers
stand on world-space canvases turned to the camera ("World/CanvasWorldMissions",
"World/CanvasHunting"), so they keep their size and stay tappable over the 3D land.

The whole scene belongs to this tool; run it again after changing anything here:
    python3 tools/models/make_world_map.py
"""
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import CONTENT, UI, panels, run, write_json  # noqa: E402
from emberdeep_tools.enums import enumeration  # noqa: E402
from emberdeep_tools.parts import part, box, cyl, cone, sphere, plane  # noqa: E402
from emberdeep_tools.panels import CREAM, GOLD, SLICED, node, panel, rect, text  # noqa: E402

MISSIONS = 30
# One canvas unit of the marker canvases in world units. The canvases face the camera, which
# looks down at 45 degrees: a canvas point at (u, v) covers the ground point
# (x0 + u * UPP, z0 + v * UPP * sqrt(2)).
UPP = 0.02
CANVAS_ORIGIN = (8.0, 24.0)  # ground point under the centre of both marker canvases
# The markers on those canvases, in canvas units: a mission marker and its pulse, the boss star
# on its rim (size, offset), its shadow (size, offset below); a hunting marker; a region label.
MISSION_SIZE = 60
PULSE = 1.18
STAR = (30, 24)
SHADOW = ((58, 20), 26)
HUNT_SIZE = 96
LABEL_SIZE = (300, 60)
REGION_LABELS = (("Forest", (14.2, 12.0)), ("Desert", (2.4, 22.5)), ("IceMap", (14.0, 39.0)))

# The hunting grounds: kind, ground point. The first is the lesson's hunt.
HUNTS = [("Plague", (3.6, 3.6)), ("Goblin", (13.2, 7.8)), ("BlackGoblin", (4.2, 12.6)),
         ("DragonFire", (12.6, 27.5)), ("Skeleton", (4.0, 40.5)), ("SkeletonMage", (12.6, 44.0)),
         ("Death", (4.6, 49.5)), ("DragonIce", (12.4, 53.0))]


# ---- geometry helpers ------------------------------------------------------------------------

def t(template, name, pos, rot_y=0, scale=None):
    o = {"name": name, "template": template, "position": [round(pos[0], 3), round(pos[1], 3), round(pos[2], 3)]}
    if rot_y:
        o["rotation"] = [0, round(rot_y, 1), 0]
    if scale:
        o["scale"] = [round(scale, 3)] * 3
    return o


# The road north in three stretches, one a battle map's region: the ground z of its first and
# its last marker. The road winds from side to side; its ten markers a stretch are spread
# evenly along it as the screen shows it, so neighbours stand as far apart where the road
# bends as where it runs straight.
ROAD = [(-1.5, 15.6), (19.0, 35.25), (38.0, 55.2)]


def road_point(t):
    """The road at t (the mission number from 0, in fractions): its ground point."""
    stretch = min(int(t // 10), len(ROAD) - 1)
    start, end = ROAD[stretch]
    return 8.0 + 4.6 * math.sin(t * 0.56), start + (t - 10 * stretch) / 9 * (end - start)


def mission_points():
    """Ground points of the mission markers in road order."""
    points = []
    steps = 2000
    for stretch in range(len(ROAD)):
        road = [road_point(10 * stretch + 9 * k / steps) for k in range(steps + 1)]
        screen = [canvas_point(x, z) for x, z in road]
        walked = [0.0]
        for a, b in zip(screen, screen[1:]):
            walked.append(walked[-1] + math.dist(a, b))
        k = 0
        for n in range(10):
            while k < steps and walked[k] < walked[-1] * n / 9:
                k += 1
            points.append((round(road[k][0], 3), round(road[k][1], 3)))
    return points


def region_of(z):
    if z < 17.5:
        return "forest"
    if z < 36.5:
        return "desert"
    if z < 55.5:
        return "ice"
    return "fortress"


GROUND = {"forest": ["#86a54c", "#7f9e46", "#92b054", "#789a44"],
          "desert": ["#e2c27c", "#d9b56c", "#e8cc8a", "#d2ab62"],
          "ice": ["#e8eef4", "#dce6ee", "#f2f6fa", "#d0dce8"],
          "fortress": ["#6e6a66", "#625e5a", "#7a746e", "#58544f"]}
COAST = {"forest": "#e0cc96", "desert": "#ecd49a", "ice": "#c6d6e2", "fortress": "#7e7872"}


def centre_x(z):
    return 8.0 + 2.2 * math.sin(z / 8.0)


def half_width(z):
    # Narrow at the southern tip and under the fortress, wide in the middle.
    if z < -12:
        return max(3.0, 12.5 - (-12 - z) * 2.2)
    if z > 60:
        return max(3.0, 11.0 - (z - 60) * 2.0)
    return 12.5 + 1.5 * math.sin(z / 5.3)


def land(rng):
    """The island: overlapping flat discs coloured by region, ringed by a beach."""
    discs, coast = [], []
    z = -16.0
    k = 0
    while z <= 65:
        cx, w = centre_x(z), half_width(z)
        x = cx - w + 1.5
        while x <= cx + w - 1.5:
            zz = z + rng.uniform(-0.7, 0.7)
            reg = region_of(zz + rng.uniform(-1.5, 1.5))
            r = rng.uniform(3.0, 4.0)
            discs.append(part(f"Land{k}", cyl(r, 0.4, rng.choice([7, 8, 9]), offset=[0, -0.2, 0]),
                              rng.choice(GROUND[reg]), pos=[x + rng.uniform(-0.6, 0.6), rng.uniform(-0.015, 0.0), zz],
                              rot=[0, rng.uniform(0, 90), 0]))
            k += 1
            x += rng.uniform(3.5, 4.1)
        for side in (-1, 1):
            reg = region_of(z)
            coast.append(part(f"Coast{len(coast)}", cyl(rng.uniform(3.2, 4.0), 0.4, 8, offset=[0, -0.2, 0]), COAST[reg],
                              pos=[cx + side * (w - 0.6), -0.07, z + rng.uniform(-0.5, 0.5)], rot=[0, rng.uniform(0, 90), 0]))
        z += rng.uniform(3.1, 3.6)
    # The southern tip and the northern end get a beach too.
    for i, (x, z) in enumerate(((centre_x(-17), -18.5), (centre_x(-17) - 3, -17.5), (centre_x(-17) + 3, -17.5),
                                (centre_x(65), 67.0), (centre_x(65) - 3, 66.0), (centre_x(65) + 3, 66.0))):
        coast.append(part(f"Tip{i}", cyl(3.6, 0.4, 8, offset=[0, -0.2, 0]), COAST[region_of(z)], pos=[x, -0.07, z]))
    # The sea is opaque: it fills much of the screen, and a see-through plane that large costs
    # a software renderer dearly.
    sea = part("Sea", plane([260, 260]), "#3b78ad", pos=[8, -0.3, 24])
    shallows = [part(f"Shallow{i}", cyl(rng.uniform(5, 7), 0.05, 9), "#4f91c0", pos=[centre_x(z) + side * (half_width(z) + 1.2),
                                                                                     -0.24, z])
                for i, (z, side) in enumerate((zz, s) for zz in range(-16, 68, 8) for s in (-1, 1))]
    glints = part("Glints", pos=[8, -0.2, 24], components=[{
        "type": "ParticleSystem", "looping": True, "duration": 1, "rate": 26, "lifetime": [0.8, 1.6], "speed": [0.0, 0.05],
        "size": [0.1, 0.22], "color": "#ffffff", "color2": "#cfe8ff", "shape": {"type": "box", "size": [70, 0.1, 100]},
        "sizeOverLife": [[0, 0.2], [0.4, 1], [1, 0.1]], "colorOverLife": [[0, 1, 1, 1, 0], [0.4, 1, 1, 1, 0.8], [1, 1, 1, 1, 0]],
        "maxParticles": 60, "space": "local", "blend": "additive"}])
    return part("Land", children=[sea, *shallows, glints, *coast, *discs])


def near_path(x, z, points, margin):
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        dx, dz = bx - ax, bz - az
        L = dx * dx + dz * dz
        s = 0 if L == 0 else max(0, min(1, ((x - ax) * dx + (z - az) * dz) / L))
        if math.hypot(x - (ax + s * dx), z - (az + s * dz)) < margin:
            return True
    return False


def free_spot(rng, zmin, zmax, points, taken, margin=1.3, edge=1.8, clear_of=None):
    for _ in range(60):
        z = rng.uniform(zmin, zmax)
        x = rng.uniform(centre_x(z) - half_width(z) + edge, centre_x(z) + half_width(z) - edge)
        if near_path(x, z, points, margin):
            continue
        if any(math.hypot(x - a, z - b) < r for a, b, r in taken):
            continue
        if clear_of and not clear_of(x, z):
            continue
        return x, z
    return None


# ---- scenery pieces (the world map's own small-scale models) ----------------------------------

def cactus(name, s):
    return part(name, shadow=(0.25 * s, 0.35), children=[
        part("Stem", cyl(0.1 * s, 0.8 * s, 6, offset=[0, 0.4 * s, 0]), "#4f8a3c"),
        part("ArmL", cyl(0.06 * s, 0.3 * s, 6, offset=[0, 0.15 * s, 0]), "#4f8a3c", pos=[-0.14 * s, 0.35 * s, 0]),
        part("ArmR", cyl(0.06 * s, 0.25 * s, 6, offset=[0, 0.12 * s, 0]), "#5a9a44", pos=[0.14 * s, 0.45 * s, 0])])


def dune(name, s, colour):
    return part(name, sphere(1.0 * s, 8, 5), colour, scale=[1.6 * s, 0.35 * s, 1.0 * s])


def rock(name, s, colour, rng):
    return part(name, sphere(0.4 * s, 6, 4), colour, pos=[0, 0.1 * s, 0], scale=[1.0, 0.7, 0.85],
                rot=[rng.uniform(-12, 12), rng.uniform(0, 90), 0])


def column(name, h):
    return part(name, shadow=(0.2, 0.3), children=[
        part("Base", box([0.34, 0.1, 0.34], offset=[0, 0.05, 0]), "#d8c8a0"),
        part("Shaft", cyl(0.12, h, 7, offset=[0, 0.1 + h / 2, 0]), "#e6d8b4"),
        *([part("Cap", box([0.32, 0.08, 0.32]), "#d8c8a0", pos=[0, 0.14 + h, 0])] if h > 0.6 else [])])


def pyramid(name, s):
    return part(name, shadow=(1.6 * s, 0.4), children=[
        part("Body", cone(1.6 * s, 1.8 * s, 4), "#d8b46a", rot=[0, 45, 0]),
        # The gilded tip in place of the body's own (a cone stands on its middle, half sunk).
        part("Top", cone(0.3 * s, 0.34 * s, 4), "#f0d27a", pos=[0, 0.73 * s, 0], rot=[0, 45, 0], material="Gold")])


def palm(name, s):
    leaves = [part(f"Leaf{k}", box([0.12 * s, 0.03 * s, 0.6 * s], offset=[0, 0, 0.3 * s]), "#4f9a3c",
                   pos=[0, 1.0 * s, 0], rot=[-20, k * 72, 0]) for k in range(5)]
    return part(name, shadow=(0.4 * s, 0.35), children=[
        part("Trunk", cyl(0.06 * s, 1.0 * s, 6, top=0.045 * s, offset=[0, 0.5 * s, 0]), "#8a6a40"), *leaves])


def snow_pine(name, s):
    return part(name, shadow=(0.5 * s, 0.35), children=[
        part("Trunk", cyl(0.07 * s, 0.4 * s, 6, offset=[0, 0.2 * s, 0]), "#5e3c22"),
        part("Low", cone(0.5 * s, 0.7 * s, 7), "#3d6a52", pos=[0, 0.4 * s, 0]),
        part("LowSnow", cone(0.36 * s, 0.3 * s, 7), "#f4f8fc", pos=[0, 0.82 * s, 0]),
        part("Mid", cone(0.36 * s, 0.6 * s, 7), "#44745a", pos=[0, 0.8 * s, 0]),
        part("Top", cone(0.22 * s, 0.45 * s, 7), "#f4f8fc", pos=[0, 1.2 * s, 0])])


def crystal(name, s, rng):
    shards = [part(f"Shard{k}", cone(0.12 * s, rng.uniform(0.5, 0.9) * s, 5), rng.choice(["#a8d8f0", "#c8ecfa", "#8cc4e8"]),
                   pos=[rng.uniform(-0.15, 0.15) * s, 0, rng.uniform(-0.15, 0.15) * s], rot=[rng.uniform(-20, 20), 0, rng.uniform(-20, 20)])
              for k in range(3)]
    return part(name, shadow=(0.3 * s, 0.3), children=shards)


def mountain(name, s, body, cap=None, rng=None):
    kids = [part("Peak", cone(1.4 * s, 2.2 * s, 6), body, rot=[0, rng.uniform(0, 60), 0]),
            part("Shoulder", cone(0.9 * s, 1.3 * s, 6), body, pos=[0.9 * s, 0, 0.3 * s], rot=[0, rng.uniform(0, 60), 0])]
    if cap:
        kids.append(part("Cap", cone(0.55 * s, 0.86 * s, 6), cap, pos=[0, 1.34 * s, 0], rot=kids[0]["rotation"]))
    return part(name, shadow=(1.5 * s, 0.4), children=kids)


def fortress():
    stone, dark, roof = "#4a4650", "#3a3640", "#7a2a2a"
    kids = [part("Hill", cyl(5.2, 0.5, 9, top=4.4, offset=[0, 0.25, 0]), "#5a5650"),
            part("Keep", box([2.4, 3.0, 2.2], offset=[0, 1.5, 0]), stone, pos=[0, 0.5, 0.6]),
            part("KeepRoof", cone(1.9, 1.4, 4), roof, pos=[0, 4.0, 0.6], rot=[0, 45, 0]),
            part("Gate", box([0.9, 1.1, 0.1], offset=[0, 0.55, 0]), "#2a1e18", pos=[0, 0.5, -2.55]),
            part("GateArch", cyl(0.45, 0.1, 8), "#2a1e18", pos=[0, 1.6, -2.55], rot=[90, 0, 0])]
    for i, (x, z) in enumerate(((-2.6, -2.5), (2.6, -2.5), (-2.6, 2.6), (2.6, 2.6))):
        kids += [part(f"Tower{i}", cyl(0.7, 2.6, 8, offset=[0, 1.3, 0]), dark, pos=[x, 0.5, z]),
                 part(f"TowerRoof{i}", cone(0.9, 1.3, 8), roof, pos=[x, 3.1, z]),
                 part(f"Window{i}", box([0.2, 0.3, 0.05]), "#ffb040", pos=[x, 2.3, z - 0.7], material="Fire")]
    for i, (size, pos) in enumerate((([5.2, 1.6, 0.4], [0, 0.5, -2.5]), ([5.2, 1.6, 0.4], [0, 0.5, 2.6]),
                                     ([0.4, 1.6, 5.1], [-2.6, 0.5, 0]), ([0.4, 1.6, 5.1], [2.6, 0.5, 0]))):
        kids.append(part(f"Wall{i}", box(size, offset=[0, size[1] / 2, 0]), stone, pos=pos))
        step = 0.7
        n = int(max(size[0], size[2]) / step)
        for k in range(n):
            off = -max(size[0], size[2]) / 2 + step * (k + 0.5)
            p = [pos[0] + (off if size[0] > size[2] else 0), 2.2, pos[2] + (off if size[2] > size[0] else 0)]
            if k % 2 == 0:
                kids.append(part(f"Merlon{i}_{k}", box([0.3, 0.3, 0.44] if size[0] > size[2] else [0.44, 0.3, 0.3]), stone, pos=p))
    for i, x in enumerate((-0.9, 0.9)):
        kids += [part(f"Brazier{i}", cyl(0.14, 0.5, 6, offset=[0, 0.25, 0]), "#2e2a2a", pos=[x, 0.5, -3.2]),
                 part(f"Flame{i}", cone(0.14, 0.3, 6), "#ff7a20", pos=[x, 1.0, -3.2], material="Fire")]
    kids.append(part("BannerPole", cyl(0.04, 1.4, 6, offset=[0, 0.7, 0]), "#2e2a2a", pos=[0, 4.6, 0.6]))
    kids.append(part("Banner", box([0.6, 0.4, 0.03]), "#b02a2a", pos=[0.32, 5.75, 0.6]))
    smoke = part("Smoke", pos=[0, 4.4, 0.6], components=[{
        "type": "ParticleSystem", "looping": True, "duration": 1, "rate": 4, "lifetime": [2.6, 3.6], "speed": [0.25, 0.45],
        "size": [0.5, 0.9], "color": "#5a5458", "color2": "#3a3438", "gravity": [0.12, 0.1, 0.05], "drag": 0.4,
        "shape": {"type": "cone", "angle": 12, "radius": 0.3}, "sizeOverLife": [[0, 0.5], [1, 2.2]],
        "colorOverLife": [[0, 1, 1, 1, 0], [0.15, 1, 1, 1, 0.8], [0.6, 1, 1, 1, 0.5], [1, 1, 1, 1, 0]],
        "maxParticles": 30, "space": "world", "blend": "alpha"}])
    kids.append(smoke)
    return part("Fortress", pos=[centre_x(60), 0, 60.5], children=kids)


def village():
    """The dwarves' village in miniature at the southern end, where the road begins."""
    houses = [("HouseRed", (5.2, -5.6), 10), ("HouseBlue", (7.0, -7.2), -15), ("HouseGreen", (10.4, -5.8), -8),
              ("HouseThatch", (11.8, -7.6), 12), ("Warehouse", (6.0, -3.9), 0), ("Forge", (3.6, -7.6), 5),
              ("AlchemistHut", (12.8, -4.0), -6), ("HouseRed", (9.2, -8.8), 3)]
    kids = [t("Village/" + tpl, f"House{i}", (x, 0, z), ry, 0.36) for i, (tpl, (x, z), ry) in enumerate(houses)]
    kids.append(t("Village/Well", "Well", (8.0, 0, -6.0), 0, 0.4))
    kids.append(part("Square", cyl(1.5, 0.03, 10), "#c9a46c", pos=[8.0, 0.012, -6.0]))
    # Fields south-west with rows of crops.
    for i, (x, z, c) in enumerate(((2.6, -4.0, "#c8b04c"), (3.9, -3.4, "#8aa848"), (2.9, -2.2, "#b89a40"))):
        kids.append(part(f"Field{i}", box([1.2, 0.04, 0.9]), "#7a5434", pos=[x, 0.02, z], rot=[0, 12, 0], children=[
            part(f"Rows{k}", box([1.1, 0.06, 0.12]), c, pos=[0, 0.03, -0.3 + k * 0.3]) for k in range(3)]))
    for i, (x, z, r) in enumerate(((5.6, -3.0, 0), (11.2, -2.6, 0), (4.6, -9.4, 0), (11.8, -9.6, 0))):
        kids.append(t("Village/Fence", f"Fence{i}", (x, 0, z), r, 0.4))
    kids.append(part("Smoke", pos=[3.8, 1.0, -7.5], components=[{
        "type": "ParticleSystem", "looping": True, "duration": 1, "rate": 4, "lifetime": [2.0, 3.0], "speed": [0.2, 0.35],
        "size": [0.18, 0.3], "color": "#b8b0a6", "color2": "#8a847c", "gravity": [0.1, 0.08, 0.04], "drag": 0.4,
        "shape": {"type": "cone", "angle": 10, "radius": 0.08}, "sizeOverLife": [[0, 0.5], [1, 2.2]],
        "colorOverLife": [[0, 1, 1, 1, 0], [0.15, 1, 1, 1, 0.8], [0.6, 1, 1, 1, 0.4], [1, 1, 1, 1, 0]],
        "maxParticles": 24, "space": "world", "blend": "alpha"}]))
    return part("Village", children=kids)


def scenery(rng, path_points, markers):
    """The land's decorations, none of them under a marker or label (`markers`: canvas boxes)."""
    taken = [(x, z, 1.2) for _, (x, z) in HUNTS]
    taken += [(8.0, -6.0, 5.0), (centre_x(60), 60.5, 6.0)]
    kids = []

    def clear(x, z, radius, height):
        box = decoration_box(x, z, radius, height)
        return not any(overlap(box, m, 2) for m in markers)

    def fixed(obj, x, z, radius, height):
        # A piece set by hand: moved by hand when the road or a marker comes too near.
        if not clear(x, z, radius, height):
            raise SystemExit(f"world map: {obj['name']} at ({x}, {z}) stands under a marker")
        kids.append(obj)

    def place(zmin, zmax, n, make, margin=1.3, radius=0.8, edge=1.8, height=1.0):
        for i in range(n):
            spot = free_spot(rng, zmin, zmax, path_points, taken, margin, edge, lambda x, z: clear(x, z, radius * 0.8, height))
            if not spot:
                continue
            taken.append((spot[0], spot[1], radius))
            kids.append(make(i, spot))

    # Forest: pines and leafy trees, a lake, flowers.
    place(-3, 17, 64, lambda i, p: t("Village/Pine" if i % 3 == 0 else f"Village/Tree{i % 3}", f"ForestTree{i}",
                                        (p[0], 0, p[1]), rng.uniform(0, 360), rng.uniform(0.38, 0.55)), radius=0.7,
          height=1.6)
    fixed(part("Lake", cyl(1.6, 0.05, 10), "#4f8ac8", pos=[15.6, 0.01, 3.0], scale=[1.4, 1, 1], material="Water"), 15.6, 3.0, 2.2, 0)
    taken.append((15.6, 3.0, 2.4))
    # Desert: dunes, rocks, cacti, ruins, a pyramid and an oasis.
    fixed(t_part(pyramid("Pyramid", 1.3), (1.8, 0, 27.2)), 1.8, 27.2, 2.0, 2.3)
    taken.append((1.8, 27.2, 2.4))
    oasis = (15.0, 21.8)
    fixed(part("Oasis", cyl(1.1, 0.05, 9), "#4fa0c8", pos=[oasis[0], 0.01, oasis[1]], material="Water"), *oasis, 1.1, 0)
    for i, (dx, dz) in enumerate(((-0.9, 1.0), (1.0, -0.8), (0.8, 0.9))):
        fixed(t_part(palm(f"Palm{i}", 1.0), (oasis[0] + dx, 0, oasis[1] + dz)), oasis[0] + dx, oasis[1] + dz, 0.6, 1.2)
    taken.append((*oasis, 2.0))
    place(18, 36, 16, lambda i, p: t_part(dune(f"Dune{i}", rng.uniform(0.8, 1.3), rng.choice(GROUND["desert"])), (p[0], -0.05, p[1]),
                                          rng.uniform(0, 180)), margin=1.8, radius=1.6, height=0.4)
    place(18, 36, 18, lambda i, p: t_part(cactus(f"Cactus{i}", rng.uniform(0.8, 1.2)), (p[0], 0, p[1]), rng.uniform(0, 360)),
          radius=0.5, height=0.9)
    place(18, 36, 10, lambda i, p: t_part(rock(f"SandRock{i}", rng.uniform(0.8, 1.6), rng.choice(["#b8865a", "#c8966a"]), rng),
                                          (p[0], 0, p[1])), radius=0.7, height=0.4)
    place(19, 35, 7, lambda i, p: t_part(column(f"Column{i}", rng.choice([0.3, 0.5, 0.9, 1.0])), (p[0], 0, p[1])), radius=0.6,
          height=1.2)
    # Ice fields: snowy pines, crystals, ice rocks, a frozen lake.
    fixed(part("FrozenLake", cyl(1.8, 0.05, 10), "#b8dcef", pos=[16.2, 0.01, 50.6], scale=[1.3, 1, 1]), 16.2, 50.6, 2.3, 0)
    taken.append((16.2, 50.6, 2.6))
    place(37, 55, 48, lambda i, p: t_part(snow_pine(f"SnowPine{i}", rng.uniform(0.9, 1.3)), (p[0], 0, p[1]), rng.uniform(0, 90)),
          radius=0.6, height=2.0)
    place(37, 55, 12, lambda i, p: t_part(crystal(f"Crystal{i}", rng.uniform(1.6, 2.3), rng), (p[0], 0, p[1])), radius=0.5, height=1.9)
    place(37, 55, 8, lambda i, p: t_part(rock(f"IceRock{i}", rng.uniform(0.8, 1.5), rng.choice(["#a8bccc", "#c0d0dc"]), rng),
                                         (p[0], 0, p[1])), radius=0.7, height=0.4)
    # Mountains along both shores and the passes between the regions.
    m = 0
    for z in range(-2, 60, 3):
        for side in (-1, 1):
            x = centre_x(z) + side * (half_width(z) - rng.uniform(1.6, 2.6))
            reg = region_of(z)
            body = {"forest": "#7a7468", "desert": "#b07a4a", "ice": "#8a9aa8", "fortress": "#4e4a46"}[reg]
            cap = {"forest": None, "desert": None, "ice": "#f4f8fc", "fortress": "#6a2a24"}[reg]
            if reg == "forest" and z > 10:
                cap = "#e8eef4"
            size, zz = rng.uniform(0.8, 1.3), z + rng.uniform(-1, 1)
            peak = mountain(f"Mountain{m}", size, body, cap, rng)
            m += 1
            if clear(x, zz, 1.4 * size, 2.2 * size):
                kids.append(t_part(peak, (x, 0, zz)))
    for zb, body, cap in ((17.5, "#8a7a60", None), (36.5, "#9aa0a8", "#f4f8fc"), (55.5, "#55504c", "#e8eef4")):
        for k in range(8):
            x = centre_x(zb) - half_width(zb) + 2 + k * (2 * half_width(zb) - 4) / 7
            if near_path(x, zb, path_points, 2.2):
                continue
            size = rng.uniform(0.6, 0.95)
            peak = mountain(f"Ridge{m}", size, body, cap, rng)
            zz = zb + rng.uniform(-0.6, 0.6)
            m += 1
            if clear(x, zz, 1.4 * size, 2.2 * size):
                kids.append(t_part(peak, (x, 0, zz)))
    return part("Scenery", children=kids)


def t_part(obj, pos, rot_y=0):
    obj = dict(obj)
    obj["position"] = [round(pos[0], 3), round(pos[1], 3), round(pos[2], 3)]
    if rot_y:
        obj["rotation"] = [0, round(rot_y, 1), 0]
    return obj


def map_path(points):
    """The dashed road from the village through every mission marker."""
    dashes = []
    road = [(8.0, -5.0)] + points
    k = 0
    for (ax, az), (bx, bz) in zip(road, road[1:]):
        length = math.hypot(bx - ax, bz - az)
        ang = math.degrees(math.atan2(bx - ax, bz - az))
        n = max(1, int(length / 0.42))
        for j in range(n):
            s = (j + 0.5) / n
            if length * min(s, 1 - s) < 0.5:
                continue  # keep the dashes out from under the markers
            dashes.append(part(f"Dash{k}", box([0.12, 0.03, 0.22]), "#6a4428", pos=[ax + s * (bx - ax), 0.02, az + s * (bz - az)],
                               rot=[0, ang, 0]))
            k += 1
    # A flat round plate under every marker, so each stands on a clearing of the road.
    plates = [part(f"Plate{i}", cyl(0.55, 0.04, 10), "#d8c49a", pos=[x, 0.015, z]) for i, (x, z) in enumerate(points)]
    return part("MapPath", children=[*dashes, *plates])


# ---- interface -------------------------------------------------------------------------------

def image(name, r, sprite=None, colour=None, **kw):
    """A picture that lets touches through; on this map its touch setting comes first."""
    return node(name, r, {"type": "Image", "raycastTarget": False, **panels.image(sprite, colour, touch=True, **kw)})


def button(name, r, sprite="UI/Button", label=None, key=None, icon=None, label_size=26, texts=None):
    kids = []
    if icon:
        kids.append(image("Icon", rect([40, 40], [-60 if label else 0, 0]), icon))
    if label is not None:
        kids.append(text("Text", label, label_size, rect(anchor="stretch", size=[-70 if icon else -16, 0], position=[22 if icon else 0, 0]),
                         key=key, texts=texts, shadowColor=[0, 0, 0, 0.6]))
    return panels.button(name, r, sprite, kids)


def title(key, value):
    return panels.title(key, value, shadowColor=[0, 0, 0, 0.7])


def close_button():
    return button("ButtonClose", rect([52, 52], [-12, -12], "top-right"), icon="UI/Icons/Close")


def drop_slots(count, columns):
    grid = {"type": "GridLayoutGroup", "cellSize": [76, 76], "spacing": 10, "columns": columns, "childAlignment": "upper-center"}
    slots = [{"template": "UI/Item", "name": f"Item{i}",
              "components": [{"type": "Item", "IsDraggable": False, "Slot": "None"}]} for i in range(count)]
    return grid, slots


def mission_info():
    lines = []
    for i, (name, icon) in enumerate((("Location", "UI/Icons/World"), ("Waves", "UI/Icons/Star"), ("Enemies", "UI/Icons/Heroes"),
                                      ("Levels", "UI/Icons/Check"))):
        lines.append(node(name, rect([440, 40], [0, -i * 46], "top"), children=[
            image("Icon", rect([34, 34], [-200, 0]), icon),
            text("Text", "", 26, rect([380, 40], [24, 0]), CREAM, "middle-left", shadowColor=[0, 0, 0, 0.6])]))
    grid, slots = drop_slots(10, 5)
    # The card is as tall as what it shows: a column of the heading's room, the rows of drops
    # the mission has and the fight button, so no empty rows stand above the button. The
    # heading's parts keep their places from the top and stay out of the column.
    def fixed(part):
        part["components"].append({"type": "LayoutElement", "ignoreLayout": True})
        return part
    column = {"type": "VerticalLayoutGroup", "padding": [0, 0, 0, 26], "spacing": 24, "childAlignment": "upper-center"}
    return panel("PanelMissionInfo", rect([560, 620]), [
        fixed(title(None, "Mission 1")),
        fixed(node("Info", rect([440, 190], [0, -84], "top"), children=lines)),
        fixed(node("Frame", rect([500, 2], [0, -276], "top"), {"type": "Image", "color": [0.98, 0.8, 0.32, 0.5],
                                                              "raycastTarget": False})),
        fixed(text("Reward", "Reward", 26, rect([440, 36], [0, -286], "top"), GOLD, key="MissionReward", bold=True)),
        node("Heading", rect([560, 302])),
        node("Items", rect([450, 162], pivot=[0.5, 1]), grid, {"type": "ContentSizeFitter", "vertical": "preferred"},
             children=slots),
        button("Fight", rect([240, 70]), "UI/ButtonGreen", "Fight!", "Fight", label_size=30),
        fixed(close_button())], extra=[column, {"type": "ContentSizeFitter", "vertical": "preferred"}])


def hunting_settings():
    counter = node("CountSelector", rect([300, 70], [-110, 58], "bottom"), {"type": "CountSelector"}, children=[
        button("Minus", rect([64, 64], [-110, 0]), "UI/ButtonRed", "-", label_size=34),
        text("Count", "1", 34, rect([120, 64]), CREAM, bold=True),
        button("Plus", rect([64, 64], [110, 0]), "UI/ButtonGreen", "+", label_size=34)])
    grid, slots = drop_slots(8, 4)
    enemy = node("Enemy", rect([620, 380], [0, -80], "top", pivot=[0.5, 1]), children=[
        node("Frame", rect([150, 150], [-220, -10], "top", pivot=[0.5, 1]), {"type": "Image", "sprite": "UI/Slot", **SLICED},
             children=[image("Icon", rect([128, 128]))]),
        node("Character", rect([420, 170], [90, -0], "top", pivot=[0.5, 1]), children=[
            node("Details", rect(anchor="stretch"), children=[
                node("Frame", rect(anchor="stretch"), {"type": "Image", "sprite": "UI/PanelLight", **SLICED, "color": [1, 1, 1, 0.5],
                                                      "raycastTarget": False}, children=[
                    text("Description", "", 22, rect(anchor="stretch", size=[-28, -20]), CREAM, "upper-left", wrap=True,
                         shadowColor=[0, 0, 0, 0.6])])])]),
        node("FrameDrop", rect([620, 190], [0, -186], "top", pivot=[0.5, 1]), children=[
            text("Reward", "Reward", 24, rect([400, 30], [0, 0], "top", pivot=[0.5, 1]), GOLD, key="MissionReward", bold=True),
            node("Items", rect([360, 170], [0, -36], "top", pivot=[0.5, 1]), grid, children=slots)])])
    return panel("PanelHuntingSettings", rect([680, 660]), [
        title("Hunting", "Hunting"), enemy, counter,
        button("FightButton", rect([220, 70], [170, 58], "bottom"), "UI/ButtonGreen", "Fight!", "Fight", label_size=30),
        close_button()])


def licence_buy():
    return panel("PanelLicenceBuy", rect([560, 460]), [
        title("Hunting", "Hunting"),
        node("IconFrame", rect([150, 150], [0, -80], "top", pivot=[0.5, 1]), {"type": "Image", "sprite": "UI/Slot", **SLICED,
                                                                            "raycastTarget": False}),
        {**image("Icon", rect([128, 128], [0, -91], "top", pivot=[0.5, 1])), "scale": [1, 1, 1]},
        text("Info", "", 25, rect([480, 80], [0, -244], "top", pivot=[0.5, 1]), CREAM, wrap=True, shadowColor=[0, 0, 0, 0.6]),
        node("Gold", rect([200, 44], [-110, 60], "bottom"), children=[
            image("Icon", rect([38, 38], [-60, 0]), "UI/Icons/Gold"),
            text("Count", "0", 30, rect([130, 44], [30, 0]), GOLD, "middle-left", bold=True, shadowColor=[0, 0, 0, 0.7])]),
        button("Buy", rect([210, 66], [110, 60], "bottom"), "UI/ButtonGreen", "Buy", label_size=28),
        close_button()])


def world_type_panel():
    """The mode tabs at the top and the way back to the village at the bottom left."""
    def tab(name, key, x, on, icon):
        return node(name, rect([230, 64], [x, 0]), {"type": "Image", "sprite": "UI/Button", **SLICED},
                    {"type": "Toggle", "isOn": on, "group": "MapType"}, children=[
            node("Checkmark", rect(anchor="stretch"), {"type": "Image", "sprite": "UI/ButtonGreen", **SLICED, "raycastTarget": False}),
            image("Icon", rect([40, 40], [-74, 0]), icon),
            text("Text", key, 25, rect(anchor="stretch", size=[-76, 0], position=[22, 0]), CREAM, key=key, bold=True,
                 wrap=False, shadowColor=[0, 0, 0, 0.7])])
    map_type = node("MapType", rect([500, 80], [-12, -8], "top-right", pivot=[1, 1]), {"type": "Image", "sprite": "UI/Panel", **SLICED},
                    {"type": "ToggleGroup"}, children=[
        tab("Missions", "Mission", -118, True, "UI/Icons/World"), tab("Hunting", "Hunting", 118, False, "UI/Icons/Star")])
    back = button("Back", rect([210, 76], [16, 16], "bottom-left", pivot=[0, 0]), "UI/Button", "Village", icon="UI/Icons/Back",
                  texts={"EN": "Village", "PL": "Wioska", "DE": "Dorf"})
    return node("PanelWorldType", rect(anchor="stretch"), {"type": "PanelWorldType"}, children=[map_type, back])


def top_bar():
    """The village's money bar without its options button."""
    city = json.loads((CONTENT / "Scenes" / "City.json").read_text(encoding="utf-8"))
    canvas = next(o for o in city["objects"] if o.get("name") == "CanvasInterface")
    bar = json.loads(json.dumps(next(c for c in canvas["children"] if c.get("name") == "PanelTop")))
    bar["children"] = [c for c in bar["children"] if c.get("name") != "Options"]
    for comp in bar["components"]:
        if comp["type"] == "RectTransform":
            comp.update({"anchor": "top-left", "size": [460, 72], "position": [0, 0], "pivot": [0, 1]})
    return bar


def region_labels():
    labels = []
    for key, (x, z) in REGION_LABELS:
        labels.append(node(key, rect(list(LABEL_SIZE), canvas_point(x, z)), children=[
            text("Text", key, 40, rect(anchor="stretch"), [1, 0.95, 0.82, 1], key=key, bold=True,
                 shadowColor=[0.15, 0.1, 0.05, 0.85], shadowOutline=True)]))
    return labels


def world_canvas(name, children, active=True):
    return node(name, rect(size=[2000, 2800]), {"type": "Canvas", "renderMode": "world", "referenceResolution": [2000, 2800],
                                                  "unitsPerPixel": UPP, "faceCamera": True}, children=children, active=active)


def canvas_point(x, z):
    """The marker canvases' point over the ground point (x, z), to a tenth of a canvas unit."""
    return [round((x - CANVAS_ORIGIN[0]) / UPP, 1), round((z - CANVAS_ORIGIN[1]) / (UPP * math.sqrt(2)), 1)]


# ---- keeping the map readable: no marker, label or decoration covers another ---------------

def mission_box(x, z, boss):
    """The canvas rectangle a mission marker covers at the height of its pulse."""
    u, v = canvas_point(x, z)
    h = MISSION_SIZE / 2 * PULSE
    (sw, sh), below = SHADOW
    box = [u - max(h, sw / 2), v - max(h, below + sh / 2), u + h, v + h]
    if boss:
        reach = STAR[1] + STAR[0] / 2
        box[2], box[3] = max(box[2], u + reach), max(box[3], v + reach)
    return box


def centred_box(x, z, w, h):
    u, v = canvas_point(x, z)
    return [u - w / 2, v - h / 2, u + w / 2, v + h / 2]


def decoration_box(x, z, radius, height):
    """The canvas rectangle a piece of scenery covers on the screen: the camera looks down at 45
    degrees, so what stands `height` high shows as far north of its foot as that."""
    u0, v0 = canvas_point(x - radius, z - radius)
    u1, v1 = canvas_point(x + radius, z + radius + height)
    return [u0, v0, u1, v1]


def overlap(a, b, gap=0.0):
    return a[0] < b[2] + gap and b[0] < a[2] + gap and a[1] < b[3] + gap and b[1] < a[3] + gap


def marker_boxes(points, bosses):
    """Everything drawn over the land: the mission markers, the hunting markers, the labels."""
    missions = [mission_box(x, z, i in bosses) for i, (x, z) in enumerate(points)]
    hunts = [centred_box(x, z, HUNT_SIZE, HUNT_SIZE) for _, (x, z) in HUNTS]
    labels = [centred_box(x, z, *LABEL_SIZE) for _, (x, z) in REGION_LABELS]
    return missions, hunts, labels


def check_markers_apart(points, bosses):
    """The markers shown together (missions with the labels, hunts with the labels) never meet."""
    missions, hunts, labels = marker_boxes(points, bosses)
    names = [f"mission {i + 1}" for i in range(len(missions))] + [k for k, _ in HUNTS] + [k for k, _ in REGION_LABELS]
    boxes = missions + hunts + labels
    shown_together = [(a, b) for a in range(len(boxes)) for b in range(a + 1, len(boxes))
                      if not (a < len(missions) <= b < len(missions) + len(hunts))]
    for a, b in shown_together:
        if overlap(boxes[a], boxes[b], 4):
            raise SystemExit(f"world map: {names[a]} and {names[b]} cover each other")


def boss_missions():
    """Numbers of the missions with a boss among their enemies (the kinds named ...Boss)."""
    boss_kinds = {number for kind, number in enumeration("EnemyType").items() if kind.endswith("Boss")}
    bosses = set()
    for f in sorted((CONTENT / "Data" / "Missions").glob("*.json")):
        data = json.loads(f.read_text(encoding="utf-8"))
        if any(e.get("Type") in boss_kinds for w in data.get("Waves", []) for e in w.get("Enemies", [])):
            bosses.add(data.get("ID", 0))
    return bosses


def mission_markers(points):
    markers = []
    bosses = boss_missions()
    for i, (x, z) in enumerate(points):
        u, v = canvas_point(x, z)
        # A boss waits at this mission: a gold star on the marker's rim.
        boss = [image("Boss", rect([STAR[0]] * 2, [STAR[1]] * 2), "UI/Icons/Star")] if i in bosses else []
        size = [MISSION_SIZE] * 2
        (sw, sh), below = SHADOW
        markers.append(node(f"Mission{i}", rect(size, [u, v]), {"type": "Animator", "controller": "WorldMarker"}, children=[
            image("Shadow", rect([sw, sh], [0, -below]), "UI/Circle", [0, 0, 0, 0.3]),
            node("Button", rect(size), {"type": "Image", "sprite": "Icons/CircleRed", "raycastTarget": True},
                 {"type": "Button", "pressedColor": [0.85, 0.85, 0.85, 1]}),
            text("Level", str(i + 1), 28, rect(size, [0, 1]), [1, 1, 1, 1], bold=True, shadowColor=[0, 0, 0, 0.9],
                 shadowOutline=True),
            image("Lock", rect([30, 30]), "UI/Icons/Lock"), *boss]))
    return markers


def hunting_markers():
    markers = []
    for kind, (x, z) in HUNTS:
        u, v = canvas_point(x, z)
        dragon = kind.startswith("Dragon")
        frame = {"type": "Image", "sprite": "UI/Circle" if dragon else "Icons/CircleRed", "raycastTarget": True}
        if dragon:
            frame["color"] = [0.98, 0.72, 0.22, 1]
        markers.append(node(kind, rect([HUNT_SIZE] * 2, [u, v]), frame, {"type": "Button", "pressedColor": [0.85, 0.85, 0.85, 1]},
                            {"type": "AudioButton"}, {"type": "HuntingItem", "Type": kind}, children=[
            image("Icon", rect([56, 56]), "Icons/Enemy128/" + kind)]))
    return markers


def animations():
    write_json(CONTENT / "Animations" / "World" / "MarkerPulse.json", {"length": 1.2, "loop": True, "tracks": [
        {"part": "Button", "scale": [[0, 1, 1, 1], [0.6, PULSE, PULSE, 1], [1.2, 1, 1, 1]]},
        {"part": "Level", "scale": [[0, 1, 1, 1], [0.6, PULSE, PULSE, 1], [1.2, 1, 1, 1]]}]})
    write_json(CONTENT / "Animators" / "WorldMarker.json",
               {"defaultState": "Pulse", "states": [{"name": "Pulse", "clip": "World/MarkerPulse"}], "transitions": []})


def scene():
    rng = random.Random(7)
    points = mission_points()
    sun = part("Sun", rot=[52, -35, 0], components=[{"type": "DirectionalLight", "color": "#ffe6c0", "intensity": 0.8,
                                                      "skyColor": "#6c7484", "groundColor": "#4e3e30"}])
    camera = part("Main Camera", pos=[8, 10, -9], rot=[45, 0, 0], components=[
        {"type": "Camera", "orthographic": True, "orthographicSize": 7, "nearClip": -40, "farClip": 200, "background": "#2e5f8c"},
        {"type": "CameraController", "left": 1, "right": 15, "down": -12, "up": 50, "zoomMin": 4, "zoomMax": 9}])
    # The canvases face the camera, so sliding them along its line of sight changes nothing on
    # the screen; they stand far down that line, so that the camera's rays meet their plane in
    # front of it wherever the camera goes (a plane behind the camera takes no taps).
    behind = 60 / math.sqrt(2)
    world = part("World", components=[{"type": "WorldViewSettings"}],
                 pos=[CANVAS_ORIGIN[0], -behind, CANVAS_ORIGIN[1] + behind], children=[
        world_canvas("CanvasLabels", region_labels()),
        world_canvas("CanvasWorldMissions", [node("Missions", rect(anchor="stretch"), {"type": "WorldMissions"},
                                                   children=mission_markers(points))]),
        world_canvas("CanvasHunting", hunting_markers(), active=False)])
    interface = node("CanvasInterface", {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "ManagerUI"}, {"type": "SystemInput"},
                     children=[{"template": "UI/BlackScreen"}, top_bar(), world_type_panel(),
                               {"template": "UI/PanelMissionInfo"}, {"template": "UI/PanelHuntingSettings"},
                               {"template": "UI/PanelLicenceBuy"}, {"template": "UI/PanelPreview"}, {"template": "UI/PanelInfo"},
                               {"template": "UI/PanelQuestion"}, {"template": "UI/WarningText"},
                               {"template": "UI/BlockScreen", "active": False}, {"template": "UI/PanelTutorial"},
                               {"template": "UI/FadeScreen"}])
    bosses = boss_missions()
    check_markers_apart(points, bosses)
    markers = [box for boxes in marker_boxes(points, bosses) for box in boxes]
    objects = [camera, sun, land(rng), village(), scenery(rng, [(8.0, -5.0)] + points, markers), fortress(), map_path(points), world,
               interface]
    return {"objects": objects}


def main():
    for name, make in (("PanelMissionInfo", mission_info), ("PanelHuntingSettings", hunting_settings),
                       ("PanelLicenceBuy", licence_buy)):
        write_json(UI / (name + ".json"), make())
    animations()
    write_json(CONTENT / "Scenes" / "World.json", scene())
    print("world map written")


if __name__ == "__main__":
    run(main)
