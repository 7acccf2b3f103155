// The project manager window and its commands.
#include "memory/ui/frm_project_files_manage.h"
#include "workspace/write_door.h"

#include "controls/canvas.h"
#include "controls/zel_grid.h"
#include "dialogs/chart_stat.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/languages.h"
#include "foundation/launcher.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/file_dialog.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "workspace/window_instances.h"
#include "memory/ui/file_choice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

using namespace Graphics;
using namespace zelGrid;

namespace {
// True when the target language's orientation is exactly "rtl"; Localize mirrors the whole window
// from this.
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

// One width per grid column, column 0 first, then the sixteen titled columns in the order
// Setup_Grid lists them; the seventeen entries match SetColCount(17).
const std::vector<int> Widths = {30, 100, 70, 120, 200, 70, 80, 100, 80, 80, 160, 160, 80, 100, 80, 80, 250};

// Returns the text before the last forward slash, so "a/b/c.po" gives "a/b"; a path with no
// forward slash gives an empty folder. Draw_Cell compares these folders between neighbouring rows.
QString Folder_Of(const QString &Path)
{
    const qsizetype Slash = Path.lastIndexOf(u'/');
    return Slash < 0 ? QString() : Path.left(Slash);
}

// A right-aligned value label, used for every count in the totals panel.
QLabel *Value_Label(QWidget *Parent)
{
    auto *L = new QLabel(Parent);
    L->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return L;
}

// Gives empty text when either count is below one, so zero totals show no percentage. The ratio
// passes through float before it is formatted with two digits: 1 of 3 hands 33.333… to
// Float_To_Str_Digits.
QString Percent_Text(qint64 Part, qint64 Total)
{
    if (Total < 1 || Part < 1)
        return {};
    return QStringLiteral("(") + uCommon::Float_To_Str_Digits(double(float(double(Part) / double(Total) * 100.0)), 2) +
           QStringLiteral(" %)");
}

// Same rule as Percent_Text, but as a number for the chart: 150 of 200 gives 75, and any count or
// total below one gives 0.
float Percent(qint64 Part, qint64 Total)
{
    return Total >= 1 && Part >= 1 ? float(double(Part) / double(Total) * 100.0) : 0.0f;
}
}

