// The PO reader: a catalog file becomes text lines, the lines become entries (TPoList::Load,
// Load_From_File, Parse_Po_Lines, Add_Parsed_Entry, Check_Parsed_Entry in po_reader.cpp).
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

// Reads a file as text lines (decoded as text_decoding.h says; a byte-order mark at the start is not
// part of the text, a second one is; a line break at the very end adds no empty line). False with a message when the file
// cannot be read or is no text; Lines is then left as it was. Encoding, when given, receives the
// encoding that was used.
bool Read_Utf8_Lines(const QString &FileName, QStringList &Lines, QString *Error = nullptr,
                     QByteArray *Encoding = nullptr);

// Reads a file's bytes whole. False with a message naming the file when it cannot be read.
bool Read_File_Bytes(const QString &FileName, QByteArray &Bytes, QString *Error = nullptr);

// How much of a file's start is looked at to tell whether it is a catalog.
inline constexpr qsizetype Catalog_Sniff_Bytes = 64 * 1024;
// True when Bytes begin as a PO catalog does: after a byte-order mark, blank lines and comment
// lines, the first line names a message (msgid, msgctxt, a domain, or an obsolete message). Only the
// first Catalog_Sniff_Bytes are looked at.
bool Starts_As_Catalog(QByteArrayView Bytes);
// The same for the start of a file; False when it cannot be read.
bool File_Starts_As_Catalog(const QString &FileName);

class TPoList;

// The first line of the comments that stood after the last message of the file Catalog was read
// from (kept, and written back at its end); 0 when there were none.
qint64 End_Comments_Line(const TPoList &Catalog);

// Why FileName can not be read as a catalog's file although it is there: it is a folder, a pipe, a
// socket or a device, or it can not be looked at (a loop of symbolic links), in the system's words
// where it has them. Empty for a regular file, and for a name that leads to nothing yet (a new
// file is written there).
QString Not_A_Regular_File(const QString &FileName);

// Flags of a "#," line: every comma ends an item, items are trimmed, the last one is added only
// when it is not empty.
QStringList Split_At_Commas(const QString &Text);

// Loads of more than this many lines are announced through the progress handler.
inline constexpr qsizetype Large_File_Lines = 50000;

// The main window shows long loads in its status bar; the catalog only calls this hook (an empty
// text clears it). Without a handler nothing is shown.
using TProgress_Text_Handler = std::function<void(const QString &Text)>;
void Set_Progress_Text_Handler(TProgress_Text_Handler Handler);
// Shows Text through the progress handler (an empty text clears it); nothing without a handler, and
// nothing for a load on a thread other than the interface's.
void Show_Progress_Text(const QString &Text);
