// Saving and removing the selected messages and saving the obsolete ones, through the Catalog
// menu's commands on a real window: what the written file holds (read back and checked by msgfmt),
// what the catalog keeps, and the questions and refusals on the way.
#include "catalog/message_text.h"
#include "dialogs/frm_message_remove.h"
#include "dialogs/frm_message_save.h"
#include "dialogs/frm_obsolet_save.h"
#include "mainwindow/menu_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using uDialogs::TModal_Answer_Scope;

namespace {

// Test fixture for the message dialogs. Each test gets a fresh set of the three dialogs the
// Catalog menu commands use, and the file browse dialog is answered from Browse_Answers instead of
// being shown.
struct Message_Dialogs : Menu_Window {
    QStringList Browse_Answers;  // names the browse dialog chooses, in turn ('' = cancel)

    void SetUp() override
    {
        Menu_Window::SetUp();
        frm_Message_Save = Own(new Tfrm_Message_Save(), frm_Message_Save);
        frm_Message_Remove = Own(new Tfrm_Message_Remove(), frm_Message_Remove);
        frm_Obsolet_Save = Own(new Tfrm_Obsolet_Save(), frm_Obsolet_Save);
        // Each browse takes the next queued name. Once the queue is empty it returns an empty
        // string, which counts as a cancel. For example, Browse_Answers = {Kept} answers the first
        // browse with Kept and any later one with nothing.
        Save_Answer.emplace([this](const QString &, const QString &, const QString &) {
            return Browse_Answers.isEmpty() ? QString() : Browse_Answers.takeFirst();
        });
        Form->show();
    }

    // Types Name over the dialog's file name, as the user does after clicking into it.
    static void Type_Name(TMessage_File_Form *F, const QString &Name)
    {
        // Selecting all and pressing Delete empties the field first, so Name replaces the proposed
        // name completely. An empty Name leaves the field empty.
        QTest::mouseClick(F->txt_FileName, Qt::LeftButton);
        F->txt_FileName->selectAll();
        QTest::keyClick(F->txt_FileName, Qt::Key_Delete);
        QTest::keyClicks(F->txt_FileName, Name);
    }

    static void Select_Entries(std::initializer_list<qint64> Indexes)
    {
        // Marks entries directly in the catalog rather than through the grid. Indexes start at 1,
        // the first message.
        for (const qint64 I : Indexes)
            Po_List->Entry(I).Selected = true;
    }

    // msgfmt -c's verdict on File: empty when it accepts it.
    static QString Msgfmt_Check(const QString &File)
    {
        QProcess P;
        // Merged channels put msgfmt's diagnostics in the returned text, whichever stream it
        // writes them to.
        P.setProcessChannelMode(QProcess::MergedChannels);
        P.start(QStringLiteral("msgfmt"),
                {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), File});
        P.waitForFinished();
        // The appended "!" keeps a failure's verdict non-empty even if msgfmt printed nothing. An
        // empty result therefore means exit code 0 and nothing else.
        return P.exitCode() == 0 ? QString() : QString::fromUtf8(P.readAll()) + u'!';
    }

    // Loads File into a new catalog of its own, separate from the open one. A failed load marks
    // the test failed, but the list is still returned so the caller's checks report too.
    static std::unique_ptr<TPoList> Read(const QString &File)
    {
        auto List = std::make_unique<TPoList>();
        List->Set_FileName(File);
        EXPECT_TRUE(List->Load());
        return List;
    }

    // The parts of an entry a copy must keep.
    static QStringList Parts(const TPoEntry &E)
    {
        // Eight fixed parts come first, with the obsolete mark at index 7, then one text per
        // plural form. The obsolete test clears index 7 when it expects a live copy of an obsolete
        // entry.
        QStringList P{MsgCtxt_Text(E),         MsgId_Text(E),
                      MsgStr_Text(E),          E.Comments.join(u'|'),
                      E.Extracted->join(u'|'), E.References.join(u'|'),
                      E.Flags.join(u'|'),      E.Obsolete ? QStringLiteral("obsolete") : QString()};
        for (const TPoMessage &F : E.Msgstr_Forms)
            P.append(Message_Text(F));
        return P;
    }
};

}  // namespace