// Builds every widget, menu and grid handler with empty texts. Localize fills them in later and
// finds the captions by object name, so the object names set here must match the ones Localize
// uses.
Tfrm_Project_Files_Manage::Tfrm_Project_Files_Manage(QWidget *Owner) : QMainWindow(Owner, Qt::Window)
{
    setObjectName(QStringLiteral("frm_Project_Files_Manage"));
    resize(980, 560);
    setAcceptDrops(true);

    auto *Split = new QSplitter(Qt::Horizontal, this);
    Split->setHandleWidth(2);
    Split->setStyleSheet(QStringLiteral("QSplitter::handle { background: #DADADA; }"));

    // Left: the projects, and their totals or the chart below them.
    auto *pnl_Projects = new QWidget(Split);
    pnl_Projects->setAutoFillBackground(true);
    pnl_Projects->setStyleSheet(QStringLiteral("background: white;"));
    auto *PL = new QVBoxLayout(pnl_Projects);
    PL->setContentsMargins(0, 10, 0, 0);
    PL->setSpacing(0);
    auto *lbl_List_Header = new QLabel(pnl_Projects);
    lbl_List_Header->setObjectName(QStringLiteral("lbl_List_Header"));
    lbl_List_Header->setFixedHeight(22);
    lbl_List_Header->setAlignment(Qt::AlignCenter);
    PL->addWidget(lbl_List_Header);
    // Its viewport is filtered so that eventFilter can make the item under a right click current
    // before pop_List opens.
    lst_Projects = new QListWidget(pnl_Projects);
    lst_Projects->setObjectName(QStringLiteral("lst_Projects"));
    lst_Projects->setStyleSheet(
        QStringLiteral("QListWidget { background: #F2FCE4; } QListWidget::item { height: 22px; }"));
    lst_Projects->setContextMenuPolicy(Qt::DefaultContextMenu);
    lst_Projects->viewport()->installEventFilter(this);
    PL->addWidget(lst_Projects, 1);

    // The totals panel starts hidden, so the chart shows first; bt_Chart and bt_Stats swap the two
    // panels.
    pnl_Data = new QWidget(pnl_Projects);
    pnl_Data->setObjectName(QStringLiteral("pnl_Data"));
    pnl_Data->setFixedHeight(160);
    auto *DL = new QGridLayout(pnl_Data);
    // Adds one totals row: a named caption in column 0, a right-aligned value in column 1 and,
    // when Per is given, a grey percentage label in column 2, stored through that pointer.
    const auto Row = [&](int R, const char *Name, QLabel *&Value, QLabel **Per) {
        auto *Caption = new QLabel(pnl_Data);
        Caption->setObjectName(QLatin1String(Name));
        DL->addWidget(Caption, R, 0);
        Value = Value_Label(pnl_Data);
        DL->addWidget(Value, R, 1);
        if (Per) {
            *Per = new QLabel(pnl_Data);
            (*Per)->setStyleSheet(QStringLiteral("color: grey;"));
            DL->addWidget(*Per, R, 2);
        }
    };
    Row(0, "lbl_Stat_Files", lbl_Files_Count, nullptr);
    Row(1, "lbl_Stat_Total", lbl_Msg_Total, nullptr);
    Row(2, "lbl_Stat_Translated", lbl_Translated, &lbl_Per_Translated);
    Row(3, "lbl_Stat_Fuzzy", lbl_Fuzzy, &lbl_Per_Fuzzy);
    Row(4, "lbl_Stat_Untranslated", lbl_Untranslated, &lbl_Per_Untranslated);
    Row(5, "lbl_Stat_Obsolete", lbl_Obsolete, nullptr);
    bt_Chart = new QPushButton(pnl_Data);
    bt_Chart->setFlat(true);
    DL->addWidget(bt_Chart, 6, 2);
    pnl_Data->hide();
    PL->addWidget(pnl_Data);

    pnl_Chart = new QWidget(pnl_Projects);
    pnl_Chart->setObjectName(QStringLiteral("pnl_Chart"));
    pnl_Chart->setFixedHeight(160);
    img = new TChart_Image(pnl_Chart);
    img->setObjectName(QStringLiteral("img"));
    lbl_Bar_Info = new QLabel(pnl_Chart);
    lbl_Bar_Info->hide();
    bt_Stats = new QPushButton(pnl_Chart);
    bt_Stats->setFlat(true);
    // The chart panel has no layout, so eventFilter places img and bt_Stats on each resize or
    // change of direction.
    pnl_Chart->installEventFilter(this);
    PL->addWidget(pnl_Chart);
    PL->addSpacing(60);

    // Right: the files of the project.
    auto *pnl_Files = new QWidget(Split);
    auto *FL = new QVBoxLayout(pnl_Files);
    FL->setContentsMargins(0, 10, 0, 0);
    FL->setSpacing(0);
    auto *lbl_File = new QLabel(pnl_Files);
    lbl_File->setObjectName(QStringLiteral("lbl_File"));
    lbl_File->setFixedHeight(22);
    lbl_File->setAlignment(Qt::AlignCenter);
    FL->addWidget(lbl_File);
    g = new TZelGrid(pnl_Files);
    g->setObjectName(QStringLiteral("g"));
    // The grid is read-only: it allows selecting, sizing, moving and sorting, and no editing,
    // pasting, inserting or deleting.
    g->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goRowSizing |
                  goColSizing | goColMoving);
    g->SetAllowSorting(true);
    g->SetAllowEdit(false);
    g->SetAllowPaste(false);
    g->SetAllowRowInsert(false);
    g->SetAllowRowDelete(false);
    g->SetFixedColor(TColor(0xF7F7F7));
    g->SetSelectColor(TColor(0xFBF3E5));
    g->Default_Cell_Text = false;  // Draw_Cell draws every data cell
    FL->addWidget(g, 1);
    auto *PathRow = new QHBoxLayout();
    // Room from the splitter, so the caption's first letter does not touch it.
    PathRow->setContentsMargins(6, 3, 6, 0);
    auto *lbl_Files = new QLabel(pnl_Files);
    lbl_Files->setObjectName(QStringLiteral("lbl_Files"));
    PathRow->addWidget(lbl_Files);
    txt_Path = new QLineEdit(pnl_Files);
    txt_Path->setReadOnly(true);
    txt_Path->setLayoutDirection(Qt::LeftToRight);
    lbl_Files->setBuddy(txt_Path);
    PathRow->addWidget(txt_Path, 1);
    FL->addLayout(PathRow);
    // Only the files pane grows when the window widens; 209 and 760 are the starting widths.
    Split->setStretchFactor(1, 1);
    Split->setSizes({209, 760});

    auto *Central = new QWidget(this);
    auto *CL = new QVBoxLayout(Central);
    CL->setContentsMargins(0, 0, 0, 0);
    CL->addWidget(Split, 1);
    auto *pnl_Butt = new QWidget(Central);
    pnl_Butt->setFixedHeight(33);
    auto *BL = new QHBoxLayout(pnl_Butt);
    BL->setContentsMargins(8, 2, 8, 2);
    auto *lbl_Project = new QLabel(pnl_Butt);
    lbl_Project->setObjectName(QStringLiteral("lbl_Project"));
    BL->addWidget(lbl_Project);
    txt_Project_Path = new QLineEdit(pnl_Butt);
    txt_Project_Path->setReadOnly(true);
    txt_Project_Path->setLayoutDirection(Qt::LeftToRight);
    // Whatever shows a project shows its path here: the hold follows it.
    connect(txt_Project_Path, &QLineEdit::textChanged, this, [this](const QString &Path) {
        // A blank path empties the hold, and any other path holds that one file as a project.
        // Setting or clearing txt_Project_Path is therefore how every method takes or releases the
        // project file.
        Project_Hold.Set(uCommon::Is_Blank(Path)
                             ? QList<uWrite_Door::TGuarded>()
                             : QList<uWrite_Door::TGuarded>{{Path, uWrite_Door::TKind::Project, {}}});
    });
    lbl_Project->setBuddy(txt_Project_Path);
    BL->addWidget(txt_Project_Path, 1);
    prg_Stats = new QProgressBar(pnl_Butt);
    prg_Stats->setObjectName(QStringLiteral("prg_Stats"));
    prg_Stats->setFixedWidth(160);
    prg_Stats->hide();
    BL->addWidget(prg_Stats);
    bt_Close = new QPushButton(pnl_Butt);
    BL->addWidget(bt_Close);
    CL->addWidget(pnl_Butt);
    setCentralWidget(Central);

    // Menus.
    const auto Act = [this](QMenu *Menu, const char *Name, auto Slot) {
        QAction *A = Menu->addAction(QString());
        A->setObjectName(QLatin1String(Name));
        connect(A, &QAction::triggered, this, Slot);
        return A;
    };
    mnu_File = menuBar()->addMenu(QString());
    mnu_New_Project = Act(mnu_File, "mnu_New_Project", [this] { New_Project(); });
    mnu_Update = Act(mnu_File, "mnu_Update", [this] { Update_Project_Stat(); });
    mnu_Set_As_Current = Act(mnu_File, "mnu_Set_As_Current", [this] { Set_As_Default(); });
    mnu_Backup = Act(mnu_File, "mnu_Backup", [this] { Backup(); });
    mnu_Delete_Project = Act(mnu_File, "mnu_Delete_Project", [this] { Delete_Project(); });
    mnu_File->addSeparator();
    mnu_Exit = Act(mnu_File, "mnu_Exit", [this] { close(); });
    mnu_Project = menuBar()->addMenu(QString());
    mnu_Add_Files = Act(mnu_Project, "mnu_Add_Files", [this] { Add_Files({}); });
    mnu_Add_Folder = Act(mnu_Project, "mnu_Add_Folder", [this] { Add_Folder(); });
    mnu_Project->addSeparator();
    mnu_Remove_File = Act(mnu_Project, "mnu_Remove_File", [this] { Remove_File(); });
    mnu_Remove_All = Act(mnu_Project, "mnu_Remove_All", [this] { Remove_All(); });
    mnu_Remove_Non_existent_Files = Act(mnu_Project, "mnu_Remove_Non_existent_Files", [this] { Remove_Nonexistent(); });
    // Delete removes the current file and F5 recounts the whole project.
    mnu_Remove_File->setShortcut(QKeySequence::Delete);
    mnu_Update->setShortcut(Qt::Key_F5);

    pop_g = new QMenu(this);
    pop_g->setObjectName(QStringLiteral("pop_g"));
    mnu_Open = Act(pop_g, "mnu_Open", [this] { Open_Selected(); });
    mnu_Open_in_Window = Act(pop_g, "mnu_Open_in_Window", [this] { Open_In_New_Window(); });
    pop_g->addSeparator();
    mnu_Update_File_Stat = Act(pop_g, "mnu_Update_File_Stat", [this] { Update_File_Stat(); });
    // The same QAction objects are added to several menus, so they share their text and enabled
    // state.
    pop_g->addAction(mnu_Update);
    pop_g->addSeparator();
    pop_g->addAction(mnu_Add_Files);
    pop_g->addAction(mnu_Add_Folder);
    pop_g->addAction(mnu_Remove_File);
    pop_g->addAction(mnu_Remove_All);
    // Stays enabled even when no file is missing, like the window's own rule.
    Act(pop_g, "mnu_Remove_Non_Existent_Files_Pop", [this] { Remove_Nonexistent(); });
    g->SetPopupMenu(pop_g);

    pop_List = new QMenu(this);
    pop_List->setObjectName(QStringLiteral("pop_List"));
    pop_List->addAction(mnu_New_Project);
    pop_List->addAction(mnu_Update);
    pop_List->addAction(mnu_Set_As_Current);
    pop_List->addAction(mnu_Backup);
    pop_List->addAction(mnu_Delete_Project);

    connect(bt_Close, &QPushButton::clicked, this, &QWidget::close);
    // Switching to the chart redraws it, because the counts may have changed while it was hidden.
    connect(bt_Chart, &QPushButton::clicked, this, [this] {
        pnl_Data->hide();
        pnl_Chart->show();
        Draw_Chart();
    });
    connect(bt_Stats, &QPushButton::clicked, this, [this] {
        pnl_Chart->hide();
        pnl_Data->show();
    });
    // The list's current row is the project shown and acted on, however it was reached.
    connect(lst_Projects, &QListWidget::currentRowChanged, this, [this] { Show_Current_Project(); });
    connect(lst_Projects, &QListWidget::itemClicked, this, [this] { Show_Current_Project(); });
    // Draw_Chart is called without this: it draws into Chart_Image, which Update_Totals points at
    // img.
    connect(Split, &QSplitter::splitterMoved, this, [] { Draw_Chart(); });
    g->OnDrawCell = [this](QObject *, int ACol, int ARow, const QRect &Rect, TGridDrawState State) {
        Draw_Cell(ACol, ARow, Rect, State);
    };
    // The path box follows the selected row's Folder cell, which holds the file's full path.
    g->OnSelectCell = [this](QObject *, int, int ARow, bool &) { txt_Path->setText(g->Cells(Col_Of("Folder"), ARow)); };
    // Folders and file names read left to right in any interface.
    g->Cell_Direction = [this](int ACol, int) {
        return ACol == Col_Of("Folder") || ACol == Col_Of("File Name") ? Qt::LeftToRight : Qt::LayoutDirectionAuto;
    };
    // Opens the file only for a data row whose path names an existing file, then takes focus back
    // from the main window.
    g->OnDblClick = [this](QObject *) {
        const QString File = Selected_File();
        if (g->Row() >= 1 && QFileInfo(File).isFile()) {
            Main_Window().Open_Catalog_At_Line(File, 0, true);
            activateWindow();
        }
    };
    // Enter on a row opens its file, as a double-click does.
    g->OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Keypad Enter passes the test because the keypad modifier is masked out; Enter with
        // Shift, Ctrl or Alt is left to the grid. Setting Key to 0 stops the grid from handling it
        // as well.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && !(Shift & ~Qt::KeypadModifier)) {
            g->OnDblClick(Sender);
            Key = 0;
        }
    };
    g->OnMouseDown = [this](QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
        // A right click makes its row current first, so the pop-up's commands work on that row.
        if (Button != Qt::RightButton)
            return;
        // A click on the header row, or below the last row, leaves the current row as it is.
        const TGridCoord C = g->MouseCoord(X, Y);
        if (C.Y >= 1 && C.Y < g->RowCount())
            Select_Row(C.Y);
    };
}

