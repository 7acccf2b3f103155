// The translation memory manager.
#include "memory/ui/frm_tm_manager.h"

#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "controls/canvas.h"
#include "controls/zel_grid.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/file_dialog.h"
#include "foundation/ui/window_keys.h"
#include "workspace/window_instances.h"
#include "workspace/write_door.h"
#include "memory/tm_files.h"
#include "memory/ui/file_choice.h"
#include "memory/ui/frm_tm_new.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWindow>

using namespace Graphics;
using zelGrid::TZelGrid;

namespace {
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

QString Memory_Folder()
{
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("tm");
    QDir().mkpath(Folder);
    return Folder;
}

// The grid's columns after the row numbers.
constexpr int Col_Id = 1;
constexpr int Col_Source = 2;
constexpr int Col_Target = 3;

// The memory here is a document the user edits: another program's change to its file is asked
// about at every save, never read in unasked.
TTM_File_State Document_State()
{
    TTM_File_State State;
    State.Asks = true;
    return State;
}

QAction *Named_Action(QMenu *Menu, const char *Name)
{
    QAction *A = Menu->addAction(QString());
    A->setObjectName(QLatin1String(Name));
    return A;
}
}

// Build_Menus runs before the callbacks and Localize below: the mouse handler pops pop_TM, and
// Localize writes the texts of the actions Build_Menus creates, so reversing the order would reach
// null menu pointers.
Tfrm_TM_Manager::Tfrm_TM_Manager(QWidget *Owner) : QMainWindow(Owner, Qt::Window)
{
    setObjectName(QStringLiteral("frm_TM_Manager"));
    resize(942, 342);
    g = new TZelGrid(this);
    g->setObjectName(QStringLiteral("g"));
    g->SetColCount(4);
    g->SetRowCount(2);
    g->SetAutoRowNumber(true);
    g->SetAllowEdit(false);
    g->SetAllowPaste(false);
    g->SetOptions(g->Options() | zelGrid::goColMoving);
    setCentralWidget(g);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    Build_Menus();

    // A right click on a data row (Y of 1 or more) moves the current cell there before the menu
    // opens, so the popup's Remove Item acts on the clicked row. The column is held at FixedCols
    // or beyond: with one fixed column, a click on the row-number column (X 0) selects column 1. A
    // click outside the cells still opens the menu and keeps the current row.
    g->OnMouseDown = [this](QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
        if (Button != Qt::RightButton)
            return;
        const zelGrid::TGridCoord Cell = g->MouseCoord(X, Y);
        if (Cell.Y >= 1 && Cell.Y < g->RowCount() && Cell.X >= 0 && Cell.X < g->ColCount()) {
            g->SetRow(Cell.Y);
            g->SetCol(std::max(Cell.X, g->FixedCols()));
        }
        pop_TM->popup(QCursor::pos());
    };
    // The memory's source texts read left to right whatever the interface direction; its targets
    // are drawn below in their own.
    g->Cell_Direction = [](int ACol, int) { return ACol == Col_Source ? Qt::LeftToRight : Qt::LayoutDirectionAuto; };
    // Only target cells of data rows are painted here, and only while a memory is open. The text
    // goes into the cell shrunk by 2 pixels on each side and moved 1 pixel down, over a white
    // fill. Its direction is judged from the text itself, not from the interface.
    g->OnDrawCell = [this](QObject *, int ACol, int ARow, const QRect &Rect, zelGrid::TGridDrawState) {
        if (ARow < 1 || ACol != Col_Target || !TM)
            return;
        TCanvas &Canvas = g->Canvas();
        const QRect R = Rect.adjusted(2, 2, -2, -2).translated(0, 1);
        Canvas.Brush = {clWhite, bsSolid};
        Canvas.Fill_Rect(R);
        Canvas.Brush.Style = bsClear;
        Canvas.Font.Color = clNavy;
        const QString Text = g->Cells(ACol, ARow);
        Canvas.Draw_Cell_Text(Text, R, uCommon::Is_Rtl_Text(Text), 20);
    };
    Localize();
    Reset_Grid();
}

