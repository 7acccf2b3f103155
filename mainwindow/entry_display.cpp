// The entry display of the main window: Show_Entry and the panes it fills, the colour marks and the
// editors' direction, wrapping and caret position.
#include "mainwindow/entry_display.h"

#include "catalog/checks.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/references.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <optional>

using namespace Entry_Colors;

namespace {

// A single space; Highlight_Tokens_And_Spaces compares the text's first and last character with it
// to mark a leading or trailing blank.
const QString Blank = QStringLiteral(" ");

// One line of a side pane; a line without a colour takes the pane's text colour, one without a
// direction the pane's.
struct TPane_Line {
    QString Text;
    std::optional<Graphics::TColor> Color;
    std::optional<Qt::LayoutDirection> Direction;
};

// Lines written in the colour in force, which stays until the next colour is chosen.
class TPane_Writer {
public:
    // The colour stays in force for every later Add and Add_Source, and nothing resets it. In
    // Show_Attributes, for example, the Separator_Text set after the "Previous" block also colours
    // the "Domain:" heading that follows.
    void Set_Color(Graphics::TColor Value) { FColor = Value; }
    // The direction is left empty, so the line follows the pane's direction.
    void Add(const QString &Text) { Lines.append({Text, FColor, {}}); }
    // A line of the catalog's source language in a pane of the interface's words.
    void Add_Source(const QString &Text) { Lines.append({Text, FColor, Source_Direction()}); }
    // The lines in the order they were added; Fill_Pane reads them.
    QList<TPane_Line> Lines;

private:
    // Empty until the first Set_Color, so lines added before it carry no colour and take the
    // pane's.
    std::optional<Graphics::TColor> FColor;
};

// The characters a pane's lines take, each with its line break.
qsizetype Pane_Size(const QList<TPane_Line> &Lines)
{
    // One extra character per line counts its break. For example, the lines "ab" and "" give 3 + 1
    // = 4.
    qsizetype Size = 0;
    for (const TPane_Line &Line : Lines)
        Size += Line.Text.size() + 1;
    return Size;
}

// The lines of a pane too long to edit in place that it shows: its first ones, the last cut where
// the room ends (one line of megabytes, a context or a comment, laid out whole cost seconds, and as
// much again each time the pane was emptied).
QList<TPane_Line> Beginning_Lines(const QList<TPane_Line> &Lines)
{
    QList<TPane_Line> Shown;
    // The loop stops at whichever comes first: every line taken, Part_Shown_Lines lines, or
    // Part_Shown_Size characters (breaks included).
    for (qsizetype Size = 0; Shown.size() < Lines.size() && Shown.size() < Part_Shown_Lines && Size < Part_Shown_Size;) {
        TPane_Line Line = Lines[Shown.size()];
        // The line is cut to the room that is left, so only the last line taken can be short. With
        // a room of 100 and 90 already used, a 50-character line keeps 10; Size then becomes 101
        // and the loop ends.
        Line.Text.truncate(Part_Shown_Size - Size);
        Size += Line.Text.size() + 1;
        Shown.append(std::move(Line));
    }
    return Shown;
}

// Replaces the pane's text with the lines. When their size with breaks passes Editable_Size, only
// Beginning_Lines goes in, and the pane is marked as shown in part and locked.
void Fill_Pane(TZelRichEdit *Pane, const QList<TPane_Line> &All_Lines)
{
    Pane->Clear_Highlights();
    // Whether to show in part is decided on the size of all lines, before any cut.
    const bool Part = Pane_Size(All_Lines) > Editable_Size;
    const QList<TPane_Line> Lines = Part ? Beginning_Lines(All_Lines) : All_Lines;
    Show_Editor_Text(Pane, QString());
    if (Part) {
        Pane->Set_Part_Shown({true, QString()});
        Pane->SetLocked(true);
    }
    // Filling is no edit: an undo in the pane must stop at the text shown, never empty it.
    Pane->document()->setUndoRedoEnabled(false);
    QTextCursor Cursor(Pane->document());
    // One edit for all lines: the pane lays its text out and tells of the change once, not per line.
    Cursor.beginEditBlock();
    // Lines of one colour and direction go in as one text: an insert costs more than the line breaks
    // it holds.
    for (qsizetype i = 0; i < Lines.size();) {
        // End is the first line after the run of equal colour and direction. With colours A, A, B
        // the runs are [0,2) and [2,3).
        qsizetype End = i + 1;
        while (End < Lines.size() && Lines[End].Color == Lines[i].Color && Lines[End].Direction == Lines[i].Direction)
            ++End;
        QString Run;
        for (qsizetype k = i; k < End; ++k) {
            if (k > i)
                Run.append(QChar::ParagraphSeparator);
            Run.append(Lines[k].Text);
        }
        QTextCharFormat Format;
        if (Lines[i].Color)
            Format.setForeground(Graphics::fromTColor(*Lines[i].Color, Pane->palette()));
        // The lines of the run start a paragraph of their own, in their direction or the pane's.
        QTextBlockFormat Paragraph = Cursor.blockFormat();
        Paragraph.setLayoutDirection(Lines[i].Direction.value_or(Qt::LayoutDirectionAuto));
        // The first run takes over the document's existing empty block instead of adding one, so
        // the pane does not start with a blank line.
        if (i > 0)
            Cursor.insertBlock(Paragraph, Format);
        else
            Cursor.setBlockFormat(Paragraph);
        Cursor.insertText(Run, Format);
        i = End;
    }
    Cursor.endEditBlock();
    // Undo is turned back on so that edits made after the filling can be undone.
    Pane->document()->setUndoRedoEnabled(true);
    Pane->SetSelStart(0);
}

void Caret_To_Start(TZelRichEdit *Editor)
{
    // The caret goes to the text's start, and the view scrolls to it.
    Editor->SetSelStart(0);
    Editor->ensureCursorVisible();
}

// Without a catalog this is 0, so Fill_Tabs puts colons around every tab.
qint64 NPlurals() { return Po_List ? Header_NPlurals(*Po_List) : 0; }

void Fill_Tabs(qint64 Forms)
{
    QTabBar *Tabs = frm_main->tab_MsgStr;
    // The tab bar's signals stay silent while its tabs are removed and added again.
    const QSignalBlocker Quiet(Tabs);
    while (Tabs->count() > 0)
        Tabs->removeTab(0);
    const qint64 N = NPlurals();
    const QString Plural = Local_Text(QStringLiteral("Plural"));
    for (qint64 i = 0; i < Forms; ++i) {
        // Captions count from 1. With a header count N = 2 and Forms = 3, the tabs read Plural1,
        // Plural2 and :Plural3:.
        const QString Caption = Plural + QString::number(i + 1);
        // A form beyond the header's count is marked by colons.
        Tabs->addTab(i + 1 <= N ? Caption : u':' + Caption + u':');
    }
    // The tab chosen before is kept when it still exists; otherwise the first tab is chosen.
    Tabs->setCurrentIndex(Plural_Tab >= 0 && Plural_Tab < Forms ? int(Plural_Tab) : 0);
}

void Show_References(const TPoEntry &E)
{
    TPane_Writer W;
    // The reference pane starts with one empty line.
    W.Add(QString());
    QStringList Refs;
    Split_References(E, Refs);
    for (const QString &Ref : Refs) {
        // Blank references are skipped; each other reference is indented three spaces and
        // coloured.
        if (QelUtil::Is_Blank(Ref))
            continue;
        W.Set_Color(Reference_Text);
        W.Add(QStringLiteral("   ") + Ref);
    }
    Fill_Pane(frm_main->txtReference, W.Lines);
}

void Show_Comments(const TPoEntry &E)
{
    // No colour is set, so the translator comments take the pane's text colour.
    TPane_Writer W;
    for (const QString &Line : E.Comments)
        W.Add(Line);
    Fill_Pane(frm_main->txtComments, W.Lines);
}

void Show_Extracted(const TPoEntry &E)
{
    TPane_Writer W;
    for (const QString &Line : E.Extracted) {
        W.Set_Color(Navy_Text);
        W.Add(QStringLiteral("  ") + Line);
    }
    Fill_Pane(frm_main->txt_Comments_Auto, W.Lines);
}

void Show_Attributes(const TPoEntry &E)
{
    TPane_Writer W;
    if (!E.Extras->Previous.isEmpty()) {
        W.Add(Local_Text(QStringLiteral("Previous")) + u':');
        // The previous source is coloured only when the entry is untranslated or fuzzy; otherwise
        // it keeps the pane's colour.
        const bool Stale = !E.Translated || E.Fuzzy;
        for (const QString &Line : E.Extras->Previous) {
            if (Stale)
                W.Set_Color(Navy_Text);
            W.Add_Source(QStringLiteral("  ") + Line);
        }
        W.Set_Color(Separator_Text);
        W.Add(QString());
    }
    if (QelUtil::Not_Blank(E.Extras->Domain)) {
        W.Add(Local_Text(QStringLiteral("Domain")) + u':');
        W.Set_Color(Navy_Text);
        W.Add(QStringLiteral("  ") + uCommon::Remove_Quotes(E.Extras->Domain));
        W.Add(QString());
    }
    // A context is shown when its unquoted value is not blank or when it spans several lines.
    if (QelUtil::Not_Blank(Unquote_Po_String(E.Msgctxt->Value)) || !E.Msgctxt->Lines.isEmpty()) {
        W.Add(Local_Text(QStringLiteral("Context")) + u':');
        W.Set_Color(Navy_Text);
        // A multi-line context shows each of its lines; otherwise its single value is shown.
        const QStringList Parts = E.Msgctxt->Lines.isEmpty() ? QStringList{E.Msgctxt->Value} : E.Msgctxt->Lines;
        for (const QString &Part : Parts)
            W.Add_Source(QStringLiteral("  ") + uCommon::Remove_Quotes(Part));
        W.Add(QString());
    }
    // The heading depends on the flags' joined text, but each flag gets its own line.
    if (QelUtil::Not_Blank(Flags_Text(E))) {
        W.Add(Local_Text(QStringLiteral("Flags")) + u':');
        for (const QString &Flag : E.Flags)
            W.Add(QStringLiteral("  ") + Flag);
        W.Add(QString());
    }
    Fill_Pane(frm_main->txtFlag, W.Lines);
}

void Show_Fuzzy_Label(const TPoEntry &E)
{
    TZelLabel *L = frm_main->lbl_Trig_Fuzzy;
    if (E.Fuzzy) {
        L->SetCaption(Local_Text(QStringLiteral("Fuzzy")));
        L->SetFontColor(Fuzzy_Text);
        L->SetShadowColor(Fuzzy_Shadow);
    } else {
        L->SetCaption(Local_Text(QStringLiteral("Ready")));
        L->SetFontColor(Ready_Text);
        L->SetShadowColor(Ready_Shadow);
    }
}

void Set_Memo_Back(TZelMemo *Memo, Graphics::TColor Color)
{
    // Only the Base role changes; the box keeps that background until it is set again.
    QPalette P = Memo->palette();
    P.setColor(QPalette::Base, Graphics::fromTColor(Color, P));
    Memo->setPalette(P);
}

bool Has_Punctuation_Warning(const TPoEntry &E)
{
    // A punctuation warning is recognised by the substring "punc" in the warning text.
    return E.Error->Has_Warning && E.Error->Warning_Text.contains(QLatin1String("punc"));
}

}  // namespace

