// The verification report window.
#include "dialogs/frm_show_verify.h"

#include "catalog/validate.h"
#include "dialogs/frm_property.h"
#include "dialogs/verify_report.h"
#include "foundation/editor_launch.h"
#include "foundation/ui/desktop.h"
#include "foundation/console.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "workspace/window_instances.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The columns of the errors and warnings.
constexpr int Col_Order = 1;
// Column 0 is left to the grid's automatic row number. The index column holds the text that a
// double-click turns back into an entry number through Report_Cell_Entry, so sorting the rows does
// not change where a row leads.
constexpr int Col_Index = 2;
// The message column is the last one, stretched by SetFitLastCol. It is the only column whose
// reading direction a row's tool-output flag can force.
constexpr int Col_Text = 3;

// The comparison is exact and case-sensitive: only the orientation "rtl" gives a right-to-left
// interface, and any other value, empty included, gives left to right.
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

// Builds one read-only, non-wrapping pane inside a tab page. The caller puts it in the page's
// layout and watches its viewport for double-clicks.
QPlainTextEdit *Output_Memo(QWidget *Owner, const char *Name)
{
    auto *Memo = new QPlainTextEdit(Owner);
    Memo->setObjectName(QLatin1String(Name));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // msgfmt's output reads left to right whatever the interface language.
    Memo->setLayoutDirection(Qt::LeftToRight);
    // The font is fixed here and stays the same whatever the grid or the interface uses.
    QFont Font(QStringLiteral("Tahoma"));
    Memo->setFont(Font);
    // The base is a fixed dark blue, and the text takes the palette's Window colour. Under a light
    // theme that shows light text on the dark base.
    QPalette P = Memo->palette();
    P.setColor(QPalette::Base, QColor(14, 22, 40));
    P.setColor(QPalette::Text, P.color(QPalette::Window));
    Memo->setPalette(P);
    return Memo;
}

// The same kind of label serves as the caption over each half and as the hint strip under the grid
// and the panes.
QLabel *Bar(QWidget *Owner, const char *Name)
{
    auto *Label = new QLabel(Owner);
    Label->setObjectName(QLatin1String(Name));
    Label->setContentsMargins(4, 2, 4, 2);
    return Label;
}

}  // namespace

