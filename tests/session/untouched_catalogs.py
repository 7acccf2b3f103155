#!/usr/bin/env python3
"""The catalogs of untouched_catalogs_session.sh and the check of what a save changed in them.

  untouched_catalogs.py corpus OUT LIMIT SOURCE...
      Copies the catalogs named (a folder: its .po and .pot files) and makes PO catalogs from the
      compiled catalogs this machine has (msgunfmt), at most LIMIT of them, chosen in a fixed order;
      prints one line per catalog: "<file> <rows in the list> <row to type into>".
  untouched_catalogs.py compare BEFORE AFTER [ROW]
      Without ROW: AFTER must hold every byte of BEFORE but the header fields a save sets. With ROW:
      the same, but for the message shown in that row of the list, whose translation must have
      gained a "Z" at its end and its last comment line a "Y". Prints what else changed.
"""
import glob
import os
import re
import shutil
import subprocess
import sys

# Compiled catalogs of the packages a Debian system with this program's tools has, in the order
# they are taken, and the languages tried for them in turn (one, three and six plural forms,
# right-to-left, non-Latin scripts).
DOMAINS = ["gettext-tools", "coreutils", "apt", "dpkg", "sed", "grep", "tar", "findutils", "diffutils",
           "bash", "shadow", "gettext-runtime", "openbox", "libc", "iso_3166-1", "iso_4217", "iso_15924"]
LANGUAGES = ["pl", "ja", "ar", "de", "ru", "fr", "pt_BR", "uk", "zh_CN", "es", "cs", "it"]


def split_entries(text):
    """The file as a list of items: each run of non-blank lines, and each blank line, with their
    line breaks."""
    items, current = [], []
    for line in text.splitlines(keepends=True):
        if line.strip() == "":
            if current:
                items.append("".join(current))
                current = []
            items.append(line)
        else:
            current.append(line)
    if current:
        items.append("".join(current))
    return items


def is_entry(item):
    return item.strip() != ""


def unquote(s):
    s = s.strip()
    return s[1:-1] if len(s) >= 2 and s[0] == '"' and s[-1] == '"' else s


def entry_parts(item):
    """Translator comments, other comment lines, flags, and each keyword's string joined, of one
    entry (an obsolete one too)."""
    comments, others, flags, strings = [], [], [], {}
    key = None
    for line in item.splitlines():
        line = line.strip()
        if line.startswith("#~"):
            line = line[2:].strip()
            if line.startswith("|"):
                line = "#" + line
        if line.startswith("#,"):
            flags += [f.strip() for f in line[2:].split(",") if f.strip()]
        elif line == "#" or line.startswith("# "):
            comments.append(line[2:])
        elif line.startswith("#"):
            others.append(line)
        else:
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s*(.*)$', line)
            if m:
                key = m.group(1)
                strings[key] = unquote(m.group(2))
            elif key:
                strings[key] += unquote(line)
    return comments, others, flags, strings


def header_fields(item):
    """The header's fields in file order, as (key, the string lines that hold the field as written)."""
    fields, lines, text, inside = [], [], "", False
    for line in item.splitlines():
        stripped = line.strip()
        if stripped.startswith("msgstr"):
            inside = True
            stripped = stripped[len("msgstr"):].strip()
            if stripped == '""':
                continue
        elif not inside or not stripped.startswith('"'):
            continue
        lines.append(line)
        text += unquote(stripped)
        if text.endswith("\\n"):
            fields.append((text.partition(":")[0].strip(), "\n".join(lines)))
            lines, text = [], ""
    if lines:
        fields.append((text.partition(":")[0].strip(), "\n".join(lines)))
    return fields


def field_value(lines):
    text = "".join(unquote(ln) for ln in lines.splitlines())
    return (text[:-2] if text.endswith("\\n") else text).partition(":")[2].strip()


# Set by every save: the revision date and the program; the content is always UTF-8 text.
SET_BY_SAVE = {"PO-Revision-Date": None, "X-Generator": None, "Content-Type": "text/plain; charset=UTF-8"}
# Added by a save only to a header that lacks them; one the file has keeps its lines as read.
ADDED_WHEN_MISSING = {"Content-Transfer-Encoding": "8bit"}


