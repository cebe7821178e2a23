#!/usr/bin/env python3
"""Writes the interface templates of the heroes' panels under content/Objects/UI/: the heroes
list "PanelCharacterBuy", the recruitment "PanelRecruit", the choice "PanelChoose", the
training "PanelSkills" with its row "SkillBuyItem", and "PanelStatistics". The village scene
places the panels by template; the child names are the ones the game looks up."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import UI, panels, run, write_json  # noqa: E402
from emberdeep_tools.panels import GOLD, SLICED, panel, text, title  # noqa: E402

# These panels' files write a RectTransform's pivot before its size, and an object's active
# mark and scale before its components; the three blocks below keep that order, the shared
# ones serve where the order is the same.


def rect(size=None, pos=None, anchor=None, pivot=None):
    r = {"type": "RectTransform"}
    if anchor:
        r["anchor"] = anchor
    if pivot:
        r["pivot"] = pivot
    if size:
        r["size"] = size
    if pos:
        r["position"] = pos
    return r


def node(name, *components, children=(), active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if scale:
        o["scale"] = [scale, scale, 1]
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, sliced=False, touch=True, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c.update(SLICED)
    if not touch:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def close_button(panel=None):
    comps = [rect([52, 52], [-12, -12], anchor="top-right"), image("UI/Button", sliced=True), {"type": "Button"}]
    if panel:
        comps.append({"type": "PanelButton", "panel": panel, "call": "Hide"})
    comps.append({"type": "AudioButton"})
    return node("Close", *comps, children=[
        node("Icon", rect([60, 60]), image("UI/Icons/Close", touch=False))])


def button(name, key, value, r, sprite="UI/ButtonGreen", extra=()):
    # One line that shrinks to fit: a long word ("Umiejętności") is never cut in two.
    return panels.button(name, r, sprite, extra=extra, children=[
        text("Text", value, 28, rect([-16, 0], anchor="stretch"), key=key, wrap=False)])


def scroll_view(r, content_layout, horizontal=False):
    return node("ScrollView", r, image(color=[0, 0, 0, 0]),
                {"type": "ScrollRect", "horizontal": horizontal, "vertical": not horizontal}, children=[
        node("Viewport", rect(anchor="stretch"), image(color=[0, 0, 0, 0]), {"type": "Mask", "showGraphic": False},
             children=[node("Content", *content_layout)])])


def character_item(index):
    # One hero card: portrait (256 px render texture shown at three quarters), lock over it,
    # the name and class under it; a recruited hero's card has the switch along its top: a
    # box with the active mark and its label ("Make active", or "Active" in gold), and the
    # active hero's card is tinted gold.
    switch = node("Selected", rect([184, 48], [0, -10], anchor="top", pivot=[0.5, 1]), children=[
        node("Box", rect([44, 44], [0, 0], anchor="left", pivot=[0, 0.5]), image("UI/Slot", sliced=True, touch=False)),
        node("Icon", rect([38, 38], [3, 0], anchor="left", pivot=[0, 0.5]),
             image("UI/Icons/Check", color=[0.55, 0.85, 0.35, 1], touch=False), active=False),
        text("Label", "Make active", 22, rect([-54, 0], [27, 0], anchor="stretch"), align="middle-left", key="MakeActive",
             bold=True, wrap=False)])
    return node(f"Character{index}", rect([204, 380]), image("UI/PanelLight", sliced=True), {"type": "Button"},
                {"type": "AudioButton"}, {"type": "CharacterItem"}, children=[
        node("CharacterIcon", rect([256, 256], [0, 46]), image("RenderTextures/Falgrim", touch=False), scale=0.72),
        node("Lock", rect([56, 56], [10, -10], anchor="top-left"), image("UI/Icons/Lock", touch=False)),
        text("Name", "", 24, rect([-16, 70], [0, 20], anchor="stretch-bottom")),
        switch])


def panel_character_buy():
    cards = [character_item(i) for i in range(5)]
    layout = [rect(anchor="stretch"), {"type": "HorizontalLayoutGroup", "spacing": 14, "padding": [12, 12, 6, 6],
                                       "childAlignment": "middle-center", "childControlWidth": False,
                                       "childControlHeight": False, "childForceExpand": False}]
    view = scroll_view(rect([-40, -110], [0, -30], anchor="stretch"), layout, horizontal=True)
    view["children"][0]["children"][0]["children"] = cards
    statistics = button("Statistics", "Statistics", "Statistics", rect([210, 52], [20, -10], anchor="top-left",
                                                                      pivot=[0, 1]), sprite="UI/Button",
                        extra=[{"type": "PanelButton", "panel": "PanelStatistics", "call": "Show"}])
    return panel("PanelCharacterBuy", rect([1160, 520], [0, -12]), [
        title("Heroes", "Heroes"), close_button("PanelCharacterBuy"), statistics, view])


def cost_line(name, sprite, y):
    return node(name, rect([260, 46], [0, y], anchor="top", pivot=[0.5, 1]), children=[
        node("Icon", rect([40, 40], [10, 0], anchor="left", pivot=[0, 0.5]), image(sprite, touch=False)),
        text("Count", "0", 28, rect([-60, 0], [30, 0], anchor="stretch"), align="middle-left", bold=True)])


def skill_recruit_item(i):
    return node(f"Skill{i}", rect([84, 84]), image("UI/Slot", sliced=True), {"type": "Button"},
                {"type": "SkillRecruitItem"}, children=[node("Icon", rect([128, 128]), image(touch=False), scale=0.6)])


def panel_recruit():
    # Left: the hero's icon and his three skills. Right: description, price, Recruit.
    skills = node("Skills", rect([300, 90], [-270, -100]),
                  {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "middle-center",
                   "childControlWidth": False, "childControlHeight": False, "childForceExpand": False},
                  children=[skill_recruit_item(i) for i in range(3)])
    cost = text("Cost", "Recruitment required: ", 24, rect([480, 40], [150, 10]), GOLD, key="RecruitCost", children=[
        node("Mission", rect([480, 40], [0, -44], anchor="top", pivot=[0.5, 1]), children=[
            text("Text", "", 24, rect(anchor="stretch"))]),
        cost_line("Gold", "UI/Icons/Gold", -88),
        cost_line("Token", "UI/Icons/Diamond", -134)])
    return panel("PanelRecruit", rect([900, 540]), [
        close_button("PanelRecruit"),
        text("Name", "", 34, rect([-120, 60], [0, -14], anchor="stretch-top", pivot=[0.5, 1]), colour=GOLD, bold=True),
        node("IconFrame", rect([190, 190], [-270, 80]), image("UI/Slot", sliced=True, touch=False)),
        node("Icon", rect([128, 128], [-270, 80]), image(touch=False), scale=1.3),
        skills,
        text("Description", "", 23, rect([480, 150], [150, 110]), align="upper-left", wrap=True),
        cost,
        button("Recruit", "RecruitText", "Recruit", rect([240, 70], [150, 30], anchor="bottom", pivot=[0.5, 0]))])


def panel_choose():
    return panel("PanelChoose", rect([440, 330]), [
        title("Hero", "Hero"), close_button(),
        text("Name", "", 28, rect([-40, 70], [0, -70], anchor="stretch-top", pivot=[0.5, 1])),
        button("Equipment", "Equipment", "Equipment", rect([180, 72], [-100, 40], anchor="bottom", pivot=[0.5, 0])),
        button("Skills", "Skills", "Skills", rect([180, 72], [100, 40], anchor="bottom", pivot=[0.5, 0]))])


def panel_skills():
    layout = [rect([0, 0], anchor="stretch-top", pivot=[0.5, 1]),
              {"type": "VerticalLayoutGroup", "spacing": 10, "padding": [10, 10, 10, 10],
               "childAlignment": "upper-center", "childControlWidth": False, "childControlHeight": False,
               "childForceExpand": False},
              {"type": "ContentSizeFitter", "vertical": "preferred"}]
    view = scroll_view(rect([-40, -100], [0, -30], anchor="stretch"), layout)
    return panel("PanelSkills", rect([620, 500]), [title("Skills", "Skills"), close_button("PanelSkills"), view])


def skill_buy_item():
    return node("SkillBuyItem", rect([540, 112]), image("UI/PanelLight", sliced=True), {"type": "Button"},
                {"type": "AudioButton"}, {"type": "SkillBuyItem"}, children=[
        node("IconFrame", rect([96, 96], [60, 0], anchor="left", pivot=[0.5, 0.5]),
             image("UI/Slot", sliced=True, touch=False)),
        node("Icon", rect([128, 128], [60, 0], anchor="left", pivot=[0.5, 0.5]), image(touch=False), scale=0.66),
        text("Name", "", 28, rect([-150, 44], [65, 18], anchor="stretch"), align="middle-left", colour=GOLD,
             bold=True),
        text("Text", "", 24, rect([-150, 36], [65, -24], anchor="stretch"), align="middle-left")])


def craft(name, key, value, y):
    return node(name, rect([520, 80], [0, y], anchor="top", pivot=[0.5, 1]), children=[
        # "Landwirtschaft" is wider than the line: it shrinks rather than breaking in two.
        text("Title", value, 26, rect([160, 40], [0, 0], anchor="left", pivot=[0, 0.5]), align="middle-left",
             key=key, colour=GOLD),
        node("Skill", rect([250, 26], [170, 0], anchor="left", pivot=[0, 0.5]),
             image("UI/Bar", color=[0.07, 0.05, 0.04, 0.92], touch=False, imageType="sliced", border=[7, 7, 7, 7]),
             {"type": "Slider", "minValue": 0, "maxValue": 100, "value": 0, "interactable": False}, children=[
            node("Fill Area", rect([-6, -6], anchor="stretch"), children=[
                node("Fill", rect(anchor="stretch"), image("UI/Bar", color=[0.55, 0.85, 0.35, 1], touch=False,
                                                           imageType="sliced", border=[7, 7, 7, 7]))])]),
        text("Percent", "0%", 26, rect([80, 40], [0, 0], anchor="right", pivot=[1, 0.5]), align="middle-right")])


def panel_statistics():
    return panel("PanelStatistics", rect([600, 380]), [
        title("Statistics", "Statistics"), close_button("PanelStatistics"),
        node("Skills", rect([-40, -90], [0, -30], anchor="stretch"), children=[
            craft("Farming", "Farming", "Farming", -10),
            craft("Alchemy", "Alchemy", "Alchemy", -100),
            craft("Crafting", "Crafting", "Craft", -190)])])


def main():
    for name, make in (("PanelCharacterBuy", panel_character_buy), ("PanelRecruit", panel_recruit),
                       ("PanelChoose", panel_choose), ("PanelSkills", panel_skills), ("SkillBuyItem", skill_buy_item),
                       ("PanelStatistics", panel_statistics)):
        write_json(UI / (name + ".json"), make())
    print("hero panels written")


if __name__ == "__main__":
    run(main)
