// The message editor opened by the main window's commands: what it loads, what Apply stores, its
// keys through the shown window, stepping and closing with the question about unapplied changes,
// and the entry it keeps only while its catalog stays open.
#include "catalog/message_text.h"
#include "common/window_input.h"
#include "controls/grid_editor.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_message_editor.h"
#include "dialogs/frm_message_remove.h"
#include "dialogs/modal_seam.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/edit_window.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/ink.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/status_bar.h"

#include <QApplication>
#include <QProcess>
#include <QWindow>
#include <QSet>
#include <QSplitter>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QTextLayout>
#include <QToolButton>

#include <deque>
#include <functional>

namespace {
struct Editor_Window : Edit_Window {
    void SetUp() override
    {
        Edit_Window::SetUp();
        Connect_Menu_Commands(Form.get());
        frm_Message_Editor = new Tfrm_Message_Editor();
        Form->show();
        Path = Load(QStringLiteral("dialogs/views.po"));
        // Entries: 1 Open (context), 2 two lines, 3 plural, 4 Close (untranslated), 5-7 obsolete.
    }
    void TearDown() override
    {
        delete frm_Message_Editor;
        frm_Message_Editor = nullptr;
        Edit_Window::TearDown();
    }
    QString Path;
    static Tfrm_Message_Editor *M() { return frm_Message_Editor; }
    static void Key(int K, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QTest::keyClick(M()->windowHandle(), Qt::Key(K), Mods);
    }
    // Letters typed into the shown editor, as the window system delivers them.
    static void Type(const char *Text) { Window_Input::Type(M(), QString::fromLatin1(Text)); }
    void Open(qint64 Index)
    {
        Select(Index);
        Form->mnu_Message_Editor->trigger();
        ASSERT_TRUE(M()->isVisible());
        ASSERT_EQ(M()->Index, Index);
        M()->txt_Msg->setFocus();
    }
};

int Run_Tool(const QStringList &Args)
{
    QProcess P;
    P.setProcessChannelMode(QProcess::ForwardedChannels);
    P.start(QStringLiteral("msgfmt"), Args);
    P.waitForFinished(30000);
    return P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
}
}  // namespace

TEST_F(Editor_Window, texts_stored_through_apply_come_back_the_same_and_the_file_passes_msgfmt)
{
    struct Case {
        const char *Fault;
        const char *Typed;  // the translation pane's text (display form)
        const char *Shown;  // what the pane shows after Apply and a new load
    };
    const Case Cases[] = {
        {"a tab escape stays an escape", "Tab\\there", "Tab\\there"},
        {"quotes are stored escaped and shown bare", "Say \"hi\" to 'all'", "Say \"hi\" to 'all'"},
        {"an escaped backslash is kept", "C:\\\\dir\\\\file", "C:\\\\dir\\\\file"},
        {"a line break after the escape survives", "one\\n\r\ntwo", "one\\n\r\ntwo"},
        {"an escape that is not valid keeps its backslash as a character", "50\\% off", "50\\\\% off"},
        {"right-to-left text is kept", "\xd8\xa7\xd9\x81\xd8\xaa\xd8\xad \xd8\xa7\xd9\x84\xd9\x85\xd9\x84\xd9\x81",
         "\xd8\xa7\xd9\x81\xd8\xaa\xd8\xad \xd8\xa7\xd9\x84\xd9\x85\xd9\x84\xd9\x81"},
    };
    for (const Case &C : Cases) {
        Open(4);
        M()->txt_Msg->SetText(QString::fromUtf8(C.Typed));
        M()->bt_SaveClick();
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(Editor_Text(Po_List->Entry(4).Msgstr), QString::fromUtf8(C.Shown)) << C.Fault;
        M()->Load_Message(4);
        EXPECT_EQ(M()->txt_Msg->Text(), QString::fromUtf8(C.Shown)) << C.Fault;
        // The main window's editor shows what was stored.
        EXPECT_EQ(Form->txtMsgStr->Text(), QString::fromUtf8(C.Shown)) << C.Fault;
        ASSERT_TRUE(Save_Catalog());
        EXPECT_EQ(Run_Tool({QStringLiteral("-c"), QStringLiteral("-o"), Dir.filePath(QStringLiteral("t.mo")), Path}), 0)
            << C.Fault;
    }
}

TEST_F(Editor_Window, a_plural_entry_is_edited_through_its_first_form_and_apply_always_stores)
{
    Open(3);
    EXPECT_EQ(M()->txt_Id->Text(), QStringLiteral("%d file"));
    EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("%d Datei"));
    Po_List->Set_Modified(false);
    M()->bt_Save->click();  // unchanged: still stored and marked
    EXPECT_TRUE(Po_List->Modified);
    M()->txt_Msg->SetText(QStringLiteral("%d Akte"));
    M()->bt_Save->click();
    EXPECT_EQ(Message_Text(Po_List->Entry(3).Msgstr_Forms[0]), QStringLiteral("%d Akte"));
    EXPECT_EQ(Message_Text(Po_List->Entry(3).Msgstr_Forms[1]), QStringLiteral("%d Dateien"));
}