void Tfrm_Project_Files_Manage::Show()
{
    // show followed by raise also brings a window that is already open to the front.
    show();
    raise();
}

void Tfrm_Project_Files_Manage::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // A spontaneous show, such as the system restoring the window, keeps the loaded project. Only
    // a show from code resets the grid, forgets the project and reloads the list.
    if (Event->spontaneous())
        return;
    Localize();
    Setup_Grid();
    Project = TProject();
    Set_Unsaved(false);
    Fill_Projects_List();
    // The direct call loads the first project even if setCurrentRow emits no change. When the
    // signal has already loaded it, Show_Current_Project returns at once because that file is
    // already shown.
    if (lst_Projects->count() > 0) {
        lst_Projects->setCurrentRow(0);
        Show_Current_Project();
    }
    Update_Totals();
    Check_Missing_Files();
}

void Tfrm_Project_Files_Manage::closeEvent(QCloseEvent *Event)
{
    // If the user declines, the window stays open with its changes.
    if (!Let_Go_Of_Unsaved()) {
        Event->ignore();
        return;
    }
    Set_Unsaved(false);
    Project = TProject();
    // Clearing the path releases the project hold through the textChanged handler.
    txt_Project_Path->clear();
    QMainWindow::closeEvent(Event);
}

void Tfrm_Project_Files_Manage::Localize()
{
    // The direction is set before the texts, so labels and splitters follow the interface
    // language.
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    QelUtil::Keep_Splitters_Inside(this);
    // Finds a label by object name and sets its text; a name with no label is skipped.
    const auto Set = [this](const char *Name, const QString &Text) {
        if (auto *L = findChild<QLabel *>(QLatin1String(Name)))
            L->setText(Text);
    };
    Update_Caption();
    Set("lbl_Files", Local_Text(QStringLiteral("File")) + u':');
    Set("lbl_Project", Local_Text(QStringLiteral("Project")) + u':');
    Set("lbl_File", QStringLiteral("  ") + Local_Text(QStringLiteral("Files")));
    Set("lbl_List_Header", QStringLiteral("  ") + Local_Text(QStringLiteral("Projects")));
    // A list is named by its own name, not by the caption above it.
    g->setAccessibleName(Local_Text(QStringLiteral("Files")));
    lst_Projects->setAccessibleName(Local_Text(QStringLiteral("Projects")));
    bt_Close->setText(Local_Text(QStringLiteral("&Close")));
    Set("lbl_Stat_Total", Local_Text(QStringLiteral("Total")) + u':');
    Set("lbl_Stat_Translated", Local_Text(QStringLiteral("Translated")) + u':');
    Set("lbl_Stat_Fuzzy", Local_Text(QStringLiteral("Fuzzy")) + u':');
    Set("lbl_Stat_Untranslated", Local_Text(QStringLiteral("Untranslated")) + u':');
    Set("lbl_Stat_Obsolete", Local_Text(QStringLiteral("Obsolete")) + u':');
    Set("lbl_Stat_Files", Local_Text(QStringLiteral("Files")) + u':');
    bt_Chart->setText(Local_Text(QStringLiteral("Chart")));
    bt_Stats->setText(Local_Text(QStringLiteral("Stats")));
    mnu_File->setTitle(Local_Text(QStringLiteral("File")));
    mnu_Project->setTitle(Local_Text(QStringLiteral("Project")));
    mnu_New_Project->setText(Local_Text(QStringLiteral("New Project")) + QStringLiteral(".."));
    mnu_Update->setText(Local_Text(QStringLiteral("Update Project Statistics")));
    mnu_Set_As_Current->setText(Local_Text(QStringLiteral("Set as Default Project")));
    mnu_Backup->setText(Local_Text(QStringLiteral("Backup Project Files")) + QStringLiteral(".."));
    mnu_Delete_Project->setText(Local_Text(QStringLiteral("Delete Project")) + QStringLiteral(".."));
    mnu_Exit->setText(Local_Text(QStringLiteral("Close")));
    mnu_Add_Files->setText(Local_Text(QStringLiteral("Add Files")) + QStringLiteral(".."));
    mnu_Add_Folder->setText(Local_Text(QStringLiteral("Add Folder")) + QStringLiteral(".."));
    mnu_Remove_File->setText(Local_Text(QStringLiteral("Remove File")) + QStringLiteral(".."));
    mnu_Remove_All->setText(Local_Text(QStringLiteral("Remove All Files")) + QStringLiteral(".."));
    mnu_Remove_Non_existent_Files->setText(Local_Text(QStringLiteral("Remove Non-existent Files")));
    // The pop-up copy of this command has no member, so it is found by name.
    if (auto *A = findChild<QAction *>(QStringLiteral("mnu_Remove_Non_Existent_Files_Pop")))
        A->setText(Local_Text(QStringLiteral("Remove Non-existent Files")));
    mnu_Update_File_Stat->setText(Local_Text(QStringLiteral("Update File Statistics")));
    mnu_Open->setText(Local_Text(QStringLiteral("Open")));
    mnu_Open_in_Window->setText(Local_Text(QStringLiteral("Open in New Window")));
    Localize_Titles();
}

void Tfrm_Project_Files_Manage::Localize_Content()
{
    // A hidden window is localized again on its next show.
    if (!isVisible())
        return;
    Update_Totals();
    const int Col = Col_Of("Language");
    // Only the Language column is rewritten; rows whose column 0 holds no valid record index are
    // skipped.
    for (int Row = 1; Col >= 0 && Row < g->RowCount(); ++Row)
        if (const qint64 Index = Record_Of(Row); Index >= 0)
            g->SetCells(Col, Row, Lang_List.Local_Name(Project.Files[Index].Language));
}

void Tfrm_Project_Files_Manage::Localize_Titles()
{
    // Every column is found by its title before any title changes: the user may have moved them.
    QStringList Row0(g->ColCount(), QStringLiteral("@"));
    for (auto &[English, Title] : FTitles) {
        const int Col = g->Col_By_Title(Title);
        Title = Local_Text(English);
        if (Col >= 0 && Col < Row0.size())
            Row0[Col] = Title;
    }
    g->Set_Titles(Row0);
}

