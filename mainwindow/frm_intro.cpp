// Tfrm_Intro: the start window. Its panels act like large buttons for the mouse and the keyboard;
// the window follows the interface language's direction through its layouts.
#include "mainwindow/frm_intro.h"

#include "catalog/recent_files.h"
#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/sml_local.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/main_procs.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {
// The highlight pair marks a hovered or focused action panel, and Normal_Text restores it.
// Focus_Back marks a panel that keeps focus after the mouse has left. The Close pair colours the
// strip's Close label when idle and when hovered.
constexpr Graphics::TColor Highlight_Text = 0x4596EF;
constexpr Graphics::TColor Highlight_Back = 0xE4FCF2;
constexpr Graphics::TColor Normal_Text = 0x232323;
constexpr Graphics::TColor Focus_Back = 0xE7F7FE;
constexpr Graphics::TColor Close_Text = 0xB6E9BC;
constexpr Graphics::TColor Close_Hover = 0x6CD579;

// Returns a copy with only the family changed. A Pixels of 0 or less keeps the source font's size,
// which is how pnl_Host gets Verdana at its inherited size.
QFont Face_Font(QFont Font, const QString &Face, int Pixels)
{
    Font.setFamily(Face);
    if (Pixels > 0)
        Font.setPixelSize(Pixels);
    return Font;
}

TZelLabel *New_Label(QWidget *Owner, const QString &Name)
{
    auto *L = new TZelLabel(Owner);
    L->setObjectName(Name);
    // Transparent, so a panel's highlight colour shows through its labels.
    L->SetTransparent(true);
    return L;
}

TZelPanel *New_Panel(QWidget *Owner, const QString &Name)
{
    auto *P = new TZelPanel(Owner);
    P->setObjectName(Name);
    // No border by default; callers add one where the design needs it.
    P->SetBorderStyle(bsNone);
    return P;
}

// A key's text in the built-in English file: the default interface carries no units, and would
// show the descriptions empty.
QString Built_In_English(const QString &Key)
{
    // Parsed once, on the first call, and reused afterwards. The byte-order mark and carriage
    // returns are removed so that splitting on LF yields clean lines.
    static const uSML::TNode Units = [] {
        uSML::TSML Sml;
        const QByteArray Bytes = u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.english.local"));
        Sml.Parse_Lines(QString::fromUtf8(Bytes).remove(QChar(0xFEFF)).remove(u'\r').split(u'\n'));
        return Sml.Root.Child(QStringLiteral("localization")).Child(QStringLiteral("translations"));
    }();
    // Linear search for the first unit whose trimmed source equals Key. With no match the result
    // is empty, and the description stays blank.
    for (const uSML::TNode &Unit : Units.Nodes)
        if (Unit.Child_Value(QStringLiteral("source")).trimmed() == Key)
            return uLocal::Decode_Local_Text(Unit.Child_Value(QStringLiteral("target")));
    return QString();
}

// The recent-files line without what follows a TAB.
QString Recent_Name(qsizetype i)
{
    // An index past the end yields an empty name, which FormShow treats as no file. For example,
    // "a.po\t12" gives "a.po".
    return i < Recent_Files.size() ? Recent_Files.at(i).section(u'\t', 0, 0) : QString();
}
}

// Example: Form top 500 and height 300 on an area 700 high. Since 800 > 700, the top moves to
// max(0, 700-300-5) = 395. A form taller than the area goes to 0. The horizontal case works the
// same way.
QRect Intro_Keep_On_Area(const QRect &Form, const QSize &Area)
{
    QRect R = Form;
    if (R.top() + R.height() > Area.height())
        R.moveTop(qMax(0, Area.height() - R.height() - 5));
    if (R.left() + R.width() > Area.width())
        R.moveLeft(qMax(0, Area.width() - R.width() - 5));
    return R;
}

