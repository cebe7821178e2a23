#!/usr/bin/env python3
"""Makes the game's icons (assets/Icons/...) and interface pictures (assets/UI/...) from
the game-icons set (npm package @iconify-json/game-icons, CC BY 3.0): every glyph is
tinted and set into the same dark-wood rounded frame around a panel coloured by its category
(crops green, potions purple, recipes parchment, equipment steel, ...), then rasterised with
rsvg-convert and, when pngquant is there, reduced to a 256-colour palette.

    assets/Icons/<Item|Skill|IconHero>.png    128×128
    assets/Icons/Enemy128/<EnemyType>.png     128×128
    assets/Icons/Circle{Green,Brown,Red}.png  128×128 map markers
    assets/Icons/language/{EN,PL,DE}.png      128×96 flag buttons
    assets/UI/Icons/<Name>.png                96×96 interface glyphs
    assets/UI/<Piece>.png                     nine-slice panels, buttons, bar
    assets/UI/Chest/<Name>.png                the mine's chest (256×224), its lock plate and pins

Before drawing, the table (icon_table.py) is checked against the game's enumerations,
so a new item kind, skill, hero or enemy without a row stops the tool.

    (cd tools/icons && npm ci)           # the icon set into tools/icons/node_modules
    python3 tools/icons/make_icons.py [--only Name,Name] [--svg-dir DIR]
"""
import argparse
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import ASSETS  # noqa: E402
from emberdeep_tools.enums import kinds  # noqa: E402
import icon_table as table  # noqa: E402

HERE = Path(__file__).resolve().parent
ICON_SET = HERE / "node_modules" / "@iconify-json" / "game-icons" / "icons.json"


# ---- colours ---------------------------------------------------------------------------------

def shade(hex_colour, amount):
    """Mixes the colour towards white (amount > 0) or black (amount < 0)."""
    rgb = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    target = 255 if amount > 0 else 0
    return "#" + "".join("%02x" % round(v + (target - v) * abs(amount)) for v in rgb)


# ---- the glyph set ---------------------------------------------------------------------------

class IconSet:
    def __init__(self):
        if not ICON_SET.exists():
            sys.exit(f"make_icons: {ICON_SET} is missing; run `npm ci` in {HERE} first")
        data = json.loads(ICON_SET.read_text())
        self.icons = data["icons"]
        self.aliases = data.get("aliases", {})
        self.size = data.get("width", 512)

    def has(self, name):
        return name in self.icons or name in self.aliases

    def path(self, name):
        if name in self.aliases:
            name = self.aliases[name]["parent"]
        m = re.search(r'd="([^"]+)"', self.icons[name]["body"])
        return m.group(1)


SOFT_SHADOW = '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="1.6"/></filter>'


def glyph(icons, gid, name, tint, x, y, size, outline=10, shadow=True):
    """The glyph `name` at (x, y), `size` pixels wide: a soft drop shadow, a dark outline and a
    top-lit gradient of the tint. `gid` keeps the gradient id unique within one picture."""
    d = icons.path(name)
    k = size / icons.size
    out = f'''<defs><linearGradient id="g{gid}" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{shade(tint, 0.5)}"/><stop offset="0.45" stop-color="{tint}"/>
  <stop offset="1" stop-color="{shade(tint, -0.3)}"/></linearGradient></defs>
'''
    if shadow:
        out += (f'<path transform="translate({x:.2f} {y + size * 0.035:.2f}) scale({k:.5f})" d="{d}" '
                f'fill="#000" opacity="0.55" filter="url(#soft)"/>\n')
    out += (f'<path transform="translate({x:.2f} {y:.2f}) scale({k:.5f})" d="{d}" fill="url(#g{gid})" '
            f'stroke="{shade(tint, -0.72)}" stroke-width="{outline}" stroke-linejoin="round"/>\n')
    return out


# ---- framed icons ----------------------------------------------------------------------------

RIMS = {None: ("#a8764a", "#1a0f07", 1.6, 0.7), "gold": ("#f2cc5a", "#5a3a08", 3.0, 1.0)}

WOOD_GRAIN = "".join(
    f'<path d="M2 {y} C 40 {y + (5 if i % 2 else -5)}, 88 {y + (-4 if i % 2 else 4)}, 126 {y + 1}" '
    f'stroke="#000" stroke-opacity="0.16" stroke-width="1.2" fill="none"/>'
    for i, y in enumerate((18, 41, 67, 90, 112)))


