// The catalog properties dialog.
#include "dialogs/frm_property.h"

#include "catalog/po_header.h"
#include "catalog/validate.h"
#include "controls/clipboard_seam.h"
#include "controls/elided_label.h"
#include "controls/keyboard_layout.h"
#include "controls/page_button.h"
#include "controls/page_scroll_area.h"
#include "controls/zel_grid.h"
#include "dialogs/chart_stat.h"
#include "dialogs/frm_language_list.h"
#include "dialogs/modal_seam.h"
#include "foundation/ui/desktop.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/window_keys.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "workspace/window_instances.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The dialog's direction and the right-to-left mark before the comment hints both follow this.
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

// The page table: name, button and caption prefix (the captions follow in Localize).
struct TPage {
    const char *Name;
    const char *Button;
    const char *Prefix;
};
// Every page list in the class follows this order: the Button_Fields array, Page_Buttons, the
// panels in Page_Of and the captions in Localize are all indexed by the same position, so a page
// added or moved must change each of them together. The four header-related pages get a deeper
// indent than the other three.
constexpr TPage Pages[] = {
    {"General", "bt_General", " "},      {"Header", "bt_Header", " "},    {"Comments", "bt_Comments", "    "},
    {"Extended", "bt_Extended", "    "}, {"Errors", "bt_Errors", "    "}, {"Auto_Comments", "bt_Auto_Comments", "    "},
    {"Settings", "bt_Settings", " "},
};

// The folder line framed while it has the focus, in the same room without it.
const QString Folder_Line_Sheet =
    QStringLiteral("QLabel { border: 1px solid transparent; } QLabel:focus { border: 1px dotted rgb(64, 64, 64); }");

// Counts are shown with thousands separators.
QString Count_Text(qint64 N) { return QelUtil::Format_Thousands(N); }
// Percentages are shown with two digits and a spaced percent sign.
QString Percent_Text(double P) { return QelUtil::Float_To_Str_Digits(P, 2) + QStringLiteral(" %"); }

// Both roles are set, so the colour takes on labels, which paint with WindowText, and on edit
// fields, which paint with Text.
void Set_Text_Color(QWidget *W, const QColor &Color)
{
    QPalette P = W->palette();
    P.setColor(QPalette::WindowText, Color);
    P.setColor(QPalette::Text, Color);
    W->setPalette(P);
}

// The colour of a header field by its item's state: 1 the template's value, 2 a real value.
void Color_By_State(QWidget *W, qint64 State)
{
    // Any other state leaves the colour untouched, so the field keeps whatever colour an earlier
    // showing gave it.
    if (State == 1)
        Set_Text_Color(W, QColor(0, 0, 255));
    else if (State == 2)
        Set_Text_Color(W, QApplication::palette().color(QPalette::Text));
}

}  // namespace

