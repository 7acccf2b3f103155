#!/usr/bin/env python3
"""Rewrites the built-in English localization template from the interface texts of the code.

Collects the source text (and context) of every Local_Text, Local_Text_Ctx, Local_Text_Plural and
Local_Text_Fmt call with a literal first argument in the subsystem folders (and of every
Local_Text_Noop, which marks a text of a table that is looked up later by Local_Text), then writes
foundation/langs/tarnelo.english.local: its existing units first, in their order and with their
targets (the key units "[...]" keep their English texts), then one empty unit per new text.
The Arabic file is only read: texts that have no translated unit there are reported, and so are
units of the template that no code uses any more (they are kept unless --prune is given).

A new text gets its Arabic unit by hand, at the end of foundation/langs/tarnelo.arabic.local, in the
same layout as the template (CR LF line ends; a value with blanks at either end goes between quotes):
      unit
        source = &Open
        context = Noun          (only for Local_Text_Ctx)
        target = &فتح
        target_p = ...          (only for Local_Text_Plural)
A long value may go on over lines that are blank up to its "=": the pieces are joined without blanks.

Usage: scripts/gen_local_template.py [--check] [--prune]
  --check  write nothing; exit 1 when the template is out of date or a text lacks an Arabic unit.
Exit status 1 also when a text cannot be stored in a .local file ("~" and "(*" cannot).
"""
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["foundation", "catalog", "controls", "mainwindow", "dialogs", "production", "memory"]
LANGS = os.path.join(ROOT, "foundation", "langs")
ENGLISH = os.path.join(LANGS, "tarnelo.english.local")
ARABIC = os.path.join(LANGS, "tarnelo.arabic.local")
WRAP = 100

ENGLISH_HEADER = [
    'sml = version="0.1" encoding="utf-8"',
    "  localization",
    "    author_note = Template of every interface text of Tarnelo. Copy it to a new name, fill the ",
    "                  targets and the header, and choose the file in the options.",
    "    header",
    "      Project = Tarnelo",
    "      version = 1.0",
    "      source_lang = English",
    "      target_lang = English",
    "        native_name = English",
    "        orientation = ltr",
    "        keyboard_layout = English",
    "        translators",
    "          Your name",
    "            email = your.name@example.com",
    "    translations",
]


# ---- reading C++ ----

