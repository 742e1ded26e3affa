"""Ogg Vorbis files, by way of oggenc and oggdec."""

import io
import subprocess
import wave

import numpy as np

import dsp

FULL_SCALE = 32767
QUALITY = 6


def write(path, sound, serial):
    """A fixed stream serial number makes the same sound give the same bytes."""
    if dsp.peak(sound) >= 1:
        raise ValueError(f"{path.name} would clip")
    layout = ["--raw", f"--raw-rate={dsp.RATE}", f"--raw-chan={sound.size // len(sound)}"]
    command = ["oggenc", "--quiet", *layout, f"--quality={QUALITY}", f"--serial={serial}", "-o", path, "-"]
    subprocess.run(command, input=np.round(sound * FULL_SCALE).astype("<i2").tobytes(), check=True)


def read(path):
    decoded = subprocess.run(["oggdec", "--quiet", "-o", "-", path], stdout=subprocess.PIPE, check=True).stdout
    with wave.open(io.BytesIO(decoded)) as file:
        if file.getframerate() != dsp.RATE:
            raise ValueError(f"{path.name} is not at {dsp.RATE} Hz")
        frames = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return frames.reshape(-1, file.getnchannels()).squeeze() / FULL_SCALE
