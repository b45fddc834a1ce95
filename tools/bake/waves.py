"""Sound as a sequence of samples between -1 and 1: making it, shaping it and mixing it."""
import itertools
import math
import operator
import random
from array import array

from jobs import run

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def ratio(decibels):
    return 10 ** (decibels / 20)


def raw(channels=1):
    """How sox is told that it reads or writes bare samples."""
    return "-t", "f32", "-r", RATE, "-c", channels, "-"


def pack(wave):
    return array("f", wave).tobytes()


def sox(wave, effects, channels=1):
    """The wave after sox's effects, at a level that leaves them room."""
    quiet = pack(scaled(wave, 0.2 / peak(wave)))
    return array("f", run("sox", "-R", *raw(channels), *raw(channels), *effects.split(), stdin=quiet))


def along(points, share):
    """The value at a share, from 0 to 1, of the way through evenly spaced points."""
    place = min(max(share, 0), 1) * (len(points) - 1)
    index = int(place)
    here, after = points[index], points[min(index + 1, len(points) - 1)]
    return here + (after - here) * (place - index)


def curve(points, count):
    """That many values on straight lines through evenly spaced points."""
    if len(points) == 1:
        return [points[0]] * count
    span = math.ceil(count / (len(points) - 1))
    return [start + (end - start) * step / span
            for start, end in itertools.pairwise(points) for step in range(span)][:count]


def tone(hertz, seconds):
    """A round tone, with a trace of its octave, that glides through the given frequencies."""
    phases = itertools.accumulate(math.tau * frequency / RATE for frequency in curve(hertz, frames(seconds)))
    return [math.sin(phase) + 0.15 * math.sin(2 * phase) for phase in phases]


def noise(hertz, seconds, width, seed):
    """A band of noise whose centre glides through the given frequencies: white noise in a state-variable filter."""
    draw = random.Random(seed).random
    low, band, wave = 0, 0, []
    for tuning in curve([2 * math.sin(math.pi * centre / RATE) for centre in hertz], frames(seconds)):
        low += tuning * band
        band += tuning * (draw() - 0.5 - low - width * band)
        wave.append(band)
    return sox(wave, f"lowpass {min(1.7 * max(hertz), 7000)}")


def scaled(wave, factor):
    return [sample * factor for sample in wave]


def swelled(wave, points):
    return list(map(operator.mul, wave, curve(points, len(wave))))


def faded(wave, rise=0.002, fall=0.008):
    """With its ends brought to nothing, so that neither clicks."""
    start, end = (min(frames(seconds), len(wave) // 2) for seconds in (rise, fall))
    return [*swelled(wave[:start], [0, 1]), *wave[start:-end], *swelled(wave[-end:], [1, 0])]


def trimmed(wave):
    """Without the silence before it and the inaudible end of its tail."""
    top = peak(wave)
    start = next(index for index, sample in enumerate(wave) if abs(sample) > top * ratio(-44))
    tail = next(index for index, sample in enumerate(reversed(wave)) if abs(sample) > top * ratio(-48))
    return wave[start:len(wave) - tail]


def mix(placed):
    """The sum of waves, each given as (first sample, wave)."""
    total = [0.0] * max(start + len(wave) for start, wave in placed)
    for start, wave in placed:
        total[start:start + len(wave)] = map(operator.add, total[start:start + len(wave)], wave)
    return total


def wrapped(wave, count):
    """A loop of that many samples: whatever rings on past its end sounds over its start."""
    return mix([(count, []), *((0, wave[start:start + count]) for start in range(0, len(wave), count))])


def bed(wave, seconds, overlap=0.5):
    """A loop cut from a steady sound, after its attack, with the ends cross-faded at even power."""
    return wrapped(sox(wave, f"trim {overlap} {seconds + overlap} fade q {overlap} -0 {overlap}"), frames(seconds))


def peak(wave):
    return max(max(wave), -min(wave))


def loudness(wave):
    """The RMS of the stretches that are within 15 dB of the loudest, so that pauses and tails do not count."""
    size = frames(0.05)
    powers = [math.hypot(*wave[start:start + size]) ** 2 / size for start in range(0, len(wave), size)]
    gate = max(powers) * ratio(-15) ** 2
    heard = [power for power in powers if power >= gate]
    return math.sqrt(sum(heard) / len(heard))
