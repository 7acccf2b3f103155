// The xgettext command manager window: every control edits the settings, and every edit rebuilds
// the command shown on the build page, so the box always holds what a run would do.
#include "production/frm_gettext_manager.h"
#include "foundation/ui/form_utils.h"

#include "catalog/document_text.h"
#include "catalog/po_writer.h"
#include "controls/clipboard_seam.h"
#include "controls/page_button.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/launcher.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/editor_launch.h"
#include "foundation/ui/desktop.h"
#include "foundation/ui/file_dialog.h"
#include "workspace/main_window_services.h"
#include "workspace/window_instances.h"
#include "production/frm_extension_select.h"
#include "production/frm_keywords_select.h"
#include "production/parser_files.h"
#include "workspace/write_door.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// One function-local hook is shared by every manager. While it is empty, Browse_Folder uses the
// real folder dialog. When it is set, the hook gets the caption and the start folder and returns
// the chosen folder, or an empty string for none.
TFolder_Dialog_Hook &Folder_Hook()
{
    static TFolder_Dialog_Hook Hook;
    return Hook;
}

// The busy cursor for one scope, whatever path leaves it.

constexpr int Included_Role = Qt::UserRole + 1;
// The same colour marks an excluded entry in the delegate's drawing and in the item's foreground
// that Set_Entries sets.
const QColor Excluded_Colour(128, 128, 255);

// Open_Command and Save_Command start their dialogs in this folder under the application path.
// Save_Command and Set as default create it first with mkpath.
QString User_Folder() { return Foundation::Get_App_Path() + QStringLiteral("user/"); }

// One entry of the source files list: an excluded entry wholly in its colour; an included one with
// its folder part in black and its file name in dark grey over a light shadow.
class TSource_Entry_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The background is chosen in this order: selected, then hovered, then white. Hover only shows
    // because the list has mouse tracking turned on.
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        const QRect R = Option.rect;
        Painter->save();
        const bool Selected = Option.state.testFlag(QStyle::State_Selected);
        const QColor Back = Selected                                         ? QColor(203, 232, 246)
                            : Option.state.testFlag(QStyle::State_MouseOver) ? QColor(229, 243, 251)
                                                                             : QColor(Qt::white);
        Painter->fillRect(R, Back);
        if (Selected) {
            Painter->setPen(QColor(38, 160, 218));
            // Shrinking the rectangle by one pixel on the right and bottom keeps the selection
            // frame's far edges inside the item's area.
            Painter->drawRect(R.adjusted(0, 0, -1, -1));
        }
        Painter->setFont(Option.font);
        const QString Text = Index.data(Qt::DisplayRole).toString();
        // The text is inset 3 pixels on each side and 1 pixel at the top.
        const QRect T = R.adjusted(3, 1, -3, 0);
        const int Flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        // Set_Entries stores the Included flag under this role. An item without the role reads
        // false and is drawn as excluded.
        if (!Index.data(Included_Role).toBool()) {
            Painter->setPen(Excluded_Colour);
            Painter->drawText(T, Flags, Text);
        } else {
            // The cut falls just after the last slash. For example, "src/ui/main.cpp" gives Cut 7,
            // Folder "src/ui/" and Name "main.cpp". With no slash, lastIndexOf gives -1, so Cut is
            // 0, Folder is empty and the whole text is the name.
            const qsizetype Cut = Text.lastIndexOf(u'/') + 1;
            const QString Folder = Text.left(Cut), Name = Text.mid(Cut);
            Painter->setPen(Qt::black);
            Painter->drawText(T, Flags, Folder);
            // The name starts 2 pixels after the folder's drawn width. With no folder part the gap
            // is 0, so the name starts at the left inset.
            const int Gap = Folder.isEmpty() ? 0 : Option.fontMetrics.horizontalAdvance(Folder) + 2;
            const QRect N = T.adjusted(Gap, 0, 0, 0);
            Painter->setPen(QColor(191, 191, 255));
            // The light shadow is drawn first, one pixel right and down, and the dark name is then
            // drawn over it.
            Painter->drawText(N.translated(1, 1), Flags, Name);
            Painter->setPen(QColor(40, 40, 40));
            Painter->drawText(N, Flags, Name);
        }
        // Restoring undoes the pen and font changes, so the next item starts from the painter
        // state it was given.
        Painter->restore();
    }
};

// "1 file", "10 files": each English form is its own source, and a localization gives its own forms.
QString File_Count_Text(qsizetype Count)
{
    // A count of exactly 1 takes the singular text. Every other count, 0 included, takes the
    // plural form for that count. The count is capped at 2^30 before the int conversion, so a huge
    // qsizetype cannot overflow the plural lookup. For example, 10 gives "10 files" in English.
    const QString Unit = Count == 1 ? Local_Text(QStringLiteral("file"))
                                    : Local_Text_Plural(QStringLiteral("files"), int(qMin<qsizetype>(Count, 1 << 30)));
    return QString::number(Count) + u' ' + Unit;
}

// The filter is read by TFile_Dialog as caption and pattern pairs split by bars. Both opening and
// saving a command use it.
const QString Parser_Filter = QStringLiteral("Parser command file (*.parser)|*.parser|All Files (*.*)|*.*");
}

TFolder_Dialog_Hook Set_Folder_Dialog_Hook(TFolder_Dialog_Hook Hook)
{
    // std::exchange puts in the new hook and hands back the one it replaced, so a caller can
    // restore it later.
    return std::exchange(Folder_Hook(), std::move(Hook));
}

// Qt::Window makes the manager a top-level window even when it has an owner.
Tfrm_GetText_Manager::Tfrm_GetText_Manager(QWidget *Owner) : QWidget(Owner, Qt::Window)
{
    setObjectName(QStringLiteral("frm_GetText_Manager"));
    setAcceptDrops(true);
    resize(900, 620);
    // The settings take their defaults before any control is built or connected. The controls'
    // handlers later write user edits onto these values.
    Init_GetText_Defaults(Settings);

    auto *Main = new QHBoxLayout(this);
    auto *Buttons_Host = new QWidget(this);
    Buttons_Host->setObjectName(QStringLiteral("pnl_Buttons_Host"));
    auto *Buttons = new QVBoxLayout(Buttons_Host);
    // The helper makes a checkable, auto-exclusive side button in the buttons host. Page selects
    // between a TPage_Button and a plain button. A positive Number puts a small grey step label
    // inside the button.
    const auto Side = [&](const char *Name, int Number = 0, bool Page = true) {
        QPushButton *B = Page ? new TPage_Button(Buttons_Host) : new QPushButton(Buttons_Host);
        B->setObjectName(QString::fromLatin1(Name));
        B->setCheckable(true);
        // Auto-exclusive checkable buttons that share the buttons host behave like radios, so at
        // most one of them shows checked at a time.
        B->setAutoExclusive(true);
        B->setMinimumWidth(140);
        B->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px; color: rgb(0,0,128); }"
                                        "QPushButton:checked { background: rgb(217,217,255); }"
                                        "QPushButton:hover { background: rgb(187,187,255); }"));
        // The window filters the button's key presses, so Return or Enter on a focused button
        // selects its page, or asks to close for Close.
        B->installEventFilter(this);
        Buttons->addWidget(B);
        if (Number > 0) {
            // The step's small number stands in the blanks that open the caption, at its start edge.
            auto *Step = new QHBoxLayout(B);
            Step->setContentsMargins(6, 0, 0, 0);
            auto *Label = new QLabel(QString::number(Number), B);
            Label->setObjectName(QStringLiteral("lbl_Step_") + QString::number(Number));
            QFont Small = Label->font();
            // The step number is drawn at three quarters of the button's font size.
            Small.setPointSizeF(Small.pointSizeF() * 0.75);
            Label->setFont(Small);
            Label->setStyleSheet(QStringLiteral("color: rgb(128,128,128); background: transparent;"));
            // The label lets mouse events through, so a click on the number still presses the
            // button under it.
            Label->setAttribute(Qt::WA_TransparentForMouseEvents);
            Step->addWidget(Label);
            Step->addStretch(1);
        }
        return B;
    };
    bt_Source = Side("bt_Source", 1);
    bt_Parser = Side("bt_Parser", 2);
    bt_Build = Side("bt_Build", 3);
    bt_Options = Side("bt_Options");
    bt_Help = Side("bt_Help");
    Buttons->addStretch(1);
    // Page is false here, so Close is a plain QPushButton and not a page button.
    bt_Close = Side("bt_Close", 0, false);
    bt_Close->setCheckable(false);
    // No page: its focus must not hand Tab to every page button.
    bt_Close->setAutoExclusive(false);
    Main->addWidget(Buttons_Host);

    pnl_Host = new QStackedWidget(this);
    pnl_Host->setObjectName(QStringLiteral("pnl_Host"));
    Main->addWidget(pnl_Host, 1);
    pnl_Source_Host = new QWidget(pnl_Host);
    pnl_Parser_Host = new QWidget(pnl_Host);
    pnl_Option_Host = new QWidget(pnl_Host);
    pnl_Build_Host = new QWidget(pnl_Host);
    pnl_Help_Host = new QWidget(pnl_Host);
    // The stack order differs from the button order. Select_Page finds a page through its own
    // table, never by index, so the two orders need not match.
    for (QWidget *Page : {pnl_Source_Host, pnl_Parser_Host, pnl_Option_Host, pnl_Build_Host, pnl_Help_Host})
        pnl_Host->addWidget(Page);

    // The pages are built before Wire_Settings, the buddies and Localize, because all three use
    // the widgets these builders create.
    Build_Source_Page();
    Build_Parser_Page();
    Build_Options_Page();
    Build_Build_Page();
    auto *Help_Layout = new QVBoxLayout(pnl_Help_Host);
    rtf_Help = new QTextEdit(pnl_Help_Host);
    rtf_Help->setReadOnly(true);
    Help_Layout->addWidget(rtf_Help);

    // Pages switch on pressed, not clicked, so the page changes as soon as the mouse goes down.
    for (QPushButton *B : {bt_Source, bt_Parser, bt_Build, bt_Options, bt_Help})
        connect(B, &QPushButton::pressed, this, [this, B] { Select_Page(B); });
    connect(bt_Close, &QPushButton::clicked, this, [this] { Ask_Close(); });

    Wire_Settings();
    // The runner calls this with a text describing a problem and goes on only when the user
    // answers Yes.
    Runner.Ask_Run_Anyway = [](const QString &Problem) {
        return Warn_Yes_No_Bidi(Problem + QStringLiteral("\n\n") + Local_Text(QStringLiteral("Run anyway?")),
                                Local_Text(QStringLiteral("Warning")), Localization.Is_Rtl) == uMsgBox::IDYES;
    };
    // Output from a running command is appended to the output box as it arrives.
    connect(&Runner, &TGetText_Runner::Output, this, &Tfrm_GetText_Manager::Append_Output);
    // Run and Cancel are always enabled opposite each other: only one can be pressed at a time.
    connect(&Runner, &TGetText_Runner::Running_Changed, this, [this](bool Running) {
        bt_Command_Run->setEnabled(!Running);
        bt_Cancel_Run->setEnabled(Running);
    });
    // Each field is named by the label beside it.
    lbl_Source_Input_Folder->setBuddy(txt_Base_Folder);
    lbl_File_Extensions->setBuddy(txt_Extension);
    lbl_Files_From_File_List->setBuddy(txt_List_FileName);
    lbl_Parser->setBuddy(cmb_Parsers);
    lbl_Source_Language->setBuddy(cmb_Language);
    lbl_Source_Encoding->setBuddy(txt_Source_Encoding);
    lbl_Copyright_Holder->setBuddy(txt_Copyright_Holder);
    lbl_Package_Name->setBuddy(txt_Package_Name);
    lbl_Package_Version->setBuddy(txt_Package_Version);
    lbl_Bugs_Address->setBuddy(txt_Bugs_Address);
    lbl_Keywords->setBuddy(txt_Keywords);
    lbl_Flags->setBuddy(txt_Flags);
    lbl_Output_file->setBuddy(txt_Output);
    lbl_Parser_command->setBuddy(txt_Command);
    lbl_ParserCommand_Output->setBuddy(txtOutput);
    // Tab goes from the page buttons through the shown page to Close.
    uCommon::Tab_Last(this, {bt_Close});
    // Localize runs last because it ends with Update_Command, and that fills the command box for
    // the first time once every control exists.
    Localize();
}