// Resets the grid to seventeen columns, one fixed header row, one fixed index column and one blank
// data row. FTitles maps each English column name to its localized title, and Col_Of and Draw_Cell
// match header text against those titles.
void Tfrm_Project_Files_Manage::Setup_Grid()
{
    g->SetDefaultRowHeight(23);
    QFont F = g->font();
    F.setPointSize(10);
    g->setFont(F);
    g->SetColCount(17);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    FTitles = {
        {QStringLiteral("Language"), Local_Text(QStringLiteral("Language"))},
        {QStringLiteral("Folder"), Local_Text(QStringLiteral("Folder"))},
        {QStringLiteral("File Name"), Local_Text(QStringLiteral("File Name"))},
        {QStringLiteral("Graph"), Local_Text(QStringLiteral("Graph"))},
        {QStringLiteral("Total"), Local_Text(QStringLiteral("Total"))},
        {QStringLiteral("Translated"), Local_Text(QStringLiteral("Translated"))},
        {QStringLiteral("% Translated"), Local_Text(QStringLiteral("% Translated"))},
        {QStringLiteral("Errors"), Local_Text(QStringLiteral("Errors"))},
        {QStringLiteral("Warnings"), Local_Text(QStringLiteral("Warnings"))},
        {QStringLiteral("Last Update"), Local_Text(QStringLiteral("Last Update"))},
        {QStringLiteral("POT Date"), Local_Text(QStringLiteral("POT Date"))},
        {QStringLiteral("Fuzzy"), Local_Text(QStringLiteral("Fuzzy"))},
        {QStringLiteral("Untranslated"), Local_Text(QStringLiteral("Untranslated"))},
        {QStringLiteral("Obsolete"), Local_Text(QStringLiteral("Obsolete"))},
        {QStringLiteral("Words"), Local_Text(QStringLiteral("Words"))},
        {QStringLiteral("Last Translator"), Local_Text(QStringLiteral("Last Translator"))},
    };
    // Column 0 has an empty title; the other columns follow FTitles in order.
    QStringList Row0{QString()};
    for (const auto &Title : FTitles)
        Row0.append(Title.second);
    g->Set_Titles(Row0);
    g->Set_Col_Widths(Widths);
    g->Clear_Cells();
    // Two rows: the header and one empty data row, which Add_Record and Add_Folder fill before
    // they add rows.
    g->SetRowCount(2);
}

QString Tfrm_Project_Files_Manage::Col_Title(const QString &English) const
{
    // A linear search of FTitles; an English name that is not listed gives an empty title.
    for (const auto &[E, L] : FTitles)
        if (E == English)
            return L;
    return {};
}

// Maps an English name to the grid column that shows its localized title, wherever the user has
// moved it. Returns -1 when the name is unknown or the title is not in the header.
int Tfrm_Project_Files_Manage::Col_Of(const char *English) const
{
    const QString Title = Col_Title(QLatin1String(English));
    return Title.isEmpty() ? -1 : g->Col_By_Title(Title);
}

// Writes one record into a grid row. Column 0 gets the record's index in Project.Files, and
// Record_Of reads it back, so each row finds its own record by that index.
void Tfrm_Project_Files_Manage::Fill_Row(int Row, qint64 Index, const TFileStat &S)
{
    // Columns that are not found are skipped.
    const auto Put = [&](const char *Col, const QString &Text) {
        if (const int C = Col_Of(Col); C >= 0)
            g->SetCells(C, Row, Text);
    };
    g->SetCells(0, Row, QString::number(Index));
    // The project keeps the English name; the column names it in the interface language.
    Put("Language", Lang_List.Local_Name(S.Language));
    Put("Folder", S.Path);
    Put("File Name", QFileInfo(S.Path).fileName());
    // The Graph cell holds empty text; Draw_Cell draws the bar from the record itself.
    Put("Graph", QString());
    Put("Total", uCommon::Format_Thousands(S.Total));
    Put("Translated", uCommon::Format_Thousands(S.Translated));
    Put("% Translated", uCommon::Float_To_Str_Digits(S.Percent_Translated, 1));
    Put("Errors", uCommon::Format_Thousands(S.Errors));
    Put("Warnings", uCommon::Format_Thousands(S.Warnings));
    Put("Last Update", S.Last_Update);
    Put("POT Date", S.POT_Date);
    Put("Fuzzy", uCommon::Format_Thousands(S.Fuzzy));
    Put("Untranslated", uCommon::Format_Thousands(S.Untranslated));
    Put("Obsolete", uCommon::Format_Thousands(S.Obsolete));
    Put("Words", uCommon::Format_Thousands(S.Words));
    Put("Last Translator", S.Last_Translator);
    g->Refresh_Row(Row);
}

// Rebuilds every row from Project.Files, skipping Removed records but keeping the indices of the
// rest. Files A, B (removed) and C give row 1 with index 0 and row 2 with index 2, three rows in
// all. At least one blank data row is always kept.
void Tfrm_Project_Files_Manage::Fill_Grid()
{
    g->Clear_Cells();
    int Row = 0;
    // First makes room for every record, then trims to the rows actually filled.
    g->SetRowCount(std::max<qsizetype>(2, Project.Files.size() + 1));
    for (qsizetype I = 0; I < Project.Files.size(); ++I)
        if (!Project.Files[I].Removed)
            Fill_Row(++Row, I, Project.Files[I]);
    g->SetRowCount(std::max(2, Row + 1));
    Select_Row(1);
}

void Tfrm_Project_Files_Manage::Update_Caption()
{
    QString Caption = Local_Text(QStringLiteral("Project Manager"));
    // The "Modified" mark shows while FUnsaved is set.
    if (FUnsaved)
        Caption += QStringLiteral(" - ") + Local_Text(QStringLiteral("Modified"));
    setWindowTitle(Caption);
}

void Tfrm_Project_Files_Manage::Set_Unsaved(bool Unsaved)
{
    // The caption is rebuilt only when the flag actually changes.
    if (FUnsaved == Unsaved)
        return;
    FUnsaved = Unsaved;
    Update_Caption();
}

bool Tfrm_Project_Files_Manage::Let_Go_Of_Unsaved()
{
    // Returns true when nothing is unsaved or the user agrees to lose the changes; false stops the
    // caller from moving away.
    if (!FUnsaved)
        return true;
    return uMsgBox::Warn_Yes_No_Bidi(
               Local_Text(QStringLiteral("The project holds changes that are not saved.|Close it and lose them?")) +
                   u'\n' + Ltr_Isolate(Project.FileName),
               Local_Text(QStringLiteral("Project Manager")), Localization.Is_Rtl) == uMsgBox::IDYES;
}

void Tfrm_Project_Files_Manage::Load_Project(const QString &FileName)
{
    // Unsaved is cleared before loading, so a failed or refused file still leaves a clean caption.
    // The grid is filled in every case, from whatever Load left in Project.
    Set_Unsaved(false);
    Project.FileName = FileName;
    // An unreadable project shows empty: the records of the one shown before never move under its name.
    const TProject::TLoad_Result Result = Project.Load();
    if (Result == TProject::TLoad_Result::Missing)
        uMsgBox::Show_Warning_Bidi(QStringLiteral("File not found.|") + FileName, Localization.Is_Rtl);
    else if (Result == TProject::TLoad_Result::Not_A_Project)
        uMsgBox::Show_Warning_Bidi(Not_A_Project_Message(FileName, Project.Kept_As), Localization.Is_Rtl);
    Fill_Grid();
}

QString Tfrm_Project_Files_Manage::Project_File_At(int Index) const
{
    // List items hold bare file names, so the full path is always built under the application's
    // projects folder. Index must be a valid row.
    return Foundation::Get_App_Path() + QStringLiteral("projects/") + lst_Projects->item(Index)->text();
}

void Tfrm_Project_Files_Manage::Open_Project_At(int Index)
{
    // An index out of range does nothing. Setting txt_Project_Path moves the project hold to the
    // loaded file.
    if (Index < 0 || Index >= lst_Projects->count())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Load_Project(Project_File_At(Index));
    txt_Project_Path->setText(Project.FileName);
    Update_Totals();
    Check_Missing_Files();
    QApplication::restoreOverrideCursor();
}

void Tfrm_Project_Files_Manage::Show_Current_Project()
{
    const int Row = lst_Projects->currentRow();
    // When the current row already names the shown file, this returns at once. So the
    // currentRowChanged and itemClicked signals together load a project only once, and clicking
    // the shown item again does nothing.
    if (Row < 0 || Project_File_At(Row) == Project.FileName)
        return;
    if (!Let_Go_Of_Unsaved()) {
        // The list goes back to the project shown.
        const QSignalBlocker Quiet(lst_Projects);
        // MatchFixedString without the case-sensitive flag compares without case. An unnamed
        // project matches nothing, and the list is then left with no current item.
        const auto Shown = lst_Projects->findItems(QFileInfo(Project.FileName).fileName(), Qt::MatchFixedString);
        lst_Projects->setCurrentItem(Shown.isEmpty() ? nullptr : Shown.first());
        return;
    }
    Open_Project_At(Row);
}

