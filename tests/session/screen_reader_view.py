#!/usr/bin/python3
# What a screen reader sees of the running program, through AT-SPI, with keys sent as a person types
# them (xdotool): every push button of the main window has a name in words; Down and Up in the message
# list and in Properties' Header comments table each give the listener's focus to a cell of the new
# row, named by its text; the list's menu opened by Shift+F10 stands on its first item and names no
# item with its key; the find box is labelled by its mode's name; Properties' Header page
# is reached and its language field focused by the keyboard alone, the introductory window's focus
# stops are push buttons named in words, none named with its key, no two sharing one and none holding
# another of its name, no menu item is named with its key, and the page buttons of Properties,
# Options and the xgettext manager are page tabs, one selected, beside one focused object. Ctrl+PgDown on a box of Options, Properties and the xgettext manager
# leaves its value and the interface language; a key step on a box of Options and Escape leave the
# options file byte for byte.
# Usage: screen_reader_view.py <catalog name in the title> <"" for English, or the .local file of the
# interface language> <the options file>. Prints what it checked; exits 1 on the first fault.
import os
import re
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # nothing written beside the scripts
from atspi_reader import Listener, fail, program_and_main_window, showing, wait_for, walk  # noqa: E402

title, local_file, options_file = sys.argv[1], sys.argv[2], sys.argv[3]


# The interface's text for an English source text: the target of its unit in the .local file.
def shown(source):
    if not local_file:
        return source
    text = open(local_file, encoding="utf-8-sig").read()
    found = re.search(r"^\s*source = " + re.escape(source) + r"\s*\n\s*target = (.*?)\s*$", text, re.M)
    # A key shown after the words ("فتح (&ف)") is no part of the name.
    return re.sub(r" ?\(&[^&)]\)", "", found.group(1)).replace("&", "") if found else source


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *keys], check=True)
    time.sleep(0.3)


# A window with pages as a screen reader hears it: page tabs, one of them selected, and one object
# that says it has the focus while the window is active.
def check_pages(window, what):
    tabs = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB and showing(n)]
    selected = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
    if len(tabs) < 2 or len(selected) != 1:
        fail("%s: %d page tabs, selected %r" % (what, len(tabs), selected))
    focused = [n.name for n in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSED) and showing(n)]
    wanted = 1 if window.getState().contains(pyatspi.STATE_ACTIVE) else len(focused[:1])
    if len(focused) != wanted:
        fail("%s: %d objects say they have the focus: %r" % (what, len(focused), focused))
    print("%s: %d page tabs, %r selected, the focus on %r" % (what, len(tabs), selected[0], focused))


def in_words(name):
    # A letter at least, and more than one: a single letter is the sign a button shows.
    return sum(ch.isalpha() for ch in name) >= 2


tarnelo, main = program_and_main_window(title)
# The program learns of a listener some time after it comes (it asks which events are listened to).
listener = Listener("object:state-changed:focused")

# Every push button of the main window says what it does.
buttons = [n for n in walk(main) if n.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)
           and showing(n)]
if len(buttons) < 5:
    fail("only %d buttons seen in the main window" % len(buttons))
for button in buttons:
    if not in_words(button.name or ""):
        fail("a button of the main window is named %r" % button.name)
print("main window: %d buttons, each named in words" % len(buttons))

# The status bar is heard: a status bar whose eight panels are texts named as the window shows them.
bar = next((n for n in walk(main) if n.getRole() == pyatspi.ROLE_STATUS_BAR and showing(n)), None) or fail(
    "the main window has no status bar a reader finds")
panels = [child.name or "" for child in bar if child is not None]
if len(panels) != 8:
    fail("the status bar shows %d panels to a reader, not 8: %r" % (len(panels), panels))
if not any(p.startswith(shown("Total") + ":") for p in panels):
    fail("no panel of the status bar reads the counts: %r" % panels)
print("status bar: %s" % " | ".join(p for p in panels if p))

# File > Properties by the menu bar's keys: Alt, Down opens File on its first item.
window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True,
                           text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True)
time.sleep(0.5)

# The listener's focus as the keys move in a table: each key gives it to a cell of the table named
# table_name, named as wanted.


def hear_moves(table_name, moves, what):
    for keys, wanted in moves:
        since = len(listener.heard)
        key(*keys)
        heard = listener.wait_for(since, lambda e: e[1] == 1 and e[2] == pyatspi.ROLE_TABLE_CELL
                                  and e[4] == table_name and (e[3] == wanted), 20)
        if heard is None:
            got = [e for e in listener.heard[since:] if e[1] == 1]
            fail("%s: %s gave no focus to the cell %r; heard %r" % (what, "+".join(keys), wanted, got))
    print("%s: %s, each move heard on its new row (%s)" % (what, ", ".join("+".join(k) for k, _ in moves),
                                                           ", ".join(w for _, w in moves)))


