#!/usr/bin/python3
"""Makes data/Bell.wav, the default end sound: one bell strike, 16-bit PCM mono at 44.1 kHz."""
import math
import struct
import wave
from pathlib import Path

TARGET = Path(__file__).resolve().parent.parent / "data" / "Bell.wav"
RATE = 44100
SECONDS = 2.0
FUNDAMENTAL = 784.0  # G5
PEAK = 0.7 * 32767

# (frequency ratio, amplitude, decay time in seconds). The ratios follow a tuned bell's
# partials (hum, prime, minor third, fifth, nominal, ...), slightly off whole numbers,
# which is what makes it ring like metal rather than sound like an organ.
PARTIALS = (
    (0.501, 0.30, 1.40),
    (1.000, 1.00, 1.00),
    (1.183, 0.40, 0.75),
    (1.506, 0.25, 0.55),
    (2.000, 0.45, 0.45),
    (2.514, 0.20, 0.30),
    (3.011, 0.12, 0.22),
    (4.166, 0.08, 0.12),
)
ATTACK = 0.004
FADE_OUT = 0.08


def sample(t):
    value = sum(amp * math.exp(-t / decay) * math.sin(2 * math.pi * FUNDAMENTAL * ratio * t)
                for ratio, amp, decay in PARTIALS)
    envelope = min(1.0, t / ATTACK)
    tail = SECONDS - t
    if tail < FADE_OUT:
        envelope *= max(0.0, tail / FADE_OUT)
    return value * envelope


def main():
    count = int(RATE * SECONDS)
    values = [sample(i / RATE) for i in range(count)]
    scale = PEAK / max(abs(v) for v in values)
    frames = b"".join(struct.pack("<h", round(v * scale)) for v in values)
    with wave.open(str(TARGET), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
