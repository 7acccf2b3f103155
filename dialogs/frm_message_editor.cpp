// The message editor window.
#include "dialogs/frm_message_editor.h"

#include "catalog/entry_operations.h"
#include "catalog/format_runs.h"
#include "catalog/message_text.h"
#include "controls/command_keys.h"
#include "controls/keyboard_layout.h"
#include "controls/text_in_part.h"
#include "controls/token_wrap_layout.h"
#include "controls/win_colors.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/message_text_editing.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_change.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The translation the editor shows: the first form of a plural message.
const TPoMessage &Shown_Msgstr(const TPoEntry &E) { return E.Msgstr_Forms.isEmpty() ? E.Msgstr : E.Msgstr_Forms.first(); }


QToolButton *Tool_Button(QWidget *Owner, const char *Name, bool Checkable = false)
{
    auto *B = new QToolButton(Owner);
    B->setObjectName(QLatin1String(Name));
    B->setAutoRaise(true);
    B->setCheckable(Checkable);
    // Reached by Tab (Ctrl+Tab leaves a pane), not taken by a click, which leaves the caret in its pane.
    B->setFocusPolicy(Qt::TabFocus);
    return B;
}

TZelRichEdit *Pane(QWidget *Owner, const char *Name, bool Read_Only)
{
    auto *P = new TZelRichEdit(Owner);
    P->setObjectName(QLatin1String(Name));
    P->setReadOnly(Read_Only);
    P->SetPlainText(true);
    P->setFrameShape(QFrame::NoFrame);
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(17);
    P->setFont(Font);
    P->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A wrapped line never ends inside a format token, so %(name)s is read as one piece.
    TToken_Wrap_Layout::Install(P, &Format_Token_Runs);
    return P;
}

// A pane host: its title bar (caption and buttons, right-aligned) over the pane.
QWidget *Host(QWidget *Owner, const char *Name, QLabel *&Title, std::initializer_list<QToolButton *> Buttons,
              TZelRichEdit *Pane)
{
    auto *H = new QWidget(Owner);
    H->setObjectName(QLatin1String(Name));
    H->setMinimumSize(100, 100);
    auto *Bar = new QHBoxLayout();
    Bar->setContentsMargins(0, 0, 0, 0);
    Bar->addStretch(1);
    Title = new QLabel(H);
    Bar->addWidget(Title);
    for (QToolButton *B : Buttons) {
        B->setParent(H);
        Bar->addWidget(B);
    }
    auto *L = new QVBoxLayout(H);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(0);
    L->addLayout(Bar);
    Pane->setParent(H);
    // The pane is named by its title.
    Title->setBuddy(Pane);
    L->addWidget(Pane, 1);
    return H;
}

bool Is_Live(qint64 Index) { return Po_List && Index >= 1 && Index < Po_List->Count(); }

}  // namespace