Tfrm_Intro::Tfrm_Intro(QWidget *Owner) : QDialog(Owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frm_Intro"));
    setWindowTitle(QStringLiteral("Tarnelo"));
    // Fixed size and no frame: ZelPanel2's single border, added below, is the only outline the
    // window has.
    setFixedSize(692, 534);
    setAutoFillBackground(true);
    QPalette White = palette();
    White.setColor(QPalette::Window, Qt::white);
    setPalette(White);

    auto *Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    ZelPanel2 = New_Panel(this, QStringLiteral("ZelPanel2"));
    ZelPanel2->SetBorderStyle(bsSingle);
    ZelPanel2->SetColor(Graphics::clWhite);
    Outer->addWidget(ZelPanel2);
    auto *Row = new QHBoxLayout(ZelPanel2);
    Row->setContentsMargins(1, 1, 1, 1);
    Row->setSpacing(0);

    // The product strip.
    ZelPanel1 = New_Panel(ZelPanel2, QStringLiteral("ZelPanel1"));
    ZelPanel1->SetColor(Highlight_Back);
    ZelPanel1->setFixedWidth(178);
    auto *Strip = new QVBoxLayout(ZelPanel1);
    Strip->setContentsMargins(10, 30, 10, 20);
    img_Icon = new QLabel(ZelPanel1);
    img_Icon->setObjectName(QStringLiteral("img_Icon"));
    img_Icon->setFixedSize(48, 48);
    // The icon is the application's window icon, scaled to the 48-pixel label.
    img_Icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    lbl_Product_1 = New_Label(ZelPanel1, QStringLiteral("lbl_Product_1"));
    lbl_Product_1->SetCaption(QStringLiteral("Tar"));
    lbl_Product_1->setFont(Face_Font(font(), QStringLiteral("Verdana"), 26));
    lbl_Product_1->setFixedHeight(34);
    lbl_Product_2 = New_Label(ZelPanel1, QStringLiteral("lbl_Product_2"));
    lbl_Product_2->SetCaption(QStringLiteral("nelo"));
    lbl_Product_2->setFont(Face_Font(font(), QStringLiteral("Verdana"), 26));
    lbl_Product_2->setFixedHeight(34);
    lbl_Close = New_Label(ZelPanel1, QStringLiteral("lbl_Close"));
    lbl_Close->SetAlignment(Graphics::taCenter);
    lbl_Close->SetVericalCenter(true);
    lbl_Close->setFont(Face_Font(font(), QStringLiteral("Verdana"), 17));
    lbl_Close->SetFontColor(Close_Text);
    lbl_Close->setFixedHeight(30);
    lbl_Close->setCursor(Qt::PointingHandCursor);
    Strip->addWidget(img_Icon, 0, Qt::AlignHCenter);
    Strip->addWidget(lbl_Product_1);
    Strip->addWidget(lbl_Product_2);
    Strip->addStretch(1);
    Strip->addWidget(lbl_Close);
    Row->addWidget(ZelPanel1);

    // The actions.
    pnl_Host = New_Panel(ZelPanel2, QStringLiteral("pnl_Host"));
    pnl_Host->SetColor(Graphics::clWhite);
    // A size of 0 keeps pnl_Host's current size and sets only the family.
    pnl_Host->setFont(Face_Font(font(), QStringLiteral("Verdana"), 0));
    auto *Host = new QVBoxLayout(pnl_Host);
    Host->setContentsMargins(0, 0, 0, 0);
    Host->setSpacing(0);
    auto *Top = new QHBoxLayout();
    Top->setContentsMargins(0, 0, 0, 0);
    SpeedButton1 = new QToolButton(pnl_Host);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Close"));
    SpeedButton1->setAutoRaise(true);
    // The corner button takes no focus, so Tab never stops on it.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Top->addStretch(1);
    Top->addWidget(SpeedButton1);
    auto *Top_Strip = new QWidget(pnl_Host);
    Top_Strip->setFixedHeight(41);
    Top_Strip->setLayout(Top);
    Host->addWidget(Top_Strip);

    // The labels start without a parent; Action_Panel reparents them into their panel.
    lbl_Gettext = New_Label(nullptr, QStringLiteral("lbl_Gettext"));
    lbl_bt1 = New_Label(nullptr, QStringLiteral("lbl_bt1"));
    // Tags map to Run_Action: gettext 2, open 3, update 4, new 1. The panels are stacked in
    // Action_Panels order, so the new-catalog panel, tag 1, comes last.
    bt_Gettext = Action_Panel(lbl_Gettext, lbl_bt1, QStringLiteral("bt_Gettext"), 2);
    // Overrides the 80 pixels that Action_Panel sets, making the first panel lower than the
    // others.
    bt_Gettext->setFixedHeight(69);
    lbl_Open = New_Label(nullptr, QStringLiteral("lbl_Open"));
    lbl_bt2 = New_Label(nullptr, QStringLiteral("lbl_bt2"));
    bt_Open = Action_Panel(lbl_Open, lbl_bt2, QStringLiteral("bt_Open"), 3);
    lbl_Update = New_Label(nullptr, QStringLiteral("lbl_Update"));
    lbl_bt3 = New_Label(nullptr, QStringLiteral("lbl_bt3"));
    bt_Diff = Action_Panel(lbl_Update, lbl_bt3, QStringLiteral("bt_Diff"), 4);
    lbl_New = New_Label(nullptr, QStringLiteral("lbl_New"));
    lbl_bt4 = New_Label(nullptr, QStringLiteral("lbl_bt4"));
    bt_New = Action_Panel(lbl_New, lbl_bt4, QStringLiteral("bt_New"), 1);
    for (TZelPanel *P : Action_Panels())
        Host->addWidget(P);

    bt_Files = New_Panel(pnl_Host, QStringLiteral("bt_Files"));
    bt_Files->SetColor(Graphics::clWhite);
    bt_Files->setFixedHeight(112);
    // The strip only holds the files: Tab goes from file to file, and a listener hears no button in it.
    bt_Files->setFocusPolicy(Qt::NoFocus);
    // The filter only restores bt_Files' white background when the mouse leaves the strip.
    bt_Files->installEventFilter(this);
    auto *Files = new QVBoxLayout(bt_Files);
    Files->setContentsMargins(9, 6, 9, 4);
    Files->setSpacing(3);
    lbl_Recent = New_Label(bt_Files, QStringLiteral("lbl_Recent"));
    lbl_Recent->setFixedHeight(20);
    Files->addWidget(lbl_Recent);
    // The entries get tags 6, 7 and 8. Run_Action maps a tag to File_Entries().at(Tag - 6), and
    // the names take Tag - 5, giving pnl_File_1 to pnl_File_3.
    int File_Tag = 6;
    for (TZelPanel **Entry : {&pnl_File_1, &pnl_File_2, &pnl_File_3}) {
        TZelPanel *P = New_Panel(bt_Files, QStringLiteral("pnl_File_%1").arg(File_Tag - 5));
        P->SetColor(Highlight_Back);
        P->SetAlignment(Graphics::taLeftJustify);
        P->SetVerticalAlignment(taVerticalCenter);
        P->SetFontColor(Normal_Text);
        // As wide as the strip: a narrower entry keeps to the left even right to left, being
        // itself left to right.
        P->setFixedHeight(23);
        P->setCursor(Qt::PointingHandCursor);
        P->setFocusPolicy(Qt::StrongFocus);
        P->setMouseTracking(true);
        P->setLayoutDirection(Qt::LeftToRight);  // file names read left to right
        P->Tag = File_Tag++;
        P->installEventFilter(this);
        // These handle keyboard focus and mouse leave. Hover colours during mouse moves come from
        // eventFilter, which tests whether the pointer is over the caption.
        connect(P, &TZelPanel::OnEnter, this, [P] { P->SetFontColor(Highlight_Text); });
        connect(P, &TZelPanel::OnExit, this, [P] { P->SetFontColor(Graphics::clBlack); });
        connect(P, &TZelPanel::OnMouseLeave, this, [P] { P->SetFontColor(Normal_Text); });
        Files->addWidget(P);
        *Entry = P;
    }
    Files->addStretch(1);
    Host->addWidget(bt_Files);
    Host->addStretch(1);

    // Spacings rather than side margins: layout margins stay where they are right to left.
    auto *Bottom = new QHBoxLayout();
    Bottom->setContentsMargins(0, 0, 0, 6);
    Bottom->addSpacing(9);
    chk_Show_Not = new QCheckBox(pnl_Host);
    chk_Show_Not->setObjectName(QStringLiteral("chk_Show_Not"));
    bt_Close = New_Panel(pnl_Host, QStringLiteral("bt_Close"));
    bt_Close->SetBorderStyle(bsSingle);
    bt_Close->SetAlignment(Graphics::taRightJustify);
    bt_Close->SetVerticalAlignment(taVerticalCenter);
    bt_Close->setFixedSize(88, 25);
    bt_Close->setFocusPolicy(Qt::StrongFocus);
    // Tag 9 lets Enter on the focused bottom Close reach Run_Action(9) through keyPressEvent,
    // which rejects the window.
    bt_Close->Tag = 9;
    Bottom->addWidget(chk_Show_Not);
    Bottom->addStretch(1);
    Bottom->addWidget(bt_Close);
    Bottom->addSpacing(8);
    auto *Bottom_Strip = new QWidget(pnl_Host);
    Bottom_Strip->setFixedHeight(36);
    Bottom_Strip->setLayout(Bottom);
    Host->addWidget(Bottom_Strip);
    Row->addWidget(pnl_Host, 1);

    // All three close controls reject. The close therefore passes through done(), which runs
    // FormClose and stores the check box.
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::reject);
    connect(bt_Close, &TZelPanel::OnClick, this, &QDialog::reject);
    connect(lbl_Close, &TZelLabel::OnClick, this, &QDialog::reject);
    connect(lbl_Close, &TZelLabel::OnMouseEnter, this, [this] { lbl_Close->SetFontColor(Close_Hover); });
    connect(lbl_Close, &TZelLabel::OnMouseLeave, this, [this] { lbl_Close->SetFontColor(Close_Text); });
    // Tab goes from the check box straight to the bottom Close.
    setTabOrder(chk_Show_Not, bt_Close);
}

