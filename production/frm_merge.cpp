// The "Update from file" window.
#include "production/frm_merge.h"
#include "foundation/ui/form_utils.h"

#include "catalog/message_text.h"
#include "catalog/po_reader.h"
#include "controls/canvas.h"
#include "controls/win_colors.h"
#include "controls/zel_grid.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/write_door.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_change.h"
#include "workspace/catalog_events.h"
#include "foundation/ui/file_dialog.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "production/catalog_compare.h"
#include "production/merge_mapping.h"
#include "production/merge_update.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Graphics;
using zelGrid::TZelGrid;

namespace {
// These are the columns of the comparison grid g; column 0 is the fixed mark column in both grids.
// The grid of obsolete messages, g2, keeps its base index in column 1.
enum { Merge_Col_Ref = 1, Merge_Col_Message = 2, Merge_Col_Translation = 3, Merge_Col_Base = 4, Merge_Col_Status = 5 };

bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

// The two mapping buttons look available or not, and take every click either way.
void Set_Look(QPushButton *B, bool On)
{
    // The "On" property records only the look. Clicks still arrive either way, and bt_MapClick and
    // bt_UnmapClick check for themselves whether anything can be done.
    B->setProperty("On", On);
    B->setStyleSheet(
        On ? QStringLiteral("QPushButton { background: %1; color: white; }").arg(fromTColor(0x36C96D).name())
           : QStringLiteral("QPushButton { background: %1; color: %2; }")
                 .arg(fromTColor(0xD0F2DB).name(), fromTColor(0x808080).name()));
    B->setCursor(On ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Set_Rows(TZelGrid *G, const QList<QStringList> &Rows)
{
    // Row 0 is the title row and data rows start at 1. The count never falls below 2, so an empty
    // grid still has one blank row under its title. For example, three rows give RowCount 4, and
    // none gives 2.
    G->Clear_Cells();
    G->SetRowCount(int(std::max<qsizetype>(Rows.size() + 1, 2)));
    for (int r = 0; r < Rows.size(); ++r)
        G->SetRows(r + 1, Rows[r]);
}

// A negative count shows as 0.
QString Count_Text(qint64 N) { return QString::number(std::max<qint64>(N, 0)); }

// The column titles of the comparison grid, or of the grid of obsolete messages.
QStringList Grid_Titles(bool Comparison)
{
    // The first title is empty because column 0 holds only the click marks.
    if (Comparison)
        return {QString(), Local_Text(QStringLiteral("Ref. index")), Local_Text(QStringLiteral("Message text")),
                Local_Text(QStringLiteral("Translated text")), Local_Text(QStringLiteral("Base index")),
                Local_Text(QStringLiteral("Status"))};
    return {QString(), Local_Text(QStringLiteral("Index")), Local_Text(QStringLiteral("Message Text")),
            Local_Text(QStringLiteral("Translated Text"))};
}

}  // namespace

// A top-level window owned by Owner. It holds a tool bar, then a vertical splitter with the
// comparison grid g, the obsolete panel with g2 and the two mapping buttons, and a bottom panel of
// counts and details.
Tfrm_Merge::Tfrm_Merge(QWidget *Owner) : QWidget(Owner, Qt::Window)
{
    setObjectName(QStringLiteral("frm_Merge"));
    resize(900, 650);
    auto *Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);

    pnl_Tool = Named(new QWidget(this), "pnl_Tool");
    pnl_Tool->setAutoFillBackground(true);
    auto *TL = new QHBoxLayout(pnl_Tool);
    bt_Open = Named(new QPushButton(pnl_Tool), "bt_Open");
    bt_Update = Named(new QPushButton(pnl_Tool), "bt_Update");
    for (QPushButton *B : {bt_Open, bt_Update})
        B->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; padding: 4px 12px; }"
                           "QPushButton:hover { background: %3; color: black; }")
                .arg(fromTColor(0xFF8A8A).name(), fromTColor(0x363636).name(), fromTColor(0xFFBBBB).name()));
    lbl_Reference_Catalog = Named(new QLabel(pnl_Tool), "lbl_Reference_Catalog");
    chk_Diff_Only = Named(new QCheckBox(pnl_Tool), "chk_Diff_Only");
    chk_Diff_Only->setChecked(true);
    TL->addWidget(bt_Open);
    TL->addWidget(bt_Update);
    TL->addSpacing(20);
    TL->addWidget(lbl_Reference_Catalog);
    TL->addStretch(1);
    TL->addWidget(chk_Diff_Only);
    Main->addWidget(pnl_Tool);

    splt = Named(new QSplitter(Qt::Vertical, this), "splt");
    g = Named(new TZelGrid(splt), "g");
    pnl_Obsolete_Host = Named(new QWidget(splt), "pnl_Obsolete_Host");
    auto *OL = new QVBoxLayout(pnl_Obsolete_Host);
    OL->setContentsMargins(0, 0, 0, 0);
    pnl_Obsolete_Header = Named(new QLabel(pnl_Obsolete_Host), "pnl_Obsolete_Header");
    // Room from the window's edge, so the caption's first letter does not touch it.
    pnl_Obsolete_Header->setContentsMargins(6, 2, 6, 2);
    g2 = Named(new TZelGrid(pnl_Obsolete_Host), "g2");
    auto *Buttons = new QHBoxLayout();
    bt_Map_Translation = Named(new QPushButton(pnl_Obsolete_Host), "bt_Map_Translation");
    bt_Unmap_Translation = Named(new QPushButton(pnl_Obsolete_Host), "bt_Unmap_Translation");
    Buttons->addWidget(bt_Map_Translation);
    Buttons->addWidget(bt_Unmap_Translation);
    Buttons->addStretch(1);
    OL->addWidget(pnl_Obsolete_Header);
    OL->addWidget(g2, 1);
    OL->addLayout(Buttons);

    pnl_Bottom = Named(new QWidget(splt), "pnl_Bottom");
    auto *BL = new QGridLayout(pnl_Bottom);
    // The two arrays pair up by index: row k of the grid layout holds caption k beside count k.
    // Reordering one array without the other mislabels the counts.
    QLabel **Captions[] = {&lbl_New_Strings,      &lbl_Diff_In_Characters, &lbl_Diff_In_Punctuation,
                           &lbl_Diff_In_Wordings, &lbl_Identecal,          &lbl_Obsolete_1};
    QLabel **Counts[] = {&lbl_New, &lbl_Case, &lbl_SChar, &lbl_Wording, &lbl_Identical, &lbl_Obsolete};
    for (int k = 0; k < 6; ++k) {
        *Captions[k] = new QLabel(pnl_Bottom);
        *Counts[k] = new QLabel(pnl_Bottom);
        (*Counts[k])->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
        BL->addWidget(*Captions[k], k, 0);
        BL->addWidget(*Counts[k], k, 1);
    }
    lbl_New->setObjectName(QStringLiteral("lbl_New"));
    lbl_Identical->setObjectName(QStringLiteral("lbl_Identical"));
    lbl_Obsolete->setObjectName(QStringLiteral("lbl_Obsolete"));
    lbl_Reference = Named(new QLabel(pnl_Bottom), "lbl_Reference");
    txtReference = Named(new QPlainTextEdit(pnl_Bottom), "txtReference");
    lbl_Attrib = Named(new QLabel(pnl_Bottom), "lbl_Attrib");
    txtFlag = Named(new QPlainTextEdit(pnl_Bottom), "txtFlag");
    lbl_Diff = Named(new QLabel(pnl_Bottom), "lbl_Diff");
    for (QPlainTextEdit *E : {txtReference, txtFlag}) {
        E->setReadOnly(true);
        E->setLayoutDirection(Qt::LeftToRight);  // source references and flags
    }
    lbl_Reference->setBuddy(txtReference);
    lbl_Attrib->setBuddy(txtFlag);
    BL->addWidget(lbl_Reference, 0, 2);
    BL->addWidget(txtReference, 1, 2, 5, 1);
    BL->addWidget(lbl_Attrib, 0, 3);
    BL->addWidget(txtFlag, 1, 3, 5, 1);
    BL->addWidget(lbl_Diff, 0, 4, 6, 1, Qt::AlignTop);
    splt->setStretchFactor(0, 3);
    splt->setSizes({380, 160, 110});
    Main->addWidget(splt, 1);

    pop_g = Named(new QMenu(this), "pop_g");
    mnu_Add_To_Catalog = pop_g->addAction(QString());
    mnu_Id_Update = pop_g->addAction(QString());
    mnu_Str_Update = pop_g->addAction(QString());
    g->SetPopupMenu(pop_g);

    connect(bt_Open, &QPushButton::clicked, this, [this] { Select_Reference(); });
    // Every command of the window that changes the open catalog: the update replaces it by the
    // catalog made from it, the pop-up's items add or change its messages.
    Connect_Catalog_Change(bt_Update, [Self = QPointer<Tfrm_Merge>(this)] {
        return TCatalog_Change{[Self] {
            if (Self)
                Self->Start_Update_Click();
        }};
    });
    connect(chk_Diff_Only, &QCheckBox::clicked, this, [this] { Refresh_Merge_Grid(chk_Diff_Only->isChecked()); });
    connect(bt_Map_Translation, &QPushButton::clicked, this, [this] { bt_MapClick(); });
    connect(bt_Unmap_Translation, &QPushButton::clicked, this, [this] { bt_UnmapClick(); });
    connect(pop_g, &QMenu::aboutToShow, this, [this] { pop_gPopup(); });
    Connect_Catalog_Change(mnu_Add_To_Catalog, [this] { return Add_To_Catalog_Change(); });
    // One member pointer chooses whether a mapped pair updates the base's source or its
    // translation.
    Connect_Catalog_Change(mnu_Id_Update, [this] { return Paired_Base_Change(&Tfrm_Merge::Update_Source); });
    Connect_Catalog_Change(mnu_Str_Update, [this] { return Paired_Base_Change(&Tfrm_Merge::Update_Translation); });
    // Another catalog in the main window makes every index of the comparison meaningless.
    connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, [this] { Drop_Comparison(); });
    // Removed or inserted base messages move the base indexes the pairs point at.
    connect(&Catalog_Events(), &TCatalog_Events::Entries_Changed, this, [this] {
        // FOwn_Change is true only while Add_To_Catalog announces its own insertion. That
        // insertion is not followed a second time, because Add_To_Catalog refreshes the grids
        // itself.
        if (!FOwn_Change)
            Base_Entries_Changed();
    });

    // The grids fill with FFilling set, so their row moves there do not show details or move the
    // main window. Selecting the row that is already current is also ignored.
    g->OnSelectCell = [this](QObject *, int, int ARow, bool &) {
        if (!FFilling && ARow != g->Row())
            g_Row_Selected(ARow);
    };
    g2->OnSelectCell = [this](QObject *, int, int ARow, bool &) {
        if (!FFilling && ARow != g2->Row())
            g2_Row_Selected(ARow);
    };
    g->OnDblClick = [this](QObject *) { Toggle_Reference_Map_Mark(Reference_Index_Of_Row(g->Row())); };
    // Only a row that holds a valid base index can be marked.
    g2->OnDblClick = [this](QObject *) {
        if (g2->Row() >= 1 && Base_Index_Of_Row(g2->Row()) >= 1)
            Toggle_Base_Map_Mark(Base_Index_Of_Row(g2->Row()));
    };
    for (TZelGrid *G : {g, g2}) {
        const bool Is_G = G == g;
        // The toggle fires when Shift goes down while Control is held. Every other key is left to
        // the grid.
        G->OnKeyDown = [this, Is_G](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
            if (Key != Qt::Key_Shift || !(Shift & Qt::ControlModifier))
                return;
            if (Is_G)
                Toggle_Reference_Map_Mark(Reference_Index_Of_Row(g->Row()));
            else
                Toggle_Base_Map_Mark(Base_Index_Of_Row(g2->Row()));
        };
        G->OnMouseDown = [this, G, Is_G](QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
            const zelGrid::TGridCoord Cell = G->MouseCoord(X, Y);
            // A click on the title row, or below the last row, does nothing.
            if (Cell.Y < 1 || Cell.Y >= G->RowCount())
                return;
            // The row under a right-click becomes current before its menu opens.
            if (Button == Qt::RightButton && Is_G) {
                G->SetRow(Cell.Y);
                return;
            }
            if (Button != Qt::LeftButton)
                return;
            // A left click in the mark column selects the row and toggles its mark.
            if (Cell.X == 0) {
                G->SetRow(Cell.Y);
                if (Is_G)
                    Toggle_Reference_Map_Mark(Reference_Index_Of_Row(Cell.Y));
                else
                    Toggle_Base_Map_Mark(Base_Index_Of_Row(Cell.Y));
            } else if (Is_G && Po_List) {
                // The main grid follows the paired base message.
                const qint64 B = g->Cells(Merge_Col_Base, g->Row()).toLongLong();
                // The main window moves only when the paired base index is in range and its
                // message has a row in the main grid.
                if (B >= 1 && B < Po_List->Count() && Main_Window().Grid_Row_Of_Entry(B) >= 1)
                    Main_Window().Goto_Entry(B);
            }
        };
        G->OnMouseMove = [G](QObject *, Qt::KeyboardModifiers, int X, int Y) {
            // The tip shows only over the mark column and is cleared over any other cell.
            G->setToolTip(G->MouseCoord(X, Y).X == 0
                              ? Local_Text(QStringLiteral("Click or Ctrl + Shift to select/ unselect"))
                              : QString());
        };
        G->OnDrawCell = [this, G](QObject *, int ACol, int ARow, const QRect &Rect, zelGrid::TGridDrawState) {
            Draw_Cell(G, ACol, ARow, Rect);
        };
    }
    // Sorting reorders the rows, so the current message's reference index is kept before the sort.
    // After it, that index's row becomes current: index 7 on row 3 before and on row 9 after gives
    // SetRow(9).
    g->BeforeSort = [this](QObject *, int, bool, bool &) { Kept_Reference_Index = Reference_Index_Of_Row(g->Row()); };
    g->AfterSort = [this](QObject *, int, bool, bool &) {
        const int R = Row_Of_Reference_Index(Kept_Reference_Index);
        if (R >= 1)
            g->SetRow(R);
    };
    Setup_Grid(g, {}, {});
    Setup_Grid(g2, {}, {});
    Localize();
}

