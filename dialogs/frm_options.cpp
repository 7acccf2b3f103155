// The options dialog.
#include "dialogs/frm_options.h"

#include "catalog/checks.h"
#include "controls/keyboard_layout.h"
#include "controls/page_button.h"
#include "dialogs/frm_language_list.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/file_association.h"
#include "foundation/file_utils.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "workspace/window_instances.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

using namespace uOptions_Values;

// Page names in page order, index 0 to 3. Show_Page matches its buttons and stack pages by the
// same index and stores the name in Last_Page, so these strings, the stack order and the press
// handlers must agree.
const char *const Page_Names[] = {"General", "Display", "Validation", "Profile"};

// Right-to-left only when the loaded language's Orientation is exactly "rtl".
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

}  // namespace

Tfrm_Options::Tfrm_Options(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Options"));
    auto Line = [](QWidget *Parent) { return new QLineEdit(Parent); };
    auto Box = [](QWidget *Parent) { return new QCheckBox(Parent); };
    // A label names the field beside it, to a screen reader too.
    auto Label = [this](QWidget *Parent, QWidget *Field = nullptr) {
        auto *L = new QLabel(Parent);
        L->setBuddy(Field);
        FLabels.append(L);
        return L;
    };

    // Page buttons on the left.
    auto *Buttons = new QWidget(this);
    // The button column keeps a fixed width, so longer translated captions do not widen it.
    Buttons->setFixedWidth(131);
    auto *Buttons_Layout = new QVBoxLayout(Buttons);
    bt_General = new TPage_Button(Buttons);
    bt_Display = new TPage_Button(Buttons);
    bt_Validation = new TPage_Button(Buttons);
    bt_Profile = new TPage_Button(Buttons);
    for (QPushButton *B : {bt_General, bt_Display, bt_Validation, bt_Profile}) {
        // Not auto-default, so focusing a page button does not make it the default button;
        // eventFilter turns Enter on it into a page press.
        B->setAutoDefault(false);
        B->setFlat(true);
        // Navy captions, the shown page's button light blue, a hovered one in the button colour.
        B->setStyleSheet(QStringLiteral("QPushButton { text-align: left; color: #000080; border: none; padding: 6px; }"
                                        "QPushButton:disabled { color: #808080; }"
                                        "QPushButton:hover { background: palette(button); }"
                                        "QPushButton:checked { background: #d9d9ff; }"
                                        "QPushButton:checked:hover { background: #bbbbff; }"));
        // The filter turns Enter on a page button into a press.
        B->installEventFilter(this);
        Buttons_Layout->addWidget(B);
    }
    Buttons_Layout->addStretch();
    // One page button stays lit: clicking the lit one again does not put its light out.
    auto *Page_Group = new QButtonGroup(this);
    for (QPushButton *B : {bt_General, bt_Display, bt_Validation, bt_Profile})
        Page_Group->addButton(B);
    // Pages switch on press rather than on click, and a press is also what eventFilter emits for
    // Enter.
    connect(bt_General, &QPushButton::pressed, this, [this] { Show_Page(QStringLiteral("General")); });
    connect(bt_Display, &QPushButton::pressed, this, [this] { Show_Page(QStringLiteral("Display")); });
    connect(bt_Validation, &QPushButton::pressed, this, [this] { Show_Page(QStringLiteral("Validation")); });
    connect(bt_Profile, &QPushButton::pressed, this, [this] { Show_Page(QStringLiteral("Profile")); });

    pnl_Host = new QStackedWidget(this);
    // The pages are made without a parent; adding them to the stack reparents them. The stack
    // order is General, Display (pnl_Grid_Host), Validation, Profile, matching Page_Names.
    pnl_General_Host = new QWidget;
    pnl_Grid_Host = new QWidget;
    pnl_Validation_Host = new QWidget;
    pnl_Profile_Host = new QWidget;
    for (QWidget *P : {pnl_General_Host, pnl_Grid_Host, pnl_Validation_Host, pnl_Profile_Host})
        pnl_Host->addWidget(P);

    // Groups go into FGroups in creation order and take Localize's Headings by index, by the same
    // rule as FLabels: translator, developer, table view, editor font, validation, external
    // editor, translation memory, file association.
    auto Group = [this](QWidget *Page, QLayout *Into) {
        auto *G = new QGroupBox(Page);
        FGroups.append(G);
        Into->addWidget(G);
        return G;
    };

    // Profile.
    {
        auto *Page = new QVBoxLayout(pnl_Profile_Host);
        auto *G = Group(pnl_Profile_Host, Page);
        auto *F = new QGridLayout(G);
        txt_Translator_Name = Line(G);
        txt_Translator_Email = Line(G);
        txt_Language = Line(G);
        bt_Brows_Langs = new QToolButton(G);
        bt_Brows_Langs->setText(QStringLiteral(".."));
        txt_Lang_Code = Line(G);
        txt_Lang_Team = Line(G);
        txt_Lang_Team_Address = Line(G);
        txt_Plural_Form = new QPlainTextEdit(G);
        // The rule field is kept to 60 pixels high, so it does not crowd the page.
        txt_Plural_Form->setMaximumHeight(60);
        // A rule holds no tab: Tab goes on to the next field.
        txt_Plural_Form->setTabChangesFocus(true);
        bt_Brows_Plurals = new QToolButton(G);
        bt_Brows_Plurals->setText(QStringLiteral(".."));
        // Row i of the grid holds label and field i. The two browse buttons sit in column 2 of row
        // 2 (language) and row 6 (plural rule).
        QWidget *Rows[] = {txt_Translator_Name, txt_Translator_Email,  txt_Language,   txt_Lang_Code,
                           txt_Lang_Team,       txt_Lang_Team_Address, txt_Plural_Form};
        for (int i = 0; i < 7; ++i) {
            F->addWidget(Label(G, Rows[i]), i, 0);
            F->addWidget(Rows[i], i, 1);
        }
        F->addWidget(bt_Brows_Langs, 2, 2);
        F->addWidget(bt_Brows_Plurals, 6, 2);
        auto *D = Group(pnl_Profile_Host, Page);
        auto *DF = new QGridLayout(D);
        txt_Developer_Email = Line(D);
        DF->addWidget(Label(D, txt_Developer_Email), 0, 0);
        DF->addWidget(txt_Developer_Email, 0, 1);
        Page->addStretch();
        // The address, code and plural rule fields stay left-to-right even in a right-to-left
        // interface.
        for (QWidget *W : {static_cast<QWidget *>(txt_Translator_Email), static_cast<QWidget *>(txt_Lang_Code),
                           static_cast<QWidget *>(txt_Lang_Team_Address), static_cast<QWidget *>(txt_Plural_Form),
                           static_cast<QWidget *>(txt_Developer_Email)})
            W->setLayoutDirection(Qt::LeftToRight);
        connect(bt_Brows_Langs, &QToolButton::clicked, this, [this] { bt_Brows_LangsClick(); });
        connect(bt_Brows_Plurals, &QToolButton::clicked, this, [this] { bt_Brows_PluralsClick(); });
    }

    // Display.
    {
        auto *Page = new QVBoxLayout(pnl_Grid_Host);
        auto *G = Group(pnl_Grid_Host, Page);
        auto *L = new QGridLayout(G);
        chk_Auto_Row_Height = Box(G);
        // The row-height box and the "Columns to show" label each span both columns.
        L->addWidget(chk_Auto_Row_Height, 0, 0, 1, 2);
        L->addWidget(Label(G), 1, 0, 1, 2);
        chk_Reference = Box(G);
        chk_Context = Box(G);
        chk_Line_Number = Box(G);
        chk_Text_Length = Box(G);
        chk_Domain = Box(G);
        chk_Alternate_Language = Box(G);
        // Hidden and left out of the layout, yet still loaded and saved with the other grid flags.
        chk_Alternate_Language->setVisible(false);
        QCheckBox *Cols[] = {chk_Reference, chk_Context, chk_Line_Number, chk_Text_Length, chk_Domain};
        // Two boxes per row from row 2: i / 2 picks the row and i % 2 the column, so Domain (i =
        // 4) lands alone in row 4, column 0.
        for (int i = 0; i < 5; ++i)
            L->addWidget(Cols[i], 2 + i / 2, i % 2);
        auto *FG = Group(pnl_Grid_Host, Page);
        auto *FL = new QVBoxLayout(FG);
        fram_Grid_Font = new Tfram_Font(FG);
        Fram_MsgId_Font = new Tfram_Font(FG);
        Fram_MsgStr_Font = new Tfram_Font(FG);
        // Only the two text frames get captions here, and Localize does not translate them.
        Fram_MsgId_Font->Caption = QStringLiteral("Original text font");
        Fram_MsgStr_Font->Caption = QStringLiteral("Translated text font");
        for (Tfram_Font *Fr : {fram_Grid_Font, Fram_MsgId_Font, Fram_MsgStr_Font})
            FL->addWidget(Fr);
        Page->addStretch();
    }

    // Validation.
    {
        auto *Page = new QVBoxLayout(pnl_Validation_Host);
        auto *G = Group(pnl_Validation_Host, Page);
        auto *L = new QVBoxLayout(G);
        chk_Verify_On_Open = Box(G);
        chk_Skip_Verify_Larg_Files = Box(G);
        chk_Validate_Format = Box(G);
        chk_Show_Warning_On_Translation_Error = Box(G);
        chk_Validate_Tags = Box(G);
        chk_Validate_Punctuations = Box(G);
        chk_Validate_DoublSpace = Box(G);
        chk_Validate_Length = Box(G);
        chk_Validate_Numbers = Box(G);
        chk_Create_Mo_File = Box(G);
        for (QCheckBox *C : {chk_Verify_On_Open, chk_Skip_Verify_Larg_Files, chk_Validate_Format,
                             chk_Show_Warning_On_Translation_Error, chk_Validate_Tags, chk_Validate_Punctuations,
                             chk_Validate_DoublSpace, chk_Validate_Length, chk_Validate_Numbers, chk_Create_Mo_File})
            L->addWidget(C);
        // The six dependent checks are indented by a 20-pixel left contents margin and follow
        // chk_Validate_Format's state.
        for (QCheckBox *C : {chk_Show_Warning_On_Translation_Error, chk_Validate_Tags, chk_Validate_Punctuations,
                             chk_Validate_DoublSpace, chk_Validate_Length, chk_Validate_Numbers})
            C->setContentsMargins(20, 0, 0, 0);
        Page->addStretch();
        // clicked fires on user action and not on setChecked, so Load_Options calls
        // chk_Validate_FormatClick itself after loading.
        connect(chk_Validate_Format, &QCheckBox::clicked, this, [this] { chk_Validate_FormatClick(); });
    }

    // General.
    {
        auto *Page = new QVBoxLayout(pnl_General_Host);
        auto *E = Group(pnl_General_Host, Page);
        auto *EL = new QGridLayout(E);
        txt_Editor_Path = Line(E);
        bt_Brows = new QPushButton(E);
        bt_Brows->setAutoDefault(false);
        txt_Editor_Params = Line(E);
        lbl_Show_Editors_Params = new QToolButton(E);
        lbl_Show_Editors_Params->setText(QStringLiteral("..."));
        pop_Editors_Params = new QMenu(this);
        // Each preset's action fills the parameters field with its string, which is also shown as
        // the action's tooltip; the placeholders are stored as typed.
        const std::pair<const char *, const char *> Presets[] = {{"Notepad++", "%file -n%line"},
                                                                 {"Emacs", "+%line %file"},
                                                                 {"Vim", "+%line %file"},
                                                                 {"Gedit", "+%line %file"},
                                                                 {"Other", "%file %line"}};
        for (const auto &[Name, Params] : Presets) {
            QAction *A = pop_Editors_Params->addAction(QString::fromLatin1(Name));
            A->setToolTip(QString::fromLatin1(Params));
            connect(A, &QAction::triggered, this,
                    [this, P = QString::fromLatin1(Params)] { txt_Editor_Params->setText(P); });
        }
        lbl_Show_Editors_Params->setMenu(pop_Editors_Params);
        // InstantPopup opens the preset menu on a press, since the button has no action of its
        // own.
        lbl_Show_Editors_Params->setPopupMode(QToolButton::InstantPopup);
        EL->addWidget(Label(E, txt_Editor_Path), 0, 0);
        EL->addWidget(txt_Editor_Path, 0, 1);
        EL->addWidget(bt_Brows, 0, 2);
        EL->addWidget(Label(E, txt_Editor_Params), 1, 0);
        EL->addWidget(txt_Editor_Params, 1, 1);
        EL->addWidget(lbl_Show_Editors_Params, 1, 2);

        auto *T = Group(pnl_General_Host, Page);
        auto *TL = new QGridLayout(T);
        txt_Active_TM = Line(T);
        bt_Brows_TM = new QPushButton(T);
        bt_Brows_TM->setAutoDefault(false);
        chk_Load_On_Start = Box(T);
        TL->addWidget(Label(T, txt_Active_TM), 0, 0);
        TL->addWidget(txt_Active_TM, 0, 1);
        TL->addWidget(bt_Brows_TM, 0, 2);
        TL->addWidget(chk_Load_On_Start, 1, 1);

        auto *A = Group(pnl_General_Host, Page);
        auto *AL = new QGridLayout(A);
        AL->addWidget(Label(A), 0, 0);
        AL->addWidget(Label(A), 0, 1);
        AL->addWidget(Label(A), 0, 2);
        // One row per file type: index 0, 1 and 2 feed the pot, po and mo members. Row 0 holds the
        // three headings, so type T sits in row T + 1, with extension, program, box, mark and
        // Change button in columns 0 to 4.
        for (int Type = 0; Type < 3; ++Type) {
            auto *Ext = new QLabel(uRegister::File_Types().at(Type).Ext, A);
            auto *Text = new QLineEdit(A);
            Ext->setBuddy(Text);
            // Read-only, so the program text changes only through the box, the Change menu or
            // Read_Associations.
            Text->setReadOnly(true);
            Text->setLayoutDirection(Qt::LeftToRight);
            auto *Check = new QCheckBox(A);
            auto *Image = new QLabel(A);
            Image->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
            auto *Change = new QPushButton(A);
            Change->setFlat(true);
            Change->setAutoDefault(false);
            AL->addWidget(Ext, Type + 1, 0);
            AL->addWidget(Text, Type + 1, 1);
            AL->addWidget(Check, Type + 1, 2);
            AL->addWidget(Image, Type + 1, 3);
            AL->addWidget(Change, Type + 1, 4);
            // Type is captured by value, so each row's box and button report their own file type.
            connect(Check, &QCheckBox::clicked, this, [this, Type] { Association_Click(Type); });
            connect(Change, &QPushButton::clicked, this, [this, Type] { Change_Click(Type); });
            (Type == 0 ? txt_Prog_Pot : Type == 1 ? txt_Prog_Po : txt_Prog_Mo) = Text;
            (Type == 0 ? chk_Pot : Type == 1 ? chk_Po : chk_Mo) = Check;
            (Type == 0 ? img_Pot : Type == 1 ? img_Po : img_Mo) = Image;
            (Type == 0 ? lbl_Change_Pot : Type == 1 ? lbl_Change_Po : lbl_Change_Mo) = Change;
        }
        // Refilled at each Change_Click for the row that asked.
        pop_Progs = new QMenu(this);

        auto *Other = new QGridLayout;
        cmb_Keyboard = new QComboBox(pnl_General_Host);
        auto *Keyboard_Label = Label(pnl_General_Host, cmb_Keyboard);
        // The keyboard row is hidden, yet Fill_Keyboards still fills it and Save_Options still
        // stores its choice.
        cmb_Keyboard->setVisible(false);
        Keyboard_Label->setVisible(false);
        lst_Languages = new QComboBox(pnl_General_Host);
        Other->addWidget(Keyboard_Label, 0, 0);
        Other->addWidget(cmb_Keyboard, 0, 1);
        Other->addWidget(Label(pnl_General_Host, lst_Languages), 1, 0);
        Other->addWidget(lst_Languages, 1, 1);
        Page->addLayout(Other);
        Page->addStretch();
        for (QWidget *W : {txt_Editor_Path, txt_Editor_Params, txt_Active_TM})
            W->setLayoutDirection(Qt::LeftToRight);
        connect(bt_Brows, &QPushButton::clicked, this, [this] { bt_BrowsClick(); });
        connect(bt_Brows_TM, &QPushButton::clicked, this, [this] { bt_Brows_TMClick(); });
        // The language changes at once only when chosen from the dropped-down list: a key step or
        // the wheel over the closed box shows another language, which OK or Apply takes.
        lst_Languages->view()->window()->installEventFilter(this);
        // std::exchange reads and clears the flag in one step. Only a choice made in the
        // dropped-down list applies at once, and a later key step on the closed box finds the flag
        // false.
        connect(lst_Languages, &QComboBox::activated, this, [this](int Index) {
            if (std::exchange(Languages_Dropped, false))
                lst_LanguagesCloseUp(Index);
        });
    }

    bt_Ok = new QPushButton(this);
    bt_Cancel = new QPushButton(this);
    bt_Apply = new QPushButton(this);
    // OK is the default button, so Enter in a field saves the settings and closes the dialog.
    bt_Ok->setDefault(true);
    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    connect(bt_Cancel, &QPushButton::clicked, this, [this] { bt_CancelClick(); });
    connect(bt_Apply, &QPushButton::clicked, this, [this] { bt_ApplyClick(); });
    auto *Bottom = new QHBoxLayout;
    Bottom->addStretch();
    Bottom->addWidget(bt_Ok);
    Bottom->addWidget(bt_Cancel);
    Bottom->addWidget(bt_Apply);

    auto *Body = new QHBoxLayout;
    Body->addWidget(Buttons);
    // The page stack takes the spare width; the button column is fixed.
    Body->addWidget(pnl_Host, 1);
    auto *Main = new QVBoxLayout(this);
    Main->addLayout(Body, 1);
    Main->addLayout(Bottom);
    Localize();
}

