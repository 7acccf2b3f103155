// The template editor window.
#include "production/frm_array_generate.h"
#include "workspace/write_door.h"

#include "controls/open_editors.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/file_dialog.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "workspace/window_instances.h"
#include "production/array_file.h"
#include "production/frm_escape_manage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {
const QString Changed_Style = QStringLiteral("background-color: #F2FFE6;");
const QString Name_Style = QStringLiteral("background-color: #F7F7F7;");
constexpr Graphics::TColor Blue = 0xFF0000;

}  // namespace

// Builds every widget in code: a splitter with the template list on the left and the editing pane
// on the right. It then connects the signals and ends with Localize, so every caption is set
// before the first showing.
Tfrm_Array_Generate::Tfrm_Array_Generate(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Array_Generate"));
    setModal(false);
    resize(785, 568);
    auto *Main = new QHBoxLayout(this);
    Splitter1 = Named(new QSplitter(this), "Splitter1");
    QSplitter *Split = Splitter1;
    Main->addWidget(Split);

    Panel3 = Named(new QWidget(Split), "Panel3");
    auto *Left = new QVBoxLayout(Panel3);
    Left->setContentsMargins(0, 0, 0, 0);
    pnl_List = Named(new QWidget(Panel3), "pnl_List");
    pnl_List->setStyleSheet(Name_Style);
    auto *List_Bar = new QHBoxLayout(pnl_List);
    lbl_Template_Files = Named(new QLabel(pnl_List), "lbl_Template_Files");
    bt_Menu = Named(new QToolButton(pnl_List), "bt_Menu");
    bt_Menu->setText(QStringLiteral("\u2261"));
    List_Bar->addWidget(lbl_Template_Files, 1);
    List_Bar->addWidget(bt_Menu);
    Left->addWidget(pnl_List);
    lst_Templates = Named(new QListWidget(Panel3), "lst_Templates");
    lst_Templates->setLayoutDirection(Qt::LeftToRight);
    Left->addWidget(lst_Templates, 1);
    // The template menu holds New and Save and is opened two ways: from bt_Menu just below the
    // button, or by a right click in the list at the cursor.
    pop_Templates = Named(new QMenu(this), "pop_Templates");
    mnu_New = pop_Templates->addAction(QString());
    pop_Templates->addSeparator();
    mnu_Save = pop_Templates->addAction(QString());
    lst_Templates->setContextMenuPolicy(Qt::CustomContextMenu);

    pnl_Host = Named(new QWidget(Split), "pnl_Host");
    auto *Right = new QVBoxLayout(pnl_Host);
    Right->setContentsMargins(0, 0, 0, 0);
    auto *Tool = new QHBoxLayout();
    lbl_Template = Named(new QLabel(pnl_Host), "lbl_Template");
    txt_Template = Named(new QLineEdit(pnl_Host), "txt_Template");
    txt_Template->setFrame(false);
    txt_Template->setStyleSheet(Name_Style);
    txt_Template->setLayoutDirection(Qt::LeftToRight);
    bt_Generate = Named(new QPushButton(pnl_Host), "bt_Generate");
    Tool->addWidget(lbl_Template);
    Tool->addWidget(txt_Template, 1);
    Tool->addWidget(bt_Generate);
    Right->addLayout(Tool);
    auto *Ext = new QHBoxLayout();
    lbl_File_Extension = Named(new QLabel(pnl_Host), "lbl_File_Extension");
    txt_Extension = Named(new QLineEdit(pnl_Host), "txt_Extension");
    txt_Extension->setLayoutDirection(Qt::LeftToRight);
    bt_Show_Escape = Named(new QPushButton(pnl_Host), "bt_Show_Escape");
    Ext->addWidget(lbl_File_Extension);
    Ext->addWidget(txt_Extension);
    Ext->addStretch(1);
    Ext->addWidget(bt_Show_Escape);
    Right->addLayout(Ext);
    lbl_Right_click = Named(new QLabel(pnl_Host), "lbl_Right_click");
    Right->addWidget(lbl_Right_click);
    pop_Expressions = Named(new QMenu(this), "pop_Expressions");
    // Label and Editor are references to member pointers, so each call fills the window's own
    // fields. Each block editor opens its own placeholder menu on a right click and takes stretch
    // 1 in the pane.
    const auto Block = [this, Right](QLabel *&Label, const char *Label_Name, TZelRichEdit *&Editor, const char *Name) {
        Label = Named(new QLabel(pnl_Host), Label_Name);
        Editor = Named(new TZelRichEdit(pnl_Host), Name);
        Editor->setFont(QFont(QStringLiteral("Courier New")));
        Editor->setTabChangesFocus(false);
        Editor->setLineWrapMode(QTextEdit::NoWrap);
        Editor->setAcceptRichText(false);
        Editor->SetPlainText(true);
        Editor->SetAutoKeyboardLayout(false);
        Editor->setLayoutDirection(Qt::LeftToRight);
        Editor->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Editor, &QWidget::customContextMenuRequested, this,
                [this, Editor](const QPoint &Pos) { Expressions_Popup(Editor, Pos); });
        Right->addWidget(Label);
        Right->addWidget(Editor, 1);
    };
    // The order of these calls is the order of the blocks in the pane: start, loop, end.
    Block(lbl_Start_Block, "lbl_Start_Block", txt_Start_Block, "txt_Start_Block");
    Block(lbl_Loop_Block, "lbl_Loop_Block", txt_Loop_Block, "txt_Loop_Block");
    Block(lbl_End_Block, "lbl_End_Block", txt_End_Block, "txt_End_Block");
    auto *Result_Bar = new QHBoxLayout();
    lbl_Result_Example = Named(new QLabel(pnl_Host), "lbl_Result_Example");
    bt_Refresh = Named(new QPushButton(QStringLiteral("\u21BB"), pnl_Host), "bt_Refresh");
    bt_Refresh->setFlat(true);
    Result_Bar->addWidget(lbl_Result_Example, 1);
    Result_Bar->addWidget(bt_Refresh);
    Right->addLayout(Result_Bar);
    txt_Code = Named(new TZelRichEdit(pnl_Host), "txt_Code");
    txt_Code->setReadOnly(true);
    txt_Code->SetPlainText(true);
    txt_Code->setFont(QFont(QStringLiteral("Courier New")));
    txt_Code->setLineWrapMode(QTextEdit::NoWrap);
    txt_Code->SetAutoKeyboardLayout(false);
    txt_Code->setLayoutDirection(Qt::LeftToRight);
    // The preview gets stretch 2, twice the share of each block editor.
    Right->addWidget(txt_Code, 2);
    // Each field is named by the label above or beside it.
    lbl_Template->setBuddy(txt_Template);
    lbl_File_Extension->setBuddy(txt_Extension);
    lbl_Start_Block->setBuddy(txt_Start_Block);
    lbl_Loop_Block->setBuddy(txt_Loop_Block);
    lbl_End_Block->setBuddy(txt_End_Block);
    lbl_Result_Example->setBuddy(txt_Code);
    // Extra width goes to the editing pane; the list keeps its width when the window grows.
    Split->setStretchFactor(1, 1);
    Split->setSizes({185, 600});
    lbl_RTL_Mark = Named(new QLabel(this), "lbl_RTL_Mark");
    lbl_RTL_Mark->setVisible(false);
    dlg_Name = Named(new QInputDialog(this), "dlg_Name");
    // With auto-default off, Enter in a field never presses one of these buttons.
    for (QPushButton *B : {bt_Generate, bt_Show_Escape, bt_Refresh})
        B->setAutoDefault(false);

    connect(bt_Menu, &QToolButton::clicked, this,
            [this] { pop_Templates->popup(bt_Menu->mapToGlobal(QPoint(2, bt_Menu->height()))); });
    connect(lst_Templates, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &Pos) { pop_Templates->popup(lst_Templates->viewport()->mapToGlobal(Pos)); });
    // Just before the menu opens, the Save entry names the selected template. Without a selection
    // the entry keeps the text it had.
    connect(pop_Templates, &QMenu::aboutToShow, this, [this] {
        if (Has_Selection())
            mnu_Save->setText(Local_Text(QStringLiteral("Save Template")) + QStringLiteral(": '") +
                              lst_Templates->currentItem()->text().trimmed() + u'\'');
    });
    connect(mnu_New, &QAction::triggered, this, [this] { mnu_NewClick(); });
    connect(mnu_Save, &QAction::triggered, this, [this] { mnu_SaveClick(); });
    connect(lst_Templates, &QListWidget::itemClicked, this, [this] { lst_TemplatesClick(); });
    // Enter on a row opens its template, as a click does.
    connect(lst_Templates, &QListWidget::itemActivated, this, [this] { lst_TemplatesClick(); });
    // Changes made while FLoading is set come from Show_Template loading a template, not from
    // typing, so they neither mark the template modified nor colour the field. An unchanged name
    // is also ignored.
    connect(txt_Template, &QLineEdit::textChanged, this, [this](const QString &Text) {
        if (FLoading || !Has_Selection() || Text == Current_Template.Name)
            return;
        Current_Template.Name = Text;
        Current_Template.Modified = true;
        Mark_Changed(txt_Template);
    });
    connect(txt_Extension, &QLineEdit::textChanged, this, [this](const QString &Text) {
        if (FLoading || !Has_Selection())
            return;
        Current_Template.Extension = Text;
        Current_Template.Modified = true;
        Mark_Changed(txt_Extension);
    });
    // All three block editors go through Block_Changed, which also rebuilds the preview.
    connect(txt_Start_Block, &QTextEdit::textChanged, this,
            [this] { Block_Changed(txt_Start_Block, Current_Template.Start_Block); });
    connect(txt_Loop_Block, &QTextEdit::textChanged, this,
            [this] { Block_Changed(txt_Loop_Block, Current_Template.Loop_Block); });
    connect(txt_End_Block, &QTextEdit::textChanged, this,
            [this] { Block_Changed(txt_End_Block, Current_Template.End_Block); });
    connect(bt_Refresh, &QPushButton::clicked, this, [this] { Preview_Template(); });
    connect(bt_Show_Escape, &QPushButton::clicked, this, [this] { bt_Show_EscapeClick(); });
    connect(bt_Generate, &QPushButton::clicked, this, [this] { bt_GenerateClick(); });
    Localize();
}

