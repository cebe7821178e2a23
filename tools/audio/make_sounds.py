#!/usr/bin/env python3
"""Makes every sound clip of the game (assets/Audio/<name>.ogg): effects, voices and the
three music loops. Needs python3, oggenc (vorbis-tools), espeak-ng and sox.

    python3 tools/audio/make_sounds.py [--only name,name] [--out assets/Audio]
"""
import argparse
import math
import os
import random
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import ASSETS  # noqa: E402
from synth import *  # noqa: E402,F401,F403
import synth  # noqa: E402

MUSIC_RATE = 32000
EFFECTS = {}
MUSIC = {}


def effect(fn):
    EFFECTS[fn.__name__] = fn
    return fn


def music(fn):
    MUSIC[fn.__name__] = fn
    return fn


def hit_body(freq=110, to=45, length=0.25, seed=1):
    body = mul(osc(freq, length, "sine", sweep_to=to), env_exp(int(length * RATE), length / 4))
    crack = mul(bandpass(noise(0.05, seed=seed), 800, 4000), env_exp(int(0.05 * RATE), 0.012))
    return mix(body, gain(crack, 0.8))


def whoosh(length, lo, hi, seed=2, rev=False):
    n = int(length * RATE)
    e = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    s = lowpass(noise(length, seed=seed), lo, cutoff_to=hi)
    s = highpass(s, 200)
    if rev:
        s = s[::-1]
    return normalise(mul(s, e), 0.8)


def ring(freqs, length, decay, amp=None):
    out = []
    for k, f in enumerate(freqs):
        a = amp[k] if amp else 1 / (k + 1)
        mix_into(out, mul(osc(f, length), env_exp(int(length * RATE), decay / (1 + k * 0.3))), 0, a)
    return out


@effect
def UIClick_Loud():
    tick = mul(osc(1500, 0.05, "sine", sweep_to=900), env_exp(int(0.05 * RATE), 0.01))
    knock = mul(bandpass(noise(0.04, seed=3), 1200, 5000), env_exp(int(0.04 * RATE), 0.004))
    wood = mul(osc(420, 0.08, "tri"), env_exp(int(0.08 * RATE), 0.018))
    return normalise(mix(tick, gain(knock, 0.6), gain(wood, 0.7)), 0.85)


@effect
def UIClick_Silent():
    return normalise(lowpass(UIClick_Loud(), 2500), 0.4)


@effect
def aoe():
    w = whoosh(0.9, 300, 3000, seed=4)
    boom = mul(osc(90, 1.0, "sine", sweep_to=35), env_exp(int(1.0 * RATE), 0.3))
    out = mix(w, [0.0] * int(0.3 * RATE) + gain(boom, 1.2))
    return normalise(reverb(out, wet=0.3, tail=0.6), 0.9)


@effect
def coins():
    out = []
    rng = random.Random(5)
    for k in range(5):
        f = rng.uniform(2400, 3600)
        c = ring([f, f * 1.51, f * 2.37], 0.35, 0.08)
        mix_into(out, c, int((k * 0.055 + rng.uniform(0, 0.02)) * RATE), 0.8 - k * 0.08)
    return normalise(reverb(out, wet=0.15, tail=0.3), 0.7)


@effect
def gameover():
    out = []
    for k, (nm, at) in enumerate([("A4", 0), ("F4", 0.45), ("D4", 0.9), ("A3", 1.35)]):
        f = note(nm)
        tone = mul(mix(osc(f, 1.4, "saw"), gain(osc(f * 1.004, 1.4, "saw"), 0.8)), env_adsr(int(1.4 * RATE), 0.03, 0.3, 0.5, 0.6))
        mix_into(out, lowpass(tone, 1400), int(at * RATE), 0.5)
    return normalise(reverb(out, wet=0.35, tail=1.2), 0.8)


@effect
def item_created():
    out = []
    for k, nm in enumerate(["C5", "E5", "G5", "C6", "E6"]):
        f = note(nm)
        mix_into(out, ring([f, f * 2, f * 3], 0.7, 0.25), int(k * 0.07 * RATE), 0.5)
    shimmer = mul(highpass(noise(1.0, seed=6), 5000), env_adsr(int(1.0 * RATE), 0.2, 0.3, 0.3, 0.5))
    mix_into(out, shimmer, 0, 0.15)
    return normalise(reverb(out, wet=0.3, tail=0.8), 0.8)


