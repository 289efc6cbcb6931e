"""Particle effects: a hit, a healing, a fireball, the mark where one has clicked, the ground mark of an exit, and the sparkle of a touch."""
from math import hypot

from content import component
from palette import EMBER, GOLD, MEADOW, RED, WHITE

CONE, SPHERE, BOX, CIRCLE = range(4)
BILLBOARD, STRETCHED, HORIZONTAL = range(3)
UPWARDS = [-90, 0, 0]
PICTURES = {
    "puff": lambda x, y: 2.2 * (1 - hypot(x, y)),
    "glow": lambda x, y: max(0, 1 - hypot(x, y)) ** 1.5 * 1.6,
    "star": lambda x, y: 5 * (1 - abs(x) ** 0.6 - abs(y) ** 0.6),
    "ring": lambda x, y: 2 - 20 * abs(hypot(x, y) - 0.85),
}


def material(content, picture):
    shader = "Nimbus/Effect Additive" if picture == "glow" else "Nimbus/Effect Tinted"
    return content.material(picture, shader, _MainTex=content.picture(picture, 64, PICTURES[picture]))


def fading(first, last, alpha=1.0):
    stops = ((0, first, 0), (0.1, first, alpha), (0.6, last, alpha * 0.8), (1, last, 0))
    return {"keys": [{"time": time, "color": [*color, opacity]} for time, color, opacity in stops]}


def emitter(content, name, picture, colors, mode=BILLBOARD, position=(0, 0, 0), **settings):
    return {"name": name, "position": position, "rotation": UPWARDS, "components": [
        component("ParticleSystem", colorOverLifetime=colors, **settings),
        component("ParticleSystemRenderer", materials=[material(content, picture)], mode=mode)]}


def burst(count):
    return {"loop": False, "duration": 0.1, "rate": 0, "bursts": [{"time": 0, "count": count}]}


def generate(content):
    def effect(number, name, seconds, *children):
        content.prefab(number, name, components=[component("AutoDestruct", lifeTime=seconds)], children=children)

    def ripple(color, size, end):
        return emitter(content, "Ripple", "ring", fading(WHITE, color), HORIZONTAL, (0, 0.08, 0), startLifetime=0.6,
                       startSpeed=0, startSize=size, endSize=end, **burst(1))

    effect(240001, "Hit", 0.7,
           emitter(content, "Flash", "glow", fading(WHITE, GOLD), startLifetime=0.25, startSpeed=0, startSize=1.2,
                   endSize=1.6, **burst(1)),
           emitter(content, "Sparks", "star", fading(GOLD, EMBER), shape=SPHERE, startLifetime=0.55, startSpeed=3.5,
                   startSize=0.45, endSize=0.3, variation=0.5, gravity=5, spin=200, **burst(18)))
    effect(240002, "Heal", 2, ripple(MEADOW, 0.6, 4),
           emitter(content, "Motes", "star", fading(WHITE, MEADOW), loop=False, duration=0.9, rate=35, radius=0.6,
                   angle=5,
                   startLifetime=1, startSpeed=2, startSize=0.3, variation=0.5))
    effect(240003, "Fireball", 0,
           emitter(content, "Flames", "puff", fading(GOLD, RED), shape=SPHERE, radius=0.08, rate=70, worldSpace=True,
                   startLifetime=0.45, startSpeed=0.5, startSize=0.45, endSize=0.15, variation=0.4, gravity=-4),
           {"name": "Trail", "components": [component("TrailRenderer", materials=[material(content, "glow")], time=0.3,
                                                      startWidth=0.4, colors=fading(GOLD, EMBER))]})
    effect(240004, "Destination", 0.7, ripple(GOLD, 1.4, 0.2))
    # The ground mark of a way out of a map: rings that keep closing in, on a trigger that the player walks into. The
    # trigger is on the effect's root, whose listener hears only its own colliders. It stands clear of the ground, which
    # would set it off where the ground was moved into place, as an exploration board's floors are.
    content.prefab(240005, "Exit",
                   components=[component("AutoDestruct", lifeTime=0),
                               component("BoxCollider", center=[0, 1.2, 0], size=[2, 2, 2], isTrigger=True)],
                   children=[emitter(content, "Rings", "ring", fading(WHITE, MEADOW), HORIZONTAL, (0, 0.08, 0),
                                     duration=1, rate=1.5, startLifetime=1.4, startSpeed=0, startSize=2.6,
                                     endSize=0.8)])
    # Shown over the UI, whose units are pixels.
    effect(110103, "Touch", 0.6,
           emitter(content, "Glow", "glow", fading(WHITE, GOLD), startLifetime=0.35, startSpeed=0, startSize=70,
                   endSize=1.3, **burst(1)),
           emitter(content, "Sparks", "star", fading(WHITE, GOLD), shape=SPHERE, radius=4, startLifetime=0.45,
                   startSpeed=160, startSize=26, endSize=0.4, variation=0.4, spin=240, **burst(10)))
    # The flash between two scenes, over the UI.
    effect(2000004, "Transition", 0.5,
           emitter(content, "Flash", "glow", fading(WHITE, GOLD), startLifetime=0.3, startSpeed=0, startSize=900,
                   endSize=1.4, **burst(1)))
    # Scenery that the main player walks through sways in this look.
    content.json("prefab/4006_disturbed.json", type="Material", shader="Nimbus/Disturbed",
                 properties={"_TimeScale": 1, "_TargetWorldPos": [0, 0, 0, 0]})