void Tfrm_Merge::Show()
{
    // show() on a window that is already visible sends no show event. FormShow is called here
    // directly, so a second request still starts a fresh comparison, and the window is raised.
    if (isVisible()) {
        FormShow();
        raise();
        return;
    }
    show();
}

void Tfrm_Merge::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from a minimize. These do not restart the comparison; only program-driven shows do.
    if (!Event->spontaneous())
        FormShow();
}

void Tfrm_Merge::Localize()
{
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    const QString Dots = QStringLiteral("..");
    bt_Open->setText(Local_Text(QStringLiteral("Select Reference catalog")) + Dots);
    bt_Update->setText(Local_Text(QStringLiteral("Start update")) + Dots);
    chk_Diff_Only->setText(Local_Text(QStringLiteral("Show Diff only")));
    Show_Obsolete_Header();
    bt_Map_Translation->setText(Local_Text(QStringLiteral("Map translation to source")));
    bt_Map_Translation->setToolTip(
        Local_Text(QStringLiteral("Map selected translation below to selected source above")));
    bt_Unmap_Translation->setText(Local_Text(QStringLiteral("Unmap translation")));
    lbl_New_Strings->setText(Local_Text(QStringLiteral("New strings")) + u':');
    lbl_Diff_In_Characters->setText(Local_Text(QStringLiteral("Diff in characters case")) + u':');
    lbl_Diff_In_Punctuation->setText(Local_Text(QStringLiteral("Diff in punctuation")) + u':');
    lbl_Diff_In_Wordings->setText(Local_Text(QStringLiteral("Diff in wordings")) + u':');
    lbl_Identecal->setText(Local_Text(QStringLiteral("Identical")) + u':');
    lbl_Obsolete_1->setText(Local_Text(QStringLiteral("Obsolete")) + u':');
    lbl_Reference->setText(Local_Text(QStringLiteral("Reference")));
    lbl_Attrib->setText(Local_Text(QStringLiteral("Other attributes")));
    mnu_Add_To_Catalog->setText(Local_Text(QStringLiteral("Add message to main catalog")));
    mnu_Id_Update->setText(Local_Text(QStringLiteral("Update message in main catalog")));
    mnu_Str_Update->setText(Local_Text(QStringLiteral("Update translated message in main catalog")));
    g->Set_Titles(Grid_Titles(true));
    g2->Set_Titles(Grid_Titles(false));
    g->setAccessibleName(Local_Text(QStringLiteral("Messages")));
    g2->setAccessibleName(Local_Text(QStringLiteral("Obsolete Messages")));
    Show_Title();
}