Tfrm_Message_Editor::Tfrm_Message_Editor(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Message_Editor"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    resize(703, 566);

    pnl_Top = new QWidget(this);
    pnl_Top->setFixedHeight(47);
    bt_Save = Tool_Button(pnl_Top, "bt_Save");
    bt_Save->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bt_Swap = Tool_Button(pnl_Top, "bt_Swap");
    bt_Swap->setText(QStringLiteral("\u21C5"));
    bt_Swap_Horz = Tool_Button(pnl_Top, "bt_Swap_Horz");
    bt_Swap_Horz->setText(QStringLiteral("\u21C6"));
    bt_Show_Tags = Tool_Button(pnl_Top, "bt_Show_Tags");
    bt_Show_Tags->setText(QStringLiteral("T"));
    bt_Show_Punc = Tool_Button(pnl_Top, "bt_Show_Punc");
    bt_Show_Punc->setText(QStringLiteral("P"));
    bt_Show_Mono = Tool_Button(pnl_Top, "bt_Show_Mono");
    bt_Show_Mono->setText(QStringLiteral("M"));
    bt_Previous_Message = Tool_Button(pnl_Top, "bt_Previous_Message");
    bt_Previous_Message->setArrowType(Qt::UpArrow);
    bt_Next_Message = Tool_Button(pnl_Top, "bt_Next_Message");
    bt_Next_Message->setArrowType(Qt::DownArrow);
    bt_Close = Tool_Button(pnl_Top, "bt_Close");
    auto *Top = new QHBoxLayout(pnl_Top);
    Top->setContentsMargins(6, 4, 6, 4);
    for (QToolButton *B : {bt_Save, bt_Swap, bt_Swap_Horz, bt_Show_Tags, bt_Show_Punc, bt_Show_Mono,
                           bt_Previous_Message, bt_Next_Message})
        Top->addWidget(B);
    Top->addStretch(1);
    Top->addWidget(bt_Close);

    txt_Id = Pane(this, "txt_Id", true);
    txt_Msg = Pane(this, "txt_Msg", false);
    bt_WordWrap_Id = Tool_Button(this, "bt_WordWrap_Id", true);
    bt_WordWrap_Id->setText(QStringLiteral("\u21B5"));
    bt_WordWrap_Id->setChecked(true);
    bt_WordWrap = Tool_Button(this, "bt_WordWrap", true);
    bt_WordWrap->setText(QStringLiteral("\u21B5"));
    bt_WordWrap->setChecked(true);
    bt_ToggleBidi = Tool_Button(this, "bt_ToggleBidi", true);
    bt_ToggleBidi->setText(QStringLiteral("\u21C4"));
    splt = new QSplitter(Qt::Vertical, this);
    splt->setObjectName(QStringLiteral("splt"));
    splt->setHandleWidth(4);
    splt->setChildrenCollapsible(false);
    pnl_Id_Host = Host(splt, "pnl_Id_Host", pnl_Original, {bt_WordWrap_Id}, txt_Id);
    pnl_Msg_Host = Host(splt, "pnl_Msg_Host", pnl_Translation, {bt_WordWrap, bt_ToggleBidi}, txt_Msg);
    splt->addWidget(pnl_Id_Host);
    splt->addWidget(pnl_Msg_Host);
    splt->setSizes({250, 265});

    StatusBar1 = new QStatusBar(this);
    // The last panel takes what is left: no width of its own, so the window can be sized down to its design.
    const int Widths[4] = {50, 250, 100, 0};
    for (int i = 0; i < 4; ++i) {
        Status_Panels[i] = new QLabel(StatusBar1);
        Status_Panels[i]->setMinimumWidth(Widths[i]);
        Status_Panels[i]->setStyleSheet(QStringLiteral("color: rgb(102,102,102);"));
        StatusBar1->addWidget(Status_Panels[i], i == 3 ? 1 : 0);
    }

    // Shown while a pane shows only the beginning of its message.
    lbl_In_Part = Make_Part_Shown_Note(this);

    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(0);
    L->addWidget(pnl_Top);
    L->addWidget(lbl_In_Part);
    L->addWidget(splt, 1);
    L->addWidget(StatusBar1);

    pop_Str = new QMenu(this);
    pop_Str_Insert = new QMenu(this);

    // Apply stores a translation in the open catalog: it passes the main window's door.
    Connect_Catalog_Change(bt_Save, [this] { return Apply_Change(); });
    connect(bt_Swap, &QToolButton::clicked, this, [this] { bt_SwapClick(); });
    connect(bt_Swap_Horz, &QToolButton::clicked, this, [this] { bt_Swap_HorzClick(); });
    connect(bt_Show_Tags, &QToolButton::clicked, this, [this] { bt_Show_TagsClick(); });
    connect(bt_Show_Punc, &QToolButton::clicked, this, [this] { bt_Show_PuncClick(); });
    connect(bt_Show_Mono, &QToolButton::clicked, this, [this] { bt_Show_MonoClick(); });
    connect(bt_Previous_Message, &QToolButton::clicked, this, [this] { Step(false); });
    connect(bt_Next_Message, &QToolButton::clicked, this, [this] { Step(true); });
    connect(bt_Close, &QToolButton::clicked, this, [this] { close(); });
    connect(bt_ToggleBidi, &QToolButton::clicked, this, [this] { bt_ToggleBidiClick(); });
    connect(bt_WordWrap, &QToolButton::clicked, this, [this] { Apply_View_Options(txt_Msg); });
    connect(bt_WordWrap_Id, &QToolButton::clicked, this, [this] { Apply_View_Options(txt_Id); });

    // The translation shows what Apply stores after every key, as the main window's editor does.
    Edit_As_Stored(txt_Msg, [this] { return !FFilling && Index >= 0; },
                   {[this] { return Settle_Changes(); }, [this] { return Has_Unapplied_Text(); }});
    Controls::Keep_Command_Keys_Out(txt_Id);
    for (TZelRichEdit *P : {txt_Id, txt_Msg}) {
        P->installEventFilter(this);
        P->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(P, &QWidget::customContextMenuRequested, this,
                [this, P](const QPoint &Pos) { Show_Pane_Menu(P, Pos); });
        connect(P, &TZelRichEdit::OnKeyUp, this,
                [this, P](int *Key, Qt::KeyboardModifiers Shift) { Pane_Key_Up(P, Key, Shift); });
        connect(P, &TZelRichEdit::OnEnter, this, [this, P] { Show_Caret_Position(P); });
        connect(P, &TZelRichEdit::OnMouseDown, this,
                [this, P](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { Show_Caret_Position(P); });
        const auto Wheel = [P](bool Down) {
            return [P, Down](Qt::KeyboardModifiers Shift, QPoint, bool *Handled) {
                if (!(Shift & (Qt::ControlModifier | Qt::AltModifier)))
                    return;
                if (Down && P->Zoom() >= 0.5f)
                    P->Zoom_Out();
                else if (!Down && P->Zoom() <= 3.0f)
                    P->Zoom_In();
                if (Handled)
                    *Handled = true;
            };
        };
        connect(P, &TZelRichEdit::OnMouseWheelDown, this, Wheel(true));
        connect(P, &TZelRichEdit::OnMouseWheelUp, this, Wheel(false));
    }
    installEventFilter(this);

    // The entry index belongs to the catalog it came from; moved entries are told by their source.
    connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, [this] { Drop_Entry(); });
    connect(&Catalog_Events(), &TCatalog_Events::Entries_Changed, this, [this] {
        if (Index >= 0 && (!Is_Live(Index) || Po_List->Entry(Index).Msgid.Value != FMsgid.Value ||
                           Po_List->Entry(Index).Msgid.Lines != FMsgid.Lines))
            Drop_Entry();
    });
    // Its own message changed in place (a source brought up to date) stays its message: what it was
    // told by follows, so a later change of the catalog does not take it for another one.
    connect(&Catalog_Events(), &TCatalog_Events::Entry_Changed, this, [this](qint64 I) {
        if (I != Index || !Is_Live(I))
            return;
        const TPoMessage &Source = Po_List->Entry(I).Msgid;
        if (Source.Value != FMsgid.Value || Source.Lines != FMsgid.Lines) {
            FMsgid = Source;
            Show_Editor_Text(txt_Id, Message_Display_Beginning(Source, Editable_Size));
            Apply_View_Options(txt_Id);
            Show_In_Part_Note();
        }
        Follow_Catalog();
    });
    Localize();
    txt_Msg->setFocus();
}

