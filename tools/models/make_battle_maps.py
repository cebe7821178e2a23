#!/usr/bin/env python3
"""Writes the 3D part of the three battle maps content/Scenes/FightMapDesert.json,
FightMapForest.json and FightMapIceMap.json: the roots "Sun", "Main Camera", "Ground"
(the fighting ground with its navigation mesh and the collider taps hit), "Scenery", "Weather", "EnemyGenerator"
(the spawn places), "Team" (the hero places), "Pool" and the skill effects "Hit",
"ShieldEffect", "Charge" and "HolyHit". Other roots of a scene (the fight controller, the
panels) are kept as they are, so the maps can be written again at any time.

Every map is laid out the same way, seen by a camera tilted 45 degrees looking north: the
hero stands a little south of the middle, the enemies come from the north edge and the two
flanks, and the scenery frames the field (tall things north and at the sides, only low
things along the south edge, where they would hide the fight)."""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import run  # noqa: E402
from emberdeep_tools.parts import blocked, part, box, cyl, cone, sphere, plane, scene_with_roots, write_scene  # noqa: E402

MY_ROOTS = ["Sun", "Main Camera", "Ground", "Scenery", "Weather", "EnemyGenerator", "Team", "Pool",
            "Hit", "ShieldEffect", "Charge", "HolyHit"]

# The walkable field (x from -FIELD_X to FIELD_X, z from FIELD_SOUTH to FIELD_NORTH).
FIELD_X = 9.5
FIELD_SOUTH = -5.5
FIELD_NORTH = 7.5
HERO_PLACE = (0.0, -2.0)
# Spawn places: four along the north edge, one at each flank; distinct and far enough
# from the hero that an enemy walks a while before it reaches him.
SPAWN_PLACES = [(-7.5, 6.3), (-2.7, 6.9), (2.7, 6.9), (7.5, 6.3), (-8.7, 1.0), (8.7, 1.0)]


def at(obj, pos, rot_y=0.0, scale=None):
    obj["position"] = [round(pos[0], 3), round(pos[1], 3), round(pos[2], 3)]
    if rot_y:
        obj["rotation"] = [0, round(rot_y, 2), 0]
    if scale is not None:
        obj["scale"] = [round(scale, 3)] * 3
    return obj


# ---------------------------------------------------------------- desert pieces

def desert_rock(name, size, rng, colour="#b98a5e"):
    stones = [part("Stone", sphere(0.6 * size, 6, 4), colour, scale=[1.0, 0.7, 0.85], pos=[0, 0.25 * size, 0],
                   rot=[rng.uniform(-12, 12), rng.uniform(0, 90), 0])]
    if size > 0.9:
        stones.append(part("Chip", sphere(0.32 * size, 5, 3), "#a97a50", pos=[0.55 * size, 0.1 * size, -0.25 * size],
                           rot=[0, rng.uniform(0, 90), 0]))
    return part(name, shadow=(0.75 * size, 0.35), children=stones, components=[blocked(1.1 * size, 0.9 * size)])


def cactus(name, size, rng):
    green, dark = "#5f9a4a", "#4a8040"
    h = 1.6 * size
    arms = []
    for side in (-1, 1):
        if rng.random() < 0.8:
            y = rng.uniform(0.45, 0.7) * h
            arms.append(part(f"Arm{side}", cyl(0.11 * size, 0.35 * size, 6), dark, pos=[side * 0.3 * size, y, 0], rot=[0, 0, 90]))
            arms.append(part(f"ArmUp{side}", cyl(0.1 * size, 0.5 * size, 6, offset=[0, 0.25 * size, 0]), green,
                             pos=[side * 0.45 * size, y, 0]))
    return part(name, shadow=(0.45 * size, 0.4), components=[blocked(0.5 * size, 0.5 * size)], children=[
        part("Trunk", cyl(0.17 * size, h, 7, top=0.14 * size, offset=[0, h / 2, 0]), green),
        part("Cap", sphere(0.14 * size, 6, 3), green, pos=[0, h, 0]), *arms,
        part("Flower", sphere(0.07 * size, 5, 3), "#e8607a", pos=[0, h + 0.12 * size, 0])])