# The message list: Ctrl+W gives it the focus (it may have it already) on its current row, the
# first; Down, Down and Up each give the listener the cell of the new row in the current column, the
# message's text (the session's catalog, tests/data/session/editor.po, begins with these three).
second, third = "Close all windows", "Saving %s..."
messages = shown("Messages")
key("ctrl+w")
# Down and Up until the program tells the listener of a move: then it knows of the listener.
for _ in range(30):
    since = len(listener.heard)
    key("Down")
    key("Up")
    if listener.wait_for(since, lambda e: e[1] == 1 and e[2] == pyatspi.ROLE_TABLE_CELL, 2):
        break
hear_moves(messages, [(["Down"], second), (["Down"], third), (["Up"], second)], "the message list")

# The list's menu by Shift+F10 stands on its first item, heard, and no item of it is named with the
# key its caption shows.
since = len(listener.heard)
key("shift+F10")
first = listener.wait_for(since, lambda e: e[1] == 1 and e[2] == pyatspi.ROLE_MENU_ITEM, 20) or fail(
    "the list's menu opened by Shift+F10 gave the focus to no item")
items = [n for n in walk(tarnelo) if n.getRole() == pyatspi.ROLE_MENU_ITEM and showing(n)]
for item in items:
    if re.search(r"\t|(Ctrl|Alt|Shift)\+", item.name or ""):
        fail("the menu item %r is named with its key" % item.name)
print("the list's menu: %r heard first, %d items named without their keys" % (first[3], len(items)))
key("Escape")

# The find box is named by the label tied to it, whatever it last searched.
find = shown("Find")
boxes = [n for n in walk(main) if n.getRole() == pyatspi.ROLE_COMBO_BOX and showing(n)]
labels = [t.name for b in boxes for r in b.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
          for t in (r.getTarget(i) for i in range(r.getNTargets()))]
if find not in labels:
    fail("no box of the main window is labelled %r: %r" % (find, labels))
print("the find box: labelled %r" % find)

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
tab_to(lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == general,
       "the General page tab")
check_pages(window, "Properties")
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

# The Header comments page's table: Tab from the Header page's tab goes into its page, Down on the
# tab shows the next page, Tab comes into its table on its first line; Down and Up each give the
# listener the cell of the new line.
comments = shown("Header comments")
tab_to(lambda n: n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == header, "the Header page tab")
key("Down")
table = tab_to(lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == comments, "the Header comments table")
lines = [table.queryTable().getAccessibleAt(row, 1).name for row in range(2)]
if not all(lines) or lines[0] == lines[1]:
    fail("the Header comments table does not show the catalog's comment lines: %r" % lines)
hear_moves(comments, [(["Down"], lines[1]), (["Up"], lines[0])], "Properties' Header comments")
key("Escape")
wait_for(lambda: dialog() is None, 10)
listener.stop()


# Each focus stop of a window is heard as a control, in words: never a filler.
def stops_of(window):
    return [n for n in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSABLE) and showing(n)]


# The introductory window (F8): its actions, recent files and Close are push buttons or links.
key("F8")
intro = wait_for(lambda: next((w for w in tarnelo if w is not None and (w.name or "") == "Tarnelo" and showing(w)),
                              None), 20) or fail("the introductory window did not open on F8")
stops = [n for n in stops_of(intro) if n.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK)]
for node in stops_of(intro):
    if node.getRole() == pyatspi.ROLE_FILLER:
        fail("a focus stop of the introductory window is heard as a filler: %r" % node.name)
if len(stops) < 5:
    fail("only %d push buttons among the introductory window's focus stops" % len(stops))
# One control for each action: no push button holds another of its name.
for node in stops:
    inner = [n for n in walk(node) if n is not node and n.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK)
             and (n.name or "") == node.name]
    if inner:
        fail("the introductory window's %r holds a second control of its name" % node.name)
for node in stops:
    if not in_words(node.name or ""):
        fail("a focus stop of the introductory window is named %r" % node.name)
print("introductory window: %d focus stops, each a push button named in words" % len(stops))
# No control is named with the key it shows, and no two show one key.
keys = {}
for node in walk(intro):
    if not showing(node) or node.getRole() not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK,
                                                   pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_LABEL):
        continue
    name = node.name or ""
    if re.search(r"\(.\)", name):
        fail("a control of the introductory window is named with its key: %r" % name)
    try:
        binding = node.queryAction().getKeyBinding(0) if node.queryAction().nActions else ""
    except NotImplementedError:
        binding = ""
    letter = binding.split(";")[0].lower() if binding else ""
    if letter:
        if letter in keys:
            fail("%r and %r share the key %r" % (keys[letter], name, letter))
        keys[letter] = name
print("introductory window: no name carries a key, and no two controls share one (%s)" % ", ".join(sorted(keys)))
key("Escape")
wait_for(lambda: not showing(intro), 10)