// Qt::Window makes this an ordinary top-level window rather than the dialog window type, so it
// stays open beside the main window while the user moves between the two.
TfrmShow_Verify::TfrmShow_Verify(QWidget *Owner) : QDialog(Owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmShow_Verify"));
    // At 450 pixels or more the grid's four columns and the hint strips stay readable; 700 by 520
    // is only the first size.
    setMinimumWidth(450);
    resize(700, 520);

    // The upper half is the caption with the validate button, then the grid, then the double-click
    // hint.
    auto *Upper = new QWidget(this);
    auto *Upper_Layout = new QVBoxLayout(Upper);
    Upper_Layout->setContentsMargins(0, 0, 0, 0);
    Upper_Layout->setSpacing(0);
    pnl_Top = new QWidget(Upper);
    pnl_Top->setObjectName(QStringLiteral("pnl_Top"));
    auto *Top_Layout = new QHBoxLayout(pnl_Top);
    Top_Layout->setContentsMargins(4, 2, 4, 2);
    lbl_Top = Bar(pnl_Top, "lbl_Top");
    QFont Bold = lbl_Top->font();
    Bold.setBold(true);
    lbl_Top->setFont(Bold);
    bt_Validate = new QToolButton(pnl_Top);
    bt_Validate->setObjectName(QStringLiteral("bt_Validate"));
    bt_Validate->setAutoRaise(true);
    // The button shows only a sign, and Localize gives it its words as a tooltip.
    bt_Validate->setText(QStringLiteral("\u2714"));
    Top_Layout->addWidget(lbl_Top, 1);
    Top_Layout->addWidget(bt_Validate);

    gErrors = new TZelGrid(Upper);
    gErrors->setObjectName(QStringLiteral("gErrors"));
    gErrors->SetOptions(gErrors->Options() | zelGrid::goRowSelect);
    // Sorting can reorder the rows, which is why every action reads the row's own cells instead of
    // a position in the report list.
    gErrors->SetAllowSorting(true);
    gErrors->SetAutoRowNumber(true);
    gErrors->SetAllowEdit(false);
    gErrors->SetReadonly(true);
    // msgfmt's messages are English tool output: they keep their reading order in an Arabic window.
    gErrors->Cell_Direction = [this](int ACol, int ARow) {
        // Row_Object holds the Tool_Output flag that Fill_Errors_Grid stores for each row.
        // msgfmt's rows are forced left to right. The program's own findings, written in the
        // interface language, take their direction from their text.
        return ACol == Col_Text && gErrors->Row_Object(ARow).toBool() ? Qt::LeftToRight : Qt::LayoutDirectionAuto;
    };
    // The messages take the width the window gives them.
    gErrors->SetFitLastCol(true);
    // The hint sits under the grid, and the stretch factor 1 below gives the grid all spare
    // height.
    pnl_Doubl_Click_Grid = Bar(Upper, "pnl_Doubl_Click_Grid");
    Upper_Layout->addWidget(pnl_Top);
    Upper_Layout->addWidget(gErrors, 1);
    Upper_Layout->addWidget(pnl_Doubl_Click_Grid);

    // The lower half is the output caption, then the tab widget with the two panes, then the pane
    // hint.
    auto *Lower = new QWidget(this);
    auto *Lower_Layout = new QVBoxLayout(Lower);
    Lower_Layout->setContentsMargins(0, 0, 0, 0);
    Lower_Layout->setSpacing(0);
    pnl_OutPut = Bar(Lower, "pnl_OutPut");
    // The caption reuses the bold font built from lbl_Top's font, so both captions match.
    pnl_OutPut->setFont(Bold);
    // Its current tab is heard selected, and focused only with the focus.
    pg_Output = new uCommon::TTab_Widget(Lower);
    pg_Output->setObjectName(QStringLiteral("pg_Output"));
    // Its tab bar is the focus stop a listener hears; the widget around it would be a second, unnamed one.
    pg_Output->setFocusPolicy(Qt::NoFocus);
    // The pages have no parent until addTab, which takes them into pg_Output.
    tab_Source = new QWidget();
    tab_Source->setObjectName(QStringLiteral("tab_Source"));
    tab_Loaded = new QWidget();
    tab_Loaded->setObjectName(QStringLiteral("tab_Loaded"));
    // Show_Results fills txt_v1 from the source check's output and txt_v2 from the loaded check's,
    // so the tab order here must match the Tab argument it uses.
    txt_v1 = Output_Memo(tab_Source, "txt_v1");
    txt_v2 = Output_Memo(tab_Loaded, "txt_v2");
    for (auto [Tab, Memo] : {std::pair{tab_Source, txt_v1}, std::pair{tab_Loaded, txt_v2}}) {
        auto *L = new QVBoxLayout(Tab);
        L->setContentsMargins(0, 0, 0, 0);
        L->addWidget(Memo);
        // A plain-text edit receives mouse events on its viewport and not on itself, so
        // eventFilter watches the viewport to catch double-clicks.
        Memo->viewport()->installEventFilter(this);
    }
    pg_Output->addTab(tab_Source, QString());
    pg_Output->addTab(tab_Loaded, QString());
    pnl_Doubl_Click_Text = Bar(Lower, "pnl_Doubl_Click_Text");
    Lower_Layout->addWidget(pnl_OutPut);
    Lower_Layout->addWidget(pg_Output, 1);
    Lower_Layout->addWidget(pnl_Doubl_Click_Text);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(Upper);
    Splitter1->addWidget(Lower);
    auto *Main_Layout = new QVBoxLayout(this);
    Main_Layout->setContentsMargins(0, 0, 0, 0);
    Main_Layout->addWidget(Splitter1);

    // Both commands of the source pane read msgfmt's line number from txt_v1's caret line. The
    // loaded pane has only the grid command.
    pop_Source_Locate = new QMenu(this);
    pop_Source_Locate->setObjectName(QStringLiteral("pop_Source_Locate"));
    mnu_LocateIn_Grid = pop_Source_Locate->addAction(QString());
    mnu_LocateIn_Grid->setObjectName(QStringLiteral("mnu_LocateIn_Grid"));
    mnu_Locate_in_Editor = pop_Source_Locate->addAction(QString());
    mnu_Locate_in_Editor->setObjectName(QStringLiteral("mnu_Locate_in_Editor"));
    pop_Loaded_Locate = new QMenu(this);
    pop_Loaded_Locate->setObjectName(QStringLiteral("pop_Loaded_Locate"));
    mnu_Loaded_Locate_In_Grid = pop_Loaded_Locate->addAction(QString());
    mnu_Loaded_Locate_In_Grid->setObjectName(QStringLiteral("mnu_Loaded_Locate_In_Grid"));
    // The context menu is custom so that the caret can first be moved to the clicked line.
    for (QPlainTextEdit *Memo : {txt_v1, txt_v2}) {
        Memo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Memo, &QWidget::customContextMenuRequested, this, [this, Memo](const QPoint &Pos) {
            // The line under the mouse becomes the caret line the commands read.
            Memo->setTextCursor(Memo->cursorForPosition(Pos));
            (Memo == txt_v1 ? pop_Source_Locate : pop_Loaded_Locate)->popup(Memo->viewport()->mapToGlobal(Pos));
        });
    }

    connect(bt_Validate, &QToolButton::clicked, this, [this] { bt_ValidateClick(); });
    connect(mnu_LocateIn_Grid, &QAction::triggered, this, [this] { Locate_Line_In_Catalog(txt_v1); });
    connect(mnu_Locate_in_Editor, &QAction::triggered, this, [this] { mnu_Locate_in_EditorClick(); });
    // The loaded pane's only command reuses the double-click handler, which leads through
    // FLoaded_Line_Entry instead of a file line.
    connect(mnu_Loaded_Locate_In_Grid, &QAction::triggered, this, [this] { txt_v2DblClick(); });
    // A double-click on a row and Enter on it both go through gErrorsDblClick.
    gErrors->OnDblClick = [this](QObject *) { gErrorsDblClick(); };
    // Enter on a row leads to its message, as a double-click does.
    gErrors->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        // Keypad Enter carries KeypadModifier, which is masked out so it counts as unmodified;
        // Shift, Ctrl or Alt with Enter leave the key to the grid.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && !(Shift & ~Qt::KeypadModifier)) {
            gErrorsDblClick();
            Key = 0;
        }
    };
    // Its rows and lines name entries of the catalog they were made from.
    connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, &TfrmShow_Verify::Clear_Results);

    // Clear_Results builds the four columns before Localize runs, so the column titles can be set.
    Clear_Results();
    Localize();
}

