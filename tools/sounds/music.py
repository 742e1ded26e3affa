"""Arranges the score for a small band, and mixes it."""

from collections import defaultdict
from typing import NamedTuple, Optional

import numpy as np
from scipy import ndimage

import dsp
import score
import sequencer
from sequencer import Note

BEATS_PER_BAR = 4
SWING = 0.56  # where the off-beat quaver falls within its beat


class Player(NamedTuple):
    program: Optional[int]
    level: float  # loudness of the player's loudest passage, relative to the others
    pan: float  # -1 is left, 1 right
    reverb: int
    transpose: int = 0


BAND = {
    "marimba": Player(12, -1, -0.1, 45),
    "clarinet": Player(71, -3, 0.15, 45, transpose=-12),
    "flute": Player(73, -4, 0.1, 60),
    "trumpet": Player(56, -1.5, 0.1, 55, transpose=-12),
    "glockenspiel": Player(9, -10, -0.3, 60),
    "lead banjo": Player(105, -1, 0.1, 40),
    "banjo": Player(105, -10, 0.55, 30),
    "guitar": Player(25, -8, -0.5, 30),
    "piano": Player(3, -10, 0.3, 35),
    "organ": Player(16, -12, -0.3, 50, transpose=12),
    "horns": Player(61, -9, -0.35, 50),
    "bass": Player(33, -4, 0, 0),
    "drums": Player(sequencer.DRUM_KIT, -3, 0, 22),
}