// Count() includes one entry more than the messages, so four copied messages read back as 5.
TEST_F(Message_Dialogs, save_selected_writes_the_header_and_exactly_the_selected_entries)
{
    Load(QStringLiteral("message_dialogs/catalog.po"));
    // 1 Open (comments), 2 Close (fuzzy), 3 plural, 4 long with context, 5 Quit, 6 and 7 obsolete.
    Select_Entries({1, 2, 3, 4});
    const QString Target = Dir.filePath(QStringLiteral("picked.po"));
    // Taken inside the dialog answer, before Type_Name overwrites the field.
    QString Proposed;
    {
        // The block limits this dialog answer to the one trigger inside it.
        TModal_Answer_Scope Answer([&](QDialog *D) {
            auto *F = static_cast<Tfrm_Message_Save *>(D);
            Proposed = F->txt_FileName->text();
            // The spaces around the name check that the dialog trims it before writing.
            Type_Name(F, QStringLiteral("  ") + Target + QStringLiteral(" "));
            QTest::mouseClick(F->bt_Save, Qt::LeftButton);
        });
        Form->mnu_Save_Selecte->trigger();
    }
    // The proposal is the catalog's folder with the catalog's base name and "_Messages.po":
    // catalog.po becomes catalog_Messages.po.
    EXPECT_EQ(Proposed, Dir.filePath(QStringLiteral("catalog_Messages.po")));
    EXPECT_FALSE(frm_Message_Save->isVisible());
    ASSERT_TRUE(QFileInfo::exists(Target)) << "the name is used trimmed";
    EXPECT_EQ(Msgfmt_Check(Target), QString());
    const auto Written = Read(Target);
    ASSERT_EQ(Written->Count(), 5);
    EXPECT_EQ(Written->Header.Items[Hdr_Plural_Forms].Value, Po_List->Header.Items[Hdr_Plural_Forms].Value);
    for (qint64 i = 1; i <= 4; ++i)
        EXPECT_EQ(Parts(Written->Entry(i)), Parts(Po_List->Entry(i))) << i;
    EXPECT_FALSE(Po_List->Modified) << "saving a copy leaves the catalog as it was";

    // Into the same file again with "Add to existing file": no question, nothing twice, and the
    // newly selected entry added.
    Po_List->Entry(5).Selected = true;
    // A question here would mean the existing file was treated as one to replace rather than merge
    // into.
    Asked.clear();
    {
        TModal_Answer_Scope Answer([&](QDialog *D) {
            auto *F = static_cast<Tfrm_Message_Save *>(D);
            EXPECT_EQ(F->txt_FileName->text().trimmed(), Target) << "the last target is proposed again";
            QTest::mouseClick(F->bt_Save, Qt::LeftButton);
        });
        Form->mnu_Save_Selecte->trigger();
    }
    EXPECT_TRUE(Asked.isEmpty());
    // 6 is 5 from the first save plus entry 5. Entries 1 to 4 were not added a second time.
    EXPECT_EQ(Read(Target)->Count(), 6);
}

