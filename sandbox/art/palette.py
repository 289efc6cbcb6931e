"""A warm afternoon: cream and terracotta on fresh green, with teal and gold for what matters."""


def rgb(code):
    return tuple(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5))


def mix(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def shade(color, factor):
    return tuple(min(1, channel * factor) for channel in color)


SKY = rgb("#bfe3f2")
SUN = rgb("#fff0d2")
AMBIENT = rgb("#9d9cab")

GRASS = rgb("#80b458")
MEADOW = rgb("#a3c260")
LEAF = rgb("#5fae58")
PINE = rgb("#3a8a68")
BLOSSOM = rgb("#f6b3c3")
AUTUMN = rgb("#f0b545")
SAND = rgb("#d9c396")
STONE = rgb("#c6bcab")
ROCK = rgb("#9a9ca6")
WATER = rgb("#4cb8d8")

CREAM = rgb("#fff1d4")
TIMBER = rgb("#7d553a")
WOOD = rgb("#bd8a55")
TERRACOTTA = rgb("#dc6b4a")
TEAL = rgb("#3aa5a8")
SLATE = rgb("#5879b0")
GOLD = rgb("#ffcf4d")
RED = rgb("#e8504a")
INK = rgb("#2e2a3d")
WHITE = rgb("#ffffff")

SKIN = rgb("#ffd6b5")
HAIR = rgb("#6b4230")
NAVY = rgb("#39497a")
EMBER = rgb("#f78f3c")