def frame(panel, rim, inner):
    """The 128×128 dark-wood frame with a category panel; `inner` is drawn on the panel."""
    light, dark, rim_width, rim_opacity = RIMS[rim]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<defs>
 {SOFT_SHADOW}
 <linearGradient id="wood" x1="0" y1="0" x2="0.25" y2="1"><stop offset="0" stop-color="#6e4829"/><stop offset="0.5" stop-color="#4a2e18"/><stop offset="1" stop-color="#2c1a0c"/></linearGradient>
 <radialGradient id="panel" cx="0.5" cy="0.38" r="0.72"><stop offset="0" stop-color="{panel[0]}"/><stop offset="1" stop-color="{panel[1]}"/></radialGradient>
 <linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.16"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
 <clipPath id="outer"><rect x="2" y="2" width="124" height="124" rx="20"/></clipPath>
</defs>
<rect x="2" y="2" width="124" height="124" rx="20" fill="url(#wood)"/>
<g clip-path="url(#outer)">{WOOD_GRAIN}</g>
<rect x="2.5" y="2.5" width="123" height="123" rx="19.5" fill="none" stroke="{dark}" stroke-width="2"/>
<rect x="5" y="5" width="118" height="118" rx="17" fill="none" stroke="{light}" stroke-width="{rim_width}" stroke-opacity="{rim_opacity}"/>
<rect x="11" y="11" width="106" height="106" rx="12" fill="url(#panel)"/>
<rect x="11" y="11" width="106" height="106" rx="12" fill="none" stroke="#000" stroke-opacity="0.55" stroke-width="2.5"/>
<rect x="13" y="13" width="102" height="46" rx="10" fill="url(#gloss)"/>
{inner}</svg>
'''


def badge(icons, glyph_name, tint, category):
    """A round badge in the lower right corner with a second glyph on its own category panel."""
    panel = table.PANELS[category]
    return f'''<defs><radialGradient id="badgePanel" cx="0.5" cy="0.35" r="0.7"><stop offset="0" stop-color="{panel[0]}"/><stop offset="1" stop-color="{panel[1]}"/></radialGradient></defs>
<circle cx="96" cy="96" r="27" fill="#000" opacity="0.45" filter="url(#soft)"/>
<circle cx="96" cy="95" r="25" fill="url(#badgePanel)" stroke="#2c1a0c" stroke-width="4"/>
<circle cx="96" cy="95" r="22.5" fill="none" stroke="#a8764a" stroke-width="1.4" stroke-opacity="0.8"/>
{glyph(icons, "b", glyph_name, tint, 77, 76, 38, outline=14)}'''


def framed_icon(icons, row):
    if row["badge"]:
        inner = glyph(icons, "m", row["glyph"], row["tint"], 14, 13, 86) + badge(icons, *row["badge"])
    else:
        inner = glyph(icons, "m", row["glyph"], row["tint"], 18, 17, 92)
    return frame(table.PANELS[row["category"]], row["rim"], inner)


# ---- map markers -----------------------------------------------------------------------------

# Green: the mission to play next, or a hunt whose licence is owned. Brown: a mission already
# won. Red: a mission still locked, or a hunt without its licence.
MARKERS = {"CircleGreen": "#5fd24a", "CircleBrown": "#b07a42", "CircleRed": "#e64a3a"}


def circle_marker(colour):
    """A wooden ring around a glossy disc of the marker colour; an enemy picture laid on top
    still shows the colour around it."""
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<defs>
 {SOFT_SHADOW}
 <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6e4829"/><stop offset="1" stop-color="#2c1a0c"/></linearGradient>
 <radialGradient id="disc" cx="0.45" cy="0.35" r="0.7"><stop offset="0" stop-color="{shade(colour, 0.45)}"/><stop offset="0.7" stop-color="{colour}"/><stop offset="1" stop-color="{shade(colour, -0.45)}"/></radialGradient>
 <linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.5"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
</defs>
<circle cx="64" cy="67" r="60" fill="#000" opacity="0.45" filter="url(#soft)"/>
<circle cx="64" cy="64" r="60" fill="url(#wood)" stroke="#1a0f07" stroke-width="3"/>
<circle cx="64" cy="64" r="54" fill="none" stroke="#a8764a" stroke-opacity="0.75" stroke-width="2"/>
<circle cx="64" cy="64" r="47" fill="url(#disc)" stroke="#1a0f07" stroke-width="3"/>
<ellipse cx="60" cy="40" rx="30" ry="15" fill="url(#gloss)"/>
</svg>
'''


