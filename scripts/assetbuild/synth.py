"""A pocket synthesiser: tones and noises, and ways to shape and mix them. Times are seconds, pitches hertz or notes."""

import re
import zlib

import numpy as np

from .jobs import RecipeError

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}


def key(note):
    """The MIDI key of a note such as C4 (middle C), F#5 or Bb3."""
    parts = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not parts:
        raise RecipeError(f"{note} is not a note")
    return 12 * (int(parts[3]) + 1) + SEMITONES[parts[1]] + SEMITONES[parts[2]]


def hertz(pitch):
    return 440 * 2 ** ((key(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def _count(seconds):
    return round(seconds * RATE)


def _curve(values, count):
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def _amplitude(decibels):
    return 10 ** (decibels / 20)


class Sound:
    """Samples at RATE. `a + b` plays both at once, `a * 0.5` is softer; every method returns a new sound."""

    def __init__(self, samples):
        self.samples = samples

    @property
    def seconds(self):
        return len(self.samples) / RATE

    @property
    def _times(self):
        return np.arange(len(self.samples)) / RATE

    def __add__(self, other):
        short, long = sorted((self.samples, other.samples), key=len)
        return Sound(long + np.pad(short, (0, len(long) - len(short))))

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def at(self, *starts):
        """Played at each of these times."""
        return mix(Sound(np.pad(self.samples, (_count(start), 0))) for start in starts)

    def fade(self, rise=0.003, fall=0.02):
        ramp = np.minimum(self._times / rise, self._times[::-1] / fall).clip(0, 1)
        return self * np.sin(ramp * np.pi / 2) ** 2

    def shape(self, *levels):
        """Its level passes through these values at even steps."""
        return self * _curve(levels, len(self.samples))

    def swell(self):
        return self.fade(self.seconds / 2, self.seconds / 2)

    def struck(self, attack=0.003):
        """Starts at once and dies away over its length."""
        return (self * np.exp(-5 * self._times / self.seconds)).fade(attack, self.seconds / 4)

    def flutter(self, rate, depth):
        """Its level dips by `depth`, `rate` times a second."""
        return self * (1 - depth * np.cos(np.pi * rate * self._times) ** 2)

    def echo(self, delay, gain):
        return self + self.at(delay) * gain + self.at(2 * delay) * gain**2

    def looped(self, seconds):
        """Exactly this long. What rings past the end is heard at the start, as it would be in the next round."""
        count = _count(seconds)
        channels = self.samples.shape[1:]
        padded = np.concatenate([self.samples, np.zeros((-len(self.samples) % count, *channels))])
        return Sound(padded.reshape(-1, count, *channels).sum(axis=0))

    def with_peak(self, decibels):
        return self * (_amplitude(decibels) / np.abs(self.samples).max())

    def with_rms(self, decibels):
        return self * (_amplitude(decibels) / np.sqrt(np.mean(self.samples**2)))


def mix(sounds):
    return sum(sounds, Sound(np.zeros(0)))


def series(step, sounds):
    """One after the other, `step` apart."""
    return mix(sound.at(index * step) for index, sound in enumerate(sounds))


def _phase(pitch, count):
    pitches = pitch if isinstance(pitch, list) else [pitch]
    frequency = np.exp(_curve([np.log(hertz(each)) for each in pitches], count))
    return 2 * np.pi * (np.cumsum(frequency) - frequency[0]) / RATE


def tone(pitch, seconds, harmonics=(1,)):
    """A list of pitches glides through them. It loops cleanly if it holds a whole number of cycles."""
    phase = _phase(pitch, _count(seconds))
    return Sound(sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1)))


def noise(pitch, width, seconds):
    """A band of noise around a pitch or a glide, about as loud as a tone. The same arguments give the same noise."""
    count = _count(seconds)
    dice = np.random.RandomState(zlib.crc32(repr((pitch, width, seconds)).encode()))
    band = np.exp(-2 * (np.fft.fftfreq(count, 1 / RATE) / width) ** 2)
    wobble = np.fft.ifft(band * np.exp(2j * np.pi * dice.random_sample(count)))
    return Sound((wobble * np.exp(1j * _phase(pitch, count))).real).with_rms(-6)
