// The common window of the find and replace and the find and translate dialogs.
#include "dialogs/frm_find_dialog.h"

#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFind_Dialog::TFind_Dialog(QWidget *Owner) : QDialog(Owner)
{
    setMinimumSize(457, 160);
    pnlMain = new QWidget(this);
    Label1 = new QLabel(pnlMain);
    Label2 = new QLabel(pnlMain);
    txt_Find = new TZelEdit(pnlMain);
    txt_Second = new TZelEdit(pnlMain);
    Label1->setBuddy(txt_Find);
    Label2->setBuddy(txt_Second);
    chk_MatchCase = new QCheckBox(pnlMain);
    chk_WholeWord = new QCheckBox(pnlMain);
    bt_FindNext = new QPushButton(pnlMain);
    bt_FindAll = new QPushButton(pnlMain);
    bt_Act = new QPushButton(pnlMain);
    bt_Act_All = new QPushButton(pnlMain);
    bt_Close = new QPushButton(pnlMain);
    // No button takes the default on focus, so Enter always means Find Next.
    for (QPushButton *B : {bt_FindNext, bt_FindAll, bt_Act, bt_Act_All, bt_Close})
        B->setAutoDefault(false);
    // Enter in the find edit steps to the next hit.
    bt_FindNext->setDefault(true);

    auto *Edits = new QGridLayout;
    Edits->addWidget(Label1, 0, 0);
    Edits->addWidget(txt_Find, 0, 1);
    Edits->addWidget(Label2, 1, 0);
    Edits->addWidget(txt_Second, 1, 1);
    auto *Boxes = new QVBoxLayout;
    Boxes->setObjectName(QStringLiteral("Boxes"));
    Boxes->addWidget(chk_MatchCase);
    Boxes->addWidget(chk_WholeWord);
    Edits->addLayout(Boxes, 2, 1);
    // The stretch below the option boxes keeps the edits and boxes at the top as the dialog grows.
    Edits->setRowStretch(3, 1);
    auto *Buttons = new QVBoxLayout;
    for (QPushButton *B : {bt_FindNext, bt_FindAll, bt_Act, bt_Act_All, bt_Close})
        Buttons->addWidget(B);
    Buttons->addStretch();
    auto *Main = new QHBoxLayout(pnlMain);
    Main->addLayout(Edits, 1);
    Main->addLayout(Buttons);

    g = new TZelGrid(this);
    g->SetReadonly(true);
    g->SetAllowSorting(false);
    g->SetAllowPaste(false);
    g->SetAllowRowDelete(false);
    g->SetAutoRowNumber(true);
    g->SetOptions(g->Options() | zelGrid::goRowSelect);
    // The last column shows whole texts' starts in either direction.
    g->SetFitLastCol(true);
    // Three columns: the row number and two for the hits, reset to the subclass's titles by Find
    // All; the grid stays hidden until then.
    g->SetColCount(3);
    g->SetRowCount(2);
    g->SetFixedCols(1);
    g->SetFixedRows(1);
    g->setVisible(false);
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(pnlMain);
    Layout->addWidget(g, 1);
    Layout->addWidget(StatusBar);

    // The filter on both edits takes drops from a grid in eventFilter.
    for (TZelEdit *E : {txt_Find, txt_Second})
        E->installEventFilter(this);

    connect(bt_FindAll, &QPushButton::clicked, this, [this] { bt_FindAllClick(); });
    connect(bt_FindNext, &QPushButton::clicked, this, [this] { bt_FindNextClick(); });
    connect(bt_Close, &QPushButton::clicked, this, [this] { bt_CloseClick(); });
    g->OnSelectCell = [this](QObject *, int, int ARow, bool &CanSelect) { gSelectCell(ARow, CanSelect); };
    // Hits are entry indices of the catalog they were found in, so another catalog makes them
    // meaningless and they are dropped.
    connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, [this] { Forget_Hits(); });
}