void Tfrm_Project_Files_Manage::Fill_Projects_List()
{
    // Refilling moves the current row through other projects: none of them is loaded for that.
    const QSignalBlocker Quiet(lst_Projects);
    lst_Projects->clear();
    QStringList Names;
    List_Projects(Names);
    // Backslashes become slashes so that QFileInfo can take the file name from a path written with
    // either separator. The matching item is drawn bold; the comparison ignores case.
    const QString Default = QFileInfo(QString(Options.Project.Project_File).replace(u'\\', u'/')).fileName();
    for (const QString &N : Names) {
        auto *Item = new QListWidgetItem(QFileInfo(N).fileName(), lst_Projects);
        if (!Default.isEmpty() && Item->text().compare(Default, Qt::CaseInsensitive) == 0) {
            QFont F = lst_Projects->font();
            F.setBold(true);
            Item->setFont(F);
        }
    }
}

void Tfrm_Project_Files_Manage::Update_Totals()
{
    // Counts come from Project_Totals over Project.Files. The labels, the percentages and the
    // shared chart data are all rewritten, and then the chart is redrawn.
    const TProject_Totals T = Project_Totals(Project.Files);
    lbl_Files_Count->setText(uCommon::Format_Thousands(T.Files));
    lbl_Msg_Total->setText(uCommon::Format_Thousands(T.Total));
    lbl_Translated->setText(uCommon::Format_Thousands(T.Translated));
    lbl_Fuzzy->setText(uCommon::Format_Thousands(T.Fuzzy));
    lbl_Untranslated->setText(uCommon::Format_Thousands(T.Untranslated));
    lbl_Obsolete->setText(uCommon::Format_Thousands(T.Obsolete));
    lbl_Per_Translated->setText(Percent_Text(T.Translated, T.Total));
    lbl_Per_Fuzzy->setText(Percent_Text(T.Fuzzy, T.Total));
    lbl_Per_Untranslated->setText(Percent_Text(T.Untranslated, T.Total));

    // Chart_Image and Chart_Hint are shared with Draw_Chart, so they are set before each draw.
    Chart_Image = img;
    Chart_Hint = lbl_Bar_Info;
    Chart_Stats[Chart_Translated] = {
        Local_Text(QStringLiteral("Translated")), T.Translated, Percent(T.Translated, T.Total), {}, 0};
    Chart_Stats[Chart_Fuzzy] = {Local_Text(QStringLiteral("Fuzzy")), T.Fuzzy, Percent(T.Fuzzy, T.Total), {}, 0};
    Chart_Stats[Chart_Untranslated] = {
        Local_Text(QStringLiteral("Untranslated")), T.Untranslated, Percent(T.Untranslated, T.Total), {}, 0};
    // Obsolete and Total carry no percentage.
    Chart_Stats[Chart_Obsolete] = {Local_Text(QStringLiteral("Obsolete")), T.Obsolete, 0, {}, 0};
    Chart_Stats[Chart_Total] = {Local_Text(QStringLiteral("Total")), T.Total, 0, {}, 0};
    Draw_Chart();
}

void Tfrm_Project_Files_Manage::Check_Missing_Files()
{
    // Stops at the first row whose Folder path is not an existing file. Blank cells, such as the
    // empty row, do not count. The result enables the File menu's remove command.
    FMissing_Files = false;
    const int C = Col_Of("Folder");
    for (int R = 1; C >= 0 && R < g->RowCount() && !FMissing_Files; ++R) {
        const QString Path = g->Cells(C, R);
        FMissing_Files = !uCommon::Is_Blank(Path) && !QFileInfo(Path).isFile();
    }
    mnu_Remove_Non_existent_Files->setEnabled(FMissing_Files);
}

qint64 Tfrm_Project_Files_Manage::Record_Of(int Row) const
{
    // Returns the Project.Files index kept in column 0, or -1 for the header, a row out of range,
    // text that is not a number, or an index outside Project.Files.
    if (Row < 1 || Row >= g->RowCount())
        return -1;
    bool Ok = false;
    const qint64 Index = g->Cells(0, Row).toLongLong(&Ok);
    return Ok && Index >= 0 && Index < Project.Files.size() ? Index : -1;
}

QString Tfrm_Project_Files_Manage::Selected_File() const
{
    const int C = Col_Of("Folder");
    // Empty when the Folder column is unknown or no data row is current.
    return C < 0 || g->Row() < 1 ? QString() : g->Cells(C, g->Row()).trimmed();
}

void Tfrm_Project_Files_Manage::Select_Row(int Row)
{
    // Rows outside the data range are ignored; when the Folder column is unknown, column 0 is read
    // instead.
    if (Row < 1 || Row >= g->RowCount())
        return;
    g->SetRow(Row);
    txt_Path->setText(g->Cells(std::max(0, Col_Of("Folder")), Row));
}