void Tfrm_GetText_Manager::Build_Source_Page()
{
    auto *Grid = new QGridLayout(pnl_Source_Host);
    lbl_Source_Input_Folder = new QLabel(pnl_Source_Host);
    txt_Base_Folder = new QLineEdit(pnl_Source_Host);
    bt_Add_Base_Folder = new QPushButton(pnl_Source_Host);
    bt_Refresh = new QPushButton(pnl_Source_Host);
    // Refresh stays disabled until the base folder box holds non-blank text. The base folder's
    // handler below turns it on.
    bt_Refresh->setEnabled(false);
    lbl_File_Extensions = new QLabel(pnl_Source_Host);
    txt_Extension = new QLineEdit(pnl_Source_Host);
    bt_Select_Extension = new QPushButton(QStringLiteral("..."), pnl_Source_Host);
    lbl_FilesTo_Scan = new QLabel(pnl_Source_Host);
    lbl_File_Count = new QLabel(pnl_Source_Host);
    lst_Files_Included = new QListWidget(pnl_Source_Host);
    lst_Files_Included->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Dragging inside the list reorders the entries. The model's rowsMoved signal, connected
    // below, brings the settings and the command up to date.
    lst_Files_Included->setDragDropMode(QAbstractItemView::InternalMove);
    lst_Files_Included->setContextMenuPolicy(Qt::CustomContextMenu);
    // Uniform item sizes spare the list measuring every row of a long file list.
    lst_Files_Included->setUniformItemSizes(true);
    // Without mouse tracking the delegate would never get the mouse-over state it uses for its
    // hover colour.
    lst_Files_Included->setMouseTracking(true);
    lst_Files_Included->setItemDelegate(new TSource_Entry_Delegate(lst_Files_Included));
    // The filter gives the list Shift+Delete for removing entries and Ctrl+Up and Ctrl+Down for
    // moving the current entry.
    lst_Files_Included->installEventFilter(this);
    lbl_Menu_Guide = new QLabel(pnl_Source_Host);
    // A right click on the guide label opens the same file menu as a right click on the list.
    lbl_Menu_Guide->setContextMenuPolicy(Qt::CustomContextMenu);
    bt_Move_Up = new QPushButton(QStringLiteral("\u25B2"), pnl_Source_Host);
    bt_Move_Down = new QPushButton(QStringLiteral("\u25BC"), pnl_Source_Host);
    // A flat button serves as the font switch. Its click swaps the list between a fixed and a
    // proportional font.
    lbl_Font = new QPushButton(pnl_Source_Host);
    lbl_Font->setFlat(true);
    lbl_Files_From_File_List = new QLabel(pnl_Source_Host);
    txt_List_FileName = new QLineEdit(pnl_Source_Host);
    bt_Brows_File_List = new QPushButton(pnl_Source_Host);

    Grid->addWidget(lbl_Source_Input_Folder, 0, 0);
    Grid->addWidget(txt_Base_Folder, 0, 1);
    Grid->addWidget(bt_Add_Base_Folder, 0, 2);
    Grid->addWidget(bt_Refresh, 0, 3);
    Grid->addWidget(lbl_File_Extensions, 1, 0);
    Grid->addWidget(txt_Extension, 1, 1);
    Grid->addWidget(bt_Select_Extension, 1, 2);
    Grid->addWidget(lbl_FilesTo_Scan, 2, 0);
    Grid->addWidget(lbl_File_Count, 2, 1);
    Grid->addWidget(lbl_Font, 2, 3);
    // The list spans the first three columns, and the move buttons stand in the fourth column
    // beside it.
    Grid->addWidget(lst_Files_Included, 3, 0, 1, 3);
    auto *Moves = new QVBoxLayout;
    Moves->addWidget(bt_Move_Up);
    Moves->addWidget(bt_Move_Down);
    Moves->addStretch(1);
    Grid->addLayout(Moves, 3, 3);
    Grid->addWidget(lbl_Menu_Guide, 4, 0, 1, 4);
    Grid->addWidget(lbl_Files_From_File_List, 5, 0);
    Grid->addWidget(txt_List_FileName, 5, 1);
    Grid->addWidget(bt_Brows_File_List, 5, 2);
    Grid->setRowStretch(3, 1);
    Grid->setColumnStretch(1, 1);

    // The menus and actions are created with no text, and Localize gives them their captions. Each
    // action calls the marking method for its mode and its scope.
    mnu_Files = new QMenu(this);
    mnu_Exclude = mnu_Files->addMenu(QString());
    mnu_Exclude_Files = mnu_Exclude->addAction(QString(), this, [this] { Mark_Selected(TMark_Mode::Exclude); });
    mnu_Exclude_Folder = mnu_Exclude->addAction(QString(), this, [this] { Mark_By_Folder(TMark_Mode::Exclude); });
    mnu_Exclude_Extension = mnu_Exclude->addAction(QString(), this, [this] { Mark_By_Extension(TMark_Mode::Exclude); });
    mnu_Include = mnu_Files->addMenu(QString());
    mnu_Include_Files = mnu_Include->addAction(QString(), this, [this] { Mark_Selected(TMark_Mode::Include); });
    mnu_Include_Folder = mnu_Include->addAction(QString(), this, [this] { Mark_By_Folder(TMark_Mode::Include); });
    mnu_Include_Extension = mnu_Include->addAction(QString(), this, [this] { Mark_By_Extension(TMark_Mode::Include); });
    mnu_Remove = mnu_Files->addMenu(QString());
    mnu_Remove_Files = mnu_Remove->addAction(QString(), this, [this] { Mark_Selected(TMark_Mode::Remove); });
    mnu_Remove_Folder = mnu_Remove->addAction(QString(), this, [this] { Mark_By_Folder(TMark_Mode::Remove); });
    mnu_Remove_Extension = mnu_Remove->addAction(QString(), this, [this] { Mark_By_Extension(TMark_Mode::Remove); });
    mnu_Files->addSeparator();
    mnu_Select_All = mnu_Files->addAction(QString(), this, [this] {
        // With fewer than two rows selected the action selects all rows, otherwise it clears the
        // selection. For example, one selected row leads to all rows being selected. The scroll
        // position is saved before and restored after, because changing the selection can scroll
        // the list.
        const int Scroll = lst_Files_Included->verticalScrollBar()->value();
        if (lst_Files_Included->selectedItems().size() < 2)
            lst_Files_Included->selectAll();
        else
            lst_Files_Included->clearSelection();
        lst_Files_Included->verticalScrollBar()->setValue(Scroll);
    });
    mnu_Open_External = mnu_Files->addAction(QString(), this, [this] {
        const QString Path = Selected_File_Path();
        if (QFileInfo(Path).isFile())
            Open_In_External_Editor(Path, 1);
    });
    mnu_Locate = mnu_Files->addAction(QString(), this, [this] {
        const QString Path = Selected_File_Path();
        if (QFileInfo(Path).isFile())
            uDesktop::Show_In_Folder(QFileInfo(Path).absoluteFilePath());
    });
    mnu_Files->addSeparator();
    mnu_Copy_List = mnu_Files->addAction(QString(), this, [this] {
        QString Text;
        // Only included entries are copied, each followed by a newline.
        for (const QString &File : Included_Files_Of(Entries()))
            Text += File + u'\n';
        Controls::Set_Clipboard_Text(Text);
    });
    mnu_Save_List = mnu_Files->addAction(QString(), this, [this] { Save_File_List(); });

    connect(lst_Files_Included, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &P) { Show_File_Menu(lst_Files_Included->viewport()->mapToGlobal(P)); });
    connect(lbl_Menu_Guide, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &P) { Show_File_Menu(lbl_Menu_Guide->mapToGlobal(P)); });
    // This catches reorders made by dragging. Move_Up and Move_Down call Entries_Changed
    // themselves.
    connect(lst_Files_Included->model(), &QAbstractItemModel::rowsMoved, this, [this] { Entries_Changed(); });
    connect(bt_Move_Up, &QPushButton::clicked, this, &Tfrm_GetText_Manager::Move_Up);
    connect(bt_Move_Down, &QPushButton::clicked, this, &Tfrm_GetText_Manager::Move_Down);
    connect(lbl_Font, &QPushButton::clicked, this, [this] {
        // The switch button always shows the font that its next click will give the list.
        Courier = !Courier;
        lst_Files_Included->setFont(Courier ? QFont(QStringLiteral("Courier New"), 10)
                                            : QFont(QStringLiteral("Tahoma"), 9));
        lbl_Font->setFont(Courier ? QFont(QStringLiteral("Tahoma"), 9) : QFont(QStringLiteral("Courier New"), 10));
    });

    // The whole folder list in the settings is replaced by the one box text, even a blank one.
    // Refresh follows whether that text is blank.
    connect(txt_Base_Folder, &QLineEdit::textChanged, this, [this](const QString &Text) {
        Settings.Directories.Files = {Text};
        bt_Refresh->setEnabled(uCommon::Not_Blank(Text));
        Update_Command();
    });
    connect(txt_Extension, &QLineEdit::textChanged, this,
            [this](const QString &Text) { Set_Extensions(Settings, Text); });
    // Pressing Return in the extension box rescans the base folder with the new extensions.
    connect(txt_Extension, &QLineEdit::returnPressed, this, [this] { Scan_Folder(txt_Base_Folder->text()); });
    connect(bt_Refresh, &QPushButton::clicked, this, [this] { Scan_Folder(txt_Base_Folder->text()); });
    connect(bt_Add_Base_Folder, &QPushButton::clicked, this, [this] { Browse_Folder(); });
    connect(bt_Select_Extension, &QPushButton::clicked, this, [this] { Select_Extensions(); });
    connect(txt_List_FileName, &QLineEdit::textChanged, this, [this](const QString &Text) {
        Settings.FilesFrom.FileName = Text;
        Update_Command();
    });
    connect(bt_Brows_File_List, &QPushButton::clicked, this, [this] {
        // The chosen text file's name goes into the box. That box's handler then stores it in the
        // settings and rebuilds the command.
        TFile_Dialog Dialog(TFile_Dialog::Open, QStringLiteral(".txt"),
                            QStringLiteral("Text files (*.txt)|*.txt|All Files (*.*)|*.*"));
        if (Dialog.Execute(this))
            txt_List_FileName->setText(Dialog.FileName);
    });
}

