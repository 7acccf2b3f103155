// Tfrm_main: the widget tree of the main window and its lifecycle: creation, first showing and
// placement, first activation, dropped files, resizing, closing and the reload question.
#include "mainwindow/frm_main.h"

#include "controls/elided_label.h"
#include "dialogs/frm_message_editor.h"
#include "controls/grid_editor.h"
#include "dialogs/message_text_editing.h"
#include "foundation/console.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/reader_parts.h"
#include "mainwindow/app_local.h"
#include "mainwindow/command_door.h"
#include "workspace/catalog_events.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/main_window_calls.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/translation_edit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

Tfrm_main *frm_main = nullptr;

namespace {
QToolButton *New_Button(QWidget *Owner, const QString &Name, const QString &Text, const QString &Hint)
{
    auto *B = new QToolButton(Owner);
    B->setObjectName(Name);
    B->setText(Text);
    B->setToolTip(Hint);
    B->setAutoRaise(true);
    return B;
}

TZelLabel *New_Letter(QWidget *Owner, const QString &Name, const QString &Caption, const QString &Hint)
{
    auto *L = new TZelLabel(Owner);
    L->setObjectName(Name);
    L->SetCaption(Caption);
    L->setToolTip(Hint);
    L->SetAlignment(Graphics::taCenter);
    L->SetVericalCenter(true);
    L->setFixedSize(18, 22);
    return L;
}

// The path a label shows, whole, and the text it shows for it.
constexpr const char *Shown_Path = "tarnelo_shown_path";
constexpr const char *Shown_Text = "tarnelo_shown_text";

// A label of one line in the side panes, which share the height among themselves: a text longer
// than the pane is wide is shortened at its end, whole in its hint, and never widens the pane.
class TWrapped_Label : public TElided_Label {
public:
    using TElided_Label::TElided_Label;
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    // A path it shows is shortened again to the new width.
    void resizeEvent(QResizeEvent *Event) override
    {
        QLabel::resizeEvent(Event);
        if (const QString Path = property(Shown_Path).toString(); !Path.isEmpty() && text() == property(Shown_Text))
            Show_Path_On_Label(this, Path);
    }
};

// A side pane's editor shrinks to two lines of text, no further; the candidates' list keeps room
// for its titles and one candidate of a few lines, which is read before it is used.
constexpr int Side_Editor_Least_Height = 40;
constexpr int Candidates_Least_Height = 96;
constexpr int Side_Panes_Least_Width = 170;

TZelRichEdit *New_Editor(QWidget *Owner, const QString &Name, const QString &Hint = QString())
{
    auto *E = new TZelRichEdit(Owner);
    E->setObjectName(Name);
    E->setToolTip(Hint);
    return E;
}

QAction *Item(QMenu *Menu, QAction *&Field, const QString &Name, const QString &Caption)
{
    Field = Menu->addAction(Caption);
    Field->setObjectName(Name);
    return Field;
}

QMenu *Sub(QMenu *Menu, QMenu *&Field, const QString &Name, const QString &Caption)
{
    Field = Menu->addMenu(Caption);
    Field->setObjectName(Name);
    return Field;
}

// The local files among dropped URLs, in drop order.
QStringList Dropped_Files(const QMimeData *Data)
{
    QStringList Names;
    if (!Data || !Data->hasUrls())
        return Names;
    for (const QUrl &Url : Data->urls())
        if (Url.isLocalFile())
            Names.append(Url.toLocalFile());
    return Names;
}
}

Tfrm_main::Tfrm_main(QWidget *Parent) : QMainWindow(Parent)
{
    frm_main = this;
    // The other windows reach this one only through its services.
    Set_Main_Window_Services(&Main_Window_Calls());
    setObjectName(QStringLiteral("frm_main"));
    setWindowTitle(QStringLiteral("Tarnelo"));
    QFont Form_Font(QStringLiteral("Tahoma"));
    Form_Font.setPointSize(8);
    setFont(Form_Font);
    resize(1014, 529);

    auto *Central = new QWidget(this);
    auto *Main_Layout = new QVBoxLayout(Central);
    Main_Layout->setContentsMargins(0, 0, 0, 0);
    Main_Layout->setSpacing(0);
    setCentralWidget(Central);

    Build_Tool_Bar();
    splt_Collaps = new QSplitter(Qt::Horizontal, Central);
    splt_Collaps->setObjectName(QStringLiteral("splt_Collaps"));
    splt_Collaps->setChildrenCollapsible(false);
    Build_Grid_Area();
    Build_Side_Panes();
    StatusBar1 = new TStatus_Bar(Central);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    Main_Layout->addWidget(pnl_ToolBar);
    Main_Layout->addWidget(splt_Collaps, 1);
    Main_Layout->addWidget(StatusBar1);
    Build_Menus();

    KeyboardLayout = new TKeyboardLayout(this);

    // FormCreate.
    // A long catalog takes a while to sort: the busy cursor shows from here to the end of AfterSort.
    g->BeforeSort = [](QObject *, int, bool, bool &) {
        frm_main->Sort_Entry = Current_Index;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    g->AfterSort = [](QObject *, int, bool, bool &) {
        if (frm_main->Sort_Entry > 0)
            Goto_Entry(frm_main->Sort_Entry);
        QApplication::restoreOverrideCursor();
    };
    g->OnSelectCell = [](QObject *, int, int ARow, bool &) {
        if (!Grid_Rebuilding)
            Select_Grid_Row(ARow);
    };
    File_Monitor = std::make_unique<TFileMonitor>();
    File_Monitor->SetOnChange([this](TFileMonitor *) { File_Monitor_Change(); });
    connect(File_Monitor->Timer(), &QTimer::timeout, this, [this] { Offer_Pending_File_Change(); });
    for (QWidget *W : findChildren<QWidget *>())
        W->setToolTipDuration(6000);

    // Files dropped anywhere on the window, the editors and the grids included, open like a chosen
    // file; the editors themselves take no file drops, and a grid takes only its own cells.
    setAcceptDrops(true);
    for (TZelRichEdit *Edit : findChildren<TZelRichEdit *>())
        Edit->viewport()->installEventFilter(this);
    for (TZelMemo *Memo : findChildren<TZelMemo *>())
        Memo->viewport()->installEventFilter(this);
    for (TZelGrid *Grid : findChildren<TZelGrid *>()) {
        Grid->viewport()->installEventFilter(this);
        Grid->Editor()->viewport()->installEventFilter(this);
    }

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState State) {
        if (State == Qt::ApplicationActive)
            ApplicationEvents1Activate();
    });
    Wire_Commands();
    Connect_Entry_Editing(this);
    Connect_Window_Events(this);
    // Last, so that the main menu's rows replace any handler the event hooks gave their items.
    Connect_Main_Menu(this);
}

Tfrm_main::~Tfrm_main()
{
    if (frm_main == this)
        frm_main = nullptr;
}

