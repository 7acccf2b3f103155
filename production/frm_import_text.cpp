// The delimited text import window.
#include "production/frm_import_text.h"

#include "catalog/text_to_po.h"
#include "controls/zel_grid.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/file_dialog.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace uText_Import;
using namespace zelGrid;

namespace {
QString Caption() { return Local_Text(QStringLiteral("Text Import")); }

// The grid splits a .csv file at commas whatever delimiter is chosen.
bool Is_Csv_File(const QString &Name) { return QFileInfo(Name).suffix().compare(u"csv", Qt::CaseInsensitive) == 0; }


// The caption with the file being imported, set apart as left to right.
QString Caption(const QString &File)
{
    // An empty name, as after FormClose, gives the bare title with no colon.
    return File.isEmpty() ? Caption() : Caption() + QStringLiteral(": ") + Ltr_Isolate(File);
}

// The delimiters offered, in their order, and the name each shows.
const QStringList &Delimiters()
{
    // The order is the box's order, and the tab comes first so that index 0, chosen in the
    // constructor, matches the tab that FChosen_Delimiter starts with.
    static const QStringList Characters{QStringLiteral("\t"), QStringLiteral(";"), QStringLiteral(","),
                                        QStringLiteral("="), QStringLiteral("|")};
    return Characters;
}

QString Delimiter_Name(const QString &Delimiter)
{
    // Only tab, semicolon and comma get a localized name; "=" and "|" show as the character
    // itself.
    if (Delimiter == u'\t')
        return Local_Text(QStringLiteral("Tab"));
    if (Delimiter == u';')
        return Local_Text(QStringLiteral("Semicolon"));
    if (Delimiter == u',')
        return Local_Text(QStringLiteral("Comma"));
    return Delimiter;
}

// The file's own text, in its own direction whatever the interface's: a Latin line keeps its end
// punctuation and its "…" at its end in an Arabic window.
Qt::LayoutDirection Text_Direction(const QString &Text)
{
    return uCommon::Is_Rtl_Text(Text) ? Qt::RightToLeft : Qt::LeftToRight;
}
}  // namespace

Tfrm_Import_Text::Tfrm_Import_Text(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Import_Text"));
    setModal(false);
    resize(713, 377);
    auto *L = new QVBoxLayout(this);
    auto *Top = new QHBoxLayout();
    lbl_Delimiter = Named(new QLabel(this), "lbl_Delimiter");
    cmb_Delimiter = Named(new QComboBox(this), "cmb_Delimiter");
    // The user may type any delimiter; NoInsert keeps typed text out of the list, so the item data
    // stays the offered characters only.
    cmb_Delimiter->setEditable(true);
    cmb_Delimiter->setInsertPolicy(QComboBox::NoInsert);
    // Each choice holds the character it stands for; its name is given in the interface language.
    for (const QString &Delimiter : Delimiters())
        cmb_Delimiter->addItem(Delimiter, Delimiter);
    cmb_Delimiter->setCurrentIndex(0);
    lbl_Delimiter->setBuddy(cmb_Delimiter);
    bt_Open = Named(new QPushButton(this), "bt_Open");
    bt_Import = Named(new QPushButton(this), "bt_Import");
    // Import stays off until Set_Import_File is given a non-empty name.
    bt_Import->setEnabled(false);
    // No button takes Enter as the dialog's default, so Enter in the delimiter box only reloads
    // the file through returnPressed.
    for (QPushButton *B : {bt_Open, bt_Import})
        B->setAutoDefault(false);
    Top->addWidget(lbl_Delimiter);
    Top->addWidget(cmb_Delimiter, 1);
    Top->addWidget(bt_Open);
    Top->addWidget(bt_Import);
    L->addLayout(Top);
    chk_Has_Header = Named(new QCheckBox(this), "chk_Has_Header");
    L->addWidget(chk_Has_Header);
    lbl_Click = Named(new QLabel(this), "lbl_Click");
    L->addWidget(lbl_Click);
    // Holds the room of the grid while no file is loaded; the grid takes it all once it stands.
    L->addStretch(0);
    lbl_RTL_Mark = Named(new QLabel(this), "lbl_RTL_Mark");
    lbl_RTL_Mark->setVisible(false);

    pop_Fields = Named(new QMenu(this), "pop_Fields");
    // Each action captures its role by value, so renaming the actions in Localize leaves what they
    // set unchanged; Localize relies on the actions keeping Role_Names' order.
    for (const QString &Name : Role_Names()) {
        QAction *A = pop_Fields->addAction(Name);
        const TColumn_Role Role = Role_Of_Name(Name);
        connect(A, &QAction::triggered, this, [this, Role] { Field_Select_Click(Role); });
    }

    connect(bt_Open, &QPushButton::clicked, this, [this] { Open_Text_File(); });
    connect(bt_Import, &QPushButton::clicked, this, [this] {
        if (!FImport_File.isEmpty())
            Import_Text_To_Po();
        // Brings the window back to the front after the save dialog and the message boxes.
        activateWindow();
    });
    // A pick from the list and a typed delimiter confirmed with Enter both split the file again.
    connect(cmb_Delimiter, &QComboBox::activated, this, [this] { cmb_DelimiterClick(); });
    connect(cmb_Delimiter->lineEdit(), &QLineEdit::returnPressed, this, [this] { cmb_DelimiterClick(); });
    // Only row 1 changes its look with this box, since OnDrawCell greys the first file line while
    // it is taken as a header.
    connect(chk_Has_Header, &QCheckBox::toggled, this, [this] {
        if (g)
            g->Refresh_Row(1);
    });
    Localize();
}

