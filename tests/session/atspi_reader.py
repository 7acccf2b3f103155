# What the screen reader scripts share: failing, waiting with a bound, and finding the program, its
# main window and the controls of a window on the accessibility bus (AT-SPI).
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


# What's value once it is true, polled for at most the given seconds; None when it never was.
def wait_for(what, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return None


# The node and those below it, depth first.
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


def app():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name and "tarnelo" in candidate.name.lower():
            return candidate
    return None


# The program as the bus shows it, and its main window, named after the catalog's title.
def program_and_main_window(title, seconds=30):
    tarnelo = wait_for(app, 60) or fail("the program does not show on the accessibility bus")
    main = wait_for(lambda: next((w for w in tarnelo if w is not None and title in (w.name or "")), None),
                    seconds) or fail("no main window named after " + title)
    return tarnelo, main


# What a screen reader is told: the events of the given kinds the program sends from now on, each as
# (kind, its first detail (1 for a state set), role, name, the name of the object's parent), read as
# they come.
class Listener:
    def __init__(self, *kinds):
        from gi.repository import GLib
        self._context = GLib.MainContext.default()
        self.heard = []
        self._kinds = kinds
        pyatspi.Registry.registerEventListener(self._hear, *kinds)

    def _hear(self, event):
        try:
            source = event.source
            parent = source.parent
            self.heard.append((event.type, event.detail1, source.getRole(), source.name or "",
                               parent.name if parent else ""))
        except Exception:  # an object gone meanwhile is heard as nothing
            pass

    # Hands the events that came to _hear.
    def pump(self):
        while self._context.pending():
            self._context.iteration(False)

    # The first event since the given count of heard ones that matches, within the bound; None when
    # none came.
    def wait_for(self, since, matches, seconds=30):
        def found():
            self.pump()
            return next((e for e in self.heard[since:] if matches(e)), None)
        return wait_for(found, seconds)

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self._hear, *self._kinds)