void Tfrm_Message_Editor::Show()
{
    show();
    raise();
}

void Tfrm_Message_Editor::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void Tfrm_Message_Editor::FormShow()
{
    Localize();
    txt_Id->SetAutoKeyboardLayout(false);
    txt_Msg->SetAutoKeyboardLayout(false);
    Highlight_Tags = true;
    Highlight_Punct = false;
    txt_Msg->setFocus();
}

void Tfrm_Message_Editor::Set_Source_Font(const QFont &Font) { txt_Id->setFont(Font); }

void Tfrm_Message_Editor::Set_Translation_Font(const QFont &Font) { txt_Msg->setFont(Font); }

void Tfrm_Message_Editor::Localize()
{
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    txt_Id->setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Message Editor")));
    pnl_Translation->setText(QStringLiteral("  ") + Local_Text(QStringLiteral("Translation")) + QStringLiteral(" "));
    pnl_Original->setText(QStringLiteral("  ") + Local_Text(QStringLiteral("Original")) + QStringLiteral(" "));
    bt_Close->setText(Local_Text(QStringLiteral("Close")));
    bt_Swap->setToolTip(Local_Text(QStringLiteral("Swap panes horizontally")));
    bt_Swap_Horz->setToolTip(Local_Text(QStringLiteral("Swap panes vertically")));
    bt_Next_Message->setToolTip(Local_Text(QStringLiteral("Next message")));
    bt_Previous_Message->setToolTip(Local_Text(QStringLiteral("Previous message")));
    bt_Save->setText(Local_Text(QStringLiteral("Apply")));
    bt_Save->setToolTip(Local_Text(QStringLiteral("Apply changes")));
    bt_Show_Mono->setToolTip(Local_Text(QStringLiteral("Toggle proportional / monospaced font")));
    bt_Show_Punc->setToolTip(Local_Text(QStringLiteral("Highlight Punctuation")));
    bt_Show_Tags->setToolTip(Local_Text(QStringLiteral("Highlight tags")));
    bt_WordWrap->setToolTip(Local_Text(QStringLiteral("Toggle word wrap")));
    bt_WordWrap_Id->setToolTip(Local_Text(QStringLiteral("Toggle word wrap")));
    bt_ToggleBidi->setToolTip(Local_Text(QStringLiteral("Toggle BIDI mode")));
    lbl_In_Part->setText(Part_Shown_Note());
    if (FCaret_Pane)
        Show_Caret_Position(FCaret_Pane);
}