void Tfrm_Merge::Show_Title()
{
    // Ltr_Isolate keeps a path reading left to right inside a right-to-left title.
    setWindowTitle(Merge_Reference ? Local_Text(QStringLiteral("Update from file")) + QStringLiteral(": ") +
                                         Ltr_Isolate(Merge_Reference->FileName)
                                   : Local_Text(QStringLiteral("Compare to File")));
    // The caption names the file; its folder is in the title and in the caption's tip.
    lbl_Reference_Catalog->setText(
        Local_Text(QStringLiteral("Reference catalog")) + QStringLiteral(": ") +
        (Merge_Reference ? Ltr_Isolate(QFileInfo(Merge_Reference->FileName).fileName())
                         : Local_Text(QStringLiteral("None"))));
    lbl_Reference_Catalog->setToolTip(Merge_Reference ? Ltr_Isolate(Merge_Reference->FileName) : QString());
}

void Tfrm_Merge::Show_Obsolete_Header()
{
    QString Header = Local_Text(QStringLiteral("Obsolete Messages"));
    // The count is added only when lbl_Obsolete has text, which it has after the statistics are
    // set. Drop_Comparison clears it again.
    if (!lbl_Obsolete->text().isEmpty())
        Header += QStringLiteral("   ") + Local_Text(QStringLiteral("Obsolete")) + QStringLiteral(": ") +
                  lbl_Obsolete->text();
    pnl_Obsolete_Header->setText(Header);
}