def growl(base, length, seed):
    rng = random.Random(seed)
    n = int(length * RATE)
    src = osc(base, length, "saw", sweep_to=base * rng.uniform(0.7, 0.9), vibrato=0.04, vib_rate=rng.uniform(18, 28))
    rough = mul(noise(length, seed=seed), [0.35] * n)
    s = mix(src, rough)
    s = mix(bandpass(s, 300, 900), gain(bandpass(s, 900, 2000), 0.5))
    s = drive(mul(s, env_adsr(n, 0.04, 0.1, 0.8, 0.2)), 3)
    return normalise(s, 0.85)


@effect
def orc_1():
    return growl(85, 0.7, 11)


@effect
def orc_2():
    return growl(70, 0.9, 12)


@effect
def orc_3():
    return growl(100, 0.55, 13)


@effect
def orc_4():
    return growl(60, 1.0, 14)


@effect
def phy_hit_1():
    return normalise(hit_body(120, 50, 0.3, 21), 0.9)


@effect
def phy_hit_2():
    return normalise(hit_body(95, 40, 0.35, 22), 0.9)


@effect
def phy_hit_3():
    return normalise(hit_body(140, 60, 0.25, 23), 0.9)


@effect
def potion_use():
    out = []
    rng = random.Random(7)
    for k in range(6):
        f = rng.uniform(250, 500)
        blip = mul(osc(f, 0.09, "sine", sweep_to=f * 2.2), env_adsr(int(0.09 * RATE), 0.01, 0.03, 0.5, 0.04))
        mix_into(out, blip, int(k * 0.11 * RATE), 0.7)
    gulp = mul(lowpass(noise(0.7, seed=8), 600), env_adsr(int(0.7 * RATE), 0.05, 0.2, 0.4, 0.3))
    mix_into(out, gulp, 0, 0.3)
    return normalise(reverb(out, wet=0.15, tail=0.3), 0.8)


@effect
def spell_1():
    n = 0.9
    tone = mix(osc(note("E5"), n, "tri", sweep_to=note("E6"), vibrato=0.01, vib_rate=7),
               gain(osc(note("B5"), n, "sine", sweep_to=note("B6")), 0.6))
    tone = mul(tone, env_adsr(int(n * RATE), 0.1, 0.3, 0.6, 0.4))
    sparkle = mul(highpass(noise(n, seed=9), 4000), env_adsr(int(n * RATE), 0.3, 0.2, 0.4, 0.4))
    return normalise(reverb(mix(tone, gain(sparkle, 0.3)), wet=0.35, tail=0.7), 0.8)


@effect
def win():
    out = []
    seq = [("C4", 0, 0.18), ("E4", 0.18, 0.18), ("G4", 0.36, 0.18), ("C5", 0.54, 1.1)]
    for nm, at, ln in seq:
        f = note(nm)
        brass = mix(osc(f, ln, "saw"), gain(osc(f * 1.005, ln, "saw"), 0.7), gain(osc(f / 2, ln, "square"), 0.2))
        brass = mul(lowpass(brass, 2200), env_adsr(int(ln * RATE), 0.02, 0.08, 0.8, 0.12))
        mix_into(out, brass, int(at * RATE), 0.5)
    for nm in ["E5", "G5"]:
        f = note(nm)
        mix_into(out, mul(lowpass(osc(f, 1.1, "saw"), 2000), env_adsr(int(1.1 * RATE), 0.02, 0.1, 0.7, 0.4)), int(0.54 * RATE), 0.25)
    drum = hit_body(150, 60, 0.4, 31)
    mix_into(out, drum, int(0.54 * RATE), 0.6)
    return normalise(reverb(out, wet=0.3, tail=1.0), 0.85)


@effect
def item_equipment():
    clank = ring([1800, 2650, 4100], 0.35, 0.06, [0.6, 0.4, 0.25])
    rustle = mul(bandpass(noise(0.25, seed=10), 1500, 6000), env_adsr(int(0.25 * RATE), 0.02, 0.1, 0.3, 0.1))
    return normalise(mix(gain(rustle, 0.5), [0.0] * int(0.08 * RATE) + clank), 0.75)


@effect
def warrior_aura():
    # Loops cleanly: a whole number of cycles of every partial and the tremolo.
    length = 2.0
    n = int(length * RATE)
    hum = mix(osc(110, length), gain(osc(165, length), 0.5), gain(osc(220, length), 0.35), gain(osc(330, length), 0.15))
    trem = [0.75 + 0.25 * math.sin(2 * math.pi * 2 * i / n) for i in range(n)]
    return normalise(mul(hum, trem), 0.5)


