#!/usr/bin/python3
# What a screen reader sees of the running program, through AT-SPI, with keys sent as a person types
# them (xdotool): every push button of the main window has a name in words, and Properties' Header
# page is reached and its language field focused by the keyboard alone.
# Usage: screen_reader_view.py <catalog name in the title> <"" for English, or the .local file of the
# interface language>. Prints what it checked; exits 1 on the first fault.
import re
import subprocess
import sys
import time

import pyatspi

title, local_file = sys.argv[1], sys.argv[2]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


# The interface's text for an English source text: the target of its unit in the .local file.
def shown(source):
    if not local_file:
        return source
    text = open(local_file, encoding="utf-8-sig").read()
    found = re.search(r"^\s*source = " + re.escape(source) + r"\s*\n\s*target = (.*?)\s*$", text, re.M)
    return found.group(1).replace("&", "") if found else source


def wait_for(what, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(0.2)
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *keys], check=True)
    time.sleep(0.3)


def walk(node, depth=0):
    yield node
    # A grid's cells are no controls, and there are many.
    if depth > 30 or node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def in_words(name):
    # A letter at least, and more than one: a single letter is the sign a button shows.
    return sum(ch.isalpha() for ch in name) >= 2


def app():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name and "tarnelo" in candidate.name.lower():
            return candidate
    return None


tarnelo = wait_for(app, 60) or fail("the program does not show on the accessibility bus")
main = wait_for(lambda: next((w for w in tarnelo if w is not None and title in (w.name or "")), None)) or fail(
    "no main window named after " + title)

# Every push button of the main window says what it does.
buttons = [n for n in walk(main) if n.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)
           and showing(n)]
if len(buttons) < 5:
    fail("only %d buttons seen in the main window" % len(buttons))
for button in buttons:
    if not in_words(button.name or ""):
        fail("a button of the main window is named %r" % button.name)
print("main window: %d buttons, each named in words" % len(buttons))

# File > Properties by the menu bar's keys: Alt, Down opens File on its first item.
window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True,
                           text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True)
time.sleep(0.5)
key("alt")
key("Down")
properties = shown("Properties")


# The items of the open menu that holds Properties, in their order.
def file_items():
    item = next((n for n in walk(tarnelo) if n.getRole() == pyatspi.ROLE_MENU_ITEM and showing(n)
                 and (n.name or "").startswith(properties)), None)
    if item is None:
        return None
    return [n for n in item.parent if n is not None and n.getRole() == pyatspi.ROLE_MENU_ITEM]


items = wait_for(file_items, 10) or fail("the File menu did not open with Properties in it")
place = next(i for i, item in enumerate(items) if (item.name or "").startswith(properties))
key(*(["Down"] * place), "Return")


def dialog():
    return next((w for w in tarnelo if w is not None and (w.name or "") == properties and showing(w)), None)


window = wait_for(dialog, 20) or fail("Properties did not open")


def focused():
    return next((n for n in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def tab_to(wanted, what):
    for _ in range(40):
        now = focused()
        if now is not None and wanted(now):
            return now
        key("Tab")
    fail("Tab never came to " + what)


general, header = shown("General"), shown("Header")
tab_to(lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == general,
       "the General page button")
key("Down")
page = focused()
if page is None or page.name != header:
    fail("Down on General gave the focus to %r, not the Header page" % (page.name if page else None))
language = shown("Language")
field = tab_to(lambda n: n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and n.name == language,
               "the language field")
# Every page button and every push button of the dialog has a name in words, without blanks around it.
for node in walk(window):
    if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON) and showing(node):
        name = node.name or ""
        if not in_words(name) or name != name.strip():
            fail("a button of Properties is named %r" % name)
print("Properties: the Header page and its field %r reached by keys alone" % field.name)
key("Escape")
sys.exit(0)