# ---- language flags --------------------------------------------------------------------------

FLAGS = {
    # The Union Flag with its counterchanged red saltire, stretched to the button.
    "EN": '''<svg width="120" height="80" viewBox="0 0 60 30" preserveAspectRatio="none">
  <clipPath id="t"><path d="M30,15 h30 v15 z v15 h-30 z h-30 v-15 z v-15 h30 z"/></clipPath>
  <rect width="60" height="30" fill="#012169"/>
  <path d="M0,0 L60,30 M60,0 L0,30" stroke="#fff" stroke-width="6"/>
  <path d="M0,0 L60,30 M60,0 L0,30" clip-path="url(#t)" stroke="#c8102e" stroke-width="4"/>
  <path d="M30,0 v30 M0,15 h60" stroke="#fff" stroke-width="10"/>
  <path d="M30,0 v30 M0,15 h60" stroke="#c8102e" stroke-width="6"/></svg>''',
    "PL": '<rect width="120" height="40" fill="#f4f4f4"/><rect y="40" width="120" height="40" fill="#dc143c"/>',
    "DE": '<rect width="120" height="27" fill="#1a1a1a"/><rect y="27" width="120" height="26" fill="#dd0000"/><rect y="53" width="120" height="27" fill="#ffce00"/>',
}


def flag(code):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="96" viewBox="0 0 128 96">
<defs><clipPath id="c"><rect x="4" y="8" width="120" height="80" rx="10"/></clipPath>
<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.25"/><stop offset="0.5" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.2"/></linearGradient></defs>
<rect x="4" y="11" width="120" height="80" rx="10" fill="#000" fill-opacity="0.4"/>
<g clip-path="url(#c)"><g transform="translate(4,8)">{FLAGS[code]}</g><rect x="4" y="8" width="120" height="80" fill="url(#shine)"/></g>
<rect x="4" y="8" width="120" height="80" rx="10" fill="none" stroke="#3a2313" stroke-width="4"/>
<rect x="7" y="11" width="114" height="74" rx="8" fill="none" stroke="#a8764a" stroke-opacity="0.6" stroke-width="1.2"/>
</svg>
'''


# ---- interface pictures ----------------------------------------------------------------------

def plain_glyph(icons, glyph_name, colour, size=96):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 128 128">
<defs>{SOFT_SHADOW}</defs>
{glyph(icons, "u", glyph_name, colour, 6, 4, 116, outline=18)}</svg>
'''


# Interface pieces: nine-slice panels and buttons (borders of 24 pixels), a gauge bar.
def panel(fill_top, fill_bottom, border, size=96, radius=22, name="p"):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{fill_top}"/><stop offset="1" stop-color="{fill_bottom}"/></linearGradient></defs>
<rect x="2" y="2" width="{size - 4}" height="{size - 4}" rx="{radius}" fill="url(#{name})" stroke="#1c1108" stroke-width="3"/>
<rect x="6" y="6" width="{size - 12}" height="{size - 12}" rx="{radius - 4}" fill="none" stroke="{border}" stroke-opacity="0.8" stroke-width="2"/>
<rect x="8" y="8" width="{size - 16}" height="{size * 0.35:.0f}" rx="{radius - 6}" fill="#fff" fill-opacity="0.07"/>
</svg>'''


UI_PIECES = {
    "Panel": panel("#4a2f1b", "#2e1c10", "#9a6c3e", name="panel"),
    "PanelLight": panel("#6b4a2c", "#4a3019", "#c29a64", name="light"),
    "Button": panel("#8a5a2e", "#5a3618", "#e0b070", radius=18, name="button"),
    "ButtonGreen": panel("#5e8a34", "#355a1a", "#b8e07a", radius=18, name="green"),
    "ButtonRed": panel("#9a3a2a", "#5e1c12", "#f09a7a", radius=18, name="red"),
    "Slot": panel("#2a1a0f", "#1c120a", "#7a5430", radius=14, name="slot"),
    "Bar": '''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16" viewBox="0 0 64 16">
<rect x="0.5" y="0.5" width="63" height="15" rx="7" fill="#fff"/><rect x="2" y="2" width="60" height="5" rx="3" fill="#fff" fill-opacity="0.6"/></svg>''',
    "Circle": '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"><circle cx="64" cy="64" r="62" fill="#fff"/></svg>',
    # The advert card's shade under its words: clear at the top, full at the bottom.
    "Advert/Band": '''<svg xmlns="http://www.w3.org/2000/svg" width="8" height="128" viewBox="0 0 8 128">