void Tfrm_GetText_Manager::Build_Parser_Page()
{
    auto *Grid = new QGridLayout(pnl_Parser_Host);
    lbl_Parser = new QLabel(pnl_Parser_Host);
    cmb_Parsers = new QComboBox(pnl_Parser_Host);
    // The parser combo can be edited, so any program name can be typed. editTextChanged writes it
    // to AppName.
    cmb_Parsers->setEditable(true);
    lbl_Source_Language = new QLabel(pnl_Parser_Host);
    cmb_Language = new QComboBox(pnl_Parser_Host);
    cmb_Language->setEditable(true);
    cmb_Language->setMaxVisibleItems(16);
    lbl_Source_Encoding = new QLabel(pnl_Parser_Host);
    txt_Source_Encoding = new QLineEdit(pnl_Parser_Host);
    chk_Comment_Tag = new QCheckBox(pnl_Parser_Host);
    // The comment tag box starts with a ready tag. It only counts once its check box is ticked.
    txt_Commente_Tag = new QLineEdit(QStringLiteral("TRANSLATORS:"), pnl_Parser_Host);
    chk_Omit_Header = new QCheckBox(pnl_Parser_Host);
    // The four header boxes live on one panel, so ticking Omit Header can disable them all
    // together.
    pnl_Header = new QWidget(pnl_Parser_Host);
    auto *Header = new QGridLayout(pnl_Header);
    Header->setContentsMargins(0, 0, 0, 0);
    // The helper takes references to the member pointers so it can create and place a label and
    // box pair in one call.
    const auto Header_Box = [&](QLabel *&Label, QLineEdit *&Box, int Row) {
        Label = new QLabel(pnl_Header);
        Box = new QLineEdit(pnl_Header);
        Header->addWidget(Label, Row, 0);
        Header->addWidget(Box, Row, 1);
    };
    Header_Box(lbl_Copyright_Holder, txt_Copyright_Holder, 0);
    Header_Box(lbl_Package_Name, txt_Package_Name, 1);
    Header_Box(lbl_Package_Version, txt_Package_Version, 2);
    Header_Box(lbl_Bugs_Address, txt_Bugs_Address, 3);
    lbl_Keywords = new QLabel(pnl_Parser_Host);
    txt_Keywords = new QPlainTextEdit(pnl_Parser_Host);
    // A list of keywords, one a line, holds no tab: Tab goes on to the next control.
    txt_Keywords->setTabChangesFocus(true);
    bt_Select_Keyword = new QPushButton(pnl_Parser_Host);

    Grid->addWidget(lbl_Parser, 0, 0);
    Grid->addWidget(cmb_Parsers, 0, 1);
    Grid->addWidget(lbl_Source_Language, 1, 0);
    Grid->addWidget(cmb_Language, 1, 1);
    Grid->addWidget(lbl_Source_Encoding, 2, 0);
    Grid->addWidget(txt_Source_Encoding, 2, 1);
    Grid->addWidget(chk_Comment_Tag, 3, 0);
    Grid->addWidget(txt_Commente_Tag, 3, 1);
    Grid->addWidget(chk_Omit_Header, 4, 0, 1, 2);
    Grid->addWidget(pnl_Header, 5, 0, 1, 2);
    Grid->addWidget(lbl_Keywords, 6, 0);
    // The keyword picker button sits at the right end of the Keywords label's row, above the
    // keyword list.
    Grid->addWidget(bt_Select_Keyword, 6, 1, Qt::AlignRight);
    Grid->addWidget(txt_Keywords, 7, 0, 1, 2);
    Grid->setRowStretch(7, 1);
    Grid->setColumnStretch(1, 1);
}

void Tfrm_GetText_Manager::Build_Options_Page()
{
    auto *Grid = new QGridLayout(pnl_Option_Host);
    const auto Check = [&] { return new QCheckBox(pnl_Option_Host); };
    chk_Join_Existing = Check();
    chk_Extract_All = Check();
    chk_No_Location = Check();
    chk_No_Wrap = Check();
    chk_Set_Page_Width = Check();
    txt_Page_Width = new QLineEdit(pnl_Option_Host);
    // The validator lets only digits into the width box, and it allows the box to be empty.
    // Width_From_Box also treats a value under 1 as no width.
    txt_Page_Width->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txt_Page_Width));
    // The width box is enabled only while Set page width is ticked and Do not wrap lines is not.
    txt_Page_Width->setEnabled(false);
    chk_Indented = Check();
    chk_Strict_Uniforum = Check();
    // The box is hidden but still connected, so a loaded Strict setting still shows in it and
    // still reaches the command.
    chk_Strict_Uniforum->hide();
    lbl_Flags = new QLabel(pnl_Option_Host);
    txt_Flags = new QPlainTextEdit(pnl_Option_Host);
    // As the list of keywords, the list of flags holds no tab.
    txt_Flags->setTabChangesFocus(true);

    grp_Output_File_Type = new QGroupBox(pnl_Option_Host);
    auto *Output_Type = new QVBoxLayout(grp_Output_File_Type);
    rb_Default_Output = new QRadioButton(grp_Output_File_Type);
    // Each radio group starts with its default checked, so every group has exactly one choice from
    // the start.
    rb_Default_Output->setChecked(true);
    chk_Force_Po_Output = new QCheckBox(grp_Output_File_Type);
    rb_Properties_Output = new QRadioButton(grp_Output_File_Type);
    rb_Strings_Output = new QRadioButton(grp_Output_File_Type);
    Output_Type->addWidget(rb_Default_Output);
    Output_Type->addWidget(chk_Force_Po_Output);
    Output_Type->addWidget(rb_Properties_Output);
    Output_Type->addWidget(rb_Strings_Output);

    grp_Sorting = new QGroupBox(pnl_Option_Host);
    auto *Sorting = new QVBoxLayout(grp_Sorting);
    rb_Sort_Default = new QRadioButton(grp_Sorting);
    rb_Sort_Default->setChecked(true);
    rb_Sorted_Ouput = new QRadioButton(grp_Sorting);
    rb_Sort_By_File = new QRadioButton(grp_Sorting);
    for (QRadioButton *R : {rb_Sort_Default, rb_Sorted_Ouput, rb_Sort_By_File})
        Sorting->addWidget(R);

    grp_Library = new QGroupBox(pnl_Option_Host);
    auto *Library = new QVBoxLayout(grp_Library);
    rb_Lin_None = new QRadioButton(grp_Library);
    rb_Lin_None->setChecked(true);
    rb_Qt = new QRadioButton(grp_Library);
    rb_KDE = new QRadioButton(grp_Library);
    rb_Boost = new QRadioButton(grp_Library);
    for (QRadioButton *R : {rb_Lin_None, rb_Qt, rb_KDE, rb_Boost})
        Library->addWidget(R);

    chk_Trigraph = Check();
    chk_Debug = Check();
    chk_Escape = Check();
    chk_Prefix = Check();
    txt_Msgstr_Prefix = new QLineEdit(pnl_Option_Host);
    // Each affix box stays disabled until its check box is ticked, as the Affix helper in
    // Wire_Settings sets up.
    txt_Msgstr_Prefix->setEnabled(false);
    chk_Suffix = Check();
    txt_Msgstr_Suffix = new QLineEdit(pnl_Option_Host);
    txt_Msgstr_Suffix->setEnabled(false);

    auto *Left = new QVBoxLayout;
    for (QWidget *W :
         std::initializer_list<QWidget *>{chk_Join_Existing, chk_Extract_All, chk_No_Location, chk_No_Wrap})
        Left->addWidget(W);
    auto *Width = new QHBoxLayout;
    Width->addWidget(chk_Set_Page_Width);
    Width->addWidget(txt_Page_Width);
    Left->addLayout(Width);
    Left->addWidget(chk_Indented);
    Left->addWidget(chk_Strict_Uniforum);
    Left->addWidget(chk_Trigraph);
    Left->addWidget(chk_Debug);
    Left->addWidget(chk_Escape);
    auto *Affixes = new QGridLayout;
    Affixes->addWidget(chk_Prefix, 0, 0);
    Affixes->addWidget(txt_Msgstr_Prefix, 0, 1);
    Affixes->addWidget(chk_Suffix, 1, 0);
    Affixes->addWidget(txt_Msgstr_Suffix, 1, 1);
    Left->addLayout(Affixes);
    Left->addWidget(lbl_Flags);
    Left->addWidget(txt_Flags, 1);
    auto *Right = new QVBoxLayout;
    Right->addWidget(grp_Output_File_Type);
    Right->addWidget(grp_Sorting);
    Right->addWidget(grp_Library);
    Right->addStretch(1);
    Grid->addLayout(Left, 0, 0);
    Grid->addLayout(Right, 0, 1);
}