// Returns false when the editor is not shown in part, or when its text is already the beginning.
// Otherwise it puts the beginning back and lays its marks again.
bool Undo_Change_Of_Part(TZelRichEdit *Editor)
{
    if (!Shown_In_Part(Editor))
        return false;
    const QString Shown = Editor->Part_Shown().Beginning;
    if (Editor->Text() == Shown)
        return false;
    const bool Was_Updating = Updating_Editors;
    // Updating_Editors is raised for the restore and then set back to its earlier value, so a
    // caller that was already updating stays so.
    Updating_Editors = true;
    Editor->Clear_Highlights();
    Editor->SetText(Shown);
    Highlight_Tokens_And_Spaces(Editor);
    Updating_Editors = Was_Updating;
    return true;
}

void Get_Entry(TPoEntry &Entry, qint64 Index)
{
    // With no catalog, or a negative or too-large index, the caller gets a default-constructed
    // entry.
    if (!Po_List || Index < 0 || Index >= Po_List->Count()) {
        Entry = TPoEntry();
        return;
    }
    Entry = Po_List->Entry(Index);
}

bool Has_Msgid_Plural(const TPoEntry &Entry)
{
    // A plural source counts when its value is not blank or when it has continuation lines.
    return QelUtil::Not_Blank(Entry.Msgid_Plural->Value) || !Entry.Msgid_Plural->Lines.isEmpty();
}