// Apply is the translator's accept: it clears the fuzzy mark also on a text it leaves as it was,
// marks the catalog modified, and no later edit in the main window brings the mark back.
TEST_F(Editor_Window, apply_accepts_the_translation_and_its_fuzzy_mark_stays_off)
{
    ASSERT_TRUE(Po_List->Entry(1).Fuzzy);
    for (const bool Typed : {false, true}) {
        SCOPED_TRACE(Typed ? "a letter typed in the main window first" : "unchanged");
        Path = Load(QStringLiteral("dialogs/views.po"));
        if (Typed) {
            Form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
            Select(1);
            Form->txtMsgStr->setFocus();
            Form->txtMsgStr->moveCursor(QTextCursor::End);
            QTest::keyClick(Form->windowHandle(), Qt::Key_X);
            ASSERT_FALSE(Po_List->Entry(1).Fuzzy);
            QTest::keyClick(Form->windowHandle(), Qt::Key_Backspace);
            ASSERT_TRUE(Po_List->Entry(1).Fuzzy) << "a letter typed and erased gives the mark back";
            QTest::keyClick(Form->windowHandle(), Qt::Key_X);
        }
        Po_List->Set_Modified(false);
        const qint64 Fuzzy_Before = Po_List->Stat.Fuzzy;
        Open(1);
        M()->bt_Save->click();
        EXPECT_FALSE(Po_List->Entry(1).Fuzzy);
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(Po_List->Stat.Fuzzy, Fuzzy_Before - (Typed ? 0 : 1));
        EXPECT_EQ(Form->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Ready"));
        if (Typed) {
            // The letter erased again: the text the mark stood on, but the translator accepted it.
            Form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
            Form->txtMsgStr->setFocus();
            Form->txtMsgStr->moveCursor(QTextCursor::End);
            QTest::keyClick(Form->windowHandle(), Qt::Key_Backspace);
            ASSERT_EQ(Message_Text(Po_List->Entry(1).Msgstr), QStringLiteral("Offnen"));
            EXPECT_FALSE(Po_List->Entry(1).Fuzzy);
        }
        ASSERT_TRUE(Save_Catalog());
        EXPECT_FALSE(TestSupport::Read_Bytes(Path).contains("fuzzy"));
    }
}

TEST_F(Editor_Window, keys_insert_tokens_at_the_caret_and_step_through_the_catalog)
{
    Open(2);
    // The caret at the start of the second line: Ctrl+Shift+S puts "%s" exactly there.
    QTextCursor C = M()->txt_Msg->textCursor();
    C.setPosition(M()->txt_Msg->document()->findBlockByNumber(1).position());
    M()->txt_Msg->setTextCursor(C);
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("Zeile eins\\n\r\n%sZeile zwei"));
    EXPECT_EQ(M()->txt_Msg->textCursor().positionInBlock(), 2);
    Key(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(M()->txt_Msg->Text().contains(QStringLiteral("%s<>Zeile")));

    // Unapplied changes: Cancel stays, No drops them and moves on.
    Answer = uMsgBox::IDCANCEL;
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(M()->Index, 2);
    EXPECT_EQ(Asked.size(), 1);
    Answer = uMsgBox::IDNO;
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(M()->Index, 3);
    EXPECT_EQ(Current_Index, 3);
    EXPECT_EQ(Message_Text(Po_List->Entry(2).Msgstr), QStringLiteral("Zeile eins\\nZeile zwei"));

    // Apply on the question stores the change before moving.
    M()->txt_Msg->SetText(QStringLiteral("%d Stueck"));
    Answer = uMsgBox::IDYES;
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(M()->Index, 2);
    EXPECT_EQ(Message_Text(Po_List->Entry(3).Msgstr_Forms[0]), QStringLiteral("%d Stueck"));

    // The last row loads the same entry again; clean texts ask nothing.
    Asked.clear();
    Key(Qt::Key_Period, Qt::ControlModifier);
    Key(Qt::Key_Period, Qt::ControlModifier);
    Key(Qt::Key_Period, Qt::ControlModifier);
    const qint64 Last = M()->Index;
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(M()->Index, Last);
    EXPECT_TRUE(Asked.isEmpty());

    // Nothing typed: Esc closes without a question.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(M()->isVisible());
    EXPECT_TRUE(Asked.isEmpty());
}

// Ctrl+D opens the message editor with its caret where the main window's translation editor had it,
// so the next letter typed goes where it would have gone there.
TEST_F(Editor_Window, ctrl_d_opens_with_the_caret_where_the_translation_editor_had_it)
{
    const struct {
        const char *Caret;
        qint64 Entry;
        QList<QKeyCombination> Keys;  // typed in the main window's translation editor
        QString Typed;                // the pane after an X typed in the message editor
    } Cases[] = {
        {"at the end", 1, {QKeyCombination(Qt::ControlModifier, Qt::Key_End)}, QStringLiteral("OffnenX")},
        {"inside a word", 1,
         {QKeyCombination(Qt::ControlModifier, Qt::Key_Home), QKeyCombination(Qt::Key_Right),
          QKeyCombination(Qt::Key_Right)},
         QStringLiteral("OfXfnen")},
        {"at the start of the second line", 2,
         {QKeyCombination(Qt::ControlModifier, Qt::Key_End), QKeyCombination(Qt::Key_Home)},
         QStringLiteral("Zeile eins\\n\r\nXZeile zwei")},
        // The store cuts a line break typed at the end: the caret stands at the end of what is kept.
        {"after a line break typed at the end", 1,
         {QKeyCombination(Qt::ControlModifier, Qt::Key_End), QKeyCombination(Qt::Key_Return)},
         QStringLiteral("OffnenX")},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Caret);
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Select(C.Entry);
        Form->txtMsgStr->setFocus();
        for (const QKeyCombination K : C.Keys)
            QTest::keyClick(Form->windowHandle(), K.key(), K.keyboardModifiers());
        QTest::keyClick(Form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(M()));
        ASSERT_EQ(M()->Index, C.Entry);
        M()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(M()));
        ASSERT_EQ(QApplication::focusWidget(), M()->txt_Msg);
        Type("X");
        EXPECT_EQ(M()->txt_Msg->Text().toStdString(), C.Typed.toStdString());
        Answer = uMsgBox::IDNO;
        M()->reject();
        ASSERT_FALSE(M()->isVisible());
    }
}