// Builds one action panel: Link on top, and Description below it behind an indent. Hover, focus
// and press events keep the highlight, and a click on the link runs the panel's Tag.
TZelPanel *Tfrm_Intro::Action_Panel(TZelLabel *Link, TZelLabel *Description, const QString &Name, int Tag)
{
    TZelPanel *P = New_Panel(pnl_Host, Name);
    P->SetParentColor(true);
    P->SetFontColor(Normal_Text);
    P->setFixedHeight(80);
    P->setFocusPolicy(Qt::StrongFocus);
    P->Tag = Tag;
    auto *L = new QVBoxLayout(P);
    L->setContentsMargins(9, 6, 9, 0);
    L->setSpacing(3);
    // Reparented into the panel, so Panel_Of finds the panel from either label's parent.
    Link->setParent(P);
    Link->setCursor(Qt::PointingHandCursor);
    Link->setFont(Face_Font(font(), QStringLiteral("Verdana"), 17));
    Link->SetFontColor(Normal_Text);
    Link->setFixedHeight(22);
    Description->setParent(P);
    Description->SetWordWrap(true);
    Description->setFont(Face_Font(font(), QStringLiteral("Verdana"), 11));
    Description->SetFontColor(Normal_Text);
    // Up to three lines, in whatever height the panel leaves (the first panel is lower).
    Description->setMaximumHeight(41);
    // The indent is a spacing, which mirrors right to left as a layout margin would not.
    auto *Indent = new QHBoxLayout();
    Indent->setContentsMargins(0, 0, 0, 0);
    Indent->addSpacing(28);
    Indent->addWidget(Description, 1);
    L->addWidget(Link);
    L->addLayout(Indent, 1);

    // Mouse and focus both highlight the panel. Unhighlight_Panel leaves a focused panel in
    // Focus_Back instead of clearing it, so leaving with the mouse does not hide where the
    // keyboard is.
    connect(P, &TZelPanel::OnMouseEnter, this, [this, P] { Highlight_Panel(P); });
    connect(P, &TZelPanel::OnEnter, this, [this, P] { Highlight_Panel(P); });
    connect(P, &TZelPanel::OnMouseLeave, this, [this, P] { Unhighlight_Panel(P); });
    connect(P, &TZelPanel::OnExit, this, [this, P] { Unhighlight_Panel(P); });
    connect(P, &TZelPanel::OnMouseDown, this, [this, P] {
        P->setFocus();
        Highlight_Panel(P);
    });
    // A single click runs the action only on the link. A double click anywhere on the panel or its
    // description runs it through eventFilter.
    connect(Link, &TZelLabel::OnClick, this, [this, P] { Run_Action(P->Tag); });
    connect(Description, &TZelLabel::OnMouseDown, this, [this, P] {
        P->setFocus();
        Highlight_Panel(P);
    });
    connect(Description, &TZelLabel::OnMouseLeave, this, [this, P] { Unhighlight_Panel(P); });
    // Both are filtered so that a double click on the panel or on its description reaches Panel_Of
    // and runs the action.
    P->installEventFilter(this);
    Description->installEventFilter(this);
    return P;
}