def pillar(name, height, broken, colour="#d8c49a"):
    drums = [part("Base", box([0.9, 0.25, 0.9], offset=[0, 0.125, 0]), "#c4ae82"),
             part("Shaft", cyl(0.32, height, 8, offset=[0, height / 2, 0]), colour, pos=[0, 0.25, 0])]
    if not broken:
        drums.append(part("Capital", box([0.85, 0.22, 0.85], offset=[0, 0.11, 0]), "#c4ae82", pos=[0, 0.25 + height, 0]))
    else:
        drums.append(part("Break", cyl(0.32, 0.18, 8, top=0.18), colour, pos=[0, 0.25 + height + 0.09, 0], rot=[8, 0, 6]))
    return part(name, shadow=(0.6, 0.4), children=drums, components=[blocked(0.95, 0.95)])


def ruin_wall(name, length, height, colour="#cdb68a"):
    blocks = []
    n = max(2, int(length / 0.9))
    for i in range(n):
        h = height * (0.55 + 0.45 * math.sin(i * 1.7 + 0.4) ** 2)
        blocks.append(part(f"Block{i}", box([length / n - 0.04, h, 0.6], offset=[0, h / 2, 0]), colour if i % 2 else "#c2aa7c",
                           pos=[-length / 2 + (i + 0.5) * length / n, 0, 0]))
    return part(name, children=blocks, components=[blocked(length + 0.1, 0.75)])


def fallen_drum(name):
    return part(name, shadow=(0.6, 0.35), components=[blocked(1.3, 0.7)], children=[
        part("Drum", cyl(0.32, 1.2, 8), "#d8c49a", pos=[0, 0.32, 0], rot=[0, 0, 90])])


def bones(name):
    return part(name, children=[
        part("Skull", sphere(0.16, 6, 4), "#efe8d8", pos=[0, 0.12, 0], scale=[1, 0.85, 1.15]),
        part("Rib", box([0.5, 0.05, 0.06]), "#e6dcc6", pos=[0.35, 0.03, 0.1], rot=[0, 30, 0]),
        part("Rib2", box([0.42, 0.05, 0.06]), "#e6dcc6", pos=[0.3, 0.03, -0.1], rot=[0, -20, 0])])


def dune(name, radius, colour):
    return part(name, sphere(radius, 9, 4), colour, scale=[1.0, 0.16, 0.7])


# ---------------------------------------------------------------- forest pieces

def leafy_tree(name, size, rng, leaves=("#5d9a3e", "#4f8a36")):
    blobs = [part(f"Leaves{i}", sphere(0.8 * size * rng.uniform(0.8, 1.1), 7, 5), leaves[i % 2],
                  pos=[rng.uniform(-0.4, 0.4) * size, (1.8 + rng.uniform(-0.2, 0.4)) * size, rng.uniform(-0.4, 0.4) * size])
             for i in range(3)]
    return part(name, shadow=(1.0 * size, 0.4), components=[blocked(0.6 * size, 0.6 * size)], children=[
        part("Trunk", cyl(0.16 * size, 1.5 * size, 6, top=0.11 * size, offset=[0, 0.75 * size, 0]), "#6e4a2c"), *blobs])


def fir(name, size, colours=("#3f7a3a", "#467f3c", "#4f8a40"), trunk="#5e3c22", snow=None):
    tiers = [("Low", 0.9, 1.25, 1.2), ("Mid", 0.68, 1.05, 1.85), ("Top", 0.44, 0.85, 2.4)]
    kids = [part("Trunk", cyl(0.13 * size, 0.8 * size, 6, offset=[0, 0.4 * size, 0]), trunk)]
    for i, (tier, r, h, y) in enumerate(tiers):
        kids.append(part(tier, cone(r * size, h * size, 7), colours[i], pos=[0, y * size, 0]))
        if snow:
            # A white cap on each tier: a flatter cone sitting on its upper part.
            kids.append(part(tier + "Snow", cone(r * 0.72 * size, h * 0.55 * size, 7), snow, pos=[0, (y + h * 0.45) * size, 0]))
    return part(name, shadow=(0.85 * size, 0.4), components=[blocked(0.55 * size, 0.55 * size)], children=kids)