// The window stops filtering application events before it is destroyed, so no key event is sent to
// a deleted object.
Tfrm_TM_Manager::~Tfrm_TM_Manager() { qApp->removeEventFilter(this); }

void Tfrm_TM_Manager::Build_Menus()
{
    mnu_File = menuBar()->addMenu(QString());
    mnu_File->setObjectName(QStringLiteral("mnu_File"));
    mnu_New = Named_Action(mnu_File, "mnu_New");
    mnu_Open = Named_Action(mnu_File, "mnu_Open");
    mnu_Save = Named_Action(mnu_File, "mnu_Save");
    mnu_SaveAs = Named_Action(mnu_File, "mnu_SaveAs");
    mnu_File->addSeparator();
    mnu_Close = Named_Action(mnu_File, "mnu_Close");
    mnu_Edit = menuBar()->addMenu(QString());
    mnu_Edit->setObjectName(QStringLiteral("mnu_Edit"));
    mnu_Add_Files = Named_Action(mnu_Edit, "mnu_Add_Files");
    mnu_Add_Folder = Named_Action(mnu_Edit, "mnu_Add_Folder");
    mnu_Edit->addSeparator();
    mnu_Remove_Item = Named_Action(mnu_Edit, "mnu_Remove_Item");
    pop_TM = new QMenu(this);
    pop_TM->setObjectName(QStringLiteral("pop_TM"));
    mnu_Remove_Item_Pop = Named_Action(pop_TM, "mnu_Remove_Item_Pop");
    pop_TM->addSeparator();
    mnu_Add_Files_Pop = Named_Action(pop_TM, "mnu_Add_Files_Pop");
    mnu_Add_Folder_Pop = Named_Action(pop_TM, "mnu_Add_Folder_Pop");

    // Enabled states are worked out each time a menu opens, from TM and FAdding as they are at
    // that moment, rather than kept up to date on every change.
    connect(mnu_File, &QMenu::aboutToShow, this, [this] { Enable_Items(); });
    connect(mnu_Edit, &QMenu::aboutToShow, this, [this] { Enable_Items(); });
    connect(pop_TM, &QMenu::aboutToShow, this, [this] { Enable_Items(); });
    connect(mnu_New, &QAction::triggered, this, [this] { New_TM(); });
    connect(mnu_Open, &QAction::triggered, this, [this] { Open(); });
    connect(mnu_Save, &QAction::triggered, this, [this] { Save(); });
    connect(mnu_SaveAs, &QAction::triggered, this, [this] { Save_As(); });
    connect(mnu_Close, &QAction::triggered, this, [this] { close(); });
    for (QAction *A : {mnu_Add_Files, mnu_Add_Files_Pop})
        connect(A, &QAction::triggered, this, [this] { Add_Files(); });
    for (QAction *A : {mnu_Add_Folder, mnu_Add_Folder_Pop})
        connect(A, &QAction::triggered, this, [this] { Add_Folder(); });
    for (QAction *A : {mnu_Remove_Item, mnu_Remove_Item_Pop})
        connect(A, &QAction::triggered, this, [this] { Remove_Item(g->Row()); });
}

void Tfrm_TM_Manager::Enable_Items()
{
    // New, Open and Close are not in this list and stay enabled. Those methods refuse on their own
    // while an add runs.
    const bool Open = TM != nullptr && !FAdding;
    for (QAction *A : {mnu_Save, mnu_SaveAs, mnu_Add_Files, mnu_Add_Folder, mnu_Remove_Item, mnu_Remove_Item_Pop,
                       mnu_Add_Files_Pop, mnu_Add_Folder_Pop})
        A->setEnabled(Open);
}

void Tfrm_TM_Manager::Show()
{
    // raise brings the window to the front when it is already shown.
    show();
    raise();
}