void Tfrm_Merge::Setup_Grid(TZelGrid *Grid, const QStringList &, const std::vector<int> &)
{
    const bool Is_G = Grid == g;
    // g gets six columns and sorting, and g2 gets four. Both keep one fixed title row and one
    // fixed mark column.
    Grid->SetColCount(Is_G ? 6 : 4);
    Grid->SetFixedRows(1);
    Grid->SetFixedCols(1);
    Grid->SetRowCount(2);
    Grid->SetReadonly(true);
    Grid->SetAllowSorting(Is_G);
    Grid->Set_Titles(Grid_Titles(Is_G));
    Grid->Set_Col_Widths(Is_G ? std::vector<int>{30, 100, 250, 250, 100, 200} : std::vector<int>{30, 70, 250, 250});
    // The row height is the font height plus 10 pixels.
    Grid->SetDefaultRowHeight(QFontMetrics(Grid->font()).height() + 10);
}

void Tfrm_Merge::FormShow()
{
    Localize();
    if (Main_Window().Exists()) {
        const QRect M = Main_Window().Geometry();
        // The window opens at the main window's horizontal middle, pulled left if it would pass
        // the screen's width. For example, a main window at left 100 and width 1200 gives 700;
        // with a width of 900 on a 1440-wide screen, 700 + 900 passes 1440, so Left becomes 1440 -
        // 900 - 10 = 530.
        int Left = M.left() + M.width() / 2;
        if (const QScreen *S = screen(); S && Left + width() > S->geometry().width())
            Left = S->geometry().width() - width() - 10;
        move(Left, M.top() + 30);
    }
    // Every showing starts from nothing: the old comparison and its marks are dropped, and both
    // grids are set up again.
    Drop_Comparison();
    Setup_Grid(g, {}, {});
    Setup_Grid(g2, {}, {});
    if (!Po_List)
        return;
    // Update stays off until Load_Reference has finished a comparison.
    bt_Update->setEnabled(false);
    // With no preset reference the user is asked for one. A preset name that no longer exists only
    // brings a warning.
    if (Reference_File.isEmpty())
        Select_Reference();
    else if (QFileInfo::exists(Reference_File))
        Load_Reference(Reference_File);
    else
        Show_Warning(Local_Text(QStringLiteral("The file not exists")) + QStringLiteral(" :|") + Reference_File);
}

void Tfrm_Merge::Drop_Comparison()
{
    // FDrops counts the drops. Load_Reference compares it before and after its comparison, to
    // learn whether a drop happened while the comparison gave way.
    ++FDrops;
    Merge_Reference.reset();
    // The base keeps the comparison's marks on its messages, so they are cleared here. The
    // reference is already released.
    if (Po_List)
        Clear_Merge_Marks(Po_List.get(), nullptr);
    Show_Title();
    for (QLabel *L : {lbl_New, lbl_Case, lbl_SChar, lbl_Wording, lbl_Identical, lbl_Obsolete, lbl_Diff})
        L->clear();
    Show_Obsolete_Header();
    txtReference->clear();
    txtFlag->clear();
    // FFilling keeps the emptying of the grids from firing the row-selection handlers.
    FFilling = true;
    Set_Rows(g, {});
    Set_Rows(g2, {});
    FFilling = false;
    bt_Update->setEnabled(false);
    Set_Look(bt_Map_Translation, false);
    Set_Look(bt_Unmap_Translation, false);
}