// Builds every page once; the catalog's values come in later, in FormShow on each showing. The
// page buttons switch the stacked pages, and the stack sits in a scroll area between the buttons
// column and OK and Cancel.
Tfrm_Property::Tfrm_Property(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Property"));
    resize(640, 480);
    // The keyboard layout lister Show_Settings uses to fill the input-locale list.
    FKeyboard = new TKeyboardLayout(this);

    // ---- Frame: page buttons on the left, the page on the right, OK and Cancel below ----
    pnl_Buttons_Host = Named(new QWidget(this), "pnl_Buttons_Host");
    pnl_Buttons_Host->setAutoFillBackground(true);
    QPalette White = pnl_Buttons_Host->palette();
    White.setColor(QPalette::Window, Qt::white);
    pnl_Buttons_Host->setPalette(White);
    auto *Buttons = new QVBoxLayout(pnl_Buttons_Host);
    Buttons->setContentsMargins(0, 8, 0, 8);
    Buttons->setSpacing(0);
    // Parallel to Pages, so the loop stores each new button in its own member.
    QPushButton **Button_Fields[] = {&bt_General, &bt_Header,        &bt_Comments, &bt_Extended,
                                     &bt_Errors,  &bt_Auto_Comments, &bt_Settings};
    // A listener hears the buttons as page tabs, the shown page's selected; one stays lit.
    auto *Page_Group = new QButtonGroup(this);
    for (size_t I = 0; I < std::size(Pages); ++I) {
        auto *B = Named(new TPage_Button(pnl_Buttons_Host), Pages[I].Button);
        Page_Group->addButton(B);
        // The keyboard reaches the pages as a tab bar's: Tab comes to the page buttons, the arrows
        // go from page to page (Step_Page).
        B->setAutoDefault(false);
        // The filter sends a button's Up and Down keys to eventFilter, which steps through the
        // pages.
        B->installEventFilter(this);
        B->setMinimumWidth(150);
        Buttons->addWidget(B);
        // A click switches to the button's page through Page_Of.
        connect(B, &QPushButton::clicked, this, [this, B] { Switch_Page(B); });
        *Button_Fields[I] = B;
    }
    Buttons->addStretch(1);
    // The keys that switch the pages of a tab bar, wherever the focus is in the dialog.
    uCommon::Take_Page_Keys(this, [this](int Step) { Step_Page(Step); });

    // The pages are added in Pages order, so the stack's indexes match the table's.
    pnl_Host = Named(new QStackedWidget(this), "pnl_Host");
    const auto Page = [this](const char *Name) {
        auto *P = Named(new QWidget(pnl_Host), Name);
        pnl_Host->addWidget(P);
        return P;
    };
    pnl_General = Page("pnl_General");
    pnl_Header = Page("pnl_Header");
    pnl_Comments = Page("pnl_Comments");
    pnl_Extended = Page("pnl_Extended");
    pnl_Errors = Page("pnl_Errors");
    pnl_Auto_Comments = Page("pnl_Auto_Comments");
    pnl_Settings = Page("pnl_Settings");

    btOk = Named(new QPushButton(this), "btOk");
    bt_Cancel = Named(new QPushButton(this), "bt_Cancel");
    // Enter anywhere on the pages runs OK unless a control takes the key first.
    btOk->setDefault(true);
    auto *Body = new QHBoxLayout();
    Body->addWidget(pnl_Buttons_Host);
    // The header page's many fields scroll on a screen too short for them (a large text scale).
    constexpr int Frame_And_Buttons = 110;
    Body->addWidget(Named(new TPage_Scroll_Area(pnl_Host, Frame_And_Buttons, this), "scr_Page"), 1);
    auto *Bottom = new QHBoxLayout();
    Bottom->addStretch(1);
    Bottom->addWidget(btOk);
    Bottom->addWidget(bt_Cancel);
    auto *Main = new QVBoxLayout(this);
    Main->addLayout(Body, 1);
    Main->addLayout(Bottom);
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(bt_Cancel, &QPushButton::clicked, this, [this] { reject(); });

    // ---- General ----
    const auto Value = [this](const char *Name) { return Named(new QLabel(pnl_General), Name); };
    lbl_Msg_Total = Value("lbl_Msg_Total");
    lbl_Translated = Value("lbl_Translated");
    lbl_Per_Translated = Value("lbl_Per_Translated");
    lbl_Fuzzy = Value("lbl_Fuzzy");
    lbl_Per_Fuzzy = Value("lbl_Per_Fuzzy");
    lbl_Untranslated = Value("lbl_Untranslated");
    lbl_Per_Untranslated = Value("lbl_Per_Untranslated");
    lbl_Approved = Value("lbl_Approved");
    lbl_Rejected = Value("lbl_Rejected");
    lbl_Plurals = Value("lbl_Plurals");
    lbl_Obsolete = Value("lbl_Obsolete");
    lbl_Errors = Value("lbl_Errors");
    lbl_Warnings = Value("lbl_Warnings");
    lbl_Characters = Value("lbl_Characters");
    lbl_Characters_Translated = Value("lbl_Characters_Translated");
    lbl_Per_Untranslated_Chars = Value("lbl_Per_Untranslated_Chars");
    lbl_Wordcount = Value("lbl_Wordcount");
    // A long name or folder is shortened in its middle to the window's width, whole in its hint: at
    // its whole width it would widen every page past the window.
    lblFileName = Named(new TElided_Label(pnl_General, Qt::ElideMiddle), "lblFileName");
    lblFilePath = Named(new TElided_Label(pnl_General, Qt::ElideMiddle), "lblFilePath");
    lblFilePath->setAutoFillBackground(true);
    // eventFilter draws the folder line's hover frame and opens its menu from a click, a key or
    // the context-menu event.
    lblFilePath->installEventFilter(this);
    // A stop of the keyboard, read-only: on a short screen Tab scrolls the page down to it, and its
    // menu opens from the keys as from a click.
    lblFilePath->setFocusPolicy(Qt::StrongFocus);
    lblFilePath->setStyleSheet(Folder_Line_Sheet);
    auto *Stats = new QGridLayout();
    // Each row is a count label and, for three rows, a percentage label in a third column.
    const std::pair<QLabel *, QLabel *> Rows[] = {
        {lbl_Msg_Total, nullptr},   {lbl_Translated, lbl_Per_Translated},
        {lbl_Fuzzy, lbl_Per_Fuzzy}, {lbl_Untranslated, lbl_Per_Untranslated},
        {lbl_Approved, nullptr},    {lbl_Rejected, nullptr},
        {lbl_Plurals, nullptr},     {lbl_Obsolete, nullptr},
        {lbl_Errors, nullptr},      {lbl_Warnings, nullptr},
        {lbl_Characters, nullptr},  {lbl_Characters_Translated, lbl_Per_Untranslated_Chars},
        {lbl_Wordcount, nullptr}};
    int Row = 0;
    for (const auto &[Count, Percent] : Rows) {
        auto *Caption = new QLabel(pnl_General);
        // The caption's name comes from the value's: "lbl_Msg_Total" drops its first four
        // characters to "Msg_Total" and becomes "cap_Msg_Total", the name Localize looks up; a
        // value label renamed without a four-character prefix loses its caption text.
        Caption->setObjectName(QStringLiteral("cap_") + Count->objectName().mid(4));
        Stats->addWidget(Caption, Row, 0);
        Stats->addWidget(Count, Row, 1, Qt::AlignRight);
        if (Percent)
            Stats->addWidget(Percent, Row, 2, Qt::AlignRight);
        ++Row;
    }
    // A fixed 260 by 200 area; the chart image fills it and the hidden bar-info label floats over
    // it, both handed to the chart drawing in Fill_Chart.
    pnl_Chart = Named(new QWidget(pnl_General), "pnl_Chart");
    pnl_Chart->setFixedSize(260, 200);
    img = Named(new TChart_Image(pnl_Chart), "img");
    img->setGeometry(0, 0, 260, 200);
    lbl_Bar_Info = Named(new QLabel(pnl_Chart), "lbl_Bar_Info");
    lbl_Bar_Info->setAutoFillBackground(true);
    lbl_Bar_Info->setFrameShape(QFrame::Box);
    lbl_Bar_Info->resize(80, 20);
    lbl_Bar_Info->hide();
    // A press on the chart refills and redraws it in eventFilter.
    pnl_Chart->installEventFilter(this);
    auto *Top = new QHBoxLayout();
    Top->addLayout(Stats);
    Top->addStretch(1);
    Top->addWidget(pnl_Chart, 0, Qt::AlignTop);
    auto *General = new QVBoxLayout(pnl_General);
    General->addLayout(Top);
    General->addStretch(1);
    General->addWidget(lblFileName);
    General->addWidget(lblFilePath);
    // The folder line's menu, holding copy path and open location.
    pop_File = new QMenu(this);
    mnu_Copy_to_Clipboard = pop_File->addAction(QString());
    mnu_Copy_to_Clipboard->setObjectName(QStringLiteral("mnu_Copy_to_Clipboard"));
    mnu_Locate_In_Folder = pop_File->addAction(QString());
    mnu_Locate_In_Folder->setObjectName(QStringLiteral("mnu_Locate_In_Folder"));
    connect(mnu_Copy_to_Clipboard, &QAction::triggered, this, [this] { mnu_Copy_to_ClipboardClick(); });
    connect(mnu_Locate_In_Folder, &QAction::triggered, this, [this] { mnu_Locate_In_FolderClick(); });

    // ---- Header ----
    const auto Edit = [this](const char *Name) { return Named(new QLineEdit(pnl_Header), Name); };
    txt_Project_Id = Edit("txt_Project_Id");
    txt_BugTo = Edit("txt_BugTo");
    txt_Pot_Date = Edit("txt_Pot_Date");
    txt_Revision_Date = Edit("txt_Revision_Date");
    txt_Last_Translator = Edit("txt_Last_Translator");
    txt_Lang_Team = Edit("txt_Lang_Team");
    txt_Lang_Code = Edit("txt_Lang_Code");
    bt_Brows_Langs = Named(new QPushButton(QStringLiteral("..."), pnl_Header), "bt_Brows_Langs");
    txt_Mime = Edit("txt_Mime");
    txt_Content_Type = Edit("txt_Content_Type");
    cmb_CharSet = Named(new QComboBox(pnl_Header), "cmb_CharSet");
    // Editable, so a charset outside the list can be typed.
    cmb_CharSet->setEditable(true);
    cmb_CharSet->addItems({QStringLiteral("UTF-8"), QStringLiteral("ISO-8859-1"), QStringLiteral("ISO-8859-2"),
                           QStringLiteral("ISO-8859-15"), QStringLiteral("CP1250"), QStringLiteral("CP1251"),
                           QStringLiteral("CP1252"), QStringLiteral("CP1256"), QStringLiteral("KOI8-R"),
                           QStringLiteral("GB2312"), QStringLiteral("BIG5"), QStringLiteral("EUC-JP"),
                           QStringLiteral("SHIFT_JIS")});
    txt_Encoding = Edit("txt_Encoding");
    txt_Plural_Form = Named(new QPlainTextEdit(pnl_Header), "txt_Plural_Form");
    txt_Plural_Form->setFixedHeight(44);
    // A rule holds no tab: Tab goes on to the next field.
    txt_Plural_Form->setTabChangesFocus(true);
    bt_Brows_Plurals = Named(new QPushButton(QStringLiteral("..."), pnl_Header), "bt_Brows_Plurals");
    txt_Plural_Count = Edit("txt_Plural_Count");
    // The count takes only whole numbers from 0 to 999.
    txt_Plural_Count->setValidator(new QIntValidator(0, 999, txt_Plural_Count));
    chk_Adjust_Plural_Entries = Named(new QCheckBox(pnl_Header), "chk_Adjust_Plural_Entries");
    lbl_Plural_Hint = Named(new QLabel(pnl_Header), "lbl_Plural_Hint");
    // A flat button with a hand cursor, shown as a link; its click opens the two fill choices at
    // the mouse.
    lbl_Change_Header = Named(new QPushButton(pnl_Header), "lbl_Change_Header");
    lbl_Change_Header->setFlat(true);
    lbl_Change_Header->setCursor(Qt::PointingHandCursor);
    for (QPushButton *B : {bt_Brows_Langs, bt_Brows_Plurals})
        B->setFixedWidth(30);
    auto *Header = new QGridLayout(pnl_Header);
    // Each field pairs with an optional browse button; captions are named as on the General page,
    // so "txt_Lang_Code" gets "cap_Lang_Code" and "cmb_CharSet" gets "cap_CharSet".
    const std::pair<QWidget *, QWidget *> Header_Rows[] = {
        {txt_Project_Id, nullptr},       {txt_BugTo, nullptr},
        {txt_Pot_Date, nullptr},         {txt_Revision_Date, nullptr},
        {txt_Last_Translator, nullptr},  {txt_Lang_Team, nullptr},
        {txt_Lang_Code, bt_Brows_Langs}, {txt_Mime, nullptr},
        {txt_Content_Type, nullptr},     {cmb_CharSet, nullptr},
        {txt_Encoding, nullptr},         {txt_Plural_Form, bt_Brows_Plurals},
        {txt_Plural_Count, nullptr}};
    Row = 0;
    for (const auto &[Field, Button] : Header_Rows) {
        auto *Caption = new QLabel(pnl_Header);
        Caption->setObjectName(QStringLiteral("cap_") + Field->objectName().mid(4));
        // The caption is tied to its field, so its text names the field it stands beside.
        Caption->setBuddy(Field);
        Header->addWidget(Caption, Row, 0);
        Header->addWidget(Field, Row, 1);
        if (Button)
            Header->addWidget(Button, Row, 2, Qt::AlignTop);
        ++Row;
    }
    // The adjust box, its hint and the link go below the last field row.
    Header->addWidget(chk_Adjust_Plural_Entries, Row++, 1);
    Header->addWidget(lbl_Plural_Hint, Row++, 1);
    Header->addWidget(lbl_Change_Header, Row++, 0, 1, 2, Qt::AlignLeft);
    pop_Header = new QMenu(this);
    mnu_Fill_From_Profile = pop_Header->addAction(QString());
    mnu_Fill_From_Initial = pop_Header->addAction(QString());
    connect(lbl_Change_Header, &QPushButton::clicked, this, [this] { pop_Header->popup(QCursor::pos()); });
    connect(mnu_Fill_From_Profile, &QAction::triggered, this, [this] { Fill_Fields_From_Profile(); });
    connect(mnu_Fill_From_Initial, &QAction::triggered, this, [this] { Fill_Empty_Fields_From_Template(); });
    // Editing the rule writes a new count, which in turn runs txt_Plural_CountChange.
    connect(txt_Plural_Form, &QPlainTextEdit::textChanged, this, [this] { txt_Plural_FormChange(); });
    connect(txt_Plural_Count, &QLineEdit::textChanged, this, [this] { txt_Plural_CountChange(); });
    connect(bt_Brows_Langs, &QPushButton::clicked, this, [this] { bt_Brows_LangsClick(); });
    connect(bt_Brows_Plurals, &QPushButton::clicked, this, [this] { bt_Brows_PluralsClick(); });

    // ---- Header comments, extended values, header errors ----
    const auto Grid = [](QWidget *Parent, const char *Name, int Cols) {
        // Grids with no fixed rows or columns; each page sets its own column widths.
        auto *G = Named(new TZelGrid(Parent), Name);
        G->SetColCount(Cols);
        G->SetFixedRows(0);
        G->SetFixedCols(0);
        return G;
    };
    // Comment text lives in column 1, read by Comment_Rows and written by Set_Comment_Rows; column
    // 0 is a narrow margin.
    g = Grid(pnl_Comments, "g", 2);
    g->SetColWidths(0, 12);
    g->SetColWidths(1, 380);
    // A comment line takes the width the page gives it.
    g->SetFitLastCol(true);
    // The comment lines can be edited, moved, inserted and deleted; the two other grids get none
    // of this.
    g->SetOptions(g->Options() | zelGrid::goEditing | zelGrid::goRowMoving);
    g->SetAllowEdit(true);
    g->SetAllowRowInsert(true);
    g->SetAllowRowDelete(true);
    bt_Default = Named(new QPushButton(pnl_Comments), "bt_Default");
    auto *Comments_Hints = new QLabel(pnl_Comments);
    Comments_Hints->setObjectName(QStringLiteral("lbl_Comments_Hints"));
    auto *Comments = new QVBoxLayout(pnl_Comments);
    Comments->addWidget(Comments_Hints);
    Comments->addWidget(g, 1);
    Comments->addWidget(bt_Default, 0, Qt::AlignRight);
    connect(bt_Default, &QPushButton::clicked, this, [this] { bt_DefaultClick(); });

    // Show_Extended_Values writes names in column 1 and values in column 2.
    g_Extended = Grid(pnl_Extended, "g_Extended", 3);
    (new QVBoxLayout(pnl_Extended))->addWidget(g_Extended);
    g_Errors = Grid(pnl_Errors, "g_Errors", 3);
    // Removes the header's illegal lines from the catalog at once, not on OK.
    bt_Remove_Illigal = Named(new QPushButton(pnl_Errors), "bt_Remove_Illigal");
    auto *Errors = new QVBoxLayout(pnl_Errors);
    Errors->addWidget(g_Errors, 1);
    Errors->addWidget(bt_Remove_Illigal, 0, Qt::AlignRight);
    connect(bt_Remove_Illigal, &QPushButton::clicked, this, [this] { bt_Remove_IlligalClick(); });

    // ---- Notes for translators ----
    auto *Notes_Label = new QLabel(pnl_Auto_Comments);
    Notes_Label->setObjectName(QStringLiteral("lbl_Notes"));
    rtf_Comments = Named(new QTextEdit(pnl_Auto_Comments), "rtf_Comments");
    rtf_Comments->setReadOnly(true);
    Notes_Label->setBuddy(rtf_Comments);
    rtf_Comments->setFont(QFont(QStringLiteral("Verdana")));
    chk_Paragraphed = Named(new QCheckBox(pnl_Auto_Comments), "chk_Paragraphed");
    auto *Notes = new QVBoxLayout(pnl_Auto_Comments);
    Notes->addWidget(Notes_Label);
    Notes->addWidget(rtf_Comments, 1);
    Notes->addWidget(chk_Paragraphed);
    // Clicked rather than toggled, so the box set in code by Show_Auto_Comments does not render
    // the notes again.
    connect(chk_Paragraphed, &QCheckBox::clicked, this, [this] { Show_Auto_Comments(chk_Paragraphed->isChecked()); });

    // ---- Settings ----
    cmb_LineBreak = Named(new QComboBox(pnl_Settings), "cmb_LineBreak");
    // The position of each item is the index Line_Break_Item gives and Line_Break_Text takes.
    cmb_LineBreak->addItems({QStringLiteral("UNIX"), QStringLiteral("Mac"), QStringLiteral("Windows")});
    cmb_Accelerator = Named(new QComboBox(pnl_Settings), "cmb_Accelerator");
    cmb_Accelerator->setEditable(true);
    // Editable: bt_ApplyClick keeps only the first character typed.
    cmb_Accelerator->addItems({QStringLiteral("~"), QStringLiteral("&"), QStringLiteral("_")});
    chk_RtoL = Named(new QCheckBox(pnl_Settings), "chk_RtoL");
    lbl_Keyboard_input = Named(new QLabel(pnl_Settings), "lbl_Keyboard_input");
    cmb_Local_Keyboard = Named(new QComboBox(pnl_Settings), "cmb_Local_Keyboard");
    // The keyboard row stays hidden, yet Show_Settings still fills it and bt_ApplyClick still
    // stores its choice.
    lbl_Keyboard_input->hide();
    cmb_Local_Keyboard->hide();
    bt_Apply = Named(new QPushButton(pnl_Settings), "bt_Apply");
    auto *Line_Break_Label = new QLabel(pnl_Settings);
    Line_Break_Label->setObjectName(QStringLiteral("lbl_Line_break"));
    auto *Accelerator_Label = new QLabel(pnl_Settings);
    Accelerator_Label->setObjectName(QStringLiteral("lbl_Accelerator"));
    Line_Break_Label->setBuddy(cmb_LineBreak);
    Accelerator_Label->setBuddy(cmb_Accelerator);
    lbl_Keyboard_input->setBuddy(cmb_Local_Keyboard);
    auto *Settings = new QGridLayout(pnl_Settings);
    Settings->addWidget(Line_Break_Label, 0, 0);
    Settings->addWidget(cmb_LineBreak, 0, 1);
    Settings->addWidget(Accelerator_Label, 1, 0);
    Settings->addWidget(cmb_Accelerator, 1, 1);
    Settings->addWidget(lbl_Keyboard_input, 2, 0);
    Settings->addWidget(cmb_Local_Keyboard, 2, 1);
    Settings->addWidget(bt_Apply, 3, 1, Qt::AlignRight);
    Settings->addWidget(chk_RtoL, 4, 0, 1, 2);
    Settings->setRowStretch(5, 1);
    Settings->setColumnStretch(2, 1);
    // A captions column of one width in every language, so the fields stand at the mirror of their English place.
    Settings->setColumnMinimumWidth(0, 160);
    connect(bt_Apply, &QPushButton::clicked, this, [this] { bt_ApplyClick(); });
    connect(chk_RtoL, &QCheckBox::clicked, this, [this] { chk_RtoLClick(); });

    // Tab goes from the page buttons through the shown page to OK and Cancel.
    uCommon::Tab_Last(this, {btOk, bt_Cancel});

    Localize();
}