// Raising and activating bring an already open editor to the front as well as showing a hidden
// one.
void Tfrm_Array_Generate::Show()
{
    show();
    raise();
    activateWindow();
}

// Spontaneous show events come from the window system, such as a restore after minimising, and
// skip the refresh. A show issued by the program reloads the language, placeholders, list and
// preview. The exchange returns the old flag, so the window is placed only on its first showing.
void Tfrm_Array_Generate::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (Event->spontaneous())
        return;
    Localize();
    if (!std::exchange(Placed, true)) {
        // The first showing stands near the top left of the screen that holds the main window.
        const QWindow *Main = Main_Window().Window_Handle();
        // Without a main window handle or its screen, the dialog's own screen is used.
        const QScreen *Screen = Main && Main->screen() ? Main->screen() : screen();
        move(Screen->availableGeometry().topLeft() + QPoint(20, 10));
    }
    // The placeholders must be loaded before the preview and before any highlighting or
    // placeholder menu, since all of them read Expressions.
    Init_Expressions();
    Fill_Template_List();
    Preview_Template();
}

// A modified template is asked about first, and Cancel keeps the window open. The base
// QDialog::reject is called directly because this class's reject calls close(), which would run
// this handler again.
void Tfrm_Array_Generate::closeEvent(QCloseEvent *Event)
{
    if (Current_Template.Modified && Ask_Save_Template() == uMsgBox::IDCANCEL) {
        Event->ignore();
        return;
    }
    QDialog::reject();
    Event->accept();
}