// Saved twice with "Add to existing file", a message whose translation changed in between is never
// there twice (msgfmt rejects that): one question for the changed translations, and on Yes each
// takes its old copy's place, on No the file keeps them; another catalog proposes its own file.
TEST_F(Message_Dialogs, save_selected_again_replaces_a_changed_message_and_follows_the_open_catalog)
{
    Load(QStringLiteral("message_dialogs/catalog.po"));
    const QString Target = Dir.filePath(QStringLiteral("catalog_Messages.po"));
    // Every save here expects "Add to existing file" (chk_Merg) ticked when the dialog opens, and
    // a given proposal.
    const auto Save_Selected = [&](const QString &Expected_Proposal) {
        TModal_Answer_Scope Answer([&](QDialog *D) {
            auto *F = static_cast<Tfrm_Message_Save *>(D);
            EXPECT_EQ(F->txt_FileName->text(), Expected_Proposal);
            EXPECT_TRUE(F->chk_Merg->isChecked());
            QTest::mouseClick(F->bt_Save, Qt::LeftButton);
        });
        Form->mnu_Save_Selecte->trigger();
    };
    Select_Entries({3, 4, 5});
    // The first save writes entries 3, 4 and 5, which read back as a count of 4.
    Save_Selected(Target);
    ASSERT_EQ(Msgfmt_Check(Target), QString());

    // The translator changes two of them and saves the selection again.
    Select(5);
    // Ctrl+A then typing replaces entry 5's whole translation. At 646, Ctrl+End appends to entry
    // 4's. Both edits go through the main window's editor.
    Form->txtMsgStr->setFocus();
    QTest::keyClick(Form->txtMsgStr, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Form->txtMsgStr, QStringLiteral("Fermer le programme"));
    Select(4);
    Form->txtMsgStr->setFocus();
    QTest::keyClick(Form->txtMsgStr, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Form->txtMsgStr, QStringLiteral(" !"));
    Select(1);
    // A snapshot of the file before the second save, so the No answer can be checked against it.
    const QByteArray Before_Changes = TestSupport::Read_Bytes(Target);
    // Both questions get No: first the count of messages with a different translation, then the
    // count kept as they were.
    Answer = uMsgBox::IDNO;
    Asked.clear();
    Save_Selected(Target);
    ASSERT_EQ(Asked.size(), 2);
    EXPECT_TRUE(Asked[0].startsWith(QStringLiteral("Messages of the existing file with a different translation: 2|")))
        << Asked[0].toStdString();
    EXPECT_TRUE(Asked[1].startsWith(QStringLiteral("Messages kept as the existing file had them: 2|")))
        << Asked[1].toStdString();
    TPoList Kept;
    Kept.Set_FileName(Target);
    ASSERT_TRUE(Kept.Load());
    TPoList Old;
    // The snapshot is written to its own file and loaded, so Parts can compare parsed entries
    // rather than raw bytes.
    Old.Set_FileName(Dir.filePath(QStringLiteral("old.po")));
    ASSERT_TRUE(TestSupport::Write_Bytes(Old.FileName, Before_Changes));
    ASSERT_TRUE(Old.Load());
    ASSERT_EQ(Kept.Count(), 4);
    for (qint64 i = 1; i <= 3; ++i)
        EXPECT_EQ(Parts(Kept.Entry(i)), Parts(Old.Entry(i))) << i;

    // With Yes, each changed message takes its old copy's place. File entries 1 to 3 then equal
    // catalog entries 3 to 5 (i + 2), and the count stays 4.
    Answer = uMsgBox::IDYES;
    Save_Selected(Target);
    EXPECT_EQ(Msgfmt_Check(Target), QString());
    const auto Written = Read(Target);
    ASSERT_EQ(Written->Count(), 4);
    for (qint64 i = 1; i <= 3; ++i)
        EXPECT_EQ(Parts(Written->Entry(i)), Parts(Po_List->Entry(i + 2))) << i;

    // Another catalog: its own file is proposed, and the first catalog's file stays as it was.
    const QByteArray First_File = TestSupport::Read_Bytes(Target);
    // The same fixture loaded under another name makes a second catalog, and its proposal follows
    // its own base name.
    Load(QStringLiteral("message_dialogs/catalog.po"), QStringLiteral("other.po"));
    Select_Entries({1});
    Save_Selected(Dir.filePath(QStringLiteral("other_Messages.po")));
    EXPECT_EQ(TestSupport::Read_Bytes(Target), First_File);
    // 2 is the header entry plus entry 1.
    EXPECT_EQ(Read(Dir.filePath(QStringLiteral("other_Messages.po")))->Count(), 2);
}

