#!/usr/bin/env python3
"""Writes the village's building templates (Objects/Village/...) and the 3D part of the
village scene content/Scenes/City.json: the roots "Sun", "Ground", "Village", "Farm",
"Inhabitants", "CityHero_1" and "3DRenderer". Other roots of the scene (the interface,
the camera, the start-up object) are kept as they are."""
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import OBJECTS, run  # noqa: E402
from emberdeep_tools.enums import kinds  # noqa: E402
from emberdeep_tools.parts import blocked, part, box, cyl, cone, sphere, plane, extrusion, scene_with_roots, write, write_scene  # noqa: E402

MY_ROOTS = ["Sun", "Ground", "Village", "Farm", "Inhabitants", "CityHero_1", "3DRenderer"]


def t(template, name, pos, rot_y=0, scale=None):
    o = {"name": name, "template": template, "position": [round(pos[0], 3), round(pos[1], 3), round(pos[2], 3)]}
    if rot_y:
        o["rotation"] = [0, rot_y, 0]
    if scale:
        o["scale"] = [scale] * 3 if not isinstance(scale, list) else scale
    return o


def gable(width, height, depth, colour, material=None, overhang=0.25):
    w = width / 2 + overhang
    return part("Roof", extrusion([[-w, 0], [w, 0], [0, height]], depth + overhang * 2), colour, material=material,
                rot=[0, 90, 0] if False else None)


def house(name, w=3.0, d=2.6, h=1.9, wall="#efe2c6", roof="#b5483a", trim="#6e4a2c", chimney=True, door_side=-1):
    parts = [part("Walls", box([w, h, d], offset=[0, h / 2, 0]), wall),
             part("Base", box([w + 0.15, 0.2, d + 0.15], offset=[0, 0.1, 0]), "#9a9288"),
             part("Roof", extrusion([[-(d / 2 + 0.3), 0], [d / 2 + 0.3, 0], [0, 1.3]], w + 0.5), roof, pos=[0, h, 0],
                  rot=[0, 90, 0]),
             part("Beam", box([w + 0.05, 0.12, 0.08]), trim, pos=[0, h - 0.06, -d / 2 - 0.02]),
             part("CornerL", box([0.14, h, 0.14], offset=[0, h / 2, 0]), trim, pos=[-w / 2, 0, -d / 2]),
             part("CornerR", box([0.14, h, 0.14], offset=[0, h / 2, 0]), trim, pos=[w / 2, 0, -d / 2]),
             part("Door", box([0.62, 1.1, 0.08], offset=[0, 0.55, 0]), "#6e4424", pos=[0.0, 0.15, -d / 2 - 0.03]),
             part("DoorTop", cyl(0.31, 0.08, 8), "#6e4424", pos=[0, 1.25, -d / 2 - 0.03], rot=[90, 0, 0]),
             part("WindowL", box([0.42, 0.42, 0.06]), "#f6d27a", pos=[-w / 2 + 0.55, 1.15, -d / 2 - 0.03], material="Fire"),
             part("WindowR", box([0.42, 0.42, 0.06]), "#f6d27a", pos=[w / 2 - 0.55, 1.15, -d / 2 - 0.03], material="Fire"),
             part("ShutterL", box([0.14, 0.5, 0.05]), trim, pos=[-w / 2 + 0.27, 1.15, -d / 2 - 0.05]),
             part("ShutterR", box([0.14, 0.5, 0.05]), trim, pos=[w / 2 - 0.27, 1.15, -d / 2 - 0.05])]
    if chimney:
        parts.append(part("Chimney", box([0.34, 1.0, 0.34], offset=[0, 0.5, 0]), "#8a7e72", pos=[w / 2 - 0.6, h + 0.3, 0.3]))
    return part(name, shadow=(max(w, d) * 0.62, 0.4, [w / max(w, d), d / max(w, d)]), children=parts,
                components=[blocked(w + 0.2, d + 0.2)])


def stall(name, cloth="#c8503c", cloth2="#f0e4cc", goods=()):
    stripes = []
    for i in range(5):
        stripes.append(part(f"Stripe{i}", box([0.46, 0.06, 1.5]), cloth if i % 2 == 0 else cloth2, pos=[-0.92 + i * 0.46, 1.95, 0],
                            rot=[-14, 0, 0]))
    posts = [part(f"Post{i}", cyl(0.06, 2.0, 6, offset=[0, 1.0, 0]), "#6e4a2c", pos=[x, 0, z])
             for i, (x, z) in enumerate(((-1.1, -0.6), (1.1, -0.6), (-1.1, 0.6), (1.1, 0.6)))]
    counter = [part("Counter", box([2.3, 0.8, 0.6], offset=[0, 0.4, 0]), "#9a6a3c", pos=[0, 0, -0.55]),
               part("CounterTop", box([2.4, 0.08, 0.7]), "#6e4a2c", pos=[0, 0.84, -0.55])]
    return part(name, shadow=(1.3, 0.35, [1, 0.7]), children=[*posts, *counter, part("Awning", children=stripes), *goods],
                components=[blocked(2.4, 1.4)])


