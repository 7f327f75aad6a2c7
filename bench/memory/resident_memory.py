#!/usr/bin/env python3
"""Resident memory of the game: in a window (the start from the logo to the main scene) and
headless (the main scene's loading without its screen), each run in a private data folder.

Samples /proc/<pid>/status while the program runs and prints the peak and the settled figures
(VmRSS, and its anonymous and file-backed parts) and the game's own heap in use at settle (the
last "measure: heap" line the game logs). Where the machine has no display, the window opens on
SDL's offscreen video driver (bench/window/window_bench.py measures it under a virtual X server).

    bench/memory/resident_memory.py [--build build-dev] [--seconds 25] [--runs 3]

The window run plays the start through `herotown --measure`, a developer tool, so the
program is a developer build's (`bash scripts/play --dev --help` makes one in build-dev/).
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

FIELDS = ("VmRSS", "RssAnon", "RssFile", "VmHWM")
HEAP = re.compile(r"measure: heap ([0-9]+) KB")


def status(pid):
    figures = {}
    try:
        with open(f"/proc/{pid}/status") as status_file:
            for line in status_file:
                name, _, value = line.partition(":")
                if name in FIELDS:
                    figures[name] = int(value.split()[0]) / 1024.0
    except OSError:
        return None
    return figures if "VmRSS" in figures else None


def run(command, seconds, environment):
    """Runs the program for the given seconds of real time; the peak and the last sample."""
    with tempfile.TemporaryDirectory(prefix="herotown-memory-") as folder:
        env = dict(os.environ, **environment)
        env["HEROTOWN_DATA_HOME"] = folder
        env["XDG_DATA_HOME"] = folder
        log = open(os.path.join(folder, "log.txt"), "w+")
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=log)
        peak, last = {}, {}
        end = time.monotonic() + seconds
        while time.monotonic() < end and process.poll() is None:
            sample = status(process.pid)
            if sample:
                last = sample
                for name, value in sample.items():
                    peak[name] = max(peak.get(name, 0.0), value)
            time.sleep(0.1)
        if process.poll() is None:
            process.terminate()
        process.wait()
        log.seek(0)
        heaps = HEAP.findall(log.read())
        log.close()
        last["heap"] = int(heaps[-1]) / 1024.0 if heaps else 0.0
        return peak, last


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build-dev")
    parser.add_argument("--seconds", type=float, default=25.0)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    program = os.path.join(args.build, "herotown")
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program}")
    video = {} if os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY") else {
        "SDL_VIDEODRIVER": "offscreen"}
    modes = {
        "window": ([program, "--measure"], dict(video, SDL_AUDIODRIVER="dummy")),
        "headless": ([program, "--headless", "--seconds", str(args.seconds)],
                     {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"}),
    }
    for mode, (command, environment) in modes.items():
        peaks, settled = [], []
        for _ in range(args.runs):
            peak, last = run(command, args.seconds, environment)
            peaks.append(peak)
            settled.append(last)
        for label, samples in (("peak", peaks), ("settled", settled)):
            names = ("VmRSS", "RssAnon", "RssFile") + (("heap",) if label == "settled" else ())
            figures = " ".join(
                f"{name} {statistics.median(s.get(name, 0.0) for s in samples):6.1f} MB"
                for name in names)
            print(f"{mode:8} {label:7} {figures}  (median of {args.runs})")


if __name__ == "__main__":
    main()
