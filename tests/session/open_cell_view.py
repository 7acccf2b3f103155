#!/usr/bin/python3
# File > Properties of the running program, keys and clicks sent as a person gives them (xdotool),
# the controls found where a screen reader finds them (AT-SPI): the second header comment line is
# opened by F2 in the comments table, ", 2027" typed, and the dialog closed with the cell still open;
# Ctrl+S then saves. OK by Alt+O, by a click and by Alt+O after Ctrl+PgDown to another page each add
# the typed text to the saved line; Cancel by Alt+C adds nothing.
# Usage: open_cell_view.py <catalog name in the title> <the catalog's file>. Prints what it checked;
# exits 1 on the first fault.
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing written beside the scripts
from atspi_reader import fail, program_and_main_window, showing, wait_for, walk  # noqa: E402

title, catalog = sys.argv[1], sys.argv[2]
line = "# Copyright (C) 2026 Sample Authors"


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(*keys):
    xdotool("key", "--clearmodifiers", "--delay", "80", *keys)


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def saved_line():
    with open(catalog, encoding="utf-8") as f:
        return next((l.rstrip("\n") for l in f if l.startswith(line)), None)


tarnelo, _ = program_and_main_window(title)
window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True,
                           text=True).stdout.split()[0]


def dialog():
    return next((w for w in tarnelo if w is not None and (w.name or "") == "Properties" and showing(w)), None)


def file_items():
    item = next((n for n in walk(tarnelo) if n.getRole() == pyatspi.ROLE_MENU_ITEM and showing(n)
                 and (n.name or "").startswith("Properties")), None)
    if item is None:
        return None
    return [n for n in item.parent if n is not None and n.getRole() == pyatspi.ROLE_MENU_ITEM]


# File > Properties by the menu bar's keys: Alt, Down opens File on its first item.
def open_properties():
    xdotool("windowactivate", "--sync", window_id)
    key("alt", "Down")
    items = wait_for(file_items, 10) or fail("the File menu did not open with Properties in it")
    place = next(i for i, item in enumerate(items) if (item.name or "").startswith("Properties"))
    key(*(["Down"] * place), "Return")
    return wait_for(dialog, 20) or fail("Properties did not open")


def find(window, role, name):
    return wait_for(lambda: next((n for n in walk(window) if n.getRole() == role and showing(n)
                                  and (n.name or "").replace("&", "").strip() == name), None), 20)


def type_into_open_cell(window):
    click(find(window, pyatspi.ROLE_PAGE_TAB, "Header comments") or fail("no Header comments page tab"))
    table = find(window, pyatspi.ROLE_TABLE, "Header comments") or fail("the comments table did not show")
    cell = table.queryTable().getAccessibleAt(1, 1) or fail("the comments table has no second line")
    click(cell)
    # The keys follow the click in the server's order: F2 opens the clicked cell, the text goes into it.
    key("F2")
    xdotool("type", "--delay", "80", ", 2027")


cases = [
    ("Alt+O", lambda w: key("alt+o"), True),
    ("a click on Ok", lambda w: click(find(w, pyatspi.ROLE_PUSH_BUTTON, "Ok") or fail("no Ok button")), True),
    ("Alt+O after Ctrl+PgDown", lambda w: key("ctrl+Next", "alt+o"), True),
    ("Alt+C", lambda w: key("alt+c"), False),
]
typed = 0
for name, give, kept in cases:
    window = open_properties()
    type_into_open_cell(window)
    give(window)
    wait_for(lambda: dialog() is None, 20) or fail(name + ": the dialog stayed open")
    xdotool("windowactivate", "--sync", window_id)
    key("ctrl+s")
    typed += kept
    wanted = line + ", 2027" * typed
    wait_for(lambda: saved_line() == wanted, 30) or fail(
        "%s: the saved comment line is %r, not %r" % (name, saved_line(), wanted))
    print("%s: the saved comment line is %r" % (name, wanted))
