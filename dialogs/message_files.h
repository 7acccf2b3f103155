// The target files of the dialogs that copy messages out of the open catalog: the name proposed
// beside the catalog, and whether a name is the catalog's own file.
#pragma once
#include <QString>

// The catalog's folder and base name + Suffix + its extension ("de.po", "_Messages" gives
// "de_Messages.po" in the same folder); an unnamed catalog gives the bare suffix.
QString Default_Message_File(const QString &Catalog_File, const QString &Suffix);
// True when both names lead to the same file (links and relative parts resolved); false when
// either is empty.
bool Is_Same_File(const QString &A, const QString &B);