# A command of the menu bar by its keys alone: Alt and Down open the first menu, Right the next,
# until the one that holds the item; Down comes to it and Return runs it.
def run_menu(source):
    subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True)
    time.sleep(0.5)
    caption = shown(source)

    def item():
        return next((n for n in walk(tarnelo) if n.getRole() == pyatspi.ROLE_MENU_ITEM and showing(n)
                     and (n.name or "").startswith(caption)), None)

    key("alt")
    key("Down")
    for _ in range(12):
        if item() is not None:
            break
        key("Right")
    item() or fail("no menu of the menu bar holds " + caption)
    if re.search(r"\(.\)", item().name or ""):
        fail("the menu item %r is named with the key it shows" % item().name)

    def on_item():
        state = item().getState()
        return state.contains(pyatspi.STATE_SELECTED) or state.contains(pyatspi.STATE_FOCUSED)

    for _ in range(30):
        if on_item():
            break
        key("Down")
    on_item() or fail("Down never came to " + caption)
    key("Return")


def open_window(source, command=None):
    run_menu(command or source)
    name = shown(source)
    return wait_for(lambda: next((w for w in tarnelo if w is not None and (w.name or "").startswith(name)
                                  and showing(w)), None), 20) or fail(name + " did not open")


def focused_in(window):
    return next((n for n in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSED) and showing(n)), None)


# The first combo box Tab comes to on the page shown, or on the next page that holds one, with its
# name, which on this desktop is the item it shows.
def tab_to_box(window, what):
    for _ in range(8):
        for _ in range(40):
            now = focused_in(window)
            if now is not None and now.getRole() == pyatspi.ROLE_COMBO_BOX:
                return now
            key("Tab")
        key("ctrl+Next")
    fail("Tab never came to a box in " + what)


# Ctrl+PgDown on a focused box switches the page (or does nothing): the box keeps its value, the
# interface its language.
def page_key_on_box(window, what, box):
    value = box.name
    title = window.name
    key("ctrl+Next")
    time.sleep(0.5)
    if box.name != value:
        fail("Ctrl+PgDown on a box of %s changed it from %r to %r" % (what, value, box.name))
    if window.name != title:
        fail("Ctrl+PgDown on a box of %s changed the window's title from %r to %r" % (what, title, window.name))
    now = focused_in(window)
    print("%s: Ctrl+PgDown on the box %r left it as it was; the focus is on %r" %
          (what, value, now.name if now is not None else None))


window = open_window("Options")
tabs = [n for n in walk(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB and showing(n)]
if len(tabs) != 4:
    fail("Options shows %d page tabs, not its four page buttons" % len(tabs))
if any(not in_words(t.name or "") for t in tabs):
    fail("a page tab of Options is named %r" % [t.name for t in tabs])
check_pages(window, "Options")
for node in stops_of(window):
    if node.getRole() == pyatspi.ROLE_FILLER:
        fail("a focus stop of Options is heard as a filler: %r" % node.name)
print("Options: page tabs %s" % ", ".join(t.name for t in tabs))

# The General page's boxes: the page keys on each, then a key step on the Localization box and
# Escape, which leave the options file byte for byte.
general_tab = next(t for t in tabs if t.name == shown("General"))
general_tab.queryAction().doAction(0)
time.sleep(0.5)
box = tab_to_box(window, "Options")
page_key_on_box(window, "Options", box)
key("ctrl+Prior")
time.sleep(0.5)
before = open(options_file, "rb").read() if os.path.exists(options_file) else None
for _ in range(60):
    now = focused_in(window)
    if now is not None and now.getRole() == pyatspi.ROLE_COMBO_BOX:
        break
    key("Tab")
# Down from English, Up from Arabic: another language either way.
key("Up" if local_file else "Down")
time.sleep(1)
if window.name != shown("Options"):
    fail("a key step on a box of Options changed the interface: the window is now %r" % window.name)
key("Escape")
wait_for(lambda: not showing(window), 10)
after = open(options_file, "rb").read() if os.path.exists(options_file) else None
if after != before:
    fail("a key step on a box of Options and Escape changed the options file")
print("Options: a key step on a box and Escape left the options file byte for byte")

# Properties: the page keys on the first box of its pages (the Header page's character set).
window = open_window("Properties")
page_key_on_box(window, "Properties", tab_to_box(window, "Properties"))
check_pages(window, "Properties after a page key")
key("Escape")
wait_for(lambda: not showing(window), 10)

# The xgettext manager: the page keys on its first box (the source language).
# The xgettext manager: the page keys on the first box of its steps. The manager stays open beside
# the main window.
window = open_window("GNU xgettext Command Manager", "New from Source Code Files")
page_key_on_box(window, "the xgettext manager", tab_to_box(window, "the xgettext manager"))
check_pages(window, "the xgettext manager")

sys.exit(0)