int Tfrm_Intro::ShowModal() { return uDialogs::Exec_Modal(this); }

void Tfrm_Intro::showEvent(QShowEvent *Event)
{
    // FormShow runs before the base show, so captions, recent files and geometry are in place when
    // the window appears.
    FormShow();
    QDialog::showEvent(Event);
    // Focus starts on the check box, where Enter runs no action because keyPressEvent only acts on
    // a focused TZelPanel.
    chk_Show_Not->setFocus();
}

void Tfrm_Intro::Set_Faces(const QString &Face)
{
    // Only the family changes, so each control keeps its own size.
    for (QWidget *W : std::initializer_list<QWidget *>{lbl_Close, bt_Close, bt_Gettext, bt_Open, bt_Diff, bt_New,
                                                       lbl_bt1, lbl_bt2, lbl_bt3, lbl_bt4, chk_Show_Not, lbl_Recent}) {
        QFont F = W->font();
        F.setFamily(Face);
        W->setFont(F);
    }
}

void Tfrm_Intro::FormShow()
{
    Localize();
    // The box is ticked when Show_Intro is false, meaning "don't show again".
    chk_Show_Not->setChecked(!Options.Show_Intro);

    // An entry whose file is gone stays empty; the others keep their places.
    const QList<TZelPanel *> Entries = File_Entries();
    // Entry i always shows Recent_Files[i]. A missing file leaves its own slot blank rather than
    // pulling a later file up.
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        const QString Name = Recent_Name(i);
        const bool Show = !Name.isEmpty() && QFileInfo::exists(Name);
        Entries[i]->SetCaption(Show ? Name : QString());
        Entries[i]->setToolTip(Show ? Name : QString());
        // An entry without a file is no stop of the keyboard: it would open nothing.
        Entries[i]->setFocusPolicy(Show ? Qt::StrongFocus : Qt::NoFocus);
    }

    // Falls back to the primary screen before the window has a screen; with neither, the geometry
    // is kept as it is.
    const QScreen *S = screen() ? screen() : QGuiApplication::primaryScreen();
    // Moved only when off the area: unmoved, it opens over the main window as every dialog does.
    if (const QRect Kept = S ? Intro_Keep_On_Area(geometry(), S->availableGeometry().size()) : geometry();
        Kept != geometry())
        setGeometry(Kept);
}