void Tfrm_Merge::Base_Entries_Changed()
{
    if (!Merge_Reference || !Po_List)
        return;
    // The pairs are brought in line with the base's moved indexes, and then the grids are refilled
    // with the current filter.
    Follow_Base_Changes(*Po_List, *Merge_Reference);
    Refresh_Merge_Grid(chk_Diff_Only->isChecked());
}

void Tfrm_Merge::Select_Reference()
{
    if (!Po_List) {
        Show_Info_Bidi(Local_Text(QStringLiteral("Base catalog must be presented")) + u'.', Rtl_Interface());
        return;
    }
    TFile_Dialog D(
        TFile_Dialog::Open, QStringLiteral(".po"),
        QStringLiteral("GNU GetText Catalogs & Templates (*.pot;*.po)|*.pot;*.po|GNU GetText Templates (*.pot)|*.pot|"
                       "GNU GetText Catalogs (*.po)|*.po|Text Files (*.txt)|*.txt|All Files (*.*)|*.*"));
    // The file dialog opens in the base catalog's folder, with the base's name already filled in.
    D.InitialDir = QFileInfo(Po_List->FileName).absolutePath();
    D.FileName = Po_List->FileName;
    D.Title = Local_Text(QStringLiteral("Open reference file"));
    if (D.Execute(this))
        Load_Reference(D.FileName);
}

bool Tfrm_Merge::Load_Reference(const QString &FileName)
{
    if (!Po_List)
        return false;
    // The checks run in this order: the same file as the base, then not a regular file, then not
    // loaded, then loaded but damaged. Each failure shows its message and keeps the earlier
    // comparison untouched.
    if (uWrite_Door::Same_File(FileName, Po_List->FileName)) {
        Show_Warning(Local_Text(QStringLiteral("The two files are identical")) + u'.');
        return false;
    }
    // A folder or a pipe is no reference: the user learns why, in the system's words where it has them.
    if (const QString Why = Not_A_Regular_File(FileName); !Why.isEmpty()) {
        Show_Error(Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + Ltr_Isolate(FileName) + u'\n' + Why);
        return false;
    }
    // Read into a new catalog and keep it only when the read worked.
    auto Reference = std::make_unique<TPoList>();
    Reference->FileName = FileName;
    QString Error;
    if (!QFileInfo(FileName).isFile() || !Reference->Load(&Error)) {
        // When the load gives no error text, the file is reported as missing.
        Show_Error(Error.isEmpty()
                       ? Local_Text(QStringLiteral("The file not exists")) + QStringLiteral(" :|") + Ltr_Isolate(FileName)
                       : Error);
        return false;
    }
    // A reference cut short would give the update its cut message as a live one.
    if (const qint64 Line = Reference->Damaged_Line(); Line > 0) {
        Show_Error(Damaged_Catalog_Text(FileName, Line,
                                        Local_Text(QStringLiteral("Its messages were not used as a reference:"))));
        return false;
    }
    // The drop count is taken before the comparison, so a drop that happens during it can be
    // detected afterward.
    const quint64 Drops = FDrops;
    {
        TBusy_Guard Busy;
        // An end asked or the main window's close given meanwhile: the program ends without the
        // comparison.
        if (!Compare_Catalogs(*Po_List, *Reference))
            return false;
    }
    // The comparison gives way as it goes: a close of this window meanwhile dropped what it showed,
    // and this comparison goes with it.
    if (FDrops != Drops) {
        // The marks the comparison left on both catalogs are removed. The new reference is freed
        // when this function returns, because it was never moved into Merge_Reference.
        Clear_Merge_Marks(Po_List.get(), Reference.get());
        return false;
    }
    // Only now does the new reference replace the old one, after the comparison has finished and
    // nothing dropped it.
    Merge_Reference = std::move(Reference);
    Fill_Merge_Grids(chk_Diff_Only->isChecked());
    Show_Title();
    bt_Update->setEnabled(false);
    // Update stays disabled while the filled grids are drawn at once and the counts are worked
    // out. It is enabled only after both are done.
    repaint();
    Update_Merge_Statistics();
    bt_Update->setEnabled(true);
    return true;
}

void Tfrm_Merge::Fill_Merge_Grids(bool DiffOnly)
{
    FFilling = true;
    // g lists the reference's messages, only the differing ones when DiffOnly is set. g2 lists the
    // base's messages only while a reference is loaded.
    Set_Rows(g, Merge_Reference ? Reference_Rows(*Merge_Reference, DiffOnly) : QList<QStringList>());
    Set_Rows(g2, Po_List && Merge_Reference ? Base_Rows(*Po_List) : QList<QStringList>());
    FFilling = false;
}

