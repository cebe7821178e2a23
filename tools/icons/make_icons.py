#!/usr/bin/env python3
"""Makes the game's icons (assets/Icons/...) and interface pictures (assets/UI/...) from
the game-icons set (npm package @iconify-json/game-icons, CC BY 3.0): every glyph is
tinted and set into the same dark-wood rounded frame, then rasterised with rsvg-convert.

    (cd tools/icons && npm install)      # fetches the icon set into tools/icons/node_modules
    python3 tools/icons/make_icons.py
"""
import colorsys
import json
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import icon_table as table  # noqa: E402

ROOT = HERE.parents[1]
ASSETS = ROOT / "assets"
ICON_SET = HERE / "node_modules" / "@iconify-json" / "game-icons" / "icons.json"


def shade(hex_colour, lightness=None, factor=None, saturation=None):
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    if lightness is not None:
        l = lightness
    if factor is not None:
        l = max(0, min(1, l * factor))
    if saturation is not None:
        s = saturation
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


class IconSet:
    def __init__(self):
        data = json.loads(ICON_SET.read_text())
        self.icons = data["icons"]
        self.aliases = data.get("aliases", {})
        self.size = data.get("width", 512)

    def body(self, name):
        if name in self.aliases:
            name = self.aliases[name]["parent"]
        return self.icons[name]["body"]


def glyph(icons, name, fill, x, y, size, shadow=True):
    body = icons.body(name).replace('fill="currentColor"', "")
    k = size / icons.size
    out = ""
    if shadow:
        out += f'<g transform="translate({x + size * 0.03:.2f},{y + size * 0.045:.2f}) scale({k:.5f})" fill="#000" fill-opacity="0.55">{body}</g>'
    out += f'<g transform="translate({x:.2f},{y:.2f}) scale({k:.5f})" fill="{fill}">{body}</g>'
    return out


WOOD_GRAIN = "".join(
    f'<path d="M6 {y} C 40 {y - 3}, 88 {y + 3}, 122 {y - 1}" stroke="#2a190d" stroke-opacity="0.35" stroke-width="1.2" fill="none"/>'
    for y in (14, 30, 52, 77, 99, 116))


def framed_icon(icons, glyph_name, colour, badge=None, frame_tint=None, size=128):
    light = shade(colour, factor=1.35)
    inner = shade(frame_tint or colour, lightness=0.22, saturation=0.35)
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 128 128">
<defs>
 <linearGradient id="wood" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#7a4d2a"/><stop offset="0.5" stop-color="#5c3a20"/><stop offset="1" stop-color="#3a2313"/></linearGradient>
 <radialGradient id="inner" cx="0.5" cy="0.4" r="0.7"><stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="#160e08"/></radialGradient>
 <linearGradient id="glyph" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{colour}"/></linearGradient>
 <linearGradient id="shine" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.16"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
 <clipPath id="frame"><rect x="3" y="3" width="122" height="122" rx="20"/></clipPath>
</defs>
<rect x="3" y="3" width="122" height="122" rx="20" fill="url(#wood)"/>
<g clip-path="url(#frame)">{WOOD_GRAIN}</g>
<rect x="3" y="3" width="122" height="122" rx="20" fill="none" stroke="#1f130a" stroke-width="3"/>
<rect x="5.5" y="5.5" width="117" height="117" rx="18" fill="none" stroke="#b07c48" stroke-opacity="0.5" stroke-width="1.5"/>
<rect x="12" y="12" width="104" height="104" rx="13" fill="url(#inner)" stroke="#1a0f07" stroke-width="2.5"/>
{glyph(icons, glyph_name, "url(#glyph)", 18, 17, 92)}
'''
    if badge:
        bname, bcolour = badge
        svg += f'''<circle cx="97" cy="97" r="22" fill="#24170d" stroke="#b07c48" stroke-width="2.5"/>
{glyph(icons, bname, shade(bcolour, factor=1.1), 81, 81, 32, shadow=False)}
'''
    svg += '<rect x="12" y="12" width="104" height="50" rx="13" fill="url(#shine)"/></svg>'
    return svg


def plain_glyph(icons, glyph_name, colour, size=96):
    light = shade(colour, factor=1.3)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 128 128">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{colour}"/></linearGradient></defs>
{glyph(icons, glyph_name, "url(#g)", 6, 5, 114)}
</svg>'''