void Tfrm_main::Build_Tool_Bar()
{
    pnl_ToolBar = new TZelPanel(centralWidget());
    pnl_ToolBar->setObjectName(QStringLiteral("pnl_ToolBar"));
    pnl_ToolBar->SetBorderStyle(bsNone);
    pnl_ToolBar->setFixedHeight(30);
    auto *L = new QHBoxLayout(pnl_ToolBar);
    L->setContentsMargins(4, 2, 4, 2);
    L->setSpacing(4);

    bt_Save = New_Button(pnl_ToolBar, QStringLiteral("bt_Save"), QStringLiteral("Save"), QStringLiteral("Save"));
    bt_Validate = New_Button(pnl_ToolBar, QStringLiteral("bt_Validate"), QStringLiteral("Validate"),
                             QStringLiteral("Validate translations"));
    lbl_Filtered = new QLabel(QStringLiteral("Filtered"), pnl_ToolBar);
    lbl_Filtered->setObjectName(QStringLiteral("lbl_Filtered"));
    lbl_Filtered->setToolTip(QStringLiteral("Double-click to reset filter"));
    lbl_Filtered->setVisible(false);
    // Its place stays while it is hidden, so the find controls never move under the mouse.
    QSizePolicy Keep = lbl_Filtered->sizePolicy();
    Keep.setRetainSizeWhenHidden(true);
    lbl_Filtered->setSizePolicy(Keep);
    lbl_Find = new TZelLabel(pnl_ToolBar);
    lbl_Find->setObjectName(QStringLiteral("lbl_Find"));
    lbl_Find->SetCaption(QStringLiteral("Find:"));
    lbl_Find->SetVericalCenter(true);
    lbl_Find->setToolTip(QStringLiteral("Click to toggle between Find mode and Filter mode"));
    lbl_Find->setFixedWidth(40);
    txtFind = new QComboBox(pnl_ToolBar);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setEditable(true);
    txtFind->setMinimumWidth(180);
    // A screen reader names a box by the label tied to it, never by its own name; the caption beside
    // it switches its mode and can be tied to nothing, so a label of the box's own names it.
    lbl_Find_Name = new QLabel(QStringLiteral("Find"), pnl_ToolBar);
    lbl_Find_Name->setObjectName(QStringLiteral("lbl_Find_Name"));
    lbl_Find_Name->setBuddy(txtFind);
    lbl_Find_Name->hide();
    btFind = New_Button(pnl_ToolBar, QStringLiteral("btFind"), QStringLiteral("Find"), QStringLiteral("Find next"));
    bt_Find_Menu =
        New_Button(pnl_ToolBar, QStringLiteral("bt_Find_Menu"), QStringLiteral("..."), QStringLiteral("Find in files"));
    bt_Find_Menu->setPopupMode(QToolButton::InstantPopup);

    pnl_Speed = new TZelPanel(pnl_ToolBar);
    pnl_Speed->setObjectName(QStringLiteral("pnl_Speed"));
    pnl_Speed->SetBorderStyle(bsNone);
    auto *SL = new QHBoxLayout(pnl_Speed);
    SL->setContentsMargins(0, 0, 0, 0);
    SL->setSpacing(1);
    lbl_Translated =
        New_Letter(pnl_Speed, QStringLiteral("lbl_Translated"), QStringLiteral("T"), QStringLiteral("Translated"));
    lbl_Untaranslated =
        New_Letter(pnl_Speed, QStringLiteral("lbl_Untaranslated"), QStringLiteral("U"), QStringLiteral("Untranslated"));
    lbl_Fuzzy = New_Letter(pnl_Speed, QStringLiteral("lbl_Fuzzy"), QStringLiteral("F"), QStringLiteral("Fuzzy"));
    lbl_Warning = New_Letter(pnl_Speed, QStringLiteral("lbl_Warning"), QStringLiteral(" W"), QStringLiteral("Warning"));
    lbl_Error = New_Letter(pnl_Speed, QStringLiteral("lbl_Error"), QStringLiteral("E"), QStringLiteral("Error"));
    lbl_Obsolete =
        New_Letter(pnl_Speed, QStringLiteral("lbl_Obsolete"), QStringLiteral("O"), QStringLiteral("Obsolete"));
    lbl_Commented =
        New_Letter(pnl_Speed, QStringLiteral("lbl_Commented"), QStringLiteral("C"), QStringLiteral("Commented"));
    lbl_Plural = New_Letter(pnl_Speed, QStringLiteral("lbl_Plural"), QStringLiteral("P"), QStringLiteral("Plural"));
    lbl_Modified =
        New_Letter(pnl_Speed, QStringLiteral("lbl_Modified"), QStringLiteral("M"), QStringLiteral("Modified"));
    lbl_Accelerated =
        New_Letter(pnl_Speed, QStringLiteral("lbl_Accelerated"), QStringLiteral("A"), QStringLiteral("Accelerated"));
    lbl_Selected =
        New_Letter(pnl_Speed, QStringLiteral("lbl_Selected"), QStringLiteral("S"), QStringLiteral("Selected"));
    for (TZelLabel *Letter : {lbl_Translated, lbl_Untaranslated, lbl_Fuzzy, lbl_Warning, lbl_Error, lbl_Obsolete,
                              lbl_Commented, lbl_Plural, lbl_Modified, lbl_Accelerated, lbl_Selected})
        SL->addWidget(Letter);
    pnl_Speed->setVisible(false);

    lbl_Percentage = new TZelLabel(pnl_ToolBar);
    lbl_Percentage->setObjectName(QStringLiteral("lbl_Percentage"));
    lbl_Percentage->SetAlignment(Graphics::taRightJustify);
    lbl_Percentage->SetVericalCenter(true);
    lbl_Percentage->SetFontColor(0x008000);
    lbl_Percentage->setToolTip(QStringLiteral("Translated"));
    lbl_Percentage->setFixedWidth(94);
    bt_Show_Collaps_Host = New_Button(pnl_ToolBar, QStringLiteral("bt_Show_Collaps_Host"), QStringLiteral("Less"),
                                      QStringLiteral("Show more properties and tools"));
    btTest = New_Button(pnl_ToolBar, QStringLiteral("btTest"), QStringLiteral("Test"), QString());
    btTest->setVisible(false);

    auto Picture = [this](QLabel *&Field, const QString &Name) {
        Field = new QLabel(pnl_ToolBar);
        Field->setObjectName(Name);
        Field->setVisible(false);
    };
    Picture(img_Approved, QStringLiteral("img_Approved"));
    Picture(img_Rejected, QStringLiteral("img_Rejected"));
    Picture(img_Note_Yellow, QStringLiteral("img_Note_Yellow"));
    Picture(img_Note_Blue, QStringLiteral("img_Note_Blue"));
    Picture(img_Note_Blue_Light, QStringLiteral("img_Note_Blue_Light"));
    Picture(Image2, QStringLiteral("Image2"));
    // The save button's glyph at rest, and the one it shows for about half a second after a save.
    bt_Save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));

    for (QWidget *W : std::initializer_list<QWidget *>{bt_Save, bt_Validate, lbl_Filtered, lbl_Find, txtFind, btFind,
                                                       bt_Find_Menu, pnl_Speed})
        L->addWidget(W);
    // The stretch keeps the speed letters at a fixed place whatever the window's width.
    L->addStretch(1);
    L->addWidget(lbl_Percentage);
    L->addWidget(bt_Show_Collaps_Host);
    L->addWidget(btTest);
}