def tree(name, size=1.0, leaves="#5d9a3e", seed=0):
    rng = random.Random(seed)
    blobs = [part(f"Leaves{i}", sphere(0.75 * size * rng.uniform(0.8, 1.1), 7, 5), leaves if i % 2 == 0 else "#4f8a36",
                  pos=[rng.uniform(-0.35, 0.35) * size, (1.7 + rng.uniform(-0.2, 0.4)) * size, rng.uniform(-0.35, 0.35) * size])
             for i in range(3)]
    return part(name, shadow=(0.95 * size, 0.4), components=[blocked(0.5 * size, 0.5 * size)], children=[part("Trunk", cyl(0.14 * size, 1.4 * size, 6, top=0.1 * size,
                                                                               offset=[0, 0.7 * size, 0]), "#6e4a2c"), *blobs])


def pine(name, size=1.0):
    return part(name, shadow=(0.8 * size, 0.4), components=[blocked(0.5 * size, 0.5 * size)], children=[
        part("Trunk", cyl(0.12 * size, 0.8 * size, 6, offset=[0, 0.4 * size, 0]), "#5e3c22"),
        part("Low", cone(0.85 * size, 1.2 * size, 7), "#3f7a3a", pos=[0, 1.2 * size, 0]),
        part("Mid", cone(0.65 * size, 1.0 * size, 7), "#467f3c", pos=[0, 1.8 * size, 0]),
        part("Top", cone(0.42 * size, 0.8 * size, 7), "#4f8a40", pos=[0, 2.35 * size, 0])])


def fence(name, length=2.0):
    n = max(2, int(length / 0.5) + 1)
    posts = [part(f"Post{i}", box([0.1, 0.6, 0.1], offset=[0, 0.3, 0]), "#8a5e36", pos=[-length / 2 + i * length / (n - 1), 0, 0])
             for i in range(n)]
    rails = [part("RailLow", box([length, 0.07, 0.05]), "#9a6a3c", pos=[0, 0.22, 0]),
             part("RailHigh", box([length, 0.07, 0.05]), "#9a6a3c", pos=[0, 0.46, 0])]
    return part(name, children=posts + rails, components=[blocked(length + 0.1, 0.2)])


def barrel(name):
    return part(name, shadow=(0.35, 0.4), components=[blocked(0.6, 0.6)], children=[
        part("Body", cyl(0.28, 0.7, 8, offset=[0, 0.35, 0]), "#8a5a30"),
        part("HoopLow", cyl(0.29, 0.05, 8), "#4a4e56", pos=[0, 0.15, 0]),
        part("HoopHigh", cyl(0.29, 0.05, 8), "#4a4e56", pos=[0, 0.55, 0])])


def crate(name):
    return part(name, shadow=(0.4, 0.4), components=[blocked(0.6, 0.6)], children=[part("Box", box([0.55, 0.55, 0.55], offset=[0, 0.275, 0]), "#b08050"),
                                                   part("Band", box([0.57, 0.08, 0.57]), "#7a5030", pos=[0, 0.45, 0])])


def lamp(name):
    return part(name, shadow=(0.25, 0.35), components=[blocked(0.2, 0.2)], children=[
        part("Pole", cyl(0.05, 1.8, 6, offset=[0, 0.9, 0]), "#3a3e46"),
        part("Lantern", box([0.22, 0.28, 0.22]), "#ffd27a", pos=[0, 1.9, 0], material="Fire"),
        part("Cap", cone(0.2, 0.18, 4), "#3a3e46", pos=[0, 2.12, 0], rot=[0, 45, 0])])


def rock(name, size=1.0, seed=0):
    rng = random.Random(seed)
    return part(name, shadow=(0.5 * size, 0.35), components=[blocked(0.9 * size, 0.7 * size)], children=[
        part("Stone", sphere(0.45 * size, 6, 4), "#9a948a", scale=[1.0, 0.6, 0.8], pos=[0, 0.15 * size, 0],
             rot=[rng.uniform(-10, 10), rng.uniform(0, 90), 0])])


