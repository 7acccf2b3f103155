// The whole-catalog commands (asked first, acting only on Yes, marking the catalog modified) and the
// selection commands of the main window, driven on a small catalog in the real window.
#include "catalog/message_text.h"
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Each test gets fresh localization, main state and default options, a new main window, and a hook
// that answers every message box. The hook stores each box's caption and text in Asked and its
// flags in Last_Flags, and replies with Answer instead of showing the box.
struct Catalog_Window : ::testing::Test {
    std::unique_ptr<Tfrm_main> Window;
    QStringList Asked;  // "caption|text" of every box
    quint32 Last_Flags = 0;
    // The reply every box gets. It stays Yes unless a case sets it, so the test without a catalog
    // also answers its question with Yes.
    int Answer = uMsgBox::IDYES;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Answers;

    void SetUp() override
    {
        uLocal::Reset_Local();
        Reset_Main_State();
        Options = TOptions();
        Set_Default_Options(Options);
        Options.Verify_On_Open = false;
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
        Window = std::make_unique<Tfrm_main>();
        // The grid columns are built once the options have been reset, and only then is the main
        // grid set up over them.
        Build_Grid_Columns();
        Setup_Main_Grid();
        // Message boxes go through this lambda only while Answers lives, so TearDown releases it
        // first.
        Answers = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Asked << R.Caption + u'|' + R.Text;
            Last_Flags = R.Flags;
            return Answer;
        });
    }
    // The answer hook is released first, then the open catalog, and the window that shows that
    // catalog last.
    void TearDown() override
    {
        Answers.reset();
        Po_List.reset();
        Window.reset();
    }
    // Copies the named file from the test data into the app path, replacing the previous copy, and
    // opens it. The copy is made owner read-write so that Save_Catalog can write it. The asserts
    // require a loaded catalog that is not yet modified, so each case starts from the file as
    // stored.
    void Open_Fixture(const QString &Name = QStringLiteral("catalog.po"))
    {
        const QString Copy = Foundation::Get_App_Path() + Name;
        QFile::remove(Copy);
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/commands/") + Name), Copy));
        QFile::setPermissions(Copy, QFile::ReadOwner | QFile::WriteOwner);
        // The last case's changes are dropped, not saved over the fresh copy.
        if (Po_List)
            Po_List->Set_Modified(false);
        Open_File(Copy);
        ASSERT_TRUE(Po_List);
        ASSERT_FALSE(Po_List->Modified);
        // Boxes raised while opening are cleared, so Asked holds only what the command under test
        // asks.
        Asked.clear();
    }
    // A linear search that starts at 1, so entry 0 is never matched. It returns -1 when no msgid
    // matches, and the removal checks use that to see that a message is gone.
    qint64 Index_Of(const QString &MsgId) const
    {
        for (qint64 i = 1; i < Po_List->Count(); ++i)
            if (MsgId_Text(Po_List->Entry(i)) == MsgId)
                return i;
        return -1;
    }
    // The msgid must exist, because the result of Index_Of is passed to Entry unchecked.
    const TPoEntry &E(const QString &MsgId) const { return Po_List->Entry(Index_Of(MsgId)); }
    // Reads the source column from row 1 down, so it holds one text per listed entry and tracks
    // what the current view filter shows.
    QStringList Grid_Sources() const
    {
        QStringList L;
        for (int r = 1; r < Window->g->RowCount(); ++r)
            L << Window->g->Cells(int(Grid_Col_Source()), r);
        return L;
    }
};

// One bulk command, the caption its question must carry, and a check of the change the command
// makes to the catalog.
struct Command_Case {
    const char *Name;
    bool (*Run)();
    const char *Caption;
    std::function<bool(const Catalog_Window &)> Done;  // true once the command has acted
};
}

