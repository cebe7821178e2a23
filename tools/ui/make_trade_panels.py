#!/usr/bin/env python3
"""Writes the interface templates of the village's talk and trade panels under
content/Objects/UI: the inhabitant's speech box (PanelDialogue), the shop (PanelBuy) with
its offer entry (BuyItem), and the quantity dialog (PanelBuyCount). Laid out on the
1280x720 reference canvas in the style of the other panels (wood frame, cream text)."""
import json
from pathlib import Path

UI = Path(__file__).resolve().parents[2] / "content" / "Objects" / "UI"
CREAM = [0.96, 0.9, 0.78, 1]
GOLD = [0.98, 0.8, 0.32, 1]
SLICED = {"imageType": "sliced", "border": [24, 24, 24, 24]}


def rect(size=None, pos=None, anchor=None, **kw):
    r = {"type": "RectTransform"}
    if anchor:
        r["anchor"] = anchor
    if size is not None:
        r["size"] = size
    if pos is not None:
        r["position"] = pos
    r.update(kw)
    return r


def node(name, *components, children=(), active=True):
    o = {"name": name, "components": list(components)}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def text(name, value, size, r, colour=CREAM, align="center", key=None, **kw):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": colour}
    t.update(kw)
    comps = [r, t]
    if key:
        comps.append({"type": "Translation", "key": key})
    return node(name, *comps)


def button(name, r, sprite="UI/Button", label=None, key=None, icon=None, label_size=26):
    kids = []
    if label is not None:
        kids.append(text("Text", label, label_size, rect(anchor="stretch"), key=key, bestFit=True, bestFitMinSize=12))
    if icon:
        kids.append(node("Icon", rect([44, 44]), {"type": "Image", "sprite": icon, "raycastTarget": False}))
    return node(name, r, {"type": "Image", "sprite": sprite, **SLICED}, {"type": "Button"}, {"type": "AudioButton"},
                children=kids)


def price(name, pos, anchor="center"):
    """A price line: a gold (or diamond) icon and its "Count"."""
    icon = "UI/Icons/Gold" if name == "Gold" else "UI/Icons/Diamond"
    return node(name, rect([150, 40], pos, anchor), children=[
        node("Icon", rect([34, 34], [-50, 0]), {"type": "Image", "sprite": icon, "raycastTarget": False}),
        text("Count", "0", 26, rect([100, 40], [25, 0]), GOLD if name == "Gold" else CREAM, "middle-left", bold=True)])


def title(key, value):
    return node("Title", rect([0, 70], anchor="stretch-top"), children=[
        text("Text", value, 34, rect(anchor="stretch", size=[-120, 0]), GOLD, key=key, bold=True)])


def close_button():
    return button("ButtonClose", rect([52, 52], [-12, -12], "top-right"), icon="UI/Icons/Close")


def dialogue():
    return node("PanelDialogue", rect([820, 210], [0, 120], "bottom"), {"type": "Image", "sprite": "UI/Panel", **SLICED},
                {"type": "PanelDialogue"}, children=[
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
            node("Icon", rect([34, 34], [-40, 0]), {"type": "Image", "sprite": "UI/Icons/Gold", "raycastTarget": False}),
            text("Count", "0", 28, rect([140, 44], [50, 0]), GOLD, "middle-left", bold=True)]),
        button("ButtonSell", rect([220, 62], [0, 16], "bottom"), "UI/ButtonGreen", "Sell", "Sell", label_size=28)])
    tabs = node("Tabs", rect([424, 56], [0, -78], "top"), children=[
        button("Buy", rect([204, 52], [-108, 0]), "UI/Button", "Buy", "Buy"),
        button("Sell", rect([204, 52], [108, 0]), "UI/Button", "Sell", "Sell")])
    return node("PanelBuy", rect([464, 640]), {"type": "Image", "sprite": "UI/Panel", **SLICED}, {"type": "PanelBuy"},
                children=[title("Shop", "Shop"), tabs, buy_tab, sell_tab, close_button()])


def buy_item():
    return node("BuyItem", rect([124, 124]), {"type": "Image", "sprite": "UI/Slot", **SLICED}, {"type": "Button"},
                {"type": "AudioButton"}, {"type": "BuyItem"}, children=[
        {**node("Icon", rect([128, 128], [0, 12]), {"type": "Image", "raycastTarget": False}), "scale": [0.55, 0.55, 1]},
        node("Price", rect([130, 30], [0, 8], "bottom"), children=[
            node("Icon", rect([24, 24], [-34, 0]), {"type": "Image", "sprite": "UI/Icons/Gold", "raycastTarget": False}),
            text("Count", "0", 21, rect([80, 30], [16, 0]), GOLD, "middle-left", bold=True, shadowColor=[0, 0, 0, 0.8])])])


def buy_count():
    counter = node("CountSelector", rect([300, 70], [0, 10]), {"type": "CountSelector"}, children=[
        button("Minus", rect([64, 64], [-110, 0]), "UI/ButtonRed", "-", label_size=34),
        text("Count", "1", 34, rect([120, 64]), CREAM, bold=True),
        button("Plus", rect([64, 64], [110, 0]), "UI/ButtonGreen", "+", label_size=34)])
    return node("PanelBuyCount", rect([520, 420]), {"type": "Image", "sprite": "UI/Panel", **SLICED}, {"type": "PanelBuyCount"},
                children=[
        title("Buy", "Buy"),
        {**node("Icon", rect([128, 128], [0, 100]), {"type": "Image", "raycastTarget": False}), "scale": [0.75, 0.75, 1]},
        counter,
        node("Price", rect([420, 44], [0, -60]), children=[price("Gold", [-90, 0]), price("Diamond", [110, 0])]),
        button("Ok", rect([210, 64], [0, 28], "bottom"), "UI/ButtonGreen", "Buy", "Buy", label_size=28),
        close_button()])


def main():
    for name, make in (("PanelDialogue", dialogue), ("PanelBuy", shop), ("BuyItem", buy_item), ("PanelBuyCount", buy_count)):
        (UI / (name + ".json")).write_text(json.dumps(make(), indent=1) + "\n")
    print("trade panels written")


if __name__ == "__main__":
    main()