// Tab types a tab in the translation pane; Ctrl+Tab leaves either pane for the window's buttons, which
// Tab then goes through (Apply among them, pressed with Space), and Ctrl+Shift+Tab leaves backwards.
TEST_F(Editor_Window, tab_types_a_tab_and_ctrl_tab_leaves_each_pane_for_the_buttons)
{
    Open(4);
    Key(Qt::Key_Tab);
    EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("\\t")) << "a typed tab shows as its escape";
    EXPECT_EQ(QApplication::focusWidget(), M()->txt_Msg);

    for (TZelRichEdit *Pane : {M()->txt_Msg, M()->txt_Id}) {
        SCOPED_TRACE(Pane->objectName().toStdString());
        for (const bool Back : {false, true}) {
            Pane->setFocus();
            Key(Back ? Qt::Key_Backtab : Qt::Key_Tab, Back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            QWidget *Left_For = QApplication::focusWidget();
            ASSERT_TRUE(Left_For);
            EXPECT_NE(Left_For, Pane) << (Back ? "Ctrl+Shift+Tab" : "Ctrl+Tab") << " kept the focus";
            EXPECT_EQ(Left_For->window(), M());
        }
    }
    EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("\\t")) << "Ctrl+Tab typed nothing";

    // From the translation pane, Tab goes through every button of the window back to the pane.
    M()->txt_Msg->setFocus();
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QSet<QWidget *> Reached;
    for (int Step = 0; Step < 40 && QApplication::focusWidget() != M()->txt_Msg; ++Step) {
        Reached.insert(QApplication::focusWidget());
        Key(Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), M()->txt_Msg) << "Tab went round the window";
    for (QToolButton *B : M()->findChildren<QToolButton *>())
        if (B->isVisible()) {
            EXPECT_TRUE(Reached.contains(B)) << B->objectName().toStdString() << " is not reached by Tab";
        }
    Key(Qt::Key_Tab, Qt::ControlModifier);
    for (int Step = 0; Step < 40 && QApplication::focusWidget() != M()->bt_Save; ++Step)
        Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), M()->bt_Save);
    Key(Qt::Key_Space);
    EXPECT_EQ(Message_Text(Po_List->Entry(4).Msgstr), QStringLiteral("\\t")) << "Apply stored the typed tab";
}

TEST_F(Editor_Window, closing_with_typed_text_asks_to_apply_it_and_cancel_keeps_the_editor_open)
{
    struct Way {
        const char *Name;
        std::function<void()> Close;
    };
    const Way Ways[] = {
        {"the Close button", [] { QTest::mouseClick(M()->bt_Close, Qt::LeftButton); }},
        {"Esc", [] { Key(Qt::Key_Escape); }},
        {"the title bar's close", [] { M()->windowHandle()->close(); }},
    };
    for (const Way &W : Ways) {
        Open(4);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(M()));
        Asked.clear();
        Type("Zu");
        ASSERT_EQ(M()->txt_Msg->Text(), QStringLiteral("Zu")) << W.Name;

        Answer = uMsgBox::IDCANCEL;
        W.Close();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")}) << W.Name;
        EXPECT_TRUE(M()->isVisible()) << W.Name;
        EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("Zu")) << W.Name;

        Answer = uMsgBox::IDNO;
        W.Close();
        EXPECT_FALSE(M()->isVisible()) << W.Name;
        EXPECT_TRUE(MsgStr_Text(Po_List->Entry(4)).isEmpty()) << W.Name;
    }
    Open(4);
    Type("Zu");
    Answer = uMsgBox::IDYES;
    QTest::mouseClick(M()->bt_Close, Qt::LeftButton);
    EXPECT_FALSE(M()->isVisible());
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(4)), QStringLiteral("Zu"));
    EXPECT_TRUE(Po_List->Modified);
}

