// Turning what the user does in the main window into catalog changes: typing a translation (in the
// editor or the grid), comments, review marks, copying the source, plural forms, the token menu,
// joins and segment moves.
#pragma once
#include "catalog/po_list.h"
#include "mainwindow/main_procs.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class TZelRichEdit;
class Tfrm_main;

// Stores the display text Text as translation form PluralIndex of entry Index (the msgstr of an
// entry without plural source), wrapped for the file. Clears the fuzzy mark, or gives back the one
// an earlier edit took off when the translation is again what it stood on; does not mark the
// catalog modified. Nothing for an obsolete entry, nor for a text stored as it stands already
// (false then).
bool Set_Translation(qint64 Index, qint64 PluralIndex, const QString &Text);
// The translation editor's text into the entry it shows (its Tag) and the catalog marked modified.
// A change of a message the editor shows in part is refused instead: the editor shows its
// beginning again, the user is told why, and the answer is false.
bool Store_Translation_Text();
// A text typed in the grid's in-place editor: translation form 0 of entry Index.
void Set_Translation_From_Grid(qint64 Index, const QString &Text);

void Store_Editor_Comment();
// The text becomes the entry's translator comment lines: line breaks become blanks (a line ended
// by the \n escape keeps it), wrapped at 78.
void Set_Entry_Comment(qint64 Index, const QString &Text);

void Toggle_Fuzzy();
void Toggle_Approved();
void Toggle_Rejected();
// Each acts only on a live, translated entry; setting one mark clears the marks it excludes.
void Set_Entry_Fuzzy(qint64 Index, bool Value);
void Set_Entry_Approved(qint64 Index, bool Value);
void Set_Entry_Rejected(qint64 Index, bool Value);
void Refresh_After_Review(qint64 Index);

void Copy_Source_To_Translation(bool From_Grid_Popup = false);
void Copy_All_To_Translations();
// Removes the shown plural form when it lies beyond the header's count (after OK).
void Remove_Translation();
// Adds one translation form to the current entry; beyond the header's count the plural action
// dialog decides.
void Add_Plural_Form();

// Format tokens of Text for menu captions ("&" doubled).
void Format_Tokens_For_Menu(const QString &Text, QStringList &Tokens);
// Replaces the token items of Popup (those whose "Hint" property is "|") by the tokens of Text and
// opens it at the editor's caret; nothing opens when Text has no token.
void Show_Token_Menu(const QString &Text, TZelRichEdit *Editor, QMenu *Popup,
                     const std::function<void(QAction *)> &OnClick);

void Join_With_Previous();
void Join_With_Next();
void Split_Segment(qint64 Index, qint64 Position);
void Join_Segment_With_Next(qint64 Index, qint64 Position);
void Join_Segment_With_Previous(qint64 Index, qint64 Position);

// Before a command reads or replaces the catalog: every editor holding text not yet stored settles
// it (text typed in the message editor and not applied is asked about, so that Apply puts it in
// the file). False for Cancel: the command does not go ahead.
bool Settle_Editors();

// Makes entry Index current again and shows it after a change made around the editors (a refill
// forgets the current entry), so no editor holds text that no longer belongs to it.
void Reshow_Entry(qint64 Index);
// Reshow_Entry (Current_Index).
void Reshow_Current_Entry();

// Hooks the editors, the plural tabs, the grid's in-place edit and the fuzzy label to the editing
// routines above. Safe to call more than once.
void Connect_Entry_Editing(Tfrm_main *Form);
