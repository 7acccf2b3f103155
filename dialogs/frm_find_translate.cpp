// The find and translate dialog.
#include "dialogs/frm_find_translate.h"

#include "catalog/message_text.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_change.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"

#include <QPointer>
#include "workspace/workspace_state.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {
// The columns of the hits.
constexpr int Col_Id = 1;
// Columns after the row number, matching the three titles of Result_Titles.
constexpr int Col_Original = 2;
constexpr int Col_Translation = 3;
}  // namespace

Tfrm_FindAndTranslate::Tfrm_FindAndTranslate(QWidget *Owner) : TFind_Dialog(Owner)
{
    setObjectName(QStringLiteral("frm_FindAndTranslate"));
    // The search runs over source texts, where the replace dialog's runs over translations.
    Find.Target = TFindReult::Sources;
    chk_Untranslated = new QCheckBox(pnlMain);
    // The box layout is found by the object name the base constructor gave it; without it, the box
    // is not laid out.
    if (auto *Boxes = pnlMain->findChild<QLayout *>(QStringLiteral("Boxes")))
        Boxes->addWidget(chk_Untranslated);
    // Tab reaches it with the other boxes, before the buttons.
    setTabOrder(chk_WholeWord, chk_Untranslated);
    // Rows grow to fit, as whole messages may span several lines.
    g->SetAutoRowHeight(true);
    // Source texts read left to right whatever the interface direction, translations as the catalog.
    txt_Find->setLayoutDirection(Qt::LeftToRight);
    // Column 2 holds source texts and column 3 translations.
    g->Cell_Direction = [](int ACol, int) {
        return ACol == Col_Original      ? Qt::LeftToRight
               : ACol == Col_Translation ? Translation_Direction()
                                         : Qt::LayoutDirectionAuto;
    };
    // Both store translations in the open catalog, with the texts and options of the click.
    // Translate writes over the translation of the message shown: kept for a run, it is not done once
    // that message was changed meanwhile.
    Connect_Catalog_Change(bt_Translate, [Self = QPointer<Tfrm_FindAndTranslate>(this)] {
        // The texts and options are copied at the click; the change runs later with those,
        // whatever the edits hold then.
        const TFind_Args Args = Self->Args_Shown();
        return TCatalog_Change{[Self, Args] {
                                   if (Self)
                                       Self->Translate(Args);
                               },
                               {},
                               Args.Key() + u'\x1f' + QString::number(Current_Index),
                               {Current_Index}};
    });
    // Translate All writes over the translations of the messages it finds: kept for a run, it is not
    // done once one of those found at the click was changed meanwhile.
    Connect_Catalog_Change(bt_TranslateAll, [Self = QPointer<Tfrm_FindAndTranslate>(this)] {
        const TFind_Args Args = Self->Args_Shown();
        QStringList Hits;
        // The hits are found at the click with the same search as Translate_All, and their text
        // indices become the list of entries it may write.
        if (Po_List)
            uFind::Find_All_In_Sources(*Po_List, Args.Find, Args.Options, Hits);
        QList<qint64> Found;
        for (const QString &Hit : std::as_const(Hits))
            Found.append(Hit.toLongLong());
        return TCatalog_Change{[Self, Args] {
                                   if (Self)
                                       Self->Translate_All(Args);
                               },
                               {},
                               Args.Key(),
                               Found};
    });
    Localize();
}

void Tfrm_FindAndTranslate::FormShow()
{
    TFind_Dialog::FormShow();
    // The find edit starts with the source text of the current grid row.
    if (Main_Window().Exists() && Main_Window().Grid_Col_Source() >= 0)
        Set_Edit_Text(txt_Find, Main_Window().Current_Cell(int(Main_Window().Grid_Col_Source())));
}

void Tfrm_FindAndTranslate::Localize()
{
    Set_Direction();
    // The menu's caption as a title: its key dropped, a doubled "&" shown as one.
    setWindowTitle(uLocal::Caption_Text(Local_Text(QStringLiteral("Find && &Translate"))));
    Label1->setText(Local_Text(QStringLiteral("&Message to find")) + u':');
    Label2->setText(Local_Text(QStringLiteral("&Translate to")) + u':');
    Set_Common_Captions();
    bt_Translate->setText(Local_Text(QStringLiteral("T&ranslate")));
    bt_TranslateAll->setText(Local_Text(QStringLiteral("Translate &All")));
    chk_Untranslated->setText(Local_Text(QStringLiteral("&Untranslated only")));
}

quint8 Tfrm_FindAndTranslate::Options_Shown() const
{
    quint8 Options = TFind_Dialog::Options_Shown();
    // Untranslated only is part of the options, so toggling it makes the earlier hits stale.
    if (chk_Untranslated->isChecked())
        Options |= uFind::Untranslated_Only;
    return Options;
}