void Tfrm_Import_Text::Show()
{
    show();
    raise();
}

void Tfrm_Import_Text::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A show from the program, not one from the window system such as a restore, takes up any
    // interface language chosen since the last showing.
    if (!Event->spontaneous())
        Localize();
}

void Tfrm_Import_Text::hideEvent(QHideEvent *Event)
{
    QDialog::hideEvent(Event);
    // Hiding or closing drops the file and grid, while a minimize from the window system is
    // spontaneous and keeps them.
    if (!Event->spontaneous())
        FormClose();
}

void Tfrm_Import_Text::FormClose()
{
    delete g;
    g = nullptr;
    FRoles.clear();
    Set_Import_File(QString());
    // With an empty name this counts as a non-.csv file, so a box that was disabled for a .csv
    // file gets the user's choice back and is enabled again.
    Show_Delimiter_For(QString());
    setWindowTitle(Caption());
}

void Tfrm_Import_Text::Show_Delimiter_For(const QString &Name)
{
    // A .csv file shows the comma it is split at, and the choice, which does not apply to it, is
    // given back for the next file.
    const bool Csv = Is_Csv_File(Name);
    // The box is disabled exactly while a .csv file shows its comma. For two .csv files in a row
    // the second call returns here, so FChosen_Delimiter keeps the user's choice and is not
    // overwritten with ",".
    if (Csv == !cmb_Delimiter->isEnabled())
        return;
    if (Csv) {
        FChosen_Delimiter = Chosen_Delimiter();
        Show_Delimiter(QStringLiteral(","));
    } else {
        Show_Delimiter(FChosen_Delimiter);
    }
    cmb_Delimiter->setEnabled(!Csv);
}

QString Tfrm_Import_Text::Chosen_Delimiter() const
{
    // A name in the list stands for its character; anything typed is passed on as it is, and the
    // grid reads the English names and a character alike.
    const QString Text = cmb_Delimiter->currentText();
    // For example, the item named "Tab" gives "\t", while a typed "#" matches no item and is
    // returned as "#".
    const int Item = cmb_Delimiter->findText(Text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return Item >= 0 ? cmb_Delimiter->itemData(Item).toString() : Text;
}

void Tfrm_Import_Text::Show_Delimiter(const QString &Delimiter)
{
    // Items are found by the character they hold, not by their name, so a match works in any
    // interface language.
    const int Item = cmb_Delimiter->findData(Delimiter);
    if (Item >= 0)
        cmb_Delimiter->setCurrentIndex(Item);
    // For a found item this restores its name in the edit line; otherwise the character or text is
    // shown as it is.
    cmb_Delimiter->setCurrentText(Item >= 0 ? cmb_Delimiter->itemText(Item) : Delimiter);
}

void Tfrm_Import_Text::Localize()
{
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Caption(FImport_File));
    lbl_Delimiter->setText(Local_Text(QStringLiteral("Column delimiter")) + u':');
    lbl_Click->setText(Local_Text(QStringLiteral("Click on Column header to define each column's data")));
    bt_Open->setToolTip(Local_Text(QStringLiteral("Select delimited text file")));
    bt_Open->setText(Local_Text(QStringLiteral("Select file")) + QStringLiteral(".."));
    chk_Has_Header->setText(Local_Text(QStringLiteral("Has Header")));
    bt_Import->setToolTip(Local_Text(QStringLiteral("Start import to .po file")));
    bt_Import->setText(Local_Text(QStringLiteral("Import")));
    // The choice stays what it was, named in the new language; a typed delimiter stays as typed.
    const QString Delimiter = Chosen_Delimiter();
    for (int I = 0; I < cmb_Delimiter->count(); ++I)
        cmb_Delimiter->setItemText(I, Delimiter_Name(cmb_Delimiter->itemData(I).toString()));
    Show_Delimiter(Delimiter);
    const QList<QAction *> Items = pop_Fields->actions();
    // Bounded by both counts, in case the menu and the role names differ in length.
    for (qsizetype I = 0; I < Items.size() && I < Role_Names().size(); ++I) {
        const TColumn_Role Role = Role_Of_Name(Role_Names()[I]);
        Items[I]->setText(Role == TColumn_Role::None ? Local_Text(QStringLiteral("None")) : Role_Text(Role));
    }
    if (g) {
        g->setAccessibleName(Caption());
        // The role row's words are written again from FRoles in the new language.
        Write_Roles(FRoles);
    }
}

