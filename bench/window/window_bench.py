#!/usr/bin/env python3
"""What a player's machine pays for the game in a window, under a virtual X server.

Each run starts the game (`herotown --measure`, against a local herotown-server, in a private data
folder) once to sign up and save, then again as the returning player, whose start it measures,
and reads its log and /proc:
- start: process launch to the main screen's first drawn frame (a returning player who taps the
  title at once; the game logs it as that frame has been drawn), less the waits the start makes
  by design and the session server's answer to the check-in (from the frame after the main scene
  was built, the first that could take it, to its answer in the log: the rest of the building
  frame is the game's own), against reading and decoding the files it reads alone
  (`screens_bench --benchmark_filter=WindowStartFilesAlone`);
- idle: the process's and its main thread's CPU in the village over --idle-seconds, in cores,
  and the CPU time a frame costs (at the 60 frames a second the game asks for);
- memory: at settle, VmRSS with its anonymous and file parts and the game's own heap; with
  --popups, again after every registered popup was opened once (the growth against settle;
  such runs leave the idle figures out, as the popups open while they would be taken).
Every figure is the median of --runs runs. --renderer picks the window's renderer (auto, the
game's default; gl; software).

    bench/window/window_bench.py [--build build-dev] [--runs 3] [--idle-seconds 30] [--popups]
                                 [--renderer auto|gl|software]

`herotown --measure` is a developer tool: the program is a developer build's (`bash scripts/play
--dev --help` makes one in build-dev/).
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "memory"))
from resident_memory import status  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
FRAMES_PER_SECOND = 60.0
DRAWN = re.compile(r"measure: main screen drawn, ([0-9.]+) s waited by design")
HEAP = re.compile(r"measure: heap ([0-9]+) KB")
POPUPS = "measure: popups opened"
CHECK_IN_SENT = r"Check In : Start CheckIn"
CHECK_IN_ANSWERED = r"Check In : CheckIn Finished"
CHECK_IN_LEAVES = r"measure: main scene's next frame"
LISTENING = re.compile(r"listening on (http://[0-9.]+:[0-9]+)")
GOALS = {"x_files_alone": 2.0, "main_thread_cores": 0.10, "process_cores": 1.0, "VmRSS": 120.0,
         "popups_growth_MB": 10.0}


class VirtualDisplay:
    """An Xvfb of 1280x720 on a free display, unless one is already there."""

    def __init__(self):
        self.process = None
        self.display = os.environ.get("DISPLAY")

    def __enter__(self):
        if self.display:
            return self
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ":" + numbers.readline().strip()
        return self

    def __exit__(self, *_):
        if self.process:
            self.process.terminate()
            self.process.wait()


class LocalServer:
    """herotown-server on a free loopback port, as scripts/play runs it."""

    def __init__(self, build, folder):
        self.command = [os.path.join(build, "herotown-server"), "--bind", "127.0.0.1", "--port", "0",
                        "--database", os.path.join(folder, "server.db"), "--quiet"]
        self.process = None
        self.address = None

    def __enter__(self):
        self.process = subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True)
        for line in self.process.stdout:
            found = LISTENING.search(line)
            if found:
                self.address = found.group(1)
                break
        if not self.address:
            sys.exit("window_bench: the local server did not start")
        threading.Thread(target=lambda: [None for _ in self.process.stdout], daemon=True).start()
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def environment(self):
        return {"HEROTOWN_SESSION_SERVER_URL": self.address, "HEROTOWN_PRIMARY_SERVER_URL": self.address,
                "HEROTOWN_WEBHOOK_BASE": self.address + "/hooks", "HEROTOWN_FEEDBACK_BASE": self.address}


def cpu_seconds(stat_path):
    try:
        with open(stat_path) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


class Game:
    """The game under measurement; its log lines arrive with the time they were read."""

    def __init__(self, command, environment):
        self.launched = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            with self.lock:
                self.lines.append((time.monotonic(), line))

    def wait_for(self, pattern, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end and self.process.poll() is None:
            with self.lock:
                for when, line in self.lines:
                    found = re.search(pattern, line)
                    if found:
                        return when, found
            time.sleep(0.01)
        return None, None

    def heap_mb(self):
        with self.lock:
            heaps = [HEAP.search(line) for _, line in self.lines]
        heaps = [int(found.group(1)) / 1024.0 for found in heaps if found]
        return heaps[-1] if heaps else 0.0

    def cpu(self):
        pid = self.process.pid
        return cpu_seconds(f"/proc/{pid}/stat"), cpu_seconds(f"/proc/{pid}/task/{pid}/stat")

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def memory(game):
    figures = status(game.process.pid) or {}
    figures["heap"] = game.heap_mb()
    return figures


def one_run(args, display, server_environment):
    with tempfile.TemporaryDirectory(prefix="herotown-window-") as folder:
        environment = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
                           HEROTOWN_DATA_HOME=folder, XDG_DATA_HOME=folder, **server_environment)
        command = [os.path.join(args.build, "herotown"), "--measure"]
        if args.popups:
            command.append("popups")
        if args.renderer != "auto":
            command += ["--renderer", args.renderer]
        first = Game(command, environment)
        try:
            if first.wait_for(DRAWN, 120)[0] is None:
                sys.exit("window_bench: the first start never drew the main screen")
            time.sleep(args.settle_seconds)
        finally:
            first.end()
        game = Game(command, environment)
        try:
            drawn, found = game.wait_for(DRAWN, 120)
            if drawn is None:
                sys.exit("window_bench: the main screen was never drawn")
            figures = {"start_s": drawn - game.launched, "designed_waits_s": float(found.group(1))}
            sent, _ = game.wait_for(CHECK_IN_SENT, 1)
            leaves, _ = game.wait_for(CHECK_IN_LEAVES, 1)
            answered, _ = game.wait_for(CHECK_IN_ANSWERED, 1)
            if sent is not None and answered is not None:
                # A program that does not log the main scene's next frame: from its request.
                figures["server_wait_s"] = max(0.0, answered - max(sent, leaves or sent))
            else:
                figures["server_wait_s"] = 0.0
            figures["own_start_s"] = (figures["start_s"] - figures["designed_waits_s"] -
                                      figures["server_wait_s"])
            time.sleep(args.settle_seconds)
            if not args.popups:
                process_before, main_before = game.cpu()
                began = time.monotonic()
                time.sleep(args.idle_seconds)
                process_after, main_after = game.cpu()
                elapsed = time.monotonic() - began
                figures["process_cores"] = (process_after - process_before) / elapsed
                figures["main_thread_cores"] = (main_after - main_before) / elapsed
                figures["frame_cpu_ms"] = figures["process_cores"] * 1000.0 / FRAMES_PER_SECOND
            settled = memory(game)
            for name, value in settled.items():
                figures[name] = value
            if args.popups:
                opened, _ = game.wait_for(POPUPS, 600)
                if opened is None:
                    sys.exit("window_bench: the popups were not all opened")
                time.sleep(args.settle_seconds)
                after = memory(game)
                figures["popups_VmRSS"] = after.get("VmRSS", 0.0)
                figures["popups_heap"] = after["heap"]
                figures["popups_growth_MB"] = after.get("VmRSS", 0.0) - settled.get("VmRSS", 0.0)
                figures["popups_heap_growth_MB"] = after["heap"] - settled["heap"]
        finally:
            game.end()
        return figures


FILES_ALONE_REPETITIONS = 9


def files_alone_seconds(build, runs):
    """The median time of reading and decoding the files the start reads, alone (at least nine
    repetitions: a tenth of a second swings with the machine's load more than the start does)."""
    bench = os.path.join(build, "bench", "screens_bench")
    repetitions = max(runs, FILES_ALONE_REPETITIONS)
    output = subprocess.run([bench, "--benchmark_filter=WindowStartFilesAlone",
                             f"--benchmark_repetitions={repetitions}", "--benchmark_format=csv"],
                            capture_output=True, text=True, check=True,
                            env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                                     HEROTOWN_RESOURCES=os.path.join(build, "resources"))).stdout
    for line in output.splitlines():
        if "_median" in line:
            fields = line.split(",")
            return float(fields[2]) / 1000.0  # real_time in ms
    return 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build-dev")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=float, default=30.0)
    parser.add_argument("--settle-seconds", type=float, default=4.0)
    parser.add_argument("--popups", action="store_true")
    parser.add_argument("--renderer", choices=("auto", "gl", "software"), default="auto")
    args = parser.parse_args()
    runs = []
    with tempfile.TemporaryDirectory(prefix="herotown-window-server-") as server_folder, \
            LocalServer(args.build, server_folder) as server, VirtualDisplay() as display:
        for _ in range(args.runs):
            runs.append(one_run(args, display.display, server.environment()))
    figures = {name: statistics.median(run[name] for run in runs) for name in runs[0]}
    alone = files_alone_seconds(args.build, args.runs)
    figures["files_alone_s"] = alone
    figures["x_files_alone"] = figures["own_start_s"] / alone if alone > 0 else 0.0
    print(f"renderer {args.renderer}, median of {args.runs} runs")
    for name, value in figures.items():
        goal = GOALS.get(name)
        print(f"  {name:24} {value:10.3f}" + (f"   goal at most {goal}" if goal is not None else ""))


if __name__ == "__main__":
    main()
