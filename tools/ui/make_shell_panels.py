#!/usr/bin/env python3
"""Writes the interface templates of the village's shell under content/Objects/UI: the
options panel (PanelOptions) with the sound switch, the music and effects volume sliders
beside it and the way to the language panel. The outside game service switch ("Google")
means nothing on the desktop: it stays in the panel, hidden, so that the player record's
field keeps its toggle. Laid out on the 1280x720 reference canvas in the style of the other
panels (wood frame, cream text)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import UI, panels, run, write_json  # noqa: E402
from emberdeep_tools.panels import CREAM, SLICED, image, node, panel, picture, rect, text, title  # noqa: E402

GREEN = [0.55, 0.85, 0.35, 1]
ROW_WIDTH = 440


def toggle(name, label, key, y, active=True):
    """A switch: a slot with a green mark when on, and its label to the right."""
    return node(name, rect([ROW_WIDTH, 56], [0, y], "top"), {"type": "Image", "color": [0, 0, 0, 0]},
                {"type": "Toggle", "targetGraphic": "Background"}, active=active, children=[
        node("Background", rect([48, 48], [0, 0], "left"), {"type": "Image", "sprite": "UI/Slot", **SLICED}),
        picture("Checkmark", rect([30, 30], [9, 0], "left"), colour=GREEN),
        text("Label", label, 26, rect([-70, 0], [35, 0], "stretch"), align="middle-left", key=key)])


def volume(name, label, key, y):
    """A volume from 0 to 1: its label on the left, a bar the finger drags on the right."""
    bar = dict(imageType="sliced", border=[7, 7, 7, 7])
    return node(name, rect([ROW_WIDTH, 50], [0, y], "top"), children=[
        text("Label", label, 24, rect([150, 50], [0, 0], "left", pivot=[0, 0.5]), align="middle-left", key=key,
             bestFit=True, bestFitMinSize=12),
        node("Slider", rect([270, 22], [0, 0], "right", pivot=[1, 0.5]),
             image("UI/Bar", [0.07, 0.05, 0.04, 0.92], touch=True, **bar),
             {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "interactable": True}, children=[
            node("Fill Area", rect([-6, -6], anchor="stretch"), children=[
                picture("Fill", rect(anchor="stretch"), "UI/Bar", GREEN, **bar)]),
            node("Handle Slide Area", rect(anchor="stretch"), children=[
                picture("Handle", rect([26, 16]), "UI/Slot", CREAM, **SLICED)])])])


def options():
    close = panels.button("Close", rect([52, 52], [-12, -12], "top-right"),
                          extra=[{"type": "PanelButton", "panel": "PanelOptions", "call": "Hide"}],
                          children=[picture("Icon", rect([60, 60], [0, 0]), "UI/Icons/Close")])
    language = panels.button("Language", rect([320, 66], [0, -345], "top"), children=[
        text("Text", "Language", 26, rect(anchor="stretch"), key="Language", bestFit=True, bestFitMinSize=12)])
    return panel("PanelOptions", rect([580, 440]), [
        title("Options", "Options"), close,
        toggle("Google", "Google services", "OptionsGoogleServices", -120, active=False),
        toggle("Audio", "Sound", "OptionsAudioEnabled", -105),
        volume("MusicVolume", "Music", "OptionsMusicVolume", -175),
        volume("EffectsVolume", "Effects", "OptionsEffectsVolume", -240),
        language])


def main():
    write_json(UI / "PanelOptions.json", options())
    print("shell panels written")


if __name__ == "__main__":
    run(main)