void Tfrm_Import_Text::Open_Text_File()
{
    TFile_Dialog Dialog(TFile_Dialog::Open, QStringLiteral(".txt"),
                        QStringLiteral("Text files (*.txt)|*.txt|CSV files (*.csv)|*.csv|All files (*.*)|*.*"));
    // On cancel, the current file and grid stay as they were.
    if (!Dialog.Execute(this))
        return;
    Set_Import_File(Dialog.FileName);
    // A file that could not be read is not kept for the import.
    if (!Dialog.FileName.trimmed().isEmpty() && !Load_Import_File(Dialog.FileName))
        Set_Import_File(QString());
}

void Tfrm_Import_Text::Set_Import_File(const QString &Name)
{
    FImport_File = Name;
    bt_Import->setEnabled(!Name.isEmpty());
}

void Tfrm_Import_Text::cmb_DelimiterClick()
{
    // Nothing to split before a file is chosen.
    if (!FImport_File.isEmpty())
        Load_Import_File(FImport_File);
}

void Tfrm_Import_Text::Create_Import_Grid()
{
    g = Named(new TZelGrid(this), "g");
    g->setAccessibleName(Caption());
    g->SetDefaultRowHeight(17);
    g->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goDrawFocusSelected |
                  goRowSizing | goColSizing | goTabs | goThumbTracking);
    g->SetBackColor(Graphics::clWindow);
    g->SetAlternatingBackColor(Graphics::clWindow);
    g->SetSelectColor(0xFFDEBE);
    g->SetGridLineColor(Graphics::clBtnShadow);
    g->SetAllowRowDelete(false);
    g->SetAllowRowInsert(false);
    g->SetAllowSorting(false);
    g->SetAutoRowNumber(true);
    g->SetAutoColWidth(false);
    g->SetAutoRowHeight(false);
    g->SetAutoRowIncrement(false);
    // No comment lines: every line of the file is a row, also one starting with ";".
    g->SetCommentDelimiter(QString());
    // This is only a starting value: Load_Import_File sets the delimiter that is chosen before it
    // reads the file.
    g->SetFieldDelimiter(QStringLiteral("TAB"));
    g->SetFlat(true);
    g->SetRowHeaderWidth(35);
    g->SetColHeaderHeight(17);
    Graphics::TFont Header_Font(QFont(QStringLiteral("Tahoma")), Graphics::clWindowText);
    Header_Font.Set_Height(11);
    g->SetRowHeaderFont(Header_Font);
    g->SetColHeaderFont(Header_Font);
    g->SetAllowPaste(true);
    g->SetAllowEdit(true);
    // Row 0 holds the roles and column 0 the row numbers; the loaded file sets the real counts.
    g->SetRowCount(2);
    g->SetColCount(2);
    g->OnMouseDown = [this](QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
        gMouseDown(Button, X, Y);
    };
    // The keyboard's way to the roles: the menu key or Shift+F10 in a cell of the column.
    g->installEventFilter(this);
    // The role row holds interface texts; the file's cells read in their own direction.
    g->Cell_Direction = [this](int ACol, int ARow) {
        // The role row and the row-number column follow the widget's direction.
        return ACol >= 1 && ARow >= 1 ? Text_Direction(g->Cells(ACol, ARow)) : Qt::LayoutDirectionAuto;
    };
    g->OnDrawCell = [this](QObject *, int ACol, int ARow, const QRect &Rect, zelGrid::TGridDrawState) {
        // Only data cells are drawn here. A cell is greyed when its column has no role, or when it
        // is in row 1 and Has Header is checked. For example, a cell in row 5 of a roleless column
        // is grey, and in a Source column only row 1 can be grey.
        if (ACol < 1 || ARow < 1)
            return;
        const bool Header_Row = ARow == 1 && chk_Has_Header->isChecked();
        // A cell that returns here keeps the grid's normal drawing.
        if (!Header_Row && !g->Cells(ACol, 0).isEmpty())
            return;
        Graphics::TCanvas &Canvas = g->Canvas();
        // The inset leaves the grid lines visible around the grey text.
        QRect R = Rect.adjusted(2, 3, -2, -2);
        Canvas.Brush.Color = Graphics::clWindow;
        Canvas.Fill_Rect(R);
        Canvas.Font.Color = Graphics::clGray;
        const QString Text = g->Cells(ACol, ARow);
        const bool Rtl = Text_Direction(Text) == Qt::RightToLeft;
        Canvas.Draw_Text(Text, R, Graphics::DT_NOPREFIX | (Rtl ? Graphics::DT_RIGHT | Graphics::DT_RTLREADING : 0));
    };
    // Index 3 is after the top row, the checkbox and the hint label, so the grid comes before the
    // stretch and takes the spare height.
    static_cast<QVBoxLayout *>(layout())->insertWidget(3, g, 1);
}