@effect
def warrior_hit():
    body = hit_body(100, 40, 0.4, 41)
    metal = ring([950, 1420, 2300], 0.5, 0.12, [0.4, 0.3, 0.2])
    return normalise(reverb(mix(body, metal), wet=0.15, tail=0.3), 0.9)


@effect
def hit():
    return normalise(mix(hit_body(130, 55, 0.22, 42), gain(whoosh(0.12, 2000, 6000, seed=43), 0.4)), 0.85)


@effect
def hit2():
    return normalise(mix(hit_body(105, 45, 0.26, 44), gain(ring([700, 1100], 0.2, 0.05), 0.3)), 0.85)


@effect
def warrior_charge():
    w = whoosh(0.7, 200, 2500, seed=45)
    rumble = mul(lowpass(noise(0.8, seed=46), 150), env_adsr(int(0.8 * RATE), 0.1, 0.3, 0.6, 0.3))
    return normalise(mix(w, gain(rumble, 1.5), [0.0] * int(0.6 * RATE) + hit_body(110, 45, 0.3, 47)), 0.9)


@effect
def throw_rogue():
    return whoosh(0.28, 1500, 7000, seed=48)


@effect
def rogue_attack():
    slash = whoosh(0.18, 3000, 9000, seed=49)
    return normalise(mix(slash, [0.0] * int(0.1 * RATE) + gain(hit_body(180, 80, 0.15, 50), 0.6)), 0.85)


def groan(base, length, seed, brightness=900):
    n = int(length * RATE)
    src = osc(base, length, "saw", sweep_to=base * 0.55, vibrato=0.03, vib_rate=9)
    s = mix(bandpass(src, 250, brightness), gain(bandpass(noise(length, seed=seed), 300, 1200), 0.15))
    return normalise(drive(mul(s, env_adsr(n, 0.03, 0.2, 0.7, 0.4)), 2), 0.85)


@effect
def orc_die():
    return groan(90, 1.1, 51)


@effect
def goblin_die():
    return groan(260, 0.7, 52, 2200)


@effect
def frostmage_aoe():
    out = []
    rng = random.Random(53)
    for k in range(14):
        c = mul(highpass(noise(0.06, seed=k), 3000), env_exp(int(0.06 * RATE), 0.012))
        mix_into(out, c, int(rng.uniform(0, 0.8) * RATE), rng.uniform(0.3, 0.8))
    pad = mul(mix(osc(note("B5"), 1.0), gain(osc(note("F#6"), 1.0), 0.6)), env_adsr(int(RATE), 0.1, 0.3, 0.4, 0.5))
    mix_into(out, pad, 0, 0.3)
    return normalise(reverb(out, wet=0.35, tail=0.8), 0.85)


@effect
def iceblock():
    crack = []
    for k, at in enumerate([0, 0.05, 0.09, 0.16]):
        c = mul(bandpass(noise(0.08, seed=60 + k), 1500, 8000), env_exp(int(0.08 * RATE), 0.015))
        mix_into(crack, c, int(at * RATE), 0.9 - 0.15 * k)
    mix_into(crack, ring([2900, 4300, 6100], 0.8, 0.25, [0.3, 0.2, 0.1]), int(0.05 * RATE))
    return normalise(reverb(crack, wet=0.25, tail=0.5), 0.85)


@effect
def frostmage_attack():
    zap = mul(osc(2600, 0.35, "tri", sweep_to=700), env_exp(int(0.35 * RATE), 0.12))
    hiss = mul(highpass(noise(0.35, seed=61), 4000), env_exp(int(0.35 * RATE), 0.1))
    return normalise(reverb(mix(zap, gain(hiss, 0.4)), wet=0.2, tail=0.3), 0.8)


@effect
def casting():
    length = 1.5
    n = int(length * RATE)
    tone = mix(osc(220, length, "tri", sweep_to=440, vibrato=0.02, vib_rate=6), gain(osc(330, length, "sine", sweep_to=660), 0.5))
    sparkle = highpass(noise(length, seed=62), 5000)
    s = mul(mix(tone, gain(sparkle, 0.15)), env_adsr(n, 0.3, 0.2, 0.8, 0.3))
    return normalise(reverb(s, wet=0.3, tail=0.5), 0.7)