// QDialog sends Esc to reject, so sending reject on to close() gives Esc the save question.
void Tfrm_Array_Generate::reject()
{
    // Esc closes as the close box does, with the same question.
    close();
}

void Tfrm_Array_Generate::Localize()
{
    // The window follows the orientation of the target language.
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // Qt places a right-to-left splitter's first pane one pixel past its right edge.
    Splitter1->setContentsMargins(0, 0, Rtl ? 1 : 0, 0);
    Splitter1->refresh();
    setWindowTitle(Local_Text(QStringLiteral("Template Editor")));
    lbl_Loop_Block->setText(Local_Text(QStringLiteral("Loop Block")) + u':');
    lbl_Start_Block->setText(Local_Text(QStringLiteral("Start Block")) + u':');
    lbl_End_Block->setText(Local_Text(QStringLiteral("End Block")) + u':');
    lbl_Result_Example->setText(Local_Text(QStringLiteral("Result Example (first 50)")) + u':');
    lbl_File_Extension->setText(Local_Text(QStringLiteral("File Extension")) + u':');
    lbl_Template->setText(Local_Text(QStringLiteral("Template")) + u':');
    lbl_Template_Files->setText(Local_Text(QStringLiteral("Template Files")) + u':');
    bt_Refresh->setToolTip(Local_Text(QStringLiteral("Refresh")));
    lbl_Right_click->setText(Local_Text(QStringLiteral("Right-click to insert tags")));
    bt_Generate->setToolTip(Local_Text(QStringLiteral("Save to file")));
    // The doubled ampersand shows one literal ampersand instead of making a keyboard shortcut.
    bt_Generate->setText(Local_Text(QStringLiteral("Generate && Save")));
    bt_Show_Escape->setText(Local_Text(QStringLiteral("Escape Characters")) + QStringLiteral(".."));
    bt_Menu->setToolTip(Local_Text(QStringLiteral("Menu")));
    // The picture buttons are named by their hints, the list by the caption over it.
    bt_Menu->setAccessibleName(bt_Menu->toolTip());
    bt_Refresh->setAccessibleName(bt_Refresh->toolTip());
    lst_Templates->setAccessibleName(Local_Text(QStringLiteral("Template Files")));
    mnu_New->setText(Local_Text(QStringLiteral("New Template")) + QStringLiteral(".."));
    mnu_Save->setText(Local_Text(QStringLiteral("Save Template")));
}

