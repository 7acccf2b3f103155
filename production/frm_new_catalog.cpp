// The new-catalog wizard window.
#include "production/frm_new_catalog.h"

#include "catalog/po_header.h"
#include "catalog/temp_files.h"
#include "dialogs/frm_language_list.h"
#include "dialogs/modal_seam.h"
#include "foundation/console.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/file_dialog.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "workspace/window_instances.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace uNew_Catalog;

namespace {
// The names of the field labels, in the order of the fields.
constexpr const char *Field_Labels[] = {"lbl_Project_Id",      "lbl_BugTo",     "lbl_Pot_Date",  "lbl_Revision_Date",
                                        "lbl_Last_Translator", "lbl_Lang_Team", "lbl_Lang_Code", "lbl_Mime",
                                        "lbl_Content_Type",    "lbl_CharSet",   "lbl_Encoding",  "lbl_Plural_Form",
                                        "lbl_Plural_Count"};

}  // namespace

// Builds the wizard's three pages (Source, Property and Save) in one vertical layout above a row
// of buttons, shows only the Source page, wires every control to its handler and sets the texts
// once; FormShow puts the wizard back to its first page each time the program shows it.
Tfrm_New_Catalog::Tfrm_New_Catalog(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_New_Catalog"));
    resize(560, 470);
    // L becomes the dialog's own layout, which Show_Page later reaches through layout() to place a
    // page's controls at once.
    auto *L = new QVBoxLayout(this);

    // Source page.
    pnl_Source = Named(new QWidget(this), "pnl_Source");
    auto *S = new QVBoxLayout(pnl_Source);
    lbl_Select_source_type = Named(new QLabel(pnl_Source), "lbl_Select_source_type");
    rb_Catalog = Named(new QRadioButton(pnl_Source), "rb_Catalog");
    rb_Text = Named(new QRadioButton(pnl_Source), "rb_Text");
    rb_Rtf = Named(new QRadioButton(pnl_Source), "rb_Rtf");
    rb_Word = Named(new QRadioButton(pnl_Source), "rb_Word");
    // With no other source type checked, Browse falls through to catalog files and proposes the
    // .pot extension.
    rb_Catalog->setChecked(true);
    S->addWidget(lbl_Select_source_type);
    for (QRadioButton *B : {rb_Catalog, rb_Text, rb_Rtf, rb_Word})
        S->addWidget(B);
    gr_Options = Named(new QGroupBox(pnl_Source), "gr_Options");
    auto *O = new QVBoxLayout(gr_Options);
    chk_Detect_Paragraphs = Named(new QCheckBox(gr_Options), "chk_Detect_Paragraphs");
    chk_Split_Segments = Named(new QCheckBox(gr_Options), "chk_Split_Segments");
    chk_Detect_Paragraphs->setChecked(true);
    chk_Split_Segments->setChecked(true);
    O->addWidget(chk_Detect_Paragraphs);
    O->addWidget(chk_Split_Segments);
    S->addWidget(gr_Options);
    lbl_Source_File = Named(new QLabel(pnl_Source), "lbl_Source_File");
    S->addWidget(lbl_Source_File);
    auto *Source_Row = new QHBoxLayout();
    txt_Source_File = Named(new QLineEdit(pnl_Source), "txt_Source_File");
    // The path can't be typed: only Browse fills it, and the textChanged connection then decides
    // whether Next may be used.
    txt_Source_File->setReadOnly(true);
    // Paths stay left to right even when Localize turns the window right to left.
    txt_Source_File->setLayoutDirection(Qt::LeftToRight);
    bt_Brows = Named(new QPushButton(pnl_Source), "bt_Brows");
    lbl_Source_File->setBuddy(txt_Source_File);
    Source_Row->addWidget(txt_Source_File, 1);
    Source_Row->addWidget(bt_Brows);
    S->addLayout(Source_Row);
    S->addStretch(1);
    L->addWidget(pnl_Source, 1);

    // Property page.
    pnl_Property = Named(new QWidget(this), "pnl_Property");
    auto *P = new QVBoxLayout(pnl_Property);
    lbl_Properties = Named(new QLabel(pnl_Property), "lbl_Properties");
    P->addWidget(lbl_Properties);
    GroupBox1 = Named(new QGroupBox(pnl_Property), "GroupBox1");
    auto *G = new QHBoxLayout(GroupBox1);
    rb_Pot = Named(new QRadioButton(GroupBox1), "rb_Pot");
    rb_Po = Named(new QRadioButton(GroupBox1), "rb_Po");
    // Pot is the default target, which is why both pickers start disabled; Target_Click turns them
    // on only for Po, and FormShow reads rb_Po to set Target.
    rb_Pot->setChecked(true);
    G->addWidget(rb_Pot);
    G->addWidget(rb_Po);
    P->addWidget(GroupBox1);
    auto *F = new QFormLayout();
    // Each property field is a named line edit on the Property page, left to right; the dates and
    // the form count are read-only because Set_Fields and the plural-form connection fill them.
    const auto Edit = [this](const char *Name, bool Read_Only = false) {
        auto *E = Named(new QLineEdit(pnl_Property), Name);
        E->setReadOnly(Read_Only);
        E->setLayoutDirection(Qt::LeftToRight);
        return E;
    };
    txt_Project_Id = Edit("txt_Project_Id");
    txt_BugTo = Edit("txt_BugTo");
    txt_Pot_Date = Edit("txt_Pot_Date", true);
    txt_Revision_Date = Edit("txt_Revision_Date", true);
    txt_Last_Translator = Edit("txt_Last_Translator");
    txt_Lang_Team = Edit("txt_Lang_Team");
    txt_Lang_Code = Edit("txt_Lang_Code");
    txt_Mime = Edit("txt_Mime");
    txt_Content_Type = Edit("txt_Content_Type");
    cmb_CharSet = Named(new QComboBox(pnl_Property), "cmb_CharSet");
    cmb_CharSet->setEditable(true);
    cmb_CharSet->setLayoutDirection(Qt::LeftToRight);
    cmb_CharSet->addItems({QStringLiteral("UTF-8"), QStringLiteral("ISO-8859-1"), QStringLiteral("ISO-8859-2"),
                           QStringLiteral("ISO-8859-6"), QStringLiteral("WINDOWS-1252"), QStringLiteral("WINDOWS-1256"),
                           QStringLiteral("KOI8-R"), QStringLiteral("EUC-JP"), QStringLiteral("GB2312"),
                           QStringLiteral("BIG5")});
    txt_Encoding = Edit("txt_Encoding");
    txt_Plural_Form = Edit("txt_Plural_Form");
    txt_Plural_Count = Edit("txt_Plural_Count", true);
    bt_Brows_Langs = Named(new QPushButton(QStringLiteral("..."), pnl_Property), "bt_Brows_Langs");
    bt_Brows_Plurals = Named(new QPushButton(QStringLiteral("..."), pnl_Property), "bt_Brows_Plurals");
    bt_Brows_Langs->setEnabled(false);
    bt_Brows_Plurals->setEnabled(false);
    const auto With_Button = [](QWidget *Field, QPushButton *Button) {
        auto *Row = new QHBoxLayout();
        Row->addWidget(Field, 1);
        Row->addWidget(Button);
        return Row;
    };
    QWidget *Field_Widgets[] = {txt_Project_Id,      txt_BugTo,     txt_Pot_Date,  txt_Revision_Date,
                                txt_Last_Translator, txt_Lang_Team, txt_Lang_Code, txt_Mime,
                                txt_Content_Type,    cmb_CharSet,   txt_Encoding,  txt_Plural_Form,
                                txt_Plural_Count};
    for (size_t I = 0; I < std::size(Field_Widgets); ++I) {
        auto *Label = Named(new QLabel(pnl_Property), Field_Labels[I]);
        Label->setBuddy(Field_Widgets[I]);
        // The language and plural-form rows each carry a "..." button to the right of the field;
        // every other row holds its field alone.
        if (Field_Widgets[I] == txt_Lang_Code)
            F->addRow(Label, With_Button(txt_Lang_Code, bt_Brows_Langs));
        else if (Field_Widgets[I] == txt_Plural_Form)
            F->addRow(Label, With_Button(txt_Plural_Form, bt_Brows_Plurals));
        else
            F->addRow(Label, Field_Widgets[I]);
    }
    P->addLayout(F);
    P->addStretch(1);
    L->addWidget(pnl_Property, 1);

    // Save page.
    pnl_Save = Named(new QWidget(this), "pnl_Save");
    auto *V = new QVBoxLayout(pnl_Save);
    lbl_Save_To = Named(new QLabel(pnl_Save), "lbl_Save_To");
    V->addWidget(lbl_Save_To);
    auto *Save_Row = new QHBoxLayout();
    txt_Save_File_Name = Named(new QLineEdit(pnl_Save), "txt_Save_File_Name");
    txt_Save_File_Name->setLayoutDirection(Qt::LeftToRight);
    bt_Brows_Save = Named(new QPushButton(pnl_Save), "bt_Brows_Save");
    lbl_Save_To->setBuddy(txt_Save_File_Name);
    Save_Row->addWidget(txt_Save_File_Name, 1);
    Save_Row->addWidget(bt_Brows_Save);
    V->addLayout(Save_Row);
    V->addStretch(1);
    L->addWidget(pnl_Save, 1);

    // Buttons.
    auto *Buttons = new QHBoxLayout();
    bt_Cancel = Named(new QPushButton(this), "bt_Cancel");
    bt_Previous = Named(new QPushButton(this), "bt_Previous");
    bt_Next = Named(new QPushButton(this), "bt_Next");
    bt_Finish = Named(new QPushButton(this), "bt_Finish");
    // Enter presses the focused button, and in a field the page's way on: Next, or Finish on the last.
    bt_Next->setDefault(true);
    Buttons->addWidget(bt_Cancel);
    Buttons->addStretch(1);
    Buttons->addWidget(bt_Previous);
    Buttons->addWidget(bt_Next);
    Buttons->addWidget(bt_Finish);
    L->addLayout(Buttons);
    // Hidden and never put in a layout.
    lbl_RTL_Mark = Named(new QLabel(this), "lbl_RTL_Mark");
    lbl_RTL_Mark->setVisible(false);
    // Only the Source page shows at first; Show_Page switches pages afterwards.
    pnl_Property->hide();
    pnl_Save->hide();

    connect(bt_Brows, &QPushButton::clicked, this, [this] { bt_BrowsClick(); });
    connect(txt_Source_File, &QLineEdit::textChanged, this, [this] { txt_Source_FileChange(); });
    connect(bt_Next, &QPushButton::clicked, this, [this] { bt_NextClick(); });
    connect(bt_Previous, &QPushButton::clicked, this, [this] { bt_PreviousClick(); });
    connect(rb_Pot, &QRadioButton::clicked, this, [this] { Target_Click(Target_Pot); });
    connect(rb_Po, &QRadioButton::clicked, this, [this] { Target_Click(Target_Po); });
    connect(bt_Brows_Langs, &QPushButton::clicked, this, [this] { bt_Brows_LangsClick(); });
    connect(bt_Brows_Plurals, &QPushButton::clicked, this, [this] { bt_Brows_PluralsClick(); });
    // The form count follows every change of the plural formula, whether it is typed, picked from
    // the language list or set by Set_Fields.
    connect(txt_Plural_Form, &QLineEdit::textChanged, this,
            [this](const QString &Text) { txt_Plural_Count->setText(QString::number(Get_NPlurals(Text))); });
    connect(txt_Save_File_Name, &QLineEdit::textChanged, this, [this] { txt_Save_File_NameChange(); });
    connect(bt_Brows_Save, &QPushButton::clicked, this, [this] { bt_Brows_SaveClick(); });
    connect(bt_Finish, &QPushButton::clicked, this, [this] { bt_FinishClick(); });
    connect(bt_Cancel, &QPushButton::clicked, this, [this] { bt_CancelClick(); });
    Localize();
}

