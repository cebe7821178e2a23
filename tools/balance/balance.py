#!/usr/bin/env python3
"""Balance report of the missions: every mission fought by every hero a player could have
when reaching it, at the level such a player would have, several times with different seeds,
by the game itself (emberdeep --headless --mission N --autoplay). Prints a table of win rates
and fight lengths and writes a PNG chart of the win rate against the mission number per hero.

    python3 tools/balance/balance.py --build build [--runs 5] [--jobs 4] [--chart balance.png]
                                     [--missions 0-29] [--heroes Falgrim,Belilo]

What a player has when reaching mission n (the assumptions of the report):
- the level of a hero who has won every earlier mission once (tools/content/make_data.py);
- the heroes recruited by then (the rogue after 3 missions won, the frost mage after 13, the
  fire mage after 20, the paladin after 25; the warrior from the start);
- skills at rank 1 below level 6, rank 2 from level 6, rank 3 from level 12; the warrior's and
  the paladin's third skill from level 3 (they start without it);
- three small health potions;
- with --equipment (the default), the best piece per slot that the shops sell or the anvil
  forges for the hero's class up to the hero's level; --no-equipment fights bare.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import zlib
import struct
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "content"))
from emberdeep_tools import ROOT  # noqa: E402
from savedata import HEROES, write_save  # noqa: E402
import make_data  # noqa: E402

# Missions won before each hero can be recruited (the warrior is there from the start).
RECRUITED_AFTER = {"Falgrim": 0, **{who.split()[0]: n for n, who in make_data.RECRUIT_THRESHOLDS.items()}}
COLOURS = {"Falgrim": (200, 60, 40), "Belilo": (60, 150, 60), "Talven": (50, 110, 220), "Agammer": (230, 140, 20),
           "Durak": (170, 120, 200)}


def expected_levels():
    """The level of a hero reaching each mission after winning every earlier one once."""
    levels, total = [], 0
    for _number, _map, _difficulty, waves in make_data.missions():
        levels.append(make_data.hero_level_after(total))
        total += sum(make_data.ENEMY_REFERENCE[k][1] for wave in waves for k, _ in wave)
    return levels


CLASS_GROUPS = {"Falgrim": {"Warrior", "WarriorAndRogue", "None"}, "Belilo": {"Rogue", "WarriorAndRogue", "None"},
                "Talven": {"FrostMage", "FrostAndFireMage", "None"}, "Agammer": {"FireMage", "FrostAndFireMage", "None"},
                "Durak": {"Paladin", "None"}}


def equipment(hero, level):
    """The item type numbers of the best shop or forge piece per slot for `hero` at `level`."""
    best = {}
    for kind, slot, group, needs, source, _style in make_data.EQUIPMENT:
        if source in ("shop", "craft") and group in CLASS_GROUPS[hero] and needs <= level:
            if slot not in best or best[slot][0] <= needs:
                best[slot] = (needs, kind)
    return [make_data.ITEM_TYPE[kind] for _needs, kind in best.values()]


def skill_ranks(hero, level):
    rank = 0 if level < 6 else 1 if level < 12 else 2
    third = rank if hero not in ("Falgrim", "Durak") or level >= 3 else -1
    return [rank, rank, third]


def fight(game, tool, hero, level, mission, seed, equipped):
    with tempfile.TemporaryDirectory(prefix="emberdeep-balance-") as work:
        data = Path(work) / "data"
        write_save(data, tool, hero, level, skill_ranks(hero, level), potions=3, mission=mission,
                   equipment=equipment(hero, level) if equipped else ())
        run = subprocess.run([str(game), "--headless", "--seed", str(seed), "--data-dir", str(data), "--config-dir",
                              str(Path(work) / "config"), "--mission", str(mission), "--autoplay"],
                             capture_output=True, text=True, timeout=600)
        lines = [l for l in run.stdout.splitlines() if l.startswith("{")]
        if run.returncode != 0 or len(lines) != 1:
            raise RuntimeError(f"{hero} mission {mission} seed {seed}: exit {run.returncode}: {run.stderr[-400:]}")
        return json.loads(lines[0])


# ----------------------------------------------------------------------------- the chart

FONT = {  # 5 x 7, rows top to bottom
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00110 01000 10000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "D": "11110 10001 10001 10001 10001 10001 11110", "E": "11111 10000 10000 11110 10000 10000 11111",
    "F": "11111 10000 10000 11110 10000 10000 10000", "G": "01110 10001 10000 10111 10001 10001 01111",
    "I": "01110 00100 00100 00100 00100 00100 01110", "K": "10001 10010 10100 11000 10100 10010 10001",
    "L": "10000 10000 10000 10000 10000 10000 11111", "M": "10001 11011 10101 10101 10001 10001 10001",
    "N": "10001 11001 10101 10011 10001 10001 10001", "O": "01110 10001 10001 10001 10001 10001 01110",
    "R": "11110 10001 10001 11110 10100 10010 10001", "S": "01111 10000 10000 01110 00001 00001 11110",
    "T": "11111 00100 00100 00100 00100 00100 00100", "U": "10001 10001 10001 10001 10001 10001 01110",
    "V": "10001 10001 10001 10001 10001 01010 00100", "W": "10001 10001 10001 10101 10101 10101 01010",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "%": "11001 11010 00010 00100 01000 01011 10011",
    " ": "00000 00000 00000 00000 00000 00000 00000",
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray([255, 255, 255] * w * h)

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for s in range(steps + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            self.rect(x - width // 2, y - width // 2, x + width // 2, y + width // 2, c)

    def text(self, x, y, s, c=(40, 40, 40), scale=2):
        for ch in s.upper():
            rows = FONT.get(ch, FONT[" "]).split()
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x + rx * scale, y + ry * scale, x + rx * scale + scale - 1, y + ry * scale + scale - 1, c)
            x += 6 * scale

    def save(self, path):
        raw = b"".join(b"\0" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(t, data):
            return struct.pack(">I", len(data)) + t + data + struct.pack(">I", zlib.crc32(t + data) & 0xFFFFFFFF)
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                               + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def chart(path, results, missions):
    c = Canvas(960, 540)
    left, right, top, bottom = 90, 930, 70, 470
    c.text(left, 20, "WIN RATE % BY MISSION", scale=3)
    for pct in (0, 25, 50, 75, 100):
        y = bottom - (bottom - top) * pct // 100
        c.line(left, y, right, y, (225, 225, 225), 1)
        c.text(left - 12 * len(str(pct)) - 8, y - 7, str(pct))
    span = max(missions) - min(missions) or 1
    xs = {m: left + (right - left) * (m - min(missions)) // span for m in missions}
    for m in missions:
        if m % 5 == 0 or m == max(missions):
            c.line(xs[m], bottom, xs[m], bottom + 6, (120, 120, 120), 1)
            c.text(xs[m] - 6 * len(str(m)), bottom + 12, str(m))
    c.text((left + right) // 2 - 40, bottom + 36, "MISSION")
    c.line(left, top, left, bottom, (90, 90, 90), 2)
    c.line(left, bottom, right, bottom, (90, 90, 90), 2)
    for i, hero in enumerate(HEROES):
        points = [(xs[m], bottom - (bottom - top) * rate / 100) for m, rate in
                  sorted((m, r["rate"]) for (h, m), r in results.items() if h == hero)]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            c.line(int(x0), int(y0), int(x1), int(y1), COLOURS[hero], 3)
        for x, y in points:
            c.rect(int(x) - 3, int(y) - 3, int(x) + 3, int(y) + 3, COLOURS[hero])
        lx = left + 10 + i * 165
        c.rect(lx, 44, lx + 14, 56, COLOURS[hero])
        c.text(lx + 20, 44, hero)
    c.save(path)


def parse_range(text, last):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out += list(range(int(a), int(b or a) + 1))
    return [m for m in out if 0 <= m <= last]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build folder (app/emberdeep, tools/emberdeep-save)")
    parser.add_argument("--runs", type=int, default=5, help="fights per hero and mission, each with its own seed")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1), help="fights at once (at most the cores)")
    parser.add_argument("--missions", default="0-29")
    parser.add_argument("--heroes", default=",".join(HEROES))
    parser.add_argument("--chart", default="balance.png")
    parser.add_argument("--no-equipment", dest="equipment", action="store_false")
    parser.add_argument("--markdown", action="store_true", help="print the table as markdown (docs/BALANCE.md)")
    args = parser.parse_args()
    build = Path(args.build)
    game, tool = build / "app" / "emberdeep", build / "tools" / "emberdeep-save"
    for exe in (game, tool):
        if not os.access(exe, os.X_OK):
            sys.exit(f"balance: {exe} is missing; build the game first")
    levels = expected_levels()
    missions = parse_range(args.missions, len(levels) - 1)
    heroes = [h for h in args.heroes.split(",") if h in HEROES]
    jobs = [(hero, m, seed) for m in missions for hero in heroes if m >= RECRUITED_AFTER[hero]
            for seed in range(1, args.runs + 1)]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        records = list(pool.map(lambda j: (j, fight(game, tool, j[0], levels[j[1]], j[1], j[2], args.equipment)), jobs))
    results = {}
    for (hero, m, _seed), r in records:
        e = results.setdefault((hero, m), {"wins": 0, "runs": 0, "seconds": [], "won": [], "health": []})
        e["runs"] += 1
        e["wins"] += 1 if r["won"] else 0
        e["seconds"].append(r["seconds"])
        e["won"].append(r["won"])
        if r["won"]:
            e["health"].append(r["health"])
    for e in results.values():
        e["rate"] = 100 * e["wins"] / e["runs"]
    print(f"{args.runs} fights per cell, {'with' if args.equipment else 'without'} equipment; "
          "win rate % / mean fight seconds; '-' not recruited yet")
    bosses = {m: sorted({k for wave in make_data.missions()[m][3] for k, _ in wave if k in make_data.BOSSES})
              for m in missions}
    if args.markdown:
        print("\n| # | level | " + " | ".join(heroes) + " | bosses |")
        print("|---:|---:|" + "---:|" * len(heroes) + "---|")
    else:
        print(f"{'#':>3} {'lvl':>4}  " + "".join(f"{h:>14}" for h in heroes) + "  bosses")
    for m in missions:
        cells = []
        for h in heroes:
            e = results.get((h, m))
            cells.append("-" if not e else f"{e['rate']:.0f}% {sum(e['seconds']) / len(e['seconds']):.0f}s")
        if args.markdown:
            print(f"| {m} | {levels[m]} | " + " | ".join(cells) + " | " + ", ".join(bosses[m]) + " |")
        else:
            print(f"{m:>3} {levels[m]:>4}  " + "".join(f"{c:>14}" for c in cells) + "  " + ", ".join(bosses[m]))
    print()
    for line in checks(results, missions, bosses):
        print(line)
    chart(args.chart, results, missions)
    print(f"chart: {args.chart}")


def checks(results, missions, bosses):
    """The aims of the tuning, each said as kept or broken: a new warrior wins the first
    mission, no mission is lost by every hero at the expected level, and each boss mission
    is the hardest of its band (the missions after the previous boss mission up to it),
    hardness being the mean win rate of the heroes a player has, on a tie the longer won fight."""
    out = []
    first = results.get(("Falgrim", 0))
    if first:
        out.append(f"{'ok ' if first['rate'] == 100 else 'NO '} a new warrior wins mission 0 ({first['rate']:.0f}%)")
    walls = [m for m in missions if all(r["wins"] == 0 for (h, n), r in results.items() if n == m)]
    out.append(f"{'NO ' if walls else 'ok '} missions every hero loses: {', '.join(map(str, walls)) or 'none'}")

    def hardness(m):
        cells = [r for (h, n), r in results.items() if n == m]
        rate = sum(r["rate"] for r in cells) / len(cells)
        won = [t for r in cells for t, w in zip(r["seconds"], r["won"]) if w]
        return (-rate, sum(won) / len(won) if won else 0)
    start = min(missions)
    for m in missions:
        if not bosses[m]:
            continue
        band = [n for n in missions if start <= n <= m]
        hardest = max(band, key=hardness)
        out.append(f"{'ok ' if hardest == m else 'NO '} boss mission {m} is the hardest of {band[0]}-{m}"
                   + ("" if hardest == m else f" (mission {hardest} is harder)"))
        start = m + 1
    return out


if __name__ == "__main__":
    main()