// A current row alone is not enough: after setCurrentRow(-1), or when a row is current but
// deselected, there is no selection. Edits are recorded in Current_Template only while one exists.
bool Tfrm_Array_Generate::Has_Selection() const
{
    return lst_Templates->currentItem() && lst_Templates->currentItem()->isSelected();
}

// Rows show the file name after two spaces. Every reader trims them, and mnu_NewClick builds the
// same form to find a row. Current row -1 leaves nothing selected after a refill.
void Tfrm_Array_Generate::Fill_Template_List()
{
    lst_Templates->clear();
    QStringList Paths;
    List_Templates(Paths);
    for (const QString &Path : Paths)
        lst_Templates->addItem(QStringLiteral("  ") + QFileInfo(Path).fileName());
    lst_Templates->setCurrentRow(-1);
}

void Tfrm_Array_Generate::Mark_Changed(QWidget *Field) { Field->setStyleSheet(Changed_Style); }

// The name field goes back to its shaded style; the other fields drop any style sheet.
void Tfrm_Array_Generate::Reset_Colours()
{
    txt_Template->setStyleSheet(Name_Style);
    for (QWidget *W : std::initializer_list<QWidget *>{txt_Extension, txt_Start_Block, txt_Loop_Block, txt_End_Block})
        W->setStyleSheet(QString());
}

// FLoading stays set while the fields are filled, so the change handlers neither take loaded text
// as edits nor set Modified. Marks left from the previous template are then cleared.
void Tfrm_Array_Generate::Show_Template()
{
    FLoading = true;
    txt_Template->setText(Current_Template.Name);
    txt_Extension->setText(Current_Template.Extension);
    txt_Start_Block->SetText(Current_Template.Start_Block);
    txt_Loop_Block->SetText(Current_Template.Loop_Block);
    txt_End_Block->SetText(Current_Template.End_Block);
    FLoading = false;
    Highlight_Placeholders();
    Reset_Colours();
}

// Highlights are cleared, then every placeholder of Expressions is marked in each block editor.
// Hits is created anew for each editor.
void Tfrm_Array_Generate::Highlight_Placeholders()
{
    for (TZelRichEdit *Editor : {txt_Start_Block, txt_Loop_Block, txt_End_Block}) {
        Editor->Clear_Highlights();
        TLinkItem_List Hits;
        for (const TExpression &Row : Expressions)
            Editor->Mark_All(Hits, Row.Placeholder, Blue);
    }
}

