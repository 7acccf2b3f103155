// The reader of localization files (langs/*.local): an sml dialect with a base column, "(*" comment
// blocks, the "~" cut, quoted values and joined continuation lines, and the loader of Localization.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace uSML {
struct TNode {
    QString Name;
    QString Value;
    qint64 Line_Number = 0;  // 1-based line the node was read from
    qint64 Blank_Lines = 0;  // blank lines met among the children
    QList<TNode> Nodes;      // children in file order

    // The LAST direct child of that name (letter case ignored), or an empty node.
    TNode Child(const QString &Name) const;
    QString Child_Value(const QString &Name) const;
};

class TSML {
public:
    qint64 Comment_Pos = 0;  // column of the last "(*"
    bool In_Comment = false;
    QString FileName;
    TNode Root;     // after loading: the first top-level node itself
    QString Error;  // why the last load failed

    // Reads FileName into Root. A blank name does nothing (true); a missing or unreadable file
    // returns false with Error set and leaves Root as it was.
    bool Load();
    // Parses a text already read, as Load does after reading the file: lines end at CR LF, LF or
    // CR, and a line break at the very end starts no line.
    void Parse_Text(QStringView Text);
    // Parses lines already read.
    void Parse_Lines(const QStringList &Lines);

private:
    // One line of the text being parsed: where it starts and ends, and its 0-based number.
    struct TLine {
        qsizetype Start;
        qsizetype End;
        qint64 Number;
    };
    TLine Line_At(qsizetype Start, qint64 Number) const;
    TLine Next(const TLine &Line) const;
    bool Has(const TLine &Line) const { return Line.Start < text_.size(); }
    QStringView Text_Of(const TLine &Line) const { return text_.sliced(Line.Start, Line.End - Line.Start); }
    // Reads one level at Column into Parent (none: the lines are read by the same rules and
    // dropped); returns the first line it did not take.
    TLine Parse_Level(TLine Start, qsizetype Column, TNode *Parent);
    bool Comment_Line(QStringView Line);
    QStringView text_;         // the text being parsed, while it is
    bool later_top_ = false;  // a second top-level node was met: what follows at the top is dropped
};

// Reads a file as text: a byte-order mark decides, else strict UTF-8, else Windows-1252. False when
// the file cannot be read.
bool Read_Text(const QString &FileName, QString &Text);

// Reads a file as text lines: a byte-order mark decides, else strict UTF-8, else Windows-1252.
// False when the file cannot be read.
bool Read_Text_Lines(const QString &FileName, QStringList &Lines);

// Reads a .local file into the global Localization. A missing or unreadable file and a file without
// "localization" are reported and leave Localization as it was; without "translations" the header is
// loaded with no units and that is reported. True when the file was loaded with its units.
bool Load_Local_File(const QString &FileName);
}

using uSML::Load_Local_File;