void Tfrm_main::Build_Grid_Area()
{
    pnl_Grid = new QWidget(splt_Collaps);
    pnl_Grid->setObjectName(QStringLiteral("pnl_Grid"));
    auto *GL = new QVBoxLayout(pnl_Grid);
    GL->setContentsMargins(0, 0, 0, 0);
    splt_Grid = new QSplitter(Qt::Vertical, pnl_Grid);
    splt_Grid->setChildrenCollapsible(false);
    GL->addWidget(splt_Grid);

    g = new TZelGrid(splt_Grid);
    g->setObjectName(QStringLiteral("g"));
    g->SetColCount(8);
    g->SetDefaultRowHeight(17);
    g->SetOptions(g->Options() | zelGrid::goColMoving | zelGrid::goColSizing | zelGrid::goRowSizing);
    g->SetAllowSorting(true);
    g->SetAllowPaste(false);
    g->SetAllowEdit(true);
    g->SetSelectColor(0xFFDDDD);
    g->SetRowHeaderWidth(35);

    pnl_Edit = new QWidget(splt_Grid);
    pnl_Edit->setObjectName(QStringLiteral("pnl_Edit"));
    pnl_Edit->setMinimumHeight(160);
    splt_Grid->setStretchFactor(0, 1);
    auto *EL = new QHBoxLayout(pnl_Edit);
    EL->setContentsMargins(0, 0, 0, 0);
    EL->setSpacing(0);
    Panel6 = new QWidget(pnl_Edit);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto *PL = new QVBoxLayout(Panel6);
    PL->setContentsMargins(0, 0, 0, 0);
    splt = new QSplitter(Qt::Horizontal, Panel6);
    splt->setObjectName(QStringLiteral("splt"));
    splt->setChildrenCollapsible(false);
    PL->addWidget(splt);

    // Source part.
    pnl_Msg = new QWidget(splt);
    pnl_Msg->setObjectName(QStringLiteral("pnl_Msg"));
    auto *ML = new QVBoxLayout(pnl_Msg);
    ML->setContentsMargins(0, 0, 0, 0);
    ML->setSpacing(0);
    auto *MH = new QHBoxLayout();
    tab_MsgId = new uCommon::TTab_Bar(pnl_Msg);
    tab_MsgId->setObjectName(QStringLiteral("tab_MsgId"));
    tab_MsgId->addTab(QStringLiteral("Single"));
    tab_MsgId->addTab(QStringLiteral("Plural"));
    // Shown with a message that has plural forms; none is shown yet.
    tab_MsgId->hide();
    bt_WordWrap_Id = New_Button(pnl_Msg, QStringLiteral("bt_WordWrap_Id"), QStringLiteral("Wrap"),
                                QStringLiteral("Toggle word wrapping"));
    MH->addWidget(tab_MsgId);
    MH->addStretch(1);
    MH->addWidget(bt_WordWrap_Id);
    ML->addLayout(MH);
    txtMsgId = New_Editor(pnl_Msg, QStringLiteral("txtMsgId"), QStringLiteral("Original text"));
    txtMsgId_Plural = New_Editor(pnl_Msg, QStringLiteral("txtMsgId_Plural"), QStringLiteral("Original text"));
    txtMsgId->setReadOnly(true);
    txtMsgId_Plural->setReadOnly(true);
    txtMsgId_Plural->setVisible(false);
    ML->addWidget(txtMsgId, 1);
    ML->addWidget(txtMsgId_Plural, 1);

    // Translation part.
    pnl_MsgStr_Host = new QWidget(splt);
    pnl_MsgStr_Host->setObjectName(QStringLiteral("pnl_MsgStr_Host"));
    auto *TL = new QVBoxLayout(pnl_MsgStr_Host);
    TL->setContentsMargins(0, 0, 0, 0);
    TL->setSpacing(0);
    auto *TH = new QHBoxLayout();
    tab_MsgStr = new uCommon::TTab_Bar(pnl_MsgStr_Host);
    tab_MsgStr->setObjectName(QStringLiteral("tab_MsgStr"));
    // Its tabs are the forms of the message shown; none is shown yet.
    tab_MsgStr->hide();
    bt_ToggleBidi = New_Button(pnl_MsgStr_Host, QStringLiteral("bt_ToggleBidi"), QStringLiteral("BiDi"),
                               QStringLiteral("Toggle BIDI mode"));
    bt_WordWrap = New_Button(pnl_MsgStr_Host, QStringLiteral("bt_WordWrap"), QStringLiteral("Wrap"),
                             QStringLiteral("Toggle word wrapping"));
    lbl_Trig_Fuzzy = new TZelLabel(pnl_MsgStr_Host);
    lbl_Trig_Fuzzy->setObjectName(QStringLiteral("lbl_Trig_Fuzzy"));
    lbl_Trig_Fuzzy->SetCaption(QStringLiteral("Ready"));
    lbl_Trig_Fuzzy->SetVericalCenter(true);
    lbl_Trig_Fuzzy->setFixedWidth(60);
    bt_Show_Editoe = New_Button(pnl_MsgStr_Host, QStringLiteral("bt_Show_Editoe"), QStringLiteral("Editor"),
                                QStringLiteral("Show in Message Editor"));
    TH->addWidget(tab_MsgStr);
    TH->addStretch(1);
    for (QWidget *W : std::initializer_list<QWidget *>{bt_ToggleBidi, bt_WordWrap, lbl_Trig_Fuzzy, bt_Show_Editoe})
        TH->addWidget(W);
    TL->addLayout(TH);
    txtMsgStr = New_Editor(pnl_MsgStr_Host, QStringLiteral("txtMsgStr"), QStringLiteral("Translated text"));
    QFont Ebrima = txtMsgStr->font();
    Ebrima.setFamily(QStringLiteral("Ebrima"));
    txtMsgStr->setFont(Ebrima);
    txtItemError = new TZelMemo(pnl_MsgStr_Host);
    txtItemError->setObjectName(QStringLiteral("txtItemError"));
    txtItemError->setReadOnly(true);
    // msgfmt's words are English in any interface; the program's own checks speak its language.
    txtItemError->SetAutoBiDI(true);
    txtItemError->setMaximumHeight(48);
    TL->addWidget(txtMsgStr, 1);
    TL->addWidget(txtItemError);

    // The pane buttons at the right.
    pnl_Extra = new QWidget(pnl_Edit);
    pnl_Extra->setObjectName(QStringLiteral("pnl_Extra"));
    auto *XL = new QVBoxLayout(pnl_Extra);
    XL->setContentsMargins(2, 2, 2, 2);
    bt_Swap_Ver = New_Button(pnl_Extra, QStringLiteral("bt_Swap_Ver"), QStringLiteral("="),
                             QStringLiteral("Swap panes horizontally"));
    bt_Swap_Horz = New_Button(pnl_Extra, QStringLiteral("bt_Swap_Horz"), QStringLiteral("||"),
                              QStringLiteral("Swap panes vertically"));
    bnl_ShowCol = new TZelPanel(pnl_Extra);
    bnl_ShowCol->setObjectName(QStringLiteral("bnl_ShowCol"));
    // Framed only while the mouse is over its button.
    bnl_ShowCol->SetBorderStyle(bsNone);
    auto *CL = new QVBoxLayout(bnl_ShowCol);
    CL->setContentsMargins(2, 2, 2, 2);
    bt_Columns = new QLabel(QStringLiteral("Col"), bnl_ShowCol);
    bt_Columns->setObjectName(QStringLiteral("bt_Columns"));
    bt_Columns->setToolTip(QStringLiteral("Columns to show"));
    CL->addWidget(bt_Columns);
    XL->addWidget(bt_Swap_Ver);
    XL->addWidget(bt_Swap_Horz);
    XL->addStretch(1);
    XL->addWidget(bnl_ShowCol);

    EL->addWidget(Panel6, 1);
    EL->addWidget(pnl_Extra);
}