// Returns IDYES after a successful save, and IDNO when the edits were dropped or the save became a
// reload. It returns IDCANCEL when the box was dismissed or the save failed or was cancelled.
// Callers stop only on IDCANCEL.
int Tfrm_Array_Generate::Ask_Save_Template()
{
    const int Answer = uMsgBox::Ask_Yes_No_Cancel_Buttons(
        Local_Text(QStringLiteral("Save changes in template?")) + u'|' + Current_Template.FileName,
        Local_Text(QStringLiteral("Save Template")), Local_Text(QStringLiteral("&Save, &No, &Cancel")),
        Localization.Is_Rtl);
    if (Answer == uMsgBox::IDYES) {
        // Reloaded, the edits are let go as with No.
        bool Reloaded = false;
        // A failed save keeps the caller where it is. A reload already dropped the edits, so the
        // caller goes on as with No.
        if (!Save_Template_Asking(&Reloaded))
            return Reloaded ? uMsgBox::IDNO : uMsgBox::IDCANCEL;
    } else if (Answer == uMsgBox::IDNO) {
        // Clearing Modified means a later close or switch does not ask again about the dropped
        // edits.
        Current_Template.Modified = false;
    } else {
        return uMsgBox::IDCANCEL;
    }
    return Answer;
}

// Each turn checks the file on disk before saving. Reload reopens the template and returns false,
// and Cancel returns false. Overwrite records the hash of the file as read for the question, then
// tries the save. A failed save loops back only when the file changed again meanwhile; any other
// failure shows its error.
bool Tfrm_Array_Generate::Save_Template_Asking(bool *Reloaded)
{
    if (Reloaded)
        *Reloaded = false;
    for (;;) {
        if (Template_Changed_Elsewhere()) {
            // The file is read before the question, so the recorded hash belongs to the content
            // the user was asked about.
            uCommon::TBase As_Asked = uCommon::TBase::Read(Current_Template.FileName, {});
            const QString Reload_Loses =
                Current_Template.Modified
                    ? Local_Text(QStringLiteral("Reloading drops the changes typed into the template and not saved yet."))
                    : QString();
            switch (Ask_Outside_Change(Current_Template.FileName, As_Asked, Reload_Loses)) {
            case TOutside_Answer::Reload:
                Reload_Template();
                if (Reloaded)
                    *Reloaded = true;
                return false;
            case TOutside_Answer::Cancel:
                return false;
            case TOutside_Answer::Overwrite:
                Current_Template.File_Hash = As_Asked.Hash();
                break;
            }
        }
        QString Error;
        if (Save_Template(&Error))
            return true;
        // Changed again since the question: asked again, never written over unseen.
        if (!Template_Changed_Elsewhere()) {
            uMsgBox::Show_Error(Error);
            return false;
        }
    }
}

// Reopens the same file at its row, dropping unsaved edits, since Open_Template clears Modified.
void Tfrm_Array_Generate::Reload_Template()
{
    Open_Template(QFileInfo(Current_Template.FileName).fileName(), Current_Template.ItemIndex);
}

void Tfrm_Array_Generate::Open_Template(const QString &Name, qint64 Row)
{
    // A fresh template first, so no field of the previous one survives into the loaded one.
    Current_Template = TExpressTemplate();
    Load_Template(Name);
    Show_Template();
    // The row is kept so that a cancelled switch can select this template's row again.
    Current_Template.ItemIndex = Row;
    Current_Template.Modified = false;
    // The escape table belongs to the template, so an open escape window is reloaded with it.
    if (frm_Escape_Manage)
        frm_Escape_Manage->Load_Escape_Grid();
    Preview_Template();
}

void Tfrm_Array_Generate::lst_TemplatesClick()
{
    if (!Has_Selection())
        return;
    // The clicked row is kept before the question, since a cancel moves the current row back.
    const int Row = lst_Templates->currentRow();
    if (Current_Template.Modified && Ask_Save_Template() == uMsgBox::IDCANCEL) {
        // Cancel selects the open template's row again, so the list keeps matching the fields
        // shown.
        lst_Templates->setCurrentRow(int(Current_Template.ItemIndex));
        return;
    }
    Open_Template(lst_Templates->item(Row)->text().trimmed(), Row);
}