// Each command runs twice on a fresh copy: answered No it must change nothing, then answered Yes
// it must act and mark the catalog modified.
TEST_F(Catalog_Window, each_command_changes_the_catalog_only_after_yes_and_marks_it_modified)
{
    // The checks rest on the fixture's messages: "Close" is fuzzy with the translation "Fermer",
    // "Print" is rejected, "Old" is obsolete while "Help" is live, and "Open" and "Quit" carry
    // comments.
    const Command_Case Cases[] = {
        {"clear fuzzy", Clear_All_Fuzzy_Marks, "Clear fuzzy marks",
         [](const Catalog_Window &W) { return !W.E("Close").Fuzzy && MsgStr_Text(W.E("Close")) == "Fermer"; }},
        {"delete fuzzy", Delete_Fuzzy_Translations, "Delete fuzzy translation",
         [](const Catalog_Window &W) { return MsgStr_Text(W.E("Close")).isEmpty(); }},
        {"remove obsolete", Remove_Obsolete_Messages, "Remove obsolete messages",
         [](const Catalog_Window &W) { return W.Index_Of("Old") < 0 && W.Index_Of("Help") > 0; }},
        {"remove previous", Remove_Previous_Tags, "Remove Previous tags",
         [](const Catalog_Window &W) { return W.E("Close").Extras->Previous.isEmpty(); }},
        {"remove comments", Remove_Translator_Comments, "Remove comments",
         [](const Catalog_Window &W) { return W.E("Open").Comments.isEmpty() && W.E("Quit").Comments.isEmpty(); }},
        // Fuzzy and rejected translations stay unapproved, as the question says.
        {"approve all", Set_All_Approved, "Set All translations As Approved",
         [](const Catalog_Window &W) {
             // "Open" and "Help" become approved, while fuzzy "Close" and rejected "Print" stay
             // unapproved, and "Print" keeps its rejection.
             return W.E("Open").Approved && W.E("Help").Approved && !W.E("Close").Approved && !W.E("Print").Approved &&
                    W.E("Print").Rejected;
         }},
        {"unapprove all", Set_All_Unapproved, "Set All translations As Unapproved",
         [](const Catalog_Window &W) { return !W.E("Quit").Approved; }},
        {"reset review", Reset_Review_Flags, "Reset Review Flags",
         [](const Catalog_Window &W) { return !W.E("Quit").Approved && !W.E("Print").Rejected; }},
    };
    // The fixture is reopened for every case, so one command's changes never reach the next case.
    for (const Command_Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Open_Fixture();
        Answer = uMsgBox::IDNO;
        EXPECT_FALSE(C.Run());
        // Exactly one box is expected. Its caption comes first, then the question, which ends with
        // the confirm line.
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked[0].startsWith(QString::fromLatin1(C.Caption) + u'|')) << Asked[0].toStdString();
        EXPECT_TRUE(Asked[0].endsWith(QStringLiteral("|Press Yes to confirm"))) << Asked[0].toStdString();
        // The low byte of the flags is split in two: the bits in 0xF0 hold the icon and the bits
        // in 0x0F hold the buttons.
        EXPECT_EQ(Last_Flags & 0xF0, uMsgBox::MB_ICONWARNING);
        EXPECT_EQ(Last_Flags & 0x0F, uMsgBox::MB_YESNO);
        EXPECT_FALSE(C.Done(*this));
        EXPECT_FALSE(Po_List->Modified);

        // Asked is not cleared here. The Yes run only checks the command's result, its effect and
        // the modified mark.
        Answer = uMsgBox::IDYES;
        EXPECT_TRUE(C.Run());
        EXPECT_TRUE(C.Done(*this));
        EXPECT_TRUE(Po_List->Modified);
    }
}

// Obsolete messages keep their marks through every bulk mark command, and the header gets none.
TEST_F(Catalog_Window, bulk_mark_commands_leave_obsolete_messages_and_the_header_as_they_were)
{
    // The header's paragraph of a catalog file, then those that hold obsolete lines.
    const auto Untouchable = [](const QString &File) {
        // Splits the file at blank lines and drops empty pieces. Paragraph 0 is kept as it is,
        // then every paragraph holding a "#~" line is added, trimmed.
        const QStringList Paragraphs = File.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
        QStringList Kept{Paragraphs.value(0)};
        for (const QString &P : Paragraphs)
            if (P.contains(QStringLiteral("#~")))
                Kept.append(P.trimmed());
        return Kept;
    };
    const QString Original = QString::fromUtf8(
        TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("mainwindow/commands/review_marks.po"))));
    const QStringList Expected = Untouchable(Original);
    // Five paragraphs: the header plus four obsolete messages in review_marks.po.
    ASSERT_EQ(Expected.size(), 5);
    const std::pair<const char *, bool (*)()> Commands[] = {
        {"approve all", Set_All_Approved},           {"unapprove all", Set_All_Unapproved},
        {"reset review", Reset_Review_Flags},        {"clear fuzzy", Clear_All_Fuzzy_Marks},
        {"delete fuzzy", Delete_Fuzzy_Translations},
    };
    // Each command runs on a fresh copy, is saved, and the file at Current_File is read back and
    // split the same way.
    for (const auto &[Name, Run] : Commands) {
        SCOPED_TRACE(Name);
        Open_Fixture(QStringLiteral("review_marks.po"));
        ASSERT_TRUE(Run());
        ASSERT_TRUE(Save_Catalog());
        const QStringList Saved = Untouchable(QString::fromUtf8(TestSupport::Read_Bytes(Current_File)));
        ASSERT_EQ(Saved.size(), Expected.size());
        // The header is only checked for having no "#," flag line. The obsolete paragraphs must
        // match the original text exactly.
        EXPECT_FALSE(Saved[0].contains(QStringLiteral("#,"))) << Saved[0].toStdString();
        for (qsizetype i = 1; i < Saved.size(); ++i)
            EXPECT_EQ(Saved[i].toStdString(), Expected[i].toStdString());
    }
    // The live messages did change.
    Open_Fixture(QStringLiteral("review_marks.po"));
    ASSERT_TRUE(Set_All_Approved());
    EXPECT_TRUE(E("Open").Approved);
}

