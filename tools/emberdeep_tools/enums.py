"""The game's enumerations as its C++ headers declare them. The headers are the only place
their numbers are written: the tools take every kind, text key and sound number from here.

    enumeration("ItemType")                    # {"Pumpkin": 0, ..., "None": 1007}
    enumeration("Type", header="Language.h")   # one not declared in a header of its name
    kinds("EnemyType")                         # the names, without the Count and None marks
"""
import functools
import re

from emberdeep_tools import ROOT

GAME = ROOT / "game"
# The tools read only values whose number is written out (`Goblin = 0`): the data and save
# files store those numbers, so they are never left to the compiler.
ENTRY = re.compile(r"(\w+)\s*=\s*(-?\d+)")


def enumeration(name, header=None):
    """{name: number} of every value of `enum class <name>`, in the header's order. The header
    is looked up by its file name (<name>.h unless given) anywhere under game/, so it may move
    between folders."""
    return dict(_read(name, header or name + ".h"))


def kinds(name, header=None):
    """The names of an enumeration's real values, in order: all but the `Count` and `None`
    marks (the number of kinds, no kind)."""
    return [n for n, _ in _read(name, header or name + ".h") if n not in ("Count", "None")]


@functools.lru_cache(maxsize=None)
def _read(name, file_name):
    found = sorted(GAME.rglob(file_name))
    if len(found) != 1:
        raise SystemExit(f"enumeration {name}: {len(found)} files named {file_name} under {GAME}")
    header = found[0]
    match = re.search(r"\benum\s+class\s+" + name + r"\b[^{;]*\{(.*?)\}", header.read_text(encoding="utf-8"), re.S)
    if not match:
        raise SystemExit(f"{header}: no enum class {name}")
    body = re.sub(r"//[^\n]*|/\*.*?\*/", "", match.group(1), flags=re.S)
    values = {}
    for entry in filter(None, (e.strip() for e in body.split(","))):
        parts = ENTRY.fullmatch(entry)
        if not parts:
            raise SystemExit(f"{header}: {name}: cannot read `{entry}` (the tools want `Name = number`)")
        values[parts.group(1)] = int(parts.group(2))
    if not values:
        raise SystemExit(f"{header}: enum class {name} has no values")
    return tuple(values.items())
