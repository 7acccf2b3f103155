// The Catalog menu's whole-catalog commands and the selection commands of the main window.
#include "mainwindow/catalog_commands.h"

#include "dialogs/frm_message_editor.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_events.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/status_bar.h"

#include <functional>

namespace {
// Heading and body joined by "|", the statement closed by a period, both parts in the interface
// language.
QString Confirm_Text(const QString &Statement)
{
    return Local_Text(Statement) + QStringLiteral(".|") + Local_Text(QStringLiteral("Press Yes to confirm"));
}

// Same shape as Confirm_Text, with a second line in parentheses naming the translations the
// approval commands skip.
QString Approval_Text(const QString &Statement)
{
    return Local_Text(Statement) + QStringLiteral(".\r\n(") +
           Local_Text(QStringLiteral("Rejected and fuzzy translations will be excluded")) + QStringLiteral(")|") +
           Local_Text(QStringLiteral("Press Yes to confirm"));
}

// Repaints the visible cells only; no row is filled again.
void Repaint_Grid()
{
    if (frm_main && frm_main->g)
        frm_main->g->viewport()->update();
}

void Refresh_Statistics()
{
    // Statistics are computed before the status bar reads them.
    Po_List->Compute_Statistics();
    Update_Status_Bar();
}

// Before a command removes the entries Removed tells: when the message editor's entry is one of
// them or stands after one, it moves away from under the editor, so text typed there is applied or
// dropped on the user's word first. False for Cancel.
bool Settle_Message_Editor(const std::function<bool(const TPoEntry &)> &Removed)
{
    // With no editor, no unapplied text or no catalog there is nothing to settle, and the command
    // may go on.
    if (!frm_Message_Editor || !frm_Message_Editor->Has_Unapplied_Text() || !Po_List)
        return true;
    // Entries 1 up to the editor's index, clamped to the last entry, are tested; entry 0 is never
    // examined. For example, with the editor at 5 and entry 3 removed, the editor's entry would
    // shift, so Settle_Changes asks, and its false means Cancel.
    const qint64 Last = qMin(frm_Message_Editor->Index, Po_List->Count() - 1);
    for (qint64 i = 1; i <= Last; ++i)
        if (Removed(Po_List->Entry(i)))
            return frm_Message_Editor->Settle_Changes();
    return true;
}

// The editors show the current entry again, so a pane filled before the command (a comment editor
// holding removed comments) never writes stale text back.
void Show_Current_Entry_Again()
{
    // Only an index from 1 to the last entry is selected again, through the grid's current row.
    if (frm_main && frm_main->g && Po_List && Current_Index > 0 && Current_Index < Po_List->Count())
        Select_Grid_Row(frm_main->g->Row());
}
}

TCatalog_Question Catalog_Command_Question(TCatalog_Command Command)
{
    switch (Command) {
    case TCatalog_Command::Clear_Fuzzy_Marks:
        return {Confirm_Text(QStringLiteral("This will mark all fuzzy translations as not-fuzzy")),
                Local_Text(QStringLiteral("Clear fuzzy marks"))};
    case TCatalog_Command::Delete_Fuzzy_Translations:
        return {Confirm_Text(QStringLiteral("This will delete all fuzzy translations")),
                Local_Text(QStringLiteral("Delete fuzzy translation"))};
    case TCatalog_Command::Remove_Obsolete:
        return {Confirm_Text(QStringLiteral("This will remove all obsolete Entries")),
                QStringLiteral("Remove obsolete messages")};
    case TCatalog_Command::Remove_Previous:
        return {Confirm_Text(QStringLiteral("This will remove all Previous tags")),
                Local_Text(QStringLiteral("Remove Previous tags"))};
    case TCatalog_Command::Remove_Translator_Comments:
        return {Confirm_Text(QStringLiteral("This will remove all translator's comments")),
                Local_Text(QStringLiteral("Remove comments"))};
    case TCatalog_Command::Set_All_Approved:
        return {Approval_Text(QStringLiteral("This will set all translations as Approved")),
                Local_Text(QStringLiteral("Set All translations As Approved"))};
    case TCatalog_Command::Set_All_Unapproved:
        return {Approval_Text(QStringLiteral("This will set all translation as not Approved")),
                Local_Text(QStringLiteral("Set All translations As Unapproved"))};
    case TCatalog_Command::Reset_Review_Flags:
        return {Confirm_Text(QStringLiteral("This will reset all Approved/Rejected flags")),
                Local_Text(QStringLiteral("Reset Review Flags"))};
    }
    // Reached only for a value outside the listed commands: empty text and caption.
    return {};
}