// Same order as Pages.
QList<QPushButton *> Tfrm_Property::Page_Buttons() const
{
    return {bt_General, bt_Header, bt_Comments, bt_Extended, bt_Errors, bt_Auto_Comments, bt_Settings};
}

// A button not in the list gives nullptr, and Switch_Page then leaves the page as it is.
QWidget *Tfrm_Property::Page_Of(QPushButton *Button) const
{
    const QList<QWidget *> Panels = {pnl_General, pnl_Header,        pnl_Comments, pnl_Extended,
                                     pnl_Errors,  pnl_Auto_Comments, pnl_Settings};
    const qsizetype I = Page_Buttons().indexOf(Button);
    return I < 0 ? nullptr : Panels.at(I);
}

namespace {
// A value longer than its field opens showing its start, as the user reads it.
void Show_Starts(const QList<QLineEdit *> &Edits)
{
    // Null entries, as Item_Fields holds, are skipped.
    for (QLineEdit *E : Edits)
        if (E)
            E->setCursorPosition(0);
}
}  // namespace

QList<QLineEdit *> Tfrm_Property::Item_Fields() const
{
    // By header item; the charset (9) and Plural-Forms (11) have other controls.
    return {txt_Project_Id, txt_BugTo,     txt_Pot_Date,    txt_Revision_Date, txt_Last_Translator,
            txt_Lang_Team,  txt_Lang_Code, txt_Mime,        txt_Content_Type,  nullptr,
            txt_Encoding,   nullptr,       txt_Plural_Count};
}

