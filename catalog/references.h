// Source references of an entry ("#:" lines of "file:line" items): splitting them, parsing one, and
// finding the referenced source file on disk.
#pragma once
#include "catalog/po_list.h"

#include <QString>
#include <QStringList>

// Splits Ref at its last ":": Line := the first run of "-" and digits after it (0 when none), File :=
// the text before it. A reference without ":" leaves Loc as it was.
void Parse_Reference(TFileLocation &Loc, const QString &Ref);
// Loc := empty, then the entry's first stored reference line parsed as a whole.
void First_Reference(const TPoEntry &Entry, TFileLocation &Loc);
// Some stored reference line contains Text (case-sensitive).
bool Has_Reference(const TPoEntry &Entry, const QString &Text);
// Appends the single references of all the entry's lines to Refs. File names with blanks stay whole.
void Split_References(const TPoEntry &Entry, QStringList &Refs);
// The file part of one reference; a drive letter ("C:\...") is not taken for the line separator.
QString Reference_File(const QString &Ref);
// The path of an existing file for the reference, or empty. A relative path is tried from the current
// folder, then from the catalog's folder (CatalogFile) and each folder above it, then with up to six
// "../" prefixes from the current folder.
QString Resolve_Reference_Path(const QString &Ref, const QString &CatalogFile);