void Tfrm_TM_Manager::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // Spontaneous shows come from the window system, such as restoring a minimized window, and do
    // not localize again. A program-driven show does. The grid is reset only when no memory is
    // listed, so an open memory's rows survive a hide and show.
    if (Event->spontaneous())
        return;
    Localize();
    if (!TM)
        Reset_Grid();
}

void Tfrm_TM_Manager::Localize()
{
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    g->setAccessibleName(Local_Text(QStringLiteral("Translation memory")));
    mnu_File->setTitle(Local_Text(QStringLiteral("File")));
    mnu_Edit->setTitle(Local_Text(QStringLiteral("Edit")));
    // ".." marks the commands that open a dialog or ask a question. Save and Close act at once.
    const QString More = QStringLiteral("..");
    mnu_New->setText(Local_Text(QStringLiteral("New")) + More);
    mnu_Open->setText(Local_Text(QStringLiteral("Open")) + More);
    mnu_Save->setText(Local_Text(QStringLiteral("Save")));
    mnu_SaveAs->setText(Local_Text(QStringLiteral("Save As")) + More);
    mnu_Close->setText(Local_Text(QStringLiteral("Close")));
    for (QAction *A : {mnu_Add_Files, mnu_Add_Files_Pop})
        A->setText(Local_Text(QStringLiteral("Add Files")) + More);
    for (QAction *A : {mnu_Add_Folder, mnu_Add_Folder_Pop})
        A->setText(Local_Text(QStringLiteral("Add Folder")) + More);
    for (QAction *A : {mnu_Remove_Item, mnu_Remove_Item_Pop})
        A->setText(Local_Text(QStringLiteral("Remove Item")) + More);
    Update_Caption();
}

void Tfrm_TM_Manager::Update_Caption()
{
    QString Caption = Local_Text(QStringLiteral("Translation Memory Manager"));
    // Ltr_Isolate keeps the path reading left to right inside a right-to-left caption.
    if (TM)
        Caption += QStringLiteral(" -- ") + Ltr_Isolate(TM->FileName);
    setWindowTitle(Caption);
}

void Tfrm_TM_Manager::Set_Grid_Titles()
{
    // Placeholders until a memory is listed.
    const QString Source = TM ? Local_Text(QStringLiteral("Source")) : Local_Text(QStringLiteral("Lang1"));
    const QString Target = TM ? Local_Text(QStringLiteral("Target")) : Local_Text(QStringLiteral("Lang2"));
    g->Set_Titles({QString(), Local_Text(QStringLiteral("Id")), Source, Target});
}

void Tfrm_TM_Manager::Localize_Content() { Set_Grid_Titles(); }

// The grid keeps two rows: row 0 holds the titles and row 1 stays empty until a memory is listed.
void Tfrm_TM_Manager::Reset_Grid()
{
    g->Clear_Cells();
    g->SetRowCount(2);
    Set_Grid_Titles();
    g->Set_Col_Widths({55, 55, 400, 400});
    g->SetDefaultRowHeight(24);
}

// The window afterwards holds no memory: the save state is fresh, the grid shows placeholders and
// the caption has no file name.
void Tfrm_TM_Manager::Release_TM()
{
    TM.reset();
    FState = Document_State();
    Reset_Grid();
    Update_Caption();
    uCommon::Trim_Working_Set();
}

void Tfrm_TM_Manager::Open()
{
    // The main window's command may come while an add runs; the open memory stays until it ends.
    if (FAdding)
        return;
    // Unsaved entries are asked about before the file dialog, so a refusal costs no file choice.
    if (!Let_Go_Of_Unsaved())
        return;
    TFile_Dialog Dialog(TFile_Dialog::Open, QStringLiteral(".po"),
                        QStringLiteral("GNU GetText Catalogs (*.po)|*.po"));
    Dialog.InitialDir = Memory_Folder();
    if (!Dialog.Execute(this))
        return;
    const TBusy_Cursor Wait;
    Open_TM(Dialog.FileName);
    // Modified is cleared after the read, so a freshly opened memory asks nothing when it is
    // closed.
    if (TM)
        TM->Set_Modified(false);
}