// Always modal: Show waits for the dialog to close.
void Tfrm_Property::Show() { ShowModal(); }

// Returns the dialog's result code from the modal run.
int Tfrm_Property::ShowModal() { return uDialogs::Exec_Modal(this); }

void Tfrm_Property::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // FormShow fills every page anew on each opening, so edits left in a cancelled dialog never
    // survive.
    FormShow();
}

void Tfrm_Property::Localize()
{
    // Runs from the constructor and again on each showing, so a language change made between
    // showings is picked up.
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Properties")));
    const QList<QPushButton *> Buttons = Page_Buttons();
    const QString Captions_Of_Pages[] = {
        Local_Text(QStringLiteral("General")),         Local_Text(QStringLiteral("Header")),
        Local_Text(QStringLiteral("Header comments")), Local_Text(QStringLiteral("Extended values")),
        Local_Text(QStringLiteral("Header errors")),   Local_Text(QStringLiteral("Auto Comments")),
        Local_Text(QStringLiteral("Settings"))};
    // Each caption gets its page's indent prefix.
    for (size_t I = 0; I < std::size(Pages); ++I)
        Buttons[qsizetype(I)]->setText(QLatin1String(Pages[I].Prefix) + Captions_Of_Pages[I]);
    // The pages' grids are named by their pages.
    g->setAccessibleName(Captions_Of_Pages[2]);
    g_Extended->setAccessibleName(Captions_Of_Pages[3]);
    g_Errors->setAccessibleName(Captions_Of_Pages[4]);
    btOk->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    // Keys are object names made in the constructor; a name missing here leaves its label empty.
    const std::pair<const char *, QString> Captions[] = {
        {"cap_Msg_Total", Local_Text(QStringLiteral("Total messages"))},
        {"cap_Translated", Local_Text(QStringLiteral("Translated"))},
        {"cap_Fuzzy", Local_Text(QStringLiteral("Fuzzy"))},
        {"cap_Untranslated", Local_Text(QStringLiteral("Untranslated"))},
        {"cap_Approved", Local_Text(QStringLiteral("Approved"))},
        {"cap_Rejected", Local_Text(QStringLiteral("Rejected"))},
        {"cap_Plurals", Local_Text(QStringLiteral("Plurals"))},
        {"cap_Obsolete", Local_Text(QStringLiteral("Obsolete"))},
        {"cap_Errors", Local_Text(QStringLiteral("Errors"))},
        {"cap_Warnings", Local_Text(QStringLiteral("Warnings"))},
        {"cap_Characters", Local_Text(QStringLiteral("Message characters"))},
        {"cap_Characters_Translated", Local_Text(QStringLiteral("Translated characters"))},
        {"cap_Wordcount", Local_Text(QStringLiteral("Words"))},
        {"cap_Project_Id", Local_Text(QStringLiteral("Project id version"))},
        {"cap_BugTo", Local_Text(QStringLiteral("Report message id bugs to"))},
        {"cap_Pot_Date", Local_Text(QStringLiteral("POT creation date"))},
        {"cap_Revision_Date", Local_Text(QStringLiteral("PO revision date"))},
        {"cap_Last_Translator", Local_Text(QStringLiteral("Last translator"))},
        {"cap_Lang_Team", Local_Text(QStringLiteral("Language team"))},
        {"cap_Lang_Code", Local_Text(QStringLiteral("Language"))},
        {"cap_Mime", Local_Text(QStringLiteral("MIME version"))},
        {"cap_Content_Type", Local_Text(QStringLiteral("Content type"))},
        {"cap_CharSet", Local_Text(QStringLiteral("Character set"))},
        {"cap_Encoding", Local_Text(QStringLiteral("Content transfer encoding"))},
        {"cap_Plural_Form", Local_Text(QStringLiteral("Plural forms"))},
        {"cap_Plural_Count", Local_Text(QStringLiteral("Plural forms count"))},
        {"lbl_Line_break", Local_Text(QStringLiteral("Line break format"))},
        {"lbl_Accelerator", Local_Text(QStringLiteral("Accelerator"))},
        {"lbl_Keyboard_input", Local_Text(QStringLiteral("Keyboard input locale"))}};
    // Each caption gets a colon; a name with no matching label is skipped.
    for (const auto &[Name, Text] : Captions)
        if (auto *L = findChild<QLabel *>(QLatin1String(Name)))
            L->setText(Text + u':');
    if (auto *L = findChild<QLabel *>(QStringLiteral("lbl_Notes")))
        L->setText(u' ' + Local_Text(QStringLiteral("Notes for translators")));
    if (auto *L = findChild<QLabel *>(QStringLiteral("lbl_Comments_Hints"))) {
        const QString Hints = Local_Text(QStringLiteral("F2 to edit")) + QStringLiteral("   ") +
                              Local_Text(QStringLiteral("Down arrow to add a new line")) + QStringLiteral("   ") +
                              Local_Text(QStringLiteral("Ctrl + Del to delete a line"));
        // A hint starts with its key, which would turn the line left to right; read right to left,
        // every key stays beside its own action.
        L->setText(Rtl_Interface() ? QChar(0x200F) + Hints : Hints);
    }
    mnu_Copy_to_Clipboard->setText(Local_Text(QStringLiteral("Copy path to clipboard")));
    mnu_Locate_In_Folder->setText(Local_Text(QStringLiteral("Open file location")));
    bt_Brows_Langs->setToolTip(Local_Text(QStringLiteral("Select language")));
    bt_Brows_Plurals->setToolTip(Local_Text(QStringLiteral("Select plural form")));
    chk_Adjust_Plural_Entries->setText(Local_Text(QStringLiteral("Adjust plural forms for all plural entries")));
    lbl_Plural_Hint->setText(u'(' + Local_Text(QStringLiteral("Plurals exceed the count will be preserved")) + u')');
    lbl_Change_Header->setText(Local_Text(QStringLiteral("Change Header values")) + QStringLiteral(".."));
    lbl_Change_Header->setToolTip(Local_Text(QStringLiteral("Change Header values")));
    mnu_Fill_From_Profile->setText(Local_Text(QStringLiteral("Profile values")));
    mnu_Fill_From_Initial->setText(Local_Text(QStringLiteral("Initial values")));
    bt_Default->setText(Local_Text(QStringLiteral("Set to default")));
    bt_Remove_Illigal->setText(Local_Text(QStringLiteral("Remove illigal flags")));
    chk_Paragraphed->setText(Local_Text(QStringLiteral("Paragraphed")));
    chk_RtoL->setText(Local_Text(QStringLiteral("Translation language is Right to Left")));
    bt_Apply->setText(Local_Text(QStringLiteral("Apply")));
    // Header values, grids, notes and the file's place read left to right in any interface.
    for (QLineEdit *E : Item_Fields())
        if (E)
            E->setLayoutDirection(Qt::LeftToRight);
    // These controls hold catalog data rather than interface text, so they stay left to right in a
    // mirrored dialog.
    for (QWidget *W : std::initializer_list<QWidget *>{cmb_CharSet, txt_Plural_Form, g, g_Extended, g_Errors,
                                                       rtf_Comments, lblFileName, lblFilePath})
        W->setLayoutDirection(Qt::LeftToRight);
}