void Tfrm_Message_Editor::Apply_View_Options(TZelRichEdit *P)
{
    const bool Wrap = (P == txt_Msg ? bt_WordWrap : bt_WordWrap_Id)->isChecked();
    Main_Window().Set_Editor_View_Options(P, Wrap, Highlight_Tags, Highlight_Punct);
}

void Tfrm_Message_Editor::Load_Message(qint64 I)
{
    if (!Is_Live(I))
        return;
    const TPoEntry &E = Po_List->Entry(I);
    txt_Msg->SetRightToLeft(Po_List->Props.Rtl);
    txt_Id->clear();
    txt_Msg->clear();
    txt_Id->SetLineSpacing(1);
    txt_Msg->SetLineSpacing(1);
    Index = I;
    FMsgid = E.Msgid;
    FMsgstr = Shown_Msgstr(E);
    Applied_Text.clear();
    // A message too long to edit in place shows its beginning, read-only, as in the main window;
    // no more of it is converted.
    Show_Editor_Text(txt_Id, Message_Display_Beginning(E.Msgid, Editable_Size));
    FFilling = true;
    Show_Editor_Text(txt_Msg, Message_Display_Beginning(Shown_Msgstr(E), Editable_Size));
    FFilling = false;
    Applied_Text = txt_Msg->Text();
    Show_In_Part_Note();
    Apply_View_Options(txt_Id);
    Apply_View_Options(txt_Msg);
    Status_Panels[3]->setText(QString::number(I));
}

void Tfrm_Message_Editor::Follow_Catalog()
{
    // An Apply given and not done yet keeps its text in the pane: should it not be done (the message
    // was changed meanwhile), the text is there to apply again.
    if (!isVisible() || !Is_Live(Index) || Has_Unapplied_Text() || Given_Text(Index))
        return;
    const TPoMessage &Now = Shown_Msgstr(Po_List->Entry(Index));
    if (Now.Value != FMsgstr.Value || Now.Lines != FMsgstr.Lines)
        Load_Message(Index);
}