namespace {

// "Zu" typed in the message editor opened by Ctrl+D on entry Index, and left there while the main
// window is active again.
void Type_In_Editor(Tfrm_main *Form, qint64 Index)
{
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
    Edit_Window::Select(Index);
    QTest::keyClick(Form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_Message_Editor));
    ASSERT_EQ(frm_Message_Editor->Index, Index);
    frm_Message_Editor->txt_Msg->setFocus();
    for (const char C : {'Z', 'u'})
        QTest::keyClick(frm_Message_Editor->windowHandle(), C);
    ASSERT_EQ(frm_Message_Editor->txt_Msg->Text(), QStringLiteral("Zu"));
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
}

}  // namespace

// Text typed in the message editor and left there while the user goes back to the main window is
// settled before the catalog is replaced or closed: Ctrl+O and closing the main window first ask
// "Apply changes?"; Cancel keeps everything, Apply stores the text, which the save question then
// covers.
TEST_F(Editor_Window, typed_text_is_settled_before_the_catalog_is_replaced_or_closed)
{
    const QString Other = Dir.filePath(QStringLiteral("other.po"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("dialogs/views.po")), Other));
    const uCommon::TOpen_File_Hook_Scope Open_Answer(
        [&](const QString &, const QString &, const QString &) { return Other; });
    const struct Way {
        const char *Name;
        std::function<void()> Replace;
        std::function<bool()> Replaced;
    } Ways[] = {
        {"Ctrl+O", [this] { QTest::keyClick(Form->windowHandle(), Qt::Key_O, Qt::ControlModifier); },
         [&] { return Current_File == Other; }},
        {"closing the main window", [this] { Form->windowHandle()->close(); }, [this] { return !Form->isVisible(); }},
    };
    for (const Way &W : Ways) {
        SCOPED_TRACE(W.Name);
        Load(QStringLiteral("dialogs/views.po"));
        ASSERT_NO_FATAL_FAILURE(Type_In_Editor(Form.get(), 4));
        QTest::mouseClick(Form->g->viewport(), Qt::LeftButton, {}, Form->g->CellRect(2, Form->g->Row()).center());

        Asked.clear();
        Answer = uMsgBox::IDCANCEL;
        W.Replace();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
        EXPECT_FALSE(W.Replaced());
        EXPECT_EQ(Current_File, Path);
        EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("Zu"));

        // Apply, then Save in the save question that follows.
        Asked.clear();
        Answer = uMsgBox::IDYES;
        W.Replace();
        ASSERT_EQ(Asked.size(), 2);
        EXPECT_EQ(Asked.first(), QStringLiteral("Apply changes?"));
        EXPECT_TRUE(W.Replaced());
        const QByteArray Saved = TestSupport::Read_Bytes(Path);
        EXPECT_TRUE(Saved.contains("msgid \"Close\"\nmsgstr \"Zu\"")) << Saved.constData();
    }
}

// The Message Editor open on a message while the translator goes on in the main window: what was
// typed there is what the editor shows once it is active again, and its Apply, with nothing typed in
// it, never writes its older text back over it.
TEST_F(Editor_Window, a_translation_typed_in_the_main_window_is_never_applied_over_from_the_message_editor)
{
    Open(1);
    const QString Loaded = M()->txt_Msg->Text();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->txtMsgStr->setFocus();
    QTest::keyClick(Form->windowHandle(), Qt::Key_End, Qt::ControlModifier);
    for (const char C : {' ', 'N', 'E', 'U'})
        QTest::keyClick(Form->windowHandle(), C);
    const QString Typed = Editor_Text(Po_List->Entry(1).Msgstr);
    ASSERT_EQ(Typed, Loaded + QStringLiteral(" NEU"));

    M()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(M()));
    EXPECT_EQ(M()->txt_Msg->Text(), Typed);
    QTest::mouseClick(M()->bt_Save, Qt::LeftButton);
    EXPECT_EQ(Editor_Text(Po_List->Entry(1).Msgstr), Typed);
}

// No to "Apply changes?" is one answer for the whole command: Ctrl+O then opens the other catalog
// without asking about the same text a second time.
TEST_F(Editor_Window, no_to_the_typed_text_is_asked_once_per_command)
{
    const QString Other = Dir.filePath(QStringLiteral("other.po"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("dialogs/views.po")), Other));
    const uCommon::TOpen_File_Hook_Scope Open_Answer(
        [&](const QString &, const QString &, const QString &) { return Other; });
    Load(QStringLiteral("dialogs/views.po"));
    ASSERT_NO_FATAL_FAILURE(Type_In_Editor(Form.get(), 4));

    Asked.clear();
    Answer = uMsgBox::IDNO;
    QTest::keyClick(Form->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
    EXPECT_EQ(Current_File, Other);
}

