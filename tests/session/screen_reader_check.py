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

title, gate, runs_file = sys.argv[1], sys.argv[2], sys.argv[3]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return None


def walk(node, depth=0):
    yield node
    # A grid's cells are no controls, and there are many.
    if depth > 30 or node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def app():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name and "tarnelo" in candidate.name.lower():
            return candidate
    return None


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


tarnelo = wait_for(app) or fail("the program does not show on the accessibility bus")
main = wait_for(lambda: next((w for w in tarnelo if w is not None and title in (w.name or "")), None)) or fail(
    "no main window named after " + title)
# The check of the opening is over: nothing holds the program.
wait_for(lambda: not any(alive(pid) for pid in run_ids())) or fail("the check of the opening did not end")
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
wait_for(lambda: len(run_ids()) > before) or fail("Ctrl+S started no check")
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
wait_for(lambda: not any(alive(pid) for pid in run_ids())) or fail("the save's check did not end")
sys.exit(0)
