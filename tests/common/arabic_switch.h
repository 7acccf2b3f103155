// The hidden switch of the interface language that a double-click on the main window's tool bar
// makes, for tests that compare a window before and after it.
#pragma once

#include <QString>

namespace TestSupport {
// Switches a running main window to Arabic: the program's language list is put beside it, as it
// ships, so Qt's own Arabic texts load too; fails the calling test unless the layout turned.
void Switch_To_Arabic();
// Copies the gallery's catalog into Folder, writable, and gives its path.
QString Copy_Gallery_Catalog(const QString &Folder, const QString &Name);
}