QString Editor_Text(const TPoMessage &Msg) { return Message_Display_Text(Msg); }

void Show_Message_Text(TZelRichEdit *Editor, const TPoMessage &Msg)
{
    Show_Editor_Text(Editor, Message_Display_Beginning(Msg, Editable_Size));
}

QString Unescape_Po_Text(const QString &S)
{
    QString R = S;
    R.replace(QLatin1String("\"\""), QString());
    R.replace(QLatin1String("\\\""), QLatin1String("\""));
    R.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return R;
}

void Clear_Editors()
{
    // The flag is set before the check for the main form, and it stays set after return.
    Updating_Editors = true;
    if (!frm_main)
        return;
    // -1 means no entry is shown until Show_Entry sets the index.
    frm_main->Editor_Entry = -1;
    for (TZelRichEdit *Edit :
         {frm_main->txtMsgId, frm_main->txtMsgStr, frm_main->txtMsgId_Plural, frm_main->txtReference, frm_main->txtFlag,
          frm_main->txtComments, frm_main->txt_Comments_Auto}) {
        Edit->Clear_Highlights();
        Show_Editor_Text(Edit, QString());
    }
    frm_main->txtItemError->SetText(QString());
    {
        const QSignalBlocker Quiet(frm_main->tab_MsgStr);
        while (frm_main->tab_MsgStr->count() > 0)
            frm_main->tab_MsgStr->removeTab(0);
    }
    // The plural controls are hidden here; Show_Entry shows again only those the entry needs.
    frm_main->tab_MsgId->hide();
    frm_main->tab_MsgStr->hide();
    frm_main->txtMsgId_Plural->hide();
}

