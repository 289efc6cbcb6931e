"""The dialogue window (panel 11): the bar across the bottom with the speaker's name and the typed line, the speaker's
avatar standing on the left or the right above it, the choices, a full-screen next button and a skip button."""
from content import component
from ui import node, rect

INK = "#3A2414"
PAPER = "#FFF4D8"
FRAME = {"asset": "ui/skin/frame.json"}
BUTTON = {"asset": "ui/skin/button.json"}
BANNER = {"asset": "ui/skin/banner.json"}
# Where the name and the line sit: clear of the avatar on the speaking side.
CONTENT_LEFT = [150, 0]
CONTENT_RIGHT = [-150, 0]


# The bar's texts let a touch through to the next button under them.
def label(name, size, area, position, colour=INK, alignment=3):
    return node(name, rect((0.5, 0.5), (0.5, 0.5), area, position),
                component("Text", text="", fontSize=size, color=colour, alignment=alignment, wraps=True,
                          takesHits=False))


def avatar(name, anchor, position):
    return node(name, rect(anchor, anchor, (300, 420), position, (0.5, 0)),
                component("NBUIAvatarContainer", isFix=True, autoUpdate=False), active=False)


def bar():
    writer = label("Writer", 28, (860, 110), (0, -26))
    writer["components"].append(component("NBTypewriterEffect"))
    content = node("Content", rect((0.5, 0.5), (0.5, 0.5), (880, 180), CONTENT_LEFT), children=[
        node("NameBg", rect((0.5, 0.5), (0.5, 0.5), (220, 44), (-320, 62)), component("Image", sprite=BANNER, mode=1,
                                                                                       takesHits=False)),
        label("Name", 26, (200, 40), (-320, 62), PAPER, 4),
        writer])
    # A pointer at the bar's top edge toward the speaker. The window mirrors the pointer's parent, which stands at the
    # bar's middle, so that for the right side the pointer stands as far to the right.
    pointer = node("Pointer", rect((0.5, 0.5), (0.5, 0.5), (36, 24), (-420, 0)),
                   component("Image", color="#8C5C34", takesHits=False))
    direction = node("Direction", rect((0.5, 1), (0.5, 1), (0, 24), (0, 10)), children=[pointer])
    background = node("WriterBg", rect(), component("Image", sprite=FRAME, color="#FFF8E6", mode=1, takesHits=False),
                      active=False)
    return node("Bottom", rect((0, 0), (1, 0), (-40, 200), (0, 116)), children=[background, direction, content],
                active=False)


def options():
    entry = node("Option", rect((0.5, 1), (0.5, 1), (300, 60), (0, -30)), component("Image", sprite=BUTTON, mode=1),
                 component("Button"), children=[
                     node("option", rect(), component("Text", text="", fontSize=26, color="#FFFFFF", alignment=4))])
    # Held from the bottom, so that on a screen held upright too the choices stand just over the bar.
    return node("Choices", rect((1, 0), (1, 0), (320, 300), (-220, 450)), children=[entry], active=False)


def generate(content):
    next_button = node("Next", rect(), component("Image", color="#00000001"), component("Button"))
    skip = node("Skip", rect((1, 1), (1, 1), (140, 52), (-90, -46)), component("Image", sprite=BUTTON, mode=1),
                component("Button"),
                children=[node("Label", rect(), component("Text", text="跳过 Skip", fontSize=22, color="#FFFFFF",
                                                          alignment=4))])
    parts = {"writer": "Bottom/Content/Writer", "writerBg": "Bottom/WriterBg", "writerLabel": "Bottom/Content/Writer",
             "nameLabel": "Bottom/Content/Name", "optionTran": "Choices", "optionImage": "Choices/Option",
             "nextButton": "Next", "skipButton": "Skip", "bottomNode": "Bottom", "direction": "Bottom/Direction",
             "leftPoint": "Left", "rightPoint": "Right", "contentGroup": "Bottom/Content"}
    kinds = {"writer": "NBTypewriterEffect", "writerLabel": "Text", "nameLabel": "Text", "nextButton": "Button",
             "skipButton": "Button", "direction": "LayoutRect", "leftPoint": "NBUIAvatarContainer",
             "rightPoint": "NBUIAvatarContainer", "contentGroup": "LayoutRect"}
    references = {name: {"object": path, **({"component": kinds[name]} if name in kinds else {})}
                  for name, path in parts.items()}
    view = component("DialogView", isFullScreen=False, contentLeftPoint=CONTENT_LEFT,
                     contentRightPoint=CONTENT_RIGHT, **references)
    children = [next_button, avatar("Left", (0, 0), (230, 200)), avatar("Right", (1, 0), (-230, 200)), bar(), skip,
                options()]
    content.json("uiresources/11_dialog.json", type="Template", **node("Dialog", rect(), view, children=children))