int Tfrm_Options::ShowModal()
{
    // As a plain QDialog, FormShow runs here before the modal loop rather than from a show event,
    // so the settings are reloaded at each ShowModal.
    FormShow();
    return uDialogs::Exec_Modal(this);
}

void Tfrm_Options::FormShow()
{
    // The global ::Load_Options fills Options first, and then the member copies Options into the
    // controls, so edits left behind by a Cancel are replaced.
    Localize();
    ::Load_Options(Options);
    Load_Options();
    // Last_Page outlives the dialog's closing, so a later showing reopens the page shown last; the
    // first showing opens General.
    Show_Page(Last_Page.isEmpty() ? QStringLiteral("General") : Last_Page);
    // The dialog opens on its page's button, as on a tab: an early Enter shows the page where, on
    // OK, it closed the dialog unseen.
    for (QPushButton *B : {bt_General, bt_Display, bt_Validation, bt_Profile})
        if (B->isChecked())
            B->setFocus(Qt::OtherFocusReason);
    // Resized after the texts and values are in place, so the window fits the current language.
    adjustSize();
}

void Tfrm_Options::Localize()
{
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Options")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    bt_Apply->setText(Local_Text(QStringLiteral("&Apply")));
    // Four leading spaces indent the page captions from the buttons' left-aligned edge.
    const QString Blanks = QStringLiteral("    ");
    bt_General->setText(Blanks + Local_Text(QStringLiteral("General")));
    bt_Display->setText(Blanks + Local_Text(QStringLiteral("Display")));
    bt_Validation->setText(Blanks + Local_Text(QStringLiteral("Validation")));
    bt_Profile->setText(Blanks + Local_Text(QStringLiteral("Profile")));
    bt_Brows->setText(Local_Text(QStringLiteral("Browse")) + QStringLiteral(".."));
    bt_Brows_TM->setText(Local_Text(QStringLiteral("Browse")) + QStringLiteral(".."));
    bt_Brows_Langs->setToolTip(Local_Text(QStringLiteral("Select language")));
    bt_Brows_Plurals->setToolTip(Local_Text(QStringLiteral("Select plural form")));
    lbl_Show_Editors_Params->setToolTip(Local_Text(QStringLiteral("Parameters")));
    // Heard apart from the field it fills, which its label names "Parameters".
    lbl_Show_Editors_Params->setAccessibleName(Local_Text(QStringLiteral("Parameters of known editors")));

    const QString Headings[] = {
        Local_Text(QStringLiteral("Translator profile")), Local_Text(QStringLiteral("Developer profile")),
        Local_Text(QStringLiteral("Table view")),         Local_Text(QStringLiteral("Editor font")),
        Local_Text(QStringLiteral("Validation")),         Local_Text(QStringLiteral("External editor")),
        Local_Text(QStringLiteral("Translation memory")), Local_Text(QStringLiteral("File association"))};
    // Bounded by both sizes, so a missing heading leaves a group untitled instead of reading past
    // the array.
    for (int i = 0; i < FGroups.size() && i < int(std::size(Headings)); ++i)
        FGroups[i]->setTitle(u' ' + Headings[i]);

    const QString Labels[] = {
        // Profile.
        Local_Text(QStringLiteral("Translator name")), Local_Text(QStringLiteral("Email address")),
        Local_Text(QStringLiteral("Language")), Local_Text(QStringLiteral("Language code")),
        Local_Text(QStringLiteral("Language team")), Local_Text(QStringLiteral("Language team address")),
        Local_Text(QStringLiteral("Plural forms")), Local_Text(QStringLiteral("Email address")),
        // Display.
        Local_Text(QStringLiteral("Columns to show")),
        // General.
        Local_Text(QStringLiteral("Location")), Local_Text(QStringLiteral("Parameters")),
        Local_Text(QStringLiteral("Active TM")), Local_Text(QStringLiteral("Extension")),
        Local_Text(QStringLiteral("Associated program")), QStringLiteral("Tarnelo"),
        Local_Text(QStringLiteral("Keyboard language")), Local_Text(QStringLiteral("Localization"))};
    // Each caption gets a colon. The Labels order follows FLabels' creation order: eight from
    // Profile, one from Display, then eight from General.
    for (int i = 0; i < FLabels.size() && i < int(std::size(Labels)); ++i)
        FLabels[i]->setText(Labels[i] + u':');

    const std::pair<QCheckBox *, QString> Boxes[] = {
        {chk_Auto_Row_Height, Local_Text(QStringLiteral("Auto row height"))},
        {chk_Reference, Local_Text(QStringLiteral("Reference"))},
        {chk_Context, Local_Text(QStringLiteral("Context"))},
        {chk_Line_Number, Local_Text(QStringLiteral("Line number"))},
        {chk_Text_Length, Local_Text(QStringLiteral("Text length"))},
        {chk_Domain, Local_Text(QStringLiteral("Domain"))},
        {chk_Alternate_Language, Local_Text(QStringLiteral("Alternate language"))},
        {chk_Verify_On_Open, Local_Text(QStringLiteral("Verify catalog on open"))},
        {chk_Skip_Verify_Larg_Files, Local_Text(QStringLiteral("Skip verify large catalog files on open"))},
        {chk_Validate_Format, Local_Text(QStringLiteral("Validate text formatting"))},
        {chk_Show_Warning_On_Translation_Error,
         Local_Text(QStringLiteral("Show warning message on formatting mismatch"))},
        {chk_Validate_Tags, Local_Text(QStringLiteral("Check tags"))},
        {chk_Validate_Punctuations, Local_Text(QStringLiteral("Check punctuations"))},
        {chk_Validate_DoublSpace, Local_Text(QStringLiteral("Check double space"))},
        {chk_Validate_Length, Local_Text(QStringLiteral("Check translation length"))},
        {chk_Validate_Numbers, Local_Text(QStringLiteral("Check Numbers"))},
        {chk_Create_Mo_File, Local_Text(QStringLiteral("Create MO file on Save"))},
        {chk_Load_On_Start, Local_Text(QStringLiteral("Load on start"))}};
    // The boxes are paired with their captions directly, so their order here does not matter,
    // unlike labels and groups.
    for (const auto &[C, Text] : Boxes)
        C->setText(Text);
    for (int Type = 0; Type < 3; ++Type) {
        // Prog_Box and Prog_Change map the type to that row's controls, so every row gets the same
        // tooltip and Change caption.
        Prog_Box(Type)->setToolTip(Local_Text(QStringLiteral("Select to associate to Tarnelo")));
        Prog_Change(Type)->setText(Local_Text(QStringLiteral("Change")) + QStringLiteral(".."));
        // One row per file type: a listener tells the rows' box and button apart by the type.
        const QString Ext = QStringLiteral(": ") + uRegister::File_Types().at(Type).Ext;
        // The accessible names add ": " and the row's extension, so a screen reader hears the
        // Change button of each row with its own extension.
        Prog_Box(Type)->setAccessibleName(Prog_Box(Type)->toolTip() + Ext);
        Prog_Change(Type)->setAccessibleName(Local_Text(QStringLiteral("Change")) + Ext);
    }
}