void Tfrm_Intro::Localize()
{
    // Layouts mirror with the window, so running this again in the same language changes nothing.
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    Set_Faces(Rtl ? QStringLiteral("Tahoma") : QStringLiteral("Verdana"));
    // Set again after the window's direction, which would otherwise carry right to left into the
    // file names.
    for (TZelPanel *Entry : File_Entries())
        Entry->setLayoutDirection(Qt::LeftToRight);

    lbl_Close->SetCaption(uLocal::Caption_Text(Local_Text(QStringLiteral("Close"))));
    // The spaces pad the caption inside the fixed 88-pixel, right-justified box.
    bt_Close->SetCaption(QStringLiteral("  ") + Local_Text(QStringLiteral("&Close")) + QStringLiteral("   "));
    // The corner Close takes no focus and shows no key: the bottom Close has it.
    SpeedButton1->setText(uLocal::Caption_Text(Local_Text(QStringLiteral("&Close"))));
    lbl_Gettext->SetCaption(Local_Text(QStringLiteral("Extract messages from source code")));
    lbl_Open->SetCaption(Local_Text(QStringLiteral("Open a catalog file")));
    chk_Show_Not->setText(Local_Text(QStringLiteral("Don't show this window next time")));
    lbl_Recent->SetCaption(Local_Text(QStringLiteral("Recently opened files")) + u':');
    lbl_New->SetCaption(Local_Text(QStringLiteral("Create a new translation catalog from document file")));
    lbl_Update->SetCaption(Local_Text(QStringLiteral("Update a catalog file")));
    const std::pair<TZelLabel *, QString> Descriptions[] = {
        {lbl_bt1, Local_Text(QStringLiteral("[Intro description 1]"))},
        {lbl_bt2, Local_Text(QStringLiteral("[Intro description 2]"))},
        {lbl_bt3, Local_Text(QStringLiteral("[Intro description 3]"))},
        {lbl_bt4, Local_Text(QStringLiteral("[Intro description 4]"))},
    };
    // Number gives the same keys as the list above, so an empty translation of "[Intro description
    // 3]" falls back to the built-in English text for lbl_bt3.
    int Number = 0;
    for (const auto &[Label, Text] : Descriptions) {
        const QString Key = QStringLiteral("[Intro description %1]").arg(++Number);
        Label->SetCaption(Text.isEmpty() ? Built_In_English(Key) : Text);
    }
    // Each action is one control to a listener: its panel, named by its link and described by the
    // text below it.
    const std::tuple<TZelPanel *, TZelLabel *, TZelLabel *> Actions[] = {{bt_Gettext, lbl_Gettext, lbl_bt1},
                                                                        {bt_Open, lbl_Open, lbl_bt2},
                                                                        {bt_Diff, lbl_Update, lbl_bt3},
                                                                        {bt_New, lbl_New, lbl_bt4}};
    for (const auto &[Panel, Link, Description] : Actions) {
        // The accessible name comes from the link's caption after Caption_Text, and the
        // description is simplified to single spaces.
        Panel->setAccessibleName(uLocal::Caption_Text(Link->Caption()).trimmed());
        Panel->setAccessibleDescription(Description->Caption().simplified());
    }
}