void Tfrm_TM_Manager::Open_TM(const QString &FileName)
{
    if (FAdding)
        return;
    TM_File = FileName;
    // The previous memory is replaced before the read. A failed read therefore leaves no memory
    // open, while TM_File still names the file that failed.
    TM = std::make_unique<TPoList>();
    QString Error;
    // Read as the main window reads its memory, so a save from here keeps every entry as it was.
    FState = Document_State();
    // Load_TM_File fills FState, which is the state the later saves of this memory compare
    // against.
    if (!Load_TM_File(*TM, FileName, &FState, &Error)) {
        TM.reset();
        FState = Document_State();
        Reset_Grid();
        Update_Caption();
        Show_Error(Error.isEmpty() ? Ltr_Isolate(FileName) : Error);
        return;
    }
    Fill_Grid();
    Update_Caption();
    uCommon::Trim_Working_Set();
    if (const QString Sealed = Sealed_Memory_Notice(*TM); !Sealed.isEmpty())
        Show_Warning(Sealed);
}

void Tfrm_TM_Manager::Fill_Grid()
{
    g->Clear_Cells();
    g->SetRowCount(2);
    Set_Grid_Titles();
    g->Set_Col_Widths({55, 55, 400, 400});
    if (!TM)
        return;
    // Sorting is allowed only below 50000 entries.
    g->SetAllowSorting(TM->Count() < 50000);
    // Entry 0 is not listed; entry i goes to grid row i, and its Id cell shows i. Example: Count 3
    // lists two messages in rows 1 and 2, with RowCount 3. Count 1 gives RowCount 2 with an empty
    // row 1.
    g->SetRowCount(int(std::max<qint64>(TM->Count(), 2)));
    for (qint64 i = 1; i < TM->Count(); ++i) {
        const TPoEntry &Entry = TM->Entry(i);
        g->SetCells(Col_Id, int(i), QString::number(i));
        g->SetCells(Col_Source, int(i), MsgId_Text(Entry));
        g->SetCells(Col_Target, int(i), MsgStr_Text(Entry));
    }
    g->SetDefaultRowHeight(g->fontMetrics().height() + 6);
}

bool Tfrm_TM_Manager::Save_To_File()
{
    // Marked entries are deleted, and a header entry is made sure of, before every save attempt.
    TM->Delete_Marked();
    Ensure_Header_Entry(*TM);
    // Asked at every save while another program's change is in the file: never written over unseen.
    for (;;) {
        QString Error;
        bool Read_Again = false;
        bool Saved = false;
        {
            const TBusy_Cursor Wait;
            Saved = Save_TM(*TM, &FState, &Error, &Read_Again);
        }
        if (Saved) {
            TM->Set_Modified(false);
            // The main window's memory saved the file meanwhile: the list shows what it now holds.
            if (Read_Again && !FAdding)
                Fill_Grid();
            return true;
        }
        // Kept for the next save, and for the question at the window's close.
        TM->Set_Modified(true);
        // A failure that is not an outside change shows the error, or the file name when there is
        // no error text.
        if (!TM_Changed_Elsewhere(*TM)) {
            Show_Error(Error.isEmpty() ? TM->FileName : Error);
            return false;
        }
        // The file is read as it is now. The question is asked about that read, and Overwrite
        // writes against that same read.
        uCommon::TBase As_Asked = uCommon::TBase::Read(TM->FileName, {});
        switch (Ask_Outside_Change(
            TM->FileName, As_Asked,
            Local_Text(QStringLiteral("Reloading drops the additions and removals not saved yet.")))) {
        case TOutside_Answer::Reload:
            Reload();
            return false;
        case TOutside_Answer::Cancel:
            return false;
        case TOutside_Answer::Overwrite:
            Overwrite_TM(*TM, As_Asked);
            break;
        }
    }
}