void TFind_Dialog::Show()
{
    // FormShow runs only when the dialog was hidden, so an open dialog keeps its texts, hits and
    // size.
    if (!isVisible()) {
        FormShow();
        show();
    }
    raise();
    activateWindow();
    // Opened again or not, the user types the text to find next.
    txt_Find->setFocus(Qt::ShortcutFocusReason);
    txt_Find->selectAll();
}

QString TFind_Dialog::One_Line_Text(const QString &Display)
{
    // Display keeps every escape as two characters (\" aside, which shows as a bare quote), so a
    // backslash starts an escape; the line break after a \n is for reading only.
    QString Line;
    Line.reserve(Display.size());
    const qsizetype N = Display.size();
    // Trace: "a\n" then CR LF then "b" gives "a\nb": the escape's two characters stay and the line
    // break after it is skipped. A doubled backslash is copied as a pair, so in "\\n" the n is
    // plain text; a lone trailing backslash is kept.
    for (qsizetype i = 0; i < N; ++i) {
        const QChar C = Display.at(i);
        Line += C;
        if (C != u'\\' || i + 1 >= N)
            continue;
        const QChar Next = Display.at(++i);
        Line += Next;
        if (Next != u'n')
            continue;
        // A CR LF or a lone LF after the escape is skipped, and at most one line break.
        if (i + 1 < N && Display.at(i + 1) == u'\r')
            ++i;
        if (i + 1 < N && Display.at(i + 1) == u'\n')
            ++i;
    }
    return Line;
}

void TFind_Dialog::Set_Edit_Text(TZelEdit *Edit, const QString &Display) { Edit->setText(One_Line_Text(Display)); }

int TFind_Dialog::ShowModal()
{
    FormShow();
    // Unlike Show, a modal showing runs FormShow every time.
    return uDialogs::Exec_Modal(this);
}

void TFind_Dialog::FormShow()
{
    Find.Init();
    Localize();
    // The result grid is hidden again, so each opening starts compact until a Find All.
    g->setVisible(false);
    adjustSize();
    // Never smaller than the layout needs in the interface language.
    resize(
        QSize(575, pnlMain->sizeHint().height() + StatusBar->sizeHint().height() + 24).expandedTo(minimumSizeHint()));
    // Centring applies only to a dialog without an owner; with one, Qt places it.
    if (Main_Window().Exists() && parentWidget() == nullptr) {
        // Centred on the main window.
        const QRect Main = Main_Window().Frame_Geometry();
        move(Main.center() - QPoint(width() / 2, height() / 2));
    }
}

void TFind_Dialog::Set_Direction()
{
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
}

void TFind_Dialog::Set_Common_Captions()
{
    bt_Close->setText(Local_Text(QStringLiteral("Close")));
    bt_FindAll->setText(Local_Text(QStringLiteral("Fi&nd All")));
    bt_FindNext->setText(Local_Text(QStringLiteral("&Find Next")));
    chk_MatchCase->setText(Local_Text(QStringLiteral("Match &Case")));
    chk_WholeWord->setText(Local_Text(QStringLiteral("Whole &Word")));
}

// Options, find text and second text are joined by a control character, so ("ab", "c") and ("a",
// "bc") give different keys.
QString TFind_Args::Key() const { return QString::number(Options) + u'\x1f' + Find + u'\x1f' + Second; }

quint8 TFind_Dialog::Options_Shown() const
{
    quint8 Options = 0;
    if (chk_MatchCase->isChecked())
        Options |= uFind::Match_Case;
    if (chk_WholeWord->isChecked())
        Options |= uFind::Whole_Word;
    return Options;
}

void TFind_Dialog::Read_Find_Options() { Find.Options = Options_Shown(); }

TFind_Args TFind_Dialog::Args_Shown() const { return {txt_Find->Text(), txt_Second->Text(), Options_Shown()}; }

