// Values of the options dialog that need no window.
#pragma once
#include <QByteArray>
#include <QString>

namespace uOptions_Values {
// The parameter preset for an editor program: "+%line %file" for vim, Emacs and Gedit, "%file -n%line"
// for Notepad++, "%file" for any other (letter case ignored).
QString Editor_Params_For(const QString &Path);
// The translation-memory path as stored: relative to the program folder when inside it, with "/".
QString Stored_TM_Path(const QString &Path);
// The stored path shown in full, resolved against the program folder.
QString Shown_TM_Path(const QString &Stored);
// The first of the ISO 639-1 codes of a language list entry.
QString First_Code(const QString &Codes);
}  // namespace uOptions_Values

// The built-in picture of a catalog type's icon file ("pot.svg", "po.svg", "mo.svg"), as shipped in
// the icons folder; empty for any other name.
QByteArray Catalog_Type_Icon(const QString &File_Name);