void Tfrm_Options::Load_Options()
{
    // Reads the in-memory Options record, which FormShow refreshes just before.
    const TOptions &O = Options;
    txt_Translator_Name->setText(O.Translator.Name);
    txt_Translator_Email->setText(O.Translator.Email);
    txt_Language->setText(O.Translator.Language);
    txt_Lang_Code->setText(O.Translator.Language_Code);
    txt_Lang_Team->setText(O.Translator.Language_Team);
    txt_Lang_Team_Address->setText(O.Translator.Language_Team_Address);
    txt_Plural_Form->setPlainText(O.Translator.Plural_Form);
    txt_Developer_Email->setText(O.Developer_Email);

    chk_Auto_Row_Height->setChecked(O.Grid.Auto_Row_Height);
    chk_Reference->setChecked(O.Grid.Reference);
    chk_Context->setChecked(O.Grid.Context);
    chk_Line_Number->setChecked(O.Grid.Line_Number);
    chk_Text_Length->setChecked(O.Grid.Text_Length);
    chk_Domain->setChecked(O.Grid.Domain);
    chk_Alternate_Language->setChecked(O.Grid.Alternate_Language);
    // The three frames take face, script and size from their records, with the size cast to int.
    const std::pair<Tfram_Font *, const TFontOption *> Fonts[] = {
        {fram_Grid_Font, &O.Grid.Font}, {Fram_MsgId_Font, &O.Source_Font}, {Fram_MsgStr_Font, &O.Translation_Font}};
    for (const auto &[Frame, Font] : Fonts) {
        Frame->SetFontName(Font->Face);
        Frame->SetCharsetName(Font->Script);
        Frame->SetFontSize(int(Font->Size));
    }

    chk_Verify_On_Open->setChecked(O.Verify_On_Open);
    chk_Skip_Verify_Larg_Files->setChecked(O.Skip_Large_Verify);
    chk_Validate_Format->setChecked(O.Text_Formatting_Check);
    chk_Show_Warning_On_Translation_Error->setChecked(O.Show_Error_Message);
    chk_Validate_Tags->setChecked(O.Tags_Check);
    chk_Validate_Punctuations->setChecked(O.Punctuations_Check);
    chk_Validate_DoublSpace->setChecked(O.Double_Space_Check);
    chk_Validate_Length->setChecked(O.Translation_Length_Check);
    chk_Validate_Numbers->setChecked(O.Numbers_Check);
    chk_Create_Mo_File->setChecked(O.Create_Mo_On_Save);
    // Sets the dependent boxes' enabled state for the loaded value, since setChecked above emits
    // no clicked.
    chk_Validate_FormatClick();

    txt_Editor_Path->setText(O.Editor.Path);
    txt_Editor_Params->setText(O.Editor.Parameters);
    // The TM path is shown through Shown_TM_Path and stored back through Stored_TM_Path in
    // Save_Options, so the field's form may differ from the stored one.
    txt_Active_TM->setText(Shown_TM_Path(O.TM.Active_TM.Path));
    chk_Load_On_Start->setChecked(O.TM.Active_TM.Load_On_Start);

    // The association rows come from the system rather than from Options. The keyboard and
    // language lists are refilled at each load.
    Read_Associations();
    Fill_Keyboards();
    Fill_Localizations();
}

