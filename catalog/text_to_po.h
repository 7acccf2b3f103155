// Catalogs made from plain text (every paragraph or sentence becomes an untranslated entry that
// remembers its line, the blank lines before it and whether it continues a paragraph), and the
// writer of imported text rows as a new PO file. TPoList::Import_Text, Convert_Text and
// Load_Text_File live here. Convert_Text announces more than Large_File_Lines lines in the main
// window's status bar (Show_Progress_Text) and clears the text afterwards. Load_Text_File reads the
// document the catalog's FileName names: a missing file changes nothing; an unreadable one gives
// false and a message, and the catalog stays as it was.
#pragma once
#include "catalog/po_list.h"

#include <QString>
#include <QStringList>

// True when the trimmed text is empty or ends with ".", ":", "?" or the Arabic question mark.
bool Is_Sentence_End(const QString &Text);
// Joins text lines into paragraphs: a line under 60 characters starts a new line, a longer one
// continues after a blank, and a line that ends a sentence ends its paragraph (CR LF).
QString Join_Text_Lines(const QStringList &Lines);
// The sentences of a text of 80 characters or more (a shorter text is one segment). Every later
// sentence starts with the blank that followed the previous one.
QStringList Split_Sentences(const QString &Text);

// Empties both texts and the four lists.
void Clear_Trans_Record(TBasicTransRecord &Rec);
// True when every text and list item of the row is blank.
bool Is_Empty_Trans_Record(const TBasicTransRecord &Rec);
// Writes every row that has a source as an entry of a new PO file PoFile (UTF-8 without byte-order
// mark, CR LF line ends, a fixed header naming SourceFile). A source that an earlier row has gets the
// context "duplicate :" + earlier row + "-" + this row (both counted from 1). False with a message
// when the file cannot be written; an existing file is then left as it was. False without a message
// when the program is to end meanwhile.
bool Text_To_Po(const TTransArray &Records, const QString &SourceFile, const QString &PoFile, QString *Error = nullptr);