void Tfrm_GetText_Manager::Build_Build_Page()
{
    auto *Layout = new QVBoxLayout(pnl_Build_Host);
    auto *Output_Row = new QHBoxLayout;
    lbl_Output_file = new QLabel(pnl_Build_Host);
    txt_Output = new QLineEdit(pnl_Build_Host);
    bt_Brows = new QPushButton(pnl_Build_Host);
    Output_Row->addWidget(lbl_Output_file);
    Output_Row->addWidget(txt_Output, 1);
    Output_Row->addWidget(bt_Brows);
    Layout->addLayout(Output_Row);
    lbl_Parser_command = new QLabel(pnl_Build_Host);
    Layout->addWidget(lbl_Parser_command);
    // The command and the run output use the system's fixed-pitch font, so options and columns
    // line up.
    const QFont Fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    txt_Command = new QPlainTextEdit(pnl_Build_Host);
    // A command line holds no tab either.
    txt_Command->setTabChangesFocus(true);
    txt_Command->setFont(Fixed);
    Layout->addWidget(txt_Command, 1);
    auto *Run_Row = new QHBoxLayout;
    bt_Command_Options = new QPushButton(pnl_Build_Host);
    bt_Command_Run = new QPushButton(pnl_Build_Host);
    bt_Cancel_Run = new QPushButton(pnl_Build_Host);
    // Cancel starts disabled. The runner's Running_Changed signal then keeps it the opposite of
    // Run.
    bt_Cancel_Run->setEnabled(false);
    chk_Open_Ouput = new QCheckBox(pnl_Build_Host);
    // By default, a run that succeeds opens its output file.
    chk_Open_Ouput->setChecked(true);
    Run_Row->addWidget(bt_Command_Options);
    Run_Row->addStretch(1);
    Run_Row->addWidget(chk_Open_Ouput);
    Run_Row->addWidget(bt_Command_Run);
    Run_Row->addWidget(bt_Cancel_Run);
    Layout->addLayout(Run_Row);
    lbl_ParserCommand_Output = new QLabel(pnl_Build_Host);
    Layout->addWidget(lbl_ParserCommand_Output);
    txtOutput = new QPlainTextEdit(pnl_Build_Host);
    txtOutput->setReadOnly(true);
    txtOutput->setFont(Fixed);
    Layout->addWidget(txtOutput, 1);

    mnu_Command_Options = new QMenu(this);
    mnu_Open_Command = mnu_Command_Options->addAction(QString(), this, [this] { Open_Command(); });
    mnu_Save_Command = mnu_Command_Options->addAction(QString(), this, [this] { Save_Command(); });
    mnu_Copy_Command = mnu_Command_Options->addAction(QString(), this, [this] { Copy_Command_To_Clipboard(Settings); });
    // Set as default writes the current settings to the default parser file, creating the user
    // folder first.
    mnu_Set_Default = mnu_Command_Options->addAction(QString(), this, [this] {
        QDir().mkpath(User_Folder());
        Save_Settings_To(Default_Parser_File());
    });
    mnu_Restore_Default =
        mnu_Command_Options->addAction(QString(), this, [this] { Open_Command_File(Default_Parser_File()); });
    // With a menu set on it, the button opens the command menu when pressed.
    bt_Command_Options->setMenu(mnu_Command_Options);

    connect(bt_Command_Run, &QPushButton::clicked, this, &Tfrm_GetText_Manager::Run_Command);
    // Cancel goes straight to the runner, with no check in the window.
    connect(bt_Cancel_Run, &QPushButton::clicked, &Runner, &TGetText_Runner::Cancel);
    connect(txt_Output, &QLineEdit::textChanged, this, [this] { Output_Changed(); });
    connect(bt_Brows, &QPushButton::clicked, this, [this] {
        TFile_Dialog Dialog(TFile_Dialog::Save, QStringLiteral(".pot"),
                            QStringLiteral("GNU Catalog Template File (*.pot)|*.pot|GNU Catalog File (*.po)|*.po|"
                                           "All Files (*.*)|*.*"));
        // The save dialog opens with the current output name filled in.
        Dialog.FileName = txt_Output->text();
        if (Dialog.Execute(this))
            txt_Output->setText(Dialog.FileName);
    });
}

void Tfrm_GetText_Manager::Wire_Settings()
{
    // The helper takes a pointer to a TKeyValueBool member of TGetText, so a single lambda can
    // bind any check box to its option. A toggle writes On and rebuilds the command.
    const auto On_Click = [this](QAbstractButton *Box, TKeyValueBool TGetText::*Option) {
        connect(Box, &QAbstractButton::toggled, this, [this, Option](bool On) {
            (Settings.*Option).On = On;
            Update_Command();
        });
    };
    // This is the text counterpart of On_Click: each edit writes the box's text into the option's
    // Value and rebuilds the command.
    const auto On_Text = [this](QLineEdit *Box, TKeyValue TGetText::*Option) {
        connect(Box, &QLineEdit::textChanged, this, [this, Option](const QString &Text) {
            (Settings.*Option).Value = Text;
            Update_Command();
        });
    };
    // editTextChanged fires both for typing and for picking an item, so AppName always matches the
    // combo's text.
    connect(cmb_Parsers, &QComboBox::editTextChanged, this, [this](const QString &Text) {
        Settings.AppName = Text;
        Update_Command();
    });
    // activated fires only on a user's pick. Row 0 is the blank row that Fill_Parsers_Combo adds,
    // so picking it refills nothing. Index minus one is the parser's position in Parsers.
    connect(cmb_Parsers, &QComboBox::activated, this, [this](int Index) {
        if (Index > 0)
            Fill_Languages_Combo(Index - 1);
    });
    connect(cmb_Language, &QComboBox::editTextChanged, this, [this](const QString &Text) {
        Settings.Language.Value = Text;
        Update_Command();
    });
    On_Text(txt_Source_Encoding, &TGetText::Encoding);
    On_Click(chk_Comment_Tag, &TGetText::Add_Comments);
    connect(txt_Commente_Tag, &QLineEdit::textChanged, this, [this](const QString &Text) {
        // A blank tag is stored as an empty string, so whitespace never becomes a tag.
        Settings.Add_Comments.Value = uCommon::Is_Blank(Text) ? QString() : Text;
        Update_Command();
    });
    connect(chk_Omit_Header, &QCheckBox::toggled, this, [this](bool On) {
        Settings.Omit_Header.On = On;
        // The header boxes are disabled while the header is omitted, because their values are of
        // no use then.
        pnl_Header->setEnabled(!On);
        Update_Command();
    });
    On_Text(txt_Copyright_Holder, &TGetText::Copyright_Holder);
    On_Text(txt_Package_Name, &TGetText::Package_Name);
    On_Text(txt_Package_Version, &TGetText::Package_Version);
    On_Text(txt_Bugs_Address, &TGetText::Msgid_Bugs_Address);
    connect(txt_Keywords, &QPlainTextEdit::textChanged, this, [this] { Keywords_From_Memo(); });
    connect(txt_Flags, &QPlainTextEdit::textChanged, this, [this] { Flags_From_Memo(); });
    connect(bt_Select_Keyword, &QPushButton::clicked, this, [this] {
        if (!frm_Keywords_Select)
            return;
        // The target is set again each time, just before showing, so the picker fills this
        // window's keyword box.
        frm_Keywords_Select->Target_Memo = txt_Keywords;
        // Kept above the manager it fills, and so above the main window the manager belongs to.
        frm_Keywords_Select->winId();
        frm_Keywords_Select->windowHandle()->setTransientParent(windowHandle());
        frm_Keywords_Select->Show();
    });

    On_Click(chk_Indented, &TGetText::Indent);
    On_Click(chk_Strict_Uniforum, &TGetText::Strict);
    On_Click(chk_Join_Existing, &TGetText::Join_Existing);
    On_Click(chk_No_Location, &TGetText::No_Location);
    On_Click(chk_Extract_All, &TGetText::Extract_All);
    On_Click(chk_Trigraph, &TGetText::Trigraphs);
    On_Click(chk_Debug, &TGetText::Debug);
    On_Click(chk_Escape, &TGetText::Escape);
    On_Click(chk_Force_Po_Output, &TGetText::Force_Po);
    // The lambda reads all three radios, so the default radio leaves both flags off. Force Po can
    // only be ticked with the default output type.
    const auto Output_Type = [this] {
        Settings.Properties_Output.On = rb_Properties_Output->isChecked();
        Settings.StringTable_Output.On = rb_Strings_Output->isChecked();
        chk_Force_Po_Output->setEnabled(rb_Default_Output->isChecked());
        Update_Command();
    };
    for (QRadioButton *R : {rb_Default_Output, rb_Properties_Output, rb_Strings_Output})
        connect(R, &QRadioButton::toggled, this, Output_Type);
    const auto Sorting = [this] {
        Settings.Sort_Output.On = rb_Sorted_Ouput->isChecked();
        Settings.Sort_By_File.On = rb_Sort_By_File->isChecked();
        Update_Command();
    };
    for (QRadioButton *R : {rb_Sort_Default, rb_Sorted_Ouput, rb_Sort_By_File})
        connect(R, &QRadioButton::toggled, this, Sorting);
    const auto Library = [this] {
        Settings.Qt.On = rb_Qt->isChecked();
        Settings.Kde.On = rb_KDE->isChecked();
        Settings.Boost.On = rb_Boost->isChecked();
        Update_Command();
    };
    for (QRadioButton *R : {rb_Lin_None, rb_Qt, rb_KDE, rb_Boost})
        connect(R, &QRadioButton::toggled, this, Library);
    // Do not wrap lines and a page width exclude each other. Ticking it clears the width.
    // Unticking it takes the width from the box again if Set page width is ticked. For example,
    // with 80 in the box: tick gives no width, untick gives 80.
    connect(chk_No_Wrap, &QCheckBox::toggled, this, [this](bool On) {
        Settings.No_Wrap.On = On;
        chk_Set_Page_Width->setEnabled(!On);
        txt_Page_Width->setEnabled(!On && chk_Set_Page_Width->isChecked());
        if (On)
            Settings.Width.Value.clear();
        else if (chk_Set_Page_Width->isChecked())
            Width_From_Box();
        Update_Command();
    });
    // The width box follows its check box. Turning it on takes the box's number, and turning it
    // off drops the width from the settings.
    connect(chk_Set_Page_Width, &QCheckBox::toggled, this, [this](bool On) {
        txt_Page_Width->setEnabled(On);
        if (On)
            Width_From_Box();
        else
            Settings.Width.Value.clear();
        Update_Command();
    });
    connect(txt_Page_Width, &QLineEdit::textChanged, this, [this] {
        Width_From_Box();
        Update_Command();
    });
    // The check box enables its text box and sets On. The text box sets Value, with a blank text
    // stored as empty. Prefix and suffix share this wiring.
    const auto Affix = [this](QCheckBox *Box, QLineEdit *Value, TKeyValueBool TGetText::*Option) {
        connect(Box, &QCheckBox::toggled, this, [this, Value, Option](bool On) {
            Value->setEnabled(On);
            (Settings.*Option).On = On;
            Update_Command();
        });
        connect(Value, &QLineEdit::textChanged, this, [this, Option](const QString &Text) {
            (Settings.*Option).Value = uCommon::Is_Blank(Text) ? QString() : Text;
            Update_Command();
        });
    };
    Affix(chk_Prefix, txt_Msgstr_Prefix, &TGetText::Msgstr_Prefix);
    Affix(chk_Suffix, txt_Msgstr_Suffix, &TGetText::Msgstr_Suffix);
}

// Only a width of at least 1 is stored, written back in canonical form. For example, "080" gives
// "80", and "0" leaves no width.
void Tfrm_GetText_Manager::Width_From_Box()
{
    const int Width = QelUtil::Str_To_Int_Def(txt_Page_Width->text());
    Settings.Width.Value = Width >= 1 ? QString::number(Width) : QString();
}

// An existing folder in the box goes to the output directory, anything else to the output file,
// and the other field is cleared, so at most one of the two is set. The folder test uses the
// trimmed text, but the text is stored as typed.
void Tfrm_GetText_Manager::Output_Changed()
{
    const QString Text = txt_Output->text();
    if (uCommon::Not_Blank(Text) && QFileInfo(uCommon::Trim_Text(Text)).isDir()) {
        Settings.OutputDir.FileName = Text;
        Settings.Output.FileName.clear();
    } else {
        Settings.Output.FileName = Text;
        Settings.OutputDir.FileName.clear();
    }
    Update_Command();
}