void Tfrm_Project_Files_Manage::Draw_Cell(int ACol, int ARow, const QRect &Rect, unsigned State)
{
    // The header row and column 0 return here without custom drawing. Other columns are told apart
    // by comparing the header text, without case, to the localized titles, so a moved column keeps
    // its look.
    if (ARow == 0 || ACol == 0)
        return;
    TCanvas &Canvas = g->Canvas();
    const int Folder_Col = Col_Of("Folder");
    const QString Path = Folder_Col >= 0 ? g->Cells(Folder_Col, ARow) : QString();
    // Missing means a non-blank path that is not an existing file; it turns the folder and the
    // file name red.
    const bool Missing = !uCommon::Is_Blank(Path) && !QFileInfo(Path).isFile();
    // A focused cell is darker than a selected one; a selected cell uses the grid's select colour.
    const TColor Back = (State & gdFocused) ? TColor(0xF6E8CB) : (State & gdSelected) ? TColor(0xFBF3E5) : clWhite;
    // R is the inner text box; Text fills it with the background colour before drawing.
    QRect R = Rect.adjusted(2, 3, -2, -2);
    const QString Title = g->Cells(ACol, 0);
    const auto Is = [&](const char *E) { return Title.compare(Col_Title(QLatin1String(E)), Qt::CaseInsensitive) == 0; };
    const auto Text = [&](const QString &S, TColor Color, int Flags, bool Bold = false) {
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = Back;
        Canvas.Fill_Rect(R);
        QFont F = g->font();
        F.setBold(Bold);
        Canvas.Font = TFont(F, Color);
        Canvas.Brush.Style = bsClear;
        // Centred as in R, clipped to the row: Arabic letters come from another face, whose marks
        // rise above R.
        QRect Box(QPoint(R.left(), Rect.top() + 1), QPoint(R.right(), Rect.bottom()));
        Canvas.Draw_Text(S, Box, Flags | DT_SINGLELINE | DT_VCENTER);
    };
    const QString Cell = g->Cells(ACol, ARow);
    if (Is("Language")) {
        Text(Cell, clNavy, g->isRightToLeft() ? DT_RIGHT | DT_RTLREADING : DT_LEFT, true);
    } else if (Is("Folder")) {
        QString Folder = Folder_Of(Cell);
        // A row in the same folder as the row above draws its folder in silver, unless the file is
        // missing.
        const bool Same = ARow >= 2 && Folder_Of(g->Cells(ACol, ARow - 1)) == Folder;
        // A folder wider than the column is cut one character at a time until it fits with " ...
        // " added, and then " ... " is appended. The loop also stops if the folder becomes empty.
        if (Canvas.Text_Width(Folder) > g->ColWidths(ACol)) {
            while (!Folder.isEmpty() && Canvas.Text_Width(Folder + QStringLiteral(" ...  ")) > g->ColWidths(ACol))
                Folder.chop(1);
            Folder += QStringLiteral(" ... ");
        }
        Text(Folder, Missing ? clRed : Same ? clSilver : clBlack, DT_LEFT);
    } else if (Is("File Name")) {
        Text(Cell, Missing ? clRed : clNavy, DT_LEFT);
    } else if (Is("Graph")) {
        // No bar is drawn for a row without a record, or for a file with no messages.
        const qint64 Index = Record_Of(ARow);
        if (Index < 0)
            return;
        const TFileStat &S = Project.Files[Index];
        if (S.Total <= 0)
            return;
        QRect B = Rect.adjusted(5, 5, -5, -5);
        const int W = B.width();
        const int Left0 = B.left();
        int Right = Left0 - 1;
        bool Drawn = false;
        Canvas.Pen.Color = clBlack;
        // Each positive count takes its share of the bar's width, rounded to whole pixels: with
        // 200 messages, 50 translated and a width of 100, the segment ends 25 pixels in. Each
        // later segment starts one pixel past the previous boundary, where a silver line is drawn.
        // A zero count is skipped without moving the start.
        const auto Segment = [&](qint64 Count, TColor Color, bool Lines) {
            if (Count <= 0)
                return;
            const int L = Drawn ? Right + 1 : Left0;
            Right = L + int(std::nearbyint(double(Count) / double(S.Total) * W));
            Canvas.Brush.Style = bsSolid;
            Canvas.Brush.Color = Color;
            Canvas.Fill_Rect(QRect(QPoint(L, B.top()), QPoint(Right - 1, B.bottom())));
            if (Lines) {
                Canvas.Pen.Color = clSilver;
                Canvas.Move_To(Right, B.top());
                Canvas.Line_To(Right, B.bottom());
                Canvas.Line_To(L, B.bottom());
            }
            Drawn = true;
        };
        // Translated, fuzzy and untranslated are drawn in that order from the start edge; only the
        // first two draw a boundary line.
        Segment(S.Translated, TColor(0xFF6A6A), true);
        Segment(S.Fuzzy, TColor(0xFFCACA), true);
        Segment(S.Untranslated, TColor(0xD9ECFF), false);
        Canvas.Brush.Style = bsClear;
        // The outline is drawn last, over the segments.
        Canvas.Rectangle(Rect.adjusted(5, 5, -5, -4));
    } else if (Is("% Translated")) {
        QString S = Cell;
        if (!S.isEmpty()) {
            // A ".0" ending is dropped, so "87.0" shows as "87 %" while "87.5" shows as "87.5 %".
            // An empty cell shows nothing.
            if (const qsizetype Dot = S.indexOf(QStringLiteral(".0")); Dot >= 0)
                S.truncate(Dot);
            S += QStringLiteral(" %");
        }
        Text(S, clNavy, DT_CENTER);
    } else if (Is("Last Translator") || Is("Last Update") || Is("POT Date")) {
        // Dates and translator names get three extra pixels of left indent.
        R.setLeft(R.left() + 3);
        Text(Cell, clWindowText, DT_LEFT);
    } else {
        const bool Total = Is("Total");
        const bool Red = Is("Errors") || Is("Warnings");
        // Zero counts show blank in every column except Total; Errors and Warnings are drawn red.
        const QString S = !Total && (Cell == QLatin1String("0") || Cell == QLatin1String("0.0")) ? QString() : Cell;
        Text(S, Red ? clRed : clWindowText, DT_RIGHT);
    }
}

bool Tfrm_Project_Files_Manage::Save_Project()
{
    // Returns true once the project is written. A failure that is not an outside change is shown,
    // and the save ends. An outside change asks the user to reload, cancel or overwrite, and
    // overwrite tries the save again.
    QString Error;
    if (uCommon::Is_Blank(Project.FileName))
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("projects"));
    const bool Was_Unnamed = uCommon::Is_Blank(Project.FileName);
    // Asked at every save while another program's change is in the file: never written over unseen.
    while (!Project.Save(&Error)) {
        if (!Project.Changed_Elsewhere()) {
            uMsgBox::Show_Warning_Bidi(Error, Localization.Is_Rtl);
            // A named project shows again what its file holds: nothing the write lost is listed or
            // counted. A project without a name has no file yet and keeps its list.
            if (!Was_Unnamed)
                Show_Project_On_Disk();
            return false;
        }
        // The file as it reads now is kept with the question, so Overwrite works from exactly the
        // state the user was asked about.
        uCommon::TBase As_Asked = uCommon::TBase::Read(Project.FileName, {});
        switch (Ask_Outside_Change(Project.FileName, As_Asked, Local_Text(QStringLiteral(
                                                                 "Reloading drops the files added or removed and not saved yet.")))) {
        case TOutside_Answer::Reload:
            Show_Project_On_Disk();
            return false;
        case TOutside_Answer::Cancel:
            // Kept in the window, and asked about before it is let go.
            Set_Unsaved(true);
            return false;
        case TOutside_Answer::Overwrite:
            // The loop then saves again; if another outside change has happened since, the user is
            // asked again.
            Project.Overwrite(As_Asked);
            break;
        }
    }
    // Unsaved is cleared only after a save succeeds.
    Set_Unsaved(false);
    txt_Project_Path->setText(Project.FileName);
    // Save has given the unnamed project a file name, so the list is refilled to include it and
    // its item is selected.
    if (Was_Unnamed) {
        const QString Name = QFileInfo(Project.FileName).fileName();
        Fill_Projects_List();
        const auto Found = lst_Projects->findItems(Name, Qt::MatchFixedString);
        if (!Found.isEmpty())
            lst_Projects->setCurrentItem(Found.first());
    }
    return true;
}

void Tfrm_Project_Files_Manage::Show_Project_On_Disk()
{
    // Read into the project itself, so its next change is made to what the file holds now.
    Set_Unsaved(false);
    Project.Load();
    Fill_Grid();
    Update_Totals();
    Check_Missing_Files();
}

void Tfrm_Project_Files_Manage::Add_File(const QString &FileName)
{
    // Computes one file's counts and appends the file like any other record.
    TFileStat S;
    Compute_File_Stat(FileName, S);
    Add_Record(S);
}

void Tfrm_Project_Files_Manage::Add_Record(const TFileStat &S)
{
    // The last row is reused while its Folder cell is blank, as in a fresh grid; otherwise a row
    // is added. The record goes to the end of Project.Files, and its index goes into column 0.
    const int Folder_Col = Col_Of("Folder");
    if (!uCommon::Is_Blank(g->Cells(Folder_Col, g->RowCount() - 1)))
        g->SetRowCount(g->RowCount() + 1);
    Project.Files.append(S);
    Fill_Row(g->RowCount() - 1, Project.Files.size() - 1, S);
    Select_Row(g->RowCount() - 1);
}

void Tfrm_Project_Files_Manage::Show_Progress(qint64 Done, qint64 Count)
{
    // The counts are cast to int for the bar. repaint, unlike update, paints at once.
    prg_Stats->setRange(0, int(Count));
    prg_Stats->setValue(int(Done));
    prg_Stats->show();
    prg_Stats->repaint();
}

QList<TFileStat> Tfrm_Project_Files_Manage::Compute_Stats(const QStringList &Files)
{
    // An empty list shows no progress bar. The bar is hidden once all the counts are back.
    if (Files.isEmpty())
        return {};
    Show_Progress(0, Files.size());
    const QList<TFileStat> Stats =
        Compute_File_Stats(Files, [this](qint64 Done, qint64 Count) { Show_Progress(Done, Count); });
    prg_Stats->hide();
    return Stats;
}

void Tfrm_Project_Files_Manage::Add_Files(const QStringList &Names)
{
    // When Names is empty, the user is asked for .po files; choosing none ends here.
    const QStringList Files = Names.isEmpty()
                                  ? uFile_Choice::Ask_Open_File_Names(
                                        this, Local_Text(QStringLiteral("Add Files")), QString(),
                                        Local_Text(QStringLiteral("GNU GetText Catalogs")) + QStringLiteral(" (*.po)"))
                                  : Names;
    if (Files.isEmpty())
        return;
    {
        // The busy cursor ends before any naming dialog appears.
        const TBusy_Cursor Busy;
        for (const TFileStat &S : Compute_Stats(Files))
            Add_Record(S);
    }
    Select_Row(1);
    Check_Missing_Files();
    Update_Totals();
    // Naming the project saves it; a name not given leaves the default project file.
    const TNamed Named = uCommon::Is_Blank(Project.FileName) ? Name_Project() : TNamed::Cancelled;
    if (Named == TNamed::Cancelled)
        Save_Project();
    // The totals are updated again, because naming may have kept, merged or cleared the files.
    Update_Totals();
}

