#!/usr/bin/env python3
"""Writes the fight screen's interface templates under content/Objects/UI: the fight panel
(PanelFight: change-character and inventory buttons on the left, three round skill buttons
on the right), its skill button (SkillItem) with the animator that flashes it when the
skill is ready again, and the wave counter at the top (WaveInfo). Laid out on the 1280x720
reference canvas in the village's style (wood frames, cream and gold text).

content/Objects/UI/FightCanvas.json, the interface root of the three battle maps, is kept
by hand: other panels are added to it one line each."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import CONTENT, UI, run, write_json  # noqa: E402
from emberdeep_tools.panels import CREAM, GOLD, SLICED, button, image, node, picture, rect, text  # noqa: E402

SKILL_SIZE = 124


def side_button(name, pos, icon, key, label, extra=()):
    """A square wooden button like the village's main menu: a glyph over its label."""
    return button(name, rect([116, 116], pos, "bottom-left", pivot=[0.5, 0.5]), extra=extra, children=[
        picture("Icon", rect([56, 56], [0, 18]), icon),
        text("Text", label, 20, rect([-16, 26], [0, 14], "stretch-bottom"), key=key)])


def skill_item():
    """A round medallion: a halo that flashes when the skill is ready ("Glow"), a dark wood
    ring, the skill's icon, the radial cooldown shade over it and the seconds left. The medallion's own
    transparent disc takes the touches, so a press on it counts as one on the interface."""
    s = SKILL_SIZE
    return node("SkillItem", rect([s, s], pivot=[0.5, 0.5]), image("UI/Circle", [1, 1, 1, 0], touch=True),
                {"type": "Button", "targetGraphic": "Ring", "disabledColor": [0.62, 0.62, 0.62, 1]},
                {"type": "AudioButton"}, {"type": "Animator", "controller": "SkillItem"}, {"type": "SkillItem"},
                children=[
        picture("Glow", rect([s + 44, s + 44]), "UI/Circle", [1, 0.84, 0.36, 0.55]),
        picture("Shadow", rect([s + 6, s + 6], [0, -4]), "UI/Circle", [0, 0, 0, 0.45]),
        picture("Ring", rect([s, s]), "UI/Circle", [0.42, 0.27, 0.14, 1]),
        picture("Rim", rect([s - 10, s - 10]), "UI/Circle", [0.86, 0.66, 0.34, 1]),
        picture("Disc", rect([s - 18, s - 18]), "UI/Circle", [0.16, 0.1, 0.06, 1]),
        picture("Icon", rect([80, 80])),
        picture("Cooldown", rect([s - 18, s - 18]), "UI/Circle", [0.02, 0.02, 0.05, 0.68], imageType="filled",
                fillMethod="radial", fillAmount=0, fillOrigin=2, fillClockwise=False),
        # The whole seconds left while the skill cools down.
        {**text("Time", "", 38, rect([s - 18, s - 18]), CREAM, bold=True, shadowColor=[0, 0, 0, 0.9],
                shadowOutline=True), "active": False}])


def panel_fight():
    # Bottom-left: the inventory in the corner, the change of hero above it (shown only with
    # more than one hero). Right: the first skill in the corner, the other two beside and
    # above it, clear of the hero, who stands in the lower middle of the screen.
    left = node("Left", rect([150, 290], [0, 0], "bottom-left"), children=[
        side_button("ChangeCharacter", [74, 214], "UI/Icons/Heroes", "Hero", "Hero"),
        side_button("Inventory", [74, 78], "UI/Icons/Inventory", "Inventory", "Inventory",
                    [{"type": "PanelButton", "panel": "PanelInventory", "call": "Show"}])])
    right = node("Right", rect([330, 330], [0, 0], "bottom-right"), children=[
        {"name": "Skill_1", "template": "UI/SkillItem", "components": [rect(pos=[-92, 92], anchor="bottom-right",
                                                                                         pivot=[0.5, 0.5])]},
        {"name": "Skill_2", "template": "UI/SkillItem", "components": [rect(pos=[-236, 74], anchor="bottom-right",
                                                                            pivot=[0.5, 0.5])]},
        {"name": "Skill_3", "template": "UI/SkillItem", "components": [rect(pos=[-74, 236], anchor="bottom-right",
                                                                            pivot=[0.5, 0.5])]}])
    # The panel itself draws nothing and takes no touches: only its buttons do.
    return node("PanelFight", rect(anchor="stretch"), {"type": "PanelFight"}, children=[left, right])


def wave_info():
    return node("WaveInfo", rect([190, 86], [0, -12], "top"), image("UI/Panel", **SLICED), {"type": "WaveInfo"}, children=[
        text("Label", "Wave", 20, rect([-20, 28], [0, -10], "stretch-top"), GOLD, bold=True,
             texts={"EN": "Wave", "PL": "Fala", "DE": "Welle"}),
        text("Count", "1/1", 34, rect([-20, 44], [0, 10], "stretch-bottom"), CREAM, bold=True,
             shadowColor=[0, 0, 0, 0.8])])


def clip(tracks, length, loop):
    return {"length": length, "loop": loop, "tracks": tracks}


def animations():
    """The skill button's animator: at rest the halo is folded away; "SkillReadyGlow" swells
    it out and back while the medallion gives a small bounce, then returns to rest."""
    idle = clip([{"part": "Glow", "scale": [[0, 0, 0, 1]]}], 1, True)
    glow = clip([{"part": "Glow", "scale": [[0, 0.7, 0.7, 1], [0.18, 1.12, 1.12, 1], [0.42, 1, 1, 1], [0.7, 0, 0, 1]]},
                 {"part": "Icon", "scale": [[0, 1, 1, 1], [0.12, 1.16, 1.16, 1], [0.3, 1, 1, 1]]},
                 {"part": "Ring", "scale": [[0, 1, 1, 1], [0.12, 1.08, 1.08, 1], [0.3, 1, 1, 1]]}], 0.7, False)
    write_json(CONTENT / "Animations" / "UI" / "SkillIdle.json", idle)
    write_json(CONTENT / "Animations" / "UI" / "SkillReadyGlow.json", glow)
    controller = {"defaultState": "Idle",
                  "states": [{"name": "Idle", "clip": "UI/SkillIdle"}, {"name": "SkillReadyGlow", "clip": "UI/SkillReadyGlow"}],
                  "transitions": [{"from": "SkillReadyGlow", "to": "Idle", "exitTime": 1, "duration": 0}]}
    write_json(CONTENT / "Animators" / "SkillItem.json", controller)


def main():
    for name, make in (("PanelFight", panel_fight), ("SkillItem", skill_item), ("WaveInfo", wave_info)):
        write_json(UI / (name + ".json"), make())
    animations()
    print("fight panels written")


if __name__ == "__main__":
    run(main)