void Tfrm_Options::Fill_Keyboards()
{
    cmb_Keyboard->clear();
    QStringList Names;
    // The main window's keyboard layout object lists the names when it has one; otherwise a local
    // TKeyboardLayout is made just for the listing.
    if (Main_Window().Keyboard_Layout()) {
        Main_Window().Keyboard_Layout()->List_Layouts_By(Names, QStringLiteral("EnglishName"));
    } else {
        TKeyboardLayout Layouts;
        Layouts.List_Layouts_By(Names, QStringLiteral("EnglishName"));
    }
    cmb_Keyboard->addItems(Names);
    // indexOf gives -1 when the saved name is not in the list, which leaves the box with no
    // selection; Save_Options then stores an empty name.
    cmb_Keyboard->setCurrentIndex(int(Names.indexOf(Options.Default_Keyboard_Language)));
}

void Tfrm_Options::Fill_Localizations()
{
    lst_Languages->clear();
    // The languages offered are those found in the program's langs folder, read again at each
    // load.
    Local_Languages = u_Localize::Get_Local_Languages(Foundation::Get_App_Path() + QStringLiteral("langs"));
    int Selected = -1;
    for (int i = 0; i < Local_Languages.size(); ++i) {
        const auto &L = Local_Languages.at(i);
        // Each item shows the native name, two spaces, then the language code.
        lst_Languages->addItem(L.Native_Name + QStringLiteral("  ") + L.Language);
        // If several entries share the saved UI language, the first one wins.
        if (Selected < 0 && L.Language == Options.UI_Language)
            Selected = i;
    }
    // No choice saved yet (or its file is gone): the language shown now, else the built-in English.
    for (int i = 0; Selected < 0 && i < Local_Languages.size(); ++i)
        if (Local_Languages.at(i).Language == Localization.Target_Language.Target_Lang)
            Selected = i;
    // With neither match the first entry is selected. An empty list leaves the box empty, and
    // Save_Options then keeps the stored language.
    lst_Languages->setCurrentIndex(std::max(Selected, 0));
}

