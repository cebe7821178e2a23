#!/usr/bin/env python3
"""Writes the interface templates of the village's talk and trade panels under
content/Objects/UI: the inhabitant's speech box (PanelDialogue), the shop (PanelBuy) with
its offer entry (BuyItem), and the quantity dialog (PanelBuyCount). Laid out on the
1280x720 reference canvas in the style of the other panels (wood frame, cream text)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import UI, panels, run, write_json  # noqa: E402
from emberdeep_tools.panels import CREAM, GOLD, SLICED, image, node, panel, picture, rect, text, title  # noqa: E402


def button(name, r, sprite="UI/Button", label=None, key=None, icon=None, label_size=26):
    kids = []
    if label is not None:
        kids.append(text("Text", label, label_size, rect(anchor="stretch"), key=key))
    if icon:
        kids.append(picture("Icon", rect([44, 44]), icon))
    return panels.button(name, r, sprite, kids)


def price(name, pos, anchor="center"):
    """A price line: a gold (or diamond) icon and its "Count"."""
    icon = "UI/Icons/Gold" if name == "Gold" else "UI/Icons/Diamond"
    return node(name, rect([150, 40], pos, anchor), children=[
        picture("Icon", rect([34, 34], [-50, 0]), icon),
        text("Count", "0", 26, rect([100, 40], [25, 0]), GOLD if name == "Gold" else CREAM, "middle-left", bold=True)])


def close_button():
    return button("ButtonClose", rect([52, 52], [-12, -12], "top-right"), icon="UI/Icons/Close")


def dialogue():
    return panel("PanelDialogue", rect([820, 210], [0, 120], "bottom"), [
        text("Info", "", 27, rect(anchor="stretch", size=[-320, -50], position=[-130, 0]), align="middle-left", wrap=True),
        button("Yes", rect([210, 64], [-40, 40], "right"), "UI/ButtonGreen", "Yes", "Yes", label_size=28),
        button("No", rect([210, 64], [-40, -40], "right"), "UI/ButtonRed", "No", "No", label_size=28)])


def scroll_view(name, viewport, content_components, size, pos, extra_viewport_children=(), viewport_components=()):
    return node("ScrollView", rect(size, pos, "top"), {"type": "Image", "sprite": "UI/Slot", **SLICED, "color": [1, 1, 1, 0.55]},
                {"type": "ScrollRect", "vertical": True, "horizontal": False, "content": viewport + "/Content",
                 "viewport": viewport}, children=[
        node(viewport, rect(anchor="stretch", size=[-16, -16]), {"type": "Image", "color": [0, 0, 0, 0]},
             {"type": "Mask", "showGraphic": False}, *viewport_components, children=[
            node("Content", rect(anchor="stretch-top", size=[0, 0], pivot=[0.5, 1]), *content_components),
            *extra_viewport_children])])


def shop():
    # 464 wide, so that at (-240, 0) it stays clear of the inventory opened at (260, 0).
    grid = [{"type": "GridLayoutGroup", "cellSize": [124, 124], "spacing": 12, "columns": 3, "padding": [6, 6, 8, 8],
             "childAlignment": "upper-center"},
            {"type": "ContentSizeFitter", "vertical": "preferred"}]
    buy_tab = node("BuyTab", rect(anchor="stretch", size=[0, -150], position=[0, -55]), children=[
        scroll_view("ScrollView", "Viewport", grid, [424, 440], [0, 0])])
    sell_list = [{"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": 12, "columns": 3, "padding": [8, 8, 8, 8],
                  "childAlignment": "upper-center"},
                 {"type": "ContentSizeFitter", "vertical": "preferred"}]
    hint = text("Info", "Drag here the items that you want to sell.", 24, rect(anchor="stretch", size=[-40, -40]),
                [0.96, 0.9, 0.78, 0.7], key="SellItemInfo", wrap=True)
    sell_tab = node("SellTab", rect(anchor="stretch", size=[0, -150], position=[0, -55]), active=False, children=[
        # Goods dropped on "SellViewport" join the sell list there.
        scroll_view("ScrollView", "SellViewport", sell_list, [424, 370], [0, 0], [hint], [{"type": "SellList"}], ),
        node("Gold", rect([424, 44], [0, -380], "top"), children=[
            picture("Icon", rect([34, 34], [-40, 0]), "UI/Icons/Gold"),
            text("Count", "0", 28, rect([140, 44], [50, 0]), GOLD, "middle-left", bold=True)]),
        button("ButtonSell", rect([220, 62], [0, 16], "bottom"), "UI/ButtonGreen", "Sell", "Sell", label_size=28)])
    tabs = node("Tabs", rect([424, 56], [0, -78], "top"), children=[
        button("Buy", rect([204, 52], [-108, 0]), "UI/Button", "Buy", "Buy"),
        button("Sell", rect([204, 52], [108, 0]), "UI/Button", "Sell", "Sell")])
    return panel("PanelBuy", rect([464, 640]), [title("Shop", "Shop"), tabs, buy_tab, sell_tab, close_button()])


def buy_item():
    return node("BuyItem", rect([124, 124]), {"type": "Image", "sprite": "UI/Slot", **SLICED}, {"type": "Button"},
                {"type": "AudioButton"}, {"type": "BuyItem"}, children=[
        node("Icon", rect([128, 128], [0, 12]), image(), scale=[0.55, 0.55, 1]),
        node("Price", rect([130, 30], [0, 8], "bottom"), children=[
            picture("Icon", rect([24, 24], [-34, 0]), "UI/Icons/Gold"),
            text("Count", "0", 21, rect([80, 30], [16, 0]), GOLD, "middle-left", bold=True, shadowColor=[0, 0, 0, 0.8])])])


def buy_count():
    counter = node("CountSelector", rect([300, 70], [0, 10]), {"type": "CountSelector"}, children=[
        button("Minus", rect([64, 64], [-110, 0]), "UI/ButtonRed", "-", label_size=34),
        text("Count", "1", 34, rect([120, 64]), CREAM, bold=True),
        button("Plus", rect([64, 64], [110, 0]), "UI/ButtonGreen", "+", label_size=34)])
    return panel("PanelBuyCount", rect([520, 420]), [
        title("Buy", "Buy"),
        node("Icon", rect([128, 128], [0, 100]), image(), scale=[0.75, 0.75, 1]),
        counter,
        node("Price", rect([420, 44], [0, -60]), children=[price("Gold", [-90, 0]), price("Diamond", [110, 0])]),
        button("Ok", rect([210, 64], [0, 28], "bottom"), "UI/ButtonGreen", "Buy", "Buy", label_size=28),
        close_button()])


def main():
    for name, make in (("PanelDialogue", dialogue), ("PanelBuy", shop), ("BuyItem", buy_item), ("PanelBuyCount", buy_count)):
        write_json(UI / (name + ".json"), make())
    print("trade panels written")


if __name__ == "__main__":
    run(main)