// The window is modeless: calling this again on an open window only brings it forward and focuses
// it.
void TfrmShow_Verify::Show()
{
    show();
    raise();
    activateWindow();
}

// Localize runs on every showing, so a language change made while the window was hidden shows at
// once.
void TfrmShow_Verify::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    Localize();
}

// The base handler closes the window first, and the main window then refreshes its status bar.
void TfrmShow_Verify::closeEvent(QCloseEvent *Event)
{
    QDialog::closeEvent(Event);
    Main_Window().Update_Status_Bar();
}

// Sets the layout direction, every caption and the accessible names. It can run any number of
// times: the constructor, each showing and each Clear_Grid call it.
void TfrmShow_Verify::Localize()
{
    const bool Rtl = Rtl_Interface();
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    QelUtil::Set_ListView_Rtl(pg_Output, Rtl);
    setWindowTitle(Local_Text(QStringLiteral("Validate translations")));
    lbl_Top->setText(Local_Text(QStringLiteral("Errors and warnings")) + u':');
    bt_Validate->setToolTip(Local_Text(QStringLiteral("Validate translations")));
    // One hint text with a leading space serves both strips.
    const QString Hint = u' ' + Local_Text(QStringLiteral("Double click a line to locate the related entry"));
    pnl_Doubl_Click_Grid->setText(Hint);
    pnl_Doubl_Click_Text->setText(Hint);
    pnl_OutPut->setText(Local_Text(QStringLiteral("'msgfmt' Output")) + u':');
    pnl_OutPut->setToolTip(Local_Text(QStringLiteral("Output of msgfmt program")));
    pg_Output->setTabText(0, Local_Text(QStringLiteral("Source Catalog File")));
    pg_Output->setTabText(1, Local_Text(QStringLiteral("Loaded Catalog  (before Save)")));
    // Its tabs are named by the caption over them.
    pg_Output->Bar()->setAccessibleName(Local_Text(QStringLiteral("'msgfmt' Output")));
    // The grid and the panes are named by the captions over them, the sign button by its hint.
    gErrors->setAccessibleName(Local_Text(QStringLiteral("Errors and warnings")));
    // The names are built from tabText, so this must follow setTabText above. In English the first
    // name is "'msgfmt' Output: Source Catalog File".
    for (int Page = 0; Page < 2; ++Page)
        (Page == 0 ? txt_v1 : txt_v2)
            ->setAccessibleName(Local_Text(QStringLiteral("'msgfmt' Output")) + QStringLiteral(": ") +
                                pg_Output->tabText(Page));
    mnu_LocateIn_Grid->setText(Local_Text(QStringLiteral("Locate in the catalog")));
    mnu_Locate_in_Editor->setText(Local_Text(QStringLiteral("Locate in external editor")));
    mnu_Loaded_Locate_In_Grid->setText(Local_Text(QStringLiteral("Locate in the catalog")));
    // The order column is titled with the noun: the plain word is a verb in some languages.
    if (gErrors->ColCount() >= 4)
        gErrors->Set_Titles({QString(), Local_Text_Ctx(QStringLiteral("Order"), QStringLiteral("Noun")),
                             Local_Text(QStringLiteral("Index")), Local_Text(QStringLiteral("Errors / Warnings"))});
}