Tfrm_New_Catalog::~Tfrm_New_Catalog() = default;

// Returns whatever uDialogs::Exec_Modal returns for this dialog.
int Tfrm_New_Catalog::ShowModal() { return uDialogs::Exec_Modal(this); }

// Only a show requested by the program resets the wizard; a spontaneous show from the window
// system, such as a restore, keeps the pages as they are.
void Tfrm_New_Catalog::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (!Event->spontaneous())
        FormShow();
}

// A hide requested by the program frees the catalog built so far and trims the working set;
// FormShow makes a new empty one at the next show.
void Tfrm_New_Catalog::hideEvent(QHideEvent *Event)
{
    QDialog::hideEvent(Event);
    if (!Event->spontaneous()) {
        New_Catalog.reset();
        QelUtil::Trim_Working_Set();
    }
}

// Every showing starts over: Source page, all three navigation buttons off until a source file is
// picked, no source, Target read from the radio buttons, and an empty catalog so Target_Click
// always has one to show properties from.
void Tfrm_New_Catalog::FormShow()
{
    Created = false;
    Show_Page(QStringLiteral("Source"));
    bt_Previous->setEnabled(false);
    bt_Next->setEnabled(false);
    bt_Finish->setEnabled(false);
    txt_Source_File->clear();
    Source_File.clear();
    Target = rb_Po->isChecked() ? Target_Po : Target_Pot;
    New_Catalog = std::make_unique<TPoList>();
    Localize();
}

