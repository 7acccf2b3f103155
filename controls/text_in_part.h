// A message too long to edit in place: an editor shows its beginning, read-only, and the window
// says why. One rule for every window that shows a message's text in an editor.
#pragma once
#include <QString>

class QLabel;
class QWidget;
class TZelRichEdit;

// A text longer than this is no longer edited in place: an editor lays out and marks every line of
// it, and a text of this size is read, not typed into.
inline constexpr qsizetype Editable_Size = 128 * 1024;
// What such a text shows of its beginning, at most.
inline constexpr qsizetype Part_Shown_Size = 32 * 1024;
inline constexpr qsizetype Part_Shown_Lines = 1000;

// The beginning of Text shown in place of a text too long to edit: whole lines where it has lines.
QString Beginning_Of(const QString &Text);
// Shows a message's display text in an editor. A text too long to edit in place shows its
// beginning, and the editor stays read-only until it shows another text.
void Show_Editor_Text(TZelRichEdit *Editor, const QString &Text);
// True while the editor shows only the beginning of its message.
bool Shown_In_Part(const TZelRichEdit *Editor);
// Why a message shows in part, and how to edit it.
QString Part_Shown_Note();
// The note a window shows above its panes while one of them shows a message in part: hidden until
// then, in the colour of the main window's check messages.
QLabel *Make_Part_Shown_Note(QWidget *Parent);
