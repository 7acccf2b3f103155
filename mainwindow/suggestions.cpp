// Translation suggestions of the main window and its use of the active translation memory.
#include "mainwindow/suggestions.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "controls/win_colors.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_events.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/translation_edit.h"
#include "memory/translation_memory.h"

#include <QApplication>
#include <QPalette>
#include <QHash>
#include <QVariant>

#include <utility>

namespace {
// Sources this long make the word search slow enough to show the hourglass.
constexpr qsizetype Slow_Lookup_Length = 60;

class TWait_Cursor {
public:
    explicit TWait_Cursor(bool On) : FOn(On)
    {
        if (FOn)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TWait_Cursor()
    {
        if (FOn)
            QApplication::restoreOverrideCursor();
    }
    TWait_Cursor(const TWait_Cursor &) = delete;
    TWait_Cursor &operator=(const TWait_Cursor &) = delete;

private:
    bool FOn;
};

bool Has_Current_Entry() { return Po_List && Current_Index > 0 && Current_Index < Po_List->Count(); }

// The translation forms of the candidate in each row, kept with the grid: using a row fills them.
const char *const Forms_Property = "Candidate_Forms";

void Keep_Row_Forms(TZelGrid *G, const QList<QStringList> &Forms)
{
    G->setProperty(Forms_Property, QVariant::fromValue(Forms));
}

QStringList Row_Forms(const TZelGrid *G, int Row)
{
    const QList<QStringList> Forms = G->property(Forms_Property).value<QList<QStringList>>();
    if (Row < 0 || Row >= Forms.size() || Forms[Row].isEmpty() || Forms[Row].first() != G->Cells(1, Row))
        return {};
    return Forms[Row];
}
}

QList<TTM_Suggestion> Merge_Suggestions(const TTM_Suggestion_List &Exact, const TTM_Suggestion_List &Similar)
{
    QList<TTM_Suggestion> All = Exact.Items();
    All.append(TTM_Suggestion());
    All.append(Similar.Items());
    QList<TTM_Suggestion> Result;
    Result.reserve(All.size());
    QHash<std::pair<QString, QString>, qsizetype> Seen;
    for (const TTM_Suggestion &Item : std::as_const(All)) {
        std::pair<QString, QString> Key{uCommon::Upper_Text(Item.Source), uCommon::Upper_Text(Item.Translation)};
        if (const auto Found = Seen.constFind(Key); Found != Seen.cend()) {
            // The pair stands once, with the most translation forms either place has.
            TTM_Suggestion &Kept = Result[*Found];
            if (Item.Forms.size() > Kept.Forms.size())
                Kept.Forms = Item.Forms;
            continue;
        }
        Seen.insert(std::move(Key), Result.size());
        Result.append(Item);
    }
    return Result;
}

TSuggestion_Rows Suggestion_Rows(const QList<TTM_Suggestion> &Items, const QString &Source, const QString &Translation)
{
    TSuggestion_Rows Rows;
    Rows.Row_Count = Items.isEmpty() ? 2 : int(Items.size() + 1);
    // Punctuation is left out of the comparisons only; a row shows and inserts the item whole.
    const auto Key = [](const QString &Text) { return uCommon::Trim_Text(Strip_Punctuation(Text)); };
    const QString Current_Translation = Key(Translation);
    const QString Current_Source = Key(Source);
    for (const TTM_Suggestion &Item : Items) {
        if (uCommon::Is_Blank(Item.Source) || uCommon::Is_Blank(Item.Translation))
            continue;
        const QString Value = Key(Item.Translation);
        if (!Value.isEmpty() && Value == Current_Translation)
            continue;
        if (Key(Item.Source) == Current_Source)
            Rows.First = Item;  // a later one replaces an earlier one
        else
            Rows.Others.append(Item);
    }
    return Rows;
}

void Clear_Suggestions()
{
    if (!frm_main)
        return;
    frm_main->g_Sug->Clear_Cells();
    Keep_Row_Forms(frm_main->g_Sug, {});
}

void Lookup_TM_Suggestions()
{
    if (!Po_List || !frm_main)
        return;
    TZelGrid *G = frm_main->g_Sug;
    if (!frm_main->chk_Enable_Sugg->isChecked() || !Has_Current_Entry()) {
        Clear_Suggestions();
        return;
    }
    const TPoEntry E = Po_List->Entry(Current_Index);
    const QString S = MsgId_Text(E);
    const TWait_Cursor Wait(S.size() > Slow_Lookup_Length);

    TTM_Suggestion_List Exact;
    TTM_Suggestion_List Similar;
    const bool Use_Words = frm_main->chk_Progressive_TM->isChecked();
    if (frm_main->chk_TM_Use_Catalog->isChecked())
        Find_Similar_Translations(Po_List.get(), S, Exact, Similar, Use_Words);
    Find_Similar_Translations(TM_Catalog.get(), S, Exact, Similar, Use_Words);

    // The items are display texts: the current entry's texts are compared in the same form.
    const TSuggestion_Rows Rows =
        Suggestion_Rows(Merge_Suggestions(Exact, Similar), Message_Display_Text(E.Msgid),
                        Message_Display_Text(E.Msgstr_Forms.isEmpty() ? E.Msgstr : E.Msgstr_Forms.first()));
    G->Clear_Cells();
    if (G->ColCount() < 2)
        G->SetColCount(2);
    G->SetDefaultRowHeight(22);
    G->SetRowCount(std::max(Rows.Row_Count, int(Rows.Others.size()) + 2));
    G->SetCells(0, 1, Rows.First.Source);
    G->SetCells(1, 1, Rows.First.Translation);
    QList<QStringList> Forms{QStringList(), Rows.First.Forms};
    int Row = 2;
    for (const TTM_Suggestion &Item : Rows.Others) {
        G->SetCells(0, Row, Item.Source);
        G->SetCells(1, Row, Item.Translation);
        Forms.append(Item.Forms);
        ++Row;
    }
    Keep_Row_Forms(G, Forms);
}

void Use_Candidate(bool Insert)
{
    if (!Po_List || !frm_main)
        return;
    TZelRichEdit *E = frm_main->txtMsgStr;
    const QString Suggestion = Current_Suggestion();
    const qint64 Index = Current_Index;
    const qint64 Tab = Plural_Tab;
    const bool Plural = Has_Current_Entry() && Has_Msgid_Plural(Po_List->Entry(Index)) && Tab >= 0;
    const QStringList Forms =
        Suggestion.isEmpty() || !Plural ? QStringList() : Row_Forms(frm_main->g_Sug, frm_main->g_Sug->Row());
    if (!Suggestion.isEmpty()) {
        const QString Text = Tab >= 0 && Tab < Forms.size() ? Forms[Tab] : Suggestion;
        // Stored once, below.
        const bool Was_Updating = Updating_Editors;
        Updating_Editors = true;
        if (Insert) {
            int Caret = 0;
            E->SetText(Insert_Suggestion(E->toPlainText(), E->SelStart(), Text, Caret));
            E->SetSelStart(Caret);
        } else {
            E->SetText(Text);
        }
        Updating_Editors = Was_Updating;
    }
    // The shown form first: a change the editor refuses (a message it shows in part) changes no form.
    if (!Store_Editor_Translation() || Forms.isEmpty())
        return;
    // Each form the candidate has goes to that form, as far as the catalog has forms; a form the
    // caret is not in is filled only when empty if the candidate goes in at the caret.
    const TPoEntry &Entry = Po_List->Entry(Index);
    const qint64 Count =
        std::min<qint64>(Forms.size(), std::max<qint64>(Entry.Msgstr_Forms.size(), Header_NPlurals(*Po_List)));
    for (qint64 N = 0; N < Count; ++N)
        if (N != Tab && (!Insert || Plural_Text(Po_List->Entry(Index), N).isEmpty()))
            Set_Translation(Index, N, Forms[N]);
    Po_List->Set_Modified(true);
    Refresh_Grid_Translation_Cell(Index);
    // The check results of every form, as they stand now.
    Show_Entry_Errors(Po_List->Entry(Index));
    Update_Status_Bar();
}

void Activate_TM(const QString &FileName)
{
    const TWait_Cursor Wait(true);
    QString Error;
    if (!Load_TM(FileName, &Error)) {
        // Saying nothing would leave the user believing the memory is loaded.
        Show_Error(Error.isEmpty() ? FileName : Error);
        return;
    }
    if (const QString Sealed = Sealed_Memory_Notice(*TM_Catalog); !Sealed.isEmpty())
        Show_Warning(Sealed);
    if (!frm_main)
        return;
    QPalette Palette = frm_main->lbl_Active_TM->palette();
    Palette.setColor(QPalette::WindowText, Graphics::fromTColor(0xFF0000));
    frm_main->lbl_Active_TM->setPalette(Palette);
    // A path in a right-to-left pane keeps its slashes where a path has them, and on one line.
    Show_Path_On_Label(frm_main->lbl_Active_TM, FileName);
}

bool Add_Current_Entry_To_TM()
{
    if (!TM_Catalog || !Has_Current_Entry())
        return false;
    const TPoEntry Entry = Po_List->Entry(Current_Index);
    // The entry's place in the catalog file, as whole catalogs are added.
    Add_Entry_To_TM(*TM_Catalog, Entry, Current_File + u':' + QString::number(Entry.Source_Line));
    QString Error;
    if (!Save_TM(*TM_Catalog, nullptr, &Error)) {
        Show_Error(Error);
        return false;
    }
    return true;
}

void Add_To_TM()
{
    if (!Has_Current_Entry() || !Is_Translated(Po_List->Entry(Current_Index)))
        return;
    if (!TM_Catalog) {
        if (Ask_Yes_No_Over(frm_main,
                            Local_Text(QStringLiteral(
                                "No active translation memory loaded.|Do you want to load a translation memory now?")),
                            Local_Text(QStringLiteral("Translation memory")), Localization.Is_Rtl) != uMsgBox::IDYES)
            return;
        if (frm_main)
            frm_main->mnu_TM_Load->trigger();
    }
    // Loading the memory may have changed the current entry.
    if (TM_Catalog && Has_Current_Entry() && Is_Translated(Po_List->Entry(Current_Index)))
        Add_Current_Entry_To_TM();
}