def stump(name, size, rng):
    return part(name, shadow=(0.4 * size, 0.35), components=[blocked(0.6 * size, 0.6 * size)], children=[
        part("Wood", cyl(0.3 * size, 0.4 * size, 8, top=0.26 * size, offset=[0, 0.2 * size, 0]), "#7a5030"),
        part("Rings", cyl(0.25 * size, 0.02, 8), "#c8a070", pos=[0, 0.405 * size, 0]),
        part("Root", box([0.5 * size, 0.1 * size, 0.12 * size]), "#6a4428", pos=[0.2 * size, 0.05, 0], rot=[0, rng.uniform(0, 180), 0])])


def log(name, length):
    return part(name, components=[blocked(length + 0.1, 0.6)], children=[
        part("Bark", cyl(0.24, length, 8), "#6e4a2c", pos=[0, 0.24, 0], rot=[0, 0, 90]),
        part("EndL", cyl(0.2, 0.02, 8), "#c8a070", pos=[-length / 2 - 0.01, 0.24, 0], rot=[0, 0, 90]),
        part("Moss", box([length * 0.5, 0.06, 0.3]), "#5f8a3a", pos=[0.1, 0.46, 0])])


def bush(name, size, rng, colour="#4f8a36"):
    return part(name, shadow=(0.6 * size, 0.3), children=[
        part(f"Leaf{i}", sphere(0.35 * size * rng.uniform(0.8, 1.15), 6, 4), colour if i % 2 else "#5d9a3e",
             pos=[rng.uniform(-0.3, 0.3) * size, 0.25 * size, rng.uniform(-0.25, 0.25) * size]) for i in range(3)])


def mushrooms(name, rng):
    caps = []
    for i in range(3):
        x, z = rng.uniform(-0.25, 0.25), rng.uniform(-0.25, 0.25)
        h = rng.uniform(0.12, 0.22)
        caps.append(part(f"Stem{i}", cyl(0.03, h, 5, offset=[0, h / 2, 0]), "#efe6d0", pos=[x, 0, z]))
        caps.append(part(f"Cap{i}", cone(0.09, 0.07, 7), "#c8402e", pos=[x, h, z]))
    return part(name, children=caps)


def forest_rock(name, size, rng):
    return part(name, shadow=(0.6 * size, 0.35), components=[blocked(1.0 * size, 0.8 * size)], children=[
        part("Stone", sphere(0.5 * size, 6, 4), "#8f8a80", scale=[1.0, 0.65, 0.8], pos=[0, 0.2 * size, 0],
             rot=[rng.uniform(-10, 10), rng.uniform(0, 90), 0]),
        part("Moss", sphere(0.3 * size, 5, 3), "#5f8a3a", scale=[1.0, 0.35, 0.8], pos=[-0.1 * size, 0.45 * size, 0])])


# ---------------------------------------------------------------- ice pieces

def ice_rock(name, size, rng):
    """A block of blue ice with shards leaning out of it and snow on its top."""
    shards = [part("Block", sphere(0.55 * size, 5, 3), "#8fb8d4", scale=[1.0, 0.75, 0.85], pos=[0, 0.28 * size, 0],
                   rot=[0, rng.uniform(0, 90), 0])]
    for i in range(3):
        a = rng.uniform(0, 2 * math.pi)
        h = rng.uniform(0.8, 1.2) * size
        shards.append(part(f"Shard{i}", cone(0.24 * size, h, 4, offset=[0, h / 2, 0]), ("#bfe0f0", "#7eaed0", "#a4cce4")[i],
                           pos=[0.32 * math.cos(a) * size, 0.1 * size, 0.26 * math.sin(a) * size],
                           rot=[math.degrees(math.sin(a)) * 0.4, rng.uniform(0, 90), -math.degrees(math.cos(a)) * 0.4]))
    shards.append(part("Snow", sphere(0.4 * size, 6, 3), "#f4f8fc", scale=[1.0, 0.3, 0.8], pos=[0, 0.62 * size, 0]))
    return part(name, shadow=(0.75 * size, 0.3), children=shards, components=[blocked(1.1 * size, 0.9 * size)])