namespace {
// A click on a cell of the main grid, through the window as the mouse gives it.
void Click_Cell(Tfrm_main *Form, int Col, int Row) { Window_Input::Click_Cell(Form->g, Col, Row); }

// Text typed in the message editor on entry Index ("Zu") and left there while the user goes back to
// the main window and clicks its current row.
void Type_In_Editor_And_Go_Back(Tfrm_main *Form, qint64 Index)
{
    Type_In_Editor(Form, Index);
    Click_Cell(Form, 2, Form->g->Row());
    ASSERT_EQ(Current_Index, Index);
}

QString Msgstr_Of(const QString &Msgid)
{
    for (qint64 I = 1; Po_List && I < Po_List->Count(); ++I)
        if (MsgId_Text(Po_List->Entry(I)) == Msgid)
            return MsgStr_Text(Po_List->Entry(I));
    return QStringLiteral("(gone)");
}
}  // namespace

// The editor's own paths never drop typed text unasked. Ctrl+D on another row and removing a
// message before the editor's entry ask "Apply changes?": Cancel keeps the text and the catalog,
// Apply stores the text and goes on. Ctrl+D on the editor's own row keeps the text and asks nothing.
TEST_F(Editor_Window, ctrl_d_elsewhere_and_renumbering_ask_about_typed_text_first)
{
    // A template: its first message is selected and removed, the editor holds the third.
    const QString Template = Dir.filePath(QStringLiteral("t.pot"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Template, "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                                   "msgid \"One\"\nmsgstr \"\"\n\nmsgid \"Two\"\nmsgstr \"\"\n\n"
                                                   "msgid \"Three\"\nmsgstr \"\"\n"));
    frm_Message_Remove = new Tfrm_Message_Remove(Form.get());
    QStringList Dialogs;
    const uDialogs::TModal_Answer_Scope Remove_Answer([&](QDialog *D) {
        Dialogs.append(D->objectName());
        if (D == frm_Message_Remove)
            QTest::mouseClick(frm_Message_Remove->bt_Save, Qt::LeftButton);
    });
    const struct Way {
        const char *Name;
        QString Catalog;
        qint64 Typed_Entry;
        QString Typed_Msgid;
        std::function<void()> Take;
        QString Msgid_After;  // the entry the editor holds once the user went on
        int Removed;
    } Ways[] = {
        {"Ctrl+D on another row", Path, 4, QStringLiteral("Close"),
         [this] {
             Click_Cell(Form.get(), 2, int(Grid_Row_Of_Entry(1)));
             ASSERT_EQ(Current_Index, 1);
             QTest::keyClick(Form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
         },
         QStringLiteral("Open"), 0},
        {"removing a message before it", Template, 3, QStringLiteral("Three"),
         [this] {
             // The row header of the first message selects it; its row is not the current one.
             Click_Cell(Form.get(), 0, int(Grid_Row_Of_Entry(1)));
             ASSERT_TRUE(Po_List->Entry(1).Selected);
             emit Form->mnu_Catalog_Mangment->aboutToShow();
             Form->mnu_Remove_Message->trigger();
         },
         QString(), 1},
    };
    for (const Way &W : Ways) {
        for (const int A : {uMsgBox::IDCANCEL, uMsgBox::IDYES}) {
            SCOPED_TRACE(std::string(W.Name) + (A == uMsgBox::IDYES ? ", Apply" : ", Cancel"));
            Current_File = W.Catalog;
            Load_Catalog();
            ASSERT_TRUE(Po_List);
            const qint64 Count = Po_List->Count();
            Type_In_Editor_And_Go_Back(Form.get(), W.Typed_Entry);
            Asked.clear();
            Dialogs.clear();
            Answer = A;
            W.Take();
            EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
            if (A == uMsgBox::IDCANCEL) {
                EXPECT_TRUE(Dialogs.isEmpty());
                EXPECT_EQ(Po_List->Count(), Count);
                EXPECT_EQ(M()->Index, W.Typed_Entry);
                EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("Zu"));
                EXPECT_TRUE(Msgstr_Of(W.Typed_Msgid).isEmpty());
            } else {
                EXPECT_EQ(Msgstr_Of(W.Typed_Msgid), QStringLiteral("Zu"));
                EXPECT_EQ(Po_List->Count(), Count - W.Removed);
                if (!W.Msgid_After.isEmpty()) {
                    ASSERT_GE(M()->Index, 1);
                    EXPECT_EQ(MsgId_Text(Po_List->Entry(M()->Index)), W.Msgid_After);
                }
            }
            M()->hide();
        }
    }

    // Its own row: the key is a command, so its door asks about the text like every command's; No
    // leaves it unapplied, and the editor comes back with the text as typed, asking nothing more.
    Current_File = Path;
    Load_Catalog();
    Type_In_Editor_And_Go_Back(Form.get(), 4);
    Asked.clear();
    Answer = uMsgBox::IDNO;
    QTest::keyClick(Form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
    EXPECT_TRUE(M()->isVisible());
    EXPECT_EQ(M()->Index, 4);
    EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("Zu"));
    delete frm_Message_Remove;
    frm_Message_Remove = nullptr;
}

