// The lines of the catalog source and result views: each line split into its keyword and its text,
// and, for the file on disk, the index of the catalog entry each line belongs to, numbered as the
// catalog reader numbers its entries (obsolete entries after the live ones).
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct TPo_View_Line {
    QString Keyword;
    QString Text;
};

// Any_Case: keywords match in any letter case and a tab also ends the first word (the file view).
TPo_View_Line Split_Po_View_Line(const QString &Line, bool Any_Case);
// The same for a line that is not a string of its own yet: only the parts kept are copied.
TPo_View_Line Split_Po_View_Line(QStringView Line, bool Any_Case);

// The entry index of every line; -1 for lines before the first entry. Blank lines, continuation
// lines and lines without a keyword carry the index of the entry before them. A file without a
// header entry numbers its first message 1, as the reader adds an empty header in front.
QList<qint64> Number_Source_Lines(const QList<TPo_View_Line> &Lines);
