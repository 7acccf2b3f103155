// The main window's pop-up menus (the editors', the plural tabs', the grid editor's segment menu and
// the grid's own commands) and the font commands of the grid and the editors.
#pragma once
#include "controls/charsets.h"

#include <QString>

class QAction;
class TZelRichEdit;
class Tfrm_main;

// Connects the pop-up menus' items and openings. Safe to call again.
void Connect_Popup_Menus(Tfrm_main *Form);

// The editors' pop-up opening on Editor (txtMsgId or txtMsgStr): item states and the tag items.
void Prepare_Editor_Popup(TZelRichEdit *Editor);
// The editor the editors' pop-up last opened on (null when none).
TZelRichEdit *Editor_Popup_Component();
// The plural tabs' pop-up opening on tab Tab (from 0): that tab becomes current and "Remove This
// Translation" shows when the tab lies beyond the catalog's plural count.
void Prepare_Header_Popup(int Tab);
// A token item of "Insert tag" (or of the Ctrl+I token menu): its text goes into the translation at
// the caret, which then stands after it.
void Insert_Tag_Token(QAction *Item);

// The grid pop-up opening at the grid point X, Y: item states for the row there, which becomes the
// current row when a single row is selected (several selected rows leave only Copy enabled), and
// the bookmark items made anew.
void Prepare_Grid_Popup(int X, int Y);
// "Clear All Bookmarks": asks first; Yes clears every slot and repaints the grid.
void Clear_All_Bookmarks_Command();
// The grid pop-up's "Locate in external editor": the catalog file at the current entry's line.
void Locate_In_Editor();

// The sample of the grid font dialog: the cell trimmed and cut to 30 characters, " ..." added when it
// had 30 or more.
QString Grid_Font_Sample(const QString &Cell);
// The font commands of the grid and of the editor that has the focus.
void Grid_Font_Command();
void Editor_Font_Command();
// The fonts of the grid and of the two editors (the options dialog calls these too). The editors keep
// their text, and the message editor's boxes take the same font.
void Apply_Grid_Font(const TChosen_Font &Font);
void Apply_MsgId_Font(const TChosen_Font &Font);
void Apply_MsgStr_Font(const TChosen_Font &Font);
// The font dialog's apply callbacks.
void Grid_Font_Apply(const TChosen_Font &Font);
void MsgId_Font_Apply(const TChosen_Font &Font);
void MsgStr_Font_Apply(const TChosen_Font &Font);
