"""One-shot sounds: pick-ups, knocks, the crash and the interface."""

import numpy as np

import dsp


def _bell(note, seconds, decay):
    """A small round bell. The upper partials die first, which keeps it from piercing."""
    pitch = dsp.frequency(note)
    partials = ((1, 1, 1), (1.003, 0.25, 1.2), (2, 0.22, 0.55), (3.01, 0.07, 0.3), (4.2, 0.04, 0.12))
    table = [(pitch * ratio, size, decay * life) for ratio, size, life in partials]
    return dsp.fade(dsp.modes(dsp.timeline(seconds), table, attack=0.003), 0.001, seconds / 4)


def coin(rng, grace, note):
    chime = dsp.mix(0.28, (0, 0.6 * _bell(grace, 0.1, 0.025)), (0.04, _bell(note, 0.24, 0.06)))
    return dsp.room(chime, rng, 0.04, 0.12)


def _bubble(pitch, decay):
    """A bubble rings higher as it nears the surface."""
    t = dsp.timeline(6 * decay)
    return dsp.buzz(pitch * (1 + 0.28 * t / decay), top=8 * pitch, slope=2.6) * dsp.strike(t, decay, 0.006)


def fuel(rng):
    """Four glugs that rise as the tank fills, over a slosh and stray droplets."""
    t = dsp.timeline(0.6)
    glugs = [(0.115 * i, _bubble(pitch, 0.036)) for i, pitch in enumerate((215, 265, 330, 420))]
    drops = [(rng.uniform(0.04, 0.48), 0.16 * _bubble(rng.uniform(700, 1600), 0.011)) for _ in range(14)]
    slosh = dsp.noise(t, rng, 600, 2800) * dsp.curve(t, (0, 0), (0.08, 1), (0.35, 0.6), (0.6, 0))
    can = dsp.modes(t, ((410, 0.25, 0.03), (1090, 0.15, 0.02)))
    return dsp.room(dsp.mix(0.6, *glugs, *drops) + 0.03 * slosh + can, rng, 0.03, 0.2)


def _thud(t, rng, pitch, decay):
    """Saturated, so that it has overtones for a speaker too small to play its fundamental."""
    body = dsp.glide(t, 2.4 * pitch, pitch, 0.018) * dsp.strike(t, decay, 0.003)
    slap = dsp.noise(t, rng, 180, 1400) * dsp.strike(t, decay / 3)
    return dsp.saturate(body + 0.28 * slap, 2.0)


def _metal(t, rng, pitch, decay):
    """A struck steel part: inharmonic modes, a little different each time."""
    ratios = (1, 1.52, 2.31, 2.95, 3.87, 5.2)
    return dsp.modes(t, [(pitch * r * rng.uniform(0.97, 1.03), 0.5 / r**0.7, decay / r**0.5) for r in ratios])


def _rattle(t, rng, count, start, end):
    """Loose parts settling, each knock softer than the one before."""
    times = np.linspace(start, end, count) + rng.uniform(-0.008, 0.008, count)
    knocks = [(time, 0.8**i * _metal(t, rng, rng.uniform(650, 1150), 0.016)) for i, time in enumerate(times)]
    return dsp.mix(len(t) / dsp.RATE, *knocks)


def landing(rng, pitch, rattles):
    t = dsp.timeline(0.28)
    spring = np.sin(dsp.phase(3.3 * pitch * (1 + 0.07 * np.sin(2 * np.pi * 27 * t)))) * dsp.strike(t, 0.08, 0.015)
    knock = _metal(t, rng, 5 * pitch, 0.025)
    rattle = _rattle(t, rng, rattles, 0.05, 0.03 + 0.028 * rattles)
    return _thud(t, rng, pitch, 0.055) + 0.18 * spring + 0.5 * knock + 0.3 * rattle


def hard_landing(rng):
    t = dsp.timeline(0.48)
    clank = dsp.mix(0.48, (0.012, _metal(t, rng, 305, 0.12)), (0.095, 0.45 * _metal(t, rng, 470, 0.09)))
    dirt = dsp.crackle(t, rng, 600, 700, 4000) * dsp.strike(t, 0.1, 0.01)
    return _thud(t, rng, 58, 0.1) + 0.55 * clank + 0.05 * dirt + 0.2 * _rattle(t, rng, 6, 0.14, 0.38)