void Tfrm_Merge::Refresh_Merge_Grid(bool DiffOnly)
{
    // The current reference index is kept across the refill, so the same message stays current if
    // it is still listed. Otherwise row 1 becomes current.
    Kept_Reference_Index = Reference_Index_Of_Row(g->Row());
    Fill_Merge_Grids(DiffOnly);
    // A refill clears the mapping marks on both catalogs, so marks made before a refresh are lost.
    if (Merge_Reference)
        Merge_Reference->Clear_Map_Marks();
    if (Po_List)
        Po_List->Clear_Map_Marks();
    const int R = Row_Of_Reference_Index(Kept_Reference_Index);
    // The row is set under FFilling, so it does not move the main window. The details are then
    // shown directly.
    FFilling = true;
    g->SetRow(R >= 1 ? R : 1);
    FFilling = false;
    Show_Current_Details();
    Update_Merge_Statistics();
    Update_Map_Buttons();
}

void Tfrm_Merge::Update_Merge_Statistics()
{
    if (!Merge_Reference || !Po_List)
        return;
    const TPoList &R = *Merge_Reference;
    lbl_Identical->setText(Count_Text(R.Identical_Count));
    lbl_Case->setText(Count_Text(R.Case_Diff_Count));
    lbl_SChar->setText(Count_Text(R.Punctuation_Diff_Count));
    lbl_Wording->setText(Count_Text(R.Wording_Diff_Count));
    lbl_New->setText(Count_Text(R.New_Count));
    const qint64 Unpaired = Unpaired_Base_Count(*Po_List, R);
    lbl_Obsolete->setText(Count_Text(Unpaired));
    Show_Obsolete_Header();
    // The obsolete panel takes at least 160 pixels when some base messages are unpaired. Otherwise
    // it shrinks to its header plus 20 pixels.
    pnl_Obsolete_Host->setMinimumHeight(Unpaired != 0 ? 160 : pnl_Obsolete_Header->sizeHint().height() + 20);
}

qint64 Tfrm_Merge::Reference_Index_Of_Row(int R) const
{
    // Returns 0 in these cases: the title row, a row past the end, a cell that is not a number, or
    // an index outside 1 to Count-1. For example, with a Count of 50 only 1 to 49 pass.
    if (R < 1 || R >= g->RowCount())
        return 0;
    const qint64 I = g->Cells(Merge_Col_Ref, R).toLongLong();
    return Merge_Reference && I >= 1 && I < Merge_Reference->Count() ? I : 0;
}

qint64 Tfrm_Merge::Base_Index_Of_Row(int R) const
{
    // This works as for g, but reads column 1 of g2 and checks the index against the base catalog.
    if (R < 1 || R >= g2->RowCount())
        return 0;
    const qint64 I = g2->Cells(1, R).toLongLong();
    return Po_List && I >= 1 && I < Po_List->Count() ? I : 0;
}

int Tfrm_Merge::Row_Of_Reference_Index(qint64 Index) const
{
    // A linear search by the text in the reference column. It gives -1 when no row shows the
    // index, for example after the diff-only filter removed it.
    const QString Text = QString::number(Index);
    for (int R = 1; R < g->RowCount(); ++R)
        if (g->Cells(Merge_Col_Ref, R) == Text)
            return R;
    return -1;
}

void Tfrm_Merge::Show_Entry_Details(const QString &References, const QString &Attributes, const QString &Diff)
{
    txtReference->setPlainText(References);
    txtFlag->setPlainText(Attributes);
    lbl_Diff->setText(Diff);
    // Both boxes scroll back to their start, so a long text shows from its first line.
    txtReference->moveCursor(QTextCursor::Start);
    txtFlag->moveCursor(QTextCursor::Start);
}

void Tfrm_Merge::Show_Current_Details()
{
    const qint64 I = Reference_Index_Of_Row(g->Row());
    if (I < 1) {
        Show_Entry_Details(QString(), QString(), QString());
        return;
    }
    // Shows the details of the current reference message, or empties all three fields when no
    // valid row is current.
    const TEntry_Details D = Entry_Details(Merge_Reference->Entry(I));
    Show_Entry_Details(D.References, D.Attributes, D.Diff);
}

void Tfrm_Merge::g_Row_Selected(int Row)
{
    const qint64 I = Reference_Index_Of_Row(Row);
    if (I < 1)
        return;
    const TEntry_Details D = Entry_Details(Merge_Reference->Entry(I));
    Show_Entry_Details(D.References, D.Attributes, D.Diff);
    // After the details are shown, the main window moves to the paired base message if it is in
    // range. The focus then goes back to g, so further keys reach this grid.
    const qint64 B = g->Cells(Merge_Col_Base, Row).toLongLong();
    if (Po_List && B >= 1 && B < Po_List->Count()) {
        Main_Window().Goto_Entry(B);
        if (g->isVisible() && g->isEnabled())
            g->setFocus();
    }
}

void Tfrm_Merge::g2_Row_Selected(int Row)
{
    const qint64 J = Base_Index_Of_Row(Row);
    if (J < 1)
        return;
    // Shows the base message's details, moves the main window to it, and gives the focus back to
    // g2.
    const TEntry_Details D = Entry_Details(Po_List->Entry(J));
    Show_Entry_Details(D.References, D.Attributes, D.Diff);
    Main_Window().Goto_Entry(J);
    if (g2->isVisible() && g2->isEnabled())
        g2->setFocus();
}

