#!/usr/bin/env python3
"""Writes the interface templates that close a fight and the potion cooldown row, under
content/Objects/UI: the victory banner (PanelBeforeEnd, with its animator and clip), the
loot beside the inventory (PanelLoot), the summary (PanelEndMission), the defeat panel
(PanelMissionFailed), the cooldown indicators (PanelUseCooldown) and the hero portrait
renderer of the battle maps (HeroPortraits). Laid out on the 1280x720 reference canvas in
the village's style (wood frame, cream text, gold titles)."""
import functools
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import CONTENT, UI, panels, run, write_json  # noqa: E402
from emberdeep_tools.enums import kinds  # noqa: E402
from emberdeep_tools.panels import CREAM, GOLD, SLICED, button, node, picture, rect  # noqa: E402

RED = [0.95, 0.42, 0.32, 1]
SHADOW = [0, 0, 0, 0.85]
HEROES = kinds("HeroType")

# Every text that closes a fight stands out from the battle behind it by its shadow.
text = functools.partial(panels.text, shadowColor=SHADOW)


def ok_button(y=26):
    return button("Ok", rect([210, 68], [0, y], "bottom"), "UI/ButtonGreen", children=[
        text("Text", "Ok", 28, rect(anchor="stretch"), bold=True)])


# ---- the victory banner ----------------------------------------------------------------------

def before_end():
    ribbon_y = 70
    return {"name": "PanelBeforeEnd", "components": [
        rect(anchor="stretch"),
        # A tap anywhere on the banner goes straight on to the loot.
        {"type": "Image", "color": [0, 0, 0, 0.001]},
        {"type": "Button", "normalColor": [1, 1, 1, 1], "pressedColor": [1, 1, 1, 1]},
        {"type": "Animator", "controller": "EndFight"},
        {"type": "PanelBeforeEnd"}],
        "children": [
            picture("Shade", rect([1280, 230], [0, ribbon_y]), "UI/Bar", color=[0, 0, 0, 0.45], imageType="sliced",
                    border=[6, 6, 6, 6]),
            picture("Ribbon", rect([720, 150], [0, ribbon_y]), "UI/Panel", **SLICED),
            picture("RibbonInner", rect([680, 112], [0, ribbon_y]), "UI/PanelLight", color=[0.55, 0.42, 0.3, 1], **SLICED),
            picture("AxeLeft", rect([132, 132], [-380, ribbon_y]), "Icons/HeavyAxe"),
            picture("AxeRight", rect([132, 132], [380, ribbon_y]), "Icons/HellAxe"),
            picture("StarLeft", rect([54, 54], [-250, ribbon_y + 2]), "UI/Icons/Star"),
            picture("StarRight", rect([54, 54], [250, ribbon_y + 2]), "UI/Icons/Star"),
            text("TextInfo", "Victory!", 72, rect([420, 110], [0, ribbon_y]), GOLD, bold=True, shadowOutline=True),
        ]}


def end_fight_animator():
    return {"defaultState": "EndFightAxes",
            "states": [{"name": "EndFightAxes", "clip": "UI/EndFightAxes"}], "transitions": []}


def end_fight_clip():
    def scale(part, keys):
        return {"part": part, "scale": [[t, s, s, 1] for t, s in keys]}

    def wide(part, keys):
        return {"part": part, "scale": [[t, x, y, 1] for t, x, y in keys]}

    axe = [(0, 0), (0.35, 0), (0.6, 1.35), (0.8, 0.92), (0.95, 1)]
    star = [(0, 0), (0.7, 0), (0.9, 1.4), (1.05, 1)]
    return {"length": 1.4, "loop": False, "tracks": [
        wide("Shade", [(0, 1, 0), (0.25, 1, 1)]),
        wide("Ribbon", [(0, 0.05, 0.6), (0.3, 1.08, 1), (0.45, 1, 1)]),
        wide("RibbonInner", [(0, 0.05, 0.6), (0.3, 1.08, 1), (0.45, 1, 1)]),
        scale("AxeLeft", axe), scale("AxeRight", axe),
        scale("StarLeft", star), scale("StarRight", star)]}


# ---- the loot ----------------------------------------------------------------------------------

def loot():
    slots = [{"template": "UI/Item", "name": "Item%d" % i} for i in range(15)]
    take = button("TakeAll", rect([240, 64], [0, 26], "bottom"), "UI/ButtonGreen", children=[
        text("Text", "Take all", 26, rect(anchor="stretch"), key="TakeAll", bold=True)])
    return panels.panel("PanelLoot", rect([470, 440]), [
        panels.title("MissionReward", "Reward", text),
        picture("ItemsFrame", rect([426, 262], [0, 10]), "UI/PanelLight", color=[0.36, 0.27, 0.2, 1], **SLICED),
        node("Items", rect([404, 240], [0, 10]),
             {"type": "GridLayoutGroup", "cellSize": [76, 76], "spacing": 6, "columns": 5}, children=slots),
        take])


# ---- the summary -------------------------------------------------------------------------------