void Show_Entry(qint64 Index)
{
    Clear_Editors();
    // The editors are cleared before the range check, so an invalid index leaves them empty.
    if (!frm_main || !Po_List || Index < 0 || Index > Po_List->Count() - 1)
        return;
    frm_main->Editor_Entry = Index;
    TPoEntry E;
    Get_Entry(E, Index);
    // Translated is worked out afresh on the copy before the panes read it; Show_Attributes uses
    // it to colour the previous source.
    E.Translated = Is_Translated(E);
    const bool Plural_Source = Has_Msgid_Plural(E);
    // A plural source opens on the first tab, because Fill_Tabs chooses Plural_Tab.
    if (Plural_Source)
        Plural_Tab = 0;
    if (E.Edited)
        Refresh_Grid_Translation_Cell(Index);

    TZelRichEdit *Id = frm_main->txtMsgId;
    TZelRichEdit *Id_Plural = frm_main->txtMsgId_Plural;
    TZelRichEdit *Str = frm_main->txtMsgStr;
    // Both editors hold their updates while text and marks go in; End_Update releases them in
    // reverse order once every mark is laid.
    Id->Begin_Update();
    Str->Begin_Update();

    Show_Message_Text(Id, E.Msgid);
    Caret_To_Start(Id);
    if (!Plural_Source) {
        frm_main->tab_MsgId->hide();
        Id_Plural->hide();
        Id->show();
    } else {
        Show_Message_Text(Id_Plural, E.Msgid_Plural);
        Caret_To_Start(Id_Plural);
        const QSignalBlocker Quiet(frm_main->tab_MsgId);
        frm_main->tab_MsgId->setCurrentIndex(0);
        frm_main->tab_MsgId->show();
        Id->show();
    }
    Highlight_Tokens_And_Spaces(Id);
    Highlight_Tokens_And_Spaces(Id_Plural);

    if (E.Msgstr_Forms.isEmpty()) {
        frm_main->tab_MsgStr->hide();
        Show_Message_Text(Str, E.Msgstr);
    } else {
        // One tab for each form the header names, so that every form can be filled, and one for
        // each form the message holds beyond them.
        Fill_Tabs(E.Obsolete ? E.Msgstr_Forms.size() : std::max<qint64>(E.Msgstr_Forms.size(), NPlurals()));
        frm_main->tab_MsgStr->show();
        Show_Message_Text(Str, E.Msgstr_Forms.first());
    }
    Caret_To_Start(Str);
    Highlight_Tokens_And_Spaces(Str);

    // Punctuation differences are marked only when the entry's check warning is about punctuation.
    if (Has_Punctuation_Warning(E))
        Highlight_Punctuation_Differences(Id, Str);
    const QString Id_Text = Id->Text();
    // For a source starting with "_:", everything up to and including the first literal
    // backslash-n is shaded. In "_:menu\nOpen", At is 6, so the range 0 to 8 covers "_:menu\n".
    if (Id_Text.startsWith(QLatin1String("_:"))) {
        const qsizetype At = Id_Text.indexOf(QLatin1String("\\n"));
        if (At >= 0)
            Id->Highlight_Range(0, int(At + 2), Context_Prefix_Back);
    }
    Str->End_Update();
    Id->End_Update();

    // The side panes come after the editors, so that Show_Entry_Errors can see which editors are
    // shown in part.
    Show_References(E);
    Show_Comments(E);
    Show_Extracted(E);
    Show_Attributes(E);
    Show_Entry_Errors(E);
    Show_Fuzzy_Label(E);

    // The segments window is refreshed with the entry at Current_Index, and only when it has no
    // unapplied text.
    if (frm_HTML_Segments && frm_HTML_Segments->isVisible() && !frm_HTML_Segments->Has_Unapplied_Text() &&
        Current_Index >= 0 && Current_Index < Po_List->Count())
        frm_HTML_Segments->Show_Message_Segments(Po_List->Entry(Current_Index));
    if (frm_Pretty_Text && frm_Pretty_Text->isVisible())
        Show_Pretty_Text(Index);
}