def strip_comments(code):
    """Blanks out comments, keeping string and character literals and the line structure."""
    out = []
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if c == "/" and code.startswith("//", i):
            j = code.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif c == "/" and code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in code[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and code[j] != c:
                j += 2 if code[j] == "\\" else 1
            out.append(code[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "?": "?", "0": "\0", "a": "\a"}


def read_literal(code, i):
    """One string literal at i (prefixes u8, u, U, L allowed): (text, index after it) or None."""
    m = re.compile(r'(u8|u|U|L)?"').match(code, i)
    if not m:
        return None
    j = m.end()
    text = []
    while j < len(code) and code[j] != '"':
        if code[j] == "\\":
            nxt = code[j + 1]
            if nxt == "x":
                k = j + 2
                while k < len(code) and code[k] in "0123456789abcdefABCDEF":
                    k += 1
                text.append(chr(int(code[j + 2:k], 16)))
                j = k
                continue
            if nxt in "uU":
                size = 4 if nxt == "u" else 8
                text.append(chr(int(code[j + 2:j + 2 + size], 16)))
                j += 2 + size
                continue
            text.append(ESCAPES.get(nxt, nxt))
            j += 2
        else:
            text.append(code[j])
            j += 1
    j += 1
    m = re.compile(r"_(s|qs)\b").match(code, j)
    if m:
        j = m.end()
    return "".join(text), j


WRAPPERS = re.compile(r"\s*(QStringLiteral|QString::fromUtf8|QString|QLatin1String|QLatin1StringView|QStringView)\s*\(")


def read_argument(code, i):
    """A literal argument, possibly split into adjacent literals or wrapped; (text, end) or None."""
    m = WRAPPERS.match(code, i)
    closing = False
    if m:
        i = m.end()
        closing = True
    parts = []
    while True:
        while i < len(code) and code[i].isspace():
            i += 1
        lit = read_literal(code, i)
        if not lit:
            break
        parts.append(lit[0])
        i = lit[1]
    if not parts:
        return None
    while i < len(code) and code[i].isspace():
        i += 1
    if closing:
        if i >= len(code) or code[i] != ")":
            return None
        i += 1
        while i < len(code) and code[i].isspace():
            i += 1
    # Only a whole argument counts: "a" + b is not a literal text.
    if i >= len(code) or code[i] not in ",)":
        return None
    return "".join(parts), i


CALL = re.compile(r"\bLocal_Text(_Ctx|_Plural|_Fmt|_Noop)?\s*\(")


def texts_in_code(code):
    """(kind, source, context) of each lookup call with a literal source, in order."""
    code = strip_comments(code)
    found = []
    for m in CALL.finditer(code):
        kind = m.group(1) or ""
        if kind == "_Noop":
            kind = ""
        arg = read_argument(code, m.end())
        if not arg:
            continue
        source, end = arg
        context = ""
        if kind == "_Ctx":
            if code[end] != ",":
                continue
            ctx = read_argument(code, end + 1)
            if not ctx:
                continue
            context = ctx[0]
        found.append((kind, source, context))
    return found


def collect_texts():
    texts = []
    for folder in FOLDERS:
        base = os.path.join(ROOT, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for kind, source, context in texts_in_code(f.read()):
                        texts.append((kind, source, context, os.path.relpath(path, ROOT)))
    return texts


# ---- reading .local files (the program's reader rules) ----

def is_blank(s):
    return all(ord(c) <= 32 for c in s)


def trim(s):
    a, b = 0, len(s)
    while a < b and ord(s[a]) <= 32:
        a += 1
    while b > a and ord(s[b - 1]) <= 32:
        b -= 1
    return s[a:b]


def remove_quotes(s):
    t = trim(s)
    if len(t) >= 2 and t[0] == '"' and t[-1] == '"':
        return t[1:-1]
    return s


class Node:
    def __init__(self, name="", value=""):
        self.name, self.value, self.nodes = name, value, []

    def child(self, name):
        for node in reversed(self.nodes):
            if node.name.upper() == name.upper():
                return node
        return Node()


def read_local(path):
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("utf-8-sig")
    lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    state = {"comment": False}
    root = Node()

    def comment_line(line):
        if "(*" in line:
            state["comment"] = not state["comment"]
            return True
        return False

    def split(text, column):
        tilde = text.find("~")
        if tilde >= 0:
            text = text[:tilde]
        if text.startswith('"'):
            return trim(text), "", 0
        eq = text.find("=", 1)
        if eq < 0:
            return trim(text), "", 0
        value = text[eq + 1:]
        if value.startswith(" "):
            value = value[1:]
        return trim(text[:eq]), value, column + eq

    def level(i, col, parent):
        while i < len(lines):
            line = lines[i]
            if is_blank(line):
                i += 1
                continue
            if col > 1 and not is_blank(line[:col - 1]):
                return i
            if len(line) >= col and line[col - 1] == " ":
                return i
            if comment_line(line) or state["comment"]:
                i += 1
                continue
            name, value, e = split(line[col - 1:], col)
            if trim(name) in (">", ">|"):
                if parent.nodes:
                    parent.nodes[-1].value += (" " if trim(name) == ">" else "\r\n") + remove_quotes(value)
                i += 1
                continue
            name = remove_quotes(name)
            made = name != ""
            if made:
                parent.nodes.append(Node(name, remove_quotes(value)))
            if e:
                j, took = i + 1, False
                while j < len(lines):
                    nxt = lines[j]
                    if is_blank(nxt):
                        j += 1
                        continue
                    if not is_blank(nxt[:e]) or len(nxt) <= e:
                        break
                    piece = nxt[e:]
                    if piece.startswith(" "):
                        piece = piece[1:]
                    if made:
                        parent.nodes[-1].value += remove_quotes(piece)
                    took, j = True, j + 1
                if took:
                    i = j
                    continue
            i = level(i + 1, col + 2, parent.nodes[-1] if parent.nodes else Node())
        return i

    base = 1
    for line in lines:
        if not is_blank(line):
            base = len(line) - len(line.lstrip(" \t")) + 1
            break
    i = 0
    while i < len(lines):
        if comment_line(lines[i]) or state["comment"]:
            i += 1
            continue
        i = level(i, base, root) + 1
    top = root.nodes[0] if root.nodes else Node()
    units = []
    for node in top.child("localization").child("translations").nodes:
        if node.name != "unit":
            continue
        unit = {key: node.child(key).value for key in
                ("source", "context", "target", "target_p", "author_note", "translator_note")}
        unit["source"] = trim(unit["source"])
        unit["context"] = trim(unit["context"])
        unit["plural"] = node.child("target_p").name != ""
        units.append(unit)
    return units


def key_of(text):
    return trim(text.replace("&", ""))


def covers(units, kind, source, context, translated):
    """Whether a unit serves the lookup as the program does it (translated: with a target)."""
    key = key_of(source)
    for unit in units:
        if key_of(unit["source"]) != key:
            continue
        if kind == "_Ctx" and unit["context"] != trim(context):
            continue
        if not translated:
            return True
        if kind == "_Plural" and is_blank(unit["target_p"]):
            return False
        return not is_blank(unit["target"])
    if kind == "":
        for unit in units:
            if key_of(unit["source"]).upper() == key.upper():
                return not translated or not is_blank(unit["target"])
    return False


# ---- writing ----

def format_value(value):
    """A value as it must be written so that the reader gives it back."""
    if value != trim(value) or (len(value) >= 2 and value[0] == '"' and value[-1] == '"'):
        return '"' + value + '"'
    return value


def pieces_of(value, room):
    """Cuts a long value after blanks into pieces that the reader joins back without separators."""
    if len(value) <= room or value != trim(value):
        return [value]
    pieces, current = [], ""
    for word in re.findall(r"\S+\s*", value):
        if current and len(current) + len(word) > room and current.endswith(" ") and not current.endswith("  "):
            pieces.append(current)
            current = word
        else:
            current += word
    pieces.append(current)
    # A piece that the reader would unquote stays with its neighbour.
    merged = []
    for piece in pieces:
        if merged and (remove_quotes(piece) != piece or remove_quotes(merged[-1]) != merged[-1]):
            merged[-1] += piece
        else:
            merged.append(piece)
    return merged


def field_lines(indent, name, value):
    head = " " * indent + name + " ="
    if value == "":
        return [head]
    pieces = pieces_of(value, WRAP)
    if len(pieces) == 1:
        return [head + " " + format_value(value)]
    eq_column = len(head)
    lines = [head + " " + pieces[0]]
    lines += [" " * eq_column + " " + piece for piece in pieces[1:]]
    return lines


def unit_lines(unit, plural=False):
    lines = ["      unit"]
    lines += field_lines(8, "source", unit["source"])
    if unit.get("context"):
        lines += field_lines(8, "context", unit["context"])
    for note in ("author_note", "translator_note"):
        if unit.get(note):
            lines += field_lines(8, note, unit[note])
    lines += field_lines(8, "target", unit.get("target", ""))
    if plural or unit.get("plural") or unit.get("target_p"):
        lines += field_lines(8, "target_p", unit.get("target_p", ""))
    return lines


def local_file_bytes(header, units, plural_keys=()):
    lines = list(header)
    for unit in units:
        lines += unit_lines(unit, key_of(unit["source"]) in plural_keys)
    return b"\xef\xbb\xbf" + "".join(line + "\r\n" for line in lines).encode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--prune", action="store_true")
    args = parser.parse_args()

    texts = collect_texts()
    english = read_local(ENGLISH) if os.path.exists(ENGLISH) else []
    arabic = read_local(ARABIC) if os.path.exists(ARABIC) else []
    problems = 0

    for kind, source, context, where in texts:
        if "~" in source or "(*" in source or "~" in context or "(*" in context:
            print(f"{where}: cannot be stored in a .local file (\"~\" or \"(*\"): {source!r}")
            problems += 1

    used = set()
    units = []
    for unit in english:
        units.append(unit)
    plural_keys = set()
    for kind, source, context, where in texts:
        if is_blank(source):
            continue
        used.add((key_of(source), trim(context) if kind == "_Ctx" else None))
        if kind == "_Plural":
            plural_keys.add(key_of(source))
        if not covers(units, kind, source, context, False):
            units.append({"source": trim(source), "context": trim(context) if kind == "_Ctx" else "",
                          "target": "", "target_p": ""})

    def is_used(unit):
        key = key_of(unit["source"])
        return (key, None) in used or (key, unit["context"]) in used or \
            any(k.upper() == key.upper() for k, _ in used)

    unused = [u for u in units if not is_used(u)]
    if args.prune:
        units = [u for u in units if is_used(u)]
    for unit in unused:
        print(f"unused unit{' (removed)' if args.prune else ''}: {unit['source']!r}"
              + (f" context {unit['context']!r}" if unit["context"] else ""))

    seen = set()
    for kind, source, context, where in texts:
        if is_blank(source) or (kind, source, context) in seen:
            continue
        seen.add((kind, source, context))
        if not covers(arabic, kind, source, context, True):
            print(f"{where}: no Arabic translation: {source!r}" + (f" context {context!r}" if context else ""))
            problems += 1

    data = local_file_bytes(ENGLISH_HEADER, units, plural_keys)
    old = open(ENGLISH, "rb").read() if os.path.exists(ENGLISH) else b""
    if data != old:
        if args.check:
            print("the English template is out of date: run scripts/gen_local_template.py")
            problems += 1
        else:
            os.makedirs(LANGS, exist_ok=True)
            with open(ENGLISH, "wb") as f:
                f.write(data)
            print(f"wrote {os.path.relpath(ENGLISH, ROOT)}: {len(units)} units")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