TEST_F(Catalog_Window, approval_questions_name_the_excluded_translations)
{
    // The question's text holds both lines joined by '|', the same text the box receives. That is
    // why Asked in the first test ends with "|Press Yes to confirm".
    EXPECT_EQ(Catalog_Command_Question(TCatalog_Command::Set_All_Approved).Text,
              QStringLiteral("This will set all translations as Approved.\r\n(Rejected and fuzzy translations will be "
                             "excluded)|Press Yes to confirm"));
}

// With no catalog open, the bulk command still asks its question, which is answered Yes, but it
// returns false and no catalog appears. The selection commands then raise no box at all.
TEST_F(Catalog_Window, without_a_catalog_the_yes_answer_changes_nothing)
{
    EXPECT_FALSE(Delete_Fuzzy_Translations());
    EXPECT_FALSE(Po_List);
    Remove_Selected_Messages();
    Save_Selected_Messages();
    Toggle_Selected(1);
    EXPECT_EQ(Asked.size(), 1);  // the question only; the selection commands stay silent
}

// Show_All lists obsolete entries such as "Old". After the removal the filter must still be
// Show_All and "Open" must stay current, in the grid and in the msgid pane.
TEST_F(Catalog_Window, removing_obsolete_entries_under_show_all_keeps_the_filter_and_the_current_entry)
{
    Open_Fixture();
    View_Option = TView_Option();
    View_Option.Show_All = true;
    Apply_View_Filter();
    ASSERT_TRUE(Grid_Sources().contains(QStringLiteral("Old")));
    Goto_Entry(Index_Of("Open"));
    ASSERT_EQ(Current_Index, Index_Of("Open"));

    ASSERT_TRUE(Remove_Obsolete_Messages());
    EXPECT_FALSE(Grid_Sources().contains(QStringLiteral("Old")));
    EXPECT_TRUE(Grid_Sources().contains(QStringLiteral("Help")));
    EXPECT_TRUE(View_Option.Show_All);
    // Index_Of is looked up again after the removal, so this holds even when deleting "Old"
    // shifted the index of "Open".
    EXPECT_EQ(Current_Index, Index_Of("Open"));
    EXPECT_EQ(Window->txtMsgId->Text(), QStringLiteral("Open"));
}

// The comment pane and the flag pane show the current entry's new state after each command, and
// the catalog's fuzzy count drops to 0 once the marks are cleared.
TEST_F(Catalog_Window, panes_show_the_current_entry_again_after_a_command)
{
    Open_Fixture();
    Goto_Entry(Index_Of("Open"));
    ASSERT_TRUE(Window->txtComments->Text().contains(QStringLiteral("keep this note")));
    ASSERT_TRUE(Remove_Translator_Comments());
    EXPECT_EQ(Window->txtComments->Text(), QString());

    Goto_Entry(Index_Of("Close"));
    ASSERT_TRUE(Window->txtFlag->Text().contains(QStringLiteral("fuzzy")));
    ASSERT_TRUE(Clear_All_Fuzzy_Marks());
    EXPECT_FALSE(Window->txtFlag->Text().contains(QStringLiteral("fuzzy")));
    EXPECT_EQ(Po_List->Stat.Fuzzy, 0);
}

// With nothing selected, both commands answer with one box each and do nothing else.
// Toggle_Selected flips an entry's mark each time and Clear_Selection drops every mark. None of
// these marks the catalog modified.
TEST_F(Catalog_Window, selection_marks_toggle_clear_and_guard_the_removal_and_save_windows)
{
    Open_Fixture();
    Remove_Selected_Messages();
    Save_Selected_Messages();
    ASSERT_EQ(Asked.size(), 2);
    EXPECT_TRUE(Asked[0].endsWith(QStringLiteral("|There is no message(s) selected to delete.")))
        << Asked[0].toStdString();
    EXPECT_TRUE(
        Asked[1].endsWith(QStringLiteral("|There are no selected messages.| Please select messages to be saved.")))
        << Asked[1].toStdString();

    const qint64 Save = Index_Of("Save");
    Toggle_Selected(Save);
    EXPECT_TRUE(Po_List->Entry(Save).Selected);
    Toggle_Selected(Save);
    EXPECT_FALSE(Po_List->Entry(Save).Selected);
    Toggle_Selected(Save);
    Toggle_Selected(Index_Of("Help"));
    Clear_Selection();
    EXPECT_FALSE(Po_List->Has_Selected());
    EXPECT_FALSE(Po_List->Modified);
}