def well(name):
    return part(name, shadow=(1.0, 0.45), components=[blocked(1.7, 1.7)], children=[
        part("Ring", cyl(0.8, 0.7, 10, offset=[0, 0.35, 0]), "#a59c90"),
        part("Water", cyl(0.65, 0.05, 10), "#4f8ac8", pos=[0, 0.6, 0], material="Water"),
        part("PostL", box([0.12, 1.5, 0.12], offset=[0, 0.75, 0]), "#6e4a2c", pos=[-0.75, 0, 0]),
        part("PostR", box([0.12, 1.5, 0.12], offset=[0, 0.75, 0]), "#6e4a2c", pos=[0.75, 0, 0]),
        part("Roof", extrusion([[-0.7, 0], [0.7, 0], [0, 0.55]], 1.8), "#b5483a", pos=[0, 1.5, 0], rot=[0, 90, 0])])


def cauldron(name):
    # A tap on its collider opens the alchemy panel.
    return part(name, shadow=(0.75, 0.5), components=[
        blocked(1.1, 1.1), {"type": "BoxCollider", "center": [0, 0.65, 0], "size": [1.3, 1.3, 1.3]},
        {"type": "AlchemyCauldron"}], children=[
        part("Logs", box([0.9, 0.12, 0.2]), "#5e3c22", pos=[0, 0.06, 0], rot=[0, 35, 0]),
        part("Logs2", box([0.9, 0.12, 0.2]), "#5e3c22", pos=[0, 0.06, 0], rot=[0, -35, 0]),
        part("Flames", cone(0.3, 0.4, 6), "#ff8a30", pos=[0, 0.25, 0], material="Fire"),
        part("Pot", cyl(0.55, 0.7, 10, top=0.48, offset=[0, 0.35, 0]), "#2e2e34", pos=[0, 0.22, 0]),
        part("Rim", cyl(0.52, 0.08, 10), "#44444c", pos=[0, 0.96, 0]),
        part("Brew", cyl(0.45, 0.04, 10), "#60e080", pos=[0, 0.94, 0], material="Potion"),
        part("Bubble", sphere(0.08, 6, 3), "#a0ffb0", pos=[0.15, 0.98, 0.1], material="Potion")])


def anvil(name):
    profile = [[-0.5, 0], [0.38, 0], [0.38, 0.08], [0.58, 0.18], [0.3, 0.22], [0.25, 0.3], [-0.35, 0.3], [-0.42, 0.12]]
    # A tap on its collider opens the crafting panel.
    return part(name, shadow=(0.7, 0.5), components=[
        blocked(1.1, 0.8), {"type": "BoxCollider", "center": [0, 0.55, 0], "size": [1.3, 1.1, 1.0]},
        {"type": "CraftingAnvil"}], children=[
        part("Stump", cyl(0.38, 0.55, 8, offset=[0, 0.275, 0]), "#7a5030"),
        part("Iron", extrusion(profile, 0.3), "#4a4e56", pos=[0, 0.55, 0])])