// Reverting to the saved file and reloading it after another program changed it lose the text
// typed in the message editor as they lose the catalog's changes: they ask first, also when the
// catalog itself is unchanged. No keeps the text; Yes reloads.
TEST_F(Editor_Window, revert_and_reload_ask_before_they_lose_typed_text)
{
    Answer = uMsgBox::IDCANCEL;  // once the listed answers run out
    const QString Lose = QStringLiteral("Reload cataloge from last saved copy and lose all changes?");
    const struct Way {
        const char *Name;
        std::deque<int> Before;  // the answers to the questions before the one about the changes
        std::function<void()> Take;
        QStringList Asked_First;
    } Ways[] = {
        // A command: its door asks about the text first; No leaves it for the revert's own question.
        {"File > Revert to Saved", {uMsgBox::IDNO}, [this] { Form->mnu_Revert->trigger(); }, {QStringLiteral("Apply changes?")}},
        {"Reload after another program's change",
         {uMsgBox::IDYES},
         [this] {
             Form->File_Monitor->Timer()->setInterval(50);
             QByteArray Theirs = TestSupport::Read_Bytes(Path);
             Theirs.replace("\"Offnen\"", "\"Oeffnen\"");
             ASSERT_TRUE(TestSupport::Write_Bytes(Path, Theirs));
             ASSERT_TRUE(QTest::qWaitFor([this] { return Asked.size() >= 2; }, 60000))
                 << Asked.join(u'\n').toStdString();
         },
         {QStringLiteral("modified by another program")}},
    };
    for (const Way &W : Ways) {
        for (const int A : {uMsgBox::IDNO, uMsgBox::IDYES}) {
            SCOPED_TRACE(std::string(W.Name) + (A == uMsgBox::IDYES ? ", Yes" : ", No"));
            Path = Load(QStringLiteral("dialogs/views.po"));
            Type_In_Editor_And_Go_Back(Form.get(), 4);
            ASSERT_FALSE(Po_List->Modified);
            TPoList *Typed = Po_List.get();
            Asked.clear();
            Answers = W.Before;
            Answers.push_back(A);
            W.Take();
            ASSERT_EQ(Asked.size(), W.Asked_First.size() + 1) << Asked.join(u'\n').toStdString();
            for (int I = 0; I < W.Asked_First.size(); ++I)
                EXPECT_TRUE(Asked[I].contains(W.Asked_First[I])) << Asked[I].toStdString();
            EXPECT_EQ(Asked.last(), Lose);
            if (A == uMsgBox::IDNO) {
                EXPECT_EQ(Po_List.get(), Typed);
                EXPECT_EQ(M()->Index, 4);
                EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("Zu"));
            } else {
                EXPECT_NE(Po_List.get(), Typed);
            }
            Form->File_Monitor->Timer()->setInterval(1000);
            M()->hide();
        }
    }
}

// Ctrl+S in the message editor, as in the main window: the typed translation is applied and the
// catalog saved, with no question.
TEST_F(Editor_Window, ctrl_s_applies_the_translation_and_saves_the_catalog)
{
    Open(4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(M()));
    Type("Zu");
    Asked.clear();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(4)), QStringLiteral("Zu"));
    EXPECT_FALSE(Po_List->Modified);
    const QByteArray Saved = TestSupport::Read_Bytes(Path);
    EXPECT_TRUE(Saved.contains("msgid \"Close\"\nmsgstr \"Zu\"")) << Saved.constData();
    // Nothing left to apply: closing asks nothing.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(M()->isVisible());
    EXPECT_TRUE(Asked.isEmpty());
}