void Tfrm_New_Catalog::Localize()
{
    // The window runs right to left only when the target language's orientation is exactly "rtl".
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("New Catalog from File")));
    lbl_Select_source_type->setText(Local_Text(QStringLiteral("Select source type")) + u':');
    rb_Catalog->setText(Local_Text(QStringLiteral("Catalog file Po/Pot")));
    rb_Text->setText(Local_Text(QStringLiteral("Text file")));
    rb_Rtf->setText(Local_Text(QStringLiteral("Rich Text file")));
    rb_Word->setText(Local_Text(QStringLiteral("MS Word document")));
    gr_Options->setTitle(Local_Text(QStringLiteral("Options")));
    chk_Detect_Paragraphs->setText(Local_Text(QStringLiteral("Detect paragraphs")));
    chk_Split_Segments->setText(Local_Text(QStringLiteral("Split segments")));
    lbl_Source_File->setText(Local_Text(QStringLiteral("Source file")));
    bt_Brows->setText(Local_Text(QStringLiteral("Browse")) + QStringLiteral(".."));
    lbl_Properties->setText(u' ' + Local_Text(QStringLiteral("Properties")) + u':');
    GroupBox1->setTitle(Local_Text(QStringLiteral("Target catalog type")));
    rb_Pot->setText(Local_Text(QStringLiteral("Catalog template file (Pot)")));
    rb_Po->setText(Local_Text(QStringLiteral("Catalog file (Po)")));
    // The colons stay outside the lookup.
    const std::pair<const char *, QString> Labels[] = {
        {"lbl_Project_Id", Local_Text(QStringLiteral("Project Id version"))},
        {"lbl_BugTo", Local_Text(QStringLiteral("Report Message Id bugs to"))},
        {"lbl_Pot_Date", Local_Text(QStringLiteral("POT creation date"))},
        {"lbl_Revision_Date", Local_Text(QStringLiteral("PO-revision-date"))},
        {"lbl_Last_Translator", Local_Text(QStringLiteral("Last translator"))},
        {"lbl_Lang_Team", Local_Text(QStringLiteral("Language team"))},
        {"lbl_Lang_Code", Local_Text(QStringLiteral("Language"))},
        {"lbl_Mime", Local_Text(QStringLiteral("MIME version"))},
        {"lbl_Content_Type", Local_Text(QStringLiteral("Content type"))},
        {"lbl_CharSet", Local_Text(QStringLiteral("Character set"))},
        {"lbl_Encoding", Local_Text(QStringLiteral("Content transfer encoding"))},
        {"lbl_Plural_Form", Local_Text(QStringLiteral("Plural forms"))},
        {"lbl_Plural_Count", Local_Text(QStringLiteral("Forms Count"))}};
    // The labels are found by object name on the Property page; a name with no matching label is
    // skipped, so the names must match Field_Labels.
    for (const auto &[Name, Text] : Labels)
        if (auto *W = pnl_Property->findChild<QLabel *>(QLatin1String(Name)))
            W->setText(Text + u':');
    bt_Brows_Langs->setToolTip(Local_Text(QStringLiteral("Select language")));
    bt_Brows_Plurals->setToolTip(Local_Text(QStringLiteral("Select plural form")));
    lbl_Save_To->setText(Local_Text(QStringLiteral("Save to")) + u':');
    bt_Brows_Save->setText(Local_Text(QStringLiteral("Browse")) + QStringLiteral(".."));
    // Alt and a key go back and on, as in any wizard.
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    bt_Previous->setText(Local_Text(QStringLiteral("&Back")));
    bt_Next->setText(Local_Text(QStringLiteral("&Next")));
    bt_Finish->setText(Local_Text(QStringLiteral("&Finish")));
}

