"""Voice lines, effects and music, from the sources in assets/sound. All of them are packaged as MP3 data."""

import runpy
from pathlib import Path

import numpy as np

from . import tunes, voice
from .jobs import Job, RecipeError, broken, run
from .synth import RATE


def _code(*modules):
    return "".join(Path(__file__).with_name(module + ".py").read_text() for module in ("sounds", "synth", *modules))


def _encode(sound, target):
    """From 64 kbit/s up, lame writes the header that lets a decoder loop the file without a gap."""
    mode, bitrate = ("j", 128) if sound.samples.ndim == 2 else ("m", 96)
    pcm = np.round(sound.samples * 32767).astype("<i2").tobytes()
    run("lame", "--quiet", "--noreplaygain", "-r", "-s", RATE / 1000, "-m", mode, "-b", bitrate, "-", target, stdin=pcm)


def _job(name, recipe, render, limit=None):
    def make(target):
        sound = render(target.parent)
        if limit and sound.seconds > limit:
            raise RecipeError(f"lasts {sound.seconds:.2f} s, but the game gives it only {limit} s")
        if np.abs(sound.samples).max() > 1:
            raise RecipeError("is so loud that it clips")
        _encode(sound, target)

    return Job(name, recipe, make)


def _voice_jobs(folder):
    setup = folder / "voice.scm"
    shared = _code("voice") + setup.read_text()

    def job(line):
        return _job(line.name, f"{shared}{line}", lambda scratch: voice.speak(line, setup, scratch), line.limit)

    try:
        return [job(line) for line in voice.lines(folder / "voice.txt")]
    except RecipeError as error:
        return [broken("voice.txt", str(error))]


def _effect_jobs(folder):
    source = folder / "effects.py"
    recipe = _code() + source.read_text()
    wanted = []

    def effect(name, peak, limit=None, loop=None):
        def register(design):
            def render(_):
                return (design().looped(loop) if loop else design().fade(0.001)).with_peak(peak)

            wanted.append(_job(name, recipe, render, limit))
            return design

        return register

    runpy.run_path(str(source), {"effect": effect})
    return wanted


def _tune_job(source):
    score = source.read_text()
    return _job(source.stem + ".mp3", _code("tunes") + score, lambda scratch: tunes.play(score, scratch))


def jobs(sources):
    folder = sources / "sound"
    return [*map(_tune_job, sorted(folder.glob("*.tune"))), *_voice_jobs(folder), *_effect_jobs(folder)]