void Tfrm_Message_Editor::changeEvent(QEvent *Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        Follow_Catalog();
}

void Tfrm_Message_Editor::Drop_Entry()
{
    Index = -1;
    FMsgid = TPoMessage();
    FMsgstr = TPoMessage();
    Applied_Text.clear();
    Show_Editor_Text(txt_Id, QString());
    Show_Editor_Text(txt_Msg, QString());
    Show_In_Part_Note();
    Status_Panels[3]->clear();
}

void Tfrm_Message_Editor::Show_In_Part_Note()
{
    const bool Part = Shown_In_Part(txt_Id) || Shown_In_Part(txt_Msg);
    lbl_In_Part->setVisible(Part);
    // Applying the beginning would cut the message to it.
    bt_Save->setEnabled(!Shown_In_Part(txt_Msg));
}

void Tfrm_Message_Editor::bt_SaveClick()
{
    // The beginning of a message shown in part is never stored in place of the whole.
    if (!Is_Live(Index) || Po_List->Entry(Index).Obsolete || Shown_In_Part(txt_Msg))
        return;
    // Nothing typed here: what is applied is the message as the catalog holds it now.
    Follow_Catalog();
    Store_Translation(Index, txt_Msg->Text());
}

TCatalog_Change Tfrm_Message_Editor::Apply_Change()
{
    if (!Is_Live(Index) || Po_List->Entry(Index).Obsolete || Shown_In_Part(txt_Msg))
        return {};
    Follow_Catalog();
    const qint64 I = Index;
    return {[Self = QPointer<Tfrm_Message_Editor>(this), I, Token = Give_Apply(Given_Applies, I, txt_Msg->Text())] {
                if (Self)
                    Self->Apply_Given(I);
            },
            QString::number(I),
            {},
            {I}};
}

void Tfrm_Message_Editor::Apply_Given(qint64 I)
{
    if (const std::optional<QString> Text = Take_Given_Apply(Given_Applies, I))
        Store_Translation(I, *Text);
}

void Tfrm_Message_Editor::Store_Translation(qint64 I, const QString &Text)
{
    if (!Is_Live(I) || Po_List->Entry(I).Obsolete)
        return;
    // What is applied is what the window holds as applied while it still shows the entry; text
    // typed after the Apply was given stays to be applied.
    const bool Shown = I == Index;
    if (Shown)
        Applied_Text = Text;
    // Storing the translation brings the counts up to date; the status bar shows them at once.
    Main_Window().Set_Translation(I, 0, Text);
    // Apply is the translator's accept: the message is sure now, also when its text did not change,
    // and no later undo brings the mark back.
    TPoEntry &E = Po_List->Entry(I);
    if (E.Fuzzy) {
        const TPoList::TStat_Share Counted_Before = TPoList::Stat_Share(E);
        Set_Fuzzy(E, false);
        Po_List->Restate_Entry(Counted_Before, I);
    }
    Forget_Taken_Mark(*Po_List, E);
    E.Modified = true;
    if (Shown)
        FMsgstr = Shown_Msgstr(E);
    Po_List->Set_Modified(true);
    Main_Window().Refresh_Grid_Translation_Cell(I);
    Main_Window().Update_Status_Bar();
    if (I == Current_Index && Main_Window().Exists()) {
        // The main editors show the stored text, so that no stale text of theirs is written back.
        const qint64 Keep_Tab = Plural_Tab;
        Main_Window().Show_Entry(I);
        Updating_Editors = false;
        Main_Window().Show_Plural_Tab(Keep_Tab);
    }
    emit Catalog_Events().Entry_Changed(I);
}