void Show_Entry_Errors(const TPoEntry &Entry)
{
    TZelMemo *Box = frm_main->txtItemError;
    Box->SetText(QString());
    // An error wins over warnings: its joined text is shown if it is not blank, else its first
    // message. Warnings are shown only when there is no error.
    if (Entry.Error->Has_Error) {
        if (QelUtil::Not_Blank(Entry.Error->Messages_Text))
            Box->SetText(Entry.Error->Messages_Text);
        else if (!Entry.Error->Messages.isEmpty())
            Box->SetText(Entry.Error->Messages.first());
        Set_Memo_Back(Box, Error_Back);
    } else if (!Entry.Error->Warnings.isEmpty()) {
        Box->SetText(Entry.Error->Warning_Text);
        Set_Memo_Back(Box, Warning_Back);
    }
    // The fold is true when any of the listed editors or panes is shown in part.
    const auto In_Part = [](auto... Editors) { return (Shown_In_Part(Editors) || ...); };
    if (In_Part(frm_main->txtMsgStr, frm_main->txtMsgId, frm_main->txtMsgId_Plural, frm_main->txtComments,
                frm_main->txt_Comments_Auto, frm_main->txtReference, frm_main->txtFlag)) {
        const QString Checks = Box->Text();
        // The note on part-shown text goes first, and any check messages follow on a new line.
        Box->SetText(Part_Shown_Note() + (QelUtil::Not_Blank(Checks) ? QStringLiteral("\r\n") + Checks : QString()));
    }
    // The layout gives the translation editor the rest of its pane.
    if (QelUtil::Not_Blank(Box->Text())) {
        Box->show();
    } else {
        // A blank box is emptied and hidden.
        Box->SetText(QString());
        Box->hide();
    }
    Box->SetSelStart(1);
}

