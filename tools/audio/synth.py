"""Small sound synthesis kit for the game's effects and music (python3 standard library).

Signals are plain lists of floats in -1..1 at a given sample rate. Nothing here is clever;
it is enough for plucked strings, soft pads, drums, whooshes and bells.
"""
import math
import random
import struct
import wave

RATE = 22050


def silence(seconds, rate=None):
    return [0.0] * int(seconds * (rate or RATE))


def env_adsr(n, a, d, s, r, rate=None):
    """An attack-decay-sustain-release envelope n samples long (times in seconds)."""
    rate = rate or RATE
    a, d, r = int(a * rate), int(d * rate), int(r * rate)
    out = []
    for i in range(n):
        if i < a:
            v = i / max(a, 1)
        elif i < a + d:
            v = 1 - (1 - s) * (i - a) / max(d, 1)
        else:
            v = s
        if i > n - r:
            v *= max(0.0, (n - i) / max(r, 1))
        out.append(v)
    return out


def env_exp(n, decay, rate=None):
    """Exponential fall: reaches 1/e after `decay` seconds."""
    rate = rate or RATE
    k = 1.0 / (decay * rate)
    return [math.exp(-i * k) for i in range(n)]


def osc(freq, seconds, shape="sine", rate=None, sweep_to=None, vibrato=0.0, vib_rate=5.0, phase=0.0):
    """An oscillator; `freq` may glide exponentially to `sweep_to`."""
    rate = rate or RATE
    n = int(seconds * rate)
    out = []
    p = phase
    for i in range(n):
        t = i / n if n else 0
        f = freq * ((sweep_to / freq) ** t) if sweep_to else freq
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * vib_rate * i / rate)
        p += f / rate
        x = p % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * x)
        elif shape == "tri":
            v = 4 * abs(x - 0.5) - 1
        elif shape == "saw":
            v = 2 * x - 1
        elif shape == "square":
            v = 1.0 if x < 0.5 else -1.0
        else:
            raise ValueError(shape)
        out.append(v)
    return out


def noise(seconds, rate=None, seed=None):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(int(seconds * (rate or RATE)))]


def lowpass(sig, cutoff, rate=None, cutoff_to=None):
    """One-pole low-pass; the cut-off may glide linearly to `cutoff_to`."""
    rate = rate or RATE
    out, y, n = [], 0.0, len(sig)
    for i, x in enumerate(sig):
        c = cutoff + (cutoff_to - cutoff) * i / n if cutoff_to else cutoff
        a = 1 - math.exp(-2 * math.pi * c / rate)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sig, cutoff, rate=None):
    low = lowpass(sig, cutoff, rate)
    return [x - l for x, l in zip(sig, low)]


def bandpass(sig, lo, hi, rate=None):
    return lowpass(highpass(sig, lo, rate), hi, rate)


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(sig, g):
    return [x * g for x in sig]


def mix_into(dest, sig, at=0, g=1.0):
    """Adds `sig` into `dest` starting at sample `at` (dest grows when needed)."""
    end = at + len(sig)
    if end > len(dest):
        dest.extend([0.0] * (end - len(dest)))
    for i, x in enumerate(sig):
        dest[at + i] += x * g
    return dest


def mix(*sigs):
    out = []
    for s in sigs:
        mix_into(out, s)
    return out


def pluck(freq, seconds, rate=None, brightness=0.5, seed=1):
    """Karplus-Strong plucked string."""
    rate = rate or RATE
    period = max(2, int(rate / freq))
    rng = random.Random(seed)
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    # Soften the excitation for darker strings.
    for _ in range(int((1 - brightness) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = []
    n = int(seconds * rate)
    idx = 0
    for _ in range(n):
        cur = buf[idx]
        nxt = buf[(idx + 1) % period]
        buf[idx] = 0.498 * (cur + nxt)
        out.append(cur)
        idx = (idx + 1) % period
    return out


def drive(sig, amount):
    return [math.tanh(x * amount) / math.tanh(amount) for x in sig]


def reverb(sig, rate=None, room=0.8, wet=0.25, tail=1.5):
    """A small Schroeder reverb (four combs, two all-passes); adds `tail` seconds."""
    rate = rate or RATE
    src = sig + [0.0] * int(tail * rate)
    scale = rate / 44100
    combs = [int(d * scale) for d in (1557, 1617, 1491, 1422)]
    allp = [int(d * scale) for d in (225, 556)]
    acc = [0.0] * len(src)
    for d in combs:
        buf = [0.0] * d
        j = 0
        fb = 0.84 * room
        filt = 0.0
        for i, x in enumerate(src):
            y = buf[j]
            filt = y * 0.8 + filt * 0.2
            buf[j] = x + filt * fb
            acc[i] += y
            j = (j + 1) % d
    out = acc
    for d in allp:
        buf = [0.0] * d
        j = 0
        res = []
        for x in out:
            b = buf[j]
            y = -x + b
            buf[j] = x + b * 0.5
            res.append(y)
            j = (j + 1) % d
        out = res
    return [s * (1 - wet) + w * wet * 0.25 for s, w in zip(src, out)]


def fade(sig, fade_in=0.005, fade_out=0.02, rate=None):
    rate = rate or RATE
    n = len(sig)
    a, b = int(fade_in * rate), int(fade_out * rate)
    out = list(sig)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def normalise(sig, peak=0.9):
    m = max((abs(x) for x in sig), default=0)
    return [x * peak / m for x in sig] if m > 0 else sig


def note(name):
    """Frequency of a note name like 'A4', 'F#3', 'Bb2'."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def write_wav(path, sig, rate=None, channels=1):
    rate = rate or RATE
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        frames = bytearray()
        for x in sig:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767))
        w.writeframes(bytes(frames))
