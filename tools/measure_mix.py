#!/usr/bin/env python3
"""Measures the mix of a played level: how far a key click's peak stands
above the race music's RMS, at the default volumes.

The window build plays level 1 under Xvfb with OpenAL Soft's wave writer as
its sound card (ALSOFT_CONF with drivers=wave), so the recordings are what a
player hears. Two runs, since the music's own drum and pluck onsets look like
clicks and a window run's timing is not exact enough to tell them apart:

  - music: the race is started and left running at the default volumes; the
    music's RMS is taken over its last seconds;
  - clicks: the same start with the music slider at 0 (the effects at their
    default), then CLICKS on-screen key presses; each click, found as an onset
    over silence, gives its peak.

The mixer adds its groups linearly, so the two recordings together are what
one run with both would play.

    python3 tools/measure_mix.py [build/plankquiz] [--keep DIR]

Prints the figures and exits 0 when every click peaks at least 6 dB above the
music's RMS, 1 when not, 2 when a run or a recording fails.
"""
import math
import os
import struct
import subprocess
import sys
import tempfile

CLICKS = 8
MARGIN_DB = 6.0
BLOCK = 0.005            # seconds per block of the envelope
START = "frames 2\nwait 3\npress StartButton\nwait 3\n"
MUSIC_SCRIPT = START + "wait 7\n"
CLICK_SCRIPT = START + "".join("key %s\nwait 0.7\n" % letter for letter in "ABCDEFGH"[:CLICKS]) + "wait 1\n"
# Seconds at the end of the music run over which its RMS is taken.
MUSIC_SPAN = 5.0


def read_wave(path):
    """The first channel as floats -1..1, and the sample rate: 16-bit or float PCM, plain or extensible."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("%s: not a RIFF/WAVE file" % path)
    at, fmt, samples = 12, None, None
    while at + 8 <= len(data):
        chunk, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        body = data[at + 8:at + 8 + size]
        if chunk == b"fmt ":
            tag, channels, rate, _, _, bits = struct.unpack_from("<HHIIHH", body)
            if tag == 0xFFFE:
                tag = struct.unpack_from("<H", body, 24)[0]
            fmt = (tag, channels, rate, bits)
        elif chunk == b"data":
            samples = body
        at += 8 + size + (size & 1)
    if not fmt or samples is None:
        raise ValueError("%s: no fmt or data chunk" % path)
    tag, channels, rate, bits = fmt
    if tag == 1 and bits == 16:
        values = struct.unpack("<%dh" % (len(samples) // 2), samples[:len(samples) // 2 * 2])
        scale = 32768.0
    elif tag == 3 and bits == 32:
        values = struct.unpack("<%df" % (len(samples) // 4), samples[:len(samples) // 4 * 4])
        scale = 1.0
    else:
        raise ValueError("%s: format %d with %d bits is not read" % (path, tag, bits))
    return [v / scale for v in values[::channels]], rate


def decibels(x):
    return 20 * math.log10(max(x, 1e-9))


def onsets(samples, rate):
    """Sample indices where sound starts after at least 0.2 s of near silence."""
    n = int(rate * BLOCK)
    peaks = [max(abs(s) for s in samples[i:i + n]) for i in range(0, len(samples) - n, n)]
    quiet, found = int(0.2 / BLOCK), []
    for b in range(quiet, len(peaks)):
        if peaks[b] > 0.003 and max(peaks[b - quiet:b]) < 0.001:
            found.append(b * n)
    return found


def music_rms(samples, rate):
    span = samples[-int((MUSIC_SPAN + 0.5) * rate):-int(0.5 * rate)]
    rms = math.sqrt(sum(s * s for s in span) / max(len(span), 1))
    print("music: RMS %.1f dBFS, peak %.1f dBFS over the last %.0f s of a %.1f s recording"
          % (decibels(rms), decibels(max(abs(s) for s in span)), MUSIC_SPAN, len(samples) / rate))
    return rms


def click_peaks(samples, rate):
    starts = onsets(samples, rate)
    if len(starts) < CLICKS:
        print("clicks: found %d onsets, fewer than the %d key presses" % (len(starts), CLICKS))
        return None
    clicks = starts[-CLICKS:]
    peaks = [max(abs(s) for s in samples[c:c + int(0.1 * rate)]) for c in clicks]
    print("clicks at %s s: peaks %s dBFS" % (", ".join("%.2f" % (c / rate) for c in clicks),
                                             ", ".join("%.1f" % decibels(p) for p in peaks)))
    return peaks


def record(binary, folder, name, script_text, options=None):
    """Plays `script_text` in the window and returns the recording's path (None after a failure)."""
    wav = os.path.join(folder, name + ".wav")
    conf = os.path.join(folder, name + ".conf")
    script = os.path.join(folder, name + ".txt")
    # Its own stored level and options: level 1, and the defaults unless `options`.
    data = os.path.join(folder, name + "-data")
    os.makedirs(data, exist_ok=True)
    if options:
        with open(os.path.join(data, "options.json"), "w") as f:
            f.write(options)
    with open(conf, "w") as f:
        f.write("drivers=wave\n[wave]\nfile=%s\n" % wav)
    with open(script, "w") as f:
        f.write(script_text)
    frames = 2 + sum(60 * float(line.split()[1]) for line in script_text.splitlines() if line.startswith("wait "))
    env = dict(os.environ, ALSOFT_CONF=conf, PLANKQUIZ_DATA_DIR=data, PLANKQUIZ_CONFIG_DIR=data)
    # Waits count frames, so a slow machine stretches the run but plays the same script.
    command = ["xvfb-run", "-a", "-s", "-screen 0 540x960x24", binary, "--scene", "0", "--seed", "1", "--no-analytics",
               "--script", script, "--frames", str(int(frames) + 10)]
    run = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0 or not os.path.exists(wav):
        print(run.stdout[-2000:])
        print("the %s run failed (exit %d)" % (name, run.returncode))
        return None
    return wav


def main():
    args = sys.argv[1:]
    keep = None
    if "--keep" in args:
        keep = args[args.index("--keep") + 1]
        del args[args.index("--keep"):args.index("--keep") + 2]
    binary = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "plankquiz")
    folder = keep or tempfile.mkdtemp(prefix="plankquiz-mix-")
    os.makedirs(folder, exist_ok=True)
    music = record(binary, folder, "music", MUSIC_SCRIPT)
    clicks = record(binary, folder, "clicks", CLICK_SCRIPT, options='{"musicVolume": 0}')
    if not music or not clicks:
        return 2
    try:
        rms = music_rms(*read_wave(music))
        peaks = click_peaks(*read_wave(clicks))
    except ValueError as e:
        print(e)
        return 2
    if not peaks:
        return 2
    margin = decibels(min(peaks)) - decibels(rms)
    print("the quietest click peaks %.1f dB above the music's RMS (needs %.0f)" % (margin, MARGIN_DB))
    return 0 if margin >= MARGIN_DB else 1


if __name__ == "__main__":
    sys.exit(main())
