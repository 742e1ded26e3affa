"""Every sound of the game: what makes it, how loud it is and how it repeats."""

import zlib
from functools import partial
from typing import Callable, NamedTuple

import numpy as np

import dsp
import effects
import engines
import music


class Sound(NamedTuple):
    name: str
    recipe: Callable  # from a random generator to a signal
    level: float  # as dsp.loudness measures it
    overlap: float = 0  # the game starts it again this many seconds before its end
    gapless: bool = False  # the game plays it end to start

    @property
    def seed(self):
        return zlib.crc32(self.name.encode()) >> 1

    def render(self):
        sound = self.recipe(np.random.default_rng(self.seed))
        if self.overlap:
            sound = dsp.fade(sound, self.overlap, self.overlap)
        elif not self.gapless:
            sound = dsp.fade(dsp.highpass(sound, 30), 0.0005, 0.15 * len(sound) / dsp.RATE)
        return sound * dsp.gain(self.level - dsp.loudness(sound))


# The names are the game's sound ids, spelling and all. The coins ring notes of the music's key, so that any
# number of them agree with it and with each other.
SOUNDS = (
    Sound("Music", music.tune, -16, gapless=True),
    Sound("engineStay", engines.idle, -32, overlap=0.2),
    Sound("engineMove", engines.driving, -28, overlap=0.25),
    Sound("drift", engines.wheel_spin, -30, overlap=0.2),
    Sound("engineTurbo", engines.rev, -25),
    Sound("turbo", engines.boost, -22),
    Sound("pickGold1", partial(effects.coin, grace="G5", note="D6"), -25),
    Sound("pickGold2", partial(effects.coin, grace="A5", note="E6"), -25),
    Sound("pickGold3", partial(effects.coin, grace="B5", note="G6"), -25),
    Sound("pickGass", effects.fuel, -20),
    Sound("interactionSmall1", partial(effects.landing, pitch=84, rattles=2), -24),
    Sound("interactionSmall2", partial(effects.landing, pitch=95, rattles=6), -24),
    Sound("interactionBig1", effects.hard_landing, -20),
    Sound("manKill", effects.head_bump, -20),
    Sound("destroyCar1", partial(effects.explosion, pitch=52, debris=5), -21),
    Sound("destroyCar2", partial(effects.explosion, pitch=64, debris=8), -21),
    Sound("Button_Click", effects.click, -29),
    Sound("Button_RollOver", effects.hover, -40),
    Sound("Achievement_Aquired", effects.award, -20),
    Sound("High_Score", music.fanfare, -19),
)