def snow_drift(name, radius):
    return part(name, sphere(radius, 9, 4), "#f4f8fc", scale=[1.0, 0.18, 0.65])


def frozen_pond(name, w, d):
    return part(name, components=[blocked(w * 0.95, d * 0.95)], children=[
        part("Ice", cyl(0.5, 0.04, 12), "#8ec0e0", scale=[w, 1, d]),
        part("Shine", cyl(0.5, 0.045, 12), "#e6f4fc", scale=[w * 0.35, 1, d * 0.22], pos=[-w * 0.12, 0, d * 0.1]),
        part("Rim", cyl(0.5, 0.03, 12), "#dfeaf2", scale=[w + 0.3, 1, d + 0.3], pos=[0, -0.01, 0])])


def ice_crystal(name, size, rng):
    return part(name, shadow=(0.35 * size, 0.3), components=[blocked(0.5 * size, 0.5 * size)], children=[
        part(f"Spike{i}", cone(0.22 * size, (1.5 - 0.35 * i) * size, 4, offset=[0, (0.75 - 0.175 * i) * size, 0]),
             "#9fd4f0" if i % 2 else "#cdeefc",
             pos=[0.22 * (i - 1) * size, 0, 0.08 * (i % 2) * size], rot=[0, 45 * i, (i - 1) * 16])
        for i in range(3)])


# ---------------------------------------------------------------- common parts

def particles(name, pos, props):
    return part(name, pos=list(pos), components=[dict({"type": "ParticleSystem"}, **props)])


def burst(name, colour, colour2, shape, count, speed, size, lifetime=(0.3, 0.6), gravity=(0, 0, 0), blend="alpha"):
    """A skill effect: quiet until a skill plays it, then one burst of particles. Solid
    (alpha-blended) strong colours read on the sand and the snow alike; additive sparks on top
    make them shine."""
    return {"looping": False, "playOnAwake": False, "duration": 0.6, "rate": 0, "bursts": [[0, count]],
            "lifetime": list(lifetime), "speed": list(speed), "size": list(size), "color": colour, "color2": colour2,
            "gravity": list(gravity), "shape": shape, "sizeOverLife": [[0, 1], [1, 0]],
            "colorOverLife": [[0, 1, 1, 1, 1], [0.6, 1, 1, 1, 0.8], [1, 1, 1, 1, 0]], "maxParticles": count,
            "space": "world", "blend": blend}


def effect(name, pos, solid, sparks):
    """A skill effect of two layers: the solid burst and, as its child, the shining sparks."""
    o = particles(name, pos, solid)
    o["children"] = [particles("Sparks", (0, 0, 0), sparks)]
    return o