def mine(name):
    """The old mine at the north end of the street: a rocky hill with a timbered entrance,
    rails running out of the dark to an ore cart, and a lantern. The button floating over the
    entrance (UI/MineBubble) opens the mine's panel (game component MineEntrance)."""
    rng = random.Random(7)
    stones = []
    for i, (x, y, z, r) in enumerate(((-1.9, 0.6, 0.5, 1.3), (1.9, 0.55, 0.4, 1.25), (-1.0, 1.5, 0.9, 1.2), (1.1, 1.45, 0.9, 1.2),
                                      (0.0, 2.1, 1.2, 1.25), (-2.8, 0.35, 1.1, 0.9), (2.8, 0.3, 1.0, 0.85), (0.0, 0.9, 1.6, 1.4))):
        stones.append(part(f"Rock{i}", sphere(r, 7, 5), rng.choice(["#8a847a", "#7a746c", "#958e82"]), pos=[x, y, z],
                           scale=[1.0, rng.uniform(0.75, 0.95), 0.9], rot=[rng.uniform(-8, 8), rng.uniform(0, 90), 0]))
    tufts = [part(f"Grass{i}", sphere(0.55, 6, 4), "#6f9a42", pos=[x, y, z], scale=[1, 0.45, 1])
             for i, (x, y, z) in enumerate(((-0.9, 2.55, 1.3), (0.8, 2.6, 1.4), (0.1, 3.05, 1.6)))]
    frame = [part("Shaft", box([1.5, 1.75, 0.5], offset=[0, 0.875, 0]), "#140e0a", pos=[0, 0, -0.35]),
             part("PostL", box([0.22, 2.0, 0.22], offset=[0, 1.0, 0]), "#5e3c22", pos=[-0.86, 0, -0.62]),
             part("PostR", box([0.22, 2.0, 0.22], offset=[0, 1.0, 0]), "#5e3c22", pos=[0.86, 0, -0.62]),
             part("Lintel", box([2.2, 0.26, 0.3]), "#6e4a2c", pos=[0, 2.05, -0.62]),
             part("Sign", box([1.1, 0.36, 0.06]), "#b08050", pos=[0, 2.42, -0.72], rot=[-8, 0, 0]),
             part("SignMark", box([0.5, 0.08, 0.02]), "#3a2a1e", pos=[0, 2.42, -0.76], rot=[-8, 0, 0])]
    rails = [part("RailL", box([0.06, 0.05, 2.4]), "#5a5e66", pos=[-0.36, 0.06, -1.3]),
             part("RailR", box([0.06, 0.05, 2.4]), "#5a5e66", pos=[0.36, 0.06, -1.3]),
             *[part(f"Sleeper{k}", box([1.0, 0.05, 0.16]), "#5e3c22", pos=[0, 0.025, -0.4 - k * 0.45]) for k in range(5)]]
    cart = part("Cart", pos=[0, 0.1, -1.9], rot=[0, 4, 0], components=[blocked(1.1, 0.8)], children=[
        part("Tub", box([0.9, 0.5, 0.6], offset=[0, 0.42, 0]), "#6a5a4a"),
        part("Rim", box([0.96, 0.07, 0.66]), "#3a3e46", pos=[0, 0.68, 0]),
        *[part(f"Wheel{k}", cyl(0.14, 0.06, 8), "#2e2e34", pos=[x, 0.14, z], rot=[0, 0, 90])
          for k, (x, z) in enumerate(((-0.47, -0.2), (0.47, -0.2), (-0.47, 0.2), (0.47, 0.2)))],
        part("Ore0", sphere(0.16, 6, 4), "#e8b830", pos=[-0.18, 0.72, 0.05], material="Gold"),
        part("Ore1", sphere(0.13, 6, 4), "#e8b830", pos=[0.16, 0.74, -0.08], material="Gold"),
        part("Ore2", sphere(0.15, 6, 4), "#7a746c", pos=[0.05, 0.72, 0.14])])
    lantern = part("Lantern", pos=[1.25, 0, -0.9], children=[
        part("Pole", cyl(0.05, 1.5, 6, offset=[0, 0.75, 0]), "#3a3e46"),
        part("Light", box([0.2, 0.26, 0.2]), "#ffd27a", pos=[0, 1.6, 0], material="Fire"),
        part("Cap", cone(0.18, 0.16, 4), "#3a3e46", pos=[0, 1.8, 0], rot=[0, 45, 0])])
    bubble = {"name": "Canvas", "template": "UI/MineBubble", "position": [0, 3.0, -0.9]}
    return part(name, shadow=(2.6, 0.4, [1, 0.6]), components=[blocked(6.0, 2.6, 0, 1.0), {"type": "MineEntrance"}],
                children=[*stones, *tufts, *frame, *rails, cart, lantern, bubble])


def plot(name, index):
    """One farm plot (game component FarmGround): the plant meshes are its only direct children
    with a mesh renderer ("MAIN" first, the big fruit fifth); the bed lies under "Bed", the
    highlight of a free plot under "Highlight" (raised by the "FarmFree" state), and the touch
    collider with the ripe marker under "Collider"."""
    plants = []
    for i in range(5):
        x, z = ((-0.35, -0.35), (0.35, -0.35), (-0.35, 0.35), (0.35, 0.35), (0, 0))[i]
        # The fifth mesh is the big fruit (pumpkins, dragon herb): it sits on the soil as it grows.
        mesh = dict(sphere(0.45, 7, 5), offset=[0, 0.42, 0]) if i == 4 else cone(0.22, 0.6, 6, offset=[0, 0.3, 0])
        plants.append(part("MAIN" if i == 0 else f"Plant{i}", mesh, "#ffffff", pos=[x, 0.12, z], material="PumpkinSeeds",
                           scale=0.1, active=True))
    bed = part("Bed", children=[part("Soil", box([1.45, 0.14, 1.45], offset=[0, 0.07, 0]), "#6e4a2c"),
                                *[part(f"Row{k}", box([1.3, 0.05, 0.16]), "#5a3a22", pos=[0, 0.15, -0.45 + k * 0.45]) for k in range(3)]])
    frame = [part(f"Edge{k}", box(size), "#ffe27a", pos=pos, material="Highlight") for k, (size, pos) in enumerate((
        ([1.55, 0.05, 0.07], [0, 0, -0.74]), ([1.55, 0.05, 0.07], [0, 0, 0.74]),
        ([0.07, 0.05, 1.55], [-0.74, 0, 0]), ([0.07, 0.05, 1.55], [0.74, 0, 0])))]
    highlight = part("Highlight", pos=[0, -0.3, 0], children=frame)
    ripe = part("ParticleEnd", pos=[0, 0.5, 0], components=[{
        "type": "ParticleSystem", "looping": True, "playOnAwake": False, "duration": 1, "rate": 6, "lifetime": [0.6, 1.0],
        "speed": [0.2, 0.5], "size": [0.08, 0.16], "color": "#fff2a0", "color2": "#ffffff", "gravity": [0, 0.3, 0],
        "shape": {"type": "circle", "radius": 0.45}, "sizeOverLife": [[0, 0.3], [0.3, 1], [1, 0]],
        "maxParticles": 16, "space": "local", "blend": "additive"}])
    collider = part("Collider", pos=[0, 0.1, 0], children=[ripe],
                    components=[{"type": "BoxCollider", "center": [0, 0.1, 0], "size": [1.5, 0.4, 1.5]}])
    return part(name, children=[bed, highlight, *plants, collider],
                components=[{"type": "Animator", "controller": "Farm"}, {"type": "FarmGround"}])