bool TFind_Dialog::Search_Is_Stale(const TFind_Args &Args) const
{
    // Only the find text and options are compared: a new replacement or translation keeps the
    // hits. No hits at all always counts as stale, so a search that found nothing is run again.
    return Find.Results.isEmpty() || Find.Options != Args.Options || Find.Text != Args.Find;
}

void TFind_Dialog::Search(const TFind_Args &Args)
{
    // The options are stored before Set_Text searches, as in bt_FindAllClick.
    Find.Options = Args.Options;
    Find.Set_Text(Po_List.get(), Args.Find);
}

void TFind_Dialog::Ensure_Search(const TFind_Args &Args)
{
    if (!Search_Is_Stale(Args))
        return;
    Search(Args);
    // The new hits are sought from the shown entry itself, not from the one after as in Find_Next,
    // so the caller's Hit_Index can be the entry shown.
    Find.Seek(Current_Index);
}

QString TFind_Dialog::Found_Text(qint64 Count) const
{
    // One hit is singular, more are counted, and zero or less reads as no match.
    if (Count == 1)
        return Local_Text(QStringLiteral("1 entry found")) + u'.';
    if (Count > 1)
        return QString::number(Count) + u' ' + Local_Text(QStringLiteral("entries found")) + u'.';
    return Local_Text(QStringLiteral("No match found")) + u'.';
}

void TFind_Dialog::bt_FindAllClick()
{
    const QStringList Titles = Result_Titles();
    // FSelecting stays set while rows are filled, so gSelectCell does not move the main window as
    // rows are set.
    FSelecting = true;
    g->SetColCount(int(Titles.size()) + 1);
    g->SetRowCount(2);
    g->Clear_Cells();
    g->Set_Titles(QStringList{QString()} + Titles);
    Set_Result_Col_Widths();
    Read_Find_Options();
    Find.Set_Text(Po_List.get(), txt_Find->Text());
    const qint64 Count = Find.Results.size();
    // Titles plus the hits: 3 hits give 4 rows, none keep 2 with one blank row.
    g->SetRowCount(Count > 0 ? int(Count) + 1 : 2);
    for (qint64 k = 0; k < Count; ++k)
        Fill_Result_Row(int(k + 1), QelUtil::Str_To_Int_Def(Find.Results.at(k)));
    FSelecting = false;
    // The count is kept so Localize_Content can restate it in a newly loaded language.
    FFound_Count = Count;
    StatusBar->showMessage(Found_Text(Count));
    g->setVisible(true);
    // Below 250 pixels the just-shown grid would have no room, so the dialog grows to 380.
    if (height() < 250)
        resize(width(), 380);
    // Then the first hit after the shown entry is selected in the grid and shown in the main
    // window.
    bt_FindNextClick();
}

void TFind_Dialog::Localize_Content()
{
    // The titles stand once a Find All has set them; they stay when the hits are forgotten.
    const QStringList Titles = Result_Titles();
    // Titles are rewritten only when the grid has the subclass's column count and a title in row
    // 0, that is after a Find All.
    if (g->ColCount() == Titles.size() + 1 && !g->Cells(1, 0).isEmpty())
        g->Set_Titles(QStringList{QString()} + Titles);
    if (FFound_Count >= 0)
        StatusBar->showMessage(Found_Text(FFound_Count));
}

void TFind_Dialog::bt_FindNextClick() { Find_Next(Args_Shown()); }

void TFind_Dialog::Find_Next(const TFind_Args &Args)
{
    if (Search_Is_Stale(Args))
        Search(Args);
    // Stepping starts after the shown entry, so repeated clicks walk the hits forward.
    Find.Seek(Current_Index + 1);
    const qint64 Index = Find.Hit_Index();
    // No hit, no catalog or an index outside 1 to Count - 1 leaves everything as it is.
    if (Index <= 0 || !Po_List || Index >= Po_List->Count())
        return;
    // Without a Find All the hit has no row: LocateInGrid gives -1, which Select_Result_Row
    // ignores.
    Select_Result_Row(LocateInGrid(Index));
    // The main window moves only when the hit is another entry than the one shown.
    if (Index != Current_Index)
        Main_Window().Goto_Entry(Index);
}