def compare_header(before, after, name):
    """What changed in the header entry beyond the fields a save sets, as lines of text. Each other
    field must keep its lines byte for byte, and no field is added."""
    problems = []
    b_comments, b_others, b_flags, b_strings = entry_parts(before)
    a_comments, a_others, a_flags, a_strings = entry_parts(after)
    if b_others != a_others:
        problems.append("header comment lines changed: %s -> %s" % (b_others, a_others))
    if b_comments != a_comments:
        problems.append("header comments changed:\n" + "".join(
            "  - %s\n" % c for c in b_comments) + "".join("  + %s\n" % c for c in a_comments))
    # A PO header is never fuzzy, a template's always.
    if [f for f in b_flags if f != "fuzzy"] != [f for f in a_flags if f != "fuzzy"]:
        problems.append("header flags changed: %s -> %s" % (b_flags, a_flags))
    b_fields, a_fields = header_fields(before), header_fields(after)
    b_map, a_map = dict(b_fields), dict(a_fields)
    if len(a_map) != len(a_fields):
        problems.append("a header field is written twice: %s" % [k for k, _ in a_fields])
    for key, lines in b_fields:
        if key in SET_BY_SAVE:
            continue
        if key not in a_map:
            problems.append("header field %s lost (was %r)" % (key, lines))
        elif a_map[key] != lines:
            value = field_value(lines)
            placeholder = (key == "Plural-Forms" and value == "nplurals=INTEGER; plural=EXPRESSION;") or (
                key == "Project-Id-Version" and value == "PACKAGE VERSION" and name.endswith(".po"))
            if not placeholder:
                problems.append("header field %s rewritten:\n  - %s\n  + %s" % (
                    key, lines.replace("\n", "\n    "), a_map[key].replace("\n", "\n    ")))
    for key, lines in a_fields:
        if key not in b_map and key not in SET_BY_SAVE and key not in ADDED_WHEN_MISSING:
            problems.append("header field %s added: %r" % (key, lines))
    for key, value in ADDED_WHEN_MISSING.items():
        if key not in b_map and (key not in a_map or field_value(a_map[key]) != value):
            problems.append("header field %s is %r" % (key, a_map.get(key)))
    for key, value in SET_BY_SAVE.items():
        if value is not None and (key not in a_map or field_value(a_map[key]) != value):
            problems.append("header field %s is %r" % (key, a_map.get(key)))
    return problems


def typed_at_end(stored, letter):
    """A letter typed at the end of a stored translation: a text that ends in a \\n escape keeps that
    line end (the letter goes before it), any other gets the letter last."""
    if stored.endswith("n"):
        slashes = len(stored[:-1]) - len(stored[:-1].rstrip("\\"))
        if slashes % 2 == 1:
            return stored[:-2] + letter + stored[-2:]
    return stored + letter


def check_edit(before, after):
    """The edited entry: "Z" ends its translation (before a \\n that ends it), "Y" its comment;
    nothing else of it changed but the fuzzy mark that typing clears."""
    problems = []
    b_comments, b_others, b_flags, b_strings = entry_parts(before)
    a_comments, a_others, a_flags, a_strings = entry_parts(after)
    translation = "msgstr" if "msgstr" in b_strings else "msgstr[0]"
    want = dict(b_strings)
    want[translation] = typed_at_end(b_strings.get(translation, ""), "Z")
    if a_strings != want:
        problems.append("the typed translation was stored as %r, not %r" % (
            a_strings.get(translation), want[translation]))
    # A "Line: N" comment the first save made of a line the reader could not place is no line of the
    # comment pane until the file is read again: the letter ends the comment as shown.
    def split_kept(comments):
        kept = [c for c in comments if re.match(r"^Line: \d+  ", c)]
        return [c for c in comments if c not in kept], kept
    b_shown, b_kept = split_kept(b_comments)
    a_shown, a_kept = split_kept(a_comments)
    want_comments = list(b_shown) if b_shown else [""]
    want_comments[-1] += "Y"
    if a_shown != want_comments or a_kept != b_kept:
        problems.append("the typed comment was stored as %r, not %r" % (a_comments, want_comments))
    if a_others != b_others:
        problems.append("the edited message's other comment lines changed: %r -> %r" % (b_others, a_others))
    if [f for f in b_flags if f != "fuzzy"] != [f for f in a_flags if f != "fuzzy"]:
        problems.append("the edited message's flags changed: %s -> %s" % (b_flags, a_flags))
    return problems


def is_obsolete(item):
    lines = [ln.strip() for ln in item.splitlines()]
    return not any(ln.startswith(("msg", '"')) for ln in lines) and any(ln.startswith("#~") for ln in lines)


def entry_rows(items):
    """The item index of the entry in each row of the list (1 for the first message after the
    header), the obsolete entries after the live ones, as the list shows them."""
    entries = [i for i, item in enumerate(items) if is_entry(item)][1:]
    live = [i for i in entries if not is_obsolete(items[i])]
    obsolete = [i for i in entries if is_obsolete(items[i])]
    return {row: i for row, i in enumerate(live + obsolete, start=1)}