def effects():
    """The skill effects the heroes look up by name; they wait at the hero place and are moved
    to where the skill lands when it plays them."""
    x, z = HERO_PLACE
    return [
        effect("Hit", (x, 0.8, z),
               burst("Hit", "#ff5a14", "#ffb020", {"type": "sphere", "radius": 0.2}, 26, (2.5, 4.5), (0.12, 0.22),
                     (0.3, 0.55)),
               burst("Hit", "#fff2b0", "#ffd060", {"type": "sphere", "radius": 0.15}, 16, (3.5, 6.0), (0.05, 0.1),
                     blend="additive")),
        effect("ShieldEffect", (x, 0.1, z),
               burst("ShieldEffect", "#1e78ff", "#35c8ff", {"type": "circle", "radius": 0.8}, 44, (0.2, 0.5),
                     (0.14, 0.24), (0.8, 1.2), (0, 1.4, 0)),
               burst("ShieldEffect", "#d8f4ff", "#8ad8ff", {"type": "circle", "radius": 0.7}, 20, (0.1, 0.3),
                     (0.06, 0.12), (0.8, 1.2), (0, 1.8, 0), blend="additive")),
        effect("Charge", (x, 0.2, z),
               burst("Charge", "#8a5a2a", "#c08040", {"type": "hemisphere", "radius": 0.5}, 34, (1.2, 2.8), (0.22, 0.4),
                     (0.5, 0.8), (0, -1.0, 0)),
               burst("Charge", "#ffb030", "#ff6a10", {"type": "hemisphere", "radius": 0.3}, 20, (2.5, 4.5), (0.06, 0.12),
                     (0.3, 0.5), (0, -3.0, 0), blend="additive")),
        effect("HolyHit", (x, 0.9, z),
               burst("HolyHit", "#ffc400", "#fff06a", {"type": "sphere", "radius": 0.3}, 34, (1.5, 3.0), (0.14, 0.24),
                     (0.5, 0.8), (0, 0.8, 0)),
               burst("HolyHit", "#ffffff", "#fff6b0", {"type": "sphere", "radius": 0.2}, 18, (2.5, 4.0), (0.05, 0.1),
                     (0.4, 0.7), (0, 1.2, 0), blend="additive"))]


def spawn_places():
    """The spawn-place holder: its children, in order, are the places an enemy appears at."""
    return part("EnemyGenerator", components=[{"type": "EnemyGenerator"}],
                children=[part(f"SpawnPlace_{i + 1}", pos=[x, 0, z]) for i, (x, z) in enumerate(SPAWN_PLACES)])


def team(ring):
    """The team holder: the hero is placed under its first child, facing north; the second
    place stands beside it for a second hero."""
    x, z = HERO_PLACE
    return part("Team", pos=[x, 0, z], children=[
        part("HeroPlace_1", pos=[0, 0, 0]),
        part("HeroPlace_2", pos=[-1.6, 0, -0.6]),
        part("Mark", cyl(0.9, 0.01, 14), ring, pos=[0, 0.075, 0])])


def ground(name_colour, field_colour, patches, rng, obstacles):
    """The ground plane, the fighting field on it and the navigation mesh: the field is the
    walkable box, scenery standing on it carries its own blocked footprint."""
    w, d = 2 * FIELD_X, FIELD_NORTH - FIELD_SOUTH
    cz = (FIELD_NORTH + FIELD_SOUTH) / 2
    kids = [part("Floor", plane([90, 70]), name_colour, pos=[0, -0.01, 2]),
            part("Field", cyl(0.5, 0.02, 16), field_colour, scale=[w + 2, 1, d + 2], pos=[0, 0, cz])]
    # Each patch lies at its own height above the field, so overlapping ones never flicker.
    for i in range(16):
        px, pz = rng.uniform(-16, 16), rng.uniform(-9, 14)
        kids.append(part(f"Patch{i}", cyl(rng.uniform(1.2, 3.0), 0.004, 9), rng.choice(patches), pos=[px, 0.014 + 0.003 * i, pz],
                         scale=[1, 1, rng.uniform(0.6, 1.0)], rot=[0, rng.uniform(0, 90), 0]))
    # The collider takes the taps that send the hero walking; it covers the floor, so a tap
    # beside the field still walks the hero to its nearest edge.
    return part("Ground", children=kids, components=[{"type": "NavMeshSurface", "agentRadius": 0.35, "boxes": [
        {"center": [0, -0.1, cz], "size": [w, 0.2, d]}, *obstacles]},
        {"type": "BoxCollider", "center": [0, -0.1, 2], "size": [90, 0.2, 70]}])


def camera(background):
    # Tilted 45 degrees looking north; the view's centre lies on the middle of the field.
    cz = (FIELD_NORTH + FIELD_SOUTH) / 2 + 0.75
    return part("Main Camera", pos=[0, 10, cz - 10], rot=[45, 0, 0], components=[
        {"type": "Camera", "orthographic": True, "orthographicSize": 7.0, "nearClip": -30, "farClip": 200,
         "background": background}])