def ripple_ring(name, pos, period, phase, radius=0.5):
    """A ring of short bars on the water that spreads and fades (game component Ripple)."""
    bars = []
    n = 16
    for i in range(n):
        a = 2 * math.pi * i / n
        bars.append(part(f"Bar{i}", box([2 * math.pi * radius / n * 1.05, 0.01, 0.05]), "#d8ecf8",
                         pos=[radius * math.sin(a), 0, radius * math.cos(a)], rot=[0, math.degrees(a), 0],
                         material="Ripple"))
    return part(name, pos=pos, children=bars,
                components=[{"type": "Ripple", "period": period, "phase": phase, "from": 0.2, "to": 1.6, "alpha": 0.7}])


def pond_life():
    """Moving water: rings spreading from three places and glints on the surface."""
    rings = [ripple_ring("Ripple0", [-26.2, 0.06, 6.5], 3.2, 0.0), ripple_ring("Ripple1", [-28.0, 0.06, 5.4], 3.8, 0.45),
             ripple_ring("Ripple2", [-26.8, 0.06, 5.0], 2.9, 0.75)]
    glints = part("Glints", pos=[-27, 0.08, 6], scale=[1.3, 1, 0.9], components=[{
        "type": "ParticleSystem", "looping": True, "duration": 1, "rate": 7, "lifetime": [0.6, 1.3], "speed": [0.0, 0.05],
        "size": [0.06, 0.14], "color": "#ffffff", "color2": "#cfe8ff", "shape": {"type": "circle", "radius": 2.0},
        "sizeOverLife": [[0, 0.2], [0.4, 1], [1, 0.1]], "colorOverLife": [[0, 1, 1, 1, 0], [0.4, 1, 1, 1, 0.9], [1, 1, 1, 1, 0]],
        "maxParticles": 24, "space": "local", "blend": "additive"}])
    return part("PondLife", children=[*rings, glints])


def chimney_smoke(name, pos, strength):
    """A slow plume of smoke leaning with the wind."""
    return part(name, pos=list(pos), components=[{
        "type": "ParticleSystem", "looping": True, "duration": 1, "rate": 5 * strength, "lifetime": [2.6, 3.6],
        "speed": [0.25, 0.45], "size": [0.3 * strength + 0.1, 0.5 * strength + 0.1], "color": "#b8b0a6", "color2": "#8a847c",
        "gravity": [0.12, 0.1, 0.05], "drag": 0.4, "shape": {"type": "cone", "angle": 10, "radius": 0.12},
        "sizeOverLife": [[0, 0.5], [1, 2.2]], "colorOverLife": [[0, 1, 1, 1, 0], [0.15, 1, 1, 1, 0.85], [0.6, 1, 1, 1, 0.5], [1, 1, 1, 1, 0]],
        "maxParticles": 40, "space": "world", "blend": "alpha"}])