void Show_Entry_Marks(qint64 Index)
{
    // Only the mark panes and the label are refreshed; the editors are not touched. The entry is
    // read in place rather than copied.
    if (!frm_main || !Po_List || Index < 0 || Index >= Po_List->Count())
        return;
    const TPoEntry &E = Po_List->Entry(Index);
    Show_Attributes(E);
    Show_Entry_Errors(E);
    Show_Fuzzy_Label(E);
}

void Show_Plural_Translation(qint64 N)
{
    if (!frm_main)
        return;
    TZelRichEdit *Str = frm_main->txtMsgStr;
    // The entry comes from Editor_Entry, not from the grid's current row.
    const qint64 Idx = frm_main->Editor_Entry;
    TPoEntry E;
    Get_Entry(E, Idx);
    Updating_Editors = true;
    Str->Clear_Highlights();
    // A form index outside the entry's forms shows an empty editor.
    if (N >= 0 && N < E.Msgstr_Forms.size())
        Show_Message_Text(Str, E.Msgstr_Forms[N]);
    else
        Show_Editor_Text(Str, QString());
    // Here every punctuation mark of the translation is marked, not only those that differ from
    // the source.
    if (Has_Punctuation_Warning(E))
        Highlight_Punctuation(Str);
    Highlight_Tokens_And_Spaces(Str);
    // The word that a form shows only its beginning follows the form shown.
    Show_Entry_Errors(E);
}

// Each token that Format_Tokens finds is marked, then double spaces, then a single leading or
// trailing space. In " a  b ", this marks position 0, the pair at 2 and position 5.
void Highlight_Tokens_And_Spaces(TZelRichEdit *Editor)
{
    const QString Text = Editor->Text();
    QStringList Tokens;
    Format_Tokens(Text, Tokens);
    Editor->Begin_Update();
    for (const QString &Token : Tokens)
        Editor->Highlight_All(Token, Token_Back, Token_Text);
    if (Text.contains(QLatin1String("  ")))
        Editor->Highlight_All(QStringLiteral("  "), Blank_Back);
    if (!Text.isEmpty()) {
        if (Text.startsWith(Blank))
            Editor->Highlight_Range(0, 1, Blank_Back);
        if (Text.endsWith(Blank))
            Editor->Highlight_Range(int(Text.size() - 1), 1, Blank_Back);
    }
    Editor->End_Update();
}

void Highlight_Punctuation(TZelRichEdit *Editor)
{
    QStringList Marks;
    Punctuation_Marks(Editor->Text(), Marks);
    Marks.removeDuplicates();
    // When either listed character is present, the plain "?" or "," is added too, so both forms
    // get marked.
    if (Marks.contains(QString(QChar(0x061F))))
        Marks.append(QStringLiteral("?"));
    if (Marks.contains(QString(QChar(0x060C))))
        Marks.append(QStringLiteral(","));
    Marks.removeDuplicates();
    Marks.sort();
    // Marks are applied once each, in sorted order, inside one held update.
    Editor->Begin_Update();
    for (const QString &Mark : Marks)
        Editor->Highlight_All(Mark, Punctuation_Back);
    Editor->End_Update();
}