def _yelp(rng):
    """A cartoon "ow!": a voice that leaps and falls while its formants glide from "a" to "u"."""
    t = dsp.timeline(0.48)
    pitch = dsp.curve(t, (0, 310), (0.07, 500), (0.17, 470), (0.48, 240)) * (1 + 0.015 * dsp.wander(t, rng, 45))
    cords = dsp.buzz(pitch, top=7000, slope=1.1) + 0.08 * dsp.noise(t, rng, 500, 5000)
    formants = ((900, 400, 5, 1.0), (1450, 820, 7, 0.8), (2900, 2600, 9, 0.35))
    voice = sum(
        weight * dsp.sweep(cords, dsp.curve(t, (0, wide), (0.15, wide), (0.38, narrow)), q)
        for wide, narrow, q, weight in formants
    )
    return dsp.unit(voice) * dsp.curve(t, (0, 0), (0.035, 1), (0.22, 0.9), (0.38, 0.35), (0.48, 0))


def head_bump(rng):
    t = dsp.timeline(0.6)
    bonk = dsp.glide(t, 680, 390, 0.02) * dsp.strike(t, 0.04) + dsp.modes(t, ((1040, 0.3, 0.015),))
    return 0.8 * _thud(t, rng, 88, 0.05) + 0.6 * bonk + dsp.mix(0.6, (0.09, 0.3 * _yelp(rng)))


def explosion(rng, pitch, debris):
    """A crack, a boom, a fireball that darkens as it spreads, and falling scrap."""
    t = dsp.timeline(1.1)
    crack = dsp.noise(t, rng, 900, 7000) * dsp.strike(t, 0.018, 0.001)
    boom = dsp.glide(t, 3 * pitch, pitch, 0.045) * dsp.strike(t, 0.17, 0.004)
    fireball = dsp.unit(dsp.sweep(dsp.noise(t, rng, 60, 5000), 190 + 1500 * np.exp(-t / 0.09), q=0.8))
    fireball *= dsp.strike(t, 0.24, 0.004) * (1 + 0.25 * dsp.wander(t, rng, 35))
    rumble = dsp.noise(t, rng, 45, 200) * dsp.strike(t, 0.3, 0.03)
    embers = dsp.crackle(t, rng, 110, 900, 5000) * dsp.strike(t, 0.25, 0.08)
    blast = dsp.saturate(0.5 * crack + 1.4 * boom + 0.8 * fireball + 0.4 * rumble + 0.1 * embers, 2.4)
    return dsp.room(blast + 0.12 * _rattle(t, rng, debris, 0.25, 0.85), rng, 0.12, 0.25)


def click(rng):
    """A wooden button: the snap, and its softer return."""
    t = dsp.timeline(0.09)
    snap = dsp.modes(t, ((520, 0.6, 0.014), (1180, 1, 0.008), (2350, 0.45, 0.004)), attack=0.0006)
    snap += 0.15 * dsp.noise(t, rng, 1800, 6000) * dsp.strike(t, 0.002, 0.0005)
    return dsp.mix(0.09, (0, snap), (0.024, 0.25 * dsp.modes(t, ((780, 0.6, 0.012), (1570, 1, 0.006)))))


def hover(rng):
    t = dsp.timeline(0.05)
    touch = dsp.noise(t, rng, 1500, 4000) * dsp.strike(t, 0.002, 0.001)
    return dsp.modes(t, ((940, 0.5, 0.009), (1570, 1, 0.006)), attack=0.002) + 0.08 * touch


def award(rng):
    notes = (("G5", 0.1), ("B5", 0.1), ("D6", 0.12), ("G6", 0.2), ("B6", 0.2))
    bells = [(0.07 * i, _bell(note, 0.75, decay)) for i, (note, decay) in enumerate(notes)]
    return dsp.room(dsp.mix(1.05, *bells), rng, 0.15, 0.3)