void Tfrm_TM_Manager::Reload()
{
    // The name is copied first: Open_TM replaces the memory, and the FileName a reference would
    // point into goes with it.
    const QString File = TM->FileName;
    const TBusy_Cursor Wait;
    Open_TM(File);
    if (TM)
        TM->Set_Modified(false);
}

bool Tfrm_TM_Manager::Save()
{
    // During an add nothing is saved here, because the add saves once at its end.
    if (!TM || FAdding)
        return false;
    return Save_To_File();
}

void Tfrm_TM_Manager::New_TM()
{
    if (FAdding || !frm_TM_New || !Let_Go_Of_Unsaved())
        return;
    frm_TM_New->ShowModal();
    if (!frm_TM_New->Confirmed)
        return;
    // Example: the name "Legal" becomes the file "Legal.po" in the memory folder.
    const QString File = Memory_Folder() + u'/' + frm_TM_New->TM_Name() + QStringLiteral(".po");
    const TBusy_Cursor Wait;
    if (QFileInfo::exists(File)) {
        // A memory of that name keeps its entries and takes the new header; one that cannot be
        // read is left as it is (Open_TM said why).
        Open_TM(File);
        if (!TM)
            return;
    } else {
        TM_File = File;
        TM = std::make_unique<TPoList>();
        FState = Document_State();
        TM->Raw = true;
        TM->Set_FileName(File);
    }
    // The header entry first, so the fields set below are the ones written.
    Ensure_Header_Entry(*TM);
    // The profile's header values come first; the fields below then overwrite some of them.
    Fill_Header_From_Profile(*TM, false);
    const TLanguag_Iso &Language = frm_TM_New->Language;
    const QString Code = frm_TM_New->Lang_Code();
    TPoHeader &Header = TM->Header;
    // Language.Name is empty when the code was typed in rather than picked from the list. Example:
    // code "fr" with no name gives "fr Translation Memory" and sets only Language. When the picked
    // language is the translator's own, the profile's language fields are kept.
    const QString Name = Language.Name.isEmpty() ? Code : Language.Name;
    Header.Items[Hdr_Project_Id_Version].Value = Name + QStringLiteral(" Translation Memory");
    if (Language.Name.isEmpty()) {
        Header.Items[Hdr_Language].Value = Code;
    } else if (Language.Name != Options.Translator.Language) {
        Header.Items[Hdr_Language].Value = Code;
        Header.Items[Hdr_Language_Team].Value = Language.Name;
        Header.Items[Hdr_Plural_Forms].Value = Plural_Forms_Value(Language.Plural);
    }
    // The template's creation date is a format, not a date; a memory's own date stays.
    QString &Created = Header.Items[Hdr_Pot_Creation_Date].Value;
    if (uCommon::Is_Blank(Created) || Created == Header_Template().Items[Hdr_Pot_Creation_Date].Value)
        Set_Creation_Date(Header);
    // If the new memory cannot be saved, the window is left holding no memory.
    if (!Save_To_File()) {
        Release_TM();
        return;
    }
    Fill_Grid();
    Update_Caption();
}

