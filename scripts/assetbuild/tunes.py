"""Plays a score on General MIDI instruments and returns it as a seamless stereo loop."""

import configparser
import struct
from pathlib import Path

import numpy as np

from .jobs import RecipeError, run
from .synth import RATE, Sound, key

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
LEVEL = -37  # dB RMS, well under the voice
TICKS = 480  # a beat
RING_OUT = 8 * TICKS
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91


def _bars(notes, figures):
    """Each bar as a list of steps, with figures written out."""
    bars = [bar.split() for bar in notes.replace("\n", "|").split("|") if bar.strip()]
    return [" ".join(figures.get(word, word) for word in bar).split() for bar in bars]


def _notes(bars, bar_ticks):
    """Each note or chord as [start, end, keys]."""
    notes = []
    for number, bar in enumerate(bars):
        for index, step in enumerate(bar):
            start, end = (number * bar_ticks + edge * bar_ticks // len(bar) for edge in (index, index + 1))
            if step == "-" and notes:
                notes[-1][1] = end
            else:
                notes.append([start, end, [] if step == "." else [key(note) for note in step.split("+")]])
    return notes


def _events(channel, part, bars, bar_ticks):
    yield 0, [PROGRAM | channel, int(part["instrument"]) - 1]
    for control, value in ((VOLUME, int(part["volume"])), (PAN, 64 + int(part.get("pan", 0))), (REVERB, 60)):
        yield 0, [CONTROL | channel, control, value]
    for start, end, keys in _notes(bars, bar_ticks):
        velocity = 88 if start % bar_ticks == 0 else 80 if start % TICKS == 0 else 72  # lean on the beats
        for each in keys:
            yield start, [NOTE_ON | channel, each, velocity]
            yield end - TICKS // 24, [NOTE_OFF | channel, each, 0]


def _delay(ticks):
    """MIDI's variable-length number, always in its three-byte form."""
    return bytes([0x80 | ticks >> 14, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F])


def _midi(events, tempo):
    track = _delay(0) + b"\xFF\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")
    now = 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track += _delay(tick - now) + bytes(message)
        now = tick
    track += _delay(RING_OUT) + b"\xFF\x2F\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track


def _read(text):
    """The score as a MIDI file, and the length of one round in seconds."""
    score = configparser.ConfigParser(interpolation=None)
    score.optionxform = str
    score.read_string(text)
    parts = {name: dict(score[name]) for name in score.sections()}
    tune, figures = parts.pop("tune"), parts.pop("figures", {})
    tempo, beats = float(tune["tempo"]), int(tune["beats"])

    bars = {name: _bars(part["notes"], figures) for name, part in parts.items()}
    lengths = {name: len(bars[name]) for name in parts}
    if len(set(lengths.values())) != 1:
        raise RecipeError(f"the instruments play different numbers of bars: {lengths}")
    events = [event for channel, name in enumerate(parts)
              for event in _events(channel, parts[name], bars[name], beats * TICKS)]
    return _midi(events, tempo), max(lengths.values()) * beats * 60 / tempo


def play(text, scratch):
    try:
        midi, seconds = _read(text)
    except (configparser.Error, KeyError, ValueError) as error:
        raise RecipeError(f"missing or wrong in the score: {error}") from error
    if not SOUND_FONT.is_file():
        raise RecipeError(f"{SOUND_FONT} not found")
    score, played = scratch / "tune.mid", scratch / "tune.raw"
    score.write_bytes(midi)
    run("fluidsynth", "-niq", "--chorus=0", "-r", RATE, "-T", "raw", "-O", "float", "-F", played, SOUND_FONT, score)
    return Sound(np.fromfile(played, np.float32).reshape(-1, 2)).looped(seconds).with_rms(LEVEL)