void Tfrm_Options::Show_Page(const QString &Name)
{
    QPushButton *const Page_Buttons[] = {bt_General, bt_Display, bt_Validation, bt_Profile};
    QWidget *const Pages[] = {pnl_General_Host, pnl_Grid_Host, pnl_Validation_Host, pnl_Profile_Host};
    for (int i = 0; i < 4; ++i) {
        // Pages are matched by their untranslated names, so the captions' language does not
        // matter. A name that matches none changes no page and keeps Last_Page.
        const bool This = Name == QLatin1String(Page_Names[i]);
        // The page buttons are in an exclusive group, where Qt refuses to uncheck the lit button.
        // It goes out when the chosen button is checked, so the result does not depend on the
        // loop's order.
        Page_Buttons[i]->setChecked(This);
        if (This) {
            pnl_Host->setCurrentWidget(Pages[i]);
            Last_Page = Name;
        }
    }
}

bool Tfrm_Options::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == lst_Languages->view()->window()) {
        // Show marks the list as dropped. On Hide, the flag is cleared from a zero-time timer,
        // after the activated signal of the closing has run, so only that choice sees it.
        if (Event->type() == QEvent::Show)
            Languages_Dropped = true;
        // The choice, if any, comes right after the list closes; a list closed by Escape chose none.
        else if (Event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, [this] { Languages_Dropped = false; });
        // The popup's events pass on unchanged.
        return false;
    }
    // Enter on a page button shows its page, as a press does.
    if (Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent *>(Event)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            if (auto *B = qobject_cast<QPushButton *>(Watched)) {
                // Emitting pressed runs the same Show_Page handler as a mouse press. Returning
                // true eats the key, so it does not also reach the default OK button.
                emit B->pressed();
                return true;
            }
        }
    }
    // Other events and watched objects go on to QDialog's own filter.
    return QDialog::eventFilter(Watched, Event);
}