TEST_F(Editor_Window, the_panes_swap_and_the_toggles_keep_each_panes_own_wrap)
{
    Open(1);
    EXPECT_EQ(M()->splt->orientation(), Qt::Vertical);
    M()->bt_Swap->click();  // stacked: translation on top now
    EXPECT_EQ(M()->splt->widget(0), M()->pnl_Msg_Host);
    M()->bt_Swap_Horz->click();  // side by side, the top one on the left
    EXPECT_EQ(M()->splt->orientation(), Qt::Horizontal);
    EXPECT_EQ(M()->splt->widget(0), M()->pnl_Msg_Host);
    EXPECT_EQ(M()->splt->count(), 2);

    M()->bt_WordWrap->click();  // translation pane unwrapped
    M()->bt_Show_Tags->click();
    EXPECT_EQ(M()->txt_Msg->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_NE(M()->txt_Id->lineWrapMode(), QTextEdit::NoWrap);

    const QString Source_Font = Form->txtMsgId->font().family();
    M()->bt_Show_Mono->click();
    EXPECT_EQ(M()->txt_Msg->font().family(), QStringLiteral("Courier New"));
    M()->bt_Show_Mono->click();
    EXPECT_EQ(M()->txt_Id->font().family(), Source_Font);
}

TEST_F(Editor_Window, another_catalog_drops_the_entry_so_apply_writes_nothing)
{
    Open(2);
    M()->txt_Msg->SetText(QStringLiteral("unapplied"));
    Load(QStringLiteral("dialogs/views.po"), QStringLiteral("other.po"));
    EXPECT_EQ(M()->Index, -1);
    EXPECT_TRUE(M()->txt_Msg->Text().isEmpty());
    M()->txt_Msg->SetText(QStringLiteral("stale"));
    M()->bt_SaveClick();
    EXPECT_FALSE(Po_List->Modified);
    for (qint64 I = 1; I < Po_List->Count(); ++I)
        EXPECT_FALSE(Editor_Text(Po_List->Entry(I).Msgstr).contains(QStringLiteral("stale")));
}

// The status line never holds the window wider than its design: sized down to it, the Close button
// at the end of the top bar stays inside the window, and the status texts still show.
TEST_F(Editor_Window, sized_down_to_its_design_it_keeps_close_and_the_status_inside)
{
    Open(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(M()));
    EXPECT_LE(M()->minimumSizeHint().width(), 703);
    M()->resize(703, 566);
    ASSERT_TRUE(QTest::qWaitFor([] { return M()->width() == 703; }, 60000));
    const QRect Close(M()->bt_Close->mapTo(M(), QPoint(0, 0)), M()->bt_Close->size());
    EXPECT_TRUE(M()->rect().contains(Close));
    for (QLabel *Panel : M()->Status_Panels)
        EXPECT_GE(Panel->width(), Panel->minimumSizeHint().width()) << Panel->text().toStdString();
}

// A wrapped line never ends inside a format token that fits on a line, whatever width the panes
// get: the token is read as one piece, and the text stays exactly as stored.
TEST_F(Editor_Window, a_wrapped_line_never_ends_inside_a_format_token)
{
    Load(QStringLiteral("dialogs/tokens.po"));
    Open(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(M()));
    const QString Source = M()->txt_Id->Text(), Translation = M()->txt_Msg->Text();
    const QStringList Tokens = {QStringLiteral("%(allowed_extensions)s"), QStringLiteral("%{count}"),
                                QStringLiteral("%1$s"), QStringLiteral("{0}")};
    // Side by side, the splitter dragged across: every width the pane can take in turn.
    M()->bt_Swap_Horz->click();
    int Wrapped = 0;
    for (int Width = 120; Width <= 520; Width += 3) {
        M()->splt->setSizes({Width, M()->splt->width() - Width});
        for (TZelRichEdit *P : {M()->txt_Id, M()->txt_Msg}) {
            const QTextBlock Block = P->document()->firstBlock();
            const QString Text = Block.text();
            QTextLayout *Layout = Block.layout();
            Wrapped = std::max(Wrapped, Layout->lineCount());
            const QFontMetricsF Metrics(P->document()->defaultFont());
            for (int L = 1; L < Layout->lineCount(); ++L) {
                const int Break = Layout->lineAt(L).textStart();
                for (const QString &Token : Tokens)
                    // A token longer than a whole line has to break somewhere.
                    if (Metrics.horizontalAdvance(Token) < Layout->lineAt(0).width()) {
                        for (qsizetype At = Text.indexOf(Token); At >= 0; At = Text.indexOf(Token, At + 1))
                        EXPECT_FALSE(At < Break && Break < At + Token.size())
                            << P->objectName().toStdString() << " at " << P->viewport()->width() << " px: \""
                            << Text.left(Break).toStdString() << "\" / \"" << Text.mid(Break).toStdString() << '"';
                    }
            }
        }
    }
    EXPECT_GE(Wrapped, 3) << "the panes never wrapped";
    EXPECT_EQ(M()->txt_Id->Text(), Source);
    EXPECT_EQ(M()->txt_Msg->Text(), Translation);
}

// A format token is drawn blue in both panes, as the user sees it.
TEST_F(Editor_Window, format_tokens_are_drawn_blue_in_both_panes)
{
    Po_List->Entry(1).Msgstr.Value = QStringLiteral("\"Ouvrir %s\"");
    Po_List->Entry(1).Msgid.Value = QStringLiteral("\"Open %s\"");
    Open(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(M()));
    for (TZelRichEdit *Pane : {M()->txt_Id, M()->txt_Msg}) {
        SCOPED_TRACE(Pane->objectName().toStdString());
        const int At = int(Pane->toPlainText().indexOf(QLatin1String("%s")));
        ASSERT_GE(At, 0);
        const TInk Token = Ink_Of(Pane, At, 2);
        ASSERT_GT(Token.Inked, 10);
        EXPECT_GT(Token.Blue, Token.Inked / 2);
    }
}

// Apply brings the counts and the percentage up to date at once, not at the next save.
TEST_F(Editor_Window, apply_brings_the_counts_and_the_percentage_up_to_date)
{
    Open(4);  // Close, untranslated
    const qint64 Untranslated = Po_List->Stat.Untranslated;
    const QString Percentage = frm_main->lbl_Percentage->Caption();
    Type("Fermer");
    M()->bt_Save->click();
    EXPECT_EQ(Po_List->Stat.Untranslated, Untranslated - 1);
    EXPECT_NE(frm_main->lbl_Percentage->Caption(), Percentage);
    const TPoStat Applied = Po_List->Stat;
    Po_List->Compute_Statistics();
    EXPECT_EQ(Applied.Translated_Percent, Po_List->Stat.Translated_Percent);
    EXPECT_EQ(frm_main->lbl_Percentage->Caption(), Status_Texts(*Po_List, false).Percentage);
}

// Every save of the catalog from the main window asks about the text typed in the message editor
// before it writes: Apply puts the text in the file just written, Cancel writes nothing.
TEST_F(Editor_Window, saves_settle_the_message_editor_before_they_write)
{
    const QString Target = Dir.filePath(QStringLiteral("saved.po"));
    Save_Answer.emplace([&](const QString &, const QString &, const QString &) { return Target; });
    const struct Way {
        const char *Name;
        std::function<void()> Save;
        bool Other_Name;
    } Ways[] = {
        {"File > Save As", [this] { Form->mnu_Save_As->trigger(); }, true},
        {"Ctrl+S", [this] { QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier); }, false},
        {"the tool bar's Save", [this] { QTest::mouseClick(Form->bt_Save, Qt::LeftButton); }, false},
    };
    for (const Way &W : Ways) {
        SCOPED_TRACE(W.Name);
        QFile::remove(Target);
        Path = Load(QStringLiteral("dialogs/views.po"));
        const QString Written = W.Other_Name ? Target : Path;
        const QByteArray Before = TestSupport::Read_Bytes(Path);
        Open(4);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(M()));
        Type("Zu");
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Form->g->setFocus();

        Asked.clear();
        Answer = uMsgBox::IDCANCEL;
        W.Save();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
        EXPECT_FALSE(QFile::exists(Target));
        EXPECT_EQ(TestSupport::Read_Bytes(Path), Before);
        EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("Zu"));

        Asked.clear();
        Answer = uMsgBox::IDYES;
        W.Save();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
        const QByteArray Saved = TestSupport::Read_Bytes(Written);
        EXPECT_TRUE(Saved.contains("msgid \"Close\"\nmsgstr \"Zu\"")) << Saved.constData();
        EXPECT_EQ(Po_List->FileName, Written);
        EXPECT_FALSE(Po_List->Modified);
        M()->hide();
    }
}