void Tfrm_main::Build_Side_Panes()
{
    scrl_Collaps = new QScrollArea(splt_Collaps);
    scrl_Collaps->setObjectName(QStringLiteral("scrl_Collaps"));
    scrl_Collaps->setWidgetResizable(true);
    // Narrow enough for a small window, wide enough that the candidates' two columns still read.
    scrl_Collaps->setMinimumWidth(Side_Panes_Least_Width);
    // No stop of its own: Tab goes to the panes' fields, and the area scrolls to the one focused.
    scrl_Collaps->setFocusPolicy(Qt::NoFocus);
    auto *Host = new QWidget(scrl_Collaps);
    auto *HL = new QVBoxLayout(Host);
    HL->setContentsMargins(0, 0, 0, 0);
    HL->setSpacing(2);
    scrl_Collaps->setWidget(Host);
    splt_Collaps->setStretchFactor(0, 1);
    splt_Collaps->setSizes({780, 234});

    // The panes share the height of the window in proportion to their design heights: each grows or
    // shrinks with it down to a few lines, so on a small screen all of them still show without
    // scrolling. A pane collapsed to its title keeps that height, and one expanded again goes back
    // to sharing.
    auto Pane = [&](TCollapsePanel *&Field, const QString &Name, const QString &Title, int Design_Height) {
        Field = new TCollapsePanel(Host);
        Field->setObjectName(Name);
        Field->SetTitle(Title);
        Field->SetDesignHeight(Design_Height);
        auto *L = new QVBoxLayout(Field);
        // The contents start below the title bar.
        L->setContentsMargins(2, Field->Title_Bar()->height() + 1, 2, 2);
        HL->addWidget(Field, Design_Height);
        TCollapsePanel *Panel = Field;
        connect(Panel, &TCollapsePanel::OnAfterCollapse, this, [Panel](bool *) {
            if (!Panel->Collapse()) {
                Panel->setMinimumHeight(0);
                Panel->setMaximumHeight(QWIDGETSIZE_MAX);
            }
        });
        return L;
    };

    QVBoxLayout *L =
        Pane(clpCandidates, QStringLiteral("clpCandidates"), QStringLiteral("   Translation Candidates"), 220);
    bt_TM = new TZelPanel(clpCandidates);
    bt_TM->setObjectName(QStringLiteral("bt_TM"));
    bt_TM->SetCaption(QStringLiteral("    Translation candidates"));
    bt_TM->setVisible(false);
    pnl_Suggestions = new QWidget(clpCandidates);
    pnl_Suggestions->setObjectName(QStringLiteral("pnl_Suggestions"));
    auto *SL = new QVBoxLayout(pnl_Suggestions);
    // Its words keep clear of the pane's frame line, an Arabic word's first letter most of all.
    SL->setContentsMargins(3, 0, 3, 0);
    g_Sug = new TZelGrid(pnl_Suggestions);
    g_Sug->setObjectName(QStringLiteral("g_Sug"));
    // A candidate is read before it is used: its rows grow to show the whole texts, measured as
    // they are drawn (inset and indented).
    g_Sug->SetAutoRowHeight(true);
    g_Sug->MeasureMargin = 12;
    chk_Enable_Sugg = new QCheckBox(QStringLiteral("Enable"), pnl_Suggestions);
    chk_Enable_Sugg->setObjectName(QStringLiteral("chk_Enable_Sugg"));
    lbl_Active_TM_Label = new QLabel(QStringLiteral("Active TM:"), pnl_Suggestions);
    lbl_Active_TM_Label->setObjectName(QStringLiteral("lbl_Active_TM_Label"));
    lbl_Active_TM_Label->setToolTip(QStringLiteral("Use current catalog translations"));
    lbl_Active_TM = new TWrapped_Label(QStringLiteral("None (Double click to load TM)"), pnl_Suggestions);
    lbl_Active_TM->setObjectName(QStringLiteral("lbl_Active_TM"));
    chk_TM_Use_Catalog = new QCheckBox(QStringLiteral("Use catalog"), pnl_Suggestions);
    chk_TM_Use_Catalog->setObjectName(QStringLiteral("chk_TM_Use_Catalog"));
    chk_Progressive_TM = new QCheckBox(QStringLiteral("Progressive"), pnl_Suggestions);
    chk_Progressive_TM->setObjectName(QStringLiteral("chk_Progressive_TM"));
    SL->addWidget(g_Sug, 1);
    SL->addWidget(chk_Enable_Sugg);
    SL->addWidget(lbl_Active_TM_Label);
    SL->addWidget(lbl_Active_TM);
    SL->addWidget(chk_TM_Use_Catalog);
    SL->addWidget(chk_Progressive_TM);
    L->addWidget(pnl_Suggestions);

    Pane(clpReference, QStringLiteral("clpReference"), QStringLiteral("   Reference"), 130)
        ->addWidget(txtReference = New_Editor(clpReference, QStringLiteral("txtReference")));
    Pane(clpAttribures, QStringLiteral("clpAttribures"), QStringLiteral("   Attributes"), 130)
        ->addWidget(txtFlag = New_Editor(clpAttribures, QStringLiteral("txtFlag")));
    Pane(clpAuto_Ccomments, QStringLiteral("clpAuto_Ccomments"), QStringLiteral("   Auto Comments"), 130)
        ->addWidget(txt_Comments_Auto = New_Editor(clpAuto_Ccomments, QStringLiteral("txt_Comments_Auto")));
    QVBoxLayout *CL = Pane(clpTranslator_Comments, QStringLiteral("clpTranslator_Comments"),
                           QStringLiteral("   Translator comments"), 130);
    bt_Comments = new TZelPanel(clpTranslator_Comments);
    bt_Comments->setObjectName(QStringLiteral("bt_Comments"));
    bt_Comments->SetCaption(QStringLiteral("    Comments"));
    bt_Comments->setVisible(false);
    CL->addWidget(txtComments = New_Editor(clpTranslator_Comments, QStringLiteral("txtComments")));
    for (TZelRichEdit *E : {txtReference, txtFlag, txt_Comments_Auto})
        E->setReadOnly(true);
    // Their own size hints would ask for more than a small screen has: the panes' shares decide.
    for (QAbstractScrollArea *E : std::initializer_list<QAbstractScrollArea *>{
             g_Sug, txtReference, txtFlag, txt_Comments_Auto, txtComments}) {
        E->setMinimumHeight(E == g_Sug ? Candidates_Least_Height : Side_Editor_Least_Height);
        E->setSizePolicy(E->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    }
    // Takes the room that collapsed panes leave.
    HL->addStretch(0);
}

void Tfrm_main::Build_Menus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QHash<QString, QMenu *> Menus;
    QHash<QString, QActionGroup *> Radio_Groups;
    for (const TMenu_Row &Row : Main_Menu_Table()) {
        const QString Parent = QString::fromLatin1(Row.Parent);
        QMenu *Owner = Menus.value(Parent);
        const QString Caption = QString::fromUtf8(Row.Caption) + QString::fromUtf8(Row.Added);
        if (Owner && Row.Separator_Before)
            Owner->addSeparator();
        if (Row.Kind == TMenu_Kind::Menu) {
            QMenu *Menu = Owner ? Owner->addMenu(Caption) : MainMenu1->addMenu(Caption);
            Menu->setObjectName(QString::fromLatin1(Row.Name));
            Menus.insert(Menu->objectName(), Menu);
            if (Row.Menu_Field)
                this->*Row.Menu_Field = Menu;
            continue;
        }
        QAction *A = Owner->addAction(Caption);
        A->setObjectName(QString::fromLatin1(Row.Name));
        if (*Row.Shortcut)
            A->setShortcut(QKeySequence(QString::fromLatin1(Row.Shortcut), QKeySequence::PortableText));
        A->setCheckable(Row.Kind == TMenu_Kind::Check || Row.Kind == TMenu_Kind::Radio);
        if (Row.Kind == TMenu_Kind::Radio) {
            QActionGroup *&Group = Radio_Groups[Parent];
            if (!Group)
                Group = new QActionGroup(Owner);
            Group->addAction(A);
        }
        A->setChecked(Row.Ticked);
        if (Row.Item_Field)
            this->*Row.Item_Field = A;
    }

    QMenu *S = nullptr;
    // The translation editor's pop-up menu.
    pop_Str = new QMenu(this);
    pop_Str->setObjectName(QStringLiteral("pop_Str"));
    Item(pop_Str, mnu_Copy, QStringLiteral("mnu_Copy"), QStringLiteral("Copy"));
    Item(pop_Str, mnu_Paste, QStringLiteral("mnu_Paste"), QStringLiteral("Paste"));
    S = Sub(pop_Str, mnu_Edit_Grid, QStringLiteral("mnu_Edit_Grid"), QStringLiteral("Edit"));
    Item(S, mnu_Undo, QStringLiteral("mnu_Undo"), QStringLiteral("Undo"));
    Item(S, mnu_Cut, QStringLiteral("mnu_Cut"), QStringLiteral("Cut"));
    Item(S, mnu_Delete, QStringLiteral("mnu_Delete"), QStringLiteral("Delete"));
    Item(S, mnu_SelectAll, QStringLiteral("mnu_SelectAll"), QStringLiteral("Select All"));
    Item(S, mnu_Rtl, QStringLiteral("mnu_Rtl"), QStringLiteral("Right to Left Reading Order"));
    Item(pop_Str, mnu_WordWrap, QStringLiteral("mnu_WordWrap"), QStringLiteral("Word Wrap"));
    Item(pop_Str, mnu_Fuzzy, QStringLiteral("mnu_Fuzzy"),
         QStringLiteral("Toggle Translation as Not Ready (Fuzzy)  Alt+Z"));
    Item(pop_Str, mnu_Approved, QStringLiteral("mnu_Approved"), QStringLiteral("Approved"));
    Item(pop_Str, mnu_Rejected, QStringLiteral("mnu_Rejected"), QStringLiteral("Rejected"));
    Item(pop_Str, mnu_MsgStr_Font, QStringLiteral("mnu_MsgStr_Font"), QStringLiteral("Font.."));
    Item(pop_Str, mnu_Reset_Zoom, QStringLiteral("mnu_Reset_Zoom"), QStringLiteral("Reset Zoom"));
    Item(pop_Str, mnu_Message_Editor_Str, QStringLiteral("mnu_Message_Editor_Str"), QStringLiteral("Message Editor"));
    Item(pop_Str, mnu_Tagged_Text_Editor, QStringLiteral("mnu_Tagged_Text_Editor"),
         QStringLiteral("Tagged Text Editor"));
    Item(pop_Str, mnu_Show_Pretty_Text, QStringLiteral("mnu_Show_Pretty_Text"), QStringLiteral("Pretty Text"));
    S = Sub(pop_Str, mnu_Insert_Tag, QStringLiteral("mnu_Insert_Tag"), QStringLiteral("Insert Tag"));
    Item(S, mnu_Tag, QStringLiteral("mnu_Tag"), QStringLiteral("Tag"));

    // The grid's pop-up menu.
    pop_g = new QMenu(this);
    pop_g->setObjectName(QStringLiteral("pop_g"));
    Item(pop_g, mnu_Grid_Copy, QStringLiteral("mnu_Grid_Copy"), QStringLiteral("Copy"));
    S = Sub(pop_g, mnu_Goto_Next, QStringLiteral("mnu_Goto_Next"), QStringLiteral("Go to Next"));
    Item(S, mnu_Goto_Next_Translated, QStringLiteral("mnu_Goto_Next_Translated"),
         QStringLiteral("Translated  Ctrl+Alt+T"));
    Item(S, mnu_Goto_Next_Untranslated, QStringLiteral("mnu_Goto_Next_Untranslated"),
         QStringLiteral("Untranslated  Ctrl+Alt+N"));
    Item(S, mnu_Goto_Next_Fuzzy, QStringLiteral("mnu_Goto_Next_Fuzzy"), QStringLiteral("Fuzzy  Ctrl+Alt+Z"));
    Item(S, mnu_Goto_Next_Approved, QStringLiteral("mnu_Goto_Next_Approved"), QStringLiteral("Approved"));
    Item(S, mnu_Goto_Next_Rejected, QStringLiteral("mnu_Goto_Next_Rejected"), QStringLiteral("Rejected"));
    Item(S, mnu_Next_Plural, QStringLiteral("mnu_Next_Plural"), QStringLiteral("Plural  Ctrl+Alt+J"));
    Item(S, mnu_Next_Commented, QStringLiteral("mnu_Next_Commented"), QStringLiteral("Comment  Ctrl+Alt+C"));
    Item(S, mnu_Next_Accelerator, QStringLiteral("mnu_Next_Accelerator"), QStringLiteral("Accelerator  Ctrl+Alt+L"));
    Item(S, mnu_Next_Error, QStringLiteral("mnu_Next_Error"), QStringLiteral("Error  Ctrl+Alt+E"));
    Item(S, mnu_Next_Warning, QStringLiteral("mnu_Next_Warning"), QStringLiteral("Warning  Ctrl+Alt+W"));
    Item(S, mnu_Next_Modified, QStringLiteral("mnu_Next_Modified"), QStringLiteral("Modified  Ctrl+Alt+M"));
    Item(S, mnu_Next_Selected, QStringLiteral("mnu_Next_Selected"), QStringLiteral("Selected  Ctrl+Alt+S"));
    Item(pop_g, mnu_Copy_to_Translation, QStringLiteral("mnu_Copy_to_Translation"),
         QStringLiteral("Copy Original to Translation"));
    Item(pop_g, mnu_Fuzzy_G, QStringLiteral("mnu_Fuzzy_G"),
         QStringLiteral("Toggle Translation as Not Ready (Fuzzy)  Alt+Z"));
    Item(pop_g, mnu_Approved_G, QStringLiteral("mnu_Approved_G"), QStringLiteral("Approved"));
    Item(pop_g, mnu_Rejected_G, QStringLiteral("mnu_Rejected_G"), QStringLiteral("Rejected"));
    Item(pop_g, mnu_Edit_Message, QStringLiteral("mnu_Edit_Message"), QStringLiteral("Message Editor"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    mnu_Edit_Message->setShortcutContext(Qt::WidgetShortcut);  // shown; the main menu owns the key
    Item(pop_g, mnu_Bu_Segment, QStringLiteral("mnu_Bu_Segment"), QStringLiteral("Tagged Text Editor"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+F6")));
    mnu_Bu_Segment->setShortcutContext(Qt::WidgetShortcut);  // shown; the main menu owns the key
    Item(pop_g, mnu_Show_Pretty_Text_G, QStringLiteral("mnu_Show_Pretty_Text_G"), QStringLiteral("Pretty Text"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+F7")));
    mnu_Show_Pretty_Text_G->setShortcutContext(Qt::WidgetShortcut);  // shown; the main menu owns the key
    Item(pop_g, mnu_Join_With_Previous, QStringLiteral("mnu_Join_With_Previous"), QStringLiteral("Join with Previous"));
    Item(pop_g, mnu_Join_With_Next, QStringLiteral("mnu_Join_With_Next"), QStringLiteral("Join with Next"));
    Item(pop_g, mnu_View_Item_in_Po_Source, QStringLiteral("mnu_View_Item_in_Po_Source"),
         QStringLiteral("View Message in Po Source File"));
    Item(pop_g, mnu_Locat_In_Editor, QStringLiteral("mnu_Locat_In_Editor"),
         QStringLiteral("Locate in External Editor"));
    Item(pop_g, mnu_Add_to_TM, QStringLiteral("mnu_Add_to_TM"), QStringLiteral("Add to Translation Memory"));
    Item(pop_g, mnu_G_Font, QStringLiteral("mnu_G_Font"), QStringLiteral("Font"));
    S = Sub(pop_g, mnu_BookMarks, QStringLiteral("mnu_BookMarks"), QStringLiteral("Bookmarks"));
    Item(S, mnu_Bokkmark_Clear, QStringLiteral("mnu_Bokkmark_Clear"), QStringLiteral("Clear All Bookmarks.."));

    pop_Find_in_Files = new QMenu(this);
    pop_Find_in_Files->setObjectName(QStringLiteral("pop_Find_in_Files"));
    Item(pop_Find_in_Files, mnu_Find_in_Recent, QStringLiteral("mnu_Find_in_Recent"),
         QStringLiteral("Find in Recent Files"));
    Item(pop_Find_in_Files, mnu_Find_in_Project, QStringLiteral("mnu_Find_in_Project"),
         QStringLiteral("Find in Project Files"));
    bt_Find_Menu->setMenu(pop_Find_in_Files);

    pop_Segment = new QMenu(this);
    pop_Segment->setObjectName(QStringLiteral("pop_Segment"));
    Item(pop_Segment, mnu_Segment_Split, QStringLiteral("mnu_Segment_Split"), QStringLiteral("Split Here"));
    Item(pop_Segment, mnu_Segment_Join_with_Prev, QStringLiteral("mnu_Segment_Join_with_Prev"),
         QStringLiteral("Join with Previous"));
    Item(pop_Segment, mnu_Segment_Join_with_Next, QStringLiteral("mnu_Segment_Join_with_Next"),
         QStringLiteral("Join with Next"));

    pop_Header = new QMenu(this);
    pop_Header->setObjectName(QStringLiteral("pop_Header"));
    Item(pop_Header, mnu_Delete_Msg_Index, QStringLiteral("mnu_Delete_Msg_Index"),
         QStringLiteral("Remove This Translation ..."));
    Item(pop_Header, mnu_Add_Plural, QStringLiteral("mnu_Add_Plural"), QStringLiteral("Add Plural"));
    pop_Str_Insert = new QMenu(this);
    pop_Str_Insert->setObjectName(QStringLiteral("pop_Str_Insert"));
}

void Tfrm_main::Wire_Commands()
{
    // Stand-ins for the pop-up menus until Connect_Menu_Commands gives them their commands; the main
    // menu is connected from its table.
    QSet<QAction *> Wired;
    // The window's global is read when the command runs, so it may be created after the main window.
    auto Window = [this, &Wired](QAction *A, auto *Form) {
        connect(A, &QAction::triggered, this, [Form] {
            if (*Form)
                (*Form)->Show();
        });
        Wired.insert(A);
    };
    Window(mnu_Find_in_Recent, &frm_Find_List);
    Window(mnu_Find_in_Project, &frm_Find_List);
    Window(mnu_Edit_Message, &frm_Message_Editor);
    Window(mnu_Message_Editor_Str, &frm_Message_Editor);
    Window(mnu_Tagged_Text_Editor, &frm_HTML_Segments);
    Window(mnu_Bu_Segment, &frm_HTML_Segments);
    Window(mnu_Show_Pretty_Text, &frm_Pretty_Text);
    Window(mnu_Show_Pretty_Text_G, &frm_Pretty_Text);

    // Every other pop-up command says that it is not available yet, never doing nothing silently.
    for (QMenu *Popup : {pop_Str, pop_g, pop_Find_in_Files, pop_Segment, pop_Header, pop_Str_Insert}) {
        QList<QMenu *> Menus{Popup};
        Menus += Popup->findChildren<QMenu *>();
        for (QMenu *Menu : std::as_const(Menus)) {
            for (QAction *A : Menu->actions()) {
                if (A->isSeparator() || A->menu() || Wired.contains(A))
                    continue;
                Wired.insert(A);
                connect(A, &QAction::triggered, this, [A] { Not_Yet_Available(A->text().remove(u'&')); });
            }
        }
    }
}

void Tfrm_main::Not_Yet_Available(const QString &What)
{
    Show_Info(Local_Text_Fmt(QStringLiteral("\"%*\" is not available yet."), {What}));
}

void Tfrm_main::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    if (FShown_Once)
        return;
    FShown_Once = true;
    FormShow();
    // The start-up work must not wait for an activation that a window manager may never give (or
    // that there is no window manager to give): it runs once the window is up.
    QMetaObject::invokeMethod(
        this, [this] { ApplicationEvents1Activate(); }, Qt::QueuedConnection);
}

void Tfrm_main::Show_Collaps_Host_Click()
{
    const bool Shown = Side_Panes_Shown;
    scrl_Collaps->setVisible(!Shown);
    bt_Show_Collaps_Host->setText(Shown ? Local_Text(QStringLiteral("More")) : Local_Text(QStringLiteral("Less")));
    Side_Panes_Shown = !Shown;
}

void Tfrm_main::Swap_Horz_Click()
{
    // Source pane on the left, translation pane on the right.
    splt->setOrientation(Qt::Horizontal);
    splt->insertWidget(0, pnl_Msg);
    splt->insertWidget(1, pnl_MsgStr_Host);
}

void Show_Path_On_Label(QLabel *Label, const QString &Path)
{
    Label->setProperty(Shown_Path, Path);
    Label->setToolTip(Path);
    const QString Shown = Label->fontMetrics().elidedText(Path, Qt::ElideMiddle, qMax(Label->width() - 4, 40));
    const QString Text = Ltr_Isolate(Shown);
    Label->setProperty(Shown_Text, Text);
    if (Label->text() != Text)
        Label->setText(Text);
}

QRect Main_Window_Placement(QSize Screen, int Natural_Width, bool Rtl)
{
    const int Top = 80;
    const int Height = Screen.height() - Top - 100;
    // Never wider than the screen, whichever side it keeps to.
    const int Width = qMin(Natural_Width, Screen.width() - 10);
    const int Left = Rtl ? Screen.width() - Width - 1 : 1;
    return {Left, Top, Width, Height};
}

void Tfrm_main::FormShow()
{
    splt_Grid->setSizes({g->height() / 2 + pnl_Edit->height() / 2, g->height() / 2 + pnl_Edit->height() / 2});
    splt->setSizes({pnl_Edit->width() / 2, pnl_Edit->width() / 2});
    Show_Collaps_Host_Click();
    Swap_Horz_Click();
    First_Activation = true;
    Show_Details = true;
    txtMsgStr->SetText(QStringLiteral(" "));
    g->MeasureMargin = 30;
    if (!App_Initialized)
        Initialize_App();
    Recent_Menu_Dirty = true;

    pnl_ToolBar->layout()->activate();
    const int Speed_Right = pnl_Speed->mapTo(this, QPoint(pnl_Speed->sizeHint().width(), 0)).x();
    const int Natural = Speed_Right + lbl_Percentage->width() + bt_Show_Collaps_Host->sizeHint().width() + 300;
    const QScreen *S = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect R = Main_Window_Placement(S ? S->geometry().size() : QSize(1024, 768), Natural, Localization.Is_Rtl);
    move(R.topLeft());
    resize(R.size());
    Localize();
}

void Tfrm_main::resizeEvent(QResizeEvent *Event)
{
    QMainWindow::resizeEvent(Event);
    FormResize();
}

void Tfrm_main::FormResize()
{
    if (!Grid_Cols.isEmpty())
        Resize_Grid_Columns();
    pnl_Edit->setMaximumHeight(qMax(pnl_Edit->minimumHeight(), height() / 2));
}

void Tfrm_main::ApplicationEvents1Activate()
{
    if (First_Activation) {
        // A box of the start-up (a damaged settings file) is answered first: the start-up and its
        // start window do not run inside the box's loop. The call queued at the first showing
        // comes once the box has gone.
        if (QApplication::activeModalWidget())
            return;
        First_Activation = false;
        {
            // The start-up is one run for the commands given meanwhile: they run once it is over.
            const TDoor_Run Start_Up;
            Setup_Keyboard_Layouts();
            // The window is painted before the start-up's loads.
            repaint();
            Init_Main_Window();
        }
        Start_Up_Done = true;
    }
    if (File_Changed_Pending)
        Offer_Pending_File_Change();
}

void Tfrm_main::changeEvent(QEvent *Event)
{
    QMainWindow::changeEvent(Event);
    // The platform may activate the window without reporting an application state change.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        ApplicationEvents1Activate();
}

bool Tfrm_main::Drop_Files(const QStringList &Names)
{
    if (Names.isEmpty() || Names.first().isEmpty())
        return false;
    // Replaces the catalog: waits for a run like the open command, and comes here again then.
    const TDoor_Pass Pass =
        Enter_Command_Door(TCommand_Reach::Open, Ltr_Isolate(QFileInfo(Names.first()).absoluteFilePath()),
                           [this, Names] { Drop_Files(Names); });
    if (!Pass)
        return false;
    const TReplace_Question Asked;
    if (!Asked)
        return false;
    Open_File(Names.first());
    return true;
}

void Tfrm_main::dragEnterEvent(QDragEnterEvent *Event)
{
    if (!Dropped_Files(Event->mimeData()).isEmpty())
        Event->acceptProposedAction();
}

void Tfrm_main::dragMoveEvent(QDragMoveEvent *Event)
{
    if (!Dropped_Files(Event->mimeData()).isEmpty())
        Event->acceptProposedAction();
}

void Tfrm_main::dropEvent(QDropEvent *Event)
{
    const QStringList Names = Dropped_Files(Event->mimeData());
    if (Names.isEmpty())
        return;
    Event->acceptProposedAction();
    // Opened after the drop has finished, so the dragging program is not held by our questions.
    QTimer::singleShot(0, this, [this, Names] { Drop_Files(Names); });
}

bool Tfrm_main::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *E = static_cast<QDragMoveEvent *>(Event);
        if (Dropped_Files(E->mimeData()).isEmpty())
            break;
        E->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *E = static_cast<QDropEvent *>(Event);
        if (Dropped_Files(E->mimeData()).isEmpty())
            break;
        dropEvent(E);
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void Tfrm_main::closeEvent(QCloseEvent *Event)
{
    if (FClosed) {
        Event->accept();
        return;
    }
    Event->ignore();
    // A long step (a load, an import, a check, a window's own add or search) under this close stops:
    // the close waits for no more than its end. Nothing under way: a mark left by an earlier close
    // has done its work.
    TTermination_Watch::Set_Close_Asked(App_Busy() || Giving_Way());
    // A step that holds no busy mark hears the close from inside its own pump: the close comes again
    // once the step has returned (spaced out, as a box the step shows may pump for a while).
    if (!App_Busy() && Giving_Way()) {
        QTimer::singleShot(50, this, [this] { close(); });
        return;
    }
    if (FClose_Unasked) {
        // The program ends without asking (a logout, a kill): no editor is asked either.
        if (App_Busy()) {
            Run_When_Idle([this] { close(); });
            return;
        }
        if (FormClose()) {
            FClosed = true;
            Event->accept();
        }
        return;
    }
    // The window's close is a command too: its runs end first, and it closes once they are over.
    const TDoor_Pass Pass =
        Enter_Command_Door(TCommand_Reach::Window, Local_Text(QStringLiteral("Close")), [this] { close(); });
    if (!Pass || !FormClose())
        return;
    FClosed = true;
    Event->accept();
}

void Tfrm_main::Close_Without_Asking()
{
    FClose_Unasked = true;
    close();
}

bool Tfrm_main::FormClose()
{
    // A window beside this one that keeps a document of its own (a memory, a project, a template)
    // closes first, with its own close's question: what it holds is saved or let go knowingly, never
    // dropped with the program unasked. Its Cancel keeps the program open, the catalog too.
    if (!FClose_Unasked)
        for (const char *Name : {"tm_manager", "project_manager", "template_editor"})
            if (const TLong_Lived_Window *Row = Long_Lived_Window(Name))
                if (QWidget *Window = Row->Form(); Window && Window->isVisible() && !Window->close())
                    return false;
    if (!Confirm_Save_On_Close(!FClose_Unasked))
        return false;
    File_Monitor.reset();
    if (!Start_Layout.isEmpty())
        KeyboardLayout->SetEnglishName(Start_Layout);
    return true;
}

void Tfrm_main::File_Monitor_Change()
{
    File_Changed_Pending = true;
    Offer_Pending_File_Change();
}

void Tfrm_main::Offer_Pending_File_Change()
{
    // Never over a box, a dialog or an open menu, nor into another window: the user is busy there.
    if (!File_Changed_Pending || FAsking_File_Change || QApplication::activeWindow() != this ||
        QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    Catalog_File_Changed();
}

void Tfrm_main::Catalog_File_Changed()
{
    // Not while a program runs on the catalog (its check, its conversion): a reload would replace
    // it under the run. Asked when the window is next active after it.
    if (App_Busy() || uConsole::Runs_Waited() > 0 || FAsking_File_Change) {
        File_Changed_Pending = true;
        return;
    }
    // Nor in the middle of a word: the question would take the next key typed.
    if (const int Left = Typing_Pause_Left(); Left > 0) {
        File_Changed_Pending = true;
        QTimer::singleShot(Left + 10, this, [this] { Offer_Pending_File_Change(); });
        return;
    }
    const QScopedValueRollback Asking(FAsking_File_Change, true);
    File_Changed_Pending = false;
    const QString Watched = File_Monitor ? File_Monitor->FileName() : Current_File;
    if (!Watched.trimmed().isEmpty() && !QFileInfo::exists(Watched)) {
        // Nothing to reload: what the window holds is now the only copy.
        if (Po_List)
            Po_List->Set_Modified(true);
        Show_Warning_Bidi(
            Ltr_Isolate(Watched) + QStringLiteral("\r\n\r\n") +
                Local_Text(QStringLiteral("The catalog file has been deleted or moved by another program")) +
                QStringLiteral(".|") +
                Local_Text(QStringLiteral("The catalog stays open; save it to write the file again")) + u'.',
            Localization.Is_Rtl);
    } else {
        const QString Text = Ltr_Isolate(Current_File) + QStringLiteral("\r\n\r\n") +
                             Local_Text(QStringLiteral("The catalog file has been modified by another program")) +
                             QStringLiteral(".|") + Local_Text(QStringLiteral("Do you want to reload it?"));
        if (uMsgBox::Ask_Outside_Yes_No_Bidi(Text, Local_Text(QStringLiteral("Reload file")), Localization.Is_Rtl) ==
            uMsgBox::IDYES)
            Reload_Catalog();
        // Kept as the window shows it: the file no longer holds it, so it is never let go unasked.
        else if (Po_List)
            Po_List->Set_Modified(true);
    }
    // Asked once per change: the poll takes the file as it is now as seen, also when it changed again
    // while the user was asked. No only means "not now": what a save compares with stays the file as
    // loaded or saved, so the next save still asks before it writes over their change.
    if (File_Monitor)
        File_Monitor->Mark_Seen();
    File_Changed_Pending = false;
}

void Tfrm_main::Reload_Catalog()
{
    if (!Po_List)
        return;
    if (App_Busy()) {
        Run_When_Idle([this] { Reload_Catalog(); });
        return;
    }
    // A catalog without a file, or whose file is gone, has nothing to reload from: keep it.
    if (Po_List->FileName.trimmed().isEmpty() || Current_File.trimmed().isEmpty() || !QFileInfo::exists(Current_File))
        return;
    // Text typed in an editor and not stored (the message editor's, a cell's, the tagged text
    // editor's) is a change the reload loses too.
    if (Po_List->Modified || Translation_Editors_Hold_Text()) {
        QApplication::beep();
        if (Ask_Yes_No_Bidi(Local_Text(QStringLiteral("Reload cataloge from last saved copy and lose all changes?")),
                            Local_Text(QStringLiteral("Reload catalog")), Localization.Is_Rtl) != uMsgBox::IDYES)
            return;
    }
    Load_Catalog(qMax<qint64>(Current_Index, 1));
}

void Tfrm_main::Catalog_Change(TPoList *Sender)
{
    if (!Sender)
        return;
    if (Sender == Po_List.get())
        emit Catalog_Events().Modified_Changed(Sender->Modified);
    // Kept by its source, so a change of interface language translates it too.
    StatusBar1->Set_Panel_Local(Panel_Modified,
                                Sender->Modified ? QStringLiteral("Modified") : QStringLiteral("Saved"));
}
