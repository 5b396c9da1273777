"""Speaks the lines of the voice table."""

import wave
from dataclasses import dataclass

import numpy as np

from .jobs import RecipeError, run
from .synth import RATE, Sound

LEVEL = -24  # dB RMS
SILENCE = 0.01  # of the line's peak
MARGIN = 0.03  # seconds kept around the words, so that soft consonants survive the trimming
EASY_PACE = 0.92  # a little slower than talk between adults


@dataclass(frozen=True)
class Line:
    name: str
    limit: float | None
    pace: float
    words: str


def lines(table):
    for row in table.read_text().splitlines():
        if not row.strip() or row.startswith("#"):
            continue
        try:
            name, limit, pace, words = (cell.strip() for cell in row.split("|"))
            yield Line(name, float(limit) if limit else None, float(pace or EASY_PACE), words)
        except ValueError as error:
            raise RecipeError(f"expected 'file | limit | pace | words', found '{row}'") from error


def _resampled(samples, rate):
    return np.fft.irfft(np.fft.rfft(samples), round(len(samples) * RATE / rate))


def _trimmed(samples):
    audible = np.flatnonzero(np.abs(samples) > SILENCE * np.abs(samples).max())
    margin = round(MARGIN * RATE)
    return samples[max(audible[0] - margin, 0):audible[-1] + margin]


def speak(line, setup, scratch):
    """`setup` is the festival script that picks the voice and teaches it words."""
    spoken = scratch / "spoken.wav"
    pace = f'(set! hts_engine_params (cons (list "-r" {line.pace}) hts_engine_params))'
    # text2wave exits with 0 whatever went wrong, and on a crowded machine it is now and then killed: try again.
    for attempt in range(3):
        try:
            run("text2wave", "-eval", setup, "-eval", pace, "-o", spoken, stdin=line.words.encode())
            with wave.open(str(spoken)) as recording:
                samples = np.frombuffer(recording.readframes(recording.getnframes()), "<i2")
                samples = _resampled(samples, recording.getframerate())
            break
        except (RecipeError, OSError, EOFError, ValueError, wave.Error) as error:
            if attempt == 2:
                raise RecipeError(f"festival said nothing ({error}): is festvox-us-slt-hts installed?") from error
    return Sound(_trimmed(samples)).fade(MARGIN / 2, MARGIN).with_rms(LEVEL)
