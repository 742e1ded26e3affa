"""The vehicle's running sounds: engine, boost and wheel spin."""

import numpy as np

import dsp

LOOP_SECONDS = 3.0

# Four unequal cylinders as (strength, lateness in firing periods). Their unevenness is the engine's growl.
CYLINDERS = ((1.0, 0.0), (0.68, 0.05), (0.9, -0.03), (0.6, 0.04))

# Resonances of the exhaust as (frequency, Q, weight). They stay put while the firing rate changes.
EXHAUST = ((95, 2.0, 0.8), (185, 3.0, 1.0), (340, 3.5, 0.9), (610, 4.0, 0.6), (1150, 3.5, 0.3))


def _firings(t, rng, rates, roughness):
    """One impulse for each ignition; `rates` holds the ignitions per second at each sample."""
    turns = np.cumsum(rates) / dsp.RATE
    impulses = np.zeros(len(t))
    for index in range(int(turns[-1])):
        strength, lateness = CYLINDERS[index % len(CYLINDERS)]
        position = np.searchsorted(turns, index + 0.2 + lateness + 0.2 * roughness * rng.standard_normal())
        impulses[position] = strength * (1 + roughness * rng.standard_normal())
    return impulses


def _engine(t, rng, rates, roughness, brightness):
    """Each ignition is a pressure pulse and a puff of noise through the exhaust, followed by a valve's tick."""
    impulses = _firings(t, rng, rates, roughness)
    pulses = dsp.lowpass(impulses, 500, order=1)
    puffs = dsp.lowpass(impulses, 45, order=1) * dsp.noise(t, rng, 120, 2500)
    gas = dsp.unit(pulses) + 0.55 * dsp.unit(puffs)
    exhaust = dsp.unit(sum(weight * dsp.resonate(gas, centre, q) for centre, q, weight in EXHAUST))
    valves = np.roll(dsp.lowpass(impulses, 160, order=1), dsp.samples(0.006)) * dsp.noise(t, rng, 1800, 4500)
    body = dsp.unit(dsp.saturate(exhaust, 2.2)) + 0.09 * dsp.unit(valves)
    return dsp.highpass(dsp.lowpass(body, brightness), 55)


def idle(rng):
    t = dsp.timeline(LOOP_SECONDS)
    return _engine(t, rng, 25 * (1 + 0.012 * dsp.wander(t, rng, 5)), roughness=0.09, brightness=1700)


def driving(rng):
    t = dsp.timeline(LOOP_SECONDS)
    return _engine(t, rng, 68 * (1 + 0.008 * dsp.wander(t, rng, 9)), roughness=0.1, brightness=3000)


def rev(rng):
    """A blip of the throttle. It is loudest early, to cover the fade-in of the driving loop."""
    t = dsp.timeline(0.7)
    rates = dsp.curve(t, (0, 42), (0.1, 92), (0.24, 122), (0.4, 100), (0.7, 68))
    swell = dsp.curve(t, (0, 0.4), (0.05, 0.85), (0.2, 1), (0.4, 0.5), (0.7, 0))
    intake = dsp.unit(dsp.sweep(rng.standard_normal(len(t)), 12 * rates, q=3))
    return (_engine(t, rng, rates, roughness=0.05, brightness=3600) + 0.15 * intake) * swell


def boost(rng):
    """The burner lights with a thump, then air rushes and the turbine whines."""
    t = dsp.timeline(1.5)
    centres = dsp.curve(t, (0, 350), (0.35, 2200), (0.7, 1900), (1.5, 600))
    air = dsp.unit(dsp.sweep(dsp.noise(t, rng, 150, 6000), centres, q=1.8))
    flame = dsp.noise(t, rng, 70, 420) * (1 + 0.3 * dsp.wander(t, rng, 50))
    turbine = dsp.buzz(1750 - 1250 * np.exp(-t / 0.3), top=5500, slope=2)
    swell = dsp.curve(t, (0, 0.1), (0.18, 1), (0.5, 0.85), (1.0, 0.28), (1.5, 0))
    thump = dsp.glide(t, 190, 62, 0.04) * dsp.strike(t, 0.08, 0.005)
    return (air + 0.6 * flame + 0.25 * turbine) * swell + 2.6 * thump


def wheel_spin(rng):
    """Rubber scrubbing over gravel, with pebbles flung against the wheel arch."""
    t = dsp.timeline(LOOP_SECONDS)
    scrub = dsp.noise(t, rng, 350, 1900) * (1 + 0.25 * dsp.wander(t, rng, 70))
    rumble = dsp.noise(t, rng, 90, 320)
    grit = dsp.crackle(t, rng, 900, 1200, 4500)
    pebbles = sum(dsp.unit(dsp.resonate(dsp.crackle(t, rng, 18, 400, 4000), pitch, 14)) for pitch in (820, 1370, 2150))
    return dsp.lowpass(scrub + 0.55 * rumble + 0.55 * grit + 0.2 * pebbles, 6000)