@effect
def meteor():
    fall = whoosh(1.0, 400, 4000, seed=63)
    boom = mul(lowpass(mix(osc(70, 1.4, "sine", sweep_to=28), gain(noise(1.4, seed=64), 0.8)), 400), env_exp(int(1.4 * RATE), 0.35))
    out = mix(fall, [0.0] * int(0.9 * RATE) + gain(drive(boom, 2), 1.2))
    return normalise(reverb(out, wet=0.3, tail=1.0), 0.95)


@effect
def pal_heal():
    length = 1.6
    n = int(length * RATE)
    out = []
    for nm in ["C5", "E5", "G5", "C6"]:
        f = note(nm)
        v = mix(osc(f, length, "sine", vibrato=0.006, vib_rate=5.5), gain(osc(f * 2, length), 0.25))
        mix_into(out, mul(v, env_adsr(n, 0.25, 0.3, 0.7, 0.6)), 0, 0.3)
    mix_into(out, mul(highpass(noise(length, seed=65), 6000), env_adsr(n, 0.4, 0.2, 0.3, 0.6)), 0, 0.08)
    return normalise(reverb(out, wet=0.4, tail=1.0), 0.75)


@effect
def pal_holy():
    bell = ring([note("G5"), note("G5") * 2.76, note("G5") * 5.4, note("G5") * 8.9], 1.6, 0.6, [0.7, 0.4, 0.25, 0.12])
    strike = mul(highpass(noise(0.03, seed=66), 2000), env_exp(int(0.03 * RATE), 0.005))
    return normalise(reverb(mix(bell, strike), wet=0.35, tail=1.0), 0.85)


# Voices of the villagers: espeak-ng speaks, sox lowers and roughens the voice.
VOICES = {
    "dwarf_city_1": ("Aye!", "-v en+m3 -s 130 -p 25", "pitch -450 overdrive 4 bass +4"),
    "dwarf_city_2": ("Well met.", "-v en+m7 -s 120 -p 20", "pitch -400 bass +5"),
    "dwarf_city_hey": ("Hey!", "-v en+m1 -s 140 -p 30", "pitch -350 bass +4"),
}


def make_voice(name, out_dir, tmp):
    text, espeak_args, sox_fx = VOICES[name]
    raw = Path(tmp) / f"{name}_raw.wav"
    wav = Path(tmp) / f"{name}.wav"
    subprocess.run(["espeak-ng", *espeak_args.split(), "-w", str(raw), text], check=True)
    subprocess.run(["sox", str(raw), "-r", str(RATE), "-c", "1", str(wav), *sox_fx.split(),
                    "reverb", "20", "norm", "-2"], check=True)
    encode(wav, out_dir / f"{name}.ogg", 2)


def encode(wav, ogg, quality):
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", str(ogg), str(wav)], check=True)


# ---------------------------------------------------------------- music

def loop_render(length_s, render, rate=MUSIC_RATE, wet=0.22):
    """Renders into a buffer of exactly `length_s`, folding the reverb tail onto the start
    so that the piece loops without a seam."""
    n = int(length_s * rate)
    buf = render()
    buf = reverb(buf, rate=rate, wet=wet, tail=2.0)
    out = buf[:n] + [0.0] * max(0, n - len(buf))
    for i, x in enumerate(buf[n:]):
        out[i % n] += x
    return normalise(out, 0.8)


def flute(f, length, rate):
    n = int(length * rate)
    v = mix(osc(f, length, "sine", rate=rate, vibrato=0.006, vib_rate=5), gain(osc(f * 2, length, "sine", rate=rate), 0.15),
            gain(lowpass(noise(length, rate=rate, seed=int(f)), 3000, rate=rate), 0.04))
    return mul(v, env_adsr(n, 0.06, 0.1, 0.85, 0.12, rate=rate))


def bassnote(f, length, rate):
    n = int(length * rate)
    return mul(lowpass(osc(f, length, "tri", rate=rate), 800, rate=rate), env_exp(n, length * 0.6, rate=rate))


def drum_kick(rate, g=1.0):
    n = int(0.35 * rate)
    return gain(mul(osc(110, 0.35, "sine", rate=rate, sweep_to=40), env_exp(n, 0.09, rate=rate)), g)