void Tfrm_Options::chk_Validate_FormatClick()
{
    // The six dependent checks are usable only while formatting validation is on; their checked
    // states are kept either way.
    const bool On = chk_Validate_Format->isChecked();
    for (QCheckBox *C : {chk_Show_Warning_On_Translation_Error, chk_Validate_Tags, chk_Validate_Punctuations,
                         chk_Validate_DoublSpace, chk_Validate_Length, chk_Validate_Numbers})
        C->setEnabled(On);
}

void Tfrm_Options::bt_BrowsClick()
{
    // The file dialog starts in /usr/bin with every file shown. An empty result means it was
    // cancelled, and the fields stay as they were.
    const QString File = uCommon::Ask_Open_File_Name(
        this, QString(), QStringLiteral("/usr/bin"),
        uCommon::Qt_File_Filter(QStringLiteral("All files|*")));
    if (File.isEmpty())
        return;
    txt_Editor_Path->setText(File);
    // Choosing a program replaces the parameters with Editor_Params_For's proposal for it,
    // overwriting what was typed.
    txt_Editor_Params->setText(Editor_Params_For(File));
}

void Tfrm_Options::bt_Brows_TMClick()
{
    // The file dialog starts in the program's tm folder, with PO files offered first.
    const QString File = uCommon::Ask_Open_File_Name(this, QString(), Foundation::Get_App_Path() + QStringLiteral("tm"),
                                                     uCommon::Qt_File_Filter(QStringLiteral("Po files (*.po)|*.po|All files|*")));
    if (!File.isEmpty())
        txt_Active_TM->setText(QDir::toNativeSeparators(File));
}

void Tfrm_Options::Choose_Language(bool Plural_Only)
{
    // Without the shared language list dialog, nothing happens.
    if (!frm_Language_List)
        return;
    frm_Language_List->Load_Languages();
    frm_Language_List->Set_Language(txt_Language->text());
    // Cleared before the modal run, so only a choice made in this run counts.
    frm_Language_List->Selected = false;
    uDialogs::Exec_Modal(frm_Language_List);
    if (!frm_Language_List->Selected)
        return;
    const TLanguag_Iso &L = frm_Language_List->Selection;
    // The older code is used only when it is asked for and First_Code of Code1 is not empty. For
    // example, with Use_Older_Code on but an empty first code, Code2 is used.
    const QString Code =
        frm_Language_List->Use_Older_Code && !First_Code(L.Code1).isEmpty() ? First_Code(L.Code1) : L.Code2;
    // The plural button replaces the rule when the entry has one. It fills language and code only
    // while the language field is blank, so it does not overwrite a language already entered.
    if (Plural_Only) {
        if (!L.Plural.trimmed().isEmpty())
            txt_Plural_Form->setPlainText(L.Plural);
        if (txt_Language->text().trimmed().isEmpty() && !L.Name.isEmpty()) {
            txt_Language->setText(L.Name);
            txt_Lang_Code->setText(Code);
        }
        return;
    }
    // A choice without a name changes nothing.
    if (L.Name.isEmpty())
        return;
    txt_Language->setText(L.Name);
    // The team defaults to the language name only when it is empty. The code is always replaced,
    // and the rule only when the entry has one.
    if (txt_Lang_Team->text().trimmed().isEmpty())
        txt_Lang_Team->setText(L.Name);
    txt_Lang_Code->setText(Code);
    if (!L.Plural.trimmed().isEmpty())
        txt_Plural_Form->setPlainText(L.Plural);
}

void Tfrm_Options::bt_Brows_LangsClick() { Choose_Language(false); }
void Tfrm_Options::bt_Brows_PluralsClick() { Choose_Language(true); }