void Tfrm_New_Catalog::Show_Page(const QString &Name)
{
    // Page is the string that bt_NextClick and bt_PreviousClick test; a name other than the three
    // known ones hides every page.
    Page = Name;
    pnl_Source->setVisible(Name == QLatin1String("Source"));
    pnl_Property->setVisible(Name == QLatin1String("Property"));
    pnl_Save->setVisible(Name == QLatin1String("Save"));
    (Name == QLatin1String("Save") ? bt_Finish : bt_Next)->setDefault(true);
    // The page's controls get their places now, not at the next pass of the event loop.
    layout()->activate();
}

// The extension and filter follow the checked source type; the filter is a list of
// description|pattern pairs joined by '|'. Cancelling the dialog changes nothing.
void Tfrm_New_Catalog::bt_BrowsClick()
{
    QString Ext, Filter;
    if (rb_Text->isChecked()) {
        Ext = QStringLiteral(".txt");
        Filter = QStringLiteral("Text Files(*.txt)|*.txt|All Files (*.*)|*.*");
    } else if (rb_Rtf->isChecked()) {
        Ext = QStringLiteral(".rtf");
        Filter = QStringLiteral("Rich Text Format Files(*.rtf)|*.rtf|All Files (*.*)|*.*");
    } else if (rb_Word->isChecked()) {
        Ext = QStringLiteral(".doc");
        Filter = QStringLiteral("MS Word Document(*.doc, *.docx)|*.doc; *.docx|All Files (*.*)|*.*");
    } else {
        Ext = QStringLiteral(".pot");
        Filter = QStringLiteral("getText files(*.pot; *.po)|*.pot; *.po|getText Catalogs Template Files(*.pot)|*.pot|"
                                "getText catalog files(*.po)|*.po|All Files (*.*)|*.*");
    }
    TFile_Dialog Dialog(TFile_Dialog::Open, Ext, Filter);
    if (!Dialog.Execute(this))
        return;
    // Setting the text fires txt_Source_FileChange, which can enable Next.
    txt_Source_File->setText(Dialog.FileName);
    Source_File = Dialog.FileName;
    // The save name is proposed from the source and written into its field, which also runs
    // txt_Save_File_NameChange.
    Save_File = Proposed_Save_Name(Dialog.FileName);
    txt_Save_File_Name->setText(Save_File);
}

