// Showing the current entry in the main window's editors and side panes: source, translation with
// one tab per plural form, references, comments, attributes, check messages and the fuzzy label,
// with the colour marks on tokens, blanks and punctuation, and the editors' view switches.
#pragma once
#include "catalog/po_list.h"
#include "controls/text_in_part.h"
#include "controls/win_colors.h"
#include "mainwindow/main_procs.h"

#include <QString>

class TZelRichEdit;

// Colours of the marks and panes.
namespace Entry_Colors {
inline constexpr Graphics::TColor Token_Text = 0xFF0000;
inline constexpr Graphics::TColor Token_Back = 0xFFFFFF;
inline constexpr Graphics::TColor Blank_Back = 0x88FFFF;
inline constexpr Graphics::TColor Punctuation_Back = 0xDDFFA4;
inline constexpr Graphics::TColor Context_Prefix_Back = 0xD6D6D6;
inline constexpr Graphics::TColor Reference_Text = 0xFF0000;
inline constexpr Graphics::TColor Navy_Text = 0x800000;
inline constexpr Graphics::TColor Separator_Text = 0x808080;
inline constexpr Graphics::TColor Error_Back = 0xE2E3FE;
inline constexpr Graphics::TColor Warning_Back = 0xFFDDEE;
inline constexpr Graphics::TColor Fuzzy_Text = 0xFF0000;
inline constexpr Graphics::TColor Fuzzy_Shadow = 0xF0CAA6;
inline constexpr Graphics::TColor Ready_Text = 0xC0C0C0;
inline constexpr Graphics::TColor Ready_Shadow = 0xFFFFFF;
}

// A copy of entry Index, or a zeroed record without a catalog or for an index out of range.
void Get_Entry(TPoEntry &Entry, qint64 Index);
// True when the entry has a plural source (its msgid_plural is not blank).
bool Has_Msgid_Plural(const TPoEntry &Entry);
// The display text of a message, as every editor shows and stores it.
QString Editor_Text(const TPoMessage &Msg);
// Shows a message in an editor as Show_Editor_Text does, converting only the beginning of a message
// too long to edit in place (what the editor shows of it).
void Show_Message_Text(TZelRichEdit *Editor, const TPoMessage &Msg);

// An editor shown in part whose text was changed (by a command, not by typing: it is read-only)
// shows its beginning again; true when it did.
bool Undo_Change_Of_Part(TZelRichEdit *Editor);

// Shows translation form N of the entry the editors show (Editor_Entry); a form the entry does not have
// yet shows empty. Leaves Updating_Editors set.
void Show_Plural_Translation(qint64 N);
// Fills the check-messages box and sizes the translation editor around it.
void Show_Entry_Errors(const TPoEntry &Entry);
// After a change of entry Index's review marks: the panes that show its marks, its flags and its
// checks. The editors keep their text, caret, selection, plural tab and undo steps.
void Show_Entry_Marks(qint64 Index);

// Removes every pair of double quotes, then turns \" into " and \\ into \ (other escapes stay).
QString Unescape_Po_Text(const QString &S);

void Highlight_Tokens_And_Spaces(TZelRichEdit *Editor);
void Highlight_Punctuation(TZelRichEdit *Editor);
// Marks the punctuation that differs between the source and the translation, position by position.
void Highlight_Punctuation_Differences(TZelRichEdit *Source, TZelRichEdit *Translation);

void Set_Editor_BiDi(TZelRichEdit *Editor, bool RightToLeft);
void Set_Editor_Word_Wrap(TZelRichEdit *Editor, bool Wrap);
void Set_Editor_View_Options(TZelRichEdit *Editor, bool WordWrap, bool HighlightTags, bool HighlightPunctuation);
// Repaints the grid and gives the editors the open catalog's direction.
void Apply_Catalog_Direction();
// Status panel 1 := " Line l, Col c" of the editor's caret.
void Show_Caret_Position(TZelRichEdit *Editor);