def is_po_line(line):
    line = line.strip()
    return line == "" or line.startswith(("#", '"', "msg", "domain"))


def kept_as_comments(before, after):
    """Whether AFTER is BEFORE with each line that is no PO turned into a "# Line: N" comment of its
    entry (lines a save cannot write back as they were, and keeps as comments)."""
    stray = [ln for ln in before.splitlines(keepends=True) if not is_po_line(ln)]
    if not stray:
        return False
    rest = [ln for ln in before.splitlines(keepends=True) if is_po_line(ln)]
    kept, others = [], []
    for ln in after.splitlines(keepends=True):
        m = re.match(r"^# Line: \d+  (.*)$", ln.rstrip("\r\n"))
        (kept if m and m.group(1) in [s.strip() for s in stray] else others).append(ln)
    return others == rest and len(kept) == len(stray)


def unified(before, after, label):
    import difflib
    return "".join(difflib.unified_diff(before.splitlines(keepends=True), after.splitlines(keepends=True),
                                        "before/" + label, "after/" + label, n=2))


def compare(before_path, after_path, edited_row):
    name = os.path.basename(before_path)
    with open(before_path, encoding="utf-8", newline="") as f:
        before = f.read()
    with open(after_path, encoding="utf-8", newline="") as f:
        after = f.read()
    b_items, a_items = split_entries(before), split_entries(after)
    problems = []
    if len(b_items) != len(a_items):
        problems.append("the file's entries and blank lines changed in number (%d -> %d)" % (len(b_items), len(a_items)))
        problems.append(unified(before, after, name))
        return problems
    header = next((i for i, item in enumerate(b_items) if is_entry(item)), None)
    edited = entry_rows(b_items).get(edited_row) if edited_row else None
    for i, (b, a) in enumerate(zip(b_items, a_items)):
        if i == header:
            problems += compare_header(b, a, name)
            # The header's line breaks and its last line's break are the file's too.
            if b.endswith("\r\n") != a.endswith("\r\n"):
                problems.append("the header's line breaks changed")
        elif i == edited:
            problems += check_edit(b, a)
        elif b != a and not kept_as_comments(b, a):
            problems.append(unified(b, a, name))
    if edited_row and edited is None:
        problems.append("no message in row %d" % edited_row)
    return problems


def make_corpus(out, limit, sources):
    os.makedirs(out, exist_ok=True)
    made = []
    for source in sources:
        paths = sorted(glob.glob(os.path.join(source, "*.po")) + glob.glob(os.path.join(source, "*.pot"))) \
            if os.path.isdir(source) else sorted(glob.glob(source))
        for path in paths:
            target = os.path.join(out, os.path.basename(path))
            if os.path.exists(target):
                continue
            shutil.copy(path, target)
            made.append(target)
    taken = 0
    for n, domain in enumerate(DOMAINS):
        if taken >= limit:
            break
        found = sorted(glob.glob("/usr/share/locale/*/LC_MESSAGES/%s.mo" % domain))
        if not found:
            continue
        by_language = {p.split("/")[4]: p for p in found}
        order = LANGUAGES[n % len(LANGUAGES):] + LANGUAGES[:n % len(LANGUAGES)]
        language = next((lang for lang in order if lang in by_language), sorted(by_language)[0])
        target = os.path.join(out, "%s.%s.po" % (domain, language))
        done = subprocess.run(["msgunfmt", "-o", target, by_language[language]], capture_output=True)
        if done.returncode != 0:
            continue
        with open(target, "rb") as f:
            head = f.read(4096)
        if b"charset=UTF-8" not in head:
            os.remove(target)  # a save writes UTF-8: another charset changes every byte
            continue
        made.append(target)
        taken += 1
    for path in made:
        with open(path, encoding="utf-8", newline="") as f:
            items = split_entries(f.read())
        rows = entry_rows(items)
        # The message typed into: the first live one with a translator comment, else the first.
        live = [r for r in sorted(rows) if not is_obsolete(items[rows[r]])]
        commented = [r for r in live
                     if any(ln.startswith("# ") or ln.strip() == "#" for ln in items[rows[r]].splitlines())]
        edit = (commented or live or [0])[0]
        count = len(rows)
        print("%s %d %d" % (path, count, edit))


def main():
    if sys.argv[1] == "corpus":
        make_corpus(sys.argv[2], int(sys.argv[3]), sys.argv[4:])
        return 0
    problems = compare(sys.argv[2], sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else 0)
    for p in problems:
        print(p.rstrip("\n"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