void Tfrm_New_Catalog::txt_Source_FileChange()
{
    // Next is only ever turned on here, never off; a path that is not an existing file just
    // empties Source_File.
    if (QFileInfo(txt_Source_File->text()).isFile())
        bt_Next->setEnabled(true);
    else
        Source_File.clear();
}

// Reads the source into a fresh catalog and replaces New_Catalog only on success, so a failed read
// keeps the previous catalog and leaves the properties unchanged.
bool Tfrm_New_Catalog::Create_Catalog_From_Source(const QString &FileName)
{
    auto Catalog = std::make_unique<TPoList>();
    QString Error;
    bool Ok;
    {
        TBusy_Cursor Busy;
        // The conversion (LibreOffice) belongs to the wizard: its close gives the conversion up.
        const uConsole::TRun_Owner_Scope Owner(this);
        Ok = Read_Source(*Catalog, FileName, chk_Detect_Paragraphs->isChecked(), chk_Split_Segments->isChecked(),
                         &Error);
    }
    Delete_Temp_Files();
    if (!Ok) {
        // No message: the user gave up the conversion by closing the wizard.
        if (!Error.isEmpty())
            uMsgBox::Show_Error(Error);
        return false;
    }
    // On success the new catalog is kept and its header fields fill the Property page.
    New_Catalog = std::move(Catalog);
    Show_Properties(*New_Catalog);
    QelUtil::Trim_Working_Set();
    return true;
}