def circle_marker(colour):
    light, dark = shade(colour, factor=1.4), shade(colour, factor=0.55)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<defs><radialGradient id="g" cx="0.45" cy="0.35" r="0.7"><stop offset="0" stop-color="{light}"/><stop offset="0.7" stop-color="{colour}"/><stop offset="1" stop-color="{dark}"/></radialGradient></defs>
<circle cx="64" cy="67" r="58" fill="#000" fill-opacity="0.35"/>
<circle cx="64" cy="64" r="58" fill="#3a2313" stroke="#1f130a" stroke-width="3"/>
<circle cx="64" cy="64" r="52" fill="none" stroke="#b07c48" stroke-opacity="0.7" stroke-width="2"/>
<circle cx="64" cy="64" r="45" fill="url(#g)" stroke="#1f130a" stroke-width="2.5"/>
<ellipse cx="58" cy="44" rx="26" ry="14" fill="#fff" fill-opacity="0.22"/>
</svg>'''


FLAGS = {
    "PL": '<rect width="120" height="40" fill="#f4f4f4"/><rect y="40" width="120" height="40" fill="#dc143c"/>',
    "DE": '<rect width="120" height="27" fill="#1a1a1a"/><rect y="27" width="120" height="26" fill="#dd0000"/><rect y="53" width="120" height="27" fill="#ffce00"/>',
    "EN": ('<rect width="120" height="80" fill="#012169"/>'
           '<path d="M0,0 L120,80 M120,0 L0,80" stroke="#fff" stroke-width="16"/>'
           '<path d="M0,0 L120,80 M120,0 L0,80" stroke="#c8102e" stroke-width="6"/>'
           '<path d="M60,0 V80 M0,40 H120" stroke="#fff" stroke-width="24"/>'
           '<path d="M60,0 V80 M0,40 H120" stroke="#c8102e" stroke-width="14"/>'),
}


def flag(code):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="96" viewBox="0 0 128 96">
<defs><clipPath id="c"><rect x="4" y="8" width="120" height="80" rx="10"/></clipPath>
<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.25"/><stop offset="0.5" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.2"/></linearGradient></defs>
<rect x="4" y="11" width="120" height="80" rx="10" fill="#000" fill-opacity="0.4"/>
<g clip-path="url(#c)"><g transform="translate(4,8)">{FLAGS[code]}</g><rect x="4" y="8" width="120" height="80" fill="url(#shine)"/></g>
<rect x="4" y="8" width="120" height="80" rx="10" fill="none" stroke="#3a2313" stroke-width="4"/>
</svg>'''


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
}


def rasterise(svg, out_png, tmp):
    out_png.parent.mkdir(parents=True, exist_ok=True)
    src = Path(tmp) / "icon.svg"
    src.write_text(svg)
    subprocess.run(["rsvg-convert", "-o", str(out_png), str(src)], check=True)


def main():
    icons = IconSet()
    made = 0
    with tempfile.TemporaryDirectory() as tmp:
        def emit(rel, svg):
            nonlocal made
            rasterise(svg, ASSETS / rel, tmp)
            made += 1

        for name, entry in table.ITEMS.items():
            g, c = entry[:2]
            badge = (entry[2], entry[3]) if len(entry) > 2 else None
            emit(f"Icons/{name}.png", framed_icon(icons, g, c, badge))
        for name, (g, c) in table.SKILLS.items():
            emit(f"Icons/{name}.png", framed_icon(icons, g, c))
        for name, (g, c) in table.HEROES.items():
            emit(f"Icons/{name}.png", framed_icon(icons, g, c))
        for name, (g, c) in table.ENEMIES.items():
            emit(f"Icons/Enemy128/{name}.png", framed_icon(icons, g, c, frame_tint="#c04030"))
        for name, colour in (("CircleGreen", "#4cc040"), ("CircleBrown", "#a0703c"), ("CircleRed", "#d83a2c")):
            emit(f"Icons/{name}.png", circle_marker(colour))
        for code in FLAGS:
            emit(f"Icons/language/{code}.png", flag(code))
        for name, (g, c) in table.INTERFACE.items():
            emit(f"UI/Icons/{name}.png", plain_glyph(icons, g, c))
        for name, svg in UI_PIECES.items():
            emit(f"UI/{name}.png", svg)
    print(f"{made} pictures written under {ASSETS}")


if __name__ == "__main__":
    main()
