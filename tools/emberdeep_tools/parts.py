"""Helpers that write object descriptions (content/Objects, content/Scenes) assembled from
the engine's low-poly building blocks (box, cylinder, cone, sphere, plane, extrusion).

    from emberdeep_tools.parts import part, box, write"""
import json

from emberdeep_tools import OBJECTS, SCENES, write_json


def r3(v):
    return [round(float(x), 4) for x in v]


def mesh_renderer(mesh, color=None, material=None):
    c = {"type": "MeshRenderer", "mesh": mesh}
    if color:
        c["color"] = color
    if material:
        c["material"] = material
    return c


def part(name, mesh=None, color=None, pos=None, rot=None, scale=None, material=None, children=(), components=(), shadow=None,
         active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = r3(pos)
    if rot is not None:
        o["rotation"] = r3(rot)
    if scale is not None:
        o["scale"] = r3(scale) if isinstance(scale, (list, tuple)) else r3([scale] * 3)
    comps = []
    if mesh is not None:
        comps.append(mesh_renderer(mesh, color, material))
    if shadow:
        comps.append({"type": "BlobShadow", "radius": shadow[0], "opacity": shadow[1] if len(shadow) > 1 else 0.45,
                      **({"stretch": shadow[2]} if len(shadow) > 2 else {})})
    comps.extend(components)
    if comps:
        o["components"] = comps
    ch = [c for c in children if c]
    if ch:
        o["children"] = ch
    return o


def blocked(w, d, x=0.0, z=0.0):
    """A footprint nothing walks through (w along x, d along z, in the object's space)."""
    return {"type": "NavMeshSource", "center": [round(x, 3), 0.5, round(z, 3)], "size": [round(w, 3), 1.0, round(d, 3)],
            "blocked": True}


def box(size, offset=None):
    m = {"shape": "box", "size": r3(size)}
    if offset:
        m["offset"] = r3(offset)
    return m


def cyl(radius, height, segments=8, top=None, offset=None):
    m = {"shape": "cylinder", "radius": radius, "height": height, "segments": segments}
    if top is not None:
        m["radiusTop"] = top
    if offset:
        m["offset"] = r3(offset)
    return m


def cone(radius, height, segments=8, offset=None):
    m = {"shape": "cone", "radius": radius, "height": height, "segments": segments}
    if offset:
        m["offset"] = r3(offset)
    return m


def sphere(radius, segments=8, rings=6, offset=None):
    m = {"shape": "sphere", "radius": radius, "segments": segments, "rings": rings}
    if offset:
        m["offset"] = r3(offset)
    return m


def plane(size, offset=None):
    m = {"shape": "plane", "size": r3(size)}
    if offset:
        m["offset"] = r3(offset)
    return m


def extrusion(points, depth, offset=None):
    m = {"shape": "extrusion", "points": [r3(p) for p in points], "depth": depth}
    if offset:
        m["offset"] = r3(offset)
    return m


def write(rel, obj):
    """The object template content/Objects/<rel>.json."""
    write_json(OBJECTS / (rel + ".json"), obj)


def scene_with_roots(name, roots):
    """The scene content/Scenes/<name>.json with these roots in it: each replaces the root of
    its name where that stands, the new ones come last, and the scene's other roots (placed by
    hand or by another tool) stay as they are."""
    path = SCENES / (name + ".json")
    scene = json.loads(path.read_text(encoding="utf-8")) if path.exists() else {"objects": []}
    mine = {o["name"]: o for o in roots}
    objects = [mine.pop(o["name"]) if o.get("name") in mine else o for o in scene["objects"]]
    scene["objects"] = objects + list(mine.values())
    return scene


def write_scene(name, scene):
    write_json(SCENES / (name + ".json"), scene)
