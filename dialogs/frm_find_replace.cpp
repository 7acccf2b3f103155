// The find and replace dialog.
#include "dialogs/frm_find_replace.h"

#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "workspace/catalog_change.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"

#include <QPointer>
#include "workspace/workspace_state.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace {
// The columns of the hits.
constexpr int Col_Id = 1;
constexpr int Col_Full_Text = 2;
}

Tfrm_FindAndReplace::Tfrm_FindAndReplace(QWidget *Owner) : TFind_Dialog(Owner)
{
    setObjectName(QStringLiteral("frm_FindAndReplace"));
    // The hits are translations: they read in the catalog's direction.
    g->Cell_Direction = [](int ACol, int) {
        return ACol == Col_Full_Text ? Translation_Direction() : Qt::LayoutDirectionAuto;
    };
    // Replace changes the message found and shown, Replace All messages all over the catalog; each
    // carries the texts and options of the click.
    Connect_Catalog_Change(bt_Replace, [Self = QPointer<Tfrm_FindAndReplace>(this)] {
        const TFind_Args Args = Self->Args_Shown();
        return TCatalog_Change{[Self, Args] {
                                   if (Self)
                                       Self->Replace(Args);
                               },
                               {},
                               Args.Key() + u'\x1f' + QString::number(Current_Index)};
    });
    Connect_Catalog_Change(bt_ReplaceAll, [Self = QPointer<Tfrm_FindAndReplace>(this)] {
        const TFind_Args Args = Self->Args_Shown();
        return TCatalog_Change{[Self, Args] {
                                   if (Self)
                                       Self->Replace_All(Args);
                               },
                               {},
                               Args.Key()};
    });
    Localize();
}

void Tfrm_FindAndReplace::FormShow()
{
    TFind_Dialog::FormShow();
    if (Main_Window().Exists() && Main_Window().Grid_Col_Translation() >= 0)
        Set_Edit_Text(txt_Find, Main_Window().Current_Cell(int(Main_Window().Grid_Col_Translation())));
}

void Tfrm_FindAndReplace::Localize()
{
    Set_Direction();
    setWindowTitle(Local_Text(QStringLiteral("Replace Text")));
    Label1->setText(Local_Text(QStringLiteral("&Text to find")) + u':');
    Label2->setText(Local_Text(QStringLiteral("R&eplace with")) + u':');
    Set_Common_Captions();
    bt_Replace->setText(Local_Text(QStringLiteral("&Replace")));
    bt_ReplaceAll->setText(Local_Text(QStringLiteral("Replace &All")));
}

QStringList Tfrm_FindAndReplace::Result_Titles() const
{
    return {Local_Text(QStringLiteral("Id")), Local_Text(QStringLiteral("Full text"))};
}

void Tfrm_FindAndReplace::Fill_Result_Row(int Row, qint64 Index)
{
    g->SetCells(Col_Id, Row, QString::number(Index));
    if (Po_List && Index > 0 && Index < Po_List->Count())
        g->SetCells(Col_Full_Text, Row, uFind::Translation_Hit_Text(Po_List->Entry(Index), Find.Text, Find.Options));
}

void Tfrm_FindAndReplace::Set_Result_Col_Widths()
{
    if (g->ColCount() < 3)
        return;
    // The full text takes the room the Id column leaves: the grid fits its last column.
    g->SetColWidths(Col_Id, 50);
}

void Tfrm_FindAndReplace::Show_Replaced(qint64 Index, const QString &Replace)
{
    const qint64 Row = LocateInGrid(Index);
    if (Row > 0)
        g->SetCells(Col_Full_Text, int(Row), uFind::Translation_Hit_Text(Po_List->Entry(Index), Replace, Find.Options));
}

void Tfrm_FindAndReplace::bt_ReplaceClick() { Replace(Args_Shown()); }

void Tfrm_FindAndReplace::Replace(const TFind_Args &Args)
{
    if (!Po_List)
        return;
    Ensure_Search(Args);
    if (Find.Stopped)
        return;
    const qint64 Index = Find.Hit_Index();
    // A long message gives way as it is changed; stopped, it keeps the hits replaced so far.
    TLong_Step Step;
    bool Stopped = false;
    if (Index > 0 && Index < Po_List->Count() && Index == Current_Index &&
        uFind::Replace_In_Entry(*Po_List, Index, Find.Text, Args.Second, Find.Options,
                                [&Step] { return Step.Give_Way(); }, &Stopped)) {
        Refresh_After_Entry_Change(Index);
        Show_Replaced(Index, Args.Second);
    }
    if (!Stopped)
        Find_Next(Args);
}

void Tfrm_FindAndReplace::bt_ReplaceAllClick() { Replace_All(Args_Shown()); }

void Tfrm_FindAndReplace::Replace_All(const TFind_Args &Args)
{
    if (!Po_List)
        return;
    Search(Args);
    if (Find.Results.isEmpty() || Find.Stopped)
        return;
    // Gives way between messages and within a long one; stopped (the program is ending), what is
    // replaced stays and shows as any change does.
    TLong_Step Step;
    const qint64 Changed = uFind::Replace_All(*Po_List, Find.Results, Find.Text, Args.Second, Find.Options,
                                              [&Step] { return Step.Give_Way(); });
    if (Changed == 0)
        return;
    // The result rows that show a hit, found in one pass over the grid.
    const QSet<QString> Hits(Find.Results.cbegin(), Find.Results.cend());
    for (int Row = 1; Row < g->RowCount(); ++Row) {
        const qint64 Index = QelUtil::Str_To_Int_Def(g->Cells(Col_Id, Row));
        if (Index > 0 && Index < Po_List->Count() && Hits.contains(g->Cells(Col_Id, Row)))
            g->SetCells(Col_Full_Text, Row,
                        uFind::Translation_Hit_Text(Po_List->Entry(Index), Args.Second, Find.Options));
    }
    Refresh_After_Bulk_Change();
}
