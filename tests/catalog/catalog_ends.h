// The ways a catalog file ends after its last message: sound ends (comments, blank lines, no final
// line break, CRLF), which every reader takes whole and every rewrite keeps, and cut ends (inside a
// string, after a keyword line, after a keyword without its string, between plural forms), which
// name the line where the file stops reading as a catalog.
#pragma once
#include <QByteArray>
#include <QList>

namespace Catalog_Ends {

// A Polish catalog of three plural forms and one message; the end follows from line 10.
inline const QByteArray Head = "msgid \"\"\nmsgstr \"\"\n\"Language: pl\\n\"\n"
                               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                               "\"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
                               "n%100>=20) ? 1 : 2);\\n\"\n\nmsgid \"Open\"\nmsgstr \"Otw\xc3\xb3rz\"\n\n";

struct TEnd {
    const char *Name;
    QByteArray Text;   // the whole file
    qint64 Line;       // where it stops reading as a catalog (from 1); 0 for a sound end
    QByteArray Kept;   // what a rewrite keeps of it (a sound end's last lines, a cut line in its comment); empty when none
    bool Msgfmt = true;  // msgfmt takes it too: a previous msgid with no message after it is ours only
    // Line names a line no keyword starts after whole messages: no cut, a save keeps it as a comment.
    bool Whole_Messages = false;
    // The file is cut short at Line (its last message is cut): a save over it is refused.
    bool Cut_Short() const { return Line > 0 && !Whole_Messages; }
    bool Crlf() const { return Text.contains("\r\n"); }
    bool Final_Break() const { return Text.endsWith('\n'); }
};

inline QByteArray Crlf(QByteArray Text) { return Text.replace("\n", "\r\n"); }

inline QList<TEnd> Sound()
{
    const QByteArray Plural = "msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d plik\"\n"
                              "msgstr[1] \"%d pliki\"\nmsgstr[2] \"%d plik\xc3\xb3w\"\n";
    const QByteArray Mixed = "# b note\n#. extracted\n# a note\n#, fuzzy\n#: x.c:1";
    const QByteArray Spaced = "# first\n\n#. second\n\n\n#~| msgid \"Older\"\n#: third.c:3";
    return {
        {"a commented-out message", Head + "# msgid \"Gone\"\n# msgstr \"Weg\"\n", 0, "# msgstr \"Weg\""},
        {"a closing note after a blank line", Head + "\n# End of the catalog.\n", 0, "# End of the catalog."},
        {"the extracted and reference lines of a removed message", Head + "#. Shown in the menu\n#: src/menu.c:12\n",
         0, "#: src/menu.c:12"},
        {"an obsolete message, then a note", Head + "#~ msgid \"Gone\"\n#~ msgstr \"Weg\"\n\n# last note\n", 0,
         "# last note"},
        {"a whole plural, then a note", Head + Plural + "\n# last note\n", 0, "# last note"},
        {"blank lines", Head + "\n\n\n", 0, {}},
        {"a note without a final line break", Head + "# End.", 0, "# End."},
        {"CRLF line ends", Crlf(Head + "# msgid \"Gone\"\n# msgstr \"Weg\"\n"), 0, "# msgstr \"Weg\""},
        // Kept whole below: the lines come back in their order and spelling, not sorted by kind.
        {"comments of mixed kinds out of order", Head + Mixed + "\n", 0, Mixed},
        {"a previous msgid of an obsolete message", Head + "#~| msgid \"Older\"\n", 0, "#~| msgid \"Older\"", false},
        {"a previous msgid, then a flag", Head + "#| msgid \"Older\"\n#, fuzzy\n", 0, "#| msgid \"Older\"\n#, fuzzy", false},
        {"comments with blank lines between", Head + Spaced + "\n\n", 0, Spaced, false},
        {"CRLF, comments of mixed kinds", Crlf(Head + Mixed + "\n"), 0, Crlf(Mixed)},
        // A string under a previous msgid continues it: kept as the file had it.
        {"a previous msgid with a string below it", Head + "#| msgid \"Older\"\n\"text\"\n# last note\n", 0,
         "#| msgid \"Older\"\n\"text\"\n# last note", false},
    };
}

inline QList<TEnd> Cut()
{
    const QByteArray Plural = "msgid \"%d file\"\nmsgid_plural \"%d files\"\n";
    return {
        {"inside a string", Head + "msgid \"Close\"\nmsgstr \"Zamkn", 11, {}},
        {"after a msgid line", Head + "msgid \"Zzz\"\n", 10, {}},
        {"after a msgid line without its line break", Head + "msgid \"Zzz\"", 10, {}},
        {"after a msgid's continuation line", Head + "msgid \"\"\n\"Zzz\"\n", 10, {}},
        {"after a context", Head + "msgctxt \"menu\"\n", 10, {}},
        {"after a msgid_plural line", Head + Plural, 10, {}},
        {"between forms, after the first", Head + Plural + "msgstr[0] \"%d plik\"\n", 12, {}},
        {"between forms, one short of the header's count",
         Head + Plural + "msgstr[0] \"%d plik\"\nmsgstr[1] \"%d pliki\"\n", 13, {}},
        {"an obsolete message after its msgid", Head + "#~ msgid \"Gone\"\n", 10, {}},
        {"a line no keyword starts", Head + "msgid \"Close\"\nmsgstr \"Zamknij\"\nokno\n", 12, {}, true, true},
        {"CRLF, after a msgid line", Crlf(Head + "msgid \"Zzz\"\n"), 10, {}},
        {"after a msgstr keyword without its string", Head + "msgid \"Zzz\"\nmsgstr\n", 11, {}},
        {"after a msgstr keyword, no line break", Head + "msgid \"Zzz\"\nmsgstr", 11, {}},
        {"after a msgstr[0] keyword without its string", Head + Plural + "msgstr[0]\n", 12, {}},
        {"after the last form's keyword without its string",
         Head + Plural + "msgstr[0] \"%d plik\"\nmsgstr[1] \"%d pliki\"\nmsgstr[2]", 14, {}},
        {"CRLF, after a msgstr keyword", Crlf(Head + "msgid \"Zzz\"\nmsgstr\n"), 11, {}},
        // Cut inside the first form's keyword: the message has no translation line.
        {"inside the first form's keyword", Head + Plural + "msgstr[", 10, {}},
        {"inside the first form's number", Head + Plural + "msgstr[0", 10, {}},
        {"inside a later form's number", Head + Plural + "msgstr[0] \"%d plik\"\nmsgstr[1", 13, {}},
        {"inside the msgstr keyword", Head + "msgid \"Zzz\"\nmsgs", 10, {}},
        {"inside the next message's first keyword, after its comments", Head + "#. Shown in the menu\nmsgct", 11, {}},
        {"inside a keyword after a whole message", Head + "msgid \"Zzz\"\nmsgstr \"Z\"\nmsgi\n", 12, {}},
        {"inside an obsolete message's keyword", Head + "#~ msgid \"Gone\"\n#~ msgstr \"Weg\"\n\n#~ ms", 13, {}},
    };
}

}  // namespace Catalog_Ends