const QString *Tfrm_Message_Editor::Given_Text(qint64 I) const
{
    return Given_Apply_Text(Given_Applies, I);
}

void Tfrm_Message_Editor::Apply_And_Save()
{
    if (!Po_List)
        return;
    // Only text typed here is applied: Apply stores the pane as it stands and clears the fuzzy
    // mark, and the pane may show an older text than the message's now (typed in the main window
    // since). It is given as the button gives it, through the door, so that during a run it is kept
    // before the Save. Then the main window's Save, as its own Ctrl+S gives it: the other editors
    // settle first.
    if (Has_Unapplied_Text())
        bt_Save->click();
    Main_Window().Save_Catalog();
}

bool Tfrm_Message_Editor::Open_Message(qint64 I)
{
    if (!Is_Live(I))
        return false;
    const bool Same_Entry = I == Index && Has_Unapplied_Text();
    const bool Settled = Same_Entry || Settle_Changes();
    Show();
    if (!Settled)
        return false;
    if (!Same_Entry) {
        Load_Message(I);
        // The caret stands where it stood in the main window's translation editor, so typing goes
        // on where it went there.
        // The store may have cut what followed the caret there (a line break at the end): the caret
        // then stands at the end of what was kept.
        const int Caret = Main_Window().Translation_Caret();
        const QString Here = txt_Msg->Text(), There = Main_Window().Translation_Text();
        if (Caret >= 0 && Caret <= There.size()) {
            const QString Before = There.left(Caret);
            const int At = Here.startsWith(Before) ? Caret : Before.startsWith(Here) ? int(Here.size()) : -1;
            if (At >= 0) {
                txt_Msg->SetSelStart(At);
                txt_Msg->ensureCursorVisible();
            }
        }
    }
    return true;
}

bool Tfrm_Message_Editor::Has_Unapplied_Text() const
{
    // A closed window has nothing to settle: closing it asked already.
    // Text that Apply would store as it is stored now (a line break at the end) is no change.
    if (!isVisible() || !Po_List || Index < 0 || txt_Msg->Text() == Applied_Text ||
        Display_To_Stored(txt_Msg->Text()) == Display_To_Stored(Applied_Text))
        return false;
    // An Apply given for this text is on its way.
    const QString *Given = Given_Text(Index);
    return !Given || Display_To_Stored(txt_Msg->Text()) != Display_To_Stored(*Given);
}

bool Tfrm_Message_Editor::Settle_Changes()
{
    if (!Has_Unapplied_Text())
        return true;
    const int Answer = Ask_Apply_Changes();
    if (Answer == uMsgBox::IDYES)
        bt_SaveClick();
    return Answer == uMsgBox::IDYES || Answer == uMsgBox::IDNO;
}

bool Tfrm_Message_Editor::Give_Changes()
{
    if (!Has_Unapplied_Text())
        return true;
    const int Answer = Ask_Apply_Changes();
    if (Answer == uMsgBox::IDYES)
        bt_Save->click();
    return Answer == uMsgBox::IDYES || Answer == uMsgBox::IDNO;
}

void Tfrm_Message_Editor::reject()
{
    // Close, Esc and the title bar's close all end here: typed text is never dropped unasked. The
    // answer Apply is given as the button gives it, through the door.
    if (isVisible() && !Give_Changes())
        return;
    QDialog::reject();
}

bool Tfrm_Message_Editor::Step(bool Forward)
{
    if (!Po_List || !Give_Changes())
        return false;
    if (Forward)
        Main_Window().Select_Next_Row();
    else
        Main_Window().Select_Previous_Row();
    Load_Message(Current_Index);
    return true;
}

void Tfrm_Message_Editor::Show_Caret_Position(TZelRichEdit *Editor)
{
    FCaret_Pane = Editor;
    const QTextCursor C = Editor->textCursor();
    const int Line = C.blockNumber() + 1;
    const int Col = C.positionInBlock() + 1;
    Status_Panels[1]->setText(Caret_Text(Line, Col));
}