TEST_F(Message_Dialogs, save_selected_asks_before_replacing_and_refuses_the_catalogs_own_file)
{
    const QString Catalog_File = Load(QStringLiteral("message_dialogs/catalog.po"));
    const QByteArray Catalog_Bytes = TestSupport::Read_Bytes(Catalog_File);
    Select_Entries({5});
    const QString Other = Dir.filePath(QStringLiteral("other.po"));
    TestSupport::Write_Bytes(Other, "keep me");
    // One save attempt. It gives the answer to any question, the wanted state of the merge box,
    // the expected start of each question, Other's expected bytes afterwards (empty means not
    // checked), and whether Save closed the dialog.
    struct Case {
        const char *Name;
        QString Target;
        int Answer;
        bool Merge;
        QStringList Asked_Start;  // the start of each message asked
        QByteArray Other_After;
        bool Closed;
    };
    // The catalog's own file is refused even when answered Yes and even when merging, and a path
    // with "/./" is still recognised as that file.
    const Case Cases[] = {
        {"replace refused", Other, uMsgBox::IDNO, false, {"other.po already exists."}, "keep me", false},
        {"the catalog itself",
         Catalog_File,
         uMsgBox::IDYES,
         false,
         {"catalog.po is the same as catalog file name."},
         "keep me",
         false},
        {"relative path to the catalog itself",
         Dir.path() + QStringLiteral("/./catalog.po"),
         uMsgBox::IDYES,
         true,
         {"catalog.po is the same as catalog file name."},
         "keep me",
         false},
        {"replace accepted", Other, uMsgBox::IDYES, false, {"other.po already exists."}, {}, true},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Asked.clear();
        Answer = C.Answer;
        bool Still_Open = false;
        {
            TModal_Answer_Scope Answer_Dialog([&](QDialog *D) {
                auto *F = static_cast<Tfrm_Message_Save *>(D);
                // Clicking only on a mismatch brings the box to C.Merge whatever state it opened
                // in.
                if (F->chk_Merg->isChecked() != C.Merge)
                    QTest::mouseClick(F->chk_Merg, Qt::LeftButton, Qt::NoModifier,
                                      QPoint(8, F->chk_Merg->height() / 2));
                Type_Name(F, C.Target);
                QTest::mouseClick(F->bt_Save, Qt::LeftButton);
                // Read right after Save, while the answer still runs, because a refused save
                // leaves the dialog open.
                Still_Open = F->isVisible();
            });
            Form->mnu_Save_Selecte->trigger();
        }
        ASSERT_EQ(Asked.size(), C.Asked_Start.size());
        for (qsizetype i = 0; i < Asked.size(); ++i)
            EXPECT_TRUE(Asked[i].startsWith(C.Asked_Start[i])) << Asked[i].toStdString();
        EXPECT_EQ(Still_Open, !C.Closed);
        if (!C.Other_After.isEmpty()) {
            EXPECT_EQ(TestSupport::Read_Bytes(Other), C.Other_After);
        }
        // After every case, refused or accepted, the catalog's own file is unchanged byte for
        // byte.
        EXPECT_EQ(TestSupport::Read_Bytes(Catalog_File), Catalog_Bytes);
    }
    // Only the accepted case wrote Other: the header entry plus entry 5.
    EXPECT_EQ(Read(Other)->Count(), 2);
}