def write_templates():
    write("Village/HouseRed", house("HouseRed"))
    write("Village/HouseBlue", house("HouseBlue", 2.8, 2.4, 1.8, roof="#4f6f9a"))
    write("Village/HouseGreen", house("HouseGreen", 3.2, 2.6, 2.0, wall="#e8d8b8", roof="#5f8a4a"))
    write("Village/HouseThatch", house("HouseThatch", 2.6, 2.4, 1.7, wall="#d8c8a4", roof="#d0a656", chimney=False))
    write("Village/Warehouse", house("Warehouse", 4.2, 3.2, 2.4, wall="#c8a878", roof="#8a3a2e", trim="#5e3c22"))
    write("Village/Forge", house("Forge", 3.4, 2.8, 2.0, wall="#a59c90", roof="#5a5e66", trim="#3a2a1e"))
    write("Village/AlchemistHut", house("AlchemistHut", 2.8, 2.4, 1.8, wall="#e0d0f0", roof="#6a4a9a"))
    write("Village/StallRed", stall("StallRed", "#c8503c", goods=[barrel("Barrel")]))
    write("Village/StallGreen", stall("StallGreen", "#4f9a52", goods=[
        part("Sack", sphere(0.25, 6, 4), "#d8b878", pos=[-0.6, 1.0, -0.55]),
        part("Pumpkin", sphere(0.18, 7, 5), "#f0902c", pos=[0.1, 1.0, -0.55], scale=[1, 0.8, 1]),
        part("Pumpkin2", sphere(0.15, 7, 5), "#f0902c", pos=[0.55, 0.98, -0.5], scale=[1, 0.8, 1])]))
    write("Village/StallBlue", stall("StallBlue", "#3f6fb0", goods=[
        part("Chest", box([0.5, 0.32, 0.34]), "#8a5a30", pos=[0.4, 1.04, -0.55]),
        part("Gold", box([0.3, 0.1, 0.2]), "#e8b830", pos=[-0.4, 0.93, -0.55], material="Gold")]))
    write("Village/StallPurple", stall("StallPurple", "#7b4fa8", goods=[
        part("Bottle1", cyl(0.08, 0.26, 6), "#60e080", pos=[-0.5, 1.0, -0.55], material="Potion"),
        part("Bottle2", cyl(0.08, 0.26, 6), "#e04b3c", pos=[-0.2, 1.0, -0.55]),
        part("Bottle3", cyl(0.08, 0.26, 6), "#4f86e8", pos=[0.1, 1.0, -0.55])]))
    for i, (size, seed) in enumerate(((1.0, 1), (1.2, 2), (0.9, 3))):
        write(f"Village/Tree{i}", tree(f"Tree{i}", size, seed=seed))
    write("Village/Pine", pine("Pine"))
    write("Village/Fence", fence("Fence", 2.0))
    write("Village/Barrel", barrel("Barrel"))
    write("Village/Crate", crate("Crate"))
    write("Village/Lamp", lamp("Lamp"))
    write("Village/Rock", rock("Rock", 1.0, 5))
    write("Village/Well", well("Well"))
    write("Village/Cauldron", cauldron("Cauldron"))
    write("Village/Anvil", anvil("Anvil"))
    write("Village/FarmGround", plot("FarmGround", 0))
    write("Village/Mine", mine("Mine"))


def path_strip(name, a, b, width):
    (x0, z0), (x1, z1) = a, b
    length = math.hypot(x1 - x0, z1 - z0)
    ang = math.degrees(math.atan2(x1 - x0, z1 - z0))
    return part(name, box([width, 0.04, length]), "#c9a46c", pos=[(x0 + x1) / 2, 0.01, (z0 + z1) / 2], rot=[0, ang, 0])