// Resets the grid to a title row and one empty data row, with widths 30, 60, 60 and 400. Localize
// comes after Clear_Cells so the titles are written into the emptied grid, and the order and index
// columns are then widened to fit those titles.
void TfrmShow_Verify::Clear_Grid()
{
    // While false, Localize_Content and a double-click ignore the grid, so its single empty row
    // never counts as a finding.
    FRows_Listed = false;
    gErrors->SetColCount(4);
    // Two rows are the fixed title row and one empty data row.
    gErrors->SetRowCount(2);
    gErrors->SetFixedRows(1);
    gErrors->Clear_Cells();
    gErrors->Set_Col_Widths({30, 60, 60, 400});
    Localize();
    gErrors->Widen_Col_To_Texts(Col_Order);
    gErrors->Widen_Col_To_Texts(Col_Index);
}

// Also runs on Catalog_Replaced. Emptying FLoaded_Line_Entry makes a double-click on old loaded
// output lead nowhere.
void TfrmShow_Verify::Clear_Results()
{
    Clear_Grid();
    txt_v1->clear();
    txt_v2->clear();
    FLoaded_Line_Entry.clear();
}

// Rebuilds the findings in the new language and keeps the selected row by position. After a sort,
// the reselected row may hold a different finding.
void TfrmShow_Verify::Localize_Content()
{
    // The listed findings are the catalog's, whose texts the checks gave in the language now loaded;
    // msgfmt's output stays as msgfmt wrote it.
    if (!FRows_Listed || !Po_List)
        return;
    // The row is saved before the refill resets the grid. It is restored only if it is still a
    // data row: for example, row 5 of a refill that gives four findings (RowCount 5) is dropped.
    const int Row = gErrors->Row();
    Fill_Errors_Grid();
    if (Row > 0 && Row < gErrors->RowCount())
        gErrors->SetRow(Row);
}