void Tfrm_TM_Manager::Save_As()
{
    if (!TM || FAdding)
        return;
    TFile_Dialog Dialog(TFile_Dialog::Save, QStringLiteral(".po"),
                        QStringLiteral("GNU GetText Catalogs (*.po)|*.po|CSV (Comma delimited) (*.csv)|*.csv|"
                                       "Text Files (*.txt)|*.txt|All files (*.*)|*.*"));
    const QFileInfo Info(TM->FileName);
    Dialog.InitialDir = Info.absolutePath();
    // FilterIndex 1 preselects the first filter, the PO one, to match the ".po" name offered.
    Dialog.FilterIndex = 1;
    Dialog.FileName = Info.completeBaseName() + QStringLiteral(".po");
    if (!Dialog.Execute(this))
        return;
    const QString Name = Dialog.FileName;
    // The suffix is upper-cased, so "x.mo" and "x.MO" are both refused. Example: "mem.po.bak" has
    // the suffix "BAK" and is saved as a memory.
    const QString Ext = QFileInfo(Name).suffix().toUpper();
    QString Error;
    // A compiled catalog or a document is read as that, never as a memory: nothing is written there.
    for (const char *Other : {"MO", "RTF", "DOC", "DOCX"})
        if (Ext == QLatin1String(Other)) {
            Show_Warning_Bidi(
                Local_Text(QStringLiteral("A translation memory can not be saved as this kind of file.")) + u'|' +
                    Ltr_Isolate(Name),
                Localization.Is_Rtl);
            return;
        }
    // Any other name but a CSV or text one (mem.po.bak too) gets the memory itself.
    if (Ext != QLatin1String("CSV") && Ext != QLatin1String("TXT")) {
        const QString Old_Name = TM->FileName;
        // The memory takes the new name before the save, because Save_To_File writes to
        // TM->FileName.
        TM->Set_FileName(Name);
        if (!Save_To_File()) {
            // Nothing was written: the memory stays the one of its own file (or what a reload read).
            if (TM && TM->FileName == Name)
                TM->Set_FileName(Old_Name);
            return;
        }
        Update_Caption();
        return;
    }
    // The rows as listed, in the grid's order.
    QList<QStringList> Rows;
    const bool Csv = Ext == QLatin1String("CSV");
    if (Csv)
        Rows.append({g->Cells(Col_Id, 0), g->Cells(Col_Source, 0), g->Cells(Col_Target, 0)});
    for (int Row = 1; Row < g->RowCount(); ++Row)
        if (!g->Cells(Col_Id, Row).isEmpty())
            Rows.append({g->Cells(Col_Id, Row), g->Cells(Col_Source, Row), g->Cells(Col_Target, Row)});
    if (!Write_Delimited_Rows(Name, Rows, Csv ? QChar(u',') : QChar(u'\t'), &Error))
        Show_Error(Error);
}

void Tfrm_TM_Manager::Add_Files()
{
    if (!TM || FAdding)
        return;
    // The static folder lasts for the program's run. It becomes the folder of the first file
    // picked, so the next dialog opens there.
    static QString Start_Folder;
    const QStringList Files = uFile_Choice::Ask_Open_File_Names(
        this, QString(), Start_Folder,
        uCommon::Qt_File_Filter(QStringLiteral("GNU GetText Catalogs (*.po)|*.po")));
    if (Files.isEmpty())
        return;
    Start_Folder = QFileInfo(Files.first()).absolutePath();
    Add_File_List(Files);
}

void Tfrm_TM_Manager::Add_Folder()
{
    if (!TM || FAdding)
        return;
    const QString Folder = uFile_Choice::Ask_Folder(this, QString(), QString());
    // A folder that is empty or only spaces means the dialog was left.
    if (uCommon::Trim_Text(Folder).isEmpty())
        return;
    QStringList Files;
    {
        const TBusy_Cursor Wait;
        uCommon::Find_Files(Files, Folder + u'/', QStringLiteral("*.po"), true, TPump::Paint);
    }
    Add_File_List(Files);
}