// Every non-blank line of the keyword box becomes one trimmed keyword, and the whole list is
// rebuilt on every edit. For example, the lines " _ ", "" and "N_" give the keywords _ and N_.
void Tfrm_GetText_Manager::Keywords_From_Memo()
{
    QStringList Lines;
    uCommon::Split_Collapsed(Lines, txt_Keywords->toPlainText(), QStringLiteral("\r\n"));
    Settings.Keywords.Values.clear();
    for (const QString &Line : Lines)
        if (uCommon::Not_Blank(Line))
            Settings.Keywords.Values.append(uCommon::Trim_Text(Line));
    Update_Command();
}

// The flags are read from their box the same way the keywords are: trimmed, with blank lines
// dropped.
void Tfrm_GetText_Manager::Flags_From_Memo()
{
    QStringList Lines;
    uCommon::Split_Collapsed(Lines, txt_Flags->toPlainText(), QStringLiteral("\r\n"));
    Settings.Flags.Values.clear();
    for (const QString &Line : Lines)
        if (uCommon::Not_Blank(Line))
            Settings.Flags.Values.append(uCommon::Trim_Text(Line));
    Update_Command();
}

// Each showing reloads the options and the parser list, puts the combos back on the current
// settings, and opens on the Source page. Only the first showing resets the settings to the
// defaults and the default command file.
void Tfrm_GetText_Manager::Show()
{
    Localize();
    // A file left over from an earlier run is forgotten, so it cannot be opened by mistake later.
    Output_To_Open.clear();
    Options.FileName = uOptions::Options_File_Name();
    Load_Options(Options);

    Load_Parser_List();
    {
        // Refilling the combos must not change the settings they show.
        const QString App = Settings.AppName, Language = Settings.Language.Value;
        // Filling the parsers combo selects its first parser, and that writes AppName. Loading
        // keeps Update_Command quiet while this happens, and the saved values are then written
        // back through setEditText.
        Loading = true;
        Fill_Parsers_Combo();
        Fill_Languages_Combo(0);
        cmb_Parsers->setEditText(App);
        cmb_Language->setEditText(Language);
        Loading = false;
    }
    // Later showings skip this block, so the settings and file list left from the last visit stay.
    if (!Defaults_Loaded) {
        Defaults_Loaded = true;
        Init_GetText_Defaults(Settings);
        // The developer's email from the options fills an empty bugs address, before the default
        // file can supply one.
        if (uCommon::Is_Blank(Settings.Msgid_Bugs_Address.Value))
            Settings.Msgid_Bugs_Address.Value = Options.Developer_Email;
        Open_Command_File(Default_Parser_File());
    }
    Select_Page(bt_Source);
    show();
    raise();
    activateWindow();
}

// Row 0 is left blank so the combo can show no parser. When parsers exist, the first one is
// selected. That fires editTextChanged, which is why Show sets Loading around the call.
void Tfrm_GetText_Manager::Fill_Parsers_Combo()
{
    cmb_Parsers->clear();
    cmb_Parsers->addItem(QString());
    for (const TParser &Parser : Parsers)
        cmb_Parsers->addItem(Parser.Name);
    if (cmb_Parsers->count() > 1)
        cmb_Parsers->setCurrentIndex(1);
}

// The blocker stops clear and addItems from writing Settings.Language through editTextChanged, and
// the typed text is put back afterwards. An index out of range leaves only the blank row.
void Tfrm_GetText_Manager::Fill_Languages_Combo(int ParserIndex)
{
    const QString Text = cmb_Language->currentText();
    const QSignalBlocker Block(cmb_Language);
    cmb_Language->clear();
    cmb_Language->addItem(QString());
    if (ParserIndex >= 0 && ParserIndex < Parsers.size())
        cmb_Language->addItems(Parsers[ParserIndex].LanguageList);
    cmb_Language->setEditText(Text);
}

// setPlainText fires the box's textChanged, so Keywords_From_Memo reads the list back into the
// settings.
void Tfrm_GetText_Manager::Show_Keywords() { txt_Keywords->setPlainText(Settings.Keywords.Values.join(u'\n')); }

void Tfrm_GetText_Manager::Show_Flags() { txt_Flags->setPlainText(Settings.Flags.Values.join(u'\n')); }

// Settings_Read and Settings_Read_File remember what was loaded and from where, and
// Save_Settings_To later uses them. If the file exists but cannot be loaded, they stay as they
// were, and the controls show the settings as they are now.
void Tfrm_GetText_Manager::Open_Command_File(const QString &FileName)
{
    // No document there reads as the settings a new one starts from.
    if (Load_Parser_Command(Settings, FileName) || !QFileInfo::exists(FileName)) {
        Settings_Read = Settings;
        Settings_Read_File = FileName;
        // A load of the default parser file is also kept as the default's own read state.
        if (uWrite_Door::Same_File(FileName, Default_Parser_File()))
            Default_Read = Settings;
    }
    if (uCommon::Is_Blank(Settings.Msgid_Bugs_Address.Value))
        Settings.Msgid_Bugs_Address.Value = Options.Developer_Email;
    // Show_Settings works under Loading, so the command is only rebuilt once, after every control
    // holds its value.
    Show_Settings();
    Update_Command();
}

void Tfrm_GetText_Manager::Show_Settings()
{
    // The controls' own reactions write each value back; a copy keeps what they would lose.
    const TGetText G = Settings;
    // Loading only stops the command rebuilds. The handlers still write each control's value into
    // Settings as it is set.
    Loading = true;
    cmb_Parsers->setEditText(G.AppName);
    cmb_Language->setEditText(G.Language.Value);
    txt_Source_Encoding->setText(G.Encoding.Value);
    chk_Comment_Tag->setChecked(G.Add_Comments.On);
    txt_Commente_Tag->setText(G.Add_Comments.Value);
    chk_Omit_Header->setChecked(G.Omit_Header.On);
    pnl_Header->setEnabled(!G.Omit_Header.On);
    txt_Copyright_Holder->setText(G.Copyright_Holder.Value);
    txt_Package_Name->setText(G.Package_Name.Value);
    txt_Package_Version->setText(G.Package_Version.Value);
    txt_Bugs_Address->setText(G.Msgid_Bugs_Address.Value);
    // Show_Keywords writes from Settings, not from the copy, so the list that was read is put back
    // first. The same holds for the flags below.
    Settings.Keywords = G.Keywords;
    Show_Keywords();
    Settings.Flags = G.Flags;
    Show_Flags();
    // Only the first of the settings' folders is shown, and that box's handler then cuts the list
    // down to it.
    txt_Base_Folder->setText(G.Directories.Files.value(0));
    QStringList Extensions;
    for (const QString &E : G.Extensions)
        Extensions.append(E);
    txt_Extension->setText(uCommon::Trim_Text(Extensions.join(u' ')));
    // Each non-empty input file becomes an included entry. The first row becomes current, or -1
    // when there are none, in which case Set_Entries stops before choosing a row.
    TSource_Entries List;
    for (const QString &File : G.InputFiles.Files)
        if (!File.isEmpty())
            List.append({File, true});
    Set_Entries(List, List.isEmpty() ? -1 : 0);
    txt_List_FileName->setText(G.FilesFrom.FileName);
    // A width wins over "Do not wrap lines"; without one, "Set page width" is unticked first, so
    // that unticking "Do not wrap lines" cannot take the width an earlier setting left in the box.
    const bool Width_Set = uCommon::Not_Blank(G.Width.Value);
    // Ticking Set page width fires its handler, which reads this box, so the text has to be in
    // place first. For example, a width of 72 with No_Wrap on shows 72, with Set page width ticked
    // and Do not wrap lines unticked.
    if (Width_Set)
        txt_Page_Width->setText(uCommon::Trim_Text(G.Width.Value));
    chk_Set_Page_Width->setChecked(Width_Set);
    chk_No_Wrap->setChecked(G.No_Wrap.On && !Width_Set);
    chk_Indented->setChecked(G.Indent.On);
    chk_Strict_Uniforum->setChecked(G.Strict.On);
    chk_No_Location->setChecked(G.No_Location.On);
    chk_Join_Existing->setChecked(G.Join_Existing.On);
    chk_Extract_All->setChecked(G.Extract_All.On);
    chk_Force_Po_Output->setChecked(G.Force_Po.On);
    (G.Properties_Output.On    ? rb_Properties_Output
     : G.StringTable_Output.On ? rb_Strings_Output
                               : rb_Default_Output)
        ->setChecked(true);
    (G.Sort_Output.On ? rb_Sorted_Ouput : G.Sort_By_File.On ? rb_Sort_By_File : rb_Sort_Default)->setChecked(true);
    (G.Qt.On ? rb_Qt : G.Kde.On ? rb_KDE : G.Boost.On ? rb_Boost : rb_Lin_None)->setChecked(true);
    // A hand-written document may name two choices of a group; a radio already ticked sends no
    // change, so the settings take what the controls show.
    Settings.No_Wrap.On = chk_No_Wrap->isChecked();
    Settings.Properties_Output.On = rb_Properties_Output->isChecked();
    Settings.StringTable_Output.On = rb_Strings_Output->isChecked();
    Settings.Sort_Output.On = rb_Sorted_Ouput->isChecked();
    Settings.Sort_By_File.On = rb_Sort_By_File->isChecked();
    Settings.Qt.On = rb_Qt->isChecked();
    Settings.Kde.On = rb_KDE->isChecked();
    Settings.Boost.On = rb_Boost->isChecked();
    chk_Trigraph->setChecked(G.Trigraphs.On);
    chk_Debug->setChecked(G.Debug.On);
    chk_Escape->setChecked(G.Escape.On);
    chk_Prefix->setChecked(G.Msgstr_Prefix.On);
    txt_Msgstr_Prefix->setText(G.Msgstr_Prefix.Value);
    chk_Suffix->setChecked(G.Msgstr_Suffix.On);
    txt_Msgstr_Suffix->setText(G.Msgstr_Suffix.Value);
    // The output file is shown when there is one, otherwise the output folder. Output_Changed then
    // sorts the text again into file or folder.
    txt_Output->setText(G.Output.FileName.isEmpty() ? G.OutputDir.FileName : G.Output.FileName);
    // What no control holds stays as it was read.
    Settings.BaseFolder = G.BaseFolder;
    Settings.Extensions = G.Extensions;
    Loading = false;
    // Set_Entries does not update the count, so it is refreshed here, after Loading is cleared.
    Update_File_Count();
}

// Every control handler ends up here. Nothing happens while Loading is set. Otherwise the input
// files are taken from the list first, so the command always matches the entries.
void Tfrm_GetText_Manager::Update_Command()
{
    if (Loading)
        return;
    Sync_Input_Files();
    txt_Command->setPlainText(Build_GetText_Command(Settings));
}

