// The update from a reference catalog: after a comparison, the reference catalog object becomes the
// updated catalog (the reference's messages and order, the base's translations, header and
// unpaired messages as the options say). No file is written here.
#pragma once
#include "catalog/po_list.h"

#include <QString>

// The result name proposed for a base file: its file name with ".mrg" before its extension
// ("/l10n/de.po" gives "de.mrg.po"; "x" gives "x.mrg").
QString Merge_Result_Name(const QString &Base_File);
// Where the result goes: the base file's folder and the file-name part of the typed name. Empty
// when the typed name has no file-name part.
QString Merge_Result_Path(const QString &Base_File, const QString &Typed);

// Builds the updated catalog inside Reference from the merge marks of a comparison with Base.
void Apply_Update(TPoList &Base, TPoList &Reference, const TPoUpdat_Option &Options);