bool Run_Catalog_Command(TCatalog_Command Command)
{
    const TCatalog_Question Question = Catalog_Command_Question(Command);
    // The question is asked before the catalog is tested; No, or no catalog, returns false with
    // nothing changed.
    if (Warn_Yes_No_Bidi(Question.Text, Question.Caption, Localization.Is_Rtl) != uMsgBox::IDYES || !Po_List)
        return false;
    // Only the obsolete removal needs the editor settled; Po_List is tested again after the
    // editor's question.
    if (Command == TCatalog_Command::Remove_Obsolete &&
        (!Settle_Message_Editor([](const TPoEntry &E) { return E.Obsolete; }) || !Po_List))
        return false;

    // Refilter and Statistics follow commands that change what the filter and the counts see;
    // Repaint stays true except for the previous-tag and comment removals; Removed is set only
    // when entries leave the catalog.
    bool Refilter = false;
    bool Statistics = false;
    bool Repaint = true;
    bool Removed = false;
    switch (Command) {
    case TCatalog_Command::Clear_Fuzzy_Marks:
        Po_List->Clear_Fuzzy_All();
        Statistics = true;
        break;
    case TCatalog_Command::Delete_Fuzzy_Translations:
        Po_List->Delete_Fuzzy_Translations();
        Refilter = Statistics = true;
        break;
    case TCatalog_Command::Remove_Obsolete:
        Po_List->Remove_Obsolete();
        Refilter = Statistics = Removed = true;
        break;
    case TCatalog_Command::Remove_Previous:
        Po_List->Remove_Previous();
        Repaint = false;
        break;
    case TCatalog_Command::Remove_Translator_Comments:
        Po_List->Remove_Comments();
        Repaint = false;
        break;
    case TCatalog_Command::Set_All_Approved:
        Po_List->Set_Approved_All(true);
        break;
    case TCatalog_Command::Set_All_Unapproved:
        Po_List->Set_Approved_All(false);
        break;
    case TCatalog_Command::Reset_Review_Flags:
        Po_List->Reset_Approval();
        break;
    }
    // Each confirmed command marks the catalog modified, even one that found nothing to change.
    Po_List->Set_Modified(true);
    if (Refilter)
        Apply_View_Filter();  // shows the current entry again itself
    else
        Show_Current_Entry_Again();
    if (Repaint)
        Repaint_Grid();
    if (Statistics)
        Refresh_Statistics();
    // Only Remove_Obsolete sets Removed, so only it emits the signal.
    if (Removed)
        emit Catalog_Events().Entries_Changed();  // windows that keep entry indexes check theirs
    return true;
}

bool Clear_All_Fuzzy_Marks() { return Run_Catalog_Command(TCatalog_Command::Clear_Fuzzy_Marks); }
bool Delete_Fuzzy_Translations() { return Run_Catalog_Command(TCatalog_Command::Delete_Fuzzy_Translations); }
bool Remove_Obsolete_Messages() { return Run_Catalog_Command(TCatalog_Command::Remove_Obsolete); }
bool Remove_Previous_Tags() { return Run_Catalog_Command(TCatalog_Command::Remove_Previous); }
bool Remove_Translator_Comments() { return Run_Catalog_Command(TCatalog_Command::Remove_Translator_Comments); }
bool Set_All_Approved() { return Run_Catalog_Command(TCatalog_Command::Set_All_Approved); }
bool Set_All_Unapproved() { return Run_Catalog_Command(TCatalog_Command::Set_All_Unapproved); }
bool Reset_Review_Flags() { return Run_Catalog_Command(TCatalog_Command::Reset_Review_Flags); }

void Toggle_Selected(qint64 Index)
{
    // Out-of-range indexes, and no catalog, do nothing.
    if (!Po_List || Index < 0 || Index >= Po_List->Count())
        return;
    TPoEntry &Entry = Po_List->Entry(Index);
    Entry.Selected = !Entry.Selected;
    // A negative row is taken as not shown in the grid: the mark still flips, but no row is
    // refreshed.
    const qint64 Row = Visible_Grid_Row_Of_Entry(Index);
    if (Row >= 0 && frm_main && frm_main->g)
        frm_main->g->Refresh_Row(int(Row));
}

void Clear_Selection()
{
    if (!Po_List)
        return;
    Po_List->Clear_Selection();
    Repaint_Grid();
}

void Remove_Selected_Messages()
{
    if (!Po_List)
        return;
    if (!Po_List->Has_Selected()) {
        Show_Info_Bidi(Local_Text(QStringLiteral("There is no message(s) selected to delete")) + u'.',
                       Localization.Is_Rtl);
        return;
    }
    // The removal window must exist and the editor settle first; Cancel in the editor stops before
    // the window opens.
    if (!frm_Message_Remove || !Settle_Message_Editor([](const TPoEntry &E) { return E.Selected; }) || !Po_List)
        return;
    frm_Message_Remove->ShowModal();
    // The main window changes nothing unless the removal window reports Removed.
    if (!frm_Message_Remove->Removed)
        return;
    Po_List->Set_Modified(true);
    // Order: filter, repaint, statistics, then the merge report below.
    Apply_View_Filter();
    Repaint_Grid();
    Refresh_Statistics();
    // Told once the grid shows the catalog without the removed messages.
    TMessage_File_Form::Report_Merge(frm_Message_Remove->Merge_Counts);
}

void Save_Selected_Messages()
{
    if (!Po_List)
        return;
    bool Any = false;
    // Scans from entry 1 and stops at the first selected one.
    for (qint64 i = 1; i < Po_List->Count() && !Any; ++i)
        Any = Po_List->Entry(i).Selected;
    if (!Any) {
        Show_Info(Local_Text(QStringLiteral("There are no selected messages.| Please select messages to be saved.")));
        return;
    }
    if (frm_Message_Save)
        frm_Message_Save->ShowModal();
}

void Show_Line_Wrapping_Dialog()
{
    // The window opens only with a catalog loaded.
    if (Po_List && frm_Line_Wrapping)
        frm_Line_Wrapping->ShowModal();
}
