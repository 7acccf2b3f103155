// Copies of messages merged into an existing PO file by the three commands that write them (Save
// Selected, Remove Selected with its removed messages saved, Save Obsolete): a copy takes the place
// of the file's message of the same key only when it brings what that message lacks, a different
// translation there is replaced only after one question, and the box at the end counts the
// messages kept as the file had them.
#include "catalog/catalog_ends.h"
#include "catalog/message_text.h"
#include "dialogs/frm_message_remove.h"
#include "dialogs/frm_message_save.h"
#include "dialogs/frm_obsolet_save.h"
#include "foundation/languages.h"
#include "mainwindow/menu_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <map>

using uDialogs::TModal_Answer_Scope;

namespace {

const QString Kept_Heading = QStringLiteral("Messages kept as the existing file had them: ");
const QString Different_Heading = QStringLiteral("Messages of the existing file with a different translation: ");

// How a message stands, in the open catalog (copy) or in the existing file (target).
enum class TState { Translated, Fuzzy, Untranslated, Obsolete, Obsolete_Untranslated, Absent };

const char *State_Name(TState S)
{
    switch (S) {
    case TState::Translated:
        return "translated";
    case TState::Fuzzy:
        return "fuzzy";
    case TState::Untranslated:
        return "untranslated";
    case TState::Obsolete:
        return "obsolete";
    case TState::Obsolete_Untranslated:
        return "obsolete untranslated";
    case TState::Absent:
        break;
    }
    return "absent";
}

// The PO lines of one message in State, its translation Text when it has one.
QByteArray Entry_Lines(const QByteArray &Id, TState State, const QByteArray &Text, const QByteArray &Comment)
{
    const bool Obsolete = State == TState::Obsolete || State == TState::Obsolete_Untranslated;
    const bool Untranslated = State == TState::Untranslated || State == TState::Obsolete_Untranslated;
    const QByteArray Prefix = Obsolete ? "#~ " : "";
    QByteArray Lines = Comment.isEmpty() ? QByteArray() : "# " + Comment + "\n";
    if (State == TState::Fuzzy)
        Lines += "#, fuzzy\n";
    return Lines + Prefix + "msgid \"" + Id + "\"\n" + Prefix + "msgstr \"" + (Untranslated ? QByteArray() : Text) +
           "\"\n\n";
}

const QByteArray Header = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: demo 1.0\\n\"\n"
                          "\"PO-Revision-Date: 2020-01-01 10:00+0000\\n\"\n"
                          "\"Last-Translator: Anne <anne@example.com>\\n\"\n"
                          "\"Language-Team: French <fr@example.com>\\n\"\n\"Language: fr\\n\"\n"
                          "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                          "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                          "\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n\n";

// The translation a message in State carries, in the catalog or in the file.
QByteArray Text_Of(TState S, bool In_Target)
{
    switch (S) {
    case TState::Translated:
        return In_Target ? "Target" : "Copy";
    case TState::Fuzzy:
        return In_Target ? "Target guess" : "Copy guess";
    case TState::Obsolete:
        return In_Target ? "Target old" : "Copy old";
    default:
        return {};
    }
}

// What the reread file shows of a message: "~" obsolete, "?" fuzzy, the translation, the comments.
QString Describe(const TPoEntry &E)
{
    QString D = (E.Obsolete ? QStringLiteral("~") : QString()) + (E.Fuzzy ? QStringLiteral("?") : QString()) + u'"' +
                MsgStr_Text(E) + u'"';
    if (!E.Comments->isEmpty())
        D += QStringLiteral(" #") + E.Comments->join(u'|');
    return D;
}

QString Describe(TState S, bool In_Target, bool Written_Live = false)
{
    if (S == TState::Absent)
        return {};
    const bool Obsolete = (S == TState::Obsolete || S == TState::Obsolete_Untranslated) && !Written_Live;
    return (Obsolete ? QStringLiteral("~") : QString()) + (S == TState::Fuzzy ? QStringLiteral("?") : QString()) +
           u'"' + QString::fromUtf8(Text_Of(S, In_Target)) + u'"' +
           (In_Target ? QStringLiteral(" #target note") : QString());
}

const TState Copy_States[] = {TState::Translated, TState::Fuzzy, TState::Untranslated, TState::Obsolete,
                              TState::Obsolete_Untranslated};
const TState Target_States[] = {TState::Translated, TState::Untranslated, TState::Fuzzy, TState::Obsolete,
                                TState::Absent};

QByteArray Key(TState Target, TState Copy) { return QByteArray(State_Name(Target)) + " / " + State_Name(Copy); }

// The four ways the commands write their copies.
enum TCommand { Save_Selected, Remove_Selected, Obsolete_As_Obsolete, Obsolete_As_Live, Command_Count };
const char *Command_Name[] = {"Save Selected", "Remove Selected", "Save Obsolete as obsolete", "Save Obsolete as live"};

// Remove Selected works on a template without translations: its copies are untranslated.
bool In_Catalog(TCommand Command, TState Copy)
{
    return Command != Remove_Selected || Copy == TState::Untranslated || Copy == TState::Obsolete_Untranslated;
}

// What becomes of the file's message: K kept as it was though the copy differs (counted in the
// box), S kept, the copy bringing nothing else, R replaced by the copy, A the copy added, U left
// alone (the command does not copy such a message, or the catalog has none), D a different
// translation: asked about, replaced on Yes and kept on No.
struct TCase {
    TState Target, Copy;
    char Outcome[Command_Count + 1];  // per command, in TCommand order
};
const TCase Cases[] = {
    // A sure live translation fills a message without one; a different translation only on Yes.
    {TState::Translated, TState::Translated, "DUUU"},
    {TState::Untranslated, TState::Translated, "RUUU"},
    {TState::Fuzzy, TState::Translated, "DUUU"},
    {TState::Obsolete, TState::Translated, "DUUU"},
    {TState::Absent, TState::Translated, "AUUU"},
    // So does a fuzzy one, but never over a sure translation.
    {TState::Translated, TState::Fuzzy, "KUUU"},
    {TState::Untranslated, TState::Fuzzy, "RUUU"},
    {TState::Fuzzy, TState::Fuzzy, "DUUU"},
    {TState::Obsolete, TState::Fuzzy, "DUUU"},
    {TState::Absent, TState::Fuzzy, "AUUU"},
    // An untranslated one replaces no translation, and an untranslated message brings nothing new.
    {TState::Translated, TState::Untranslated, "KKUU"},
    {TState::Untranslated, TState::Untranslated, "SSUU"},
    {TState::Fuzzy, TState::Untranslated, "KKUU"},
    {TState::Obsolete, TState::Untranslated, "KKUU"},
    {TState::Absent, TState::Untranslated, "AAUU"},
    // An obsolete one never replaces a live message; made live, its old translation fills only an
    // untranslated message, and replaces an obsolete one only on Yes.
    {TState::Translated, TState::Obsolete, "KUKK"},
    {TState::Untranslated, TState::Obsolete, "KUKR"},
    {TState::Fuzzy, TState::Obsolete, "KUKK"},
    {TState::Obsolete, TState::Obsolete, "DUDD"},
    {TState::Absent, TState::Obsolete, "AUAA"},
    {TState::Translated, TState::Obsolete_Untranslated, "KKKK"},
    {TState::Untranslated, TState::Obsolete_Untranslated, "KKSS"},
    {TState::Fuzzy, TState::Obsolete_Untranslated, "KKKK"},
    {TState::Obsolete, TState::Obsolete_Untranslated, "KKKK"},
    {TState::Absent, TState::Obsolete_Untranslated, "AAAA"},
};

struct Message_Merge : Menu_Window {
    void SetUp() override
    {
        Menu_Window::SetUp();
        frm_Message_Save = Own(new Tfrm_Message_Save(), frm_Message_Save);
        frm_Message_Remove = Own(new Tfrm_Message_Remove(), frm_Message_Remove);
        frm_Obsolet_Save = Own(new Tfrm_Obsolet_Save(), frm_Obsolet_Save);
        Form->show();
    }