// With Reverify, the loaded check runs first and then the source check, and the catalog's identity
// is tested after each. Without it, both count as run and the outputs they already hold are shown.
// bt_ValidateClick passes 1 and so ends on the loaded tab.
void TfrmShow_Verify::Show_Results(bool Reverify, qint64 Tab)
{
    if (!Po_List)
        return;
    // The raw pointer is kept only to compare with Po_List after each check, and the method
    // returns as soon as they differ.
    TPoList *Catalog = Po_List.get();
    // The checks belong to this window: its close gives them up.
    const uConsole::TRun_Owner_Scope Owner(this);
    // The main window shows that checks are running only when they will really run now.
    if (Reverify && Main_Window().Exists())
        Main_Window().Show_Verifying();
    const bool Loaded_Ran = !Reverify || Catalog->Verify_Loaded(false);
    // msgfmt pumps events: the catalog may have been replaced meanwhile.
    if (Po_List.get() != Catalog)
        return;
    // A check that did not run (ended early, no msgfmt) leaves no earlier result as its verdict.
    const QString Not_Checked = Local_Text(QStringLiteral("The catalog was not checked."));
    // A failed loaded check clears the grid and the line-to-entry map together with the pane, so
    // no line of the replaced text still leads to an entry.
    if (Loaded_Ran) {
        Fill_Errors_Grid();
        Set_Output(txt_v2, Catalog->Loaded_Output, &FLoaded_Line_Entry);
    } else {
        Clear_Grid();
        FRows_Listed = false;
        FLoaded_Line_Entry.clear();
        txt_v2->setPlainText(Not_Checked);
    }
    // The source check runs only after the loaded results are already on screen, and the catalog
    // is tested again afterwards.
    const bool Source_Ran = !Reverify || Catalog->Verify_Source(false);
    if (Po_List.get() != Catalog)
        return;
    if (Source_Ran)
        Set_Output(txt_v1, Catalog->Source_Output, nullptr);
    else
        txt_v1->setPlainText(Not_Checked);
    // Tab 0 shows the saved file's output; any other value, 1 from the button for example, shows
    // the loaded catalog's.
    pg_Output->setCurrentWidget(Tab != 0 ? tab_Loaded : tab_Source);
    // Without a re-run the status bar already holds its verdict.
    if (!Reverify || !Main_Window().Exists())
        return;
    // The status bar shows this verdict at once, and a check that could not run no older one.
    Main_Window().Update_Status_Bar();
    // These follow Update_Status_Bar so that its refresh cannot overwrite the "Not verified" of a
    // check that did not run.
    const QString Not_Verified = Local_Text(QStringLiteral("Not verified"));
    if (!Source_Ran)
        Main_Window().Set_Status_Panel(Panel_Source_Check, Not_Verified);
    if (!Loaded_Ran)
        Main_Window().Set_Status_Panel(Panel_Loaded_Check, Not_Verified);
}

// Rows come from the catalog's stored check results, with the localized word "Header" handed to
// the report. An empty report leaves Clear_Grid's single empty row and FRows_Listed false.
void TfrmShow_Verify::Fill_Errors_Grid()
{
    Clear_Grid();
    const QList<TVerify_Row> Rows = Verify_Report_Rows(*Po_List, Local_Text(QStringLiteral("Header")));
    FRows_Listed = !Rows.isEmpty();
    if (!FRows_Listed)
        return;
    // Data rows start at 1 under the title row: three findings make RowCount 4 and fill rows 1 to
    // 3.
    gErrors->SetRowCount(int(Rows.size()) + 1);
    for (int i = 0; i < Rows.size(); ++i) {
        gErrors->SetCells(Col_Order, i + 1, Rows[i].Order);
        gErrors->SetCells(Col_Index, i + 1, Rows[i].Index);
        gErrors->SetCells(Col_Text, i + 1, Rows[i].Text);
        // This is the flag that Cell_Direction reads to keep msgfmt's text left to right.
        gErrors->Set_Row_Object(i + 1, Rows[i].Tool_Output);
    }
    // The order and the entry show whole, in any language.
    gErrors->Widen_Col_To_Texts(Col_Order);
    // Widening follows the filling, so the columns fit the longest order and index texts and not
    // only the titles.
    gErrors->Widen_Col_To_Texts(Col_Index);
}