def scene_roots():
    rng = random.Random(42)
    sun = part("Sun", rot=[52, -35, 0], components=[{"type": "DirectionalLight", "color": "#ffe6c0", "intensity": 0.8,
                                                      "skyColor": "#6c7484", "groundColor": "#4e3e30"}])
    ground = part("Ground", children=[
        part("Grass", plane([90, 70]), "#86a54c", pos=[-10, 0, 0]),
        *[part(f"Patch{i}", cyl(rng.uniform(1.5, 3.5), 0.02, 9), rng.choice(["#7f9e46", "#92b054", "#789a44"]),
               pos=[rng.uniform(-30, 8), 0.005, rng.uniform(-14, 14)]) for i in range(26)],
        path_strip("MainStreet", (-27, -1.6), (6, -1.6), 2.4),
        path_strip("NorthStreet", (-8, -14), (-8, 11), 2.0),
        path_strip("FarmLane", (-15.1, -1.6), (-15.1, -3.6), 1.4),
        path_strip("SeedLane", (-20, -1.6), (-20, -4.2), 1.4),
        path_strip("ForgeLane", (-8, 6.4), (-11, 6.4), 1.6),
        path_strip("AlchemyLane", (-12.8, -1.6), (-14.2, 0.4), 1.4),
        path_strip("HeroLane", (-6.8, -1.6), (-3.6, -0.4), 1.4),
        path_strip("BankLane", (-19.5, -1.6), (-19.5, 1.5), 1.4),
        part("Plaza", cyl(3.0, 0.045, 12), "#c9a46c", pos=[-8, 0.012, -1.6]),
        part("Pond", cyl(2.2, 0.05, 12), "#4f8ac8", pos=[-27, 0.02, 6], material="Water", scale=[1.4, 1, 1])],
        components=[{"type": "NavMeshSurface", "agentRadius": 0.3, "boxes": [
            {"center": [-11, -0.1, 0], "size": [42, 0.2, 30]},
            {"center": [-27, 0.5, 6], "size": [6.4, 1, 4.6], "blocked": True},      # the pond
            {"center": [-15.1, 0.5, -5.5], "size": [5.8, 1, 3.6], "blocked": True},  # the fenced farm
            {"center": [-3, 0.5, 0], "size": [2.4, 1, 2.4], "blocked": True}]}])      # the hero's platform

    v = []
    houses = [("HouseRed", (-24.5, 4.5), 10), ("HouseBlue", (-25.5, -5.5), -15), ("HouseGreen", (1.5, 4.0), -8),
              ("HouseThatch", (2.5, -5.5), 12), ("HouseRed", (-2.0, 7.5), 5), ("HouseThatch", (-14.0, 9.5), -6),
              ("HouseBlue", (-4.0, -7.5), 3), ("HouseGreen", (-22.0, 9.5), 0), ("HouseRed", (5.5, 0.5), 90)]
    for i, (tpl, (x, z), ry) in enumerate(houses):
        v.append(t("Village/" + tpl, f"House{i}", (x, 0, z), ry))
    v += [t("Village/Warehouse", "Warehouse", (-19.5, 0, 3.6)), t("Village/Forge", "Forge", (-10.8, 0, 9.6)),
          t("Village/AlchemistHut", "AlchemistHut", (-14.8, 0, 3.4)),
          t("Village/StallGreen", "SeedStall", (-20.3, 0, -4.6)), t("Village/StallBlue", "ItemStall", (-5.0, 0, 3.9)),
          t("Village/StallRed", "CraftStall", (-8.9, 0, 8.3), scale=0.8), t("Village/StallPurple", "AlchemyStall", (-12.6, 0, 1.7)),
          t("Village/Well", "Well", (-8, 0, -1.6)), t("Village/Cauldron", "Cauldron", (-15.5, 0, 0.9)),
          t("Village/Anvil", "Anvil", (-10.5, 0, 7.2)), t("Village/Mine", "Mine", (-8, 0, 12.6))]
    trees = [(-28, -10), (-26, -12), (-18, -10.5), (-11, -11), (-6, -12), (0, -11), (4, -9), (7, -4), (8, 4), (6, 9),
             (1, 11), (-6, 11.5), (-17, 12), (-26, 12), (-29, 1), (-29, -4), (-12.5, -8.6), (-23, -1), (-3, 3.6), (-17, 6.5)]
    for i, (x, z) in enumerate(trees):
        if i % 3 == 0:
            v.append(t("Village/Pine", f"Pine{i}", (x, 0, z), rng.uniform(0, 90), rng.uniform(0.9, 1.3)))
        else:
            v.append(t(f"Village/Tree{i % 3}", f"Tree{i}", (x, 0, z), rng.uniform(0, 360), rng.uniform(0.85, 1.2)))
    for i, (x, z) in enumerate(((-17, -0.4), (-11.5, -0.4), (-4.5, -0.4), (-11.5, -2.9), (-17.5, -2.9), (-1, -2.9))):
        v.append(t("Village/Lamp", f"Lamp{i}", (x, 0, z)))
    props = [("Barrel", (-21.6, -4.0)), ("Crate", (-21.8, -5.0)), ("Barrel", (-4.0, 5.0)), ("Crate", (-6.3, 4.6)),
             ("Crate", (-17.2, 2.2)), ("Barrel", (-21.6, 2.0)), ("Barrel", (-12.2, 8.4)), ("Crate", (-13.5, 2.0)),
             ("Rock", (-2.0, -4.0)), ("Rock", (-24.0, -7.5)), ("Rock", (3.5, 2.0)), ("Rock", (-11.0, 4.5))]
    for i, (tpl, (x, z)) in enumerate(props):
        v.append(t("Village/" + tpl, f"{tpl}{i}", (x, 0, z), rng.uniform(0, 90)))
    v += [pond_life(), chimney_smoke("ForgeSmoke", (-9.7, 3.35, 9.9), 1.0), chimney_smoke("HouseSmoke", (-23.56, 3.25, 4.64), 0.6)]
    village = part("Village", children=v)

    # The farm: six plots in two rows around (-15.1, -5.5), fenced.
    plots = []
    k = 0
    for row, z in enumerate((-4.75, -6.25)):
        for col, x in enumerate((-16.8, -15.1, -13.4)):
            plots.append(t("Village/FarmGround", f"FarmGround{k}", (x - (-15.1), 0, z - (-5.5))))
            k += 1
    fences = [t("Village/Fence", "FenceN1", (-1.85, 0, 1.75)), t("Village/Fence", "FenceN2", (1.85, 0, 1.75)),
              t("Village/Fence", "FenceS1", (-1.85, 0, -1.75)), t("Village/Fence", "FenceS2", (1.85, 0, -1.75)),
              t("Village/Fence", "FenceW", (-2.85, 0, 0), 90, [1.75, 1, 1]), t("Village/Fence", "FenceE", (2.85, 0, 0), 90, [1.75, 1, 1])]
    farm = part("Farm", pos=[-15.1, 0, -5.5], children=[part("Pivot"), part("TutorialFarmPivot"), *plots, *fences],
                components=[{"type": "Farm"}])

    # The walker offers nothing, so he carries no talk button.
    people = part("Inhabitants", children=[o if o["name"] == "Character4" else with_bar(o) for o in [
        t("Dwarf/ItemTrader", "Character1", (-5.0, 0, 3.0), 180),
        t("Dwarf/Alchemist", "Character2", (-14.0, 0, 0.9), 200),
        t("Dwarf/Farmer", "Character3", (-20.0, 0, -5.4), 180),
        dict(t("Dwarf/Walker", "Character4", (-9.5, 0, -3.2), 150), components=[{"type": "FriendlyNPC", "Canvas": False}]),
        t("Dwarf/Banker", "Character5", (-19.5, 0, 1.5), 180),
        t("Dwarf/Blacksmith", "Character6", (-9.6, 0, 5.6), 200)]])

    # The active hero's figure stands under "HeroPlace" (the first child, which TeamHandler
    # takes), on the platform and facing the camera.
    hero_place = part("CityHero_1", pos=[-3, 0, 0], components=[{"type": "TeamHandler"}], children=[
        part("HeroPlace", pos=[0, 0.16, 0], rot=[0, 180, 0]),
        part("Platform", cyl(1.1, 0.16, 12), "#a59c90", pos=[0, 0.08, 0]),
        part("Rim", cyl(1.2, 0.08, 12), "#8a8278", pos=[0, 0.04, 0]),
        part("BannerPoleL", cyl(0.04, 2.2, 6, offset=[0, 1.1, 0]), "#5e3c22", pos=[-1.2, 0, 0.6]),
        part("BannerL", box([0.5, 0.8, 0.03]), "#b03a2e", pos=[-0.95, 1.7, 0.6]),
        part("BannerPoleR", cyl(0.04, 2.2, 6, offset=[0, 1.1, 0]), "#5e3c22", pos=[1.2, 0, 0.6]),
        part("BannerR", box([0.5, 0.8, 0.03]), "#b03a2e", pos=[0.95, 1.7, 0.6])])

    # Portrait stage, far below the village: one camera per hero renders its figure into
    # "RenderTextures/<hero>" (the heroes' own figures are placed there by the game).
    stages = []
    for i, name in enumerate(kinds("HeroType")):
        stages.append(part(name, pos=[i * 10, 0, 0], children=[
            part("Figure", children=[{"name": "Hero", "template": "Hero/" + name}], rot=[0, 180, 0]),
            part("Camera", pos=[0, 1.9, -2.2], rot=[22, 0, 0], components=[
                {"type": "Camera", "orthographic": True, "orthographicSize": 0.85, "isMain": False, "nearClip": 0.1,
                 "farClip": 20, "background": [0, 0, 0, 0]},
                {"type": "RenderTarget", "texture": "RenderTextures/" + name, "width": 256, "height": 256}])]))
    renderer3d = part("3DRenderer", pos=[0, -200, 0], children=stages)
    return [sun, ground, village, farm, people, hero_place, renderer3d]


def with_bar(inhabitant):
    """The floating bar with the talk button (child "Canvas", UI/CharacterCanvas) above an
    inhabitant's head, measured on the dwarf's template."""
    from make_characters import mesh_top
    figure = json.loads((OBJECTS / (inhabitant["template"] + ".json")).read_text(encoding="utf-8"))
    inhabitant["children"] = [{"name": "Canvas", "template": "UI/CharacterCanvas",
                               "components": [{"type": "CharacterBar", "CanvasY": round(mesh_top(figure) + 0.3, 2)}]}]
    return inhabitant


def write_city():
    scene = scene_with_roots("City", scene_roots())
    # The village camera: tilted 45 degrees, looking north; ortho views may reach behind it.
    for o in scene["objects"]:
        if o.get("name") == "Main Camera":
            for c in o.get("components", []):
                if c.get("type") == "Camera":
                    c.update({"nearClip": -30, "farClip": 200, "background": "#2c241c"})
    write_scene("City", scene)


def main():
    write_templates()
    write_city()
    print("village written")


if __name__ == "__main__":
    run(main)