void TFind_Dialog::bt_CloseClick() { close(); }

qint64 TFind_Dialog::LocateInGrid(qint64 Index) const
{
    for (int Row = 1; Row < g->RowCount(); ++Row)
        if (QelUtil::Str_To_Int_Def(g->Cells(1, Row)) == Index)
            return Row;
    return -1;
}

void TFind_Dialog::Select_Result_Row(qint64 Row)
{
    if (Row < 1 || Row >= g->RowCount())
        return;
    // FSelecting keeps gSelectCell from sending the main window to the same entry again.
    FSelecting = true;
    g->SetRow(int(Row));
    FSelecting = false;
}

void TFind_Dialog::gSelectCell(int ARow, bool &CanSelect)
{
    // Selection is never refused; the handler only follows it.
    CanSelect = true;
    if (FSelecting || ARow < 1)
        return;
    const qint64 Index = QelUtil::Str_To_Int_Def(g->Cells(1, ARow));
    if (Index > 0 && Po_List && Index < Po_List->Count() && Index != Current_Index)
        Main_Window().Goto_Entry(Index);
    // Grid rows start at 1 and results at 0: clicking row 3 sets Position 2.
    Find.Position = ARow - 1;
}

void TFind_Dialog::Forget_Hits()
{
    Find.Clear();
    // FSelecting is set while the grid is cleared, so the row change sends the main window
    // nowhere.
    FSelecting = true;
    g->SetRowCount(2);
    g->Clear_Cells();
    FSelecting = false;
    // -1 makes Localize_Content restate no count.
    FFound_Count = -1;
    StatusBar->clearMessage();
}

void TFind_Dialog::Refresh_After_Bulk_Change()
{
    Po_List->Set_Modified(true);
    // The shown entry is taken before the grid is refilled and shown again after it.
    const qint64 Keep = Current_Index;
    Main_Window().Fill_Grid();
    Po_List->Compute_Statistics();
    Main_Window().Update_Status_Bar();
    Main_Window().Reshow_Entry(Keep);
    // One Entries_Changed for the whole batch, where a single change sends Entry_Changed with its
    // index.
    emit Catalog_Events().Entries_Changed();
}

void TFind_Dialog::Refresh_After_Entry_Change(qint64 Index)
{
    Po_List->Set_Modified(true);
    Main_Window().Refresh_Grid_Translation_Cell(Index);
    // Selecting the row again shows the new translation in the editors.
    Main_Window().Select_Grid_Row(Main_Window().Grid_Row_Of_Entry(Index));
    Po_List->Compute_Statistics();
    Main_Window().Update_Status_Bar();
    emit Catalog_Events().Entry_Changed(Index);
}

void TFind_Dialog::resizeEvent(QResizeEvent *Event)
{
    QDialog::resizeEvent(Event);
    // The column widths are recomputed on each resize, as the subclasses derive them from the
    // dialog's width.
    Set_Result_Col_Widths();
}

bool TFind_Dialog::eventFilter(QObject *Watched, QEvent *Event)
{
    // A cell dragged from any grid gives the edit that cell's whole text.
    if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove || Event->type() == QEvent::Drop) {
        // All three event types derive from QDropEvent in Qt, so the cast holds for each.
        auto *Drop = static_cast<QDropEvent *>(Event);
        // Drags from anything but a grid (including other programs, with no source) get the
        // default handling.
        auto *Source = qobject_cast<TZelGrid *>(Drop->source());
        if (Source) {
            Drop->acceptProposedAction();
            if (Event->type() == QEvent::Drop)
                Set_Edit_Text(static_cast<TZelEdit *>(Watched), Source->Cells(Source->Col(), Source->Row()));
            // Enter and move are consumed as well, so the edit's own drag handling does not act on
            // the same drag.
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
