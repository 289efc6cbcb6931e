"""What a shown battle plays besides its fighters: the effects of skills, ultimates, bullets, hits, buffs, deaths and
the boss's entrance, the banner effects of the kill feed, the camera's flights and the battle's sounds."""
import random
from math import exp, pi, sin

from content import component
from effects import BILLBOARD, HORIZONTAL, SPHERE, burst, emitter, fading, material
from palette import EMBER, GOLD, LEAF, MEADOW, RED, SLATE, TEAL, WATER, WHITE, rgb
from sounds import RATE, chime, encode

DUST = rgb("#b8a890")
VIOLET = rgb("#9a6ae8")


def ripple(content, color, size, end, lifetime=0.6, **settings):
    return emitter(content, "Ripple", "ring", fading(WHITE, color), HORIZONTAL, (0, 0.08, 0), startLifetime=lifetime,
                   startSpeed=0, startSize=size, endSize=end, **(settings or burst(1)))


def sparks(content, color, count, speed=3.5, size=0.4, name="Sparks"):
    return emitter(content, name, "star", fading(WHITE, color), shape=SPHERE, startLifetime=0.5, startSpeed=speed,
                   startSize=size, endSize=0.2, variation=0.5, gravity=4, spin=200, **burst(count))


def glow(content, color, size, position=(0, 0, 0), **settings):
    """A glow that stays while the effect is shown."""
    return emitter(content, "Glow", "glow", fading(color, color, 0.35), BILLBOARD, position, rate=8,
                   startLifetime=0.5, startSpeed=0, startSize=size, endSize=size * 1.2, **settings)


def rising(content, color, radius, rate=20):
    return emitter(content, "Motes", "star", fading(WHITE, color), radius=radius, angle=5, rate=rate, startLifetime=0.9,
                   startSpeed=1.6, startSize=0.25, variation=0.5)


def effects(content):
    def effect(number, name, seconds, *children):
        content.prefab(number, name, components=[component("AutoDestruct", lifeTime=seconds)], children=children)

    # Shown while a skill is cast, on the caster's feet and its mouth; the battle pools them, so they last.
    effect(240010, "CastRing", 0, ripple(content, TEAL, 1.8, 0.6, 0.8, rate=2.5), rising(content, TEAL, 0.5))
    effect(240011, "ClawGlow", 0, glow(content, GOLD, 0.4))
    effect(240012, "UltimateBurst", 0, ripple(content, RED, 4, 1, 0.9, rate=3), rising(content, GOLD, 1.2, 45),
           glow(content, EMBER, 1.4, (0, 1, 0)))
    # A homing spark, which flies as a bullet.
    effect(240013, "Spark", 0,
           emitter(content, "Core", "glow", fading(WHITE, WATER), rate=40, worldSpace=True, startLifetime=0.3,
                   startSpeed=0, startSize=0.5, endSize=0.1),
           {"name": "Trail", "components": [component("TrailRenderer", materials=[material(content, "glow")], time=0.25,
                                                      startWidth=0.3, colors=fading(WHITE, WATER))]})
    # The heavy hit of an ultimate.
    effect(240014, "HeavyHit", 0,
           emitter(content, "Flash", "glow", fading(WHITE, RED), startLifetime=0.3, startSpeed=0, startSize=2.4,
                   endSize=3, **burst(1)), sparks(content, EMBER, 30, 5, 0.55), ripple(content, RED, 0.8, 3.5))
    # Buffs: a shield around the body, and flames on a burning foe.
    effect(240015, "ShieldBubble", 0, glow(content, SLATE, 1.5, (0, 0.7, 0)), rising(content, WATER, 0.6, 8))
    effect(240016, "Burning", 0,
           emitter(content, "Flames", "puff", fading(GOLD, RED), shape=SPHERE, radius=0.3, rate=30,
                   startLifetime=0.6, startSpeed=0.8, startSize=0.5, endSize=0.15, variation=0.4, gravity=-3))
    effect(240017, "BuffEnd", 0.8, sparks(content, MEADOW, 14, 2.5, 0.3))
    # Deaths, one for the attackers and one for the others, and the aura of an ultimate's caster.
    for number, name, color in ((100033, "Fall", VIOLET), (100034, "FallAttacker", TEAL)):
        effect(number, name, 0,
               emitter(content, "Dust", "puff", fading(DUST, color, 0.7), shape=SPHERE, radius=0.4, startLifetime=1.2,
                       startSpeed=1, startSize=0.8, endSize=1.6, variation=0.4, gravity=-0.5, **burst(16)),
               ripple(content, color, 0.6, 3, 1))
    # The aura ends by itself: nothing in the battle destroys it while the caster lives.
    effect(120145, "UltimateAura", 3, glow(content, GOLD, 1.6), rising(content, GOLD, 0.7, 30))
    # The boss rises out of the ground in dust and fire.
    effect(240018, "BossRise", 3,
           ripple(content, RED, 1, 7, 1.2, rate=2, duration=2.5, loop=False),
           emitter(content, "Dust", "puff", fading(DUST, EMBER, 0.8), radius=1.2, angle=20, loop=False, duration=2,
                   rate=40, startLifetime=1.2, startSpeed=3, startSize=1, endSize=2, variation=0.4),
           sparks(content, GOLD, 40, 6, 0.5))