    // The catalog holding one copy per case the command has, opened in the window; live messages
    // first, as the reader puts them.
    void Open_Catalog(TCommand Command)
    {
        QByteArray Live, Obsolete;
        qint64 Count = 1;
        for (const TCase &C : Cases) {
            if (!In_Catalog(Command, C.Copy))
                continue;
            ++Count;
            const QByteArray Lines = Entry_Lines(Key(C.Target, C.Copy), C.Copy, Text_Of(C.Copy, false), {});
            (C.Copy == TState::Obsolete || C.Copy == TState::Obsolete_Untranslated ? Obsolete : Live) += Lines;
        }
        const QString Path =
            Dir.filePath(QStringLiteral("catalog%1.%2").arg(Command).arg(Command == Remove_Selected ? "pot" : "po"));
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, Header + Live + Obsolete));
        Current_File = Path;
        Load_Catalog();
        ASSERT_TRUE(Po_List);
        ASSERT_EQ(Po_List->Count(), Count);
    }

    // The existing file: one message per case whose target is not absent, each with a comment.
    QString Write_Target()
    {
        QByteArray Text = Header;
        for (const TCase &C : Cases)
            if (C.Target != TState::Absent)
                Text += Entry_Lines(Key(C.Target, C.Copy), C.Target, Text_Of(C.Target, true), "target note");
        const QString Path = Dir.filePath(QStringLiteral("existing.po"));
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, Text));
        return Path;
    }

    static void Type_Name(TMessage_File_Form *F, const QString &Name)
    {
        QTest::mouseClick(F->txt_FileName, Qt::LeftButton);
        F->txt_FileName->selectAll();
        QTest::keyClick(F->txt_FileName, Qt::Key_Delete);
        QTest::keyClicks(F->txt_FileName, Name);
    }

    static void Set_Checked(QAbstractButton *B, bool On)
    {
        if (B->isChecked() != On)
            QTest::mouseClick(B, Qt::LeftButton, Qt::NoModifier, QPoint(8, B->height() / 2));
        ASSERT_EQ(B->isChecked(), On);
    }

    // Runs Command into Target, its merge box ticked or not; false when its dialog stayed open.
    bool Run(TCommand Command, const QString &Target, bool Merge = true)
    {
        bool Closed = false;
        if (Command == Save_Selected || Command == Remove_Selected) {
            for (qint64 i = 1; i < Po_List->Count(); ++i)
                Po_List->Entry(i).Selected = true;
            TModal_Answer_Scope Answer_Dialog([&](QDialog *D) {
                auto *F = static_cast<TMessage_File_Form *>(D);
                if (Command == Remove_Selected)
                    Set_Checked(static_cast<Tfrm_Message_Remove *>(D)->chk_Save_Removed, true);
                Set_Checked(F->chk_Merg, Merge);
                Type_Name(F, Target);
                QTest::mouseClick(F->bt_Save, Qt::LeftButton);
                Closed = !F->isVisible();
            });
            (Command == Save_Selected ? Form->mnu_Save_Selecte : Form->mnu_Remove_Message)->trigger();
            return Closed;
        }
        Form->mnu_Copy_Obsolet_To_File->trigger();
        Tfrm_Obsolet_Save *F = frm_Obsolet_Save;
        Set_Checked(Command == Obsolete_As_Obsolete ? F->rb_As_Obsolete : F->rb_As_Non_Obsolete, true);
        Set_Checked(F->chk_Merg, Merge);
        Type_Name(F, Target);
        QTest::mouseClick(F->bt_Save, Qt::LeftButton);
        return !F->isVisible();
    }

    // Every message of File by its source text.
    static std::map<std::string, std::string> Messages(const QString &File)
    {
        TPoList List;
        List.Set_FileName(File);
        EXPECT_TRUE(List.Load());
        std::map<std::string, std::string> Result;
        for (qint64 i = 1; i < List.Count(); ++i) {
            const TPoEntry &E = List.Entry(i);
            EXPECT_TRUE(Result.emplace(MsgId_Text(E).toStdString(), Describe(E).toStdString()).second)
                << "twice: " << MsgId_Text(E).toStdString();
        }
        return Result;
    }

    // The count the box at the end gave, 0 when none was shown.
    int Kept_Count() const
    {
        int Count = 0;
        for (const QString &Text : Asked)
            if (Text.startsWith(Kept_Heading)) {
                EXPECT_EQ(Count, 0) << "one box";
                Count = Text.mid(Kept_Heading.size()).section(u'|', 0, 0).toInt();
            }
        return Count;
    }
};

}  // namespace

