#!/usr/bin/python3
# A screen reader's read of the main window while a save's msgfmt check is held: it is answered as
# fast as with nothing running, while the check still runs. Each control's place on the screen is
# asked anew (never from a cache), so a read is as many questions to the program as it has controls.
# Usage: screen_reader_check.py <catalog name in the title> <the gate file> <the file of msgfmt runs>.
# Prints what it measured; exits 1 on a fault.
import os
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # nothing written beside the scripts
from atspi_reader import fail, program_and_main_window, wait_for, walk  # noqa: E402

title, gate, runs_file = sys.argv[1], sys.argv[2], sys.argv[3]


# The controls of the window, each with its place: how many, and the seconds the read took.
def read(window):
    count = 0
    start = time.monotonic()
    for node in walk(window):
        try:
            node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            pass
        count += 1
    return count, time.monotonic() - start


def run_ids():
    try:
        return open(runs_file).read().split()
    except FileNotFoundError:
        return []


def alive(pid):
    try:
        return "\nState:\tZ" not in open("/proc/%s/status" % pid).read()
    except FileNotFoundError:
        return False


tarnelo, main = program_and_main_window(title, 60)
# The check of the opening is over: nothing holds the program.
wait_for(lambda: not any(alive(pid) for pid in run_ids()), 60) or fail("the check of the opening did not end")
read(main)
controls, idle = read(main)
if controls < 20:
    fail("only %d controls read in the main window" % controls)
print("with nothing running: %d controls read in %.2f s" % (controls, idle))

# A letter typed and Ctrl+S, with the gate shut: the save's check waits on it.
window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True,
                           text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True)
os.remove(gate)
before = len(run_ids())
subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", "ctrl+t", "x", "ctrl+s"], check=True)
wait_for(lambda: len(run_ids()) > before, 60) or fail("Ctrl+S started no check")
held = run_ids()[-1]
_, during = read(main)
still_held = alive(held)
open(gate, "w").close()
print("during the held check: the same read in %.2f s" % during)
if not still_held:
    fail("the read returned only after the check, %.2f s in" % during)
# As fast as with nothing running, give or take what a loaded machine adds.
if during > 4 * idle + 3:
    fail("the read took %.2f s during the check against %.2f s without it" % (during, idle))
wait_for(lambda: not any(alive(pid) for pid in run_ids()), 60) or fail("the save's check did not end")
sys.exit(0)