void Tfrm_Merge::Toggle_Reference_Map_Mark(qint64 Index)
{
    if (!Merge_Reference)
        return;
    ::Toggle_Reference_Map_Mark(*Merge_Reference, Index);
    // After the toggle the buttons' look is worked out again. The viewport is repainted, so
    // Draw_Cell redraws the mark column.
    Update_Map_Buttons();
    g->viewport()->update();
}

void Tfrm_Merge::Toggle_Base_Map_Mark(qint64 Index)
{
    if (!Merge_Reference || !Po_List)
        return;
    ::Toggle_Base_Map_Mark(*Po_List, Index);
    Update_Map_Buttons();
    g2->viewport()->update();
}

void Tfrm_Merge::Update_Map_Buttons()
{
    const bool Ready = Merge_Reference && Po_List;
    // Each button looks available only while a comparison exists and the matching Can_ test allows
    // its action.
    Set_Look(bt_Map_Translation, Ready && Can_Map(*Po_List, *Merge_Reference));
    Set_Look(bt_Unmap_Translation, Ready && Can_Unmap(*Merge_Reference));
}

void Tfrm_Merge::bt_MapClick()
{
    // Nothing is refreshed when no mapping was made. After a change the grid is refilled with the
    // diff-only list whatever the check box shows, and that refill also clears the marks.
    if (!Merge_Reference || !Po_List || !Map_Marked(*Po_List, *Merge_Reference))
        return;
    Refresh_Merge_Grid(true);
}

void Tfrm_Merge::bt_UnmapClick()
{
    if (!Merge_Reference || !Po_List || !Unmap_Marked(*Po_List, *Merge_Reference))
        return;
    Refresh_Merge_Grid(true);
}

void Tfrm_Merge::pop_gPopup()
{
    const qint64 I = Reference_Index_Of_Row(g->Row());
    // An unmapped reference message can be added to the base. A mapped one can update its base
    // message's source or translation instead.
    const bool Mapped = I >= 1 && Merge_Reference->Entry(I).Merge->Mapped;
    mnu_Add_To_Catalog->setEnabled(I >= 1 && !Mapped);
    mnu_Id_Update->setEnabled(Mapped);
    mnu_Str_Update->setEnabled(Mapped);
}

TCatalog_Change Tfrm_Merge::Add_To_Catalog_Change()
{
    const qint64 I = Reference_Index_Of_Row(g->Row());
    if (I < 1 || !Po_List)
        return {};
    // The messages after the added one move: what an editor holds for one of them is settled first,
    // and a program run on the catalog is not worked under.
    const TPoList *Reference = Merge_Reference.get();
    // The change may run later. It adds the message only if the window still exists and the same
    // reference is still loaded, so an index from an older comparison is never used.
    return {[Self = QPointer<Tfrm_Merge>(this), I, Reference] {
                if (Self && Merge_Reference.get() == Reference)
                    Self->Add_To_Catalog(I);
            },
            QString::number(I)};
}

void Tfrm_Merge::Add_To_Catalog(qint64 I)
{
    if (!Po_List || !Merge_Reference)
        return;
    // A result below 1 means nothing was added, and the window stays as it is.
    const qint64 Pos = Add_To_Base(*Po_List, *Merge_Reference, I);
    if (Pos < 1)
        return;
    Po_List->Compute_Statistics();
    Main_Window().Update_Status_Bar();
    Main_Window().Goto_Entry(Pos);
    {
        // The rollback resets FOwn_Change when the scope ends, so only this one announcement is
        // skipped by the window's own handler.
        const QScopedValueRollback Own(FOwn_Change, true);
        emit Catalog_Events().Entries_Changed();
    }
    // The grids are refilled with the diff-only list whatever the check box shows, because the
    // insertion moved the base indexes.
    Refresh_Merge_Grid(true);
}

TCatalog_Change Tfrm_Merge::Paired_Base_Change(void (Tfrm_Merge::*Change)(qint64, qint64))
{
    const qint64 I = Reference_Index_Of_Row(g->Row());
    // The paired base index is read from the Base column of the current row. It must be in range
    // before any change is built.
    const qint64 B = g->Cells(Merge_Col_Base, g->Row()).toLongLong();
    if (I < 1 || !Po_List || B < 1 || B >= Po_List->Count())
        return {};
    // What an editor holds for the base message is settled first, and a program run on the catalog is
    // not worked under; a change kept meanwhile is made only on the pair it was given for.
    const TPoList *Reference = Merge_Reference.get();
    const TPoMessage Source = Po_List->Entry(B).Msgid;
    return {[Self = QPointer<Tfrm_Merge>(this), Change, I, B, Reference, Source] {
                // When run later, the change applies only if the window and the same reference
                // remain, B is still in range, and B's message text still equals the one it was
                // built for. A message deleted before the change runs moves another message onto
                // B, which fails the text test.
                if (Self && Merge_Reference.get() == Reference && Po_List && B < Po_List->Count() &&
                    Po_List->Entry(B).Msgid.Value == Source.Value)
                    (Self->*Change)(I, B);
            },
            QString::number(I)};
}

void Tfrm_Merge::Update_Source(qint64 I, qint64 B)
{
    if (!Update_Base_Source(*Po_List, *Merge_Reference, I, B))
        return;
    // The main grid's source cell is rewritten only when B has a row there.
    if (const qint64 Row = Main_Window().Grid_Row_Of_Entry(B); Row >= 1)
        Main_Window().Set_Grid_Source_Cell(Po_List->Entry(B), Row);
    // The editors are refreshed, listeners are told that message B changed, and the details below
    // are shown again because the source differs now.
    Reshow_If_Current(B);
    emit Catalog_Events().Entry_Changed(B);
    Show_Current_Details();
}