bool Tfrm_Options::Save_Options()
{
    TOptions &O = Options;
    // Copied from the record first, so translator fields this dialog does not show keep their
    // values.
    uOptions::TTranslator T = O.Translator;
    T.Name = txt_Translator_Name->text();
    T.Email = txt_Translator_Email->text();
    T.Language_Team = txt_Lang_Team->text();
    T.Language_Team_Address = txt_Lang_Team_Address->text();
    T.Language = txt_Language->text();
    T.Language_Code = txt_Lang_Code->text();
    T.Plural_Form = txt_Plural_Form->toPlainText();
    O.Translator = T;
    O.Developer_Email = txt_Developer_Email->text();

    TGridOption G = O.Grid;
    G.Reference = chk_Reference->isChecked();
    G.Context = chk_Context->isChecked();
    G.Line_Number = chk_Line_Number->isChecked();
    G.Text_Length = chk_Text_Length->isChecked();
    G.Domain = chk_Domain->isChecked();
    G.Alternate_Language = chk_Alternate_Language->isChecked();
    G.Auto_Row_Height = chk_Auto_Row_Height->isChecked();
    // Compared before the fonts are written, so Grid_Changed tracks the column and row-height
    // flags, and a font change alone does not rebuild the grid.
    const bool Grid_Changed = G != O.Grid;
    O.Grid = G;

    // The font records are rebuilt from each frame's current face, script and size.
    auto Font_Of = [](const Tfram_Font *F) { return TFontOption{F->FontName(), F->CharsetName(), F->FontSize()}; };
    O.Grid.Font = Font_Of(fram_Grid_Font);
    O.Source_Font = Font_Of(Fram_MsgId_Font);
    O.Translation_Font = Font_Of(Fram_MsgStr_Font);

    O.Verify_On_Open = chk_Verify_On_Open->isChecked();
    O.Skip_Large_Verify = chk_Skip_Verify_Larg_Files->isChecked();
    O.Text_Formatting_Check = chk_Validate_Format->isChecked();
    O.Show_Error_Message = chk_Show_Warning_On_Translation_Error->isChecked();
    O.Tags_Check = chk_Validate_Tags->isChecked();
    O.Punctuations_Check = chk_Validate_Punctuations->isChecked();
    O.Double_Space_Check = chk_Validate_DoublSpace->isChecked();
    O.Translation_Length_Check = chk_Validate_Length->isChecked();
    O.Numbers_Check = chk_Validate_Numbers->isChecked();
    O.Create_Mo_On_Save = chk_Create_Mo_File->isChecked();

    // With a catalog open, the formatting choice applies at once: all translations are checked
    // again, or the existing warnings are dropped.
    if (Po_List) {
        if (O.Text_Formatting_Check)
            Check_All_Translations(Po_List.get());
        else
            Po_List->Check_Warnings.clear();
    }

    O.Editor.Path = txt_Editor_Path->text();
    O.Editor.Parameters = txt_Editor_Params->text();
    O.TM.Active_TM.Path = Stored_TM_Path(txt_Active_TM->text());
    O.TM.Active_TM.Load_On_Start = chk_Load_On_Start->isChecked();
    // The name is left empty when nothing is selected.
    O.Default_Keyboard_Language = cmb_Keyboard->currentIndex() >= 0 ? cmb_Keyboard->currentText() : QString();
    // The interface language shown in the list, chosen from it or stepped to by keys.
    const int Chosen_Language = lst_Languages->currentIndex();
    // An out-of-range index, such as -1 when no languages were found, keeps the stored language
    // and file.
    if (Chosen_Language >= 0 && Chosen_Language < Local_Languages.size()) {
        O.UI_Language = Local_Languages.at(Chosen_Language).Language;
        O.Language_File = Local_Languages.at(Chosen_Language).File_Name;
    }

    // Written holds the result of writing the options. It is returned last, and only if the
    // association succeeded.
    const bool Written = ::Save_Options(O);
    // The interface is switched only when the chosen language differs from the loaded one. This
    // dialog is then localized again, and the main window's Localize_Open_Forms runs.
    if (O.UI_Language != Localization.Target_Language.Target_Lang) {
        Apply_Localization(O.Language_File);
        Localize();
        Main_Window().Localize_Open_Forms();
    }

    if (Grid_Changed && Main_Window().Exists()) {
        // The current entry is kept across the rebuild; an index of 0 or less is not restored.
        const qint64 Keep = Current_Index;
        Main_Window().Build_Grid_Columns();
        Main_Window().Setup_Main_Grid();
        Main_Window().Apply_View_Filter();
        if (Keep > 0)
            Main_Window().Goto_Entry(Keep);
    }
    // While the main window exists, the three fonts are applied on each save, changed or not.
    if (Main_Window().Exists()) {
        Main_Window().Apply_Grid_Font(fram_Grid_Font->Font);
        Main_Window().Apply_MsgId_Font(Fram_MsgId_Font->Font);
        Main_Window().Apply_MsgStr_Font(Fram_MsgStr_Font->Font);
    }

    // The options are saved whatever becomes of the association.
    QString Error;
    if (!Apply_File_Association(&Error)) {
        Show_Error(Local_Text_Fmt(QStringLiteral("The file association could not be changed.|%*"), {Error}));
        // The rows are read again from the system, so they show what the failed attempt left.
        // False is returned even though the options were written.
        Read_Associations();
        return false;
    }
    Read_Associations();
    // After a successful association, the rows show the system's new state.
    return Written;
}

void Tfrm_Options::bt_OkClick()
{
    // The return value is ignored, so the dialog closes even after a failure; an association error
    // was already shown by Save_Options.
    Save_Options();
    accept();
}

// Apply saves the same way and keeps the dialog open.
void Tfrm_Options::bt_ApplyClick() { Save_Options(); }

void Tfrm_Options::bt_CancelClick() { reject(); }

void Tfrm_Options::lst_LanguagesCloseUp(int Index)
{
    // Everything in the dialog is saved, not only the language, so pending edits on other pages
    // are written too.
    if (Index >= 0 && Index < Local_Languages.size())
        Save_Options();
}

// ---- File association ----