void TfrmShow_Verify::Set_Output(QPlainTextEdit *Memo, const TPoLines &Output, QList<qint64> *Line_Entry)
{
    if (Line_Entry)
        Line_Entry->clear();
    QStringList Lines;
    Lines.reserve(Output.Count());
    for (qsizetype i = 0; i < Output.Count(); ++i) {
        // A line holding breaks of its own still names one entry for each line it shows as.
        const QStringList Parts =
            QString(Output.Lines[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
        Lines += Parts;
        if (Line_Entry)
            for (qsizetype k = 0; k < Parts.size(); ++k)
                Line_Entry->append(Loaded_Output_Entry(Output, i));
    }
    // Joining with LF makes each part one text block, so a block number indexes the map directly.
    Memo->setPlainText(Lines.join(u'\n'));
}

// The button re-runs both checks and ends on the loaded catalog's tab.
void TfrmShow_Verify::bt_ValidateClick() { Show_Results(true, 1); }

// Index 0 and negative indexes lead nowhere here; the grid handles 0 itself.
void TfrmShow_Verify::Goto_Listed_Entry(qint64 Index)
{
    // The report may be older than the catalog's last change.
    if (!Po_List || Index < 1 || Index >= Po_List->Count())
        return;
    Main_Window().Goto_Entry(Index);
}

// Reads the index cell of the current row. A negative result leads nowhere. 0 opens the property
// window on its Errors page, modally, when that window exists. Any other value goes to that entry
// if it is still in the catalog.
void TfrmShow_Verify::gErrorsDblClick()
{
    const int Row = gErrors->Row();
    if (!FRows_Listed || Row < 1 || Row >= gErrors->RowCount())
        return;
    const qint64 N = Report_Cell_Entry(gErrors->Cells(Col_Index, Row));
    if (N < 0)
        return;
    if (N == 0) {
        if (frm_Property) {
            frm_Property->Show_Page(QStringLiteral("Errors"));
            frm_Property->ShowModal();
        }
        return;
    }
    Goto_Listed_Entry(N);
}

// The caret line is matched against the catalog's absolute path, so only msgfmt lines about that
// file give a number. An unsaved catalog with a blank file name always gives 0.
qint64 TfrmShow_Verify::Caret_Msgfmt_Line(QPlainTextEdit *Memo) const
{
    if (!Po_List || Po_List->FileName.trimmed().isEmpty())
        return 0;
    const QString Line = Memo->textCursor().block().text();
    return Get_Msgfmt_Line_No(Line, QFileInfo(Po_List->FileName).absoluteFilePath());
}

// Only a positive line number moves the main grid.
void TfrmShow_Verify::Locate_Line_In_Catalog(QPlainTextEdit *Memo)
{
    const qint64 Line = Caret_Msgfmt_Line(Memo);
    if (Line > 0)
        Main_Window().Goto_File_Line(Line);
}

// A blank file name shows a message instead of opening anything. Otherwise the editor gets the
// file and the caret line's number, which is 0 when the line names none.
void TfrmShow_Verify::Locate_Line_In_Editor(QPlainTextEdit *Memo)
{
    if (!Po_List)
        return;
    if (Po_List->FileName.trimmed().isEmpty()) {
        Show_Info_Bidi(Local_Text(QStringLiteral("File note saved")) + u'.', Localization.Is_Rtl);
        return;
    }
    Open_In_External_Editor(Po_List->FileName, Caret_Msgfmt_Line(Memo));
}

void TfrmShow_Verify::txt_v1DblClick() { Locate_Line_In_Catalog(txt_v1); }

// The caret's block number indexes the map filled by Set_Output. A mapped value below 1 or past
// the catalog is then refused by Goto_Listed_Entry.
void TfrmShow_Verify::txt_v2DblClick()
{
    const qint64 Line = txt_v2->textCursor().blockNumber();
    // A line past the recorded output (or one naming no entry) leads nowhere.
    if (Line < 0 || Line >= FLoaded_Line_Entry.size())
        return;
    Goto_Listed_Entry(FLoaded_Line_Entry[Line]);
}

void TfrmShow_Verify::mnu_Locate_in_EditorClick() { Locate_Line_In_Editor(txt_v1); }

// A double-click on either viewport first moves the caret to the clicked point, because the
// handlers read the caret line. Returning true keeps the pane from also selecting a word.
bool TfrmShow_Verify::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick) {
        for (QPlainTextEdit *Memo : {txt_v1, txt_v2}) {
            if (Watched != Memo->viewport())
                continue;
            const auto *Mouse = static_cast<QMouseEvent *>(Event);
            Memo->setTextCursor(Memo->cursorForPosition(Mouse->position().toPoint()));
            if (Memo == txt_v1)
                txt_v1DblClick();
            else
                txt_v2DblClick();
            return true;
        }
    }
    // Every other event, and double-clicks on other objects, go to the base handler.
    return QDialog::eventFilter(Watched, Event);
}
