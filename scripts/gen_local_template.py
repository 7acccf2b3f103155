#!/usr/bin/env python3
"""Rewrites the built-in English localization template from the interface texts of the code.

Collects the source text (and context) of every Local_Text, Local_Text_Ctx, Local_Text_Plural and
Local_Text_Fmt call with a literal first argument in the subsystem folders (and of every
Local_Text_Noop, which marks a text of a table that is looked up later by Local_Text), and of every
call with a literal of a function or lambda that hands that parameter on to a lookup, then writes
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


def past_literal(code, i):
    quote = code[i]
    i += 1
    while i < len(code) and code[i] != quote:
        i += 2 if code[i] == "\\" else 1
    return i + 1


def split_arguments(code, open_index):
    """The trimmed arguments of the call whose "(" stands at open_index and the index of its ")";
    None when it does not close."""
    depth, current, args = 0, [], []
    i = open_index
    while i < len(code):
        c = code[i]
        if c in "\"'":
            stop = past_literal(code, i)
            current.append(code[i:stop])
            i = stop
            continue
        i += 1
        if c in "([{":
            depth += 1
            if depth == 1:
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                text = "".join(current).strip()
                if text or args:
                    args.append(text)
                return args, i - 1
        elif c == "," and depth == 1:
            args.append("".join(current).strip())
            current = []
            continue
        current.append(c)
    return None


def top_level_index(text, char, start=0):
    """The first place of char outside literals and brackets; "::" is no ":"."""
    depth, i = 0, start
    while i < len(text):
        c = text[i]
        if c in "\"'":
            i = past_literal(text, i)
            continue
        if c == ":" and text.startswith("::", i):
            i += 2
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == char and depth == 0:
            return i
        i += 1
    return -1


def argument_texts(arg):
    """The texts an argument stands for: its literal, or each literal of a choice "C ? A : B"."""
    closed = arg + ")"
    read = read_argument(closed, 0)
    if read and read[1] == len(closed) - 1:
        return [read[0]]
    choice = top_level_index(arg, "?")
    other = -1 if choice < 0 else top_level_index(arg, ":", choice + 1)
    if other < 0:
        return []
    return argument_texts(arg[choice + 1:other].strip()) + argument_texts(arg[other + 1:].strip())


BARE_NAME = re.compile(r"^(?:(?:QString::fromLatin1|QString::fromUtf8|QString|QLatin1String)\s*\(\s*([A-Za-z_]\w*)\s*\)"
                       r"|([A-Za-z_]\w*))$")
SIGNATURE = re.compile(r"\b([A-Za-z_]\w*)\s*(=\s*\[[^\]]*\]\s*)?\(")
DECLARED = re.compile(r"^[A-Za-z_][\w:<>,\s]*[\s*&]+([A-Za-z_]\w*)$")
STATEMENTS = {"if", "for", "while", "switch", "catch", "return"}


def parameter_of(code, pos, name):
    """(function name, parameter index, is a lambda) of the function or lambda whose body holds pos
    and that takes name as a parameter; None when name is none of its parameters."""
    found = None
    for m in SIGNATURE.finditer(code, 0, pos):
        split = split_arguments(code, m.end() - 1)
        if not split or split[1] >= pos:
            continue
        params, close = split
        index = -1
        for k, param in enumerate(params):
            assign = top_level_index(param, "=")
            if assign >= 0:
                param = param[:assign].strip()
            d = DECLARED.match(param)
            if d and d.group(1) == name:
                index = k
        if index < 0:
            continue
        open_index = code.find("{", close)
        if open_index < 0 or open_index > pos:
            continue
        body = split_arguments(code, open_index)
        if not body or body[1] < pos:
            continue
        found = None if m.group(1) in STATEMENTS else (m.group(1), index, bool(m.group(2)))
    return found


def texts_in_sources(sources):
    """(kind, source, context, where) of each text handed to the lookup: as the literal argument of
    a lookup call, or of a function or lambda that passes that argument on to one."""
    sources = [(where, strip_comments(code)) for where, code in sources]
    found, forwarders = [], []

    def note_forwarder(where, code, pos, arg, kind):
        m = BARE_NAME.match(arg)
        if not m:
            return
        hit = parameter_of(code, pos, m.group(1) or m.group(2))
        if not hit or hit[0].startswith("Local_Text"):
            return
        forwarder = (hit[0], hit[1], kind, where if hit[2] else None)
        if forwarder not in forwarders:
            forwarders.append(forwarder)

    for where, code in sources:
        for m in CALL.finditer(code):
            kind = m.group(1) or ""
            split = split_arguments(code, m.end() - 1)
            if not split or not split[0]:
                continue
            args = split[0]
            context = ""
            if kind == "_Ctx":
                contexts = argument_texts(args[1]) if len(args) > 1 else []
                if not contexts:
                    continue
                context = contexts[0]
            elif kind != "_Noop":
                note_forwarder(where, code, m.start(), args[0], kind)
            if kind == "_Noop":
                kind = ""
            for text in argument_texts(args[0]):
                found.append((kind, text, context, where))
    f = 0
    while f < len(forwarders):
        name, index, kind, only_in = forwarders[f]
        f += 1
        use = re.compile(r"\b%s\s*\(" % re.escape(name))
        for where, code in sources:
            if only_in and only_in != where:
                continue
            for m in use.finditer(code):
                split = split_arguments(code, m.end() - 1)
                if not split or len(split[0]) <= index:
                    continue
                arg = split[0][index]
                for text in argument_texts(arg):
                    found.append((kind, text, "", where))
                note_forwarder(where, code, m.start(), arg, kind)
    return found


def collect_texts():
    sources = []
    for folder in FOLDERS:
        base = os.path.join(ROOT, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    sources.append((os.path.relpath(path, ROOT), f.read()))
    return texts_in_sources(sources)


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