// Rebuilds the style of every button from Current_Page_Button: the current one is grey when plain
// and when hovered, the others are white with a lighter grey hover.
void Tfrm_Property::Reset_Page_Buttons()
{
    for (QPushButton *B : Page_Buttons()) {
        const bool Current = B == Current_Page_Button;
        B->setChecked(Current);
        B->setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid transparent; padding: 4px; text-align: left; "
                           "background: %1; }"
                           "QPushButton:hover { background: %2; }"
                           "QPushButton:focus { border: 1px dotted rgb(64, 64, 64); }"
                           "QPushButton:disabled { color: rgb(128, 128, 128); }")
                .arg(Current ? QStringLiteral("rgb(232, 232, 232)") : QStringLiteral("white"),
                     Current ? QStringLiteral("rgb(232, 232, 232)") : QStringLiteral("rgb(242, 242, 242)")));
    }
}

// A name not in Pages leaves the shown page unchanged.
void Tfrm_Property::Show_Page(const QString &Name)
{
    for (size_t I = 0; I < std::size(Pages); ++I)
        if (Name == QLatin1String(Pages[I].Name))
            Switch_Page(Page_Buttons()[qsizetype(I)]);
}

// The Errors button's enabled state is refreshed before every switch, so it follows the header's
// problems even when the header changed after FormShow.
void Tfrm_Property::Switch_Page(QPushButton *Button)
{
    if (Po_List)
        bt_Errors->setEnabled(!Po_List->Header.Problems.isEmpty());
    QWidget *Panel = Page_Of(Button);
    if (!Panel)
        return;
    // Page_Name keeps the page, so the next FormShow opens on the page the dialog closed on.
    Current_Page_Button = Button;
    Reset_Page_Buttons();
    pnl_Host->setCurrentWidget(Panel);
    Page_Name = QLatin1String(Pages[Page_Buttons().indexOf(Button)].Name);
}

// Fills every page from Po_List, then opens the remembered page and measures the layout. The shown
// fields and comments are snapshotted last, after all filling, so btOkClick compares against
// exactly what the user first saw.
void Tfrm_Property::FormShow()
{
    Localize();
    Reset_Page_Buttons();
    Show_Settings();
    // Without a catalog the header pages keep whatever they showed before.
    if (Po_List) {
        Show_Header_Fields();
        Show_Header_Comments();
        Show_Extended_Values();
        Show_Header_Errors();
        Show_Auto_Comments(chk_Paragraphed->isChecked());
    }
    lblFilePath->clear();
    lblFileName->clear();
    lblFilePath->setAccessibleName(QString());
    // A blank file name leaves both lines empty, and eventFilter then offers no menu.
    if (Po_List && !Po_List->FileName.trimmed().isEmpty()) {
        const QFileInfo File(Po_List->FileName);
        lblFileName->setText(File.fileName());
        lblFilePath->setText(QStringLiteral("   ") + QDir::toNativeSeparators(File.absolutePath()));
        // Heard as the folder alone, without the indent it is shown with.
        lblFilePath->setAccessibleName(QDir::toNativeSeparators(File.absolutePath()));
    }
    Fill_General_Statistics();
    Fill_Chart();
    // The first opening goes to General.
    const QString Name = Page_Name.isEmpty() ? QStringLiteral("General") : Page_Name;
    Show_Page(Name);
    // The dialog opens on its page's button, as on a tab: an early Enter shows the page where, on
    // OK, it closed the dialog unseen.
    if (Current_Page_Button)
        Current_Page_Button->setFocus(Qt::OtherFocusReason);
    // The pages' texts are in: the window takes the room they need before it shows.
    if (auto *Area = findChild<TPage_Scroll_Area *>(QStringLiteral("scr_Page"))) {
        // Each page measured anew first: the page area asks what the pages need now.
        for (int I = 0; I < pnl_Host->count(); ++I)
            if (QLayout *L = pnl_Host->widget(I)->layout())
                L->activate();
        Area->updateGeometry();
        layout()->activate();
    }
    // btOkClick compares against these to decide whether anything changed.
    FShown_Fields = Fields();
    FShown_Comments = Comment_Rows();
}