// Collects the Property page as it stands; the charset is the combo's current text, so a typed
// charset counts too. The form count is not collected because it is derived.
TNew_Catalog_Fields Tfrm_New_Catalog::Fields() const
{
    TNew_Catalog_Fields F;
    F.Project_Id = txt_Project_Id->text();
    F.Bug_To = txt_BugTo->text();
    F.Pot_Date = txt_Pot_Date->text();
    F.Revision_Date = txt_Revision_Date->text();
    F.Last_Translator = txt_Last_Translator->text();
    F.Lang_Team = txt_Lang_Team->text();
    F.Lang_Code = txt_Lang_Code->text();
    F.Mime = txt_Mime->text();
    F.Content_Type = txt_Content_Type->text();
    F.Charset = cmb_CharSet->currentText();
    F.Encoding = txt_Encoding->text();
    F.Plural_Form = txt_Plural_Form->text();
    return F;
}

void Tfrm_New_Catalog::Set_Fields(const TNew_Catalog_Fields &F)
{
    txt_Project_Id->setText(F.Project_Id);
    txt_BugTo->setText(F.Bug_To);
    txt_Pot_Date->setText(F.Pot_Date);
    txt_Revision_Date->setText(F.Revision_Date);
    txt_Last_Translator->setText(F.Last_Translator);
    txt_Lang_Team->setText(F.Lang_Team);
    txt_Lang_Code->setText(F.Lang_Code);
    txt_Mime->setText(F.Mime);
    txt_Content_Type->setText(F.Content_Type);
    cmb_CharSet->setEditText(F.Charset);
    txt_Encoding->setText(F.Encoding);
    txt_Plural_Form->setText(F.Plural_Form);
    // The count is set from the formula passed in, not read back from the field.
    txt_Plural_Count->setText(QString::number(Get_NPlurals(F.Plural_Form)));
}

// Stamps the revision date into the catalog, then fills the page from Fields_For, which receives
// the target, whether the source is plain text and the fields as they are now.
void Tfrm_New_Catalog::Show_Properties(TPoList &Catalog)
{
    Set_Revision_Date(Catalog);
    Set_Fields(Fields_For(Catalog, Target, rb_Text->isChecked(), Fields()));
}

void Tfrm_New_Catalog::Store_Properties(TPoList &Catalog) { Store_Fields(Catalog, Fields()); }

// From Source the file is read again on every Next, so going Back and forward rebuilds the catalog
// and its fields; a failed read stays on Source. From Property, Finish starts on only when a
// non-blank Save_File is already known.
void Tfrm_New_Catalog::bt_NextClick()
{
    if (Page == QLatin1String("Source")) {
        if (!Create_Catalog_From_Source(Source_File))
            return;
        Show_Page(QStringLiteral("Property"));
        bt_Next->setEnabled(true);
        bt_Previous->setEnabled(true);
        bt_Finish->setEnabled(false);
    } else if (Page == QLatin1String("Property")) {
        Show_Page(QStringLiteral("Save"));
        bt_Next->setEnabled(false);
        bt_Previous->setEnabled(true);
        bt_Finish->setEnabled(!Save_File.trimmed().isEmpty());
    }
}

void Tfrm_New_Catalog::bt_PreviousClick()
{
    // Going back keeps New_Catalog; only the buttons and the visible page change.
    if (Page == QLatin1String("Property")) {
        Show_Page(QStringLiteral("Source"));
        bt_Next->setEnabled(true);
        bt_Previous->setEnabled(false);
        bt_Finish->setEnabled(false);
    } else if (Page == QLatin1String("Save")) {
        Show_Page(QStringLiteral("Property"));
        bt_Next->setEnabled(true);
        bt_Previous->setEnabled(true);
        bt_Finish->setEnabled(false);
    }
}

// Changing the target refills the properties from the current catalog, so fields that depend on
// Pot or Po follow at once.
void Tfrm_New_Catalog::Target_Click(qint64 Value)
{
    Target = Value;
    if (New_Catalog)
        Show_Properties(*New_Catalog);
    bt_Brows_Langs->setEnabled(Value == Target_Po);
    bt_Brows_Plurals->setEnabled(Value == Target_Po);
}

