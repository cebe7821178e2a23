#!/usr/bin/env python3
"""Lays pictures out on one sheet with their names, on the interface's dark-wood colour, to
judge the set as a whole (needs rsvg-convert):

    python3 tools/icons/contact_sheet.py OUT.png [FOLDER ...] [--names A,B,...] [--columns N]

FOLDER is relative to assets/ ("Icons", "Icons/Enemy128", "UI/Icons"); without folders every
PNG under assets/Icons is shown. --names keeps only pictures with those names.
"""
import argparse
import base64
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import ASSETS  # noqa: E402


def png_size(data):
    return struct.unpack(">II", data[16:24])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("folders", nargs="*")
    parser.add_argument("--names")
    parser.add_argument("--columns", type=int, default=12)
    args = parser.parse_args()

    if args.folders:
        files = [f for folder in args.folders for f in sorted((ASSETS / folder).glob("*.png"))]
    else:
        files = sorted((ASSETS / "Icons").rglob("*.png"))
    if args.names:
        keep = args.names.split(",")
        files = sorted((f for f in files if f.stem in keep), key=lambda f: keep.index(f.stem))

    cell, label, cols = 140, 16, args.columns
    rows = (len(files) + cols - 1) // cols
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{cols * cell}" height="{rows * (cell + label)}">'
             '<rect width="100%" height="100%" fill="#20150d"/>']
    for i, f in enumerate(files):
        x, y = (i % cols) * cell, (i // cols) * (cell + label)
        data = f.read_bytes()
        w, h = png_size(data)
        parts.append(f'<image x="{x + (cell - w) / 2}" y="{y + (cell - h) / 2}" width="{w}" height="{h}" '
                     f'xlink:href="data:image/png;base64,{base64.b64encode(data).decode()}"/>')
        name = f.stem if len(f.stem) <= 22 else f.stem[:21] + "…"
        parts.append(f'<text x="{x + cell / 2}" y="{y + cell + 10}" font-family="DejaVu Sans" font-size="10" '
                     f'fill="#e8d8b8" text-anchor="middle">{name}</text>')
    parts.append("</svg>")
    with tempfile.TemporaryDirectory() as tmp:
        src = Path(tmp) / "sheet.svg"
        src.write_text("\n".join(parts))
        subprocess.run(["rsvg-convert", "--output", args.out, str(src)], check=True)
    print(f"contact_sheet: {len(files)} pictures -> {args.out}")


if __name__ == "__main__":
    main()