QStringList Tfrm_FindAndTranslate::Result_Titles() const
{
    return {Local_Text(QStringLiteral("Id")), Local_Text(QStringLiteral("Original Text")),
            Local_Text(QStringLiteral("Translation"))};
}

void Tfrm_FindAndTranslate::Fill_Result_Row(int Row, qint64 Index)
{
    g->SetCells(Col_Id, Row, QString::number(Index));
    if (!Po_List || Index < 1 || Index >= Po_List->Count())
        return;
    const TPoEntry &E = Po_List->Entry(Index);
    g->SetCells(Col_Original, Row, Message_Display_Text(E.Msgid));
    // A plural message shows its first form, any other its single translation.
    g->SetCells(Col_Translation, Row,
                E.Msgstr_Forms.isEmpty() ? Message_Display_Text(E.Msgstr)
                                         : Message_Display_Text(E.Msgstr_Forms.first()));
}

void Tfrm_FindAndTranslate::Set_Result_Col_Widths()
{
    if (g->ColCount() < 4)
        return;
    g->SetColWidths(Col_Id, 50);
    // Each text column takes half the dialog less 50, at least 50: a dialog 575 wide gives 237
    // each, one 150 wide gives 50.
    g->SetColWidths(Col_Original, qMax(50, width() / 2 - 50));
    g->SetColWidths(Col_Translation, qMax(50, width() / 2 - 50));
}

QString Tfrm_FindAndTranslate::Found_Text(qint64 Count) const
{
    // More than one hit is counted without the base text's closing period; one or none fall to the
    // base wording.
    if (Count > 1)
        return QString::number(Count) + u' ' + Local_Text(QStringLiteral("entries found"));
    return TFind_Dialog::Found_Text(Count);
}

void Tfrm_FindAndTranslate::Show_Translated(qint64 Index, qint64 Row)
{
    // A hit without a grid row (0 or -1) has no cells to refresh.
    if (Row > 0)
        Fill_Result_Row(int(Row), Index);
}

void Tfrm_FindAndTranslate::bt_TranslateClick() { Translate(Args_Shown()); }

void Tfrm_FindAndTranslate::Translate(const TFind_Args &Args)
{
    if (!Po_List)
        return;
    Ensure_Search(Args);
    const qint64 Index = Find.Hit_Index();
    // Only the hit shown in the main window is written; otherwise the click just steps on.
    if (Index > 0 && Index < Po_List->Count() && Index == Current_Index) {
        switch (uFind::Store_Found_Translation(*Po_List, Index, Args.Second)) {
        case uFind::TStore_Result::Stored:
            Refresh_After_Entry_Change(Index);
            Show_Translated(Index, LocateInGrid(Index));
            break;
        case uFind::TStore_Result::Plural:
            // A plural message is not written; the user is told one was left.
            Say_Plurals_Left(1);
            break;
        case uFind::TStore_Result::No_Entry:
            break;
        }
    }
    // Stepping follows every outcome, so a plural or missing entry does not hold the dialog on it.
    Find_Next(Args);
}

void Tfrm_FindAndTranslate::Say_Plurals_Left(qint64 Count)
{
    Show_Info_Bidi(Local_Text_Fmt(QStringLiteral("Plural messages left as they were: %*|Each of their forms is "
                                                 "translated in the main window."),
                                  {QString::number(Count)}),
                   Localization.Is_Rtl);
}

void Tfrm_FindAndTranslate::bt_TranslateAllClick() { Translate_All(Args_Shown()); }

void Tfrm_FindAndTranslate::Translate_All(const TFind_Args &Args)
{
    if (!Po_List)
        return;
    // A fresh search every time, not Ensure_Search, so every message matching now is written.
    Search(Args);
    if (Find.Results.isEmpty())
        return;
    // Entry index to grid row, built in one pass; an entry not listed gets -1 from value and
    // Show_Translated skips it.
    QHash<qint64, int> Rows;
    for (int Row = 1; Row < g->RowCount(); ++Row)
        Rows.insert(QelUtil::Str_To_Int_Def(g->Cells(Col_Id, Row)), Row);
    qint64 Plurals = 0;
    for (const QString &Hit : std::as_const(Find.Results)) {
        const qint64 Index = QelUtil::Str_To_Int_Def(Hit);
        const uFind::TStore_Result Result = uFind::Store_Found_Translation(*Po_List, Index, Args.Second);
        if (Result == uFind::TStore_Result::Stored)
            Show_Translated(Index, Rows.value(Index, -1));
        else if (Result == uFind::TStore_Result::Plural)
            ++Plurals;
    }
    // The refresh runs unless every hit was plural: 5 hits with 2 plurals refresh once and report
    // 2.
    if (Plurals < Find.Results.size())
        Refresh_After_Bulk_Change();
    if (Plurals > 0)
        Say_Plurals_Left(Plurals);
}