void Tfrm_TM_Manager::Add_File_List(const QStringList &Files)
{
    if (!TM || FAdding)
        return;
    // FAdding goes up first. From then on every command entry point, Open_TM and Enable_Items
    // refuse, and the menu bar and grid are disabled, so the memory cannot change under the add.
    FAdding = true;
    Stop = false;
    bool Saved = false;
    menuBar()->setEnabled(false);
    g->setEnabled(false);
    // Esc reaches the window whichever control has the focus.
    uCommon::Add_Key_Rule(this, [this](QObject *Watched, QEvent *Event) { return eventFilter(Watched, Event); });
    {
        const TBusy_Cursor Wait;
        const QString Of = Local_Text_Ctx(QStringLiteral("of"), QStringLiteral("Number"));
        // The step callback shows "i+1 of N : file" and then lets input through. That is how Esc
        // (through eventFilter) and a close request (through closeEvent) get handled mid-add. When
        // Stop is set, the callback returns TStep::Stop.
        Add_Files_To_TM(TM.get(), Files, &FState, [&](qsizetype i) {
            statusBar()->showMessage(QString::number(i + 1) + u' ' + Of + u' ' + QString::number(Files.size()) +
                                     QStringLiteral(" : ") + Ltr_Isolate(Files[i]));
            // Esc reaches the window meanwhile.
            return Stop ? TStep::Stop : Give_Way(TPump::Input);
        });
    }
    uCommon::Remove_Key_Rules(this);
    Stop = false;
    // FAdding is cleared before the save. While it is set, Open_TM refuses, so a Reload chosen at
    // the save's question would otherwise do nothing.
    FAdding = false;
    menuBar()->setEnabled(true);
    g->setEnabled(true);
    statusBar()->clearMessage();
    // One save for the whole add, with what was added before any stop; a question it asks comes
    // with the add over, so a reload may replace the memory.
    Saved = Save_To_File();
    // A close asked for during the add happens only after a successful save. The close then passes
    // closeEvent, since nothing is left unsaved.
    if (FClose_Pending) {
        FClose_Pending = false;
        // A failed save has said why; the window stays with the entries it could not write.
        if (Saved) {
            close();
            return;
        }
    }
    uCommon::Trim_Working_Set();
    Fill_Grid();
    uCommon::Trim_Working_Set();
}

void Tfrm_TM_Manager::Remove_Item(int Row)
{
    if (!TM || FAdding || Row < 1 || Row >= g->RowCount())
        return;
    const QString Source = g->Cells(Col_Source, Row);
    // The message is found by its source and target text rather than by row number, because
    // sorting changes the grid's row order. A K below 1 means there is nothing to remove.
    const qint64 K = TM->Find_Pair(Source, g->Cells(Col_Target, Row));
    if (K < 1)
        return;
    const int Answer =
        Ask_Yes_No_Bidi(Local_Text(QStringLiteral("Remove Item")) + QStringLiteral(":|") + Shown_Source(Source),
                        Local_Text(QStringLiteral("Remove Item")), Localization.Is_Rtl);
    if (Answer != uMsgBox::IDYES)
        return;
    Remove_From_TM(*TM, K, &FState);
    g->Remove_Row(Row);
    Save_To_File();
}

bool Tfrm_TM_Manager::eventFilter(QObject *Watched, QEvent *Event)
{
    // Only Esc, and only during an add, is caught, and only for widgets of this window or for its
    // own native window. The key is consumed, so it goes no further. Every other event is passed
    // to the base class.
    if (FAdding && Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape) {
        auto *W = qobject_cast<QWidget *>(Watched);
        auto *Win = qobject_cast<QWindow *>(Watched);
        if ((W && W->window() == this) || (Win && Win == windowHandle())) {
            Stop = true;
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

bool Tfrm_TM_Manager::Let_Go_Of_Unsaved()
{
    // Without a memory, or with nothing unsaved, the window may let go without asking. Otherwise
    // only Yes lets it go.
    if (!TM || !TM->Modified)
        return true;
    return Warn_Yes_No_Bidi(Local_Text(QStringLiteral("The translation memory holds entries that could not be "
                                                      "saved.|Close it and lose them?")) +
                                u'\n' + Ltr_Isolate(TM->FileName),
                            Local_Text(QStringLiteral("Translation Memory Manager")), Localization.Is_Rtl) ==
           uMsgBox::IDYES;
}

void Tfrm_TM_Manager::closeEvent(QCloseEvent *Event)
{
    // The close is put off: Add_File_List sees FClose_Pending after its save and closes the window
    // then.
    if (FAdding) {
        // The add loop stops and saves what it added; the window closes once that is written.
        Stop = true;
        FClose_Pending = true;
        Event->ignore();
        return;
    }
    if (!Let_Go_Of_Unsaved()) {
        Event->ignore();
        return;
    }
    QMainWindow::closeEvent(Event);
    // Closing frees the memory, so the next showing starts with the placeholder grid.
    Release_TM();
}