def sun(colour, intensity, sky, grnd, rot=(52, -35, 0)):
    return part("Sun", rot=list(rot), components=[{"type": "DirectionalLight", "color": colour, "intensity": intensity,
                                                   "skyColor": sky, "groundColor": grnd}])


def frame_spots(rng, n_north, n_side, n_south):
    """Places for the scenery round the field: a deep band north, bands at the flanks, a
    thin band south (low things only there)."""
    north = [(rng.uniform(-14, 14), rng.uniform(FIELD_NORTH + 0.8, FIELD_NORTH + 3.8)) for _ in range(n_north)]
    sides = [(s * rng.uniform(FIELD_X + 0.8, FIELD_X + 3.4), rng.uniform(FIELD_SOUTH - 1, FIELD_NORTH + 1))
             for s in (-1, 1) for _ in range(n_side)]
    south = [(rng.uniform(-12, 12), rng.uniform(FIELD_SOUTH - 2.2, FIELD_SOUTH - 0.7)) for _ in range(n_south)]
    return north, sides, south


def clear_of(spots, keep, gap):
    out = []
    for s in spots:
        if all(math.hypot(s[0] - k[0], s[1] - k[1]) >= gap for k in keep + out):
            out.append(s)
    return out


# ---------------------------------------------------------------- the three maps

def desert():
    rng = random.Random(11)
    north, sides, south = frame_spots(rng, 26, 10, 12)
    north, sides, south = clear_of(north, [], 1.6), clear_of(sides, [], 1.6), clear_of(south, [], 1.4)
    s = []
    for i, (x, z) in enumerate(north + sides):
        kind = rng.random()
        if kind < 0.35:
            s.append(at(cactus(f"Cactus{i}", rng.uniform(0.9, 1.3), rng), (x, 0, z), rng.uniform(0, 360)))
        elif kind < 0.7:
            s.append(at(desert_rock(f"Rock{i}", rng.uniform(0.8, 1.6), rng), (x, 0, z), rng.uniform(0, 360)))
        else:
            s.append(at(dune(f"Dune{i}", rng.uniform(1.5, 2.6), "#d2ac6c"), (x, 0, z), rng.uniform(0, 180)))
    for i, (x, z) in enumerate(south):
        if i % 3 == 0:
            s.append(at(bones(f"Bones{i}"), (x, 0, z), rng.uniform(0, 360)))
        else:
            s.append(at(desert_rock(f"Pebble{i}", rng.uniform(0.35, 0.55), rng), (x, 0, z), rng.uniform(0, 360)))
    # The ruins: a broken colonnade along the north edge and a wall corner at the west.
    for i, (x, h, broken) in enumerate(((-6.0, 2.6, False), (-3.5, 1.6, True), (3.5, 2.6, False), (6.0, 1.1, True))):
        s.append(at(pillar(f"Pillar{i}", h, broken), (x, 0, FIELD_NORTH + 1.2)))
    s.append(at(ruin_wall("RuinWall", 4.0, 1.6), (0, 0, FIELD_NORTH + 2.4)))
    s.append(at(ruin_wall("RuinWallWest", 3.2, 1.3), (-FIELD_X - 0.9, 0, 4.5), 90))
    # Inside the field: a fallen drum, a low ruin stub and a rock give the fight some cover.
    inner = [at(fallen_drum("FallenDrum"), (-5.0, 0, 3.2), 20), at(pillar("PillarStub", 0.5, True), (5.2, 0, 2.6)),
             at(desert_rock("FieldRock", 1.1, rng), (-2.2, 0, -4.8), 40), at(cactus("FieldCactus", 0.8, rng), (6.5, 0, -4.0))]
    weather = [particles("Dust", (0, 0.3, 1), {
        "looping": True, "duration": 1, "rate": 14, "lifetime": [2.5, 4.0], "speed": [0.1, 0.3], "size": [0.08, 0.2],
        "color": "#f0dcae", "color2": "#d8b880", "gravity": [1.4, 0.05, 0.2], "shape": {"type": "box", "size": [24, 0.4, 18]},
        "colorOverLife": [[0, 1, 1, 1, 0], [0.3, 1, 1, 1, 0.55], [1, 1, 1, 1, 0]], "maxParticles": 60,
        "space": "world", "blend": "alpha"})]
    return {"name": "FightMapDesert",
            "roots": [sun("#fff0d0", 0.8, "#8c94a4", "#6a5030"), camera("#c89a58"),
                      ground("#c89a58", "#d4a868", ["#c0904e", "#dab276", "#c89858"], rng, []),
                      part("Scenery", children=s + inner), part("Weather", children=weather), team("#c89a5a")],
            "inner": inner}


