// What the other windows ask of the main window and tell it, so that none of them reaches into its
// widgets. Each does nothing (or gives an empty value) while there is no main window.
#pragma once
#include <QFont>
#include <QString>

// The grid's current row, and that row's text in column Col.
int Main_Grid_Row();
QString Main_Current_Cell(int Col);
// The translation editor's text as shown.
QString Main_Translation_Text();
// The fonts of the source and translation editors.
QFont Main_Source_Font();
QFont Main_Translation_Font();
// Translation form Tab (counted from 0) is shown again once the entry was redrawn, which shows the
// first; nothing for a form the entry lacks.
void Main_Show_Plural_Tab(qint64 Tab);
// The find box shows Text.
void Main_Set_Find_Text(const QString &Text);
