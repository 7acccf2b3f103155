// What the main window does in the events of its message grid and of the suggestion grid: leaving
// and selecting rows, painting cells by entry state, comment tips, bookmarks and selection marks by
// mouse, dragging a cell onto a translation, the go-to double-click, zooming.
#pragma once
#include "catalog/po_list.h"
#include "controls/zel_grid.h"

#include <QString>

class Tfrm_main;
class TZelRichEdit;

void gSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
void gDrawCell(QObject *Sender, int ACol, int ARow, const QRect &Rect, zelGrid::TGridDrawState State);
void gMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
void gMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
void gMouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
void gDblClick(QObject *Sender);
void gDragOver(QObject *Sender, QObject *Source, int X, int Y, zelGrid::TDragState State, bool &Accept);
void gDragDrop(QObject *Sender, QObject *Source, int X, int Y);
// Ctrl or Alt with the wheel zooms the grid's font between 6 and 18 points (either grid).
void gMouseWheelDown(QObject *Sender, Qt::KeyboardModifiers Shift, QPoint MousePos, bool &Handled);
void gMouseWheelUp(QObject *Sender, Qt::KeyboardModifiers Shift, QPoint MousePos, bool &Handled);

void g_SugDrawCell(QObject *Sender, int ACol, int ARow, const QRect &Rect, zelGrid::TGridDrawState State);
void g_SugDblClick(QObject *Sender);
void g_SugMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
void g_SugKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

// The translation with a suggestion put in at the caret: the trimmed text before the caret, a blank,
// the suggestion, a blank and the trimmed text after it, trimmed as a whole. New_Caret is the place
// right after the suggestion.
QString Insert_Suggestion(const QString &Text, int Caret, const QString &Suggestion, int &New_Caret);
// The suggestion of g_Sug's current row (column 1).
QString Current_Suggestion();

// The text a tip shows for the source notes of an entry: its extracted comments, each followed by
// CR LF, or the context written inside the msgid after "_:" up to the first "\n" escape, with a CR.
QString Source_Note_Text(const TPoEntry &Entry);

// Hooks the handlers above to the two grids (replacing the plain row selection set at creation).
void Connect_Grid_Events(Tfrm_main *Form);