// The equality check keeps formatting-only signals, such as those from highlighting, from counting
// as edits or rebuilding the preview.
void Tfrm_Array_Generate::Block_Changed(TZelRichEdit *Editor, QString &Block)
{
    if (FLoading || !Has_Selection())
        return;
    const QString Text = Editor->Text();
    if (Text == Block)
        return;
    Block = Text;
    Current_Template.Modified = true;
    Mark_Changed(Editor);
    Preview_Template();
}

void Tfrm_Array_Generate::Expressions_Popup(TZelRichEdit *Editor, const QPoint &Pos)
{
    // The menu is rebuilt on each opening from the current Expressions. Each action inserts its
    // placeholder over the selection of the editor that was right-clicked, then highlights again.
    pop_Expressions->clear();
    for (const TExpression &Row : Expressions) {
        QAction *A = pop_Expressions->addAction(Row.Placeholder);
        const QString Text = Row.Placeholder;
        // Text is captured by value, so the action keeps its own placeholder string.
        connect(A, &QAction::triggered, this, [this, Editor, Text] {
            Editor->SetSelText(Text);
            Highlight_Placeholders();
        });
    }
    pop_Expressions->popup(Editor->viewport()->mapToGlobal(Pos));
}

// Copies what the fields show into Current_Template. Generation then uses the visible blocks even
// when the change handlers ignored an edit made without a selection. The name is not taken.
void Tfrm_Array_Generate::Take_Fields()
{
    Current_Template.Extension = txt_Extension->text();
    Current_Template.Start_Block = txt_Start_Block->Text();
    Current_Template.Loop_Block = txt_Loop_Block->Text();
    Current_Template.End_Block = txt_End_Block->Text();
}

// With no catalog open, only the notice stays. Otherwise the first 50 entries are generated and
// the caret is kept where it was. Each distinct non-empty value is highlighted once: values equal
// after case folding count as one, so "Ok" and "OK" are marked by a single pass.
void Tfrm_Array_Generate::Preview_Template()
{
    txt_Code->SetText(QStringLiteral("   ") + Local_Text(QStringLiteral("No Active Catalog")));
    if (!Po_List)
        return;
    TBusy_Cursor Busy;
    Take_Fields();
    QStringList Out, Values;
    Generate_Array_File(Po_List.get(), Out, Current_Template, 50, &Values);
    const int Caret = txt_Code->SelStart();
    txt_Code->SetText(Out.join(QStringLiteral("\r\n")));
    txt_Code->SetSelStart(Caret);
    QSet<QString> Seen;
    txt_Code->Begin_Update();
    TLinkItem_List Hits;
    for (const QString &Value : std::as_const(Values)) {
        if (Value.isEmpty() || Seen.contains(Value.toCaseFolded()))
            continue;
        Seen.insert(Value.toCaseFolded());
        txt_Code->Mark_All(Hits, Value, Blue);
    }
    txt_Code->End_Update();
}

// Generates the whole catalog, since -1 means no limit, unlike the preview's 50.
bool Tfrm_Array_Generate::Generate_And_Save(const QString &FileName)
{
    if (!Po_List)
        return false;
    QString Error;
    bool Written;
    {
        // The busy cursor ends with this block, so any error box appears with the normal cursor.
        TBusy_Cursor Busy;
        Take_Fields();
        QStringList Out;
        Generate_Array_File(Po_List.get(), Out, Current_Template, -1);
        Written = Write_Generated_File(FileName, Out, Current_Template, &Error);
    }
    if (!Written)
        uMsgBox::Show_Error(Error);
    return Written;
}

void Tfrm_Array_Generate::bt_GenerateClick()
{
    // With a selected template of extension "txt", Ext becomes ".txt" and the filter "|*.txt".
    // Otherwise any file may be chosen.
    QString Ext, Filter = QStringLiteral("All Files (*.*)|*.*");
    if (Has_Selection() && !Current_Template.Extension.trimmed().isEmpty()) {
        Ext = u'.' + Current_Template.Extension.trimmed();
        Filter = QStringLiteral("|*") + Ext;
    }
    TFile_Dialog Dialog(TFile_Dialog::Save, Ext, Filter);
    // The proposed name is the catalog's file name without its extensions: "de.po" gives "de".
    if (Po_List)
        Dialog.FileName = QFileInfo(Po_List->FileName).completeBaseName();
    if (Po_List && !Po_List->FileName.isEmpty())
        Dialog.InitialDir = QFileInfo(Po_List->FileName).path();
    if (Dialog.Execute(this))
        Generate_And_Save(Dialog.FileName);
}