def forest():
    rng = random.Random(23)
    north, sides, south = frame_spots(rng, 30, 12, 14)
    north, sides, south = clear_of(north, [], 1.5), clear_of(sides, [], 1.5), clear_of(south, [], 1.2)
    s = []
    for i, (x, z) in enumerate(north + sides):
        kind = rng.random()
        if kind < 0.42:
            s.append(at(leafy_tree(f"Tree{i}", rng.uniform(0.95, 1.35), rng), (x, 0, z), rng.uniform(0, 360)))
        elif kind < 0.78:
            s.append(at(fir(f"Fir{i}", rng.uniform(1.0, 1.5)), (x, 0, z), rng.uniform(0, 90)))
        elif kind < 0.9:
            s.append(at(forest_rock(f"Rock{i}", rng.uniform(0.8, 1.4), rng), (x, 0, z), rng.uniform(0, 360)))
        else:
            s.append(at(bush(f"Bush{i}", rng.uniform(0.9, 1.4), rng), (x, 0, z)))
    for i, (x, z) in enumerate(south):
        k = i % 3
        if k == 0:
            s.append(at(bush(f"LowBush{i}", rng.uniform(0.6, 0.9), rng), (x, 0, z)))
        elif k == 1:
            s.append(at(mushrooms(f"Mushrooms{i}", rng), (x, 0, z)))
        else:
            s.append(at(stump(f"LowStump{i}", 0.8, rng), (x, 0, z), rng.uniform(0, 360)))
    inner = [at(stump("Stump", 1.2, rng), (-5.5, 0, 3.0)), at(log("FallenLog", 2.6), (4.8, 0, 3.6), -25),
             at(forest_rock("FieldRock", 1.0, rng), (-3.0, 0, -4.6), 10), at(stump("StumpSmall", 0.8, rng), (6.4, 0, -3.8))]
    flowers = [part(f"Flower{i}", sphere(0.06, 5, 3), rng.choice(["#f4e26a", "#f0f0f0", "#d86aa0"]),
                    pos=[rng.uniform(-FIELD_X, FIELD_X), 0.04, rng.uniform(FIELD_SOUTH, FIELD_NORTH)]) for i in range(40)]
    weather = [particles("Leaves", (0, 4.5, 3), {
        "looping": True, "duration": 1, "rate": 5, "lifetime": [4.0, 6.0], "speed": [0.0, 0.1], "size": [0.1, 0.16],
        "color": "#d8a040", "color2": "#8ab04a", "gravity": [0.3, -0.45, 0.1], "shape": {"type": "box", "size": [24, 0.5, 16]},
        "colorOverLife": [[0, 1, 1, 1, 0], [0.1, 1, 1, 1, 1], [0.85, 1, 1, 1, 1], [1, 1, 1, 1, 0]], "maxParticles": 40,
        "space": "world", "blend": "alpha"}),
        particles("Fireflies", (0, 0.8, 2), {
            "looping": True, "duration": 1, "rate": 4, "lifetime": [1.5, 2.5], "speed": [0.05, 0.2], "size": [0.05, 0.09],
            "color": "#fff2a0", "color2": "#d8ff90", "shape": {"type": "box", "size": [22, 0.6, 15]},
            "colorOverLife": [[0, 1, 1, 1, 0], [0.5, 1, 1, 1, 1], [1, 1, 1, 1, 0]], "maxParticles": 16,
            "space": "world", "blend": "additive"})]
    return {"name": "FightMapForest",
            "roots": [sun("#ffe8c0", 0.8, "#7c8a9c", "#3e4a2c"), camera("#2e3a24"),
                      ground("#6f9a44", "#86a54c", ["#7f9e46", "#92b054", "#6a9040", "#9a8a5a"], rng, []),
                      part("Scenery", children=s + inner + [part("Flowers", children=flowers)]),
                      part("Weather", children=weather), team("#a59c90")],
            "inner": inner}


