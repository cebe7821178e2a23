"""What the tools under tools/ share: where the repository and its folders are, and the
writer of generated files, which can also only check that the committed files are current.
Beside it: `enums` (the game's enumerations, read from its headers), `panels` (the blocks
of the interface templates) and `parts` (the blocks of the 3D objects and scenes).

Every tool puts tools/ on its path and imports from here, so it runs from any folder:

    sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
    from emberdeep_tools import CONTENT, run, write_json
"""
import argparse
import contextlib
import io
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
CONTENT = ROOT / "content"
OBJECTS = CONTENT / "Objects"
SCENES = CONTENT / "Scenes"
UI = OBJECTS / "UI"

# While a writer only checks (check_only), the files it would have changed.
_stale = None


def check_only():
    """From now on nothing is written: the writers note the files that are not current in
    the list returned."""
    global _stale
    _stale = []
    return _stale


def write_text(path, text):
    """Writes a generated file as UTF-8 (its folder made as needed) unless it holds exactly
    `text` already; while checking, only notes it. Returns whether it was not current."""
    path = Path(path)
    data = text.encode("utf-8")
    if path.is_file() and path.read_bytes() == data:
        return False
    if _stale is not None:
        _stale.append(path)
    else:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    return True


def write_json(path, data, indent=1):
    """A JSON file as the content holds them: indented, non-ASCII letters as they are, a line
    end after the last brace."""
    return write_text(path, json.dumps(data, indent=indent, ensure_ascii=False) + "\n")


def run(main):
    """Runs a writer's `main`. With --check it writes nothing and fails, naming them, when
    files it writes are not what it would write (edited by hand, or its tables or the game's
    enumerations changed without running it)."""
    doc = (sys.modules["__main__"].__doc__ or "").strip()
    parser = argparse.ArgumentParser(description=" ".join(doc.split("\n\n")[0].split()) or None)
    parser.add_argument("--check", action="store_true", help="only test that the files on disk are current")
    if not parser.parse_args().check:
        main()
        return
    stale = check_only()
    with contextlib.redirect_stdout(io.StringIO()):
        main()
    if stale:
        names = ", ".join(sorted(str(p.relative_to(ROOT)) if p.is_relative_to(ROOT) else str(p) for p in stale))
        sys.exit(f"out of date: {names}")
