#!/usr/bin/env python3
"""Writes the interface templates of the heroes' panels under content/Objects/UI/: the heroes
list "PanelCharacterBuy", the recruitment "PanelRecruit", the choice "PanelChoose", the
training "PanelSkills" with its row "SkillBuyItem", and "PanelStatistics". The village scene
places the panels by template; the child names are the ones the game looks up."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
UI = ROOT / "content" / "Objects" / "UI"

CREAM = [0.96, 0.9, 0.78, 1]
GOLD = [0.98, 0.8, 0.32, 1]
SLICED = {"imageType": "sliced", "border": [24, 24, 24, 24]}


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
    o["components"] = [c for c in components if c]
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


def text(value, size, align="center", color=CREAM, key=None, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color}
    c.update(extra)
    return [c, {"type": "Translation", "key": key}] if key else [c]


def label(name, value, size, r, align="center", color=CREAM, key=None, **extra):
    return node(name, r, *text(value, size, align, color, key, **extra))


def title(key, value):
    return node("Title", rect([0, 70], anchor="stretch-top"), children=[
        label("Text", value, 34, rect([-120, 0], anchor="stretch"), color=GOLD, key=key, bold=True)])


def close_button(panel=None):
    comps = [rect([52, 52], [-12, -12], anchor="top-right"), image("UI/Button", sliced=True), {"type": "Button"}]
    if panel:
        comps.append({"type": "PanelButton", "panel": panel, "call": "Hide"})
    comps.append({"type": "AudioButton"})
    return node("Close", *comps, children=[
        node("Icon", rect([60, 60]), image("UI/Icons/Close", touch=False))])


def button(name, key, value, r, sprite="UI/ButtonGreen", extra=()):
    return node(name, r, image(sprite, sliced=True), {"type": "Button"}, *extra, {"type": "AudioButton"}, children=[
        # One line that shrinks to fit: a long word ("Umiejętności") is never cut in two.
        label("Text", value, 28, rect([-16, 0], anchor="stretch"), key=key, wrap=False, bestFit=True,
              bestFitMinSize=12)])


def panel(name, size, children, pos=None, sprite="UI/Panel"):
    return node(name, rect(size, pos), image(sprite, sliced=True), {"type": name}, children=children)


def scroll_view(r, content_layout, horizontal=False):
    return node("ScrollView", r, image(color=[0, 0, 0, 0]),
                {"type": "ScrollRect", "horizontal": horizontal, "vertical": not horizontal}, children=[
        node("Viewport", rect(anchor="stretch"), image(color=[0, 0, 0, 0]), {"type": "Mask", "showGraphic": False},
             children=[node("Content", *content_layout)])])


def character_item(index):
    # One hero card: portrait (256 px render texture shown at three quarters), lock over it,
    # the name and class under it, the active mark in the corner.
    return node(f"Character{index}", rect([204, 380]), image("UI/PanelLight", sliced=True), {"type": "Button"},
                {"type": "AudioButton"}, {"type": "CharacterItem"}, children=[
        node("CharacterIcon", rect([256, 256], [0, 46]), image("RenderTextures/Falgrim", touch=False), scale=0.72),
        node("Lock", rect([56, 56], [10, -10], anchor="top-left"), image("UI/Icons/Lock", touch=False)),
        label("Name", "", 24, rect([-16, 70], [0, 20], anchor="stretch-bottom"), bestFit=True, bestFitMinSize=12),
        node("Selected", rect([56, 56], [-10, -10], anchor="top-right"), image("UI/Slot", sliced=True, touch=False),
             children=[node("Icon", rect([48, 48]), image("UI/Icons/Check", color=[0.55, 0.85, 0.35, 1], touch=False),
                            active=False)])])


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
    return panel("PanelCharacterBuy", [1160, 520], [title("Heroes", "Heroes"), close_button("PanelCharacterBuy"),
                                                      statistics, view], pos=[0, -12])


def cost_line(name, sprite, y):
    return node(name, rect([260, 46], [0, y], anchor="top", pivot=[0.5, 1]), children=[
        node("Icon", rect([40, 40], [10, 0], anchor="left", pivot=[0, 0.5]), image(sprite, touch=False)),
        label("Count", "0", 28, rect([-60, 0], [30, 0], anchor="stretch"), align="middle-left", bold=True)])


def skill_recruit_item(i):
    return node(f"Skill{i}", rect([84, 84]), image("UI/Slot", sliced=True), {"type": "Button"},
                {"type": "SkillRecruitItem"}, children=[node("Icon", rect([128, 128]), image(touch=False), scale=0.6)])


def panel_recruit():
    # Left: the hero's icon and his three skills. Right: description, price, Recruit.
    skills = node("Skills", rect([300, 90], [-270, -100]),
                  {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "middle-center",
                   "childControlWidth": False, "childControlHeight": False, "childForceExpand": False},
                  children=[skill_recruit_item(i) for i in range(3)])
    cost = node("Cost", rect([480, 40], [150, 10]), *text("Recruitment required: ", 24, key="RecruitCost", color=GOLD),
                children=[
        node("Mission", rect([480, 40], [0, -44], anchor="top", pivot=[0.5, 1]), children=[
            label("Text", "", 24, rect(anchor="stretch"))]),
        cost_line("Gold", "UI/Icons/Gold", -88),
        cost_line("Token", "UI/Icons/Diamond", -134)])
    return panel("PanelRecruit", [900, 540], [
        close_button("PanelRecruit"),
        label("Name", "", 34, rect([-120, 60], [0, -14], anchor="stretch-top", pivot=[0.5, 1]), color=GOLD, bold=True),
        node("IconFrame", rect([190, 190], [-270, 80]), image("UI/Slot", sliced=True, touch=False)),
        node("Icon", rect([128, 128], [-270, 80]), image(touch=False), scale=1.3),
        skills,
        label("Description", "", 23, rect([480, 150], [150, 110]), align="upper-left", wrap=True),
        cost,
        button("Recruit", "RecruitText", "Recruit", rect([240, 70], [150, 30], anchor="bottom", pivot=[0.5, 0]))])


def panel_choose():
    return panel("PanelChoose", [440, 330], [
        title("Hero", "Hero"), close_button(),
        label("Name", "", 28, rect([-40, 70], [0, -70], anchor="stretch-top", pivot=[0.5, 1]), bestFit=True,
              bestFitMinSize=12),
        button("Equipment", "Equipment", "Equipment", rect([180, 72], [-100, 40], anchor="bottom", pivot=[0.5, 0])),
        button("Skills", "Skills", "Skills", rect([180, 72], [100, 40], anchor="bottom", pivot=[0.5, 0]))])


def panel_skills():
    layout = [rect([0, 0], anchor="stretch-top", pivot=[0.5, 1]),
              {"type": "VerticalLayoutGroup", "spacing": 10, "padding": [10, 10, 10, 10],
               "childAlignment": "upper-center", "childControlWidth": False, "childControlHeight": False,
               "childForceExpand": False},
              {"type": "ContentSizeFitter", "vertical": "preferred"}]
    view = scroll_view(rect([-40, -100], [0, -30], anchor="stretch"), layout)
    return panel("PanelSkills", [620, 500], [title("Skills", "Skills"), close_button("PanelSkills"), view])


def skill_buy_item():
    return node("SkillBuyItem", rect([540, 112]), image("UI/PanelLight", sliced=True), {"type": "Button"},
                {"type": "AudioButton"}, {"type": "SkillBuyItem"}, children=[
        node("IconFrame", rect([96, 96], [60, 0], anchor="left", pivot=[0.5, 0.5]),
             image("UI/Slot", sliced=True, touch=False)),
        node("Icon", rect([128, 128], [60, 0], anchor="left", pivot=[0.5, 0.5]), image(touch=False), scale=0.66),
        label("Name", "", 28, rect([-150, 44], [65, 18], anchor="stretch"), align="middle-left", color=GOLD,
              bold=True),
        label("Text", "", 24, rect([-150, 36], [65, -24], anchor="stretch"), align="middle-left")])


def craft(name, key, value, y):
    return node(name, rect([520, 80], [0, y], anchor="top", pivot=[0.5, 1]), children=[
        # "Landwirtschaft" is wider than the line: it shrinks rather than breaking in two.
        label("Title", value, 26, rect([160, 40], [0, 0], anchor="left", pivot=[0, 0.5]), align="middle-left",
              key=key, color=GOLD, bestFit=True, bestFitMinSize=14),
        node("Skill", rect([250, 26], [170, 0], anchor="left", pivot=[0, 0.5]),
             image("UI/Bar", color=[0.07, 0.05, 0.04, 0.92], touch=False, imageType="sliced", border=[7, 7, 7, 7]),
             {"type": "Slider", "minValue": 0, "maxValue": 100, "value": 0, "interactable": False}, children=[
            node("Fill Area", rect([-6, -6], anchor="stretch"), children=[
                node("Fill", rect(anchor="stretch"), image("UI/Bar", color=[0.55, 0.85, 0.35, 1], touch=False,
                                                           imageType="sliced", border=[7, 7, 7, 7]))])]),
        label("Percent", "0%", 26, rect([80, 40], [0, 0], anchor="right", pivot=[1, 0.5]), align="middle-right")])


def panel_statistics():
    return panel("PanelStatistics", [600, 380], [
        title("Statistics", "Statistics"), close_button("PanelStatistics"),
        node("Skills", rect([-40, -90], [0, -30], anchor="stretch"), children=[
            craft("Farming", "Farming", "Farming", -10),
            craft("Alchemy", "Alchemy", "Alchemy", -100),
            craft("Crafting", "Crafting", "Craft", -190)])])


def write(name, obj):
    (UI / (name + ".json")).write_text(json.dumps(obj, indent=1) + "\n")


if __name__ == "__main__":
    write("PanelCharacterBuy", panel_character_buy())
    write("PanelRecruit", panel_recruit())
    write("PanelChoose", panel_choose())
    write("PanelSkills", panel_skills())
    write("SkillBuyItem", skill_buy_item())
    write("PanelStatistics", panel_statistics())
    print("hero panels written")