void Tfrm_Project_Files_Manage::Add_Folder()
{
    // Collects .po files and then .pot files under the chosen folder and its subfolders, appends
    // all their records and saves. Unlike Add_Files, it never asks for a project name.
    const QString Folder = uFile_Choice::Ask_Folder(this, Local_Text(QStringLiteral("Add Folder")), QString());
    if (uCommon::Is_Blank(Folder))
        return;
    const TBusy_Cursor Busy;
    QStringList Files;
    uCommon::Find_Files(Files, Folder, QStringLiteral("*.po"), true, TPump::Paint);
    uCommon::Find_Files(Files, Folder, QStringLiteral("*.pot"), true, TPump::Paint);
    const QList<TFileStat> Stats = Compute_Stats(Files);
    const int Folder_Col = Col_Of("Folder");
    // A grid holding only the blank row is filled from row 1, so three files give four rows.
    // Otherwise new rows follow the last one: with five rows, three files start at row 5 and make
    // eight.
    const bool Empty = g->RowCount() == 2 && uCommon::Is_Blank(g->Cells(Folder_Col, 1));
    const int First = Empty ? 1 : g->RowCount();
    g->SetRowCount(First + int(Stats.size()) < 2 ? 2 : First + int(Stats.size()));
    for (qsizetype I = 0; I < Stats.size(); ++I) {
        Project.Files.append(Stats[I]);
        Fill_Row(First + int(I), Project.Files.size() - 1, Stats[I]);
    }
    if (!Stats.isEmpty())
        Select_Row(First);
    Check_Missing_Files();
    Save_Project();
    Update_Totals();
}

void Tfrm_Project_Files_Manage::Add_Dropped(const QStringList &Names)
{
    QStringList Files;
    // Only paths of up to 4096 characters that name existing files are kept; dropped folders are
    // skipped.
    for (const QString &N : Names)
        if (N.size() <= 4096 && QFileInfo(N).isFile())
            Files.append(N);
    {
        const TBusy_Cursor Busy;
        for (const TFileStat &S : Compute_Stats(Files))
            Add_Record(S);
    }
    Select_Row(std::max(1, g->RowCount() - int(Names.size())));
    Check_Missing_Files();
    Save_Project();
    Update_Totals();
}