def banner_effects(content):
    """The kill feed's. The HUD's effect container scales them by the UI's scale rate, which undoes the UI root's
    scale: so they are made in the UI camera's units, a hundred pixels of the reference screen each."""
    pixel = 0.01

    def effect(number, name, color, size, count):
        content.prefab(number, name, components=[component("AutoDestruct", lifeTime=1)], children=[
            emitter(content, "Flash", "glow", fading(WHITE, color), startLifetime=0.4, startSpeed=0,
                    startSize=size * pixel, endSize=1.4, **burst(1)),
            emitter(content, "Sparks", "star", fading(WHITE, color), shape=SPHERE, radius=6 * pixel, startLifetime=0.5,
                    startSpeed=220 * pixel, startSize=22 * pixel, endSize=0.3, variation=0.4, spin=240,
                    **burst(count))])

    effect(110087, "KillFlash", GOLD, 260, 12)
    effect(110088, "PentaFlash", RED, 420, 30)
    effect(110089, "VictimCross", LEAF, 90, 6)


def camera_flights(content):
    """The battle's opening flight ends where its camera row puts the camera, and so does the one after a boss's
    words. The x scale of a camera clip is the field of view."""
    flights = {
        2: ("battleopening", {"localPosition": [[12, 14, -26], [0, 11, -21]],
                              "localEulerAngles": [[30, -24, 0], [28, 0, 0]], "localScale": [[48, 1, 1], [40, 1, 1]]}),
        3: ("bossclose", {"localPosition": [[0, 5, -6], [0, 11, -21]], "localEulerAngles": [[12, 0, 0], [28, 0, 0]],
                          "localScale": [[34, 1, 1], [40, 1, 1]]}),
    }
    for number, (name, tracks) in flights.items():
        content.json(f"animation/{number}_{name}.json", type="AnimationClip",
                     tracks=[{"property": key, "times": [0, 2], "values": values} for key, values in tracks.items()])


def whoosh():
    noise = random.Random(2)
    count = int(RATE * 0.35)
    return [sin(pi * i / count) ** 2 * noise.uniform(-1, 1) * (0.4 + 0.6 * i / count) for i in range(count)]


def blast():
    noise = random.Random(3)
    times = (i / RATE for i in range(int(RATE * 0.9)))
    return [exp(-5 * time) * (sin(300 * time * (1 - time)) + noise.uniform(-0.7, 0.7)) for time in times]


def roar():
    times = [i / RATE for i in range(int(RATE * 1.6))]
    return [min(1, time * 8) * exp(-1.6 * time) * sin(2 * pi * (90 - 20 * time) * time) * (1 + 0.4 * sin(60 * time))
            for time in times]


def sounds(content):
    # A swing, an ultimate's blast, the boss's roar and a heavy hit.
    crack = [a + 0.5 * b for a, b in zip(blast()[:RATE // 3], chime(7, 30))]
    for name, samples in (("10_swing", whoosh()), ("11_blast", blast()), ("12_roar", roar()), ("13_crack", crack)):
        content.file(f"audio/{name}.wav", encode(samples))


def generate(content):
    effects(content)
    banner_effects(content)
    camera_flights(content)
    sounds(content)
