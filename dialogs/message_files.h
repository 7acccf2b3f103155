// The target files of the dialogs that copy messages out of the open catalog: the name proposed
// beside the catalog, and whether a name is the catalog's own file.
#pragma once
#include <QString>

// The catalog's folder and base name + Suffix + its extension ("de.po", "_Messages" gives
// "de_Messages.po" in the same folder); an unnamed catalog gives the bare suffix.
QString Default_Message_File(const QString &Catalog_File, const QString &Suffix);
// The file a typed name means: a relative name is taken from the catalog's folder, as the proposed
// name is; an absolute one, or any name for an unnamed catalog, as it stands.
QString Message_File_Path(const QString &Catalog_File, const QString &Typed);
// True when both names lead to the same file (links and relative parts resolved); false when
// either is empty.
bool Is_Same_File(const QString &A, const QString &B);