<defs><linearGradient id="band" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="0.45" stop-color="#fff" stop-opacity="0.75"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
<rect width="8" height="128" fill="url(#band)"/></svg>''',
}


# ---- the chest and its lock -----------------------------------------------------------------

def chest_picture(icons, glyph_name, tint, glow):
    """The chest on a soft round shadow; the open one glows with its gold."""
    light = (f'<radialGradient id="glow" cx="0.5" cy="0.45" r="0.5"><stop offset="0" stop-color="{GLOW}" stop-opacity="0.75"/>'
             f'<stop offset="1" stop-color="{GLOW}" stop-opacity="0"/></radialGradient>') if glow else ""
    halo = '<ellipse cx="128" cy="100" rx="124" ry="100" fill="url(#glow)"/>' if glow else ""
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="256" height="224" viewBox="0 0 256 224">
<defs>{SOFT_SHADOW}<filter id="blur" x="-20%" y="-50%" width="140%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>{light}</defs>
{halo}<ellipse cx="128" cy="204" rx="96" ry="14" fill="#000" opacity="0.45" filter="url(#blur)"/>
{glyph(icons, "c", glyph_name, tint, 20, 8, 216, outline=14)}</svg>
'''


GLOW = "#ffe27a"
# The pins' three looks: at rest (brass), set (glowing green), failed (red).
PIN_LOOKS = {"Pin": ("#f2cf7a", "#a8742c", "#5a3a12", None), "PinSet": ("#c8ff8a", "#5fbf3a", "#1f5a12", "#b8ff7a"),
             "PinFailed": ("#ffb0a0", "#d8423a", "#5e1410", "#ff6a50")}


def pin(top, middle, bottom, glow):
    """One round pin of the lock (96×96): an iron collar around a domed head with a slot."""
    halo = (f'<circle cx="48" cy="48" r="46" fill="url(#halo)"/>') if glow else ""
    halo_def = (f'<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0.55" stop-color="{glow}" stop-opacity="0.9"/>'
                f'<stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>') if glow else ""
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<defs>{SOFT_SHADOW}{halo_def}
 <radialGradient id="head" cx="0.4" cy="0.32" r="0.75"><stop offset="0" stop-color="{top}"/><stop offset="0.55" stop-color="{middle}"/><stop offset="1" stop-color="{bottom}"/></radialGradient>
 <linearGradient id="collar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8a8e96"/><stop offset="1" stop-color="#2e3036"/></linearGradient>
</defs>
{halo}<circle cx="48" cy="51" r="34" fill="#000" opacity="0.55" filter="url(#soft)"/>
<circle cx="48" cy="48" r="34" fill="url(#collar)" stroke="#141416" stroke-width="3"/>
<circle cx="48" cy="48" r="25" fill="url(#head)" stroke="#1c1108" stroke-width="2.5"/>
<ellipse cx="43" cy="38" rx="13" ry="7" fill="#fff" opacity="0.35"/>
<rect x="45" y="36" width="6" height="24" rx="3" fill="{bottom}" opacity="0.85"/>
</svg>
'''


def lock_plate():
    """The iron lock plate the five pins sit in (560×150), riveted at its corners."""
    rivets = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="url(#rivet)" stroke="#141416" stroke-width="1.5"/>'
                     for x in (22, 538) for y in (22, 128))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="560" height="150" viewBox="0 0 560 150">
<defs>{SOFT_SHADOW}
 <linearGradient id="iron" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6a6e78"/><stop offset="0.5" stop-color="#474a52"/><stop offset="1" stop-color="#2a2c32"/></linearGradient>
 <linearGradient id="groove" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#121214"/><stop offset="1" stop-color="#2e3036"/></linearGradient>
 <radialGradient id="rivet" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#e8d8a8"/><stop offset="1" stop-color="#6a5424"/></radialGradient>
</defs>
<rect x="4" y="8" width="552" height="138" rx="26" fill="#000" opacity="0.5" filter="url(#soft)"/>
<rect x="4" y="4" width="552" height="138" rx="26" fill="url(#iron)" stroke="#141416" stroke-width="4"/>
<rect x="10" y="10" width="540" height="126" rx="21" fill="none" stroke="#a8aab2" stroke-opacity="0.45" stroke-width="2"/>
<rect x="44" y="34" width="472" height="78" rx="39" fill="url(#groove)" stroke="#8a8e96" stroke-opacity="0.5" stroke-width="2"/>
{rivets}</svg>
'''