def ice():
    rng = random.Random(37)
    north, sides, south = frame_spots(rng, 28, 11, 12)
    north, sides, south = clear_of(north, [], 1.5), clear_of(sides, [], 1.5), clear_of(south, [], 1.3)
    s = []
    frozen = ("#3f6e6a", "#477872", "#50827a")
    for i, (x, z) in enumerate(north + sides):
        kind = rng.random()
        if kind < 0.5:
            s.append(at(fir(f"FrozenPine{i}", rng.uniform(1.0, 1.5), frozen, "#4e3a2a", snow="#f4f8fc"), (x, 0, z), rng.uniform(0, 90)))
        elif kind < 0.8:
            s.append(at(ice_rock(f"IceRock{i}", rng.uniform(0.9, 1.6), rng), (x, 0, z), rng.uniform(0, 360)))
        elif kind < 0.9:
            s.append(at(ice_crystal(f"Crystal{i}", rng.uniform(1.0, 1.6), rng), (x, 0, z), rng.uniform(0, 360)))
        else:
            s.append(at(snow_drift(f"Drift{i}", rng.uniform(1.5, 2.5)), (x, 0, z), rng.uniform(0, 180)))
    for i, (x, z) in enumerate(south):
        if i % 2:
            s.append(at(snow_drift(f"LowDrift{i}", rng.uniform(0.8, 1.3)), (x, 0, z), rng.uniform(0, 180)))
        else:
            s.append(at(ice_rock(f"Chunk{i}", rng.uniform(0.35, 0.5), rng), (x, 0, z), rng.uniform(0, 360)))
    inner = [at(frozen_pond("FrozenPond", 3.2, 2.0), (-5.2, 0.07, 3.4)), at(ice_rock("FieldIceRock", 1.1, rng), (5.0, 0, 3.0), 30),
             at(ice_crystal("FieldCrystal", 1.0, rng), (-3.2, 0, -4.6)), at(ice_rock("FieldChunk", 0.7, rng), (6.4, 0, -3.8))]
    weather = [particles("Snowfall", (0, 6, 2), {
        "looping": True, "duration": 1, "rate": 30, "lifetime": [4.0, 5.5], "speed": [0.0, 0.1], "size": [0.09, 0.15],
        "color": "#ffffff", "color2": "#dcecf8", "gravity": [0.25, -1.3, 0.0], "shape": {"type": "box", "size": [28, 0.5, 20]},
        "colorOverLife": [[0, 1, 1, 1, 0], [0.1, 1, 1, 1, 0.95], [0.9, 1, 1, 1, 0.95], [1, 1, 1, 1, 0]], "maxParticles": 150,
        "space": "world", "blend": "alpha"})]
    return {"name": "FightMapIceMap",
            "roots": [sun("#e8f0ff", 0.75, "#8a9ab0", "#4a5a6c", (55, -30, 0)), camera("#b4c6d8"),
                      ground("#b4c6d8", "#cad8e6", ["#bccde0", "#d8e4ef", "#aabed4"], rng, []),
                      part("Scenery", children=s + inner), part("Weather", children=weather), team("#9cc4dc")],
            "inner": inner}


def write_map(m):
    roots = m["roots"] + [spawn_places(), part("Pool", components=[{"type": "PoolManager"}]), *effects()]
    write_scene(m["name"], scene_with_roots(m["name"], roots))


def main():
    for m in (desert(), forest(), ice()):
        write_map(m)
    print("battle maps written")


if __name__ == "__main__":
    run(main)