// A name typed without its folder is the catalog's folder's, as the proposed name is: the program's
// current folder (the memory or project folder after their open dialogs) is nowhere the user looks,
// and a bare "catalog.po" there was no longer the catalog's own file.
TEST_F(Message_Dialogs, a_name_typed_without_a_folder_goes_beside_the_catalog)
{
    const QString Catalog_File = Load(QStringLiteral("message_dialogs/catalog.po"));
    const QByteArray Catalog_Bytes = TestSupport::Read_Bytes(Catalog_File);
    Select_Entries({5});
    // The current folder is moved to an empty temporary folder, so a bare name resolved against it
    // would land there.
    QTemporaryDir Elsewhere;
    const QString Kept_Current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Elsewhere.path()));
    // The destructor restores the current folder even when an ASSERT leaves the test early.
    const struct Restore {
        QString Path;
        ~Restore() { QDir::setCurrent(Path); }
    } Restore_Current{Kept_Current};
    for (const QString &Typed : {QStringLiteral("catalog.po"), QStringLiteral("typed.po")}) {
        SCOPED_TRACE(Typed.toStdString());
        Asked.clear();
        Answer = uMsgBox::IDYES;
        {
            TModal_Answer_Scope Answer_Dialog([&](QDialog *D) {
                auto *F = static_cast<Tfrm_Message_Save *>(D);
                Type_Name(F, Typed);
                QTest::mouseClick(F->bt_Save, Qt::LeftButton);
                // A refused save keeps the dialog open. Rejecting it lets the menu command return.
                if (F->isVisible())
                    F->reject();
            });
            Form->mnu_Save_Selecte->trigger();
        }
        EXPECT_FALSE(QFileInfo::exists(Elsewhere.filePath(Typed)));
        // A bare "catalog.po" resolves to the catalog's own file and is refused with one question.
        // "typed.po" resolves beside the catalog and is written without a question.
        EXPECT_EQ(Asked, Typed == u"catalog.po" ? QStringList{"catalog.po is the same as catalog file name."}
                                                : QStringList{});
    }
    EXPECT_EQ(TestSupport::Read_Bytes(Catalog_File), Catalog_Bytes);
    // 2 is the header entry plus entry 5, written into the catalog's folder.
    EXPECT_EQ(Read(Dir.filePath(QStringLiteral("typed.po")))->Count(), 2);
}