void Tfrm_Intro::FormClose()
{
    // Equality means the box and the stored flag disagree. For example, with Show_Intro true and
    // the box ticked, the flag becomes false and is saved. Otherwise nothing is written.
    if (chk_Show_Not->isChecked() == Options.Show_Intro) {
        Options.Show_Intro = !chk_Show_Not->isChecked();
        Save_Options(Options);
    }
}

void Tfrm_Intro::done(int Result)
{
    // Accept, reject and Escape all end in done(), so FormClose runs on every close.
    FormClose();
    QDialog::done(Result);
}

void Tfrm_Intro::Highlight_Panel(TZelPanel *Panel)
{
    // Every action panel is cleared first, so that only one shows the highlight. A focused panel
    // keeps Focus_Back even while another panel is highlighted.
    for (TZelPanel *P : Action_Panels())
        Unhighlight_Panel(P);
    Panel->SetFontColor(Highlight_Text);
    Panel->SetColor(Highlight_Back);
}

void Tfrm_Intro::Unhighlight_Panel(TZelPanel *Panel)
{
    if (focusWidget() != Panel) {
        Panel->SetFontColor(Normal_Text);
        Panel->SetParentColor(true);
    } else {
        Panel->SetColor(Focus_Back);
    }
}

void Tfrm_Intro::Open_Recent(TZelPanel *Entry)
{
    // The tooltip holds the full name and is empty for slots that FormShow left blank.
    const QString Name = Entry->toolTip();
    // An empty entry offers nothing to open.
    if (Name.isEmpty())
        return;
    // Asked while the window is still open, so that Cancel leaves it open.
    const TReplace_Question Asked;
    if (!Asked)
        return;
    // Accepted before Open_File, so the start window is closed when the file opens.
    accept();
    Open_File(Name);
}

