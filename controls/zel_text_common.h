// Text and caret operations shared by the memo (QPlainTextEdit) and the rich edit (QTextEdit).
// Positions are document positions: a line break counts as one character.
#pragma once
#include "controls/zel_general.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ZelGeneral {

// The document text with line breaks as the document holds them (U+2029).
inline QString Raw_Text(const QTextDocument *Document)
{
    return Document->toRawText();
}

// A text with CR LF, LF or CR breaks in the document's own form.
inline QString To_Raw_Text(const QString &Text)
{
    QString Result = Unify_Line_Breaks(Text);
    Result.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    return Result;
}

inline QString From_Raw_Text(const QString &Raw)
{
    QString Result = Raw;
    Result.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
    Result.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return Result;
}

template <class TEdit>
int Edit_Length(const TEdit *Edit)
{
    return int(Raw_Text(Edit->document()).size());
}

// Replaces only the part that differs, joined to the edit that caused it, so one undo takes back
// both the keystroke and its filtering.
template <class TEdit>
void Replace_Text_Joined(TEdit *Edit, const QString &New_Text)
{
    const QString Old = Raw_Text(Edit->document());
    const QString New = To_Raw_Text(New_Text);
    int Prefix = 0;
    const int Max_Prefix = int(qMin(Old.size(), New.size()));
    while (Prefix < Max_Prefix && Old[Prefix] == New[Prefix])
        ++Prefix;
    int Suffix = 0;
    while (Suffix < Max_Prefix - Prefix && Old[Old.size() - 1 - Suffix] == New[New.size() - 1 - Suffix])
        ++Suffix;
    QTextCursor Cursor(Edit->document());
    Cursor.joinPreviousEditBlock();
    Cursor.setPosition(Prefix);
    Cursor.setPosition(int(Old.size()) - Suffix, QTextCursor::KeepAnchor);
    Cursor.insertText(New.mid(Prefix, New.size() - Prefix - Suffix));
    Cursor.endEditBlock();
}

template <class TEdit>
int Edit_Sel_Start(const TEdit *Edit)
{
    return Edit->textCursor().selectionStart();
}

template <class TEdit>
void Edit_Set_Sel_Start(TEdit *Edit, int Value)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(qBound(0, Value, Edit_Length(Edit)));
    Edit->setTextCursor(Cursor);
}

template <class TEdit>
int Edit_Sel_Length(const TEdit *Edit)
{
    const QTextCursor Cursor = Edit->textCursor();
    return Cursor.selectionEnd() - Cursor.selectionStart();
}

template <class TEdit>
void Edit_Set_Sel_Length(TEdit *Edit, int Value)
{
    QTextCursor Cursor = Edit->textCursor();
    const int Start = Cursor.selectionStart();
    Cursor.setPosition(Start);
    Cursor.setPosition(qBound(Start, Start + Value, Edit_Length(Edit)), QTextCursor::KeepAnchor);
    Edit->setTextCursor(Cursor);
}

template <class TEdit>
QString Edit_Sel_Text(const TEdit *Edit)
{
    return From_Raw_Text(Edit->textCursor().selectedText());
}

template <class TEdit>
void Edit_Set_Sel_Text(TEdit *Edit, const QString &Text)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.insertText(To_Raw_Text(Text));
    Edit->setTextCursor(Cursor);
}

template <class TEdit>
int Edit_Cur_Line(const TEdit *Edit)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(Cursor.selectionStart());
    return Cursor.blockNumber();
}

template <class TEdit>
int Edit_Cur_Col(const TEdit *Edit)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(Cursor.selectionStart());
    return Cursor.position() - Cursor.block().position();
}

// Scrolls by the distance to the line, then puts the caret at its start.
template <class TEdit>
void Edit_Set_Cur_Line(TEdit *Edit, int Line, int Line_Step)
{
    const int Target = qBound(0, Line, Edit->document()->blockCount() - 1);
    QScrollBar *Bar = Edit->verticalScrollBar();
    Bar->setValue(Bar->value() + (Target - Edit_Cur_Line(Edit)) * Line_Step);
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(Edit->document()->findBlockByNumber(Target).position());
    Edit->setTextCursor(Cursor);
}

template <class TEdit>
void Edit_Set_Cur_Col(TEdit *Edit, int Col)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(Cursor.selectionStart());
    const QTextBlock Block = Cursor.block();
    Cursor.setPosition(Block.position() + qBound(0, Col, Block.length() - 1));
    Edit->setTextCursor(Cursor);
}

}  // namespace ZelGeneral