TEST_F(Message_Dialogs, obsolete_messages_are_saved_live_or_obsolete_and_never_over_the_catalog)
{
    const QString Catalog_File = Load(QStringLiteral("message_dialogs/catalog.po"));
    const QByteArray Catalog_Bytes = TestSupport::Read_Bytes(Catalog_File);
    // The window is not modal, so the test clicks its controls directly, with no dialog answer.
    Form->mnu_Copy_Obsolet_To_File->trigger();
    Tfrm_Obsolet_Save *F = frm_Obsolet_Save;
    ASSERT_TRUE(F->isVisible()) << "the window is not modal";
    EXPECT_EQ(F->txt_FileName->text(), Dir.filePath(QStringLiteral("catalog_Obsolete.po")));

    // The catalog's own file, whether browsed to or typed, is refused with a message.
    Browse_Answers = {Catalog_File};
    // Browsing to the catalog's file is refused. The field keeps the proposed name, and the name
    // does not count as browsed.
    QTest::mouseClick(F->bt_Brows, Qt::LeftButton);
    EXPECT_EQ(F->File_Name, Dir.filePath(QStringLiteral("catalog_Obsolete.po")));
    EXPECT_FALSE(F->Name_From_Browse);
    Type_Name(F, Catalog_File);
    QTest::mouseClick(F->bt_Save, Qt::LeftButton);
    // Two refusals, one for the browsed name and one for the typed name.
    ASSERT_EQ(Asked.size(), 2);
    for (const QString &Text : std::as_const(Asked))
        EXPECT_TRUE(Text.startsWith(QStringLiteral("catalog.po is the same as catalog file name.")))
            << Text.toStdString();
    EXPECT_TRUE(F->isVisible());
    EXPECT_EQ(TestSupport::Read_Bytes(Catalog_File), Catalog_Bytes);

    // As live messages (the choice at start), into a new file.
    const QString Live = Dir.filePath(QStringLiteral("live.po"));
    Type_Name(F, Live);
    Asked.clear();
    QTest::mouseClick(F->bt_Save, Qt::LeftButton);
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_FALSE(F->isVisible());
    EXPECT_EQ(Msgfmt_Check(Live), QString());
    auto Written = Read(Live);
    // 3 is the header entry plus entries 6 and 7. Both are written live, so their expected parts
    // have the obsolete mark cleared.
    ASSERT_EQ(Written->Count(), 3);
    for (qint64 i = 1; i <= 2; ++i) {
        EXPECT_FALSE(Written->Entry(i).Obsolete);
        QStringList Expected = Parts(Po_List->Entry(5 + i));
        Expected[7].clear();
        EXPECT_EQ(Parts(Written->Entry(i)), Expected);
    }

    // Marked obsolete, into a file chosen by browsing: the browse dialog asked already.
    const QString Kept = Dir.filePath(QStringLiteral("kept.po"));
    // Kept is created empty so it already exists. Choosing it by browsing counts as already asked,
    // so saving raises no "already exists" question.
    TestSupport::Write_Bytes(Kept, "");
    Form->mnu_Copy_Obsolet_To_File->trigger();
    QTest::mouseClick(F->rb_As_Obsolete, Qt::LeftButton, Qt::NoModifier, QPoint(8, F->rb_As_Obsolete->height() / 2));
    QTest::mouseClick(F->chk_Merg, Qt::LeftButton, Qt::NoModifier, QPoint(8, F->chk_Merg->height() / 2));
    Browse_Answers = {Kept};
    QTest::mouseClick(F->bt_Brows, Qt::LeftButton);
    EXPECT_TRUE(F->Name_From_Browse);
    QTest::mouseClick(F->bt_Save, Qt::LeftButton);
    EXPECT_TRUE(Asked.isEmpty());
    Written = Read(Kept);
    ASSERT_EQ(Written->Count(), 3);
    // In this mode entry 7 keeps every part, the obsolete mark included.
    EXPECT_EQ(Parts(Written->Entry(2)), Parts(Po_List->Entry(7)));
    EXPECT_EQ(Msgfmt_Check(Kept), QString());

    // A name typed over a browsed one is asked about again.
    Form->mnu_Copy_Obsolet_To_File->trigger();
    Browse_Answers = {Kept};
    QTest::mouseClick(F->bt_Brows, Qt::LeftButton);
    Type_Name(F, Live);
    // Typing over a browsed name clears the browsed flag, so the existing Live file is asked about
    // again. No keeps the window open.
    EXPECT_FALSE(F->Name_From_Browse);
    Answer = uMsgBox::IDNO;
    QTest::mouseClick(F->bt_Save, Qt::LeftButton);
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].startsWith(QStringLiteral("live.po already exists.")));
    EXPECT_TRUE(F->isVisible());
}