void Tfrm_Intro::Run_Action(int Tag)
{
    // The new, open and update actions accept only when their dialog reports success, so
    // cancelling leaves the start window open. Tag 2 closes the window before New_From_Source
    // runs.
    switch (Tag) {
    case 1:
        if (New_Catalog_Wizard())
            accept();
        break;
    case 2:
        accept();
        New_From_Source();
        break;
    case 3:
        if (Open_File_Dialog())
            accept();
        break;
    case 4:
        if (Update_And_Merge())
            accept();
        break;
    case 6:
    case 7:
    case 8:
        // Tags 6 to 8 become indexes 0 to 2 of File_Entries.
        Open_Recent(File_Entries().at(Tag - 6));
        break;
    case 9:
        reject();
        break;
    default:
        break;
    }
}

void Tfrm_Intro::keyPressEvent(QKeyEvent *Event)
{
    switch (Event->key()) {
    case Qt::Key_Return:
    // Enter runs the focused panel's action and is always consumed. This keeps QDialog's default
    // Enter handling from closing the window.
    case Qt::Key_Enter: {
        QWidget *W = focusWidget();
        if (auto *P = qobject_cast<TZelPanel *>(W))
            Run_Action(P->Tag);
        Event->accept();
        return;
    }
    // Escape rejects, so done() still saves the check box.
    case Qt::Key_Escape:
        reject();
        Event->accept();
        return;
    default:
        QDialog::keyPressEvent(Event);
    }
}

// Only the panel itself or a direct child, such as its link or description, matches. Anything else
// gives null.
TZelPanel *Tfrm_Intro::Panel_Of(QObject *Child) const
{
    for (TZelPanel *P : Action_Panels())
        if (Child == P || Child->parent() == P)
            return P;
    return nullptr;
}

bool Tfrm_Intro::eventFilter(QObject *Watched, QEvent *Event)
{
    // Returning false lets bt_Files handle the event as usual.
    if (Watched == bt_Files) {
        if (Event->type() == QEvent::Leave)
            bt_Files->SetColor(Graphics::clWhite);
        return false;
    }
    // For file entries, hover and release count only over the caption. The empty rest of the row
    // neither highlights nor opens anything, and the panel still receives the event.
    if (auto *Entry = qobject_cast<TZelPanel *>(Watched); Entry && File_Entries().contains(Entry)) {
        if (Event->type() == QEvent::MouseMove) {
            const QPoint At = static_cast<QMouseEvent *>(Event)->position().toPoint();
            const bool Hit = Entry->Caption_Hit(At.x(), At.y());
            Entry->SetFontColor(Hit ? Highlight_Text : Normal_Text);
            Entry->setCursor(Hit ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (Event->type() == QEvent::MouseButtonRelease) {
            const QPoint At = static_cast<QMouseEvent *>(Event)->position().toPoint();
            if (Entry->Caption_Hit(At.x(), At.y()))
                Open_Recent(Entry);
        }
        return false;
    }
    // A double click on an action panel or one of its labels runs that panel's action.
    if (Event->type() == QEvent::MouseButtonDblClick)
        if (TZelPanel *P = Panel_Of(Watched))
            Run_Action(P->Tag);
    return false;
}