void Tfrm_Project_Files_Manage::dragEnterEvent(QDragEnterEvent *Event)
{
    // Any list of URLs is accepted here; dropEvent then keeps only the local files.
    if (Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
}

void Tfrm_Project_Files_Manage::dropEvent(QDropEvent *Event)
{
    QStringList Names;
    for (const QUrl &U : Event->mimeData()->urls())
        if (U.isLocalFile())
            Names.append(U.toLocalFile());
    // The drop is accepted even when none of its URLs is a local file.
    Event->acceptProposedAction();
    if (!Names.isEmpty())
        Add_Dropped(Names);
}

// Succeeds only when unsaved changes are let go and the new name is saved.
bool Tfrm_Project_Files_Manage::New_Project() { return Let_Go_Of_Unsaved() && Name_Project() == TNamed::Named; }

Tfrm_Project_Files_Manage::TNamed Tfrm_Project_Files_Manage::Name_Project()
{
    // Asks for a .sml name in the projects folder. It then opens an existing file, or writes the
    // current files or an empty project under that name. Returns Named on success, Cancelled when
    // no name is given, and Failed when the write fails, leaving the window as it was.
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("projects");
    QDir().mkpath(Folder);
    // Decided before the dialog: only an unnamed project that has files asks whether to keep them.
    const bool Keep_Asked = uCommon::Is_Blank(Project.FileName) && !Project.Files.isEmpty();
    TFile_Dialog Dialog(TFile_Dialog::Save, QStringLiteral(".sml"),
                        QStringLiteral("SML Files (*.sml)|*.sml"));
    Dialog.InitialDir = Folder;
    Dialog.Title = Local_Text(QStringLiteral("New Project"));
    if (!Dialog.Execute(this) || uCommon::Is_Blank(Dialog.FileName))
        return TNamed::Cancelled;
    QString Name = Dialog.FileName;
    // A name without a suffix gets ".sml", so "mine" becomes "mine.sml".
    if (QFileInfo(Name).suffix().isEmpty())
        Name += QStringLiteral(".sml");
    // Files added to a project without a name go into the new one, unless the user lets them go.
    bool Keep = false;
    if (Keep_Asked)
        Keep =
            uMsgBox::Warn_Yes_No_Bidi(Local_Text(QStringLiteral("Keep the added files in the project?")) + u'|' + Name,
                                      Local_Text(QStringLiteral("New Project")), Localization.Is_Rtl) == uMsgBox::IDYES;
    // Selects the list item for a file in the projects folder and returns its row. A file
    // elsewhere, or one not listed, gives -1 and selects nothing.
    const auto Select_Item = [this](const QString &File) {
        const QFileInfo Info(File);
        if (QFileInfo(Info.absolutePath()) != QFileInfo(Foundation::Get_App_Path() + QStringLiteral("projects")))
            return -1;
        const auto Found = lst_Projects->findItems(Info.fileName(), Qt::MatchFixedString);
        if (Found.isEmpty())
            return -1;
        lst_Projects->setCurrentItem(Found.first());
        return lst_Projects->row(Found.first());
    };
    // An existing file with no kept files is simply opened: through the list when it is listed,
    // otherwise loaded directly.
    if (QFileInfo::exists(Name) && !Keep) {
        const int Row = Select_Item(Name);
        if (Row >= 0) {
            Show_Current_Project();
        } else {
            Load_Project(Name);
            txt_Project_Path->setText(Project.FileName);
            Update_Totals();
            Check_Missing_Files();
        }
        return TNamed::Named;
    }
    // The window keeps showing what it showed when the new project can not be written.
    const TProject Before = Project;
    if (QFileInfo::exists(Name) && Keep) {
        // The kept files join the records already stored in that project.
        TProject Existing = TProject::CreateFromFile(Name);
        for (const TFileStat &S : Project.Files)
            if (!S.Removed)
                Existing.Files.append(S);
        Project = Existing;
    }
    Project.FileName = Name;
    // Without kept files, the new project starts empty.
    if (!Keep)
        Project.Files.clear();
    if (!Save_Project()) {
        Project = Before;
        Fill_Grid();
        Update_Totals();
        Check_Missing_Files();
        return TNamed::Failed;
    }
    // The list is refilled so that the new file appears in it.
    Fill_Projects_List();
    Select_Item(Name);
    txt_Project_Path->setText(Project.FileName);
    Fill_Grid();
    Update_Totals();
    Check_Missing_Files();
    return TNamed::Named;
}

void Tfrm_Project_Files_Manage::Remove_File()
{
    // Marks the record Removed instead of erasing it, so column 0 of every other row still points
    // at its own record; then saves.
    const QString File = Selected_File();
    if (uMsgBox::Warn_Yes_No_Bidi(Local_Text(QStringLiteral("Remove file from project?")) + u'|' + File,
                                  QStringLiteral("Remove File"), Localization.Is_Rtl) != uMsgBox::IDYES)
        return;
    const int Row = g->Row();
    // The top row is remembered so the view does not jump; it is restored below, limited to the
    // rows that are left.
    const int Top = g->TopRow();
    if (const qint64 Index = Record_Of(Row); Index >= 0)
        Project.Files[Index].Removed = true;
    g->Remove_Row(Row);
    Check_Missing_Files();
    // The row below moves up into the removed row's place; removing the last row selects the new
    // last row.
    Select_Row(Row < g->RowCount() ? Row : g->RowCount() - 1);
    g->SetTopRow(std::min(Top, g->RowCount() - 1));
    g->setFocus();
    Save_Project();
    Update_Totals();
}

void Tfrm_Project_Files_Manage::Remove_All()
{
    // Clears the records outright, which also resets their indices, matching the emptied grid.
    if (uMsgBox::Ask_Ok_Cancel_Buttons(Local_Text(QStringLiteral("Remove all files from the project?")),
                                       Local_Text(QStringLiteral("Remove All Files")),
                                       Local_Text(QStringLiteral("Remove All")) + u',' +
                                           Local_Text(QStringLiteral("Cancel")),
                                       Localization.Is_Rtl) != uMsgBox::IDOK)
        return;
    g->Clear_Cells();
    g->SetRowCount(2);
    Select_Row(1);
    g->setFocus();
    Check_Missing_Files();
    Project.Files.clear();
    Save_Project();
    Update_Totals();
}

void Tfrm_Project_Files_Manage::Remove_Nonexistent()
{
    const int C = Col_Of("Folder");
    // Rows are removed from the bottom up, so rows not yet checked keep their numbers. A blank row
    // fails isFile too and is removed; the row-count check then puts one empty data row back.
    for (int R = g->RowCount() - 1; R >= 1 && C >= 0; --R) {
        if (QFileInfo(g->Cells(C, R)).isFile())
            continue;
        if (const qint64 Index = Record_Of(R); Index >= 0)
            Project.Files[Index].Removed = true;
        g->Remove_Row(R);
    }
    if (g->RowCount() < 2)
        g->SetRowCount(2);
    Select_Row(1);
    g->setFocus();
    Check_Missing_Files();
    Save_Project();
    Update_Totals();
}

void Tfrm_Project_Files_Manage::Update_Project_Stat()
{
    {
        // Recounts every record while showing progress, refills the grid from the new counts and
        // saves.
        const TBusy_Cursor Busy;
        Show_Progress(0, Project.Files.size());
        Project.UpdateStats([this](qint64 Done, qint64 Count) { Show_Progress(Done, Count); });
        prg_Stats->hide();
        Fill_Grid();
        Save_Project();
        // Counts changed on disk show in the totals and the chart at once.
        Update_Totals();
        Check_Missing_Files();
    }
    // Runs after the busy cursor has ended.
    uCommon::Trim_Working_Set();
}

void Tfrm_Project_Files_Manage::Update_File_Stat()
{
    // Replaces only the current row's record, at the same index, and redraws that row.
    const int Row = g->Row();
    const qint64 Index = Record_Of(Row);
    if (Index < 0)
        return;
    TFileStat S;
    Compute_File_Stat(Project.Files[Index].Path, S);
    Project.Files[Index] = S;
    Fill_Row(Row, Index, S);
}

void Tfrm_Project_Files_Manage::Backup()
{
    const QString Folder =
        uFile_Choice::Ask_Folder(this, Local_Text(QStringLiteral("Backup Project Files")), QString());
    if (uCommon::Is_Blank(Folder))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList Failures;
    // Copied counts the files copied, and Failures collects the names of those that were not.
    const qint64 Copied = Project.CopyFilesTo(Folder, &Failures);
    QApplication::restoreOverrideCursor();
    // The user learns what the backup holds: a folder that took nothing is no backup. One file has
    // words of its own; a language file words any other count so that it agrees with the number.
    QString Text = (Copied == 1 ? Local_Text(QStringLiteral("1 file copied to:"))
                                : Local_Text_Fmt(QStringLiteral("%* files copied to:"), {QString::number(Copied)})) +
                   u'|' + Ltr_Isolate(Folder);
    if (Failures.isEmpty()) {
        uMsgBox::Show_Info_Bidi(Text, Localization.Is_Rtl);
        return;
    }
    Text += QStringLiteral("\n\n") + Local_Text(QStringLiteral("Not copied:")) + u'\n' + Failures.join(u'\n');
    uMsgBox::Show_Warning_Bidi(Text, Localization.Is_Rtl);
}

void Tfrm_Project_Files_Manage::Delete_Project()
{
    // The project file is deleted only when the listed item is the loaded project and its file
    // exists; any other item leaves its file in place.
    const int I = lst_Projects->currentRow();
    if (I < 0)
        return;
    const QString Item = lst_Projects->item(I)->text();
    if (uMsgBox::Warn_Yes_No_Bidi(Local_Text(QStringLiteral("Delete the Project file?")) + u'|' + Item,
                                  Local_Text(QStringLiteral("Delete Project File")),
                                  Localization.Is_Rtl) != uMsgBox::IDYES)
        return;
    if (Item == QFileInfo(Project.FileName).fileName() && QFileInfo(Project.FileName).isFile())
        QFile::remove(Project.FileName);
    {
        // The neighbour is chosen below, once the deleted project is gone from the window.
        const QSignalBlocker Quiet(lst_Projects);
        delete lst_Projects->takeItem(I);
        lst_Projects->setCurrentRow(-1);
    }
    Project.Clear();
    Set_Unsaved(false);
    g->Clear_Cells();
    g->SetRowCount(2);
    txt_Project_Path->clear();
    Update_Totals();
    Check_Missing_Files();
    // The neighbour above is chosen, or the new first row when row 0 was deleted: deleting row 3
    // selects row 2. Setting the row loads that project through currentRowChanged.
    const int Next = I >= 1 ? I - 1 : lst_Projects->count() > 0 ? 0 : -1;
    if (Next >= 0)
        lst_Projects->setCurrentRow(Next);
}

void Tfrm_Project_Files_Manage::Set_As_Default()
{
    // Stores the shown project as the default in the options, saves them and sets Default_Project.
    // The list is then refilled so the bold mark moves, and the current row is put back.
    Options.Project.Project_File = Project.FileName;
    Save_Options(Options);
    Default_Project = Project.FileName;
    const int Row = lst_Projects->currentRow();
    Fill_Projects_List();
    lst_Projects->setCurrentRow(Row);
}

void Tfrm_Project_Files_Manage::Open_Selected()
{
    // The path is handed to the main window through Current_File.
    const QString File = Selected_File();
    if (uCommon::Is_Blank(File))
        return;
    // The main window asks to save the open catalog first.
    Current_File = File;
    Main_Window().Load_Current_File();
}

void Tfrm_Project_Files_Manage::Open_In_New_Window()
{
    const QString File = Selected_File();
    // Starts another instance of this program with the file as its only argument.
    if (!uCommon::Is_Blank(File))
        Foundation::Launch_Detached(QCoreApplication::applicationFilePath(), {File});
}

bool Tfrm_Project_Files_Manage::eventFilter(QObject *Watched, QEvent *Event)
{
    // A right click makes the item under it current, which shows that project as any row change
    // does, before pop_List opens. On empty space the menu opens for the project already shown.
    // Returning true stops the list from showing its own menu.
    if (Watched == lst_Projects->viewport() && Event->type() == QEvent::ContextMenu) {
        const auto *E = static_cast<QContextMenuEvent *>(Event);
        if (QListWidgetItem *Item = lst_Projects->itemAt(E->pos()))
            lst_Projects->setCurrentItem(Item);
        pop_List->popup(E->globalPos());
        return true;
    }
    if (Watched == pnl_Chart && (Event->type() == QEvent::Resize || Event->type() == QEvent::LayoutDirectionChange)) {
        // The image takes the whole panel except the bottom 20 pixels, where the button goes.
        img->setGeometry(0, 0, pnl_Chart->width(), pnl_Chart->height() - 20);
        // No layout places the button: it goes to the end edge of the reading direction by hand.
        bt_Stats->setGeometry(QStyle::visualRect(pnl_Chart->layoutDirection(), pnl_Chart->rect(),
                                                 QRect(pnl_Chart->width() - 60, pnl_Chart->height() - 20, 56, 18)));
        Draw_Chart();
    }
    return QMainWindow::eventFilter(Watched, Event);
}
