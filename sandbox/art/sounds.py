"""A click, a hit, a music-box tune for the town and a slower one for the login window, and the UI's click and close."""
import io
import random
import struct
import wave
from math import exp, pi, sin

RATE = 22050
BEAT = 0.3
# Semitones above middle C, one for each beat; None rests.
MELODY = (16, 19, 21, 19, 16, None, 14, 12, 14, 16, 19, 16, 14, None, None, None,
          16, 19, 21, 24, 21, None, 19, 16, 14, 16, 14, 9, 12, None, None, None)
BASS = (0, -3, -7, -5, 0, -3, -5, 0)


def chime(semitone, decay):
    step = 2 * pi * 261.63 * 2 ** (semitone / 12)
    times = (i / RATE for i in range(int(RATE * 5 / decay)))
    return [min(1, time * 300) * exp(-decay * time) * (sin(step * time) + 0.2 * sin(3 * step * time)) for time in times]


def thump():
    noise = random.Random(1)
    times = (i / RATE for i in range(RATE // 4))
    return [exp(-22 * time) * sin(900 * time * (1 - 1.5 * time)) + exp(-50 * time) * noise.uniform(-0.5, 0.5)
            for time in times]


# The login window's tune: a rising arpeggio over four chords, two beats a note.
LOGIN_MELODY = (12, 16, 19, 24, 9, 12, 16, 21, 5, 9, 12, 17, 7, 11, 14, 19)
LOGIN_BASS = (0, -3, -7, -5)


def tune(melody=MELODY, bass=BASS, beats_per_note=1):
    """What rings on past the end wraps to the start, so that it loops without a seam."""
    samples = [0.0] * int(len(melody) * beats_per_note * BEAT * RATE)
    notes = [(beats_per_note * beat, note, 5) for beat, note in enumerate(melody) if note is not None]
    bar = len(melody) * beats_per_note // len(bass)
    notes += [(bar * index, note - 12, 3) for index, note in enumerate(bass)]
    for beat, note, decay in notes:
        for i, sample in enumerate(chime(note, decay), int(beat * BEAT * RATE)):
            samples[i % len(samples)] += sample
    return samples


def encode(samples):
    gain = 0.6 * 32767 / max(map(abs, samples))
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))
    return data.getvalue()


def generate(content):
    sounds = (("1_click", chime(24, 45)), ("2_hit", thump()), ("3_town", tune()),
              ("5021_login", tune(LOGIN_MELODY, LOGIN_BASS, 2)), ("5101_uiclick", chime(28, 60)),
              ("5109_uiclose", chime(19, 40)))
    for name, samples in sounds:
        content.file(f"audio/{name}.wav", encode(samples))