TEST_F(Message_Merge, a_copy_replaces_the_files_message_only_when_it_brings_what_that_message_lacks)
{
    for (const int Reply : {uMsgBox::IDYES, uMsgBox::IDNO})
    for (int Command = 0; Command < Command_Count; ++Command) {
        SCOPED_TRACE(std::string(Command_Name[Command]) + (Reply == uMsgBox::IDYES ? ", Yes" : ", No"));
        Open_Catalog(TCommand(Command));
        const QString Target = Write_Target();
        Asked.clear();
        Answer = Reply;
        ASSERT_TRUE(Run(TCommand(Command), Target)) << "no question stops a merge: " << Asked.join(u'\n').toStdString();
        const auto Written = Messages(Target);
        int Expected_Kept = 0, Expected_Different = 0;
        for (const TCase &C : Cases) {
            const std::string Id = Key(C.Target, C.Copy).toStdString();
            char Outcome = C.Outcome[Command];
            Expected_Different += Outcome == 'D';
            if (Outcome == 'D')
                Outcome = Reply == uMsgBox::IDYES ? 'R' : 'K';
            Expected_Kept += Outcome == 'K';
            // A replaced message keeps the file's translator comment.
            const std::string Expected =
                (Outcome == 'R'   ? Describe(C.Copy, false, Command == Obsolete_As_Live) + QStringLiteral(" #target note")
                 : Outcome == 'A' ? Describe(C.Copy, false, Command == Obsolete_As_Live)
                                  : Describe(C.Target, true))
                    .toStdString();
            const auto Found = Written.find(Id);
            EXPECT_EQ(Found == Written.end() ? std::string() : Found->second, Expected) << Id << " (" << Outcome << ')';
        }
        EXPECT_EQ(Kept_Count(), Expected_Kept);
        // One question, before the file changes, when there is a different translation at all.
        const QStringList Questions = Asked.filter(Different_Heading);
        EXPECT_EQ(Questions.size(), Expected_Different > 0 ? 1 : 0);
        if (!Questions.isEmpty()) {
            EXPECT_TRUE(Questions.first().startsWith(Different_Heading + QString::number(Expected_Different) + u'|'))
                << Questions.first().toStdString();
        }
        for (const QString &Text : std::as_const(Asked))
            EXPECT_TRUE(Text.startsWith(Kept_Heading) || Text.startsWith(Different_Heading))
                << "asked: " << Text.toStdString();
        if (Command == Save_Selected)
            TestSupport::Expect_Msgfmt_Accepts(Target);
        if (Command == Remove_Selected) {
            EXPECT_EQ(Po_List->Count(), 1) << "the removed messages are out of the catalog";
        }
    }
}