TEST_F(Message_Dialogs, remove_selected_takes_the_entries_out_only_once_their_file_is_written)
{
    Load(QStringLiteral("message_dialogs/template.pot"), QStringLiteral("template.pot"));
    Select_Entries({2, 3});
    // Total counts the messages, 4, while Count() below also includes the header entry, 5.
    Po_List->Compute_Statistics();
    ASSERT_EQ(Po_List->Stat.Total, 4);

    // Saving into a folder that cannot be written: the catalog keeps every entry and says why.
    const QString Locked = Dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(Locked));
    // Leaving the folder readable but not writable for its owner makes the write of removed.pot
    // fail. The permissions are restored at 882 before any check can end the test.
    QFile::setPermissions(Locked, QFile::ReadOwner | QFile::ExeOwner);
    bool Still_Open = false;
    {
        TModal_Answer_Scope Answer_Dialog([&](QDialog *D) {
            auto *F = static_cast<Tfrm_Message_Remove *>(D);
            // The file panel is enabled only once "save removed" is ticked.
            EXPECT_FALSE(F->pnl->isEnabled());
            EXPECT_EQ(F->txt_FileName->text(), Dir.filePath(QStringLiteral("template_Deleted.pot")));
            QTest::mouseClick(F->chk_Save_Removed, Qt::LeftButton, Qt::NoModifier,
                              QPoint(8, F->chk_Save_Removed->height() / 2));
            EXPECT_TRUE(F->pnl->isEnabled());
            // In a Qt button text, "&&" shows a literal ampersand and a single "&" marks the
            // mnemonic.
            EXPECT_EQ(F->bt_Save->text(), QStringLiteral("Save && &Remove"));
            Type_Name(F, Locked + QStringLiteral("/removed.pot"));
            QTest::mouseClick(F->bt_Save, Qt::LeftButton);
            Still_Open = F->isVisible();
        });
        Form->mnu_Remove_Message->trigger();
    }
    QFile::setPermissions(Locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(Still_Open);
    // A failed write removes nothing: Removed stays false, Count() stays 5 and the catalog is not
    // modified.
    EXPECT_FALSE(frm_Message_Remove->Removed);
    EXPECT_EQ(Asked.size(), 1) << "the failed write is reported";
    EXPECT_EQ(Po_List->Count(), 5);
    EXPECT_FALSE(Po_List->Modified);

    // Saved into a writable file, then removed: the grid, the marks and the statistics follow.
    const QString Removed_File = Dir.filePath(QStringLiteral("removed.pot"));
    {
        TModal_Answer_Scope Answer_Dialog([&](QDialog *D) {
            auto *F = static_cast<Tfrm_Message_Remove *>(D);
            EXPECT_TRUE(F->chk_Save_Removed->isChecked()) << "the choice is kept between showings";
            Type_Name(F, Removed_File);
            QTest::mouseClick(F->bt_Save, Qt::LeftButton);
        });
        Form->mnu_Remove_Message->trigger();
    }
    EXPECT_TRUE(frm_Message_Remove->Removed);
    EXPECT_TRUE(Po_List->Modified);
    // 3 is the header entry plus One and Four. The remaining entries are renumbered, so Four's
    // Index becomes 2, and Total drops to 2.
    ASSERT_EQ(Po_List->Count(), 3);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("One"));
    EXPECT_EQ(MsgId_Text(Po_List->Entry(2)), QStringLiteral("Four"));
    EXPECT_EQ(Po_List->Entry(2).Index, 2);
    EXPECT_EQ(Po_List->Stat.Total, 2);
    EXPECT_EQ(frm_main->g->RowCount(), 3);
    EXPECT_EQ(Msgfmt_Check(Removed_File), QString());
    const auto Written = Read(Removed_File);
    ASSERT_EQ(Written->Count(), 3);
    // The removed entries are written in catalog order.
    EXPECT_EQ(MsgId_Text(Written->Entry(1)), QStringLiteral("Two"));
    EXPECT_EQ(MsgId_Text(Written->Entry(2)), QStringLiteral("Three"));

    // Without saving: the entries go and no file is written.
    Po_List->Entry(1).Selected = true;
    {
        TModal_Answer_Scope Answer_Dialog([&](QDialog *D) {
            auto *F = static_cast<Tfrm_Message_Remove *>(D);
            QTest::mouseClick(F->chk_Save_Removed, Qt::LeftButton, Qt::NoModifier,
                              QPoint(8, F->chk_Save_Removed->height() / 2));
            // Unticking the box changes the button to a plain Remove. The entry goes, and the
            // earlier removed file keeps its 3 entries.
            EXPECT_EQ(F->bt_Save->text(), QStringLiteral("&Remove"));
            QTest::mouseClick(F->bt_Save, Qt::LeftButton);
        });
        Form->mnu_Remove_Message->trigger();
    }
    ASSERT_EQ(Po_List->Count(), 2);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("Four"));
    EXPECT_EQ(Read(Removed_File)->Count(), 3);
}