void Tfrm_Merge::Update_Translation(qint64 I, qint64 B)
{
    if (!Update_Base_Translation(*Po_List, *Merge_Reference, I, B))
        return;
    // This works as Update_Source but rewrites the translation cell. The details are not shown
    // again here.
    if (const qint64 Row = Main_Window().Grid_Row_Of_Entry(B); Row >= 1)
        Main_Window().Set_Grid_Translation_Cell(Po_List->Entry(B), Row);
    Reshow_If_Current(B);
    emit Catalog_Events().Entry_Changed(B);
}

void Tfrm_Merge::Reshow_If_Current(qint64 B)
{
    // The main window's editors show the message as it is now: the text they showed before would
    // be stored back over the update when they are next settled.
    if (B == Current_Index)
        Main_Window().Reshow_Entry(B);
}

void Tfrm_Merge::Start_Update_Click()
{
    // A change of the base that was not announced must not put translations on other messages.
    if (Merge_Reference && Po_List && Follow_Base_Changes(*Po_List, *Merge_Reference))
        Refresh_Merge_Grid(chk_Diff_Only->isChecked());
    // A successful update closes the window, and closeEvent then drops the comparison.
    if (Start_Update(this))
        close();
}

void Tfrm_Merge::Draw_Cell(TZelGrid *G, int ACol, int ARow, const QRect &Rect)
{
    // Only data rows that carry a valid index are drawn here; every other cell is left as the grid
    // drew it.
    if (ARow < 1 || !Merge_Reference || !Po_List)
        return;
    const bool Is_G = G == g;
    const qint64 Index = Is_G ? Reference_Index_Of_Row(ARow) : Base_Index_Of_Row(ARow);
    if (Index < 1)
        return;
    const TPoEntry &E = Is_G ? Merge_Reference->Entry(Index) : Po_List->Entry(Index);
    TCanvas &C = G->Canvas();
    // A marked row gets a white box with its row number at the right edge and a blue frame. An
    // unmarked row draws nothing in column 0.
    if (ACol == 0) {
        if (!E.Merge->Map_Mark)
            return;
        const QRect R = Rect.adjusted(2, 2, -2, -2);
        C.Brush = {clWhite, bsSolid};
        C.Fill_Rect(R);
        C.Font = G->ColHeaderFont();
        C.Font.setBold(false);
        C.Brush.Style = bsClear;
        QRect T = R.adjusted(0, 0, -3, 0);
        C.Draw_Text(QString::number(ARow), T, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        C.Pen.Color = 0x0079F2;
        C.Brush.Style = bsClear;
        C.Frame_Rect(R);
        return;
    }
    const bool Unmapped = Is_G && !E.Merge->Mapped;
    // The status column shows the status name in grey on white.
    if (Is_G && ACol == Merge_Col_Status) {
        C.Brush = {clWhite, bsSolid};
        const QRect R = Rect.adjusted(2, 2, -2, -2);
        C.Fill_Rect(R);
        C.Brush.Style = bsClear;
        C.Font.Color = 0x808080;
        QRect T = R;
        // The name starts at the cell's start edge, which stays in view when the column is cut.
        C.Draw_Text(Merge_Status_Name(E.Merge->Merge_Status), T,
                    DT_SINGLELINE | DT_VCENTER | (G->isRightToLeft() ? DT_RIGHT | DT_RTLREADING : 0));
        return;
    }
    if (ACol != Merge_Col_Message && ACol != Merge_Col_Translation)
        return;
    TColor Back = clWhite;
    // The later tests win when several marks are set, so wording beats punctuation, which beats
    // case. A message with both case and wording marks gets the wording colour.
    if (Is_G && ACol == Merge_Col_Message && E.Merge->Mapped) {
        if (E.Merge->Case_Diff_Mark)
            Back = 0xFFECEC;
        if (E.Merge->Punctuation_Diff_Mark)
            Back = 0xFFDFDF;
        if (E.Merge->Wording_Diff_Mark)
            Back = 0xEBD6E8;
    }
    // In g2 the colour depends only on whether the base message is obsolete.
    if (!Is_G)
        Back = E.Obsolete ? 0xD9ECFF : 0xF7F7F7;
    const QRect R = Rect.adjusted(2, 2, -2, -2).translated(0, 1);
    C.Brush = {Back, bsSolid};
    C.Fill_Rect(R);
    C.Brush.Style = bsClear;
    // Unmapped reference messages are drawn bold and navy. In g the text is drawn without prefix
    // handling, so an ampersand shows as typed.
    C.Font.setBold(Unmapped);
    C.Font.Color = Unmapped ? clNavy : clBlack;
    // The translation column follows the base catalog's right-to-left setting.
    C.Draw_Cell_Text(G->Cells(ACol, ARow), R, ACol == Merge_Col_Translation && Po_List->Props.Rtl, 20, 20,
                     Is_G ? DT_NOPREFIX : 0);
}

void Tfrm_Merge::closeEvent(QCloseEvent *Event)
{
    // Closing drops the comparison, so its marks do not stay on the base and a later showing
    // starts from nothing.
    Drop_Comparison();
    uCommon::Trim_Working_Set();
    QWidget::closeEvent(Event);
}