// Only a write that replaces the whole file asks first; with the merge box ticked nothing is lost.
TEST_F(Message_Merge, the_replace_question_is_asked_only_when_the_file_is_replaced_whole)
{
    Answer = uMsgBox::IDNO;
    for (const TCommand Command : {Save_Selected, Remove_Selected, Obsolete_As_Obsolete})
        for (const bool Merge : {true, false}) {
            SCOPED_TRACE(std::string(Command_Name[Command]) + (Merge ? " merged" : " replacing"));
            Open_Catalog(Command);
            const QString Target = Write_Target();
            const QByteArray Before = TestSupport::Read_Bytes(Target);
            Asked.clear();
            const bool Closed = Run(Command, Target, Merge);
            const bool Replace_Asked = std::any_of(Asked.cbegin(), Asked.cend(), [](const QString &Text) {
                return Text.startsWith(QStringLiteral("existing.po already exists."));
            });
            EXPECT_EQ(Replace_Asked, !Merge);
            EXPECT_EQ(Closed, Merge) << "No to the question keeps the dialog open";
            EXPECT_EQ(TestSupport::Read_Bytes(Target) != Before, Merge);
        }
}

// Notes or a project picked by mistake are no catalog: every command refuses to merge into them,
// says so, and leaves the file and the catalog as they were.
TEST_F(Message_Merge, a_file_that_is_no_catalog_is_left_as_it_was)
{
    const QByteArray Notes = "Buy milk.\nCall Anna about the release.\n\nmsgid is a word here.\nThe end.\n";
    for (const TCommand Command : {Save_Selected, Remove_Selected, Obsolete_As_Live}) {
        SCOPED_TRACE(Command_Name[Command]);
        Open_Catalog(Command);
        const qint64 Count = Po_List->Count();
        const QString Target = Dir.filePath(QStringLiteral("notes.txt"));
        ASSERT_TRUE(TestSupport::Write_Bytes(Target, Notes));
        Asked.clear();
        EXPECT_FALSE(Run(Command, Target)) << "the dialog stays open";
        EXPECT_EQ(TestSupport::Read_Bytes(Target), Notes);
        EXPECT_EQ(Po_List->Count(), Count) << "nothing removed";
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("The file is not a catalog"))) << Asked.first().toStdString();
        if (Command == Obsolete_As_Live)
            frm_Obsolet_Save->close();
    }
}

