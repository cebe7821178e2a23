#!/usr/bin/env python3
"""Writes the hero skills' pooled effects and missiles (content/Objects/Effects) and the ice
material. Colours are strong and mostly additive so that every effect reads on the sand, the
forest floor and the snow of the three battle maps.

Missiles fly along their +z axis (RangedObject) and are made at scale 0.3 (the meteor at 1),
so their meshes are drawn about three times larger than they show. Effects that nothing
gives back carry AutoDestroy (back to the pool one second after they appear), so their
particles live under a second."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import CONTENT, run, write_json  # noqa: E402
from emberdeep_tools.parts import part, sphere as sph, box, cone, write  # noqa: E402


def ps(**kw):
    p = {"type": "ParticleSystem", "space": "world", "blend": "alpha"}
    p.update(kw)
    return p


FADE = [[0, 1, 1, 1, 1], [0.6, 1, 1, 1, 0.8], [1, 1, 1, 1, 0]]
SHRINK = [[0, 1], [1, 0.1]]


def trail(colour, colour2, rate=60, size=(0.12, 0.22), life=(0.25, 0.45), maxp=40):
    """Sparks a missile leaves behind it."""
    return ps(looping=True, duration=1, rate=rate, lifetime=list(life), speed=[0.1, 0.5], size=list(size), color=colour,
              color2=colour2, shape={"type": "sphere", "radius": 0.08}, sizeOverLife=SHRINK, colorOverLife=FADE,
              maxParticles=maxp)


def missile(name, body, trail_ps, children=(), life=6):
    return {"name": name, "components": [{"type": "RangedObject", "Range": 40, "LifeTime": life}],
            "children": [body, part("Effect", components=[trail_ps])] + list(children)}


def burst(count, colour, colour2, shape, speed, size, life, gravity=(0, 0, 0), blend="alpha", drag=0, over=None):
    return ps(looping=False, duration=0.8, rate=0, bursts=[[0, count]], lifetime=list(life), speed=list(speed),
              size=list(size), color=colour, color2=colour2, shape=shape, gravity=list(gravity), drag=drag,
              sizeOverLife=over or [[0, 0.6], [0.3, 1], [1, 0.2]], colorOverLife=FADE, maxParticles=count, blend=blend)


def effects():
    out = {}
    out["RogueSmoke"] = {"name": "RogueSmoke", "components": [
        burst(26, "#5a4a78", "#2a2238", {"type": "hemisphere", "radius": 0.35}, (0.6, 1.6), (0.35, 0.6), (0.5, 0.9),
              gravity=(0, 0.8, 0), blend="alpha", drag=2.5, over=[[0, 0.5], [1, 1.6]]),
        {"type": "AutoDestroy"}],
        "children": [part("Sparks", components=[burst(14, "#c8a0ff", "#ffffff", {"type": "sphere", "radius": 0.3},
                                                      (1.5, 3), (0.05, 0.1), (0.3, 0.6), blend="additive")])]}
    out["Throw"] = missile("Throw", part("Blade", box([0.5, 0.08, 1.6]), "#e8ecf4"),
                           trail("#7890b8", "#d0e0ff", rate=40, size=(0.05, 0.1), life=(0.15, 0.3)),
                           children=[part("Grip", box([0.3, 0.12, 0.5], offset=[0, 0, -0.9]), "#5a3a20")])
    out["FrostBolt"] = missile("FrostBolt", part("Core", sph(0.6), "#aef0ff", material="Glow"),
                               trail("#1e90ff", "#6ad8ff", rate=90, size=(0.14, 0.26)),
                               children=[part("Spike", cone(0.35, 1.2), "#e8fbff", pos=[0, 0, 0.3], rot=[90, 0, 0],
                                              material="Glow")])
    out["FireBall"] = missile("FireBall", part("Core", sph(0.7), "#ffb040", material="Fire"),
                              trail("#ff4a00", "#ffa010", rate=110, size=(0.16, 0.3), life=(0.3, 0.5), maxp=60))
    out["MeteorStrike"] = missile("MeteorStrike", part("Rock", sph(0.45), "#7a2a10", material="Ember"),
                                  trail("#ff3a00", "#ff9a10", rate=160, size=(0.3, 0.55), life=(0.35, 0.6), maxp=110),
                                  children=[part("Glow", sph(0.58), "#ff7a20", material="Fire")])
    out["HolyEnergy"] = missile("HolyEnergy", part("Core", sph(0.6), "#fff6b0", material="Glow"),
                                trail("#ffc000", "#fff060", rate=80, size=(0.12, 0.24)))
    # The ice block is made as the mage's child at scale (2.3, 0.8, -1) turned 90 degrees about
    # z: its local x is the height and its local y the width.
    out["IceBlock"] = {"name": "IceBlock", "children": [
        part("Ice", box([0.78, 1.35, 1.1], offset=[0.39, 0, 0]), "#bfefff", material="Ice"),
        part("Frost", components=[ps(looping=True, duration=1, rate=22, lifetime=[0.6, 1.0], speed=[0.1, 0.4],
                                     size=[0.05, 0.1], color="#ffffff", color2="#7fe3ff", blend="additive",
                                     shape={"type": "box", "size": [0.7, 1.2, 1.0]}, colorOverLife=FADE,
                                     maxParticles=30)], pos=[0.4, 0, 0])]}
    out["FrostArea"] = {"name": "FrostArea", "components": [
        burst(140, "#1a7cff", "#38c8ff", {"type": "circle", "radius": 0.4}, (4.0, 5.5), (0.2, 0.36), (0.6, 0.8),
              drag=1.2),
        {"type": "AutoDestroy"}],
        "children": [part("Mist", components=[burst(60, "#2a9aff", "#8ae0ff", {"type": "circle", "radius": 3.6},
                                                    (0.1, 0.4), (0.35, 0.6), (0.6, 0.9), gravity=(0, 0.5, 0))]),
                     part("Glitter", components=[burst(50, "#ffffff", "#bff4ff", {"type": "circle", "radius": 3.2},
                                                       (0.3, 1.0), (0.06, 0.12), (0.5, 0.9), gravity=(0, 1.0, 0),
                                                       blend="additive")])]}
    out["Freeze"] = {"name": "Freeze", "children": [
        part("Shard0", cone(0.16, 0.7), "#bfefff", pos=[0.3, 0, 0.05], rot=[0, 0, -18], material="Ice"),
        part("Shard1", cone(0.13, 0.55), "#bfefff", pos=[-0.28, 0, 0.12], rot=[8, 0, 20], material="Ice"),
        part("Shard2", cone(0.15, 0.62), "#bfefff", pos=[0.02, 0, -0.3], rot=[-20, 0, 0], material="Ice"),
        part("Cold", components=[ps(looping=True, duration=1, rate=18, lifetime=[0.6, 1.0], speed=[0.1, 0.3],
                                    size=[0.06, 0.12], color="#1e90ff", color2="#8ae0ff",
                                    shape={"type": "circle", "radius": 0.45}, gravity=[0, 0.4, 0],
                                    colorOverLife=FADE, maxParticles=24)])]}
    out["FireWave"] = {"name": "FireWave", "components": [
        burst(160, "#ff3a00", "#ff9000", {"type": "circle", "radius": 0.4}, (4.0, 5.0), (0.25, 0.45), (0.55, 0.75),
              gravity=(0, 1.0, 0), drag=1.0),
        {"type": "AutoDestroy"}],
        "children": [part("Embers", components=[burst(50, "#fff080", "#ffb030", {"type": "circle", "radius": 1.0},
                                                      (1.0, 2.5), (0.08, 0.16), (0.5, 0.8), gravity=(0, 2.0, 0),
                                                      blend="additive")])]}
    return out


MATERIALS = {
    "Ice": {"color": [0.45, 0.78, 1.0, 0.6], "transparent": True, "doubleSided": True, "emission": 0.3},
    "Glow": {"color": "#ffffff", "unlit": True},
    "Ember": {"color": "#ffffff", "emission": 0.45},
}


def main():
    for name, desc in effects().items():
        write("Effects/" + name, desc)
    for name, mat in MATERIALS.items():
        write_json(CONTENT / "Materials" / (name + ".json"), mat, indent=2)
    print(f"{len(effects())} skill effects, {len(MATERIALS)} materials")


if __name__ == "__main__":
    run(main)
