"""Cheerful speech. The synthesiser speaks on one note, so its pitch periods are laid out anew along a melody."""
import bisect
import itertools
import math
import tempfile
from array import array

import waves
from jobs import run
from waves import RATE

VOICE = "(voice_cmu_us_slt_arctic_hts)"
UNHURRIED = """(set! hts_engine_params (cons '("-r" 0.86) hts_engine_params))"""
YOUTH = f"speed 1.12 rate {RATE}"  # a smaller throat
DRAWL = 1.15  # delight draws the vowels out
POLISH = "highpass 140 equalizer 3200 1q 3 compand 0.003,0.05 -60,-60,-34,-30,-10,-18 0 -20 0.003"
FUNDAMENTAL = "sinc -t 60 110-290"
PERIODS = range(RATE // 290, RATE // 130)  # in samples; what lies outside is not voiced
UNVOICED_STEP = waves.frames(0.004)


def synthesised(words):
    with tempfile.NamedTemporaryFile(suffix=".wav") as spoken:
        run("text2wave", "-eval", VOICE, "-eval", UNHURRIED, "-o", spoken.name, stdin=words.encode())
        return array("f", run("sox", "-R", spoken.name, *waves.raw(), *f"gain -6 {YOUTH} highpass 90".split()))


def voiced_periods(wave):
    """(pulse, length) of each period of the voice, in samples."""
    hum = waves.sox(wave, FUNDAMENTAL)
    floor = waves.peak(hum) * 0.025
    rises = [index for index in range(1, len(hum)) if hum[index - 1] < 0 <= hum[index]]
    periods = [(start, end - start) for start, end in itertools.pairwise(rises)
               if end - start in PERIODS and max(hum[start:end]) > floor]
    # The pulse keeps its place in the period: it is where the periods, taken together, are strongest.
    place = max((step / 32 for step in range(-16, 16)),
                key=lambda share: sum(wave[start + int(share * length)] ** 2 for start, length in periods))
    return [(start + int(place * length), length) for start, length in periods]


def grain(wave, centre, reach):
    return [wave[centre + step] * (0.5 + 0.5 * math.cos(math.pi * step / reach)) for step in range(-reach, reach)]


def intoned(wave, melody):
    """Pitch-synchronous overlap-add. The melody, in hertz, spans the voiced part of the wave."""
    periods = voiced_periods(wave)
    first, last = periods[0][0], periods[-1][0]
    grains, now, written = [], PERIODS.stop, PERIODS.stop
    while now < len(wave) - PERIODS.stop:
        after = bisect.bisect(periods, (now,))
        pulse, length = min(periods[max(after - 1, 0):after + 1], key=lambda period: abs(period[0] - now))
        if abs(pulse - now) < length:
            step = RATE / waves.along(melody, (now - first) / (last - first))
            reach = min(length, round(1.3 * step))
            grains.append((round(written) - reach, grain(wave, pulse, reach)))
            now, written = now + step / DRAWL, written + step
        else:
            grains.append((round(written) - UNVOICED_STEP, grain(wave, round(now), UNVOICED_STEP)))
            now, written = now + UNVOICED_STEP, written + UNVOICED_STEP
    return waves.mix(grains)


def speak(words, melody):
    return waves.trimmed(waves.sox(intoned(synthesised(words), melody), POLISH))
