"""Draws sounds, for looking at what the figures cannot tell."""

import math

import numpy as np
from matplotlib.figure import Figure
from scipy import signal

import dsp

COLUMNS = 4


def draw(sounds, path):
    """One sheet, with each sound's waveform above its spectrogram."""
    columns = min(COLUMNS, len(sounds))
    rows = math.ceil(len(sounds) / columns)
    sheet = Figure(figsize=(20, max(3.2 * rows, 9)), layout="tight")
    grid = sheet.add_gridspec(2 * rows, columns, height_ratios=(1, 3) * rows)
    for index, (name, sound) in enumerate(sounds.items()):
        row, column = divmod(index, columns)
        mono = sound.reshape(len(sound), -1).mean(axis=1)

        waveform = sheet.add_subplot(grid[2 * row, column], title=name, xlim=(0, len(mono)), xticks=[])
        waveform.plot(mono, linewidth=0.4)

        size = int(np.clip(len(mono) // 32, 256, 4096))
        pitches, times, bins = signal.stft(mono, dsp.RATE, nperseg=size, noverlap=size * 3 // 4)
        spectrum = sheet.add_subplot(grid[2 * row + 1, column], yscale="log")
        spectrum.pcolormesh(times, pitches[1:], dsp.decibels(np.abs(bins[1:])), vmin=-90, vmax=-20, cmap="magma")
        spectrum.set(xlim=(0, len(mono) / dsp.RATE), ylim=(40, 16000))
    sheet.savefig(path)
