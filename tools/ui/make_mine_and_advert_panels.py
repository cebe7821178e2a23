#!/usr/bin/env python3
"""Writes the interface templates of the village's mine and of its rewarded advert under
content/Objects/UI: the mine's panel (PanelMine) with its Search, the locked chest it finds
(PanelChest, its five-pin lock), the button floating over the mine's entrance (MineBubble),
the advert button under the diamond counter (AdButton) and the local advert service's card
(AdvertCard, one hint about play over a picture of the game, a countdown and a close
control). Laid out on the 1280x720 reference canvas in the style of the other panels."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import UI, panels, run, write_json  # noqa: E402
from emberdeep_tools.panels import CREAM, GOLD, SLICED, image, node, panel, picture, rect, text  # noqa: E402

SHADOW = {"shadowColor": [0, 0, 0, 0.85], "shadowOffset": [2, -2]}


def words(en, pl, de):
    return {"EN": en, "PL": pl, "DE": de}


def label(name, value, size, r, colour=CREAM, align="center", **kw):
    """A text translated by its own words (a tuple of the English, Polish and German)."""
    return text(name, value[0], size, r, colour, align, texts=words(*value), **kw)


def title(value):
    return node("Title", rect([0, 70], anchor="stretch-top"), children=[
        label("Text", value, 34, rect([-120, 0], anchor="stretch"), GOLD, bold=True)])


def close_button(panel_name):
    return node("Close", rect([52, 52], [-12, -12], "top-right"), {"type": "Image", "sprite": "UI/Button", **SLICED},
                {"type": "Button"}, {"type": "PanelButton", "panel": panel_name, "call": "Hide"}, {"type": "AudioButton"},
                children=[picture("Icon", rect([60, 60]), "UI/Icons/Close")])


# ---- the mine ------------------------------------------------------------------------------

def mine():
    search = panels.button("Search", rect([220, 64], [0, 26], "bottom"), "UI/ButtonGreen", children=[
        picture("Icon", rect([40, 40], [-62, 0]), "UI/Icons/Mine"),
        label("Text", ("Search", "Szukaj", "Suchen"), 28, rect([-70, 0], [24, 0], "stretch"), bold=True)])
    # The entrance as the village shows it, in a dark frame.
    view = node("Picture", rect([420, 236], [0, 58]), {"type": "Image", "sprite": "UI/Slot", **SLICED}, children=[
        picture("Entrance", rect([-16, -16], anchor="stretch"), "UI/Mine/Entrance")])
    return node("PanelMine", rect([600, 540]), {"type": "Image", "sprite": "UI/Panel", **SLICED}, {"type": "PanelMine"},
                active=False, children=[
        title(("Mine", "Kopalnia", "Mine")),
        view,
        label("Text", ("The old shaft has been quiet for years. Far inside, something glints in the lamplight.",
                       "Stary szyb od lat stoi cichy. Głęboko w środku coś połyskuje w świetle lampy.",
                       "Der alte Schacht ist seit Jahren still. Tief drinnen glitzert etwas im Lampenlicht."),
              24, rect([520, 84], [0, -124]), wrap=True),
        search, close_button("PanelMine")])


def pin(index):
    # The pin's looks are its pictures alone: no tint when it cannot be pressed.
    return node(f"Pin{index}", rect([84, 84], [-188 + index * 94, 0]), {"type": "Image", "sprite": "UI/Chest/Pin"},
                {"type": "Button", "tint": False}, {"type": "AudioButton"})


def chest():
    lock = node("Lock", rect([560, 150], [0, 100], "bottom"), image("UI/Chest/Plate"),
                {"type": "Lockpicking", "normal": "UI/Chest/Pin", "correct": "UI/Chest/PinSet", "failed": "UI/Chest/PinFailed"},
                children=[pin(i) for i in range(5)])
    # The gold the opened chest held, beside it.
    reward = node("Reward", rect([160, 72], [222, 110]), active=False, children=[
        picture("Back", rect([160, 72]), "UI/PanelLight", **SLICED),
        picture("Icon", rect([52, 52], [-42, 0]), "UI/Icons/Gold"),
        text("Count", "+0", 40, rect([100, 72], [38, 0]), GOLD, "middle-left", bold=True, shadowOutline=True,
             shadowColor=[0.2, 0.1, 0.02, 1])])
    return panel("PanelChest", rect([680, 600]), [
        title(("Old chest", "Stara skrzynia", "Alte Truhe")),
        picture("Chest", rect([256, 224], [0, 104]), "UI/Chest/Closed"),
        node("ChestOpen", rect([256, 224], [0, 104]), image("UI/Chest/Open"), active=False),
        reward,
        lock,
        label("Hint", ("Press the five pins in the right order. A wrong pin resets the lock.",
                       "Wciśnij pięć zapadek we właściwej kolejności. Zła zapadka resetuje zamek.",
                       "Drücke die fünf Stifte in der richtigen Reihenfolge. Ein falscher Stift setzt das Schloss zurück."),
              22, rect([600, 64], [0, 26], "bottom"), [0.96, 0.9, 0.78, 0.8], wrap=True),
        close_button("PanelChest")])


def mine_bubble():
    """The round button over the mine's entrance, drawn like the inhabitants' talk button."""
    return node("Canvas", {"type": "Canvas", "renderMode": "world", "referenceResolution": [160, 160], "sortingOrder": 1},
                scale=[0.01, 0.01, 0.01], rotation=[45, 0, 0], children=[
        node("Button", rect([84, 112], [0, 52]), {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button"},
             {"type": "AudioButton"}, children=[
            picture("Ring", rect([80, 80], [0, -15]), "UI/Circle", [0.95, 0.74, 0.3, 1]),
            picture("Inner", rect([68, 68], [0, -15]), "UI/Circle", [0.34, 0.2, 0.1, 1]),
            picture("Icon", rect([50, 50], [0, -15]), "UI/Icons/Mine", [1, 1, 1, 1], preserveAspect=True)])])


# ---- the advert ----------------------------------------------------------------------------

def ad_button():
    """Hangs under the diamond counter; its animator slides it out from under the top bar."""
    return node("AdButton", rect([196, 62], [332, -108], "top-left"), {"type": "CanvasGroup"},
                {"type": "Image", "sprite": "UI/ButtonGreen", **SLICED}, {"type": "Button"}, {"type": "AudioButton"},
                {"type": "AdButtonAnimator", "hiddenOffset": [0, 80]}, {"type": "PanelAD"}, children=[
        picture("PlayRing", rect([48, 48], [-66, 0]), "UI/Circle", [0.13, 0.22, 0.08, 0.9]),
        picture("Play", rect([30, 30], [-63, 0]), "UI/Icons/Play"),
        text("Count", "+4", 32, rect([70, 56], [8, 0]), CREAM, bold=True, **SHADOW),
        picture("Diamond", rect([44, 44], [62, 0]), "UI/Icons/Diamond")])


# One hint a video: the picture behind it (UI/Advert/...) and its words.
HINTS = [
    ("Village", ("Buy seeds from the farmer, plant them on the farm and sell the harvest to the traders.",
                 "Kup nasiona u farmera, zasadź je na farmie i sprzedaj plony kupcom.",
                 "Kaufe Samen beim Bauern, pflanze sie auf dem Hof und verkaufe die Ernte an die Händler.")),
    ("Fight", ("Tap an enemy to make your hero attack it, and use his skills as soon as they are ready.",
               "Dotknij wroga, aby twój bohater go zaatakował, i używaj jego umiejętności, gdy tylko są gotowe.",
               "Tippe auf einen Gegner, damit dein Held ihn angreift, und setze seine Fähigkeiten ein, sobald sie bereit sind.")),
    ("Fight", ("Brew potions in the cauldron: in a fight, a potion from the inventory heals your hero.",
               "Warz mikstury w kotle: w walce mikstura z ekwipunku leczy twojego bohatera.",
               "Braue Tränke im Kessel: Im Kampf heilt ein Trank aus dem Inventar deinen Helden.")),
    ("World", ("Win missions on the world map to open the next ones and to recruit new heroes.",
               "Wygrywaj misje na mapie świata, aby odblokować kolejne i werbować nowych bohaterów.",
               "Gewinne Missionen auf der Weltkarte, um die nächsten freizuschalten und neue Helden anzuwerben.")),
    ("Mine", ("An old chest waits in the mine north of the village: pick its lock for gold.",
              "W kopalni na północ od wioski czeka stara skrzynia: otwórz jej zamek, by zdobyć złoto.",
              "In der Mine nördlich des Dorfes wartet eine alte Truhe: Knacke ihr Schloss für Gold.")),
]


def hint(index, art, words_):
    return node(f"Hint{index}", rect(anchor="stretch"), children=[
        picture("Art", rect(anchor="stretch"), f"UI/Advert/{art}", preserveAspect=True),
        # A dark band under the words, fading up into the picture.
        picture("Band", rect([0, 300], anchor="stretch-bottom"), "UI/Advert/Band", [0, 0, 0, 0.88]),
        label("Tip", ("Tip", "Wskazówka", "Tipp"), 26, rect([-160, 36], [0, 184], "stretch-bottom"), GOLD, "middle-left",
              bold=True, **SHADOW),
        label("Text", words_, 34, rect([-160, 130], [0, 44], "stretch-bottom"), CREAM, "upper-left", wrap=True, **SHADOW),
        text("Game", "Emberdeep", 30, rect([300, 40], [-80, 184], "bottom-right"), GOLD, "middle-right", bold=True,
             shadowOutline=True, shadowColor=[0.25, 0.12, 0.02, 1])])


def advert_card():
    countdown = node("Countdown", rect([300, 92], [-24, -24], "top-right"), children=[
        picture("Back", rect([300, 92]), "UI/Panel", [1, 1, 1, 0.92], **SLICED),
        label("Label", ("Reward in", "Nagroda za", "Belohnung in"), 24, rect([190, 80], [-42, 0]), CREAM, "middle-right",
              bold=True, bestFit=True, bestFitMinSize=16),
        picture("RingBack", rect([70, 70], [102, 0]), "UI/Circle", [0.1, 0.06, 0.03, 1]),
        node("Ring", rect([70, 70], [102, 0]), image("UI/Circle", GOLD, imageType="filled", fillMethod="radial",
                                                     fillOrigin=2, fillClockwise=False)),
        picture("RingHole", rect([54, 54], [102, 0]), "UI/Circle", [0.16, 0.1, 0.05, 1]),
        text("Seconds", "15", 28, rect([60, 60], [102, 0]), CREAM, bold=True)])
    offer = node("Offer", rect([420, 60], [0, -24], "top"), children=[
        picture("Back", rect([420, 60]), "UI/Panel", [1, 1, 1, 0.85], **SLICED),
        label("Text", ("Watch to the end for", "Obejrzyj do końca:", "Bis zum Ende ansehen:"), 24,
              rect([300, 56], [-40, 0]), CREAM, "middle-right"),
        text("Count", "+4", 28, rect([60, 56], [150, 0]), GOLD, "middle-left", bold=True),
        picture("Diamond", rect([40, 40], [184, 0]), "UI/Icons/Diamond")])
    close = node("Close", rect([64, 64], [24, -24], "top-left"), {"type": "Image", "sprite": "UI/Circle", "color": [0, 0, 0, 0.6]},
                 {"type": "Button"}, {"type": "AudioButton"}, children=[
        picture("Icon", rect([44, 44]), "UI/Icons/Close", [1, 1, 1, 0.85])])
    return node("AdvertCard", rect(anchor="stretch"), {"type": "Image", "color": [0.05, 0.035, 0.02, 1], "raycastTarget": True},
                {"type": "Mask", "showGraphic": True}, {"type": "AdvertCard"}, children=[
        node("Hints", rect(anchor="stretch"), children=[hint(i, art, w) for i, (art, w) in enumerate(HINTS)]),
        offer, countdown, close])


def main():
    for name, make in (("PanelMine", mine), ("PanelChest", chest), ("MineBubble", mine_bubble), ("AdButton", ad_button),
                       ("AdvertCard", advert_card)):
        write_json(UI / (name + ".json"), make())
    print("mine and advert panels written")


if __name__ == "__main__":
    run(main)