// A message too long to edit in place, sent here by Ctrl+D, shows its beginning read-only with the
// word why, as the main window does: Apply, Ctrl+S and the token keys leave it whole in the
// catalog, and the next message is edited as before.
TEST_F(Editor_Window, a_message_too_long_to_edit_in_place_shows_its_beginning_read_only_and_is_never_cut)
{
    Options.Verify_On_Open = false;
    const QByteArray Text = TestSupport::Catalog_With_Second_Message("Long", "\"\"\n" + QByteArray("\"x\\n\"\n").repeated(100000));
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Text));
    Current_File = Path;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    const QString Stored = Message_Text(Po_List->Entry(2).Msgstr);

    Select(2);
    QTest::keyClick(Form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(M()->isVisible());
    ASSERT_EQ(M()->Index, 2);
    EXPECT_TRUE(M()->txt_Msg->Text().startsWith(QStringLiteral("x\\n\r\nx\\n\r\n")));
    EXPECT_LT(M()->txt_Msg->Text().size(), Editable_Size) << "laid out whole";
    EXPECT_TRUE(M()->txt_Msg->isReadOnly());
    EXPECT_FALSE(M()->lbl_In_Part->isHidden());
    EXPECT_EQ(M()->lbl_In_Part->text(), Part_Shown_Note());
    EXPECT_FALSE(M()->bt_Save->isEnabled());

    M()->txt_Msg->setFocus();
    M()->txt_Msg->moveCursor(QTextCursor::End);
    Type("ab");
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    M()->bt_SaveClick();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Message_Text(Po_List->Entry(2).Msgstr) == Stored) << "the catalog keeps the whole message";
    EXPECT_FALSE(M()->Has_Unapplied_Text());

    M()->Step(false);
    ASSERT_EQ(M()->Index, 1);
    EXPECT_FALSE(M()->txt_Msg->isReadOnly());
    EXPECT_TRUE(M()->lbl_In_Part->isHidden());
    EXPECT_TRUE(M()->bt_Save->isEnabled());
    EXPECT_EQ(M()->txt_Msg->Text(), QStringLiteral("Court"));
}
