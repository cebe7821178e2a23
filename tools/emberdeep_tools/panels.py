"""Building blocks of the interface templates (content/Objects/UI and the scenes' canvases),
laid out on the 1280x720 reference canvas in the village's style: wood frames, cream text,
gold titles. Every block is a plain dictionary as the game's files hold it; the order of the
fields is the order they are written in.

    from emberdeep_tools.panels import rect, node, text"""

CREAM = [0.96, 0.9, 0.78, 1]
# The smallest size a label is drawn at on the 1280x720 canvas: every label shrinks to fit
# its box ("best fit"), never below this.
SMALLEST_TEXT = 18
GOLD = [0.98, 0.8, 0.32, 1]
# Frames and buttons stretch their middle and keep their 24-pixel corners.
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


def node(name, *components, children=(), active=True, **fields):
    o = {"name": name, "components": list(components)}
    o.update(fields)
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, colour=None, touch=False, **kw):
    """An Image component; touches pass through it unless `touch`."""
    i = {"type": "Image"}
    if sprite:
        i["sprite"] = sprite
    if colour:
        i["color"] = colour
    if not touch:
        i["raycastTarget"] = False
    i.update(kw)
    return i


def picture(name, r, sprite=None, colour=None, **kw):
    """A child that only shows a picture."""
    return node(name, r, image(sprite, colour, **kw))


def text(name, value, size, r, colour=CREAM, align="center", key=None, texts=None, children=(), **kw):
    """A text child, translated by its `key` or by its own `texts` per language, shrinking to
    fit its box down to the smallest body text."""
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": colour, "bestFit": True,
         "bestFitMinSize": min(size, SMALLEST_TEXT)}
    t.update(kw)
    comps = [r, t]
    if key:
        comps.append({"type": "Translation", "key": key})
    if texts:
        comps.append({"type": "Translation", "texts": texts})
    return node(name, *comps, children=children)


def title(key, value, make_text=text, **kw):
    """A panel's gold title along its top edge."""
    return node("Title", rect([0, 70], anchor="stretch-top"), children=[
        make_text("Text", value, 34, rect([-120, 0], anchor="stretch"), GOLD, key=key, bold=True, **kw)])


def button(name, r, sprite="UI/Button", children=(), extra=()):
    """A framed button that clicks; `extra` components sit between the button and its sound."""
    return node(name, r, {"type": "Image", "sprite": sprite, **SLICED}, {"type": "Button"}, *extra,
                {"type": "AudioButton"}, children=children)


def panel(name, r, children, extra=()):
    """A wood-framed panel run by the component of its own name."""
    return node(name, r, {"type": "Image", "sprite": "UI/Panel", **SLICED}, *extra, {"type": name}, children=children)