// Every end of an existing file, by every command that merges into it: a sound end (comments after
// the last message, blank lines, no final line break, CRLF) takes the copies and keeps the file's
// messages and its last comments at its end; a cut one (inside a string, after a keyword line,
// between forms) is refused with its line, the dialog stays open, nothing is removed and the file
// stays byte for byte.
TEST_F(Message_Merge, every_end_of_the_file_is_kept_or_refused_with_its_line)
{
    for (const TCommand Command : {Save_Selected, Remove_Selected, Obsolete_As_Live}) {
        for (const Catalog_Ends::TEnd &E : Catalog_Ends::Sound() + Catalog_Ends::Cut()) {
            SCOPED_TRACE(std::string(Command_Name[Command]) + ", " + E.Name);
            Open_Catalog(Command);
            const qint64 Count = Po_List->Count();
            const QString Target = Dir.filePath(QStringLiteral("existing.po"));
            ASSERT_TRUE(TestSupport::Write_Bytes(Target, E.Text));
            Asked.clear();
            const bool Closed = Run(Command, Target);
            const QByteArray Written = TestSupport::Read_Bytes(Target);
            if (E.Line == 0) {
                EXPECT_TRUE(Closed);
                EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
                EXPECT_TRUE(Written.contains("msgid \"Open\"")) << Written.constData();
                EXPECT_TRUE(Written.contains("msgid \"absent / ")) << Written.constData();
                EXPECT_TRUE(Written.trimmed().endsWith(E.Kept)) << Written.constData();
                EXPECT_EQ(Written.contains("\r\n"), E.Crlf());
                continue;
            }
            EXPECT_FALSE(Closed) << "the dialog stays open";
            EXPECT_EQ(Written, E.Text);
            EXPECT_EQ(Po_List->Count(), Count) << "nothing removed";
            ASSERT_EQ(Asked.size(), 1);
            EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("Line %1 ").arg(E.Line))) << Asked.first().toStdString();
            EXPECT_TRUE(Asked.first().contains(Target)) << Asked.first().toStdString();
            if (Command == Obsolete_As_Live)
                frm_Obsolet_Save->close();
        }
    }
}

// A plural message saved into a file of another language that names no plural rule, a language the
// program's list knows no rule for: the file gets none (never the catalog's French one), and the box
// at the end says the file needs one.
TEST_F(Message_Merge, a_file_left_without_a_plural_rule_is_named_in_the_box)
{
    ASSERT_TRUE(TestSupport::Install_Language_List());
    Lang_List.Load();
    const QString Path = Dir.filePath(QStringLiteral("plural.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Header + "msgid \"%d file\"\nmsgid_plural \"%d files\"\n"
                                                        "msgstr[0] \"%d fichier\"\nmsgstr[1] \"%d fichiers\"\n"));
    Current_File = Path;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    const QString Target = Dir.filePath(QStringLiteral("klingon.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Target, "msgid \"\"\nmsgstr \"\"\n\"Language: tlh\\n\"\n"
                                                 "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                                 "msgid \"Save\"\nmsgstr \"pol\"\n"));
    Asked.clear();
    EXPECT_TRUE(Run(Save_Selected, Target));
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().contains(QStringLiteral("add a Plural-Forms line"))) << Asked.first().toStdString();
    const QByteArray Written = TestSupport::Read_Bytes(Target);
    EXPECT_TRUE(Written.contains("msgid_plural \"%d files\"")) << Written.constData();
    EXPECT_FALSE(Written.contains("Plural-Forms")) << Written.constData();
    Lang_List = TLangList();
}
