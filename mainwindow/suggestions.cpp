// Translation suggestions of the main window and its use of the active translation memory.
#include "mainwindow/suggestions.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "controls/win_colors.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "memory/translation_memory.h"

#include <QApplication>
#include <QPalette>
#include <QSet>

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
}

QList<TTM_Suggestion> Merge_Suggestions(const TTM_Suggestion_List &Exact, const TTM_Suggestion_List &Similar)
{
    QList<TTM_Suggestion> All = Exact.Items();
    All.append(TTM_Suggestion());
    All.append(Similar.Items());
    QList<TTM_Suggestion> Result;
    Result.reserve(All.size());
    QSet<std::pair<QString, QString>> Seen;
    for (const TTM_Suggestion &Item : std::as_const(All)) {
        std::pair<QString, QString> Key{uCommon::Upper_Text(Item.Source), uCommon::Upper_Text(Item.Translation)};
        if (Seen.contains(Key))
            continue;
        Seen.insert(std::move(Key));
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

void Lookup_TM_Suggestions()
{
    if (!Po_List || !frm_main)
        return;
    TZelGrid *G = frm_main->g_Sug;
    if (!frm_main->chk_Enable_Sugg->isChecked() || !Has_Current_Entry()) {
        G->Clear_Cells();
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
    int Row = 2;
    for (const TTM_Suggestion &Item : Rows.Others) {
        G->SetCells(0, Row, Item.Source);
        G->SetCells(1, Row, Item.Translation);
        ++Row;
    }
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
    if (!frm_main)
        return;
    QPalette Palette = frm_main->lbl_Active_TM->palette();
    Palette.setColor(QPalette::WindowText, Graphics::fromTColor(0xFF0000));
    frm_main->lbl_Active_TM->setPalette(Palette);
    frm_main->lbl_Active_TM->setText(FileName);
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