// Close is passed on to the close question. For the other buttons, a fixed table gives the page
// and a name. The name is kept in Current_Page, which drag and drop checks to accept files only on
// the Source page. A button that is not in the table changes nothing.
void Tfrm_GetText_Manager::Select_Page(QPushButton *Button)
{
    if (Button == bt_Close) {
        Ask_Close();
        return;
    }
    const struct {
        QPushButton *Button;
        QWidget *Page;
        const char *Name;
    } Pages[] = {{bt_Source, pnl_Source_Host, "Source"},
                 {bt_Parser, pnl_Parser_Host, "Parser"},
                 {bt_Build, pnl_Build_Host, "Build"},
                 {bt_Options, pnl_Option_Host, "Options"},
                 {bt_Help, pnl_Help_Host, "Help"}};
    for (const auto &P : Pages)
        if (P.Button == Button) {
            Button->setChecked(true);
            pnl_Host->setCurrentWidget(P.Page);
            Current_Page = QString::fromLatin1(P.Name);
        }
}

// Only a Yes answer hides the window. The window is not destroyed, so its settings remain.
void Tfrm_GetText_Manager::Ask_Close()
{
    if (Ask_Yes_No_Bidi(Local_Text(QStringLiteral("Close xgetetext Command Manager?")), QStringLiteral("Tarnelo"),
                        Localization.Is_Rtl) == uMsgBox::IDYES)
        hide();
}

void Tfrm_GetText_Manager::closeEvent(QCloseEvent *Event)
{
    // Closing only hides: the settings and the file list wait for the next showing.
    Event->accept();
}

void Tfrm_GetText_Manager::Localize()
{
    // The window takes the interface's direction. The listed fields hold paths, commands, keywords
    // and code text, so they stay left to right even under a right-to-left language.
    setLayoutDirection(Localization.Is_Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    for (QWidget *W : std::initializer_list<QWidget *>{
             txt_Command, txtOutput, txt_Output, txt_Extension, txt_Base_Folder, txt_List_FileName, cmb_Parsers,
             cmb_Language, txt_Source_Encoding, txt_Commente_Tag, txt_Copyright_Holder, txt_Package_Name,
             txt_Package_Version, txt_Bugs_Address, txt_Keywords, txt_Flags, txt_Msgstr_Prefix, txt_Msgstr_Suffix,
             lst_Files_Included})
        W->setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("GNU xgettext Command Manager")));
    // The four blanks leave room for the step label, which sits 6 pixels in from the button's
    // start edge.
    const QString Blanks = QStringLiteral("    ");  // room for the step numbers
    bt_Source->setText(Blanks + Local_Text(QStringLiteral("Source Files")));
    bt_Parser->setText(Blanks + Local_Text(QStringLiteral("Setting")));
    bt_Build->setText(Blanks + Local_Text(QStringLiteral("Build")));
    bt_Options->setText(Blanks + Local_Text(QStringLiteral("More settings")));
    bt_Help->setText(Blanks + Local_Text(QStringLiteral("Help")));
    bt_Close->setText(Blanks + Local_Text(QStringLiteral("Close")));
    lbl_Source_Input_Folder->setText(Local_Text(QStringLiteral("Source input folder")) + u':');
    lbl_File_Extensions->setText(Local_Text(QStringLiteral("File extensions")) + u':');
    bt_Select_Extension->setToolTip(Local_Text(QStringLiteral("Add file extensions from list")));
    bt_Add_Base_Folder->setText(Local_Text(QStringLiteral("Browse folder")) + QStringLiteral(".."));
    lbl_FilesTo_Scan->setText(Local_Text(QStringLiteral("Files to scan")) + u':');
    lbl_Files_From_File_List->setText(Local_Text(QStringLiteral("Files from file list")) + u':');
    lbl_Menu_Guide->setText(Local_Text(QStringLiteral("(Right click to pop up file menu. Drag to reorder)")));
    bt_Move_Up->setToolTip(Local_Text(QStringLiteral("Move up")) + QStringLiteral(" Ctrl+Up"));
    bt_Move_Down->setToolTip(Local_Text(QStringLiteral("Move down")) + QStringLiteral(" Ctrl+Down"));
    // Heard by the words of their hints, without the key the hints show.
    bt_Move_Up->setAccessibleName(Local_Text(QStringLiteral("Move up")));
    bt_Move_Down->setAccessibleName(Local_Text(QStringLiteral("Move down")));
    lbl_Font->setText(Local_Text(QStringLiteral("Font")));
    bt_Refresh->setText(Local_Text(QStringLiteral("Refresh")));
    bt_Brows_File_List->setText(Local_Text(QStringLiteral("Select file")) + QStringLiteral(".."));
    lbl_Flags->setText(Local_Text(QStringLiteral("Flags")) + u':');
    chk_Indented->setText(Local_Text(QStringLiteral("Indented output")));
    chk_Strict_Uniforum->setText(Local_Text(QStringLiteral("Strict uniform format output")));
    grp_Output_File_Type->setTitle(Local_Text(QStringLiteral("Output file type")));
    rb_Properties_Output->setText(Local_Text(QStringLiteral("Java .properties file")));
    rb_Strings_Output->setText(Local_Text(QStringLiteral("NeXTstep .strings file")));
    chk_Force_Po_Output->setText(Local_Text(QStringLiteral("Force Po")));
    rb_Default_Output->setText(Local_Text(QStringLiteral("Po / Pot File (Default)")));
    chk_Set_Page_Width->setText(Local_Text(QStringLiteral("Set page width")) + u':');
    chk_No_Wrap->setText(Local_Text(QStringLiteral("Do not wrap lines")));
    grp_Sorting->setTitle(Local_Text(QStringLiteral("Sorting")) + u':');
    rb_Sorted_Ouput->setText(Local_Text(QStringLiteral("Sorted output")));
    rb_Sort_By_File->setText(Local_Text(QStringLiteral("Sort by file")));
    rb_Sort_Default->setText(Local_Text(QStringLiteral("Default")));
    chk_Trigraph->setText(Local_Text(QStringLiteral("Understand ANSI C trigraphs ")));
    chk_Debug->setText(Local_Text(QStringLiteral("Debug")));
    chk_No_Location->setText(Local_Text(QStringLiteral("Don't add location")));
    chk_Extract_All->setText(Local_Text(QStringLiteral("Extract all strings")));
    chk_Join_Existing->setToolTip(Local_Text(QStringLiteral("Join messages with existing file")) + u'.');
    chk_Join_Existing->setText(Local_Text(QStringLiteral("Join with existing file")));
    chk_Escape->setToolTip(Local_Text(QStringLiteral("Use C escapes in output, no extended chars")));
    chk_Escape->setText(Local_Text(QStringLiteral("Use Escape")));
    grp_Library->setTitle(Local_Text(QStringLiteral("Library")));
    rb_Qt->setText(Local_Text(QStringLiteral("Recognize Qt format strings")));
    rb_KDE->setText(Local_Text(QStringLiteral("Recognize KDE 4 format strings")));
    rb_Boost->setText(Local_Text(QStringLiteral("Recognize Boost format strings")));
    rb_Lin_None->setText(Local_Text(QStringLiteral("None")));
    chk_Prefix->setToolTip(Local_Text(QStringLiteral("Translation Prefix")));
    chk_Suffix->setToolTip(Local_Text(QStringLiteral("Translation Suffix")));
    chk_Prefix->setText(Local_Text(QStringLiteral("MsgStr prefix")) + u':');
    chk_Suffix->setText(Local_Text(QStringLiteral("MsgStr suffix")) + u':');
    lbl_Parser->setText(Local_Text(QStringLiteral("Parser")) + u':');
    lbl_Source_Language->setText(Local_Text(QStringLiteral("Source language")) + u':');
    lbl_Keywords->setText(Local_Text(QStringLiteral("Keywords")) + u':');
    lbl_Source_Encoding->setText(Local_Text(QStringLiteral("Source encoding")) + u':');
    bt_Select_Keyword->setText(Local_Text(QStringLiteral("Add keywords from List")) + QStringLiteral(".."));
    chk_Omit_Header->setText(Local_Text(QStringLiteral("Omit Header")));
    lbl_Copyright_Holder->setText(Local_Text(QStringLiteral("Copyright holder")) + u':');
    lbl_Package_Name->setText(Local_Text(QStringLiteral("Package name")) + u':');
    lbl_Package_Version->setText(Local_Text(QStringLiteral("Package version")) + u':');
    lbl_Bugs_Address->setText(Local_Text(QStringLiteral("Msgid bugs address")) + u':');
    chk_Comment_Tag->setToolTip(Local_Text(QStringLiteral("Include Comments Tag")));
    chk_Comment_Tag->setText(Local_Text(QStringLiteral("Comments tag")) + u':');
    lbl_Output_file->setText(Local_Text(QStringLiteral("Output file")) + u':');
    bt_Brows->setText(Local_Text(QStringLiteral("Browse")) + QStringLiteral(".."));
    lbl_ParserCommand_Output->setText(Local_Text(QStringLiteral("Parser command output")) + u':');
    lbl_Parser_command->setText(Local_Text(QStringLiteral("Parser command")) + u':');
    bt_Command_Options->setToolTip(Local_Text(QStringLiteral("Command option menu")));
    bt_Command_Options->setText(Local_Text(QStringLiteral("Command Options")));
    txt_Command->setPlaceholderText(Local_Text(QStringLiteral("detect source files from reference")));
    bt_Command_Run->setText(Local_Text(QStringLiteral("Execute command")));
    bt_Cancel_Run->setText(Local_Text(QStringLiteral("Cancel")));
    chk_Open_Ouput->setText(Local_Text(QStringLiteral("Open output file")));
    mnu_Exclude->setTitle(Local_Text(QStringLiteral("Exclude Files")));
    mnu_Exclude_Files->setText(Local_Text(QStringLiteral("Exclude Selected Files")));
    mnu_Exclude_Folder->setText(Local_Text(QStringLiteral("Exclude Selected Folder")));
    mnu_Exclude_Extension->setText(Local_Text(QStringLiteral("Exclude Selected Extension")));
    mnu_Include->setTitle(Local_Text(QStringLiteral("Include Files")));
    mnu_Include_Files->setText(Local_Text(QStringLiteral("Include Selected Files")));
    mnu_Include_Folder->setText(Local_Text(QStringLiteral("Include Selected folder")));
    mnu_Include_Extension->setText(Local_Text(QStringLiteral("Include Selected Extension")));
    mnu_Remove->setTitle(Local_Text(QStringLiteral("Remove Files")));
    mnu_Remove_Files->setText(Local_Text(QStringLiteral("Remove Selected Files")));
    mnu_Remove_Folder->setText(Local_Text(QStringLiteral("Remove Selected Folder")));
    mnu_Remove_Extension->setText(Local_Text(QStringLiteral("Remove Selected Extension")));
    mnu_Select_All->setText(Local_Text(QStringLiteral("Select/ Unselect All Files")));
    mnu_Open_External->setText(Local_Text(QStringLiteral("Open in external editor")));
    mnu_Locate->setText(Local_Text(QStringLiteral("Locate in folder")) + QStringLiteral(".."));
    mnu_Copy_List->setText(Local_Text(QStringLiteral("Copy File List to Clipboard")));
    mnu_Save_List->setText(Local_Text(QStringLiteral("Save File List to File")) + QStringLiteral(".."));
    mnu_Open_Command->setText(Local_Text(QStringLiteral("Open command")) + QStringLiteral(".."));
    mnu_Save_Command->setText(Local_Text(QStringLiteral("Save command")) + QStringLiteral(".."));
    mnu_Copy_Command->setText(Local_Text(QStringLiteral("Copy to Clipboard")));
    mnu_Set_Default->setText(Local_Text(QStringLiteral("Set as default")));
    mnu_Restore_Default->setText(Local_Text(QStringLiteral("Restore default")));
    // A field that a check box turns on is named by the box; the list and the help by their captions.
    const auto Name_Of = [](const QString &Caption) {
        return uLocal::Remove_Ampersands(Caption).remove(u':').trimmed();
    };
    txt_Commente_Tag->setAccessibleName(Name_Of(chk_Comment_Tag->text()));
    txt_Page_Width->setAccessibleName(Name_Of(chk_Set_Page_Width->text()));
    txt_Msgstr_Prefix->setAccessibleName(Name_Of(chk_Prefix->text()));
    txt_Msgstr_Suffix->setAccessibleName(Name_Of(chk_Suffix->text()));
    lst_Files_Included->setAccessibleName(Name_Of(lbl_FilesTo_Scan->text()));
    rtf_Help->setAccessibleName(Name_Of(bt_Help->text()));
    // The file count and the help are built from localized text, so they are redone on every
    // language change.
    Update_File_Count();
    Show_Help();
    // The command follows the settings, never a translated placeholder.
    Update_Command();
}