void Highlight_Punctuation_Differences(TZelRichEdit *Source, TZelRichEdit *Translation)
{
    QString SA = Source->Text();
    QString SB = Translation->Text();
    // When both texts end in the same character, it is dropped from both, so an equal final mark
    // is never counted. "Hi!" and "Salut!" are compared as "Hi" and "Salut".
    if (!SA.isEmpty() && !SB.isEmpty() && SA.back() == SB.back()) {
        SA.chop(1);
        SB.chop(1);
    }
    QStringList LA, LB;
    Punctuation_Marks(SA, LA);
    Punctuation_Marks(SB, LB);
    auto Differences = [](const QStringList &A, const QStringList &B) {
        QStringList D;
        // Marks are compared by position, and at most 101 differences are collected; positions
        // past the other list's end always differ. With A = [",", "."] and B = ["."], both marks
        // of A differ.
        for (qsizetype i = 0; i < A.size() && D.size() < 101; ++i)
            if (i >= B.size() || B[i] != A[i])
                D.append(A[i]);
        return D;
    };
    // Each mark is looked for once, however often it differs.
    QStringList DA = Differences(LA, LB);
    QStringList DB = Differences(LB, LA);
    DA.removeDuplicates();
    DB.removeDuplicates();
    for (const QString &Mark : DA)
        Source->Highlight_All(Mark, Punctuation_Back);
    for (const QString &Mark : DB)
        Translation->Highlight_All(Mark, Punctuation_Back);
}

void Set_Editor_BiDi(TZelRichEdit *Editor, bool RightToLeft)
{
    Updating_Editors = true;
    // The caret's line and column are saved before the direction change and put back afterwards.
    const int Col = Editor->GetCurCol();
    const int Line = Editor->GetCurLine();
    Editor->SetRightToLeft(RightToLeft);
    // The text is marked anew, as when it is put back: its marks are not laid twice.
    Editor->Clear_Highlights();
    Highlight_Tokens_And_Spaces(Editor);
    QTextCursor Cursor(Editor->document()->findBlockByNumber(Line));
    // A null cursor means that line no longer exists; the caret is then left where the change put
    // it.
    if (!Cursor.isNull()) {
        Editor->setTextCursor(Cursor);
        Editor->SetCurCol(Col);
    }
    Editor->SetAutoKeyboardLayout(false);
    // The flag is cleared here, not restored to its earlier value.
    Updating_Editors = false;
}

void Set_Editors_BiDi(bool Rtl)
{
    if (!frm_main)
        return;
    // Only the translation and comment editors follow the catalog's direction; the source editor
    // keeps its own.
    Set_Editor_BiDi(frm_main->txtMsgStr, Rtl);
    // The toggle button is made checkable so that its checked state shows the direction in force.
    frm_main->bt_ToggleBidi->setCheckable(true);
    frm_main->bt_ToggleBidi->setChecked(Rtl);
    Set_Editor_BiDi(frm_main->txtComments, Rtl);
}

void Apply_Catalog_Direction()
{
    if (!frm_main)
        return;
    // The grid is repainted even without a catalog; the editors change direction only when one is
    // open.
    frm_main->g->viewport()->update();
    if (Po_List)
        Set_Editors_BiDi(Po_List->Props.Rtl);
}

// Word wrap is applied with token marks laid again, and without punctuation marks.
void Set_Editor_Word_Wrap(TZelRichEdit *Editor, bool Wrap) { Set_Editor_View_Options(Editor, Wrap, true, false); }

void Set_Editor_View_Options(TZelRichEdit *Editor, bool WordWrap, bool HighlightTags, bool HighlightPunctuation)
{
    Updating_Editors = true;
    // Wrapping at the widget's width hides the horizontal scroll bar; without wrapping, the bar
    // shows as needed.
    Editor->setLineWrapMode(WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    Editor->setHorizontalScrollBarPolicy(WordWrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Every mark is cleared, then only the chosen kinds are laid again.
    Editor->Clear_Highlights();
    if (HighlightPunctuation)
        Highlight_Punctuation(Editor);
    if (HighlightTags)
        Highlight_Tokens_And_Spaces(Editor);
    Updating_Editors = false;
}

void Show_Caret_Position(TZelRichEdit *Editor)
{
    if (!frm_main || !Editor)
        return;
    // The editor's 0-based line and column are shown counted from 1. The panel text is built later
    // from the captured values.
    const int Line = Editor->GetCurLine() + 1;
    const int Col = Editor->GetCurCol() + 1;
    frm_main->StatusBar1->Set_Panel_Made(Panel_Caret, [Line, Col] { return Caret_Text(Line, Col); });
}
