"""Building blocks for synthesis. Times are in seconds, frequencies in hertz, levels in dB of full scale.

A signal is a float array with time along its first axis.
"""

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def rms(sound):
    return np.sqrt(np.mean(np.square(sound)))


def peak(sound):
    return np.max(np.abs(sound))


def loudness(sound, window=0.1):
    """Level of the loudest stretch, weighted roughly as the ear does: the deep bass counts for little."""
    power = np.square(highpass(sound, 120, order=1)).reshape(len(sound), -1).mean(axis=1)
    return decibels(np.sqrt(ndimage.uniform_filter1d(power, samples(window), mode="constant").max()))


def midi_note(name):
    """The MIDI number of a note such as "C4" (60), "F#5" or "Bb3"."""
    accidental = {"": 0, "#": 1, "b": -1}[name[1:-1]]
    return 12 * (int(name[-1]) + 1) + "C.D.EF.G.A.B".index(name[0]) + accidental


def frequency(name):
    return 440 * 2 ** ((midi_note(name) - 69) / 12)


# Envelopes


def strike(t, decay, attack=0.002):
    """A smooth attack, then an exponential fall with the time constant `decay`."""
    return np.sin(np.pi / 2 * np.minimum(t / attack, 1)) ** 2 * np.exp(-t / decay)


def curve(t, *points):
    """A line through (time, value) points, its corners rounded."""
    return ndimage.uniform_filter1d(np.interp(t, *zip(*points)), samples(0.012), mode="nearest")


def fade(sound, rise, fall):
    """Equal-power fades at both ends of a mono sound."""
    t = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(np.minimum(t / rise, (t[-1] - t) / fall), 1))


# Filters


def _butterworth(sound, kind, edges, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, edge, order=2):
    return _butterworth(sound, "lowpass", edge, order)


def highpass(sound, edge, order=2):
    return _butterworth(sound, "highpass", edge, order)


def bandpass(sound, low, high, order=2):
    return _butterworth(sound, "bandpass", (low, high), order)


def resonate(sound, centre, q):
    return signal.lfilter(*signal.iirpeak(centre, q, fs=RATE), sound)


def sweep(sound, centres, q):
    """A band-pass (state-variable) filter with one centre frequency for each sample."""
    result = np.empty(len(sound))
    band_state = low_state = 0.0
    for i, (value, g) in enumerate(zip(sound, np.tan(np.pi * centres / RATE))):
        band = (band_state + g * (value - low_state)) / (1 + g * (g + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        result[i] = band / q
    return result


def unit(sound):
    """Scaled to an RMS of 1, so that layers can be weighed against each other."""
    return sound / rms(sound)


def saturate(sound, drive):
    return np.tanh(drive * sound / peak(sound))


def room(sound, rng, decay, wet):
    """Adds a diffuse reverberation, without lengthening the sound."""
    t = timeline(6 * decay)
    response = bandpass(rng.standard_normal(len(t)), 250, 5000) * strike(t, decay, 0.015)
    return sound + wet * signal.fftconvolve(sound, response / np.linalg.norm(response))[: len(sound)]


# Sources


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def glide(t, start, end, time):
    """A sine whose pitch settles exponentially from `start` to `end`."""
    return np.sin(phase(end + (start - end) * np.exp(-t / time)))


def buzz(frequencies, top, slope=1.0):
    """A band-limited sawtooth: harmonics up to `top`, the n-th with the amplitude n ** -slope."""
    angle = phase(frequencies)
    return sum(np.sin(n * angle) / n**slope for n in range(1, int(top / np.max(frequencies)) + 1))


def modes(t, table, attack=0.001):
    """A struck object, from rows of (frequency, amplitude, decay)."""
    return sum(size * np.sin(2 * np.pi * pitch * t) * strike(t, decay, attack) for pitch, size, decay in table)


def noise(t, rng, low, high):
    return unit(bandpass(rng.standard_normal(len(t)), low, high))


def wander(t, rng, speed):
    """A smooth random drift with an RMS of 1 that turns about `speed` times a second."""
    steps = rng.standard_normal(int(t[-1] * speed) + 4)
    return unit(signal.resample(steps, len(t)))


def crackle(t, rng, density, low, high):
    """Sparse grains, `density` to the second: grit, embers."""
    hits = (rng.random(len(t)) < density / RATE) * rng.uniform(-1, 1, len(t))
    return unit(bandpass(hits, low, high))


def mix(seconds, *layers):
    """Sums (start time, mono sound) layers into a sound of the given length."""
    result = np.zeros(samples(seconds))
    for start, sound in layers:
        target = result[samples(start) :][: len(sound)]
        target += sound[: len(target)]
    return result