// Returns false when there is no language list window, nothing was selected or the choice has no
// name. Code is the older Code1 only when the user asked for it and it exists: with Use_Older_Code
// set and Code1 empty, Code2 is used.
bool Tfrm_New_Catalog::Pick_Language(QString &Code, QString &Plural)
{
    if (!frm_Language_List)
        return false;
    frm_Language_List->Load_Languages();
    frm_Language_List->Set_Language(txt_Lang_Code->text());
    uDialogs::Exec_Modal(frm_Language_List);
    const TLanguag_Iso &Choice = frm_Language_List->Selection;
    if (!frm_Language_List->Selected || Choice.Name.isEmpty())
        return false;
    Code = frm_Language_List->Use_Older_Code && !Choice.Code1.isEmpty() ? Choice.Code1 : Choice.Code2;
    Plural = Choice.Plural;
    return true;
}

// The language button sets both the code and the plural formula.
void Tfrm_New_Catalog::bt_Brows_LangsClick()
{
    QString Code, Plural;
    if (!Pick_Language(Code, Plural))
        return;
    txt_Lang_Code->setText(Code);
    txt_Plural_Form->setText(Plural);
}

// The plural button always sets the formula but fills the language code only when that field is
// blank.
void Tfrm_New_Catalog::bt_Brows_PluralsClick()
{
    QString Code, Plural;
    if (!Pick_Language(Code, Plural))
        return;
    txt_Plural_Form->setText(Plural);
    if (txt_Lang_Code->text().trimmed().isEmpty())
        txt_Lang_Code->setText(Code);
}

// Save_File follows the field only for an absolute path whose folder exists: a relative name like
// "out.po" leaves the last good value in place. The Finish button is not touched here.
void Tfrm_New_Catalog::txt_Save_File_NameChange()
{
    const QString Name = txt_Save_File_Name->text().trimmed();
    const QFileInfo Info(Name);
    if (Info.isAbsolute() && QFileInfo(Info.path()).isDir())
        Save_File = Name;
}

void Tfrm_New_Catalog::bt_Brows_SaveClick()
{
    // Starts at the last accepted save name; choosing a file writes it into the field, which runs
    // txt_Save_File_NameChange.
    TFile_Dialog Dialog(
        TFile_Dialog::Save, QStringLiteral(".pot"),
        QStringLiteral("getText Catalogs Template Files(*.pot)|*.pot|getText catalog files(*.po)|*.po"));
    Dialog.FileName = Save_File;
    if (Dialog.Execute(this))
        txt_Save_File_Name->setText(Dialog.FileName);
}

// Checks the typed name rather than Save_File, then asks before replacing an existing file
// (message and path joined by '|'); only after that are the name, the fields and the target
// applied to the catalog.
void Tfrm_New_Catalog::bt_FinishClick()
{
    const QString Name = txt_Save_File_Name->text().trimmed();
    if (!Valid_Save_Name(Name)) {
        uMsgBox::Show_Warning(QStringLiteral("Invalid path or file name."));
        return;
    }
    if (!New_Catalog)
        return;
    if (QFileInfo::exists(Name) &&
        uMsgBox::Warn_Yes_No_Bidi(Local_Text(QStringLiteral("The file already exists. Replace it?")) + u'|' + Name,
                                  Local_Text(QStringLiteral("New Catalog from File")),
                                  Localization.Is_Rtl) != uMsgBox::IDYES)
        return;
    Save_File = Name;
    // The header is built for the file it is saved as.
    New_Catalog->FileName = Save_File;
    Store_Properties(*New_Catalog);
    // Done after the properties are stored, so the catalog is finished for the chosen target
    // before it is saved.
    Prepare_Catalog(*New_Catalog, Target);
    // Created turns true and the dialog closes only when saving and opening both succeed;
    // otherwise the wizard stays on the Save page with its catalog.
    if (Save_And_Open()) {
        Created = true;
        accept();
    }
}

bool Tfrm_New_Catalog::Save_And_Open()
{
    if (!New_Catalog)
        return false;
    // Saved as a regular catalog under the chosen name; a failed save shows its error and leaves
    // Current_File unchanged.
    New_Catalog->Raw = false;
    New_Catalog->FileName = Save_File;
    QString Error;
    if (!New_Catalog->Save(nullptr, false, &Error)) {
        uMsgBox::Show_Error(Error);
        return false;
    }
    // The saved file becomes the current file, and the main window loads it.
    Current_File = Save_File;
    Main_Window().Load_Current_File();
    return true;
}

void Tfrm_New_Catalog::bt_CancelClick()
{
    // Created is cleared so the caller sees no new catalog.
    Created = false;
    reject();
}