void Tfrm_Property::Fill_General_Statistics()
{
    if (!Po_List)
        return;
    // Counts are recomputed on each showing before any label reads Stat.
    Po_List->Compute_Statistics();
    const TPoStat &S = Po_List->Stat;
    lbl_Msg_Total->setText(Count_Text(S.Total));
    // Translated includes fuzzy entries, which are taken out here: with 120 translated and 20
    // fuzzy, 100 is shown.
    lbl_Translated->setText(Count_Text(S.Translated - S.Fuzzy));
    lbl_Per_Translated->setText(Percent_Text(S.Translated_Percent));
    lbl_Fuzzy->setText(Count_Text(S.Fuzzy));
    lbl_Per_Fuzzy->setText(Percent_Text(S.Fuzzy_Percent));
    lbl_Approved->setText(Count_Text(S.Approved));
    lbl_Rejected->setText(Count_Text(S.Rejected));
    lbl_Untranslated->setText(Count_Text(S.Untranslated));
    lbl_Per_Untranslated->setText(Percent_Text(S.Untranslated_Percent));
    const QColor Grey(192, 192, 192), Text = QApplication::palette().color(QPalette::WindowText);
    // A count below 1 is grey, any other count gets the colour given.
    const auto Count_Label = [&](QLabel *L, qint64 N, const QColor &Above) {
        L->setText(Count_Text(N));
        Set_Text_Color(L, N < 1 ? Grey : Above);
    };
    Count_Label(lbl_Plurals, S.Plural, Text);
    Count_Label(lbl_Obsolete, S.Obsolete, Text);
    // msgfmt's warnings leave the file accepted: they are warnings here too.
    const qint64 Errors = Msgfmt_Error_Count(Po_List->Loaded_Errors);
    Count_Label(lbl_Errors, Errors, QColor(255, 0, 0));
    Count_Label(lbl_Warnings, Po_List->Check_Warnings.size() + (Po_List->Loaded_Errors.size() - Errors),
                QColor(128, 0, 128));
    lbl_Characters->setText(Count_Text(S.Source_Chars));
    lbl_Characters_Translated->setText(Count_Text(S.Translated_Source_Chars));
    // Left empty when either count is 0; 250 translated of 1000 characters shows 25 percent.
    lbl_Per_Untranslated_Chars->setText(
        S.Translated_Source_Chars > 0 && S.Source_Chars > 0
            ? Percent_Text(double(S.Translated_Source_Chars) / double(S.Source_Chars) * 100)
            : QString());
    lbl_Wordcount->setText(Count_Text(S.Words));
}

// Hands the chart its image and hint label, then loads the five bars from the last computed Stat;
// a chart click reuses that Stat without computing it again.
void Tfrm_Property::Fill_Chart()
{
    if (!Po_List)
        return;
    Chart_Image = img;
    Chart_Hint = lbl_Bar_Info;
    const TPoStat &S = Po_List->Stat;
    // Obsolete and Total carry no percentage.
    const std::tuple<QString, qint64, float> Bars[5] = {
        {Local_Text(QStringLiteral("Translated")), S.Translated - S.Fuzzy, S.Translated_Percent},
        {Local_Text(QStringLiteral("Fuzzy")), S.Fuzzy, S.Fuzzy_Percent},
        {Local_Text(QStringLiteral("Untranslated")), S.Untranslated, S.Untranslated_Percent},
        {Local_Text(QStringLiteral("Obsolete")), S.Obsolete, 0.0f},
        {Local_Text(QStringLiteral("Total")), S.Total, 0.0f}};
    for (int I = 0; I < 5; ++I) {
        const auto &[Caption, Count, Percent] = Bars[I];
        Chart_Stats[I].Caption = Caption;
        Chart_Stats[I].Count = Count;
        Chart_Stats[I].Percent = Percent;
    }
    Draw_Chart();
}