def hero_block(i):
    details = node("Details", rect([360, 124], [250, 0]), children=[
        text("Name", "", 24, rect([360, 30], [0, 46]), GOLD, "middle-left", bold=True),
        text("Damage", "", 19, rect([360, 24], [0, 18]), align="middle-left"),
        text("Kills", "", 19, rect([360, 24], [0, -6]), align="middle-left"),
        text("Exp", "", 19, rect([360, 24], [0, -30]), align="middle-left"),
        node("SliderExp", rect([360, 24], [0, -56]), {"type": "Slider", "interactable": False,
                                                     "fillRect": "Fill Area/Fill"}, children=[
            picture("Background", rect(anchor="stretch"), "UI/Bar", color=[0.3, 0.22, 0.16, 1], imageType="sliced",
                    border=[6, 6, 6, 6]),
            node("Fill Area", rect([-6, -6], anchor="stretch"), children=[
                picture("Fill", rect(anchor="stretch"), "UI/Bar", color=[0.45, 0.75, 1, 1], imageType="sliced",
                        border=[6, 6, 6, 6])])]),
        text("ExpBonus", "Experience", 18, rect([360, 24], [0, -56]), bold=True),
    ])
    portrait = node("Character", rect([112, 112], [-210, 0]),
                    {"type": "Image", "sprite": "RenderTextures/" + HEROES[0], "preserveAspect": True,
                     "raycastTarget": False}, children=[details])
    # Anchored at the panel's top (pivot at its top edge too), so that the panel's height can
    # drop the second block and the OK button below it without moving the first.
    return node("Hero%d" % (i + 1), rect([540, 136], [0, -118 - 150 * i], "top"), children=[
        picture("Frame", rect(anchor="stretch"), "UI/PanelLight", color=[0.45, 0.34, 0.25, 1], **SLICED),
        picture("PortraitFrame", rect([124, 124], [-210, 0]), "UI/Slot", **SLICED),
        portrait])


def end_mission():
    return panels.panel("PanelEndMission", rect([600, 510]), [
        panels.title("EndMissionTitle", "Summary", text),
        text("Info", "Victory", 24, rect([500, 34], [0, -72], "top"), CREAM, bold=True),
        node("Heroes", rect(anchor="stretch"), children=[hero_block(0), hero_block(1)]),
        ok_button(22)])


# ---- the defeat --------------------------------------------------------------------------------

def mission_failed():
    return panels.panel("PanelMissionFailed", rect([500, 330]), [
        picture("Icon", rect([120, 120], [0, 72]), "Icons/Skull"),
        text("Info", "You lost!", 44, rect([460, 60], [0, -28]), RED, key="MissionFailedInfo", bold=True,
             shadowOutline=True),
        ok_button(28)])


# ---- potion cooldowns --------------------------------------------------------------------------

def cooldown_item(i):
    # The potion stays recognisable: the seconds left sit on a dark strip along its bottom.
    return node("Cooldown%d" % (i + 1), rect([72, 72]), {"type": "UseCooldownItem"}, active=False, children=[
        picture("Background", rect(anchor="stretch"), "UI/Slot", **SLICED),
        picture("Icon", rect([62, 62]), "Icons/SmallHealthPotion"),
        picture("Shade", rect([62, 26], [0, -18]), "UI/Bar", color=[0, 0, 0, 0.6], imageType="sliced", border=[6, 6, 6, 6]),
        text("Cooldown", "20s", 21, rect([62, 26], [0, -18]), bold=True, shadowOutline=True)])


def use_cooldown():
    return {"name": "PanelUseCooldown", "components": [
        rect([3 * 72 + 2 * 8, 72], [0, 20], "bottom", pivot=[0.5, 0]),
        {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "middle-center"},
        {"type": "PanelUseCooldown"}],
        "children": [cooldown_item(i) for i in range(3)]}


# ---- the hero portraits ------------------------------------------------------------------------

def hero_portraits():
    def one(i, hero):
        return node(hero, position=[10.0 * i, 0, 0], components=[], children=[
            {"name": "Figure", "rotation": [0, 180, 0], "children": [{"name": "Hero", "template": "Hero/" + hero}]},
            {"name": "Camera", "position": [0, 1.9, -2.2], "rotation": [22, 0, 0], "components": [
                {"type": "Camera", "orthographic": True, "orthographicSize": 0.85, "isMain": False, "nearClip": 0.1,
                 "farClip": 20, "background": [0, 0, 0, 0]},
                {"type": "RenderTarget", "texture": "RenderTextures/" + hero, "width": 256, "height": 256}]}])

    return {"name": "3DRenderer", "position": [0, -200, 0], "children": [one(i, h) for i, h in enumerate(HEROES)]}


def main():
    for name, make in [("PanelBeforeEnd", before_end), ("PanelLoot", loot), ("PanelEndMission", end_mission),
                       ("PanelMissionFailed", mission_failed), ("PanelUseCooldown", use_cooldown),
                       ("HeroPortraits", hero_portraits)]:
        write_json(UI / (name + ".json"), make())
    write_json(CONTENT / "Animators" / "EndFight.json", end_fight_animator())
    write_json(CONTENT / "Animations" / "UI" / "EndFightAxes.json", end_fight_clip())


if __name__ == "__main__":
    run(main)