void Tfrm_Message_Editor::Insert_At_Caret(const QString &Text)
{
    if (txt_Msg->isReadOnly())
        return;
    QTextCursor C = txt_Msg->textCursor();
    C.insertText(Text);
    txt_Msg->setTextCursor(C);
}

bool Tfrm_Message_Editor::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Watched, Event);
    auto *K = static_cast<QKeyEvent *>(Event);
    const bool Ctrl = K->modifiers() & Qt::ControlModifier;
    const bool Shift = K->modifiers() & Qt::ShiftModifier;
    if (Ctrl && K->key() == Qt::Key_Up) {
        Step(false);
        return true;
    }
    if (Ctrl && (K->key() == Qt::Key_Down || K->key() == Qt::Key_Period)) {
        Step(true);
        return true;
    }
    if (K->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if ((K->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && K->key() == Qt::Key_S) {
        Apply_And_Save();
        return true;
    }
    if (Watched == txt_Msg && Ctrl && !Shift && K->key() == Qt::Key_I)
        return true;
    if (Watched == txt_Msg && Ctrl && !Shift && K->key() == Qt::Key_A) {
        txt_Msg->selectAll();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

void Tfrm_Message_Editor::Pane_Key_Up(TZelRichEdit *P, int *Key, Qt::KeyboardModifiers Shift)
{
    const bool Ctrl = Shift & Qt::ControlModifier;
    const bool Sh = Shift & Qt::ShiftModifier;
    if (Ctrl && Sh) {
        const QString Insert = *Key == Qt::Key_S   ? QStringLiteral("%s")
                               : *Key == Qt::Key_D ? QStringLiteral("%d")
                               : *Key == Qt::Key_N ? QStringLiteral("\\n")
                               : *Key == Qt::Key_H ? QStringLiteral("<>")
                                                   : QString();
        if (!Insert.isEmpty()) {
            // The insertion must not leave the translator in another input language.
            const QString Layout =
                Main_Window().Keyboard_Layout() ? Main_Window().Keyboard_Layout()->EnglishName() : QString();
            Insert_At_Caret(Insert);
            if (!Layout.isEmpty())
                Main_Window().Keyboard_Layout()->SetEnglishName(Layout);
        }
        return;
    }
    if (Ctrl && *Key == Qt::Key_I) {
        Main_Window().Show_Token_Menu(txt_Id->Text(), txt_Msg, pop_Str_Insert, [this](QAction *Item) {
            if (Po_List)
                Insert_At_Caret(Item->text().remove(u'&'));
        });
        return;
    }
    Show_Caret_Position(P);
}

void Tfrm_Message_Editor::Show_Pane_Menu(TZelRichEdit *P, const QPoint &Pos)
{
    pop_Str->clear();
    const bool Translation = P == txt_Msg;
    auto Add = [this](const QString &Caption, bool Enabled, auto Work) {
        QAction *A = pop_Str->addAction(Local_Text(Caption), this, Work);
        A->setEnabled(Enabled);
        return A;
    };
    Add(QStringLiteral("Undo"), Translation, [P] { P->Undo(); });
    pop_Str->addSeparator();
    Add(QStringLiteral("Cut"), Translation, [P] { P->Cut(); });
    Add(QStringLiteral("Copy"), true, [P] { P->Copy(); });
    Add(QStringLiteral("Paste"), Translation, [P] {
        if (Po_List)
            P->Paste();
    });
    Add(QStringLiteral("Delete"), Translation, [P] { P->Clear_Selection(); });
    pop_Str->addSeparator();
    Add(QStringLiteral("Select All"), true, [P] { P->selectAll(); });
    pop_Str->addSeparator();
    QAction *Rtl = Add(QStringLiteral("Right to left Reading order"), true, [P](bool) {});
    Rtl->setCheckable(true);
    Rtl->setChecked(P->GetRightToLeft());
    connect(Rtl, &QAction::toggled, this, [P](bool On) { P->SetRightToLeft(On); });
    QAction *Wrap = Add(QStringLiteral("Word wrap"), true, [P](bool) {});
    Wrap->setCheckable(true);
    Wrap->setChecked(P->lineWrapMode() != QTextEdit::NoWrap);
    connect(Wrap, &QAction::toggled, this, [P](bool On) { Main_Window().Set_Editor_Word_Wrap(P, On); });
    pop_Str->popup(P->viewport()->mapToGlobal(Pos));
}

void Tfrm_Message_Editor::Even_Out_Panes()
{
    const QList<int> Sizes = splt->sizes();
    if (Sizes.size() == 2 && (Sizes[0] < 80 || Sizes[1] < 80)) {
        const int Total = (splt->orientation() == Qt::Vertical ? height() : width()) - 40;
        splt->setSizes({Total / 2, Total / 2});
    }
}

void Tfrm_Message_Editor::bt_SwapClick()
{
    const QList<int> Sizes = splt->sizes();
    if (splt->orientation() == Qt::Horizontal) {
        // Side by side: stacked in the same order, each pane keeping its share.
        splt->setOrientation(Qt::Vertical);
        const int Total = qMax(1, Sizes[0] + Sizes[1]);
        const int H = splt->height();
        splt->setSizes(
            {int(std::nearbyint(double(H) * Sizes[0] / Total)), int(std::nearbyint(double(H) * Sizes[1] / Total))});
    } else {
        // Stacked: the panes change places.
        splt->insertWidget(0, splt->widget(1));
        splt->setSizes({Sizes[1], Sizes[0]});
    }
    Even_Out_Panes();
}

void Tfrm_Message_Editor::bt_Swap_HorzClick()
{
    const QList<int> Sizes = splt->sizes();
    if (splt->orientation() == Qt::Vertical) {
        // Stacked: side by side, the top pane on the left, each keeping its share.
        splt->setOrientation(Qt::Horizontal);
        const int Total = qMax(1, Sizes[0] + Sizes[1]);
        const int W = splt->width();
        splt->setSizes(
            {int(std::nearbyint(double(W) * Sizes[0] / Total)), int(std::nearbyint(double(W) * Sizes[1] / Total))});
    } else {
        splt->insertWidget(0, splt->widget(1));
        splt->setSizes({Sizes[1], Sizes[0]});
    }
    Even_Out_Panes();
}

void Tfrm_Message_Editor::bt_Show_TagsClick()
{
    Highlight_Tags = !Highlight_Tags;
    if (!Po_List)
        return;
    Apply_View_Options(txt_Id);
    Apply_View_Options(txt_Msg);
}

void Tfrm_Message_Editor::bt_Show_PuncClick()
{
    Highlight_Punct = !Highlight_Punct;
    if (!Po_List)
        return;
    Apply_View_Options(txt_Id);
    Apply_View_Options(txt_Msg);
}

void Tfrm_Message_Editor::bt_Show_MonoClick()
{
    Mono_Font = !Mono_Font;
    if (!Po_List)
        return;
    const QString Family =
        Mono_Font ? QStringLiteral("Courier New")
                  : (Main_Window().Exists() ? Main_Window().Source_Font().family() : QStringLiteral("Arial"));
    for (TZelRichEdit *P : {txt_Id, txt_Msg}) {
        QFont Font = P->font();
        Font.setFamily(Family);
        P->setFont(Font);
    }
    Main_Window().Set_Editor_BiDi(txt_Msg, bt_ToggleBidi->isChecked());
    Apply_View_Options(txt_Id);
    Apply_View_Options(txt_Msg);
}

void Tfrm_Message_Editor::bt_ToggleBidiClick()
{
    if (!Po_List)
        return;
    Main_Window().Set_Editor_BiDi(txt_Msg, bt_ToggleBidi->isChecked());
    Apply_View_Options(txt_Msg);
}