// Any unsaved template is settled first. An empty name does nothing, and an invalid one is refused
// with a warning.
void Tfrm_Array_Generate::mnu_NewClick()
{
    if (Current_Template.Modified && Ask_Save_Template() == uMsgBox::IDCANCEL)
        return;
    dlg_Name->setWindowTitle(Local_Text(QStringLiteral("New Template")));
    dlg_Name->setLabelText(Local_Text(QStringLiteral("Enter Template Name")));
    dlg_Name->setOkButtonText(uMsgBox::Ok_Text());
    dlg_Name->setCancelButtonText(uMsgBox::Cancel_Text());
    dlg_Name->setTextValue(QString());
    if (uDialogs::Exec_Modal(dlg_Name) != QDialog::Accepted)
        return;
    const QString Name = dlg_Name->textValue().trimmed();
    if (Name.isEmpty())
        return;
    if (!Valid_Template_Name(Name)) {
        uMsgBox::Show_Warning_Bidi(Local_Text(QStringLiteral("Invalid template name.")) + u'|' + Name,
                                   Localization.Is_Rtl);
        return;
    }
    const QString Path = Templates_Folder() + Name + QStringLiteral(".tml");
    // Taken before the question: the user replaces the file they were asked about, nothing newer.
    const uCommon::TBase As_Asked = uCommon::TBase::Of_File(Path);
    if (QFileInfo::exists(Path) &&
        uMsgBox::Warn_Yes_No_Bidi(Local_Text(QStringLiteral("The file already exists. Replace it?")) + u'|' + Path,
                                  Local_Text(QStringLiteral("New Template")), Localization.Is_Rtl) != uMsgBox::IDYES)
        return;
    Current_Template = TExpressTemplate();
    Current_Template.FileName = Path;
    // When replacing an existing file, its hash is the one from the snapshot, so the save that
    // follows is not taken as an outside change to that file.
    if (QFileInfo::exists(Path))
        Current_Template.File_Hash = As_Asked.Hash();
    Current_Template.Name = Name;
    // A new template starts with a loop block of the three basic tags and empty start and end
    // blocks.
    Current_Template.Loop_Block = QStringLiteral("%counter%\t%source%\t%translation%");
    const QString Row_Text = QStringLiteral("  ") + Name + QStringLiteral(".tml");
    QList<QListWidgetItem *> Same = lst_Templates->findItems(Row_Text, Qt::MatchExactly);
    if (Same.isEmpty())
        lst_Templates->addItem(Row_Text);
    // The row is either the one just appended, which is last, or the existing row of the same
    // name.
    const int Row = Same.isEmpty() ? lst_Templates->count() - 1 : lst_Templates->row(Same.first());
    FLoading = true;
    lst_Templates->setCurrentRow(Row);
    FLoading = false;
    Show_Template();
    Preview_Template();
    Current_Template.ItemIndex = Row;
    // Marked modified and saved at once, so the new template exists on disk right away.
    Current_Template.Modified = true;
    Save_Template_Asking();
    if (frm_Escape_Manage)
        frm_Escape_Manage->Load_Escape_Grid();
}

void Tfrm_Array_Generate::mnu_SaveClick() { Save_Template_Asking(); }

void Tfrm_Array_Generate::bt_Show_EscapeClick()
{
    if (!frm_Escape_Manage)
        return;
    // The escape table is part of the template this window saves.
    Controls::Saves_Tables_Of(this, frm_Escape_Manage);
    frm_Escape_Manage->Load_Escape_Grid();
    // The escape dialog stands over the editor's right edge, 40 pixels past it and 50 below the
    // editor's top.
    frm_Escape_Manage->move(x() + width() - frm_Escape_Manage->width() + 40, y() + 50);
    // Beyond an editor at the screen's right edge, the dialog comes back onto the screen.
    QelUtil::Fit_Form_On_Screen(frm_Escape_Manage);
    // Kept above the editor that owns it, never above the editor's own question boxes.
    frm_Escape_Manage->winId();
    frm_Escape_Manage->windowHandle()->setTransientParent(windowHandle());
    frm_Escape_Manage->Show();
}