QLineEdit *Tfrm_Options::Prog_Text(int Type) const
{
    // Type 0 is pot, 1 is po, and any other value is the mo row; the helpers below share this
    // mapping.
    return Type == 0 ? txt_Prog_Pot : Type == 1 ? txt_Prog_Po : txt_Prog_Mo;
}
QCheckBox *Tfrm_Options::Prog_Box(int Type) const { return Type == 0 ? chk_Pot : Type == 1 ? chk_Po : chk_Mo; }
QLabel *Tfrm_Options::Prog_Image(int Type) const { return Type == 0 ? img_Pot : Type == 1 ? img_Po : img_Mo; }
QPushButton *Tfrm_Options::Prog_Change(int Type) const
{
    return Type == 0 ? lbl_Change_Pot : Type == 1 ? lbl_Change_Po : lbl_Change_Mo;
}

void Tfrm_Options::Read_Associations()
{
    // Each row's text is the system's current command for that extension.
    for (int Type = 0; Type < 3; ++Type)
        Prog_Text(Type)->setText(uRegister::Get_Associated_Command(uRegister::File_Types().at(Type).Ext));
    Refresh_Association_View();
}

void Tfrm_Options::Refresh_Association_View()
{
    // Set while the rows are rewritten, so Association_Click returns at once if it is called
    // during the refresh.
    Loading_Association = true;
    for (int Type = 0; Type < 3; ++Type) {
        const QString Text = Prog_Text(Type)->text();
        // A row counts as the program's own when its text is Desktop_Id or the program's name. Its
        // box is then checked and disabled, and its mark and Change button are shown. Any other
        // row has an enabled, unchecked box and no Change button.
        const bool Own = Text == uRegister::Desktop_Id || Text == QLatin1String("Tarnelo");
        Prog_Image(Type)->setVisible(Own);
        Prog_Box(Type)->setChecked(Own);
        Prog_Box(Type)->setEnabled(!Own);
        Prog_Change(Type)->setVisible(Own);
    }
    Loading_Association = false;
}

void Tfrm_Options::Association_Click(int Type)
{
    if (Loading_Association)
        return;
    // Checking a box puts the program's name in the text, so the refresh finds the row owned and
    // disables the box. From then on only Change can alter the row, and nothing reaches the system
    // until OK or Apply.
    const bool On = Prog_Box(Type)->isChecked();
    Prog_Image(Type)->setVisible(On);
    Prog_Text(Type)->setText(On ? QStringLiteral("Tarnelo")
                                : uRegister::Get_Associated_Command(uRegister::File_Types().at(Type).Ext));
    Refresh_Association_View();
}

void Tfrm_Options::Change_Click(int Type)
{
    const QString Ext = uRegister::File_Types().at(Type).Ext;
    // The system's current command is the one ticked in the menu.
    const QString Current = uRegister::Get_Associated_Command(Ext);
    pop_Progs->clear();
    QStringList Programs;
    uRegister::Get_Open_With_Commands(Ext, Programs);
    // Giving the type back to no program at all is a choice too.
    Programs.append(QString());
    for (const QString &Program : std::as_const(Programs)) {
        // The empty entry is shown as "(No program)".
        QAction *A = pop_Progs->addAction(Program.isEmpty() ? Local_Text(QStringLiteral("(No program)")) : Program);
        A->setCheckable(true);
        A->setChecked(Program == Current);
        // Program is copied into each action's lambda, one action per candidate.
        connect(A, &QAction::triggered, this, [this, Type, Program] { Program_Chosen(Type, Program); });
    }
    // The menu opens just below the row's Change button.
    pop_Progs->popup(Prog_Change(Type)->mapToGlobal(QPoint(0, Prog_Change(Type)->height())));
}

void Tfrm_Options::Program_Chosen(int Type, const QString &Program)
{
    // Only the row's text changes here. The refresh checks the box if the chosen program is the
    // program's own, and Apply_File_Association changes the system later.
    Prog_Text(Type)->setText(Program);
    Refresh_Association_View();
}

bool Tfrm_Options::Apply_File_Association(QString *Error)
{
    bool Changed = false;
    for (int Type = 0; Type < 3; ++Type) {
        const uRegister::TFile_Type &T = uRegister::File_Types().at(Type);
        const QString Text = Prog_Text(Type)->text();
        // A row whose text still equals the system's command is skipped.
        if (Text == uRegister::Get_Associated_Command(T.Ext))
            continue;
        // A checked box registers the running executable with the icon file that Save_File_Icons
        // writes. An unchecked box unregisters, passing the row's text and extension.
        const bool Ok =
            Prog_Box(Type)->isChecked()
                ? uRegister::Register_File_Type(T.Ext, QCoreApplication::applicationFilePath(),
                                                Foundation::Get_App_Path() + QStringLiteral("icons/tarnelo.svg"), Error)
                : uRegister::Unregister_File_Type(Text, T.Ext, Error);
        // The first failure returns at once: types handled before it stay changed, and no change
        // notice is sent.
        if (!Ok)
            return false;
        Changed = true;
    }
    // A single notice is sent after the loop, and only when something changed.
    if (Changed)
        uRegister::Notify_Association_Changed();
    return true;
}

void Tfrm_Options::Save_File_Icons()
{
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("icons/");
    // Without the icons folder, nothing is written.
    if (!QDir().mkpath(Folder))
        return;
    for (const uRegister::TFile_Type &T : uRegister::File_Types()) {
        const QString Name = Folder + T.Icon;
        // Existing icon files are left as they are, so only missing ones are written.
        if (QFile::exists(Name))
            continue;
        // A failure leaves the program running without the icon: nothing to tell the user.
        uCommon::Write_File(Name, uWrite_Door::TKind::Other,
                            uCommon::TBase::Unread(uCommon::TBase::TUnread::Program_Resource),
                            Catalog_Type_Icon(T.Icon));
    }
    // The program's own icon, which the desktop entry of the file association names.
    const QString Program_Icon = Folder + QStringLiteral("tarnelo.svg");
    // The program icon is written from the main window's Program_Icon_Svg when it is missing; it
    // is the icon path passed to Register_File_Type above.
    if (!QFile::exists(Program_Icon))
        uCommon::Write_File(Program_Icon, uWrite_Door::TKind::Other,
                            uCommon::TBase::Unread(uCommon::TBase::TUnread::Program_Resource),
                            Main_Window().Program_Icon_Svg());
}
