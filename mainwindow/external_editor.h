// The windows the main window hands the current catalog or entry to, and opening a file in the
// user's text editor at a line (foundation/ui/desktop.h).
#pragma once
#include "foundation/editor_launch.h"
#include "foundation/ui/desktop.h"

#include <QString>
#include <QStringList>

// The pretty-text window gets entry Index's source and translation; nothing for the header entry.
void Show_Pretty_Text(qint64 Index);
// The verification report, re-running msgfmt first when Reverify, on tab page Tab.
void Show_Verify_Results(bool Reverify, qint64 Tab);
// The file selection for an update: opens the chosen catalog and shows the update window.
// False when the selection was cancelled.
bool Update_And_Merge();
void Show_Merge(const QString &RefFile);
// After the save question: the new-catalog wizard; True when it created a catalog.
bool New_Catalog_Wizard();
void New_From_Source();
void Show_Import_Text();