# ---- checks ----------------------------------------------------------------------------------

def check_table(icons):
    """Every name the game looks up has a row, every row is a name the game looks up, and
    every glyph exists in the set."""
    wanted = set(kinds("ItemType") + kinds("SkillState") + ["Icon" + h for h in kinds("HeroType")])
    enemy_kinds = set(kinds("EnemyType"))
    problems = [f"no row for {n}" for n in sorted(wanted - table.ROWS.keys())]
    problems += [f"row {n} is no item, skill or hero" for n in sorted(table.ROWS.keys() - wanted)]
    problems += [f"no row for enemy {n}" for n in sorted(enemy_kinds - table.ENEMIES.keys())]
    problems += [f"{n} is no enemy kind" for n in sorted(table.ENEMIES.keys() - enemy_kinds)]
    glyphs = {r["glyph"] for r in [*table.ROWS.values(), *table.ENEMIES.values()]}
    glyphs |= {r["badge"][0] for r in [*table.ROWS.values(), *table.ENEMIES.values()] if r["badge"]}
    glyphs |= {g for g, _ in table.INTERFACE.values()}
    glyphs |= {g for g, _ in table.CHEST.values()}
    problems += [f"game-icons has no glyph {g}" for g in sorted(glyphs) if not icons.has(g)]
    if problems:
        sys.exit("make_icons: the icon table does not match the game:\n  " + "\n  ".join(problems))


# ---- output ----------------------------------------------------------------------------------

def rasterise(svg, out_png, svg_dir, quantise):
    out_png.parent.mkdir(parents=True, exist_ok=True)
    src = svg_dir / out_png.relative_to(ASSETS).with_suffix(".svg")
    src.parent.mkdir(parents=True, exist_ok=True)
    src.write_text(svg)
    subprocess.run(["rsvg-convert", "--format", "png", "--output", str(out_png), str(src)], check=True)
    if quantise and shutil.which("pngquant"):
        # A 256-colour palette makes the icons about three times smaller; pngquant keeps the
        # file untouched (exit 98/99) when that would be larger or visibly worse.
        subprocess.run(["pngquant", "--force", "--skip-if-larger", "--strip", "--speed", "1",
                        "--quality", "80-100", "--output", str(out_png), str(out_png)], check=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", help="comma-separated picture names to redraw")
    parser.add_argument("--svg-dir", help="keep the SVG sources in this folder")
    args = parser.parse_args()
    only = set(args.only.split(",")) if args.only else None

    if not shutil.which("rsvg-convert"):
        sys.exit("make_icons: rsvg-convert is missing (Debian package librsvg2-bin)")
    icons = IconSet()
    check_table(icons)

    jobs = []  # (name, relative output, draw, quantise)
    for name, row in table.ROWS.items():
        jobs.append((name, f"Icons/{name}.png", lambda row=row: framed_icon(icons, row), True))
    for name, row in table.ENEMIES.items():
        jobs.append((name, f"Icons/Enemy128/{name}.png", lambda row=row: framed_icon(icons, row), True))
    for name, colour in MARKERS.items():
        jobs.append((name, f"Icons/{name}.png", lambda c=colour: circle_marker(c), True))
    for code in FLAGS:
        jobs.append((code, f"Icons/language/{code}.png", lambda c=code: flag(c), True))
    for name, (g, c) in table.INTERFACE.items():
        jobs.append((name, f"UI/Icons/{name}.png", lambda g=g, c=c: plain_glyph(icons, g, c), True))
    for name, svg in UI_PIECES.items():
        jobs.append((name, f"UI/{name}.png", lambda s=svg: s, False))
    for name, (g, c) in table.CHEST.items():
        jobs.append((name, f"UI/Chest/{name}.png", lambda g=g, c=c, n=name: chest_picture(icons, g, c, n == "Open"), True))
    for name, look in PIN_LOOKS.items():
        jobs.append((name, f"UI/Chest/{name}.png", lambda look=look: pin(*look), True))
    jobs.append(("Plate", "UI/Chest/Plate.png", lock_plate, True))

    made = 0
    with tempfile.TemporaryDirectory() as tmp:
        svg_dir = Path(args.svg_dir).resolve() if args.svg_dir else Path(tmp)
        for name, rel, draw, quantise in jobs:
            if only and name not in only:
                continue
            rasterise(draw(), ASSETS / rel, svg_dir, quantise)
            made += 1
    print(f"make_icons: {made} pictures written under {ASSETS}")


if __name__ == "__main__":
    main()