void Tfrm_GetText_Manager::Show_Help()
{
    // If the help text file cannot be read, the box gets the localized text even when that is
    // empty.
    const QString Localized_Help = Local_Text(QStringLiteral("[gettext_help]"));
    QString Help_Text;
    // The help in the interface language comes first; the document beside the program fills in.
    if (Localized_Help.isEmpty() &&
        Rtf_File_To_Text(Help_Text, Foundation::Get_App_Path() + QStringLiteral("docs/xgettext_help.rtf")))
        rtf_Help->setPlainText(Help_Text);
    else
        rtf_Help->setPlainText(Localized_Help);
}

// ---- Source files ----

TSource_Entries Tfrm_GetText_Manager::Entries() const
{
    // The list widget holds the entries. Each one is read back as its text plus the Included flag
    // stored under the item's role.
    TSource_Entries List;
    List.reserve(lst_Files_Included->count());
    for (int i = 0; i < lst_Files_Included->count(); ++i) {
        const QListWidgetItem *Item = lst_Files_Included->item(i);
        List.append({Item->text(), Item->data(Included_Role).toBool()});
    }
    return List;
}

// The list is refilled with updates off, so there is only one repaint. The current row is clamped
// into range: with 5 entries, 7 becomes 4 and -1 becomes 0. No change signal goes out, so the
// callers call Entries_Changed themselves.
void Tfrm_GetText_Manager::Set_Entries(const TSource_Entries &List, int Current)
{
    lst_Files_Included->setUpdatesEnabled(false);
    lst_Files_Included->clear();
    for (const TSource_Entry &Entry : List) {
        auto *Item = new QListWidgetItem(Entry.Text);
        Item->setData(Included_Role, Entry.Included);
        if (!Entry.Included)
            Item->setForeground(Excluded_Colour);
        lst_Files_Included->addItem(Item);
    }
    lst_Files_Included->setUpdatesEnabled(true);
    if (List.isEmpty())
        return;
    Current = std::clamp(Current, 0, int(List.size()) - 1);
    lst_Files_Included->setCurrentRow(Current, QItemSelectionModel::ClearAndSelect);
}

// Any change to the list's content or order passes through here: count, input files, then command.
void Tfrm_GetText_Manager::Entries_Changed()
{
    Update_File_Count();
    Sync_Input_Files();
    Update_Command();
}

// The settings' input files are derived from the list each time. The list is the only place where
// they are edited.
void Tfrm_GetText_Manager::Sync_Input_Files() { Settings.InputFiles.Files = Input_Files_Of(Entries()); }

void Tfrm_GetText_Manager::Update_File_Count()
{
    // Only included entries are counted.
    lbl_File_Count->setText(File_Count_Text(Included_Files_Of(Entries()).size()));
}

// setPlainText fires the box's textChanged, which reads the keywords back through
// Keywords_From_Memo and rebuilds the command.
void Tfrm_GetText_Manager::Set_Keywords(const QStringList &Keywords)
{
    Settings.Keywords.Values = Keywords;
    txt_Keywords->setPlainText(Keywords.join(u'\n'));
}

void Tfrm_GetText_Manager::Scan_Folder(const QString &Folder)
{
    // A blank folder is ignored silently.
    if (uCommon::Is_Blank(Folder))
        return;
    // The folder goes into the box before it is checked, so a missing folder still stays visible
    // after the warning.
    txt_Base_Folder->setText(Folder);
    if (!QFileInfo(Folder).isDir()) {
        Show_Warning_Bidi(Local_Text(QStringLiteral("Folder doesn't exists")) + QStringLiteral(":\"") +
                              Ltr_Isolate(Folder) + QStringLiteral("\"."),
                          Localization.Is_Rtl);
        return;
    }
    TBusy_Cursor Busy;
    const TFound_Files Found = Find_Source_Files(Folder, TPump::Paint);
    // A stopped search returns with no changes to the list or settings.
    if (Found.Stopped)
        return;  // the program is ending
    // Folders that could not be read are reported in the output box, one per line, and the scan
    // continues without them.
    for (const QString &Skipped : Found.Skipped)
        Append_Output(Local_Text_Fmt(QStringLiteral("Folder skipped, it can not be read: %*"), {Skipped}) + u'\n');
    QString Extension_Text = txt_Extension->text();
    // With no extensions given, both the extensions and the keywords are detected from the files
    // found. Otherwise the keywords are taken from the given extensions. The tidied text is read
    // back from the box, so the filter uses exactly the text that is shown.
    if (uCommon::Is_Blank(Extension_Text)) {
        QStringList Keywords;
        Extension_Text = Detect_From_Files(Parsers, Found.Files, Keywords);
        Set_Keywords(Keywords);
        txt_Extension->setText(Tidy_Extension_Text(Extension_Text));
        Extension_Text = txt_Extension->text();
    } else {
        Set_Keywords(Keywords_For_Extensions(Parsers, Extension_Text));
    }
    TSource_Entries List;
    // Every listed file starts out included, and the new list replaces the old one entirely.
    for (const QString &File : Listed_Files(Found.Files, Folder, TExtension_Filter(Extension_Text)))
        List.append({File, true});
    Set_Entries(List, 0);
    Sync_Input_Files();
    // The command is rebuilt directly, not through Update_Command, so a scan updates it even while
    // Loading is set.
    txt_Command->setPlainText(Build_GetText_Command(Settings));
    lbl_File_Count->setText(File_Count_Text(List.size()));
}

void Tfrm_GetText_Manager::Browse_Folder()
{
    QString Start = Options.Application.Last_Source_Folder;
    const QString Caption = Local_Text(QStringLiteral("Source input folder"));
    // The hook answers when one is set. Otherwise the folder dialog's first result is used, and an
    // empty result is treated as a cancel.
    const QString Chosen =
        Folder_Hook() ? Folder_Hook()(Caption, Start)
                      : Run_File_Dialog(this, Caption, Start, QString(), QFileDialog::Directory).value(0);
    if (Chosen.isEmpty())
        return;
    // Clearing the extensions makes the scan detect them afresh from the new folder.
    txt_Extension->clear();
    Options.Application.Last_Source_Folder = Chosen;
    Save_Options(Options);
    Scan_Folder(Chosen);
    const QString Folder = QDir::cleanPath(Chosen);
    // The output is moved to messages.pot in the chosen folder unless the current output file
    // already lies in it. For example, choosing /src keeps /src/x.pot but replaces /old/a.pot with
    // /src/messages.pot.
    if (QFileInfo(uCommon::Trim_Text(txt_Output->text())).absolutePath() != Folder)
        txt_Output->setText(Folder + QStringLiteral("/messages.pot"));
}

void Tfrm_GetText_Manager::Select_Extensions()
{
    if (!frm_Extension_Select)
        return;
    // Extensions are compared trimmed and upper-cased, so a change of case alone does not rescan.
    // For example, "cpp" becoming "CPP" does not trigger a scan.
    const QString Before = uCommon::Upper_Text(uCommon::Trim_Text(txt_Extension->text()));
    frm_Extension_Select->Target_Memo = txt_Extension;
    frm_Extension_Select->ShowModal();
    if (uCommon::Upper_Text(uCommon::Trim_Text(txt_Extension->text())) != Before)
        Scan_Folder(txt_Base_Folder->text());
}

// The selection model's selected rows are turned into plain row numbers for Mark_Rows.
static QList<int> Selected_Rows(const QListWidget *List)
{
    QList<int> Rows;
    for (const QModelIndex &Index : List->selectionModel()->selectedRows())
        Rows.append(Index.row());
    return Rows;
}

// The marking is done on a copy of the entries, which then replaces the list. The current row is
// carried over: -1 becomes 0, and Set_Entries clamps it after a removal.
void Tfrm_GetText_Manager::Mark_Selected(TMark_Mode Mode)
{
    TSource_Entries List = Entries();
    const int Current = lst_Files_Included->currentRow();
    Mark_Rows(List, Selected_Rows(lst_Files_Included), Mode);
    Set_Entries(List, Current < 0 ? 0 : Current);
    Entries_Changed();
}

// The folder is taken from the current row only, not from every selected row. Nothing changes when
// no row shares that folder.
void Tfrm_GetText_Manager::Mark_By_Folder(TMark_Mode Mode)
{
    if (lst_Files_Included->count() == 0 || lst_Files_Included->selectedItems().isEmpty())
        return;
    TSource_Entries List = Entries();
    const int Current = lst_Files_Included->currentRow();
    const QList<int> Rows = Rows_In_Folder(List, Current);
    if (Rows.isEmpty())
        return;
    Mark_Rows(List, Rows, Mode);
    Set_Entries(List, Current);
    Entries_Changed();
}

// Like folder marking, this uses the current row's extension, not every selected row.
void Tfrm_GetText_Manager::Mark_By_Extension(TMark_Mode Mode)
{
    if (lst_Files_Included->count() == 0 || lst_Files_Included->selectedItems().isEmpty())
        return;
    TSource_Entries List = Entries();
    const int Current = lst_Files_Included->currentRow();
    Mark_Rows(List, Rows_With_Extension(List, Current), Mode);
    Set_Entries(List, Current);
    Entries_Changed();
}

