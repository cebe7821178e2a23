#!/usr/bin/env python3
"""Writes the character templates: the village dwarves (Objects/Dwarf/...), the five heroes
(Objects/Hero/<HeroType>) and the enemies (Objects/Enemy/<EnemyType>). Every humanoid has
the part tree the animator poses:
    Model -> Hips -> Torso -> Head, ArmL, ArmR -> HandR -> Weapon; Hips -> LegL, LegR
Creatures that are not humanoid use a subset (and extra parts of their own)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import run  # noqa: E402
from emberdeep_tools.parts import part, box, cyl, cone, sphere, extrusion, write  # noqa: E402

SKIN = "#e9b48c"


def weapon_mesh(kind, colour="#c8ccd4", accent="#8a5a30"):
    """Children of the "Weapon" part for a weapon kind; the grip is at the hand."""
    if kind == "axe":
        return [part("Haft", cyl(0.035, 0.9, 6, offset=[0, 0.3, 0]), accent),
                part("Blade", extrusion([[0, -0.16], [0.24, -0.22], [0.26, 0.2], [0, 0.14]], 0.05), colour, pos=[0.03, 0.62, 0])]
    if kind == "hammer":
        return [part("Haft", cyl(0.035, 0.85, 6, offset=[0, 0.3, 0]), accent),
                part("Head", box([0.34, 0.2, 0.2]), colour, pos=[0, 0.72, 0])]
    if kind == "sword":
        return [part("Grip", cyl(0.03, 0.18, 6), accent),
                part("Guard", box([0.26, 0.05, 0.07]), "#d8b040", pos=[0, 0.1, 0]),
                part("Blade", extrusion([[-0.045, 0], [0.045, 0], [0.045, 0.62], [0, 0.72], [-0.045, 0.62]], 0.025), colour,
                     pos=[0, 0.12, 0])]
    if kind == "dagger":
        return [part("Grip", cyl(0.025, 0.12, 6), accent),
                part("Blade", extrusion([[-0.035, 0], [0.035, 0], [0, 0.34]], 0.02), colour, pos=[0, 0.07, 0])]
    if kind == "staff":
        return [part("Pole", cyl(0.03, 1.25, 6, offset=[0, 0.35, 0]), accent),
                part("Gem", sphere(0.09, 6, 4), colour, pos=[0, 1.02, 0])]
    if kind == "scythe":
        return [part("Pole", cyl(0.03, 1.4, 6, offset=[0, 0.4, 0]), "#3a2a20"),
                part("Blade", extrusion([[0, 0], [0.55, 0.12], [0.05, 0.1]], 0.02), "#b8bcc8", pos=[0, 1.05, 0])]
    if kind == "bow":
        return [part("Bow", extrusion([[0, -0.45], [0.12, -0.3], [0.16, 0], [0.12, 0.3], [0, 0.45], [0.07, 0.3], [0.1, 0],
                                       [0.07, -0.3]], 0.04), accent, pos=[0, 0.1, 0], rot=[0, 90, 0])]
    if kind == "club":
        return [part("Club", cyl(0.05, 0.7, 6, top=0.11, offset=[0, 0.3, 0]), accent)]
    return []


def humanoid(name, height=1.0, width=1.0, tunic="#a04030", legs="#5a4030", boots="#3a2616", skin=SKIN, head_extras=(),
             torso_extras=(), weapon=None, weapon_colour="#c8ccd4", beard=None, arm_colour=None, shadow=0.45, scale=1.0,
             head_size=1.0, ears=None, robe=False):
    """A stout figure about 1.3 units tall (dwarf proportions); height and width scale it."""
    h, w = height, width
    arm_colour = arm_colour or tunic
    leg_len = 0.42 * h
    hips_y = leg_len + 0.08
    head = [part("Face", sphere(0.2 * head_size, 8, 6), skin, pos=[0, 0.17 * head_size, 0]),
            part("Nose", sphere(0.05 * head_size, 6, 4), "#d8977a", pos=[0, 0.15 * head_size, 0.19 * head_size]),
            part("EyeL", sphere(0.025, 5, 3), "#1c1410", pos=[-0.07 * head_size, 0.22 * head_size, 0.17 * head_size]),
            part("EyeR", sphere(0.025, 5, 3), "#1c1410", pos=[0.07 * head_size, 0.22 * head_size, 0.17 * head_size])]
    if beard:
        head.append(part("Beard", cone(0.17 * head_size, 0.36 * head_size, 7), beard, pos=[0, 0.02 * head_size, 0.1 * head_size],
                         rot=[180 + 15, 0, 0]))
    if ears:
        for side in (-1, 1):
            head.append(part("Ear" + ("L" if side < 0 else "R"), cone(0.06, 0.26, 4), ears,
                             pos=[side * 0.2 * head_size, 0.2 * head_size, 0], rot=[0, 0, -side * 75]))
    head.extend(head_extras)
    weapon_parts = weapon_mesh(weapon, weapon_colour) if weapon else []
    torso_mesh = cyl(0.27 * w, 0.5 * h, 8, top=0.22 * w, offset=[0, 0.25 * h, 0])
    torso_children = [
        part("Head", pos=[0, 0.52 * h, 0], children=head),
        part("ArmL", box([0.13 * w, 0.42 * h, 0.14], offset=[0, -0.19 * h, 0]), arm_colour, pos=[-0.31 * w, 0.45 * h, 0],
             rot=[0, 0, -8], children=[part("HandL", sphere(0.075, 6, 4), skin, pos=[0, -0.43 * h, 0])]),
        part("ArmR", box([0.13 * w, 0.42 * h, 0.14], offset=[0, -0.19 * h, 0]), arm_colour, pos=[0.31 * w, 0.45 * h, 0],
             rot=[0, 0, 8], children=[
                 part("HandR", sphere(0.075, 6, 4), skin, pos=[0, -0.43 * h, 0], children=[
                     part("Weapon", pos=[0, 0, 0.04], rot=[20, 0, 0], children=weapon_parts)])]),
        part("Belt", cyl(0.275 * w, 0.07, 8), "#3a2616", pos=[0, 0.04, 0]),
        *torso_extras,
    ]
    legs_parts = []
    for side, nm in ((-1, "LegL"), (1, "LegR")):
        legs_parts.append(part(nm, box([0.16 * w, leg_len, 0.17], offset=[0, -leg_len / 2, 0]), legs, pos=[side * 0.12 * w, 0, 0],
                               children=[part("Boot", box([0.18 * w, 0.12, 0.26], offset=[0, 0.06, 0.04]), boots, pos=[0, -leg_len, 0])]))
    if robe:
        legs_parts.append(part("Robe", cyl(0.3 * w, leg_len + 0.05, 8, top=0.25 * w, offset=[0, -leg_len / 2 + 0.02, 0]), tunic))
    hips = part("Hips", pos=[0, hips_y, 0], children=[part("Torso", torso_mesh, tunic, pos=[0, 0.02, 0], children=torso_children),
                                                     *legs_parts])
    return part(name, scale=scale, shadow=(0.45 * w * scale, shadow), children=[part("Model", children=[hips])])


def helmet(colour="#9aa0a8", horns=False, crest=None):
    out = [part("Helmet", sphere(0.215, 8, 4, offset=[0, 0.22, 0]), colour, scale=[1, 0.75, 1]),
           part("Rim", cyl(0.23, 0.05, 8), colour, pos=[0, 0.2, 0])]
    if horns:
        for side in (-1, 1):
            out.append(part("Horn" + ("L" if side < 0 else "R"), cone(0.05, 0.28, 5), "#eadfc6", pos=[side * 0.22, 0.3, 0],
                            rot=[0, 0, -side * 55]))
    if crest:
        out.append(part("Crest", box([0.05, 0.14, 0.3]), crest, pos=[0, 0.42, 0]))
    return out


def hat(colour, height=0.5, brim=True):
    out = [part("HatTop", cone(0.2, height, 8), colour, pos=[0, 0.3 + height / 2, 0], rot=[-10, 0, 0])]
    if brim:
        out.append(part("HatBrim", cyl(0.33, 0.04, 10), colour, pos=[0, 0.3, 0]))
    return out


def hood(colour):
    return [part("Hood", sphere(0.24, 8, 5, offset=[0, 0.2, -0.03]), colour, scale=[1, 1.05, 1.05]),
            part("HoodTip", cone(0.12, 0.25, 6), colour, pos=[0, 0.42, -0.12], rot=[-50, 0, 0])]


def cap(colour):
    return [part("Cap", sphere(0.215, 8, 3, offset=[0, 0.24, 0]), colour, scale=[1, 0.8, 1])]


def shield(colour, emblem="#e8c040"):
    return part("Shield", cyl(0.2, 0.05, 10), colour, pos=[0, -0.3, 0.1], rot=[90, 0, 0],
                children=[part("Boss", sphere(0.07, 6, 3), emblem, pos=[0, 0.03, 0])])


def pauldrons(colour):
    return [part("PauldronL", sphere(0.12, 6, 4), colour, pos=[-0.3, 0.47, 0]),
            part("PauldronR", sphere(0.12, 6, 4), colour, pos=[0.3, 0.47, 0])]


# ------------------------------------------------------------------ the village dwarves

DWARVES = {
    # name: tunic, beard, headwear, weapon
    "Dwarf/ItemTrader": dict(tunic="#3f6fb0", beard="#d8d0c0", head_extras=cap("#b03a2e")),
    "Dwarf/Alchemist": dict(tunic="#7b4fa8", beard="#9a9a9a", head_extras=hat("#5a3a88", 0.45), robe=True),
    "Dwarf/Farmer": dict(tunic="#5f8a3a", beard="#c8782e", legs="#6a5038", head_extras=hat("#d8b060", 0.18)),
    "Dwarf/Walker": dict(tunic="#c08a3e", beard="#6a3a1e", head_extras=cap("#4a6a3a")),
    "Dwarf/Banker": dict(tunic="#2e5a4a", beard="#f0f0f0", head_extras=hat("#1e2a38", 0.22, brim=True),
                          torso_extras=[part("Chain", cyl(0.23, 0.03, 8), "#e8b830", pos=[0, 0.42, 0])]),
    "Dwarf/Blacksmith": dict(tunic="#5a4636", beard="#2a1a10", arm_colour=SKIN, weapon="hammer", weapon_colour="#5a5e66",
                              torso_extras=[part("Apron", box([0.36, 0.5, 0.05], offset=[0, 0.2, 0]), "#3a2a1e",
                                                 pos=[0, 0.0, 0.23])]),
}

HEROES = {
    "Falgrim": dict(tunic="#a83a2a", beard="#d0722a", weapon="axe", head_extras=helmet("#9aa0a8", horns=True),
                    torso_extras=pauldrons("#8a9098")),
    "Belilo": dict(tunic="#3f6a3a", beard="#4a2a18", weapon="dagger", head_extras=hood("#2e4a2a"), legs="#3a2e22"),
    "Talven": dict(tunic="#3f6fb8", beard="#e8e8f0", weapon="staff", weapon_colour="#7fe3ff", head_extras=hat("#2e4f90", 0.55),
                   robe=True),
    "Agammer": dict(tunic="#b0402a", beard="#7a2a1a", weapon="staff", weapon_colour="#ffb040", head_extras=hat("#7a2418", 0.55),
                    robe=True),
    "Durak": dict(tunic="#d8b040", beard="#b8b8b8", weapon="hammer", weapon_colour="#e8d070", arm_colour="#c8ccd4",
                  head_extras=helmet("#e8c850", crest="#c03030"), torso_extras=pauldrons("#e8c850"), legs="#8a9098"),
}


def glow_ps(colour, colour2, **kw):
    p = {"type": "ParticleSystem", "space": "world", "blend": "alpha", "colorOverLife": [[0, 1, 1, 1, 1], [0.6, 1, 1, 1, 0.8],
                                                                                         [1, 1, 1, 1, 0]], "color": colour,
         "color2": colour2}
    p.update(kw)
    return p


def skill_parts(name):
    """What the heroes' skills look up on the hero: where missiles and areas start, the
    rogue's whirl of blades (shown while it lasts) and the glow of a heal (every hero can be
    healed)."""
    parts = [part("GodHealEffect", pos=[0, 0.1, 0], components=[glow_ps(
        "#18c83a", "#b8f030", looping=False, playOnAwake=False, duration=1.2, rate=30, bursts=[[0, 26]],
        lifetime=[0.8, 1.2], speed=[0.6, 1.3], size=[0.12, 0.22], shape={"type": "circle", "radius": 0.55},
        gravity=[0, 1.4, 0], sizeOverLife=[[0, 0.4], [0.5, 1], [1, 0]], maxParticles=60)])]
    if name == "Belilo":
        parts.append(part("MultipleEffect", active=False, pos=[0, 0.5, 0], components=[glow_ps(
            "#1e48c8", "#9ab8ff", looping=True, duration=1, rate=260, lifetime=[0.22, 0.35], speed=[3.5, 5.0],
            size=[0.14, 0.26], shape={"type": "circle", "radius": 0.3}, drag=2, sizeOverLife=[[0, 1], [1, 0.3]],
            maxParticles=100)], children=[part("Dust", components=[glow_ps(
                "#d8c8a8", "#8a7a60", blend="alpha", looping=True, duration=1, rate=25, lifetime=[0.4, 0.7],
                speed=[1.0, 2.0], size=[0.2, 0.35], shape={"type": "circle", "radius": 0.9},
                sizeOverLife=[[0, 0.5], [1, 1.4]], maxParticles=24)])]))
    if name == "Talven":
        parts += [part("FrostboltPivot", pos=[0.25, 0.95, 0.45]), part("FrostAreaPivot", pos=[0, 0.05, 0])]
    if name == "Agammer":
        parts += [part("FireBallPivot", pos=[0.25, 0.95, 0.45]), part("FireWavePivot", pos=[0, 0.05, 0]),
                  part("MeteorStrikePivot", pos=[0, 6.5, -1.5])]
    return parts


def enemy_humanoid(kind, **kw):
    return humanoid(kind, **kw)


def quadruped(name, body="#8a7a50", head_col=None, size=1.0, tusks=None, legs_col=None):
    head_col = head_col or body
    legs_col = legs_col or body
    s = size
    legs = []
    for nm, x, z in (("LegL", -0.2, -0.3), ("LegR", 0.2, -0.3), ("ArmL", -0.2, 0.3), ("ArmR", 0.2, 0.3)):
        legs.append(part(nm, box([0.14, 0.35, 0.14], offset=[0, -0.17, 0]), legs_col, pos=[x * s, 0, z * s]))
    head = [part("Snout", box([0.22, 0.18, 0.25]), head_col, pos=[0, -0.05, 0.25]),
            part("EyeL", sphere(0.03, 5, 3), "#f0d040", pos=[-0.1, 0.08, 0.12]),
            part("EyeR", sphere(0.03, 5, 3), "#f0d040", pos=[0.1, 0.08, 0.12])]
    if tusks:
        for side in (-1, 1):
            head.append(part("Tusk", cone(0.03, 0.18, 4), tusks, pos=[side * 0.1, -0.1, 0.35], rot=[-60, 0, 0]))
    torso = part("Torso", box([0.5, 0.42, 0.8]), body, pos=[0, 0.12, 0],
                 children=[part("Head", box([0.36, 0.34, 0.34]), head_col, pos=[0, 0.12, 0.5], children=head),
                           part("Mane", box([0.2, 0.12, 0.6]), "#4a3a28", pos=[0, 0.25, 0])])
    return part(name, scale=s, shadow=(0.6 * s, 0.45, [0.8, 1.1]),
                children=[part("Model", children=[part("Hips", pos=[0, 0.38, 0], children=[torso, *legs])])])


def spider(name, body="#5a3a6a", size=1.0):
    legs = []
    for i in range(4):
        for side in (-1, 1):
            nm = ("LegL" if side < 0 else "LegR") if i == 1 else f"Leg{'L' if side < 0 else 'R'}{i}"
            legs.append(part(nm, box([0.5, 0.05, 0.05], offset=[side * 0.25, 0, 0]), body, pos=[side * 0.12, 0, -0.15 + i * 0.12],
                             rot=[0, side * (30 - i * 20), side * -25]))
    torso = part("Torso", sphere(0.3, 8, 5), body, pos=[0, 0.05, -0.25], scale=[1, 0.8, 1.2],
                 children=[part("Head", sphere(0.16, 6, 4), body, pos=[0, 0, 0.38], children=[
                     part("EyeL", sphere(0.04, 5, 3), "#e03030", pos=[-0.06, 0.06, 0.13]),
                     part("EyeR", sphere(0.04, 5, 3), "#e03030", pos=[0.06, 0.06, 0.13])])])
    return part(name, scale=size, shadow=(0.6 * size, 0.45),
                children=[part("Model", children=[part("Hips", pos=[0, 0.3, 0], children=[torso, *legs])])])


def golem(name, colour, glow, size=1.6):
    return humanoid(name, height=1.2, width=1.5, tunic=colour, legs=colour, boots=colour, skin=colour, arm_colour=colour,
                    head_extras=[part("Glow", sphere(0.08, 6, 3), glow, pos=[0, 0.22, 0.16], material="Fire")], scale=size,
                    head_size=1.1)


def dragon(name, body, belly, size=2.2):
    wing = lambda side: part("ArmL" if side < 0 else "ArmR", extrusion([[0, 0], [side * 1.1, 0.4], [side * 1.2, -0.2],
                                                                          [side * 0.6, -0.35]], 0.04), body,
                             pos=[side * 0.25, 0.35, 0], rot=[90, 0, 0])
    head = [part("Jaw", box([0.26, 0.1, 0.4]), belly, pos=[0, -0.1, 0.25]),
            part("HornL", cone(0.05, 0.3, 5), "#eadfc6", pos=[-0.12, 0.16, -0.08], rot=[-60, 0, 0]),
            part("HornR", cone(0.05, 0.3, 5), "#eadfc6", pos=[0.12, 0.16, -0.08], rot=[-60, 0, 0]),
            part("EyeL", sphere(0.04, 5, 3), "#ffe040", pos=[-0.12, 0.08, 0.15], material="Fire"),
            part("EyeR", sphere(0.04, 5, 3), "#ffe040", pos=[0.12, 0.08, 0.15], material="Fire")]
    torso = part("Torso", sphere(0.45, 8, 6), body, pos=[0, 0.1, 0], scale=[0.9, 0.8, 1.4], children=[
        part("Neck", cyl(0.15, 0.6, 6), body, pos=[0, 0.35, 0.55], rot=[40, 0, 0], children=[
            part("Head", box([0.34, 0.26, 0.5]), body, pos=[0, 0.35, 0.1], rot=[-40, 0, 0], children=head)]),
        part("Tail", cone(0.18, 1.1, 6), body, pos=[0, -0.05, -0.9], rot=[-100, 0, 0]),
        wing(-1), wing(1)])
    legs = [part(nm, box([0.18, 0.4, 0.2], offset=[0, -0.2, 0]), body, pos=[x, 0, z])
            for nm, x, z in (("LegL", -0.3, -0.25), ("LegR", 0.3, -0.25), ("FootL", -0.3, 0.3), ("FootR", 0.3, 0.3))]
    return part(name, scale=size, shadow=(0.8 * size, 0.5),
                children=[part("Model", children=[part("Hips", pos=[0, 0.45, 0], children=[torso, *legs])])])


ENEMIES = {
    "Goblin": lambda: humanoid("Goblin", 0.85, 0.8, tunic="#6a5030", skin="#8ac04a", ears="#8ac04a", weapon="dagger",
                               legs="#4a3a24"),
    "BlackGoblin": lambda: humanoid("BlackGoblin", 0.9, 0.85, tunic="#2a2a30", skin="#5a6a58", ears="#5a6a58", weapon="sword",
                                    legs="#1e1e22"),
    "Plague": lambda: quadruped("Plague", "#8a8a4a", "#7a7a40", 1.2, tusks="#eadfc6"),
    "Skeleton": lambda: humanoid("Skeleton", 1.05, 0.7, tunic="#e8e0cc", skin="#eeeadb", legs="#e0d8c4", boots="#d0c8b4",
                                 weapon="sword", weapon_colour="#9a9ea8"),
    "SkeletonMage": lambda: humanoid("SkeletonMage", 1.05, 0.75, tunic="#4a2a6a", skin="#eeeadb", weapon="staff",
                                     weapon_colour="#b080ff", head_extras=hood("#3a2050"), robe=True),
    "Death": lambda: humanoid("Death", 1.3, 0.9, tunic="#1e1a22", skin="#d8d4c8", weapon="scythe", head_extras=hood("#141018"),
                              robe=True, scale=1.2),
    "OrcScout": lambda: humanoid("OrcScout", 1.15, 1.0, tunic="#6a5a3a", skin="#6a9a40", weapon="dagger", ears="#6a9a40",
                                 scale=1.1),
    "OrcWarrior": lambda: humanoid("OrcWarrior", 1.2, 1.2, tunic="#5a4a3a", skin="#5a8a38", weapon="axe", ears="#5a8a38",
                                   torso_extras=pauldrons("#6a6e76"), scale=1.2),
    "OrcHunter": lambda: humanoid("OrcHunter", 1.15, 1.0, tunic="#4a5a2a", skin="#6a9a40", weapon="bow", ears="#6a9a40", scale=1.1),
    "OrcShaman": lambda: humanoid("OrcShaman", 1.1, 1.0, tunic="#7a4a2a", skin="#6a9a40", weapon="staff", weapon_colour="#60e080",
                                  ears="#6a9a40", head_extras=hood("#5a3a1e"), robe=True, scale=1.1),
    "Spider": lambda: spider("Spider", "#5a3a6a", 1.3),
    "GoblinMage": lambda: humanoid("GoblinMage", 0.85, 0.8, tunic="#5a3a88", skin="#8ac04a", ears="#8ac04a", weapon="staff",
                                   weapon_colour="#c080ff", head_extras=hat("#4a2a70", 0.4), robe=True),
    "OrcWarriorBoss": lambda: humanoid("OrcWarriorBoss", 1.25, 1.3, tunic="#4a2a20", skin="#4a7a30", weapon="axe", ears="#4a7a30",
                                       head_extras=helmet("#5a5e66", horns=True), torso_extras=pauldrons("#8a2a20"), scale=1.7),
    "StoneGolemBoss": lambda: golem("StoneGolemBoss", "#8a847a", "#80e0ff"),
    "FireGolemBoss": lambda: golem("FireGolemBoss", "#5a3020", "#ff8030"),
    "IceGolemBoss": lambda: golem("IceGolemBoss", "#9ad0e8", "#e0ffff"),
    "OrcHunterBoss": lambda: humanoid("OrcHunterBoss", 1.2, 1.2, tunic="#2a3a1a", skin="#4a7a30", weapon="bow", ears="#4a7a30",
                                      head_extras=hood("#1e2a12"), scale=1.6),
    "OrcShamanBoss": lambda: humanoid("OrcShamanBoss", 1.2, 1.2, tunic="#6a1e1e", skin="#4a7a30", weapon="staff",
                                      weapon_colour="#ff5040", ears="#4a7a30", head_extras=hat("#3a1010", 0.6), robe=True, scale=1.6),
    "DragonFire": lambda: dragon("DragonFire", "#b0361e", "#e8a040"),
    "DragonIce": lambda: dragon("DragonIce", "#5a9ad0", "#d8f0ff"),
}


def mesh_top(o, y=0.0, sy=1.0):
    """Highest point of a part tree above its root (rotations ignored: an estimate)."""
    y += o.get("position", [0, 0, 0])[1] * sy
    sy *= o.get("scale", [1, 1, 1])[1]
    best = y
    for c in o.get("components", []):
        if c.get("type") == "MeshRenderer" and isinstance(c.get("mesh"), dict):
            m = c["mesh"]
            half = {"box": m.get("size", [1, 1, 1])[1] / 2, "sphere": m.get("radius", 0.5)}.get(
                m.get("shape"), m.get("height", m.get("radius", 0.5)) / 2)
            best = max(best, y + (m.get("offset", [0, 0, 0])[1] + half) * sy)
    for c in o.get("children", []):
        best = max(best, mesh_top(c, y, sy))
    return best


def with_bar(figure, big=False):
    """Adds the floating bar (child "Canvas", UI/CharacterCanvas) a little above the head,
    the same size on screen whatever the figure's scale (bosses' bars a little larger)."""
    scale = figure.get("scale", [1, 1, 1])[1]
    size = 0.01 * (1.25 if big else 1.0) / scale
    bar = {"name": "Canvas", "template": "UI/CharacterCanvas", "scale": [round(size, 5)] * 3,
           "components": [{"type": "CharacterBar", "CanvasY": round(mesh_top(figure) + 0.3, 2)}]}
    figure.setdefault("children", []).append(bar)
    return figure


def selection_ring(radius=0.55):
    """The marker under a selected creature (child "Selection" with one child, hidden)."""
    return part("Selection", active=False, children=[
        part("Ring", cyl(radius, 0.02, 16), "#f2d060", pos=[0, 0.05, 0], material="Selection")])


def villager(figure, walks=False):
    """A village inhabitant: the villager animator (breathing, looking round, walking) and his
    behaviour, which finds his record by the scene object's name. The walker has a navigation
    agent; the others stand at their stalls on a spot the walker steers round."""
    legs = ({"type": "NavMeshAgent", "speed": 1.6, "acceleration": 6, "angularSpeed": 360, "radius": 0.35,
             "height": 1.4, "updateRotation": True} if walks else
            {"type": "NavMeshSource", "center": [0, 0.5, 0], "size": [0.6, 1.0, 0.6], "blocked": True})
    figure["components"] = figure.get("components", []) + [
        {"type": "Animator", "controller": "Villager"}, legs, {"type": "FriendlyNPC"}]
    figure.setdefault("children", []).append(selection_ring())
    return figure


# The enemies' fight figures: base health (before 8 per level), experience, critical chance.
# tools/content/make_data.py keeps the same table for its balance report (ENEMY_REFERENCE).
sys.path.insert(0, str(Path(__file__).parent.parent / "content"))
from make_data import ENEMY_REFERENCE  # noqa: E402
# How each kind fights (range, missiles, specials): the graphs' table.
from make_enemy_graphs import KINDS, MISSILE  # noqa: E402

# The kinds that shrug off some heroes' hits, and the enemy class that does it.
IMMUNE = {"StoneGolemBoss": "EnemyPhysicImmune", "FireGolemBoss": "EnemyMagicImmune",
          "IceGolemBoss": "EnemyFrostImmune", "DragonIce": "EnemyFrostImmune"}


def glow(name, colour, rate=40, radius=0.2, burst=0, looping=True, speed=(0.4, 1.0), size=(0.18, 0.32), pos=None):
    """A particle effect child the graph plays: a caster's hand glow, the fire golem's blast."""
    ps = {"type": "ParticleSystem", "playOnAwake": False, "looping": looping, "duration": 1 if looping else 0.6,
          "rate": rate, "lifetime": [0.3, 0.6], "speed": list(speed), "size": list(size), "color": colour,
          "color2": "#ffffff", "gravity": [0, 1.5, 0], "shape": {"type": "sphere", "radius": radius},
          "sizeOverLife": [[0, 1], [1, 0.1]], "colorOverLife": [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]],
          "maxParticles": 96 if burst else 32, "blend": "additive"}
    if burst:
        ps["bursts"] = [[0, burst]]
    return part(name, pos=pos, components=[ps])


CAST_COLOUR = {"MageBolt": "#c080ff", "ShamanBolt": "#70f080", "GoblinArrow": "#f0e0a0"}


def fighter(name, figure):
    """An enemy: its animator, navigation agent (speed and the distance it stops at, far for
    archers and casters), collider for taps, graph owner with the kind's graph and
    blackboard, the enemy component with its figures, the selection ring and, as its graph
    needs them, the pivot its missiles leave from, the glow of its spells, the point its
    summons appear at and the fire golem's blast."""
    health, experience, crit = ENEMY_REFERENCE[name]
    role, _, _, speed, stopping, special = KINDS[name]
    scale = figure.get("scale", [1, 1, 1])[1]
    top = mesh_top(figure)
    radius = 0.35 if scale < 1.5 else 0.5
    figure["components"] = figure.get("components", []) + [
        {"type": "Animator", "controller": "Enemy"},
        {"type": "NavMeshAgent", "speed": speed, "acceleration": 8, "angularSpeed": 360, "radius": radius,
         "height": round(top, 2), "stoppingDistance": stopping, "updateRotation": False},
        {"type": "CapsuleCollider", "radius": round(radius / scale, 3), "height": round(top / scale, 3),
         "center": [0, round(top / scale / 2, 3), 0]},
        {"type": "Blackboard", "variables": {"IsFrozen": False}},
        {"type": "GraphOwner", "graph": name},
        {"type": IMMUNE.get(name, "Enemy"), "Health": health, "Experience": experience, "CritChance": crit}]
    figure["children"].append(selection_ring(0.55 * (1.4 if scale >= 1.5 else 1.0) / scale))
    local_top = top / scale
    if name in MISSILE:
        figure["children"].append(part("ArrowPivot", pos=[0, round(0.7 * local_top, 3), 0.3]))
    if role == "caster" or isinstance(special, tuple):
        figure["children"].append(glow("CastGlow", CAST_COLOUR[MISSILE[name]], pos=[0.3, round(0.75 * local_top, 3), 0.25]))
    if isinstance(special, tuple):
        figure["children"].append(part("SpawnPoint", pos=[0, 0, round(1.8 / scale, 3)]))
    if special == "aoe":
        figure["children"].append(glow("AOE", "#ff7020", rate=0, radius=1.2 / scale, burst=80, looping=False,
                                       speed=(1.5, 3.5), size=(0.25, 0.5), pos=[0, 0.3, 0]))
    return figure


def main():
    for rel, kw in DWARVES.items():
        write(rel, villager(humanoid(rel.split("/")[-1], **kw), walks=rel.endswith("Walker")))
    for name, kw in HEROES.items():
        hero = with_bar(humanoid(name, **kw))
        hero["components"] = hero.get("components", []) + [{"type": "Animator", "controller": "Humanoid"}]
        hero["children"].append(selection_ring(0.6))
        hero["children"] += skill_parts(name)
        write("Hero/" + name, hero)
    for name, make in ENEMIES.items():
        write("Enemy/" + name, fighter(name, with_bar(make(), big=name.endswith("Boss") or name.startswith("Dragon"))))
    print(f"{len(DWARVES)} dwarves, {len(HEROES)} heroes, {len(ENEMIES)} enemies")


if __name__ == "__main__":
    run(main)
