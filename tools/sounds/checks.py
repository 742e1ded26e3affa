"""Measures decoded sounds. Each measurement is a Figure with the range in which it must lie."""

import itertools
from typing import NamedTuple

import numpy as np

import dsp

LATEST_RESTART_MS = 34  # loops restart on a frame, so up to a frame late; this is one at 30 frames a second
MUSIC_VOLUME = 0.5
EXPLOSION_INTERVAL = 0.23


class Figure(NamedTuple):
    label: str
    value: float
    low: float = -np.inf
    high: float = np.inf

    @property
    def passed(self):
        return self.low <= self.value <= self.high

    def __str__(self):
        return f"{self.label} {self.value:.1f}" + ("" if self.passed else f" (FAILS {self.low}..{self.high})")


def _level(sound):
    return dsp.decibels(dsp.rms(sound))


def _peak_level(sound):
    return dsp.decibels(dsp.peak(sound))


def _overlapped_join(sound, overlap):
    """The level where two passes overlap against the steady level, for every delay of the restart."""
    span = dsp.samples(overlap)
    steady = _level(sound[span:-span])
    changes = []
    for late in range(LATEST_RESTART_MS + 1):
        restart = len(sound) / dsp.RATE - overlap + late / 1000
        joined = dsp.mix(restart + overlap, (0, sound), (restart, sound))
        changes.append(_level(joined[-span:]) - steady)
    return [Figure("join dip", min(changes), low=-2.5), Figure("join swell", max(changes), high=2.5)]


def _gapless_join(sound):
    """A click is a step larger than those around it; a gap is a silence on either side of the join."""
    span = dsp.samples(0.005)
    steps = np.abs(np.diff(np.concatenate((sound[-span:], sound[:span])), axis=0)).max(axis=1)
    step = dsp.decibels(steps[span - 1] / np.delete(steps, span - 1).max())
    floor = min(_level(sound[-span:]), _level(sound[:span])) - _level(sound)
    return [Figure("join step", step, high=0), Figure("join level", floor, low=-20)]


def _silent_tail(sound):
    """Milliseconds at the end that lie 50 dB under the peak. They would hold back a sound that waits for this one."""
    audible = np.flatnonzero(np.abs(sound) > dsp.peak(sound) * dsp.gain(-50))
    return Figure("tail ms", 1000 * (len(sound) - 1 - audible[-1]) / dsp.RATE, high=60)


def measure(entry, sound):
    figures = [
        Figure("peak", _peak_level(sound), high=-1),
        Figure("loudness", dsp.loudness(sound), entry.level - 1, entry.level + 1),
        Figure("offset", _peak_level(sound.mean(axis=0)), high=-60),
    ]
    if entry.gapless:
        return figures + _gapless_join(sound)
    figures.append(Figure("ends", _peak_level(sound[[0, -1]]), high=-46))
    return figures + (_overlapped_join(sound, entry.overlap) if entry.overlap else [_silent_tail(sound)])


def measure_pile_ups(sounds):
    """The peaks of the two busiest moments of a run, each laid over every three seconds of the music in turn."""
    music = MUSIC_VOLUME * sounds["Music"]

    def over_music(*layers):
        effects = dsp.mix(3, *((start, sounds[name]) for start, name in layers))
        stretches = music[: len(music) - len(music) % len(effects)].reshape(-1, len(effects), 2)
        return _peak_level(stretches + effects[:, None])

    crash = max(
        over_music((0, "engineMove"), (0, "manKill"), *((EXPLOSION_INTERVAL * i, n) for i, n in enumerate(blasts)))
        for blasts in itertools.product(("destroyCar1", "destroyCar2"), repeat=5)
    )
    coins = [(0.05 * i, f"pickGold{i % 3 + 1}") for i in range(20)]
    racing = [(0, "engineMove"), (0, "drift"), (0, "turbo"), (0.2, "pickGass"), (0.3, "interactionBig1")]
    return [Figure("crash peak", crash, high=0), Figure("racing peak", over_music(*coins, *racing), high=0)]
