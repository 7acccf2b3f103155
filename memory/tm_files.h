// Helpers of the translation memory manager that need no window: the names a new memory may
// take, the delimited export of its pairs, and the source text shown when an item is removed.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// A memory name is used as a file name inside the memory folder: it must not be blank and must
// not reach outside that folder.
bool Valid_TM_Name(const QString &Name);

// Writes the rows (each a list of fields) as delimited text, UTF-8 with a byte-order mark and
// CR LF line ends: a field holding the delimiter, a double quote or a line break is enclosed in
// double quotes with its double quotes doubled. Written whole or not at all; False with a message.
bool Write_Delimited_Rows(const QString &FileName, const QList<QStringList> &Rows, QChar Delimiter,
                          QString *Error = nullptr);

// The source text as the removal question shows it: broken into lines of about Width characters
// at blanks, hyphens and tabs, cut to 200 characters followed by " ...", in double quotes.
QString Shown_Source(const QString &Text, int Width = 45);