// Moves Step buttons with wraparound, passing over disabled buttons: with the seven pages, a step
// of 1 from Extended (3) lands on Errors (4), or on Auto_Comments (5) when Errors is disabled, and
// a step of -1 from General (0) wraps to Settings (6). With no current button the count starts
// from 0.
void Tfrm_Property::Step_Page(int Step)
{
    const QList<QPushButton *> Buttons = Page_Buttons();
    const qsizetype Count = Buttons.size();
    qsizetype I = qMax<qsizetype>(0, Buttons.indexOf(Current_Page_Button));
    // A page whose button is disabled (no header errors, no notes) is passed over.
    for (qsizetype Tried = 0; Tried < Count; ++Tried) {
        I = (I + Step + Count) % Count;
        if (Buttons[I]->isEnabled())
            break;
    }
    Switch_Page(Buttons[I]);
    // Focus follows the page, so the next arrow steps on from it.
    Buttons[I]->setFocus(Step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool Tfrm_Property::eventFilter(QObject *Watched, QEvent *Event)
{
    // On a page button the arrows go to the page before or after it, as in a tab bar.
    if (Event->type() == QEvent::KeyPress && Page_Buttons().contains(qobject_cast<QPushButton *>(Watched))) {
        const auto *Key = static_cast<QKeyEvent *>(Event);
        // With Ctrl or Alt held the arrows are not stepped here and go on to the default handling.
        if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QDialog::eventFilter(Watched, Event);
        switch (Key->key()) {
        case Qt::Key_Up:
            Step_Page(-1);
            return true;
        case Qt::Key_Down:
            Step_Page(1);
            return true;
        default:
            break;
        }
    }
    // The press is not consumed; it still reaches the chart.
    if (Watched == pnl_Chart && Event->type() == QEvent::MouseButtonPress)
        Fill_Chart();
    // The folder line lights blue under the mouse and returns to its focus-frame sheet on leave.
    if (Watched == lblFilePath) {
        const bool Has_File = Po_List && !Po_List->FileName.trimmed().isEmpty();
        switch (Event->type()) {
        case QEvent::Enter:
            lblFilePath->setStyleSheet(
                QStringLiteral("QLabel { border: 1px solid rgb(166, 202, 240); background: rgb(224, 235, 245); }"));
            break;
        case QEvent::Leave:
            lblFilePath->setStyleSheet(Folder_Line_Sheet);
            break;
        case QEvent::MouseButtonPress:
            if (Has_File) {
                lblFilePath->setStyleSheet(QStringLiteral("QLabel { background: rgb(243, 202, 255); }"));
                pop_File->popup(static_cast<QMouseEvent *>(Event)->globalPosition().toPoint());
            }
            // The press is consumed whether or not a file exists.
            return true;
        // From the keyboard the line offers what a click offers, under it.
        case QEvent::KeyPress: {
            const int Key = static_cast<QKeyEvent *>(Event)->key();
            if (Key != Qt::Key_Return && Key != Qt::Key_Enter && Key != Qt::Key_Space)
                break;
            if (Has_File)
                pop_File->popup(lblFilePath->mapToGlobal(lblFilePath->rect().bottomLeft()));
            return true;
        }
        case QEvent::ContextMenu:
            if (Has_File)
                pop_File->popup(lblFilePath->mapToGlobal(lblFilePath->rect().bottomLeft()));
            // The context-menu event is consumed too, so no default menu appears.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void Tfrm_Property::mnu_Copy_to_ClipboardClick()
{
    // Copies the whole file path as stored, name included.
    if (Po_List)
        Controls::Set_Clipboard_Text(Po_List->FileName);
}

void Tfrm_Property::mnu_Locate_In_FolderClick()
{
    if (!Po_List || Po_List->FileName.trimmed().isEmpty())
        return;
    // The file manager shows the file in its folder; the name goes into no command.
    uDesktop::Show_In_Folder(Po_List->FileName);
}

// ---- Header ----

uProperty::THeader_Fields Tfrm_Property::Fields() const
{
    // The array is indexed by header item: each line field fills its own item, and the charset and
    // plural rule come from their own controls.
    uProperty::THeader_Fields F;
    const QList<QLineEdit *> Edits = Item_Fields();
    for (int I = 0; I < uProperty::Header_Field_Count; ++I)
        if (Edits[I])
            F[size_t(I)] = Edits[I]->text();
    F[Hdr_Charset] = cmb_CharSet->currentText();
    F[Hdr_Plural_Forms] = txt_Plural_Form->toPlainText();
    return F;
}

QStringList Tfrm_Property::Comment_Rows() const
{
    QStringList Rows;
    // Only column 1, the text, is read; blank rows come back as empty strings.
    for (int R = 0; R < g->RowCount(); ++R)
        Rows.append(g->Cells(1, R));
    return Rows;
}

void Tfrm_Property::Set_Comment_Rows(const QStringList &Rows)
{
    // The grid always keeps at least one row, so an empty list gives one blank line to type into.
    g->SetRowCount(std::max<int>(int(Rows.size()), 1));
    for (int R = 0; R < g->RowCount(); ++R)
        g->SetCells(1, R, R < Rows.size() ? Rows[R] : QString());
    // Changing the row count may reset the text column, so its width is set again.
    g->SetColWidths(1, 380);
}

void Tfrm_Property::Show_Header_Fields()
{
    // A tick left from the last OK would adjust the entries again on a plain OK.
    chk_Adjust_Plural_Entries->setChecked(false);
    chk_Adjust_Plural_Entries->setEnabled(false);
    const TPoHeader &H = Po_List->Header;
    const QList<QLineEdit *> Edits = Item_Fields();
    for (const int I :
         {Hdr_Project_Id_Version, Hdr_Report_Msgid_Bugs_To, Hdr_Pot_Creation_Date, Hdr_Po_Revision_Date,
          Hdr_Last_Translator, Hdr_Language_Team, Hdr_Mime_Version, Hdr_Content_Type, Hdr_Content_Transfer_Encoding}) {
        // Every item listed here has a line field; positions 9 and 11 are null and are not
        // touched.
        Edits[I]->setText(H.Items[size_t(I)].Value);
        Color_By_State(Edits[I], H.Items[size_t(I)].State);
    }
    // The language code takes no state colour.
    txt_Lang_Code->setText(H.Items[Hdr_Language].Value);
    const QString Charset = H.Items[Hdr_Charset].Value;
    cmb_CharSet->setCurrentText(Charset);
    // The charset turns blue when it matches the template's, case ignored, so "utf-8" matches
    // "UTF-8".
    Set_Text_Color(cmb_CharSet,
                   QelUtil::Upper_Text(Charset) == QelUtil::Upper_Text(Header_Template().Items[Hdr_Charset].Value)
                       ? QColor(0, 0, 255)
                       : QApplication::palette().color(QPalette::Text));
    txt_Plural_Form->setPlainText(H.Items[Hdr_Plural_Forms].Value);
    Color_By_State(txt_Plural_Form, H.Items[Hdr_Plural_Forms].State);
    // Setting the rule above already wrote a count worked out from it; this puts back the header's
    // own stored count over that one.
    txt_Plural_Count->setText(H.Items[Hdr_NPlurals].Value);
    // When the stored count equals the catalog's Max_Form_Index the box and hint are hidden and
    // the box is disabled, so btOkClick will not adjust.
    const bool Matches = QelUtil::Str_To_Int_Def(H.Items[Hdr_NPlurals].Value) == Po_List->Max_Form_Index;
    chk_Adjust_Plural_Entries->setVisible(!Matches);
    chk_Adjust_Plural_Entries->setEnabled(!Matches);
    lbl_Plural_Hint->setVisible(!Matches);
    Show_Starts(Item_Fields());
}

void Tfrm_Property::txt_Plural_FormChange()
{
    // Each edit of the rule rewrites the count field, overwriting any count typed by hand.
    txt_Plural_Count->setText(QString::number(Get_NPlurals(txt_Plural_Form->toPlainText())));
}

void Tfrm_Property::txt_Plural_CountChange()
{
    // The typed count is compared with the header's stored count, not with the entries' forms;
    // with no catalog it is compared with 0.
    const int Header_Count = Po_List ? QelUtil::Str_To_Int_Def(Po_List->Header.Items[Hdr_NPlurals].Value) : 0;
    const bool Differs = QelUtil::Str_To_Int_Def(txt_Plural_Count->text()) != Header_Count;
    chk_Adjust_Plural_Entries->setEnabled(Differs);
    // Every change of the count clears the tick, so an adjustment must be asked for again after
    // the count is edited.
    chk_Adjust_Plural_Entries->setChecked(false);
    // A box hidden because the count fitted the entries comes back when the count changes.
    if (Differs) {
        chk_Adjust_Plural_Entries->show();
        lbl_Plural_Hint->show();
    }
}

void Tfrm_Property::Show_Header_Comments()
{
    // Emptied first so no old text is left in rows Set_Comment_Rows reuses.
    g->SetRowCount(0);
    Set_Comment_Rows(Po_List->Header.Comments);
}

void Tfrm_Property::Show_Extended_Values()
{
    const QList<THeaderItem> &Extra = Po_List->Header.Extra;
    g_Extended->SetRowCount(0);
    g_Extended->SetColWidths(1, 130);
    g_Extended->SetColWidths(2, 240);
    // Row 0 stays empty and the values start at row 1: two extra items give three rows.
    g_Extended->SetRowCount(int(Extra.size()) + 1);
    for (int I = 0; I < Extra.size(); ++I) {
        g_Extended->SetCells(1, I + 1, Extra[I].Name);
        g_Extended->SetCells(2, I + 1, Extra[I].Value);
    }
}

void Tfrm_Property::Show_Header_Errors()
{
    const QStringList &Problems = Po_List->Header.Problems;
    g_Errors->SetRowCount(0);
    // With no problems the grid stays empty and its page button is disabled, which Step_Page then
    // passes over.
    bt_Errors->setEnabled(!Problems.isEmpty());
    if (Problems.isEmpty())
        return;
    g_Errors->SetColWidths(1, 330);
    g_Errors->SetColWidths(2, 20);
    // As on the extended page, row 0 stays empty and each problem fills a row from 1 in column 1.
    g_Errors->SetRowCount(int(Problems.size()) + 1);
    for (int I = 0; I < Problems.size(); ++I)
        g_Errors->SetCells(1, I + 1, Problems[I]);
}

namespace {
// Shows the language list for Code; true when a named language was chosen.
bool Pick_Language(const QString &Code)
{
    // Without the shared language list dialog nothing is shown and nothing changes.
    if (!frm_Language_List)
        return false;
    frm_Language_List->Load_Languages();
    frm_Language_List->Set_Language(Code);
    uDialogs::Exec_Modal(frm_Language_List);
    // A closed list counts as a choice only when it was confirmed and the language has a name.
    return frm_Language_List->Selected && !frm_Language_List->Selection.Name.isEmpty();
}

}  // namespace

void Tfrm_Property::bt_Brows_LangsClick()
{
    if (!Pick_Language(txt_Lang_Code->text()))
        return;
    const TLanguag_Iso &L = frm_Language_List->Selection;
    // The language code is written the way the list's older-code choice asks for.
    txt_Lang_Code->setText(uProperty::Language_Code(L, frm_Language_List->Use_Older_Code));
    // The plural rule is replaced only when the language has one; the count then follows the rule
    // through txt_Plural_FormChange.
    if (!L.Plural.trimmed().isEmpty())
        txt_Plural_Form->setPlainText(L.Plural);
}

void Tfrm_Property::bt_Brows_PluralsClick()
{
    if (!Pick_Language(txt_Lang_Code->text()))
        return;
    const TLanguag_Iso &L = frm_Language_List->Selection;
    // Here the rule is always replaced, even by an empty one, while the language code is filled
    // only when the field is blank.
    txt_Plural_Form->setPlainText(L.Plural);
    if (txt_Lang_Code->text().trimmed().isEmpty())
        txt_Lang_Code->setText(uProperty::Language_Code(L, frm_Language_List->Use_Older_Code));
}

void Tfrm_Property::Fill_Fields_From_Profile()
{
    const uOptions::TTranslator &T = Options.Translator;
    // Overwrites the four fields whatever they hold, as "Name <address>"; an empty profile still
    // gives " <>".
    txt_Last_Translator->setText(T.Name + QStringLiteral(" <") + T.Email + u'>');
    txt_Lang_Team->setText(T.Language_Team + QStringLiteral(" <") + T.Language_Team_Address + u'>');
    txt_Lang_Code->setText(T.Language_Code);
    txt_Plural_Form->setPlainText(T.Plural_Form);
    Show_Starts(Item_Fields());
}

void Tfrm_Property::Fill_Empty_Fields_From_Template()
{
    const TPoHeader &Tpl = Header_Template();
    const QList<QLineEdit *> Edits = Item_Fields();
    // Only blank fields take the template's value; positions 9 and 11 are skipped because they
    // have no line field.
    for (const int I : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10})
        if (Edits[I]->text().trimmed().isEmpty())
            Edits[I]->setText(Tpl.Items[size_t(I)].Value);
    if (cmb_CharSet->currentText().trimmed().isEmpty())
        cmb_CharSet->setCurrentText(Tpl.Items[Hdr_Charset].Value);
    if (txt_Plural_Form->toPlainText().trimmed().isEmpty()) {
        txt_Plural_Form->setPlainText(Tpl.Items[Hdr_Plural_Forms].Value);
        // Placed after the rule, so this "1" replaces the count the new rule wrote.
        txt_Plural_Count->setText(QStringLiteral("1"));
    }
    // Unlike the fields, all comment lines are replaced by the template's, filled or not.
    g->SetRowCount(0);
    Set_Comment_Rows(Tpl.Comments);
    Show_Starts(Item_Fields());
}

void Tfrm_Property::bt_DefaultClick()
{
    // Rows are cut or padded to the template's length, and only blank rows take the template's
    // line: with 3 template lines and 5 rows of which row 1 is blank, rows 0 and 2 stay, row 1
    // gets the template's second line, and rows 3 and 4 are dropped.
    const QStringList &Tpl = Header_Template().Comments;
    QStringList Rows = Comment_Rows().mid(0, Tpl.size());
    while (Rows.size() < Tpl.size())
        Rows.append(QString());
    for (qsizetype I = 0; I < Rows.size(); ++I)
        if (Rows[I].trimmed().isEmpty())
            Rows[I] = Tpl[I];
    Set_Comment_Rows(Rows);
}

void Tfrm_Property::bt_Remove_IlligalClick()
{
    if (!Po_List)
        return;
    // It changes what the next save writes.
    if (uProperty::Remove_Illegal_Lines(*Po_List)) {
        Po_List->Set_Modified(true);
        Catalog_Events().Entry_Changed(0);
    }
    Show_Header_Errors();
}

void Tfrm_Property::btOkClick()
{
    if (Po_List) {
        // A tick counts only while the box is enabled, which txt_Plural_CountChange allows only
        // for a count that differs from the header's.
        const bool Adjust = chk_Adjust_Plural_Entries->isEnabled() && chk_Adjust_Plural_Entries->isChecked();
        // An empty catalog is always stored, even if no field was changed.
        const bool Changed =
            Fields() != FShown_Fields || Comment_Rows() != FShown_Comments || Adjust || Po_List->Count() == 0;
        // An unchanged dialog leaves the catalog, its revision date and its modified mark alone.
        if (Changed) {
            // The comments go back as read unless their page changed.
            const QStringList Rows = Comment_Rows();
            // Passing nullptr for the comments leaves the header's comment lines as they were
            // read.
            uProperty::Store_Header(*Po_List, Fields(), Rows != FShown_Comments ? &Rows : nullptr, Adjust);
            Po_List->Set_Modified(true);
            Catalog_Events().Entries_Changed();
        }
    }
    // OK always closes the dialog, even with no catalog loaded.
    accept();
}

// ---- Notes and settings ----

void Tfrm_Property::Show_Auto_Comments(bool Paragraphed)
{
    // With no catalog or no notes the page button is disabled and the text keeps what it held.
    if (!Po_List || Po_List->Header.Extracted.isEmpty()) {
        bt_Auto_Comments->setEnabled(false);
        return;
    }
    bt_Auto_Comments->setEnabled(true);
    rtf_Comments->setLineWrapMode(Paragraphed ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    rtf_Comments->setPlainText(uProperty::Auto_Comments_Text(Po_List->Header.Extracted, Paragraphed));
    // Setting the box in code must not feed back into a render through its signal.
    const QSignalBlocker Quiet(chk_Paragraphed);
    chk_Paragraphed->setChecked(Paragraphed);
}

void Tfrm_Property::Show_Settings()
{
    // The layout list is refilled on each showing from the names the keyboard lister gives in
    // English.
    cmb_Local_Keyboard->clear();
    QStringList Layouts;
    FKeyboard->List_Layouts(Layouts, Layout_Name_Kind::English);
    cmb_Local_Keyboard->addItems(Layouts);
    // Nothing is selected until a stored layout matches; a name not in the list gives index -1,
    // which selects none.
    cmb_Local_Keyboard->setCurrentIndex(-1);
    const QSignalBlocker Quiet(chk_RtoL);
    if (!Po_List) {
        chk_RtoL->setChecked(false);
        return;
    }
    chk_RtoL->setChecked(Po_List->Props.Rtl);
    int Item = uProperty::Line_Break_Item(Po_List->LineBreak);
    // An unknown stored line break is replaced on the catalog itself by "\n" and shown as the
    // first item.
    if (Item < 0) {
        Po_List->LineBreak = QStringLiteral("\n");
        Item = 0;
    }
    cmb_LineBreak->setCurrentIndex(Item);
    // A null accelerator shows as an empty field.
    cmb_Accelerator->setCurrentText(Po_List->Props.Accelerator.isNull() ? QString()
                                                                        : QString(Po_List->Props.Accelerator));
    cmb_Local_Keyboard->setCurrentIndex(int(Layouts.indexOf(Po_List->Props.Keyboard)));
}

// Apply writes the settings into the catalog at once, apart from OK and Cancel; a later Cancel
// does not undo them.
void Tfrm_Property::bt_ApplyClick()
{
    if (!Po_List)
        return;
    const QString Line_Break = uProperty::Line_Break_Text(cmb_LineBreak->currentIndex());
    if (Line_Break != Po_List->LineBreak) {
        Po_List->LineBreak = Line_Break;
        // The next save writes other line ends.
        Po_List->Set_Modified(true);
    }
    const QString Accelerator = cmb_Accelerator->currentText().trimmed();
    // An empty field keeps the old accelerator; otherwise only its first character is stored.
    if (!Accelerator.isEmpty())
        Po_List->Props.Accelerator = Accelerator.at(0);
    // No selection stores an empty layout name.
    Po_List->Props.Keyboard = cmb_Local_Keyboard->currentIndex() < 0 ? QString() : cmb_Local_Keyboard->currentText();
}

void Tfrm_Property::chk_RtoLClick()
{
    if (!Po_List)
        return;
    // The direction is stored and applied to the main window on the click itself, not on OK.
    Po_List->Props.Rtl = chk_RtoL->isChecked();
    Main_Window().Apply_Catalog_Direction();
}