class Bar(NamedTuple):
    start: float  # in beats
    chords: list
    melody: list

    def chord(self, quaver):
        """The keys of the chord in force at a quaver: the bass note, then the voicing."""
        return [dsp.midi_note(name) for name in score.CHORDS[self.chords[quaver * len(self.chords) // 8]].split()]

    def note(self, quaver, quavers, key, velocity, delay=0.0):
        start = self.start + quaver // 2 + SWING * (quaver % 2) + delay
        return Note(start, quavers / 2, key, velocity)


def _bars(section, start=0):
    return [Bar(start + BEATS_PER_BAR * i, chords.split(), tune.split()) for i, (chords, tune) in enumerate(section)]


def _melody(bar):
    for quaver, name in enumerate(bar.melody):
        if name not in ("-", "."):
            quavers = 1
            while bar.melody[quaver + quavers :][:1] == ["-"]:
                quavers += 1
            accented = quavers > 1 or quaver % 2 == 0
            yield bar.note(quaver, quavers - 0.25, dsp.midi_note(name), 102 if accented else 90)


def _bass(bar, following):
    """Root and fifth, stepping up to the next bar's root."""
    first, second = bar.chord(0)[0], bar.chord(4)[0]
    if second == first:
        second += -5 if first >= dsp.midi_note("E2") else 7
    yield bar.note(0, 1.7, first, 108)
    yield bar.note(3, 0.6, first, 84)
    yield bar.note(4, 1.7, second, 102)
    yield bar.note(6, 0.7, bar.chord(6)[0], 90)
    yield bar.note(7, 0.6, following.chord(0)[0] - 1, 80)


def _guitar(bar):
    """Down-strokes on the back beat, and light up-strokes after them."""
    for quaver, velocity, direction in ((2, 92, 1), (3, 62, -1), (6, 92, 1), (7, 62, -1)):
        for string, key in enumerate(bar.chord(quaver)[1:][::direction]):
            yield bar.note(quaver, 0.6, key, velocity, delay=0.012 * string)


def _banjo(bar):
    """A three-three-two roll."""
    for quaver, string in enumerate((2, 3, 4, 2, 3, 4, 1, 4)):
        yield bar.note(quaver, 0.9, bar.chord(quaver)[string], 92 if quaver % 3 == 0 else 74)


def _block_chords(*hits):
    """A pattern that plays the whole chord at each (quaver, length in quavers)."""
    return lambda bar: (bar.note(at, length, key, 84) for at, length in hits for key in bar.chord(at)[2:])


def _drums(bar, pattern):
    for key, hits in pattern.items():
        for quaver, hit in enumerate(hits):
            if hit != ".":
                yield bar.note(quaver, 0.5, key, {"X": 106, "x": 84, "o": 56}[hit])


# What the score may name as backing: the player, and the notes played in a bar.
BACKING = {
    "banjo": ("banjo", _banjo),
    "piano": ("piano", _block_chords((1, 0.5), (3, 0.5), (5, 0.5), (7, 0.5))),
    "organ": ("organ", _block_chords((0, 7.8))),
    "horns": ("horns", _block_chords((0, 0.9), (3, 0.8), (6, 0.8))),
    "ride": ("drums", lambda bar: _drums(bar, score.RIDE)),
    "claps": ("drums", lambda bar: _drums(bar, score.CLAPS)),
}


def _arrange():
    """Each player's notes, and the tune's length in beats."""
    bars = _bars([bar for section, _, _ in score.FORM for bar in section])
    bars_with_next = zip(bars, bars[1:] + bars[:1])
    parts = defaultdict(list)
    for section, leads, backing in score.FORM:
        for index in range(len(section)):
            bar, following = next(bars_with_next)
            for player in leads:
                parts[player] += _melody(bar)
            for player, pattern in (BACKING[name] for name in backing):
                parts[player] += pattern(bar)
            parts["bass"] += _bass(bar, following)
            parts["guitar"] += _guitar(bar)
            parts["drums"] += _drums(bar, score.FILL if index == len(section) - 1 else score.GROOVE)
            if index == 0:
                parts["drums"] += _drums(bar, score.CRASH)
    return parts, BEATS_PER_BAR * len(bars)


def _perform(name, notes, tempo, rng):
    """A player's part at its place in the mix, with the uneven touch of a human hand."""
    player = BAND[name]
    notes = [n._replace(key=n.key + player.transpose, velocity=n.velocity + int(rng.integers(-5, 6))) for n in notes]
    stem = sequencer.render(notes, player.program, tempo, player.reverb)
    stem = dsp.highpass(stem, 35 if name in ("bass", "drums") else 130)
    stem *= np.sqrt((1 - player.pan, 1 + player.pan))
    return stem * dsp.gain(player.level - dsp.loudness(stem, window=1.5))


def _fold(stem, length):
    """Lays whatever rings past the end over the start, as it would sound were the piece repeated."""
    padded = np.pad(stem, ((0, -len(stem) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def _limit(loop, crest):
    """Holds peaks within `crest` dB of the RMS level. The gain wraps round, as the loop does."""
    excess = np.maximum(np.abs(loop).max(axis=1) / (dsp.rms(loop) * dsp.gain(crest)), 1)
    span = dsp.samples(0.02)
    gains = ndimage.uniform_filter1d(ndimage.minimum_filter1d(1 / excess, span, mode="wrap"), span, mode="wrap")
    return loop * gains[:, None]


def tune(rng):
    parts, beats = _arrange()
    length = dsp.samples(beats * 60 / score.TEMPO)
    stems = (_fold(_perform(name, notes, score.TEMPO, rng), length) for name, notes in parts.items())
    return _limit(sum(stems), crest=13)


def fanfare(rng):
    """A trumpet call that lands on a full chord."""
    call, finish = _bars(score.FANFARE)
    melody = [*_melody(call), *_melody(finish)]
    parts = {
        "trumpet": [note._replace(key=note.key - BAND["trumpet"].transpose) for note in melody],
        "glockenspiel": melody,
        "horns": [finish.note(0, 5.75, key, 105) for key in finish.chord(0)[1:]],
        "drums": [*_drums(call, {38: "xoooxoxx"}), *_drums(finish, {36: "X......."} | score.CRASH)],
    }
    stems = [(0, _perform(name, notes, score.FANFARE_TEMPO, rng).mean(axis=1)) for name, notes in parts.items()]
    return dsp.fade(dsp.mix(1.6, *stems), 0.001, 0.45)