def drum_snare(rate, g=1.0, seed=1):
    n = int(0.2 * rate)
    s = mix(gain(bandpass(noise(0.2, rate=rate, seed=seed), 1000, 7000, rate=rate), 0.8), gain(osc(190, 0.2, "tri", rate=rate), 0.4))
    return gain(mul(s, env_exp(n, 0.05, rate=rate)), g)


def shaker(rate, g=1.0, seed=1):
    n = int(0.06 * rate)
    return gain(mul(highpass(noise(0.06, rate=rate, seed=seed), 6000, rate=rate), env_exp(n, 0.015, rate=rate)), g)


@music
def CityBackground():
    rate = MUSIC_RATE
    bpm = 96
    beat = 60 / bpm
    chords = [["D3", "F#3", "A3"], ["G2", "B2", "D3"], ["A2", "C#3", "E3"], ["D3", "F#3", "A3"],
              ["B2", "D3", "F#3"], ["G2", "B2", "D3"], ["E3", "G3", "B3"], ["A2", "C#3", "E3"]] * 2
    bars = len(chords)
    melody = [  # (beat within the 8-bar phrase, note, beats)
        (0, "A4", 1.5), (1.5, "B4", 0.5), (2, "A4", 1), (3, "F#4", 1), (4, "G4", 1.5), (5.5, "A4", 0.5), (6, "B4", 2),
        (8, "C#5", 1), (9, "B4", 1), (10, "A4", 1), (11, "E4", 1), (12, "F#4", 3), (15, "A4", 1),
        (16, "B4", 1.5), (17.5, "A4", 0.5), (18, "F#4", 1), (19, "D4", 1), (20, "G4", 1), (21, "B4", 1), (22, "D5", 2),
        (24, "E5", 1), (25, "D5", 1), (26, "B4", 1), (27, "C#5", 1), (28, "D5", 4)]

    def render():
        out = []
        for b, ch in enumerate(chords):
            t0 = b * 4 * beat
            root = note(ch[0])
            mix_into(out, bassnote(root / 2, 2 * beat, rate), int(t0 * rate), 0.55)
            mix_into(out, bassnote(root / 2 * 1.5, 2 * beat, rate), int((t0 + 2 * beat) * rate), 0.4)
            arp = [ch[0], ch[1], ch[2], ch[1]] * 2
            for k, nm in enumerate(arp):
                f = note(nm) * 2
                p = pluck(f, 1.2, rate=rate, brightness=0.6, seed=b * 8 + k)
                mix_into(out, p, int((t0 + k * beat / 2) * rate), 0.28 if k % 2 == 0 else 0.2)
            mix_into(out, drum_kick(rate, 0.35), int(t0 * rate))
            mix_into(out, drum_kick(rate, 0.2), int((t0 + 2 * beat) * rate))
            for k in range(8):
                mix_into(out, shaker(rate, 0.1 if k % 2 else 0.05, seed=b * 8 + k), int((t0 + k * beat / 2) * rate))
        for rep in range(bars // 8):
            base = rep * 32 * beat
            for at, nm, ln in melody:
                mix_into(out, flute(note(nm), ln * beat * 0.95, rate), int((base + at * beat) * rate), 0.28)
        return out

    return loop_render(bars * 4 * beat, render, rate)


@music
def world_sea():
    rate = MUSIC_RATE
    bpm = 72
    beat = 60 / bpm
    chords = [["A2", "E3", "A3", "C4"], ["F2", "C3", "F3", "A3"], ["C3", "G3", "C4", "E4"], ["G2", "D3", "G3", "B3"]] * 3
    bars = len(chords)
    length = bars * 4 * beat

    def render():
        out = []
        for b, ch in enumerate(chords):
            t0 = b * 4 * beat
            for nm in ch:
                f = note(nm)
                ln = 4 * beat + 0.8
                n = int(ln * rate)
                pad = mix(osc(f, ln, "tri", rate=rate), gain(osc(f * 1.003, ln, "tri", rate=rate), 0.7))
                mix_into(out, mul(lowpass(pad, 1200, rate=rate), env_adsr(n, 1.0, 0.5, 0.8, 1.2, rate=rate)), int(t0 * rate), 0.12)
            for k, nm in enumerate([ch[1], ch[2], ch[3], ch[2], ch[3], ch[2]]):
                f = note(nm) * 2
                mix_into(out, pluck(f, 1.8, rate=rate, brightness=0.4, seed=100 + b * 6 + k), int((t0 + k * beat * 2 / 3) * rate), 0.2)
        # Waves: low rumbling noise swelling every bar and a half.
        n = int(length * rate)
        waves = lowpass(noise(length, rate=rate, seed=99), 500, rate=rate)
        swell = [0.25 + 0.75 * math.sin(math.pi * ((i / rate) % (6 * beat)) / (6 * beat)) ** 2 for i in range(n)]
        mix_into(out, mul(waves, swell), 0, 0.35)
        tune = [(0, "E5", 2), (2, "C5", 1), (3, "D5", 1), (4, "E5", 3), (8, "G5", 2), (10, "E5", 2), (12, "D5", 4),
                (16, "C5", 2), (18, "A4", 2), (20, "C5", 2), (22, "D5", 2), (24, "E5", 2), (26, "D5", 1), (27, "B4", 1), (28, "A4", 4)]
        for rep in range(bars // 8):
            for at, nm, ln in tune:
                mix_into(out, flute(note(nm), ln * beat * 0.95, rate), int((rep * 32 + at) * beat * rate), 0.2)
        return out

    return loop_render(length, render, rate, wet=0.3)


@music
def fightmusic():
    rate = MUSIC_RATE
    bpm = 140
    beat = 60 / bpm
    chords = [["E2", "B2", "E3", "G3"], ["C2", "G2", "C3", "E3"], ["D2", "A2", "D3", "F#3"], ["B1", "F#2", "B2", "D#3"]] * 4
    bars = len(chords)

    def render():
        out = []
        riff = [0, 0, 12, 0, 7, 0, 10, 5]
        for b, ch in enumerate(chords):
            t0 = b * 4 * beat
            root = note(ch[0])
            for k, semi in enumerate(riff):
                f = root * 2 ** (semi / 12)
                ln = beat / 2
                n = int(ln * rate)
                s = mul(lowpass(mix(osc(f, ln, "saw", rate=rate), gain(osc(f * 1.01, ln, "saw", rate=rate), 0.6)), 900, rate=rate),
                        env_adsr(n, 0.005, 0.08, 0.6, 0.05, rate=rate))
                mix_into(out, s, int((t0 + k * ln) * rate), 0.3)
            for k in (0, 2):
                ln = 2 * beat
                n = int(ln * rate)
                stab = []
                for nm in ch[1:]:
                    f = note(nm) * 2
                    mix_into(stab, mix(osc(f, ln, "saw", rate=rate), gain(osc(f * 1.006, ln, "saw", rate=rate), 0.8)))
                stab = mul(lowpass(stab, 1800, rate=rate), env_adsr(n, 0.01, 0.3, 0.35, 0.2, rate=rate))
                mix_into(out, stab, int((t0 + k * beat) * rate), 0.09)
            for k in range(4):
                mix_into(out, drum_kick(rate, 0.7), int((t0 + k * beat) * rate))
                if k % 2 == 1:
                    mix_into(out, drum_snare(rate, 0.5, seed=b * 4 + k), int((t0 + k * beat) * rate))
                mix_into(out, shaker(rate, 0.12, seed=b * 4 + k), int((t0 + (k + 0.5) * beat) * rate))
            if b % 4 == 3:
                for k in range(4):
                    tom = mul(osc(180 - k * 25, 0.25, "sine", rate=rate, sweep_to=90 - k * 10), env_exp(int(0.25 * rate), 0.08, rate=rate))
                    mix_into(out, tom, int((t0 + 3 * beat + k * beat / 4) * rate), 0.5)
        return out

    return loop_render(bars * 4 * beat, render, rate, wet=0.15)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=str(ASSETS / "Audio"))
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    out_dir = Path(args.out)
    out_dir.mkdir(parents=True, exist_ok=True)
    only = set(filter(None, args.only.split(",")))
    with tempfile.TemporaryDirectory() as tmp:
        for name, fn in EFFECTS.items():
            if only and name not in only:
                continue
            wav = Path(tmp) / f"{name}.wav"
            write_wav(wav, fade(fn()), RATE)
            encode(wav, out_dir / f"{name}.ogg", 2)
            print("effect", name)
        for name in VOICES:
            if only and name not in only:
                continue
            make_voice(name, out_dir, tmp)
            print("voice", name)
        for name, fn in MUSIC.items():
            if only and name not in only:
                continue
            wav = Path(tmp) / f"{name}.wav"
            write_wav(wav, fn(), MUSIC_RATE)
            encode(wav, out_dir / f"{name}.ogg", 1)
            print("music", name)


if __name__ == "__main__":
    main()
