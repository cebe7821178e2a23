#!/usr/bin/env python3
"""Writes the first-play lesson's templates: the run-long lesson object (content/Objects/
@Tutorial.json, the Tutorial component with its 3D arrow "ArrowWorld") and the lesson's panel
of every scene's interface (content/Objects/UI/PanelTutorial.json: its own dimming layer and
touch blocker, the dwarf guide, the text window with OK, and the flat arrow). Laid out on the
1280x720 reference canvas in the village's style (wood frame, cream text, green OK).

The panel stands in the interface roots of the village, the world map and the battle maps,
after every other panel and before the fade (City.json and UI/FightCanvas.json keep it by
hand, the world map's writer adds it)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import OBJECTS, UI, panels, run, write_json  # noqa: E402
from emberdeep_tools.panels import CREAM, SLICED, image, node, picture, rect, text  # noqa: E402
from emberdeep_tools.parts import cone, cyl, part  # noqa: E402

ARROW_SIZE = 72        # the flat arrow, its tip at the middle of its lower edge
WINDOW = [600, 210]    # the text window
ARROW_GOLD = "#f0c040"


def flat_arrow():
    """The arrow points down when not turned; its pivot (and its child "Tip") is the tip."""
    tip = node("Tip", rect([0, 0], anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0.5]))
    return node("Arrow", rect([ARROW_SIZE, ARROW_SIZE], [0, 0], pivot=[0.5, 0]),
                image("UI/Icons/TutorialArrow", preserveAspect=True), children=[tip], active=False)


def window():
    info = text("Info", "", 26, rect(anchor="stretch", size=[-56, -110], position=[0, 24]), CREAM, "middle-left", wrap=True,
                bestFit=True, bestFitMinSize=16, shadowColor=[0, 0, 0, 0.6])
    ok = panels.button("Ok", rect([170, 60], [-24, 22], "bottom-right", pivot=[1, 0]), "UI/ButtonGreen", children=[
        text("Text", "OK", 28, rect(anchor="stretch"), bold=True)])
    return node("Window", rect(WINDOW, [0, 0]), {"type": "Image", "sprite": "UI/Panel", **SLICED}, children=[info, ok],
                active=False)


def dwarf():
    """The guide in a wooden frame at the lower left."""
    return node("Dwarf", rect([200, 200], [24, 24], "bottom-left", pivot=[0, 0]),
                {"type": "Image", "sprite": "UI/Panel", **SLICED, "raycastTarget": False}, children=[
        picture("Picture", rect(anchor="stretch", size=[-40, -40]), "UI/Icons/Heroes", preserveAspect=True)], active=False)


def panel_tutorial():
    black = node("BlackScreen", rect(anchor="stretch"), image(colour=[0, 0, 0, 0.55], touch=True), active=False)
    block = node("BlockScreen", rect(anchor="stretch"), image(colour=[0, 0, 0, 0], touch=True), active=False)
    return node("PanelTutorial", rect(anchor="stretch"), {"type": "PanelTutorial"},
                children=[black, block, dwarf(), window(), flat_arrow()])


def arrow_world():
    """A gold arrow pointing down, its tip at the model's origin; the model bobs above the
    point the arrow shows."""
    head = part("Head", cone(0.3, 0.5, 12, offset=[0, 0.25, 0]), ARROW_GOLD, pos=[0, 0.5, 0], rot=[180, 0, 0],
                material="Gold")
    shaft = part("Shaft", cyl(0.11, 0.6, 10, offset=[0, 0.3, 0]), ARROW_GOLD, pos=[0, 0.48, 0], material="Gold")
    return part("ArrowWorld", components=[{"type": "ArrowWorld"}],
                children=[part("Model", scale=1.5, children=[head, shaft])])


def tutorial():
    """The lesson and its 3D arrow; "CameraPoint" is what the camera follows when the lesson
    shows it a point of the world map."""
    return {"name": "Tutorial", "components": [{"type": "Tutorial"}], "children": [arrow_world(), part("CameraPoint")]}


def main():
    write_json(OBJECTS / "@Tutorial.json", tutorial())
    write_json(UI / "PanelTutorial.json", panel_tutorial())
    print("lesson written")


if __name__ == "__main__":
    run(main)