bool Tfrm_Import_Text::Load_Import_File(const QString &Name)
{
    // The old grid goes first, so any failure below leaves no grid behind.
    delete g;
    g = nullptr;
    FRoles.clear();
    QString Error;
    if (!Check_Import_File(Name, &Error)) {
        uMsgBox::Show_Warning_Bidi(Error, Localization.Is_Rtl);
        return false;
    }
    Create_Import_Grid();
    // This runs before the delimiter is read, so a .csv file is split at the comma it now shows.
    Show_Delimiter_For(Name);
    g->SetFieldDelimiter(Chosen_Delimiter());
    if (!g->Load_Delimited_File(Name, false, &Error)) {
        uMsgBox::Show_Warning_Bidi(Error, Localization.Is_Rtl);
        return false;
    }
    Detect_Column_Roles();
    g->show();
    return true;
}

void Tfrm_Import_Text::Detect_Column_Roles()
{
    setWindowTitle(Caption(FImport_File));
    // The row-number column fits the largest row number plus 5 pixels, and is never narrower than
    // 30. For example, with 1000 rows it is the width of "1000" plus 5.
    const int Numbers_Width = g->fontMetrics().horizontalAdvance(QString::number(g->RowCount())) + 5;
    std::vector<int> Widths(size_t(g->ColCount()), 120);
    Widths[0] = std::max(30, Numbers_Width);
    g->Set_Col_Widths(Widths);
    std::vector<TColumn_Role> Roles;
    bool Has_Header = chk_Has_Header->isChecked();
    // Detection sees only row 1, the file's first line, or an empty string when the grid has no
    // data row. Has_Header goes in as the box's state and may come back changed.
    uText_Import::Detect_Column_Roles([this](int C) { return g->RowCount() > 1 ? g->Cells(C, 1) : QString(); },
                                      g->ColCount(), Roles, Has_Header);
    Write_Roles(Roles);
    // A changed value fires toggled, which repaints row 1.
    chk_Has_Header->setChecked(Has_Header);
}

void Tfrm_Import_Text::Write_Roles(const std::vector<TColumn_Role> &Roles)
{
    FRoles = Roles;
    // FRoles is padded with None, or cut, to one entry per column, so later lookups by column
    // never run past its end.
    FRoles.resize(size_t(g->ColCount()), TColumn_Role::None);
    // The whole role row at once: a file may have a great many columns.
    QStringList Row(g->ColCount());
    // The corner cell is kept as it is, and columns without a role show an empty title.
    Row[0] = g->Cells(0, 0);
    for (int C = 1; C < g->ColCount(); ++C)
        if (size_t(C) < Roles.size() && Roles[size_t(C)] != TColumn_Role::None)
            Row[C] = Role_Text(Roles[size_t(C)]);
    g->SetRows(0, Row);
    g->viewport()->update();
}

std::vector<TColumn_Role> Tfrm_Import_Text::Column_Roles() const
{
    // No grid means no roles, and an empty list, so Has_Source_Column is false.
    if (!g)
        return {};
    std::vector<TColumn_Role> Roles = FRoles;
    Roles.resize(size_t(g->ColCount()), TColumn_Role::None);
    return Roles;
}