// The first row, or no current row, cannot move up. Taking and reinserting an item does not emit
// rowsMoved, so Entries_Changed is called directly.
void Tfrm_GetText_Manager::Move_Up()
{
    const int Row = lst_Files_Included->currentRow();
    if (Row <= 0)
        return;
    lst_Files_Included->insertItem(Row - 1, lst_Files_Included->takeItem(Row));
    lst_Files_Included->setCurrentRow(Row - 1, QItemSelectionModel::ClearAndSelect);
    Entries_Changed();
}

// The last row, or no current row, cannot move down. Otherwise the item is taken out and put back
// one row lower, staying current.
void Tfrm_GetText_Manager::Move_Down()
{
    const int Row = lst_Files_Included->currentRow();
    if (Row < 0 || Row + 1 >= lst_Files_Included->count())
        return;
    lst_Files_Included->insertItem(Row + 1, lst_Files_Included->takeItem(Row));
    lst_Files_Included->setCurrentRow(Row + 1, QItemSelectionModel::ClearAndSelect);
    Entries_Changed();
}

// An absolute entry is returned as it is. A relative entry is joined to the trimmed base folder
// with one slash. For example, "C:/src" and "ui/main.cpp" give "C:/src/ui/main.cpp". With no base
// folder, the entry's text is returned unchanged.
QString Tfrm_GetText_Manager::Selected_File_Path() const
{
    const QListWidgetItem *Item = lst_Files_Included->currentItem();
    if (!Item)
        return {};
    if (QFileInfo(Item->text()).isAbsolute())
        return Item->text();
    QString Folder = uCommon::Trim_Text(txt_Base_Folder->text());
    if (!Folder.isEmpty() && !Folder.endsWith(u'/'))
        Folder += u'/';
    return Folder + Item->text();
}

// When the list has entries but no selection, the row at the top of the view is selected, or row 0
// if none is there. Every action is enabled only when the list has entries. Include Files also
// needs the current entry to be excluded.
void Tfrm_GetText_Manager::Show_File_Menu(const QPoint &Global_Pos)
{
    const bool Any = lst_Files_Included->count() > 0;
    if (Any && lst_Files_Included->selectedItems().isEmpty())
        lst_Files_Included->setCurrentRow(
            lst_Files_Included->indexAt(QPoint(1, 1)).row() < 0 ? 0 : lst_Files_Included->indexAt(QPoint(1, 1)).row(),
            QItemSelectionModel::ClearAndSelect);
    for (QAction *A : mnu_Files->actions())
        A->setEnabled(Any);
    for (QMenu *M : {mnu_Exclude, mnu_Include, mnu_Remove})
        for (QAction *A : M->actions())
            A->setEnabled(Any);
    // Exclude Files needs at least one selected row, while the folder and extension actions are
    // enabled on any non-empty list.
    mnu_Exclude_Files->setEnabled(Any && !lst_Files_Included->selectedItems().isEmpty());
    const QListWidgetItem *Current = lst_Files_Included->currentItem();
    mnu_Include_Files->setEnabled(Current && !Current->data(Included_Role).toBool());
    mnu_Files->popup(Global_Pos);
}

// Only included entries are saved, one per line, as UTF-8 with a final newline. A failure is shown
// with the save function's own message.
void Tfrm_GetText_Manager::Save_File_List()
{
    TFile_Dialog Dialog(TFile_Dialog::Save, QStringLiteral(".txt"), QStringLiteral("All Files (*.*)|*.*"));
    if (!Dialog.Execute(this))
        return;
    QString Error;
    const QByteArray Bytes = "\xEF\xBB\xBF" + Included_Files_Of(Entries()).join(u'\n').toUtf8() + '\n';
    if (!Save_Text_File(Dialog.FileName, uWrite_Door::TKind::Other,
                        uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), Bytes, &Error))
        Show_Warning_Bidi(Error, Localization.Is_Rtl);
}

// Files are added only while the Source page is shown. Dropped_Entries picks, from the dropped
// names, the entries to add, using the base folder, the extensions and the current list. The new
// entries are appended as included, and the last one becomes current.
void Tfrm_GetText_Manager::Add_Dropped(const QStringList &Names)
{
    if (Current_Page != u"Source")
        return;
    TSource_Entries List = Entries();
    const QStringList Added = Dropped_Entries(Names, txt_Base_Folder->text(), txt_Extension->text(), List);
    for (const QString &Text : Added)
        List.append({Text, true});
    Set_Entries(List, int(List.size()) - 1);
    Entries_Changed();
}

void Tfrm_GetText_Manager::dragEnterEvent(QDragEnterEvent *Event)
{
    // A drag is accepted only when it carries URLs and the Source page is shown. Otherwise the
    // drop is refused before dropEvent.
    if (Event->mimeData()->hasUrls() && Current_Page == u"Source")
        Event->acceptProposedAction();
}

void Tfrm_GetText_Manager::dropEvent(QDropEvent *Event)
{
    QStringList Names;
    // Only local files are kept. Any other URL in the drop is skipped.
    for (const QUrl &Url : Event->mimeData()->urls())
        if (Url.isLocalFile())
            Names.append(Url.toLocalFile());
    Add_Dropped(Names);
    Event->acceptProposedAction();
}

// Only key presses are handled here. Shift+Delete on the list removes the selected entries, and it
// is consumed even with no current row. Ctrl+Up and Ctrl+Down move the current entry. Return or
// Enter on a side button selects its page, or asks to close for Close.
bool Tfrm_GetText_Manager::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(Watched, Event);
    const auto *Key = static_cast<QKeyEvent *>(Event);
    if (Watched == lst_Files_Included) {
        if (Key->key() == Qt::Key_Delete && Key->modifiers() == Qt::ShiftModifier) {
            if (lst_Files_Included->currentItem())
                Mark_Selected(TMark_Mode::Remove);
            return true;
        }
        if (Key->modifiers() == Qt::ControlModifier && (Key->key() == Qt::Key_Up || Key->key() == Qt::Key_Down)) {
            Key->key() == Qt::Key_Up ? Move_Up() : Move_Down();
            return true;
        }
    } else if (auto *Button = qobject_cast<QPushButton *>(Watched);
               Button && (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter)) {
        Button == bt_Close ? Ask_Close() : Select_Page(Button);
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

// ---- Command files and the run ----

void Tfrm_GetText_Manager::Open_Command()
{
    TFile_Dialog Dialog(TFile_Dialog::Open, QStringLiteral(".parser"), Parser_Filter);
    Dialog.InitialDir = User_Folder();
    if (!Dialog.Execute(this))
        return;
    // The file is loaded first into a copy, so a file that is not a parser command leaves the
    // settings untouched. Only a file that loads is then opened for real.
    TGetText Probe = Settings;
    if (!Load_Parser_Command(Probe, Dialog.FileName)) {
        Show_Warning_Bidi(Local_Text(QStringLiteral("This is not a parser command file:")) + u'\n' + Dialog.FileName,
                          Localization.Is_Rtl);
        return;
    }
    Open_Command_File(Dialog.FileName);
}

void Tfrm_GetText_Manager::Save_Command()
{
    // The user folder is created before the dialog opens, so the dialog can start in it.
    QDir().mkpath(User_Folder());
    TFile_Dialog Dialog(TFile_Dialog::Save, QStringLiteral(".parser"), Parser_Filter);
    Dialog.InitialDir = User_Folder();
    if (!Dialog.Execute(this))
        return;
    // Said here, in the manager's own words and direction, like the file list's save.
    if (QString Error; !Save_Settings_To(Dialog.FileName, &Error))
        Show_Warning_Bidi(Error, Localization.Is_Rtl);
}

bool Tfrm_GetText_Manager::Save_Settings_To(const QString &FileName, QString *Error)
{
    // The state from the last read is passed to the writer only when it matches this file. For the
    // default file, the default's own read state is used when there is one. For any other file,
    // nothing is passed.
    const bool Default = uWrite_Door::Same_File(FileName, Default_Parser_File());
    const TGetText *Read = uWrite_Door::Same_File(FileName, Settings_Read_File) ? &Settings_Read
                           : Default && Default_Read                            ? &*Default_Read
                                                                                : nullptr;
    if (!Save_Parser_Command(Settings, FileName, Error, Read))
        return false;
    // After a save succeeds, the saved settings become the read state for that file, and for the
    // default as well when the file is the default.
    Settings_Read = Settings;
    Settings_Read_File = FileName;
    if (Default)
        Default_Read = Settings;
    return true;
}

QString Tfrm_GetText_Manager::Validate_Command() { return ::Validate_Command(Settings); }

void Tfrm_GetText_Manager::Append_Output(const QString &Text)
{
    // Moving to the end first makes the text go in at the end even when the user clicked inside
    // the box. Moving again afterwards keeps the newest line in view.
    txtOutput->moveCursor(QTextCursor::End);
    txtOutput->insertPlainText(Text);
    txtOutput->moveCursor(QTextCursor::End);
}

void Tfrm_GetText_Manager::Run_Command()
{
    // A second run is refused while one is still going.
    if (Runner.Running())
        return;
    Output_To_Open.clear();
    // Nothing runs when the command box is empty once flattened, and the old output is kept.
    if (Flatten_Command(txt_Command->toPlainText()).isEmpty())
        return;
    txtOutput->clear();
    TGetText_Runner::TReport Report;
    {
        // The busy cursor is scoped to the run, so it is reset before any message box appears.
        TBusy_Cursor Busy;
        Report = Runner.Run(Settings, txt_Command->toPlainText(), Included_Files_Of(Entries()));
    }
    switch (Report.Status) {
    case TGetText_Runner::Done:
        Finish_Run(Report.Output_File);
        break;
    case TGetText_Runner::No_Strings:
    case TGetText_Runner::Cancelled:
        // The message uses bars to separate lines. They become line breaks in the output box,
        // while the dialog shows the message as it is.
        Append_Output(QString(Report.Message).replace(u'|', u'\n') + u'\n');
        Show_Info_Bidi(Report.Message, Localization.Is_Rtl);
        break;
    case TGetText_Runner::Failed:
    case TGetText_Runner::Not_Found:
    case TGetText_Runner::Read_Only:
        // The output box holds xgettext's own lines already; the box shows the last of them.
        Append_Output(QString(Report.Message).replace(u'|', u'\n') + u'\n');
        Show_Warning_Bidi(Report.Details.isEmpty() ? Report.Message
                                                   : Report.Message + QStringLiteral("\n\n") + Report.Details,
                          Localization.Is_Rtl);
        break;
    default:
        break;
    }
}

// The output file is kept even when it is not opened now.
void Tfrm_GetText_Manager::Finish_Run(const QString &Output_File)
{
    Output_To_Open = Output_File;
    if (chk_Open_Ouput->isChecked())
        Open_Output_In_New_Window();
}

void Tfrm_GetText_Manager::Open_Output_In_New_Window()
{
    // A new instance of this program is started with the output file as its argument, but only if
    // the file exists.
    if (QFileInfo(Output_To_Open).isFile())
        Foundation::Launch_Detached(QCoreApplication::applicationFilePath(), {Output_To_Open});
}