void Tfrm_Import_Text::Set_Column_Role(int Column, TColumn_Role Role)
{
    // Column 0 and columns past the grid's end are ignored.
    if (!g || Column < 1 || Column >= g->ColCount())
        return;
    std::vector<TColumn_Role> Roles = Column_Roles();
    uText_Import::Set_Column_Role(Roles, Column, Role);
    Write_Roles(Roles);
}

bool Tfrm_Import_Text::Has_Source_Column() const
{
    for (const TColumn_Role Role : Column_Roles())
        if (Role == TColumn_Role::Source)
            return true;
    return false;
}

void Tfrm_Import_Text::gMouseDown(Qt::MouseButton, int X, int Y)
{
    const zelGrid::TGridCoord Cell = g->MouseCoord(X, Y);
    // Only a click on the title row of a data column opens the roles menu; the column is kept for
    // Field_Select_Click.
    if (Cell.Y != 0 || Cell.X < 1)
        return;
    FPopup_Column = Cell.X;
    pop_Fields->popup(g->mapToGlobal(QPoint(X, Y)));
}

void Tfrm_Import_Text::Show_Roles_Menu(int Column)
{
    if (Column < 1 || Column >= g->ColCount())
        return;
    FPopup_Column = Column;
    const QRect Title = g->CellRect(Column, 0);
    // The menu opens under the title's start corner, which is the right one in a right-to-left
    // grid.
    pop_Fields->popup(g->mapToGlobal(g->isRightToLeft() ? Title.bottomRight() : Title.bottomLeft()));
}

bool Tfrm_Import_Text::eventFilter(QObject *Watched, QEvent *Event)
{
    // The menu key, or Shift+F10, in a cell.
    if (Watched == g && Event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(Event)->reason() == QContextMenuEvent::Keyboard) {
        // The menu is for the column of the current cell, and the event is consumed here.
        Show_Roles_Menu(g->Col());
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

void Tfrm_Import_Text::Field_Select_Click(TColumn_Role Role)
{
    // FPopup_Column is -1 until a menu has been opened for a column, so a role is set only for a
    // column reached through the menu.
    if (FPopup_Column >= 1 && FPopup_Column < 100)
        Set_Column_Role(FPopup_Column, Role);
}

TTransArray Tfrm_Import_Text::Collect_Import_Records() const
{
    if (!g)
        return {};
    TBusy_Cursor Busy;
    // Cells are read through the lambda; the header flag tells the collector whether row 1 is
    // data.
    return uText_Import::Collect_Import_Records([this](int C, int R) { return g->Cells(C, R); }, g->ColCount(),
                                                g->RowCount(), Column_Roles(), chk_Has_Header->isChecked());
}

void Tfrm_Import_Text::Import_Text_To_Po()
{
    // Nothing is asked or written while no column has the Source role.
    if (!Has_Source_Column()) {
        uMsgBox::Show_Warning_Bidi(Local_Text(QStringLiteral("Source column is not defined.")), Localization.Is_Rtl);
        return;
    }
    const QFileInfo Info(FImport_File);
    TFile_Dialog Dialog(TFile_Dialog::Save, QStringLiteral(".po"), QStringLiteral("Po File (*.po)|*.po"));
    // The suggested name is the text file's folder and complete base name with ".po", so
    // "/d/list.v2.csv" gives "/d/list.v2.po".
    Dialog.FileName = Info.dir().filePath(Info.completeBaseName() + QStringLiteral(".po"));
    if (!Dialog.Execute(this))
        return;
    bool Written = false;
    QString Error;
    {
        TBusy_Cursor Busy;
        // The program is ending: no file is written and nothing is told.
        if (Give_Way() == TStep::Stop)
            return;
        const TTransArray Records = Collect_Import_Records();
        if (Give_Way() == TStep::Stop)
            return;
        Written = Text_To_Po(Records, FImport_File, Dialog.FileName, &Error);
    }
    if (!Written) {
        // A failure with no message shows nothing.
        if (!Error.isEmpty())
            uMsgBox::Show_Error(Error);
        return;
    }
    if (uMsgBox::Ask_Yes_No_Bidi(Local_Text(QStringLiteral("Import completed.| Open the imported file?")),
                                 Local_Text(QStringLiteral("Import completed")), Localization.Is_Rtl) == uMsgBox::IDYES)
        Main_Window().Open_File(Dialog.FileName);
}
